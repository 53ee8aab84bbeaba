#pragma once

#include "protocol/recharge/RechargeMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the recharge answers: the shop system (ShopHook) owns the products, the player data
// (PlayerHook) the figures, the platform bridge (SdkHook) the QQ membership.

// The QQ membership product, compared exactly, goes to the platform bridge; every other product to the
// shop system.
class ResRechargeHandler : public SharedHandlerOf<ResRechargeMessage> {
public:
    void Action() override;
};

// The list to the shop system (moved), then the save record's totals (only when there is a save record:
// before the first base-info reply there is none, and one warning says the totals wait for the next
// list), then the Mira gem box counters and the honour figures, always.
class ResRechargesHandler : public SharedHandlerOf<ResRechargesMessage> {
public:
    void Action() override;
};

class ResBuyRechargeHandler : public SharedHandlerOf<ResBuyRechargeMessage> {
public:
    void Action() override;
};
