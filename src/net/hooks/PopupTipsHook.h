#pragma once

#include <memory>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class GuildActionInfo;

// The guild's popup tips.
class PopupTipsHook {
public:
    virtual ~PopupTipsHook() = default;
    // PopupTipsSystem.IsShowTip: whether guild action tips are shown.
    virtual void IsShowTip(bool show) = 0;
    // Queues a guild action notice and starts the popup tips.
    virtual void SetTipsList(std::shared_ptr<GuildActionInfo>) = 0;
};
