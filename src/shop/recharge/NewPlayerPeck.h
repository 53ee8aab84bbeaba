#pragma once

#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Script.h"

// The newbie balloon offer's page, as the hub reaches it; the recharge screens fill it in.
class NewPlayerPeck : public engine::Script {
public:
    static inline engine::InstanceSlot<NewPlayerPeck> Instance;
    virtual void ShowItem() {}
};
