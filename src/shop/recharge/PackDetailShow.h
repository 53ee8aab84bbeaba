#pragma once

#include "engine/objects/Script.h"

struct PackStruc;

// The pack and pay-goods detail popup of the hub, as far as the pack screens reach it; the recharge screens
// fill it in.
class PackDetailShow : public engine::Script {
public:
    // Opens the popup on a pack.
    virtual void ShowPack(const PackStruc& /*pack*/) {}
    // Refreshes the popup when it is open on that pack.
    virtual void RefreshPack(const PackStruc& /*pack*/) {}
    virtual void PackBuyBtnEnable(bool /*enable*/) {}
    virtual void ClosePack() {}
    virtual void ClosePackDetail() {}
};
