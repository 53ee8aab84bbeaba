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
RECORD_MESSAGE(ReqBuyCardPackageMessage, 106201,
    (Int, std::int32_t, payTimes, PayTimes)
    (Int, std::int32_t, packageId, PackageId)
    (Int, std::int32_t, currency, Currency));

// Asks for today's purchase counts.
class ReqCardPackageTimesMessage : public EmptyMessageOf<ReqCardPackageTimesMessage, 106202> {};

// Claims a card-point reward.
RECORD_MESSAGE(ReqCardPointRewardMessage, 106203,
    (Int, std::int32_t, rewardId, RewardId)
    (Int, std::int32_t, selectIndex, SelectIndex));

// The pack state: purchases, open purchases and the pack at the advertisement discount.
RECORD_MESSAGE(ResCardPackagesMessage, 106101,
    (List, std::vector<std::shared_ptr<::CardPackageInfo>>, packages, Packages)
    (List, std::vector<std::shared_ptr<::CardPackageCanBuyInfo>>, otherPackages, OtherPackages)
    (Int, std::int32_t, adSalePackageId, AdSalePackageId));

// Today's purchase counts.
RECORD_MESSAGE(ResCardPackageTimesMessage, 106103,
    (List, std::vector<std::shared_ptr<::CardPackagePayInfo>>, packages, Packages));

// The player's card points and the claimed rewards.
RECORD_MESSAGE(ResCardPointRewardsMessage, 106104,
    (Int, std::int32_t, points, Points)
    (List, std::vector<std::shared_ptr<::CardPointRewardInfo>>, rewards, Rewards));

// The answer to a claim: `result` 0 claimed, 1 to 4 refused.
RECORD_MESSAGE(ResCardPointRewardMessage, 106105,
    (Bean, std::shared_ptr<::CardPointRewardInfo>, rewardInfo, RewardInfo)
    (Int, std::int32_t, result, Result)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// ---- pack purchases, half-price packages and purchases left ----

// A pack purchase's answer: `points` the card points after it, whatever `result` is; `cards` the cards
// drawn (a `changeNumber` of 1 or more marks a copy turned into dust).
RECORD_MESSAGE(ResBuyCardPackageMessage, 106102,
    (Int, std::int32_t, packageId, PackageId)
    (Int, std::int32_t, payTimes, PayTimes)
    (Int, std::int32_t, points, Points)
    (Int, std::int32_t, result, Result)
    (List, std::vector<std::shared_ptr<::Reward>>, cards, Cards));

// The packages sold at half price today.
RECORD_MESSAGE(ResHalfPackageMessage, 106106, (List, std::vector<std::int32_t>, packageIds, PackageIds));

// How often one package may still be bought.
RECORD_MESSAGE(ResUpdatePackageCanbuyMessage, 106107, (Bean, std::shared_ptr<::CardPackageCanBuyInfo>, info, Info));

// Registers the messages of this file (with the handlers of its answers).
void RegisterCardPackMessages(MessageCatalogue& catalogue);
