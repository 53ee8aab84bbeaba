#pragma once

#include "net/hooks/CardPackHook.h"
#include "net/hooks/IntegralHook.h"
#include "protocol/cardpack/CardPackMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the card-pack and card-point answers.

// The pack state, in this order: the pack list (the same records), the discounted pack, then per pack
// the total added to the player's pack count, the pack's count and its record, then the open purchases.
// Each list adds its numbers again: the count is never reset here.
RESPONSE_HANDLER(ResCardPackagesHandler, ResCardPackagesMessage);

// Today's counts per pack, then UICardPackage_Refresh.
RESPONSE_HANDLER(ResCardPackageTimesHandler, ResCardPackageTimesMessage);

// The player's card points, then the claimed rewards.
RESPONSE_HANDLER(ResCardPointRewardsHandler, ResCardPointRewardsMessage);

FORWARD_HANDLER(ResCardPointRewardHandler, ResCardPointRewardMessage, IntegralHook, ResIntegralRewards);

// ---- pack purchases, half-price packages and purchases left ----

// The card points first, whatever the result, so the pack system and the screens read the new value.
RESPONSE_HANDLER(ResBuyCardPackageHandler, ResBuyCardPackageMessage);

// Hands the list over (moved) to the pack system.
RESPONSE_HANDLER(ResHalfPackageHandler, ResHalfPackageMessage);

FORWARD_HANDLER(ResUpdatePackageCanbuyHandler, ResUpdatePackageCanbuyMessage, CardPackHook, ResUpdatePackageCanbuy);
