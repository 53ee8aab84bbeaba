#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Bean.h"

// The card-pack state the server tells and the claimed card-point rewards.

// The player's purchases of one pack in total.
RECORD_BEAN(CardPackageInfo,
    (Int, std::int32_t, packageId, PackageId)
    (Int, std::int32_t, number, Number));

// How many more times one pack may be bought now.
RECORD_BEAN(CardPackageCanBuyInfo,
    (Int, std::int32_t, packageId, PackageId)
    (Int, std::int32_t, canBuyTimes, CanBuyTimes));

// The player's purchases of one pack today.
RECORD_BEAN(CardPackagePayInfo,
    (Int, std::int32_t, packageId, PackageId)
    (Int, std::int32_t, payTimes, PayTimes));

// One claimed card-point reward: its t_integral row and the chosen option.
RECORD_BEAN(CardPointRewardInfo,
    (Int, std::int32_t, rewardId, RewardId)
    (Int, std::int32_t, selectIndex, SelectIndex));
