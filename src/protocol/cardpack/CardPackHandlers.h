#pragma once

#include "protocol/cardpack/CardPackMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the card-pack and card-point answers.

// The pack state, in this order: the pack list (the same records), the discounted pack, then per pack
// the total added to the player's pack count, the pack's count and its record, then the open purchases.
// Each list adds its numbers again: the count is never reset here.
class ResCardPackagesHandler : public SharedHandlerOf<ResCardPackagesMessage> {
public:
    void Action() override;
};

// Today's counts per pack, then UICardPackage_Refresh.
class ResCardPackageTimesHandler : public SharedHandlerOf<ResCardPackageTimesMessage> {
public:
    void Action() override;
};

// The player's card points, then the claimed rewards.
class ResCardPointRewardsHandler : public SharedHandlerOf<ResCardPointRewardsMessage> {
public:
    void Action() override;
};

class ResCardPointRewardHandler : public SharedHandlerOf<ResCardPointRewardMessage> {
public:
    void Action() override;
};

// ---- pack purchases, half-price packages and purchases left ----

// The card points first, whatever the result, so the pack system and the screens read the new value.
class ResBuyCardPackageHandler : public SharedHandlerOf<ResBuyCardPackageMessage> {
public:
    void Action() override;
};

// Hands the list over (moved) to the pack system.
class ResHalfPackageHandler : public SharedHandlerOf<ResHalfPackageMessage> {
public:
    void Action() override;
};

class ResUpdatePackageCanbuyHandler : public SharedHandlerOf<ResUpdatePackageCanbuyMessage> {
public:
    void Action() override;
};
