#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "rewards/RewardsServices.h"

// The rewards screens' view of the shop for tests: each call recorded in CallLog, no shop screen and no
// cumulative-recharge state unless a test fills the fields.
class RecordingRewardsServices : public RewardsServices {
public:
    std::shared_ptr<T_cardshopResolve> CurrentPurchasePack() override {
        CallLog::Add("ShopControl.CurrentPurchasePack");
        return purchasePack;
    }
    std::shared_ptr<SumRechargeInfo> SumInfo() override {
        CallLog::Add("BlessSystem.SumInfo");
        return sumInfo;
    }
    std::vector<std::int32_t> RewardIDs() override {
        CallLog::Add("BlessSystem.RewardIDs");
        return rewardIds;
    }
    const Map<std::int32_t, std::shared_ptr<GiftInfo>>& MapGifts() override { return gifts; }
    void ShopShow(std::int32_t type) override { CallLog::Add("ShopControl.Show " + std::to_string(type)); }
    void ReactivatePackCards() override { CallLog::Add("CardPackAni.ReactivateCards"); }

    std::shared_ptr<T_cardshopResolve> purchasePack;
    std::shared_ptr<SumRechargeInfo> sumInfo;
    std::vector<std::int32_t> rewardIds;
    Map<std::int32_t, std::shared_ptr<GiftInfo>> gifts;
};
