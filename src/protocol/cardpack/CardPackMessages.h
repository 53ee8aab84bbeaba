#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/cardpack/CardPackRecords.h"
#include "protocol/records/RewardRecords.h"

// The card-pack module (106): buying packs, today's counts and the card-point rewards.

// Buys a pack: `payTimes` today's purchases so far, `currency` 0 gold, 1 dust, 13 diamonds.
class ReqBuyCardPackageMessage : public MessageOf<ReqBuyCardPackageMessage, 106201> {
public:
    std::int32_t PayTimes() const { return payTimes; }
    void PayTimes(std::int32_t in) { payTimes = in; }
    std::int32_t PackageId() const { return packageId; }
    void PackageId(std::int32_t in) { packageId = in; }
    std::int32_t Currency() const { return currency; }
    void Currency(std::int32_t in) { currency = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("payTimes", payTimes);
        v.Int("packageId", packageId);
        v.Int("currency", currency);
    }

    std::int32_t payTimes = 0;
    std::int32_t packageId = 0;
    std::int32_t currency = 0;
};

// Asks for today's purchase counts.
class ReqCardPackageTimesMessage : public MessageOf<ReqCardPackageTimesMessage, 106202> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Claims a card-point reward.
class ReqCardPointRewardMessage : public MessageOf<ReqCardPointRewardMessage, 106203> {
public:
    std::int32_t RewardId() const { return rewardId; }
    void RewardId(std::int32_t in) { rewardId = in; }
    std::int32_t SelectIndex() const { return selectIndex; }
    void SelectIndex(std::int32_t in) { selectIndex = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("rewardId", rewardId);
        v.Int("selectIndex", selectIndex);
    }

    std::int32_t rewardId = 0;
    std::int32_t selectIndex = 0;
};

// The pack state: purchases, open purchases and the pack at the advertisement discount.
class ResCardPackagesMessage : public MessageOf<ResCardPackagesMessage, 106101> {
public:
    const std::vector<std::shared_ptr<::CardPackageInfo>>& Packages() const { return packages; }
    std::vector<std::shared_ptr<::CardPackageInfo>>& Packages() { return packages; }
    void Packages(std::vector<std::shared_ptr<::CardPackageInfo>> in) { packages = std::move(in); }
    const std::vector<std::shared_ptr<::CardPackageCanBuyInfo>>& OtherPackages() const { return otherPackages; }
    std::vector<std::shared_ptr<::CardPackageCanBuyInfo>>& OtherPackages() { return otherPackages; }
    void OtherPackages(std::vector<std::shared_ptr<::CardPackageCanBuyInfo>> in) { otherPackages = std::move(in); }
    std::int32_t AdSalePackageId() const { return adSalePackageId; }
    void AdSalePackageId(std::int32_t in) { adSalePackageId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("packages", packages);
        v.List("otherPackages", otherPackages);
        v.Int("adSalePackageId", adSalePackageId);
    }

    std::vector<std::shared_ptr<::CardPackageInfo>> packages;
    std::vector<std::shared_ptr<::CardPackageCanBuyInfo>> otherPackages;
    std::int32_t adSalePackageId = 0;
};

// Today's purchase counts.
class ResCardPackageTimesMessage : public MessageOf<ResCardPackageTimesMessage, 106103> {
public:
    const std::vector<std::shared_ptr<::CardPackagePayInfo>>& Packages() const { return packages; }
    std::vector<std::shared_ptr<::CardPackagePayInfo>>& Packages() { return packages; }
    void Packages(std::vector<std::shared_ptr<::CardPackagePayInfo>> in) { packages = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("packages", packages);
    }

    std::vector<std::shared_ptr<::CardPackagePayInfo>> packages;
};

// The player's card points and the claimed rewards.
class ResCardPointRewardsMessage : public MessageOf<ResCardPointRewardsMessage, 106104> {
public:
    std::int32_t Points() const { return points; }
    void Points(std::int32_t in) { points = in; }
    const std::vector<std::shared_ptr<::CardPointRewardInfo>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::CardPointRewardInfo>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::CardPointRewardInfo>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("points", points);
        v.List("rewards", rewards);
    }

    std::int32_t points = 0;
    std::vector<std::shared_ptr<::CardPointRewardInfo>> rewards;
};

// The answer to a claim: `result` 0 claimed, 1 to 4 refused.
class ResCardPointRewardMessage : public MessageOf<ResCardPointRewardMessage, 106105> {
public:
    const std::shared_ptr<::CardPointRewardInfo>& RewardInfo() const { return rewardInfo; }
    void RewardInfo(std::shared_ptr<::CardPointRewardInfo> in) { rewardInfo = std::move(in); }
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("rewardInfo", rewardInfo);
        v.Int("result", result);
        v.List("rewards", rewards);
    }

    std::shared_ptr<::CardPointRewardInfo> rewardInfo;
    std::int32_t result = 0;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// ---- pack purchases, half-price packages and purchases left ----

// A pack purchase's answer: `points` the card points after it, whatever `result` is; `cards` the cards
// drawn (a `changeNumber` of 1 or more marks a copy turned into dust).
class ResBuyCardPackageMessage : public MessageOf<ResBuyCardPackageMessage, 106102> {
public:
    std::int32_t PackageId() const { return packageId; }
    void PackageId(std::int32_t in) { packageId = in; }
    std::int32_t PayTimes() const { return payTimes; }
    void PayTimes(std::int32_t in) { payTimes = in; }
    std::int32_t Points() const { return points; }
    void Points(std::int32_t in) { points = in; }
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    const std::vector<std::shared_ptr<::Reward>>& Cards() const { return cards; }
    std::vector<std::shared_ptr<::Reward>>& Cards() { return cards; }
    void Cards(std::vector<std::shared_ptr<::Reward>> in) { cards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("packageId", packageId);
        v.Int("payTimes", payTimes);
        v.Int("points", points);
        v.Int("result", result);
        v.List("cards", cards);
    }

    std::int32_t packageId = 0;
    std::int32_t payTimes = 0;
    std::int32_t points = 0;
    std::int32_t result = 0;
    std::vector<std::shared_ptr<::Reward>> cards;
};

// The packages sold at half price today.
class ResHalfPackageMessage : public MessageOf<ResHalfPackageMessage, 106106> {
public:
    const std::vector<std::int32_t>& PackageIds() const { return packageIds; }
    std::vector<std::int32_t>& PackageIds() { return packageIds; }
    void PackageIds(std::vector<std::int32_t> in) { packageIds = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("packageIds", packageIds);
    }

    std::vector<std::int32_t> packageIds;
};

// How often one package may still be bought.
class ResUpdatePackageCanbuyMessage : public MessageOf<ResUpdatePackageCanbuyMessage, 106107> {
public:
    const std::shared_ptr<::CardPackageCanBuyInfo>& Info() const { return info; }
    void Info(std::shared_ptr<::CardPackageCanBuyInfo> in) { info = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("info", info);
    }

    std::shared_ptr<::CardPackageCanBuyInfo> info;
};

// Registers the messages of this file (with the handlers of its answers).
void RegisterCardPackMessages(MessageCatalogue& catalogue);
