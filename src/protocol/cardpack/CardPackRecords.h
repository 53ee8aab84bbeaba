#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Bean.h"

// The card-pack state the server tells and the claimed card-point rewards.

// The player's purchases of one pack in total.
#define CardPackageInfo_FIELDS(F)              \
    F(Int, std::int32_t, packageId, PackageId) \
    F(Int, std::int32_t, number, Number)
class CardPackageInfo : public BeanOf<CardPackageInfo> {
    RECORD_FIELDS(CardPackageInfo_FIELDS)
};
#undef CardPackageInfo_FIELDS

// How many more times one pack may be bought now.
#define CardPackageCanBuyInfo_FIELDS(F)            \
    F(Int, std::int32_t, packageId, PackageId)     \
    F(Int, std::int32_t, canBuyTimes, CanBuyTimes)
class CardPackageCanBuyInfo : public BeanOf<CardPackageCanBuyInfo> {
    RECORD_FIELDS(CardPackageCanBuyInfo_FIELDS)
};
#undef CardPackageCanBuyInfo_FIELDS

// The player's purchases of one pack today.
#define CardPackagePayInfo_FIELDS(F)           \
    F(Int, std::int32_t, packageId, PackageId) \
    F(Int, std::int32_t, payTimes, PayTimes)
class CardPackagePayInfo : public BeanOf<CardPackagePayInfo> {
    RECORD_FIELDS(CardPackagePayInfo_FIELDS)
};
#undef CardPackagePayInfo_FIELDS

// One claimed card-point reward: its t_integral row and the chosen option.
#define CardPointRewardInfo_FIELDS(F)              \
    F(Int, std::int32_t, rewardId, RewardId)       \
    F(Int, std::int32_t, selectIndex, SelectIndex)
class CardPointRewardInfo : public BeanOf<CardPointRewardInfo> {
    RECORD_FIELDS(CardPointRewardInfo_FIELDS)
};
#undef CardPointRewardInfo_FIELDS
