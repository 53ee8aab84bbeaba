#pragma once

#include "net/hooks/ShopHook.h"
#include "protocol/recharge/RechargeMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the recharge answers: the shop system (ShopHook) owns the products, the player data
// (PlayerHook) the figures, the platform bridge (SdkHook) the QQ membership.

// The QQ membership product, compared exactly, goes to the platform bridge; every other product to the
// shop system.
RESPONSE_HANDLER(ResRechargeHandler, ResRechargeMessage);

// The list to the shop system (moved), then the save record's totals (only when there is a save record:
// before the first base-info reply there is none, and one warning says the totals wait for the next
// list), then the Mira gem box counters and the honour figures, always.
RESPONSE_HANDLER(ResRechargesHandler, ResRechargesMessage);

FORWARD_HANDLER(ResBuyRechargeHandler, ResBuyRechargeMessage, ShopHook, RefreshPayItemType);
