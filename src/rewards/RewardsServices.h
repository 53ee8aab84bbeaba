#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/tables/ShopTables.h"
#include "hashmap/Map.h"
#include "protocol/records/GiftRecords.h"
#include "protocol/records/RewardRecords.h"

// What the rewards screens look up of their own layer and use of the shop. The start-up (RewardsSetup.h)
// is for the client's start and the test fixtures only.

class TaskSystem;
// The hub's task store when it is this layer's; none before the hub made it.
TaskSystem* CurrentTaskSystem();

class BuffSystem;
class IntegralSystem;
// The hub's buff and card-point systems when they are this layer's; none before the hub made them.
BuffSystem* CurrentBuffSystem();
IntegralSystem* CurrentIntegralSystem();

// Registers the reset of the layer's static state with the engine's resets. Defined with the start-up,
// which knows every static user it resets.
void RegisterRewardsStatics();

// What the rewards screens use of the shop screens and the shop's cumulative-recharge state: the card-pack
// screen's pack being bought (ShopControl.CurrentPurchasePack) and the recharge record with its claimed
// tiers (BlessSystem). The rewards layer's start-up installs its own over the shop layer
// (AppHook<RewardsServices>); tests register a recording double. Main thread only.
class RewardsServices {
public:
    virtual ~RewardsServices() = default;

    // The `t_cardshop` row of the pack the shop screen is buying; none without a shop screen.
    virtual std::shared_ptr<T_cardshopResolve> CurrentPurchasePack() = 0;

    // BlessSystem.SumInfo: the player's cumulative-recharge record; none without the state.
    virtual std::shared_ptr<SumRechargeInfo> SumInfo() = 0;
    // BlessSystem.RewardIDs: the claimed tiers.
    virtual std::vector<std::int32_t> RewardIDs() = 0;

    // GiftSystem.MapGifts: the claim counters by gift id; empty without the gift state, so no gift is
    // claimable.
    virtual const Map<std::int32_t, std::shared_ptr<GiftInfo>>& MapGifts() = 0;
    // ShopControl.Show(type): the shop opened on one of its pages (ShopHooks::BlessShop ...).
    virtual void ShopShow(std::int32_t type) = 0;
    // The pack-opening result screen (CardPackAni) activates the card objects it made that still exist;
    // nothing without that screen.
    virtual void ReactivatePackCards() = 0;
};
