#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Bean.h"

// The records of the player's claimable gifts.

// One gift (1 the month card, 4 the week card): the claims allowed and the claims made.
class GiftInfo : public BeanOf<GiftInfo> {
public:
    std::int32_t GiftId() const { return giftId; }
    void GiftId(std::int32_t in) { giftId = in; }
    std::int32_t TotalNum() const { return totalNum; }
    void TotalNum(std::int32_t in) { totalNum = in; }
    std::int32_t DrawNum() const { return drawNum; }
    void DrawNum(std::int32_t in) { drawNum = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("giftId", giftId);
        v.Int("totalNum", totalNum);
        v.Int("drawNum", drawNum);
    }

    std::int32_t giftId = 0;
    std::int32_t totalNum = 0;
    std::int32_t drawNum = 0;
};
