#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Bean.h"

// The records of the player's claimable gifts.

// One gift (1 the month card, 4 the week card): the claims allowed and the claims made.
RECORD_BEAN(GiftInfo,
    (Int, std::int32_t, giftId, GiftId)
    (Int, std::int32_t, totalNum, TotalNum)
    (Int, std::int32_t, drawNum, DrawNum));
