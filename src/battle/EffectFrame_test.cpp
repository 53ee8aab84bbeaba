/*
 * Checks three of the shared effect steps: the card-id rule, the target delay and the freezing of
 * a cell. The first two are tested as plain computations, while the freeze runs on a test battle
 * whose recorded calls show what was logged and sent to the client.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "battle/EffectFrame.h"
#include "battle/GamePhase.h"
#include "config/EventMod.h"
#include "foundation/FLogger.h"
#include "support/BoardBuilder.h"

namespace EffectFrame_test {

using battle::test::TestBattle;

// The cases sit on both sides of each bound: references 100000 and 100001, and params 99999 and
// 100000.
TEST(EffectFrame, CardIdsFollowATwinkleReference) {
    struct Case {
        std::int32_t param;
        std::int32_t reference;
        std::int32_t id;
    };
    const Case cases[] = {
        {5008, 100123, 105008},  // a twinkle reference makes the twinkle copy
        {99999, 100001, 199999},
        {5008, 100000, 5008},    // 100000 itself is not a twinkle id
        {5008, 1001, 5008},
        {5008, 0, 5008},         // no reference
        {105008, 100123, 105008},  // already a twinkle id
        {100000, 100001, 100000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EffectFrame::CardIdFor(c.param, c.reference), c.id) << c.param << " / " << c.reference;
    }
}

TEST(EffectFrame, TargetDelayCountsColumnDepthAndListingOrder) {
    // All three values are exact binary fractions, so the expected sums carry no rounding.
    EffectData e;
    e.SettlePointDelay = 0.5f;
    e.PositionAdvanceInterval = 0.125f;
    e.SettlePointInterval = 0.25f;
    EXPECT_FLOAT_EQ(EffectFrame::TargetDelay(e, 3, 1), 0.5f);
    EXPECT_FLOAT_EQ(EffectFrame::TargetDelay(e, 1, 1), 0.625f);
    // Column 0 has order 2 and two targets came earlier: 0.5 + 2 * 0.125 + 2 * 0.25 = 1.25.
    EXPECT_FLOAT_EQ(EffectFrame::TargetDelay(e, 0, 3), 1.25f);
    // Column 5 and columns off the board settle as late as column 0.
    EXPECT_FLOAT_EQ(EffectFrame::TargetDelay(e, 5, 3), 1.25f);
    EXPECT_FLOAT_EQ(EffectFrame::TargetDelay(e, -4, 3), 1.25f);
}

TEST(EffectFrame, FreezingACellCountsItOnceAndShowsIt) {
    TestBattle battle;
    EffectFrame::FreezeCell(battle.state, {4, 2}, 0.75f);
    EXPECT_EQ(battle.state.CellStateAt(4, 2), CellState::Frozen);
    EXPECT_EQ(battle.state.FrozenCellCount, 1);
    EXPECT_EQ(battle.state.SideFrozenCellCounts[0], 0);
    // Column 4 lies in the right half, so only side 1 counts it.
    EXPECT_EQ(battle.state.SideFrozenCellCounts[1], 1);
    ASSERT_EQ(battle.state.CountOf("ShowFrozenCellsOnClient"), 1u);
    EXPECT_EQ(battle.state.CallsOf("ShowFrozenCellsOnClient")[0].Text(), "ShowFrozenCellsOnClient(4, 2, 0.75)");
    const auto lines = battle.state.CallsOf("Logdebug");
    ASSERT_EQ(lines.size(), 1u);
    // Two spaces follow each argument, and the last text starts with two of its own, hence four
    // before it.
    EXPECT_EQ(FLogger::Combine(FLogger::Args(lines[0].args)), "x  4  y  2    格子被冰封  ");

    // Frozen already: no counter, no line, no hook.
    battle.state.Clear();
    EffectFrame::FreezeCell(battle.state, {4, 2}, 0.75f);
    // Clear drops the recorded calls but leaves the counters, so 1 here means the second freeze
    // added nothing.
    EXPECT_EQ(battle.state.FrozenCellCount, 1);
    EXPECT_EQ(battle.state.SideFrozenCellCounts[1], 1);
    EXPECT_TRUE(battle.state.Calls().empty());
}

}  // namespace EffectFrame_test
