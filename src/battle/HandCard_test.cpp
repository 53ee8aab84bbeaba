/*
 * Checks how a hand card derives its cost and its ID from the template, including sums beyond the
 * 32-bit range and a card without template.
 */
#include "battle/HandCard.h"

#include <cstdint>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "config/dCard_Other.h"

namespace HandCard_test {

TEST(HandCardTest, ActualCostIsTheSumNeverBelowZero) {
    struct Case {
        std::int32_t cost;
        std::int32_t modifier;
        std::int32_t permanent;
        std::int32_t expected;
    };
    // The first row sums to 3 - 2 - 4 = -3 and is raised to 0. The last two rows leave the 32-bit
    // range, so a 32-bit sum would overflow; the wide sum is clamped to the maximum or to 0
    // instead.
    const Case cases[] = {
        {3, -2, -4, 0},
        {3, -2, 0, 1},
        {3, 1, 2, 6},
        {0, 0, 0, 0},
        {5, std::numeric_limits<std::int32_t>::max(), 1, std::numeric_limits<std::int32_t>::max()},
        {5, std::numeric_limits<std::int32_t>::min(), -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cost << " " << c.modifier << " " << c.permanent);
        auto card = std::make_shared<dCard_Other>();
        card->ID = 3001;
        card->Cost = c.cost;
        HandCard hand(12, card, false);
        // The constructor takes no modifiers; both start at 0 and are set afterwards.
        hand.CostModifier = c.modifier;
        hand.PermanentCostModifier = c.permanent;
        EXPECT_EQ(hand.ActualCost(), c.expected);
    }
}

TEST(HandCardTest, TakesItsIdFromTheTemplate) {
    auto card = std::make_shared<dCard_Other>();
    card->ID = 3001;
    const HandCard hand(12, card, true);
    EXPECT_EQ(hand.ID, 3001);
    EXPECT_EQ(hand.GUID, 12);
    EXPECT_TRUE(hand.Exposed);
    EXPECT_EQ(hand.CostModifier, 0);
    EXPECT_EQ(hand.PermanentCostModifier, 0);
    // A null template is accepted and gives ID 0.
    EXPECT_EQ(HandCard(4, nullptr, false).ID, 0);
}

}  // namespace HandCard_test
