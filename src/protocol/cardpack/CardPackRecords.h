#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Bean.h"

// The card-pack state the server tells and the claimed card-point rewards.

// The player's purchases of one pack in total.
class CardPackageInfo : public BeanOf<CardPackageInfo> {
public:
    std::int32_t PackageId() const { return packageId; }
    void PackageId(std::int32_t in) { packageId = in; }
    std::int32_t Number() const { return number; }
    void Number(std::int32_t in) { number = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("packageId", packageId);
        v.Int("number", number);
    }

    std::int32_t packageId = 0;
    std::int32_t number = 0;
};

// How many more times one pack may be bought now.
class CardPackageCanBuyInfo : public BeanOf<CardPackageCanBuyInfo> {
public:
    std::int32_t PackageId() const { return packageId; }
    void PackageId(std::int32_t in) { packageId = in; }
    std::int32_t CanBuyTimes() const { return canBuyTimes; }
    void CanBuyTimes(std::int32_t in) { canBuyTimes = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("packageId", packageId);
        v.Int("canBuyTimes", canBuyTimes);
    }

    std::int32_t packageId = 0;
    std::int32_t canBuyTimes = 0;
};

// The player's purchases of one pack today.
class CardPackagePayInfo : public BeanOf<CardPackagePayInfo> {
public:
    std::int32_t PackageId() const { return packageId; }
    void PackageId(std::int32_t in) { packageId = in; }
    std::int32_t PayTimes() const { return payTimes; }
    void PayTimes(std::int32_t in) { payTimes = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("packageId", packageId);
        v.Int("payTimes", payTimes);
    }

    std::int32_t packageId = 0;
    std::int32_t payTimes = 0;
};

// One claimed card-point reward: its t_integral row and the chosen option.
class CardPointRewardInfo : public BeanOf<CardPointRewardInfo> {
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
