#pragma once

#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Script.h"

// The Google Play recharge shop and the regional recharge shop of the hub's diamond section; the recharge
// screens fill them in.
class PayShop : public engine::Script {
public:
    static inline engine::InstanceSlot<PayShop> Instance;
};

class PaymentShop : public engine::Script {
public:
    static inline engine::InstanceSlot<PaymentShop> Instance;
};
