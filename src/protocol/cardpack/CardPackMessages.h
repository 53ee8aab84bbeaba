#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/cardpack/CardPackRecords.h"
#include "protocol/records/RewardRecords.h"

// The card-pack module (106): buying packs, today's counts and the card-point rewards.

// Buys a pack: `payTimes` today's purchases so far, `currency` 0 gold, 1 dust, 13 diamonds.
#define ReqBuyCardPackageMessage_FIELDS(F)     \
    F(Int, std::int32_t, payTimes, PayTimes)   \
    F(Int, std::int32_t, packageId, PackageId) \
    F(Int, std::int32_t, currency, Currency)
class ReqBuyCardPackageMessage : public MessageOf<ReqBuyCardPackageMessage, 106201> {
    RECORD_FIELDS(ReqBuyCardPackageMessage_FIELDS)
};
#undef ReqBuyCardPackageMessage_FIELDS

// Asks for today's purchase counts.
class ReqCardPackageTimesMessage : public EmptyMessageOf<ReqCardPackageTimesMessage, 106202> {};

// Claims a card-point reward.
#define ReqCardPointRewardMessage_FIELDS(F)        \
    F(Int, std::int32_t, rewardId, RewardId)       \
    F(Int, std::int32_t, selectIndex, SelectIndex)
class ReqCardPointRewardMessage : public MessageOf<ReqCardPointRewardMessage, 106203> {
    RECORD_FIELDS(ReqCardPointRewardMessage_FIELDS)
};
#undef ReqCardPointRewardMessage_FIELDS

// The pack state: purchases, open purchases and the pack at the advertisement discount.
#define ResCardPackagesMessage_FIELDS(F)                                                         \
    F(List, std::vector<std::shared_ptr<::CardPackageInfo>>, packages, Packages)                 \
    F(List, std::vector<std::shared_ptr<::CardPackageCanBuyInfo>>, otherPackages, OtherPackages) \
    F(Int, std::int32_t, adSalePackageId, AdSalePackageId)
class ResCardPackagesMessage : public MessageOf<ResCardPackagesMessage, 106101> {
    RECORD_FIELDS(ResCardPackagesMessage_FIELDS)
};
#undef ResCardPackagesMessage_FIELDS

// Today's purchase counts.
#define ResCardPackageTimesMessage_FIELDS(F)                                        \
    F(List, std::vector<std::shared_ptr<::CardPackagePayInfo>>, packages, Packages)
class ResCardPackageTimesMessage : public MessageOf<ResCardPackageTimesMessage, 106103> {
    RECORD_FIELDS(ResCardPackageTimesMessage_FIELDS)
};
#undef ResCardPackageTimesMessage_FIELDS

// The player's card points and the claimed rewards.
#define ResCardPointRewardsMessage_FIELDS(F)                                       \
    F(Int, std::int32_t, points, Points)                                           \
    F(List, std::vector<std::shared_ptr<::CardPointRewardInfo>>, rewards, Rewards)
class ResCardPointRewardsMessage : public MessageOf<ResCardPointRewardsMessage, 106104> {
    RECORD_FIELDS(ResCardPointRewardsMessage_FIELDS)
};
#undef ResCardPointRewardsMessage_FIELDS

// The answer to a claim: `result` 0 claimed, 1 to 4 refused.
#define ResCardPointRewardMessage_FIELDS(F)                                 \
    F(Bean, std::shared_ptr<::CardPointRewardInfo>, rewardInfo, RewardInfo) \
    F(Int, std::int32_t, result, Result)                                    \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResCardPointRewardMessage : public MessageOf<ResCardPointRewardMessage, 106105> {
    RECORD_FIELDS(ResCardPointRewardMessage_FIELDS)
};
#undef ResCardPointRewardMessage_FIELDS

// ---- pack purchases, half-price packages and purchases left ----

// A pack purchase's answer: `points` the card points after it, whatever `result` is; `cards` the cards
// drawn (a `changeNumber` of 1 or more marks a copy turned into dust).
#define ResBuyCardPackageMessage_FIELDS(F)                        \
    F(Int, std::int32_t, packageId, PackageId)                    \
    F(Int, std::int32_t, payTimes, PayTimes)                      \
    F(Int, std::int32_t, points, Points)                          \
    F(Int, std::int32_t, result, Result)                          \
    F(List, std::vector<std::shared_ptr<::Reward>>, cards, Cards)
class ResBuyCardPackageMessage : public MessageOf<ResBuyCardPackageMessage, 106102> {
    RECORD_FIELDS(ResBuyCardPackageMessage_FIELDS)
};
#undef ResBuyCardPackageMessage_FIELDS

// The packages sold at half price today.
#define ResHalfPackageMessage_FIELDS(F)                        \
    F(List, std::vector<std::int32_t>, packageIds, PackageIds)
class ResHalfPackageMessage : public MessageOf<ResHalfPackageMessage, 106106> {
    RECORD_FIELDS(ResHalfPackageMessage_FIELDS)
};
#undef ResHalfPackageMessage_FIELDS

// How often one package may still be bought.
#define ResUpdatePackageCanbuyMessage_FIELDS(F)                   \
    F(Bean, std::shared_ptr<::CardPackageCanBuyInfo>, info, Info)
class ResUpdatePackageCanbuyMessage : public MessageOf<ResUpdatePackageCanbuyMessage, 106107> {
    RECORD_FIELDS(ResUpdatePackageCanbuyMessage_FIELDS)
};
#undef ResUpdatePackageCanbuyMessage_FIELDS

// Registers the messages of this file (with the handlers of its answers).
void RegisterCardPackMessages(MessageCatalogue& catalogue);
