#pragma once

#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Script.h"

// The gift-pack page of the hub, as the hub reaches it; the card stores fill it in.
class GiftsShop : public engine::Script {
public:
    static inline engine::InstanceSlot<GiftsShop> Instance;
    virtual void ShowGiftsShop() {}
};
