#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Bean.h"

// The records of the player's claimable gifts.

// One gift (1 the month card, 4 the week card): the claims allowed and the claims made.
#define GiftInfo_FIELDS(F)                   \
    F(Int, std::int32_t, giftId, GiftId)     \
    F(Int, std::int32_t, totalNum, TotalNum) \
    F(Int, std::int32_t, drawNum, DrawNum)
class GiftInfo : public BeanOf<GiftInfo> {
    RECORD_FIELDS(GiftInfo_FIELDS)
};
#undef GiftInfo_FIELDS
