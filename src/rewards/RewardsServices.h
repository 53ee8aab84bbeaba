#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "config/tables/ShopTables.h"
#include "hashmap/Map.h"
#include "protocol/records/GiftRecords.h"
#include "protocol/records/RewardRecords.h"

// What the rewards screens use of the shop screens and the shop's cumulative-recharge state: the card-pack
// screen's pack being bought (ShopControl.CurrentPurchasePack) and the recharge record with its claimed
// tiers (BlessSystem). The rewards layer's start-up replaces the default (AppHook<RewardsServices>) with
// one over the shop layer; the default records the call and answers "no shop screen, no
// cumulative-recharge state". Main thread only.
class RewardsServices {
public:
    virtual ~RewardsServices() = default;

    // The `t_cardshop` row of the pack the shop screen is buying; none without a shop screen.
    virtual std::shared_ptr<T_cardshopResolve> CurrentPurchasePack() {
        CallLog::Add("ShopControl.CurrentPurchasePack");
        return nullptr;
    }

    // BlessSystem.SumInfo: the player's cumulative-recharge record; none without the state.
    virtual std::shared_ptr<SumRechargeInfo> SumInfo() {
        CallLog::Add("BlessSystem.SumInfo");
        return nullptr;
    }
    // BlessSystem.RewardIDs: the claimed tiers.
    virtual std::vector<std::int32_t> RewardIDs() {
        CallLog::Add("BlessSystem.RewardIDs");
        return {};
    }

    // GiftSystem.MapGifts: the claim counters by gift id; none without the gift state, so no gift is
    // claimable.
    virtual const Map<std::int32_t, std::shared_ptr<GiftInfo>>& MapGifts() {
        static const Map<std::int32_t, std::shared_ptr<GiftInfo>> none;
        return none;
    }
    // ShopControl.Show(type): the shop opened on one of its pages (ShopHooks::BlessShop ...).
    virtual void ShopShow(std::int32_t type) { CallLog::Add("ShopControl.Show " + std::to_string(type)); }
    // The pack-opening result screen (CardPackAni) activates the card objects it made that still exist;
    // nothing without that screen.
    virtual void ReactivatePackCards() { CallLog::Add("CardPackAni.ReactivateCards"); }
};
