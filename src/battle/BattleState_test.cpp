/*
 * Checks what a battle state starts with, how its accessors treat cells on and off the 6 by 3
 * board, and how random draws are made and logged. The state tests build a BattleSystemCore first
 * and a RecordingBattleState on it, because the state draws from that core's generator. Calls such
 * as Logdebug, GameOver and the Show methods end up in the recording state's list, where tests
 * compare names, arguments and text. The last test replaces the shared services slot and then
 * empties it through the static resets.
 */
#include "battle/BattleState.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleServices.h"
#include "support/BattleServicesDouble.h"
#include "engine/console/ConsoleHub.h"
#include "engine/runtime/StaticResets.h"
#include "support/ConsoleCapture.h"
#include "support/RecordingBattleState.h"

namespace BattleState_test {

using battle::test::RecordingBattleState;

// Compared whole with the first logged argument, so the doubled spaces inside it matter.
constexpr const char* kDrawTag = "随机抓牌  ==  获取随机数 ==  BattleState  == 755 == ";

TEST(BattleStateTest, NewStateHasTheDefaults) {
    BattleSystemCore core;
    RecordingBattleState state(core);
    EXPECT_EQ(state.CurrentPhase, GamePhase::WaitForPlayersPhase);
    EXPECT_EQ(state.RoundNumber, 0);
    EXPECT_FLOAT_EQ(state.DeployTimeLeft, 44.0f);
    EXPECT_FLOAT_EQ(state.RoundTimeLimit, 44.0f);
    EXPECT_FLOAT_EQ(state.CardChangeTimeLeft, 30.0f);
    EXPECT_FLOAT_EQ(state.PhaseElapsed, 0.0f);
    EXPECT_FLOAT_EQ(state.UnitAnimationTime, 1.0f);
    EXPECT_FLOAT_EQ(state.BasicAttackDelay, 0.05f);
    EXPECT_EQ(state.MaxRounds, 12);
    EXPECT_TRUE(state.HasCardChangePhase);
    EXPECT_FALSE(state.IsReplay);
    EXPECT_EQ(state.CardSerial, 0);
    EXPECT_EQ(state.FrozenCellCount, 0);
    EXPECT_EQ(state.data, nullptr);
    EXPECT_NE(state.CurrentBattleRecord, nullptr);
    EXPECT_TRUE(state.TriggeredEvents.empty());
    for (std::size_t side = 0; side < 2; ++side) {
        EXPECT_EQ(state.PlayerStates[side], nullptr);
        EXPECT_EQ(state.SideCardStats[side], nullptr);
        // The dead-unit entry starts as an empty optional, which differs from a present but empty
        // value; the death count beside it is a plain zero.
        EXPECT_FALSE(state.RoundSideDeadUnits[side].has_value());
        EXPECT_EQ(state.RoundSideDeathCounts[side], 0);
        EXPECT_EQ(state.FilledNineCells[side], 0);
        EXPECT_EQ(state.SideFrozenCellCounts[side], 0);
    }
    int cells = 0;
    for (std::int32_t x = 0; x < 6; ++x) {
        for (std::int32_t y = 0; y < 3; ++y) {
            ++cells;
            EXPECT_EQ(state.UnitAt(x, y), nullptr);
            EXPECT_EQ(state.CellStateAt(x, y), CellState::Normal);
            const TriggerEffectContainer* container = state.ContainerAt(x, y);
            // ASSERT rather than EXPECT, because the next line dereferences the pointer.
            ASSERT_NE(container, nullptr);
            for (const auto& list : container->Dic) EXPECT_TRUE(list.empty());
        }
    }
    EXPECT_EQ(cells, 18);
    // Containers are one per cell, not shared.
    EXPECT_NE(state.ContainerAt(0, 0), state.ContainerAt(0, 1));
    // Position matters here, not just membership: the list opens with an adjacent cell, reaches
    // cells two columns away at indexes 8 and 12, and closes with a far diagonal corner.
    EXPECT_EQ(state.NeighborQueryOrder.front(), Vect(1, 0));
    EXPECT_EQ(state.NeighborQueryOrder[8], Vect(2, 0));
    EXPECT_EQ(state.NeighborQueryOrder[12], Vect(2, 1));
    EXPECT_EQ(state.NeighborQueryOrder.back(), Vect(-2, -2));
}

TEST(BattleStateTest, SidesAndMirroredCells) {
    EXPECT_EQ(BattleState::SideOfColumn(2), 0);
    EXPECT_EQ(BattleState::SideOfColumn(3), 1);
    // Mirroring turns column x into 5 - x and keeps the row, so (0, 1) becomes (5, 1) and (3, 2)
    // becomes (2, 2). A mirrored cell therefore lies on the other side.
    EXPECT_EQ(BattleState::MirroredCell({0, 1}), Vect(5, 1));
    EXPECT_EQ(BattleState::MirroredCell({3, 2}), Vect(2, 2));
    // The owner follows from the column, with the same border between 2 and 3 as SideOfColumn. A
    // null card is accepted by the constructor, so position alone is enough here.
    EXPECT_EQ(BattlefieldUnit(nullptr, 2, 0).OwnerIndex(), 0);
    EXPECT_EQ(BattlefieldUnit(nullptr, 3, 0).OwnerIndex(), 1);
}

// Coordinates from the server or the data reach the board only through these accessors.
TEST(BattleStateTest, OffBoardAccessGivesNoneAndLogs) {
    BattleSystemCore core;
    RecordingBattleState state(core);
    // Making a unit for (0, 0) does not place it there; the final loop still finds that cell
    // empty.
    BattlefieldUnit* unit = state.MakeUnit(nullptr, 0, 0);
    // One step past each edge, one column far out, and the two int32 extremes, where index
    // arithmetic done before the range check could overflow.
    const Vect offBoard[] = {{-1, 0}, {6, 0}, {0, -1}, {0, 3}, {100, 1},
                             {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}};
    for (const Vect& cell : offBoard) {
        SCOPED_TRACE(testing::Message() << cell.X << ", " << cell.Y);
        // A fresh capture for each cell starts the error count at zero again.
        engine::test::ConsoleCapture console;
        EXPECT_EQ(state.UnitAt(cell.X, cell.Y), nullptr);
        EXPECT_EQ(console.Count(engine::LogKind::Error), 0);  // a read is just "no unit"
        EXPECT_FALSE(state.SetUnitAt(cell.X, cell.Y, unit));
        EXPECT_EQ(state.ContainerAt(cell.X, cell.Y), nullptr);
        EXPECT_EQ(state.CellStateAt(cell.X, cell.Y), std::nullopt);
        EXPECT_FALSE(state.SetCellState(cell.X, cell.Y, CellState::Frozen));
        // SetUnitAt, ContainerAt, CellStateAt and SetCellState log one error each; UnitAt adds
        // none.
        EXPECT_EQ(console.Count(engine::LogKind::Error), 4);
    }
    // A refused write must not land in some other cell either. With a flat index of x * 3 + y, for
    // instance, (0, 3) would hit (1, 0).
    for (std::int32_t x = 0; x < 6; ++x) {
        for (std::int32_t y = 0; y < 3; ++y) {
            EXPECT_EQ(state.UnitAt(x, y), nullptr);
            EXPECT_EQ(state.CellStateAt(x, y), CellState::Normal);
        }
    }
}

TEST(BattleStateTest, OnBoardAccessReadsAndWritesTheCell) {
    BattleSystemCore core;
    RecordingBattleState state(core);
    BattlefieldUnit* first = state.MakeUnit(nullptr, 4, 2);
    BattlefieldUnit* second = state.MakeUnit(nullptr, 4, 2);
    ASSERT_TRUE(state.SetUnitAt(4, 2, first));
    EXPECT_EQ(state.UnitAt(4, 2), first);
    // The public array is indexed column first, then row, and shows the same unit as the accessor.
    EXPECT_EQ(state.CurrentDeployment[4][2], first);
    ASSERT_TRUE(state.SetCellState(1, 0, CellState::Frozen));
    EXPECT_EQ(state.CellStates[1][0], CellState::Frozen);
    // A displaced unit stays a valid object, owned by the state.
    ASSERT_TRUE(state.SetUnitAt(4, 2, second));
    // Writing through the old pointer would touch freed memory if SetUnitAt destroyed the unit it
    // replaces.
    first->Data.Life = 3;
    EXPECT_EQ(first->Data.Life, 3);
    EXPECT_EQ(state.OwnedUnitCount(), 2u);
}

TEST(BattleStateTest, OneDrawWritesOneDrawLogLine) {
    BattleSystemCore core;
    core.randomFactory = RandomFactory(42);
    RecordingBattleState state(core);
    const std::int32_t value = state.NextIntLogged(kDrawTag, 7);
    // A second generator with the same seed supplies the expected number, so the logged draw has
    // to be exactly the first one from seed 42.
    EXPECT_EQ(value, RandomFactory(42).NextInt(7));

    ASSERT_EQ(state.Calls().size(), 1u);
    const auto& call = state.Calls()[0];
    EXPECT_EQ(call.name, "Logdebug");
    ASSERT_EQ(call.args.size(), 6u);
    EXPECT_EQ(call.args[0].As<std::string>(), kDrawTag);
    EXPECT_EQ(call.args[1].As<std::int32_t>(), value);
    EXPECT_EQ(call.args[2].As<std::string>(), " == bound == ");
    EXPECT_EQ(call.args[3].As<std::int32_t>(), 7);
    EXPECT_EQ(call.args[4].As<std::string>(), " == seed == ");
    // The core's seed is read here after the draw, so the log line must carry the seed as the draw
    // left it.
    EXPECT_EQ(call.args[5].As<std::int64_t>(), core.randomFactory.seed);
    // Combine puts two spaces after each part, the last included. With the label's own leading
    // space, that makes three spaces between the value and "== bound ==".
    EXPECT_EQ(FLogger::Combine(FLogger::Args(call.args)),
              std::string(kDrawTag) + "  " + std::to_string(value) + "   == bound == " + "  7   == seed == " + "  " +
                  std::to_string(core.randomFactory.seed) + "  ");
}

TEST(BattleStateTest, DrawLogCanNameAnotherValue) {
    BattleSystemCore core;
    RecordingBattleState state(core);
    // 1001 lies far outside the bound of 3 and is logged all the same: LogRandomDraw takes the
    // value from its caller and leaves the generator untouched.
    state.LogRandomDraw("根据条件搜索卡牌  ==  获取随机数 == BattleState == 843 == ", 1001, 3);
    ASSERT_EQ(state.CountOf("Logdebug"), 1u);
    EXPECT_EQ(state.Calls()[0].args[1].As<std::int32_t>(), 1001);
    EXPECT_EQ(state.Calls()[0].args[5].As<std::int64_t>(), RandomFactory(0).seed);  // no draw
}

TEST(BattleStateTest, LogdebugPacksItsPartsIntoOneList) {
    BattleSystemCore core;
    RecordingBattleState state(core);
    state.Logdebug();
    // Literals, strings, integers and an already boxed float can be mixed in one call; the boxed
    // 2.5 prints like a plain value, not as a nested one.
    state.Logdebug("text", std::string("more"), std::int64_t{5}, engine::Boxed(2.5f));
    ASSERT_EQ(state.Calls().size(), 2u);
    EXPECT_TRUE(state.Calls()[0].args.empty());
    EXPECT_EQ(state.Calls()[1].Text(), "Logdebug(text, more, 5, 2.5)");
}

TEST(BattleStateTest, EveryDrawReadsTheSessionsCurrentGenerator) {
    BattleSystemCore core;
    RecordingBattleState state(core);
    // Assigned after the state was built, so a state that had copied the generator in its
    // constructor would fail the check below.
    core.randomFactory = RandomFactory(42);
    state.NextIntLogged("a", 10);
    core.randomFactory = RandomFactory(0);  // a reseed takes effect at the next draw
    EXPECT_EQ(state.NextIntLogged("b", 10), RandomFactory(0).NextInt(10));
}

TEST(BattleStateTest, TwoBattleSystemsDrawIndependently) {
    // Mixes powers of two (16 and 2), other small bounds and 1073741825, which is just above 2^30
    // and still fits in int32.
    const std::vector<std::int32_t> bounds = {10, 3, (1 << 30) + 1, 7, 16, 100, 2, 5};
    // Plays the whole list on a core of its own, giving the sequence each seed must also produce
    // when two battles run side by side.
    auto alone = [&](std::int64_t seed) {
        BattleSystemCore core;
        core.randomFactory = RandomFactory(seed);
        RecordingBattleState state(core);
        std::vector<std::int32_t> values;
        for (const std::int32_t bound : bounds) values.push_back(state.NextIntLogged("t", bound));
        return values;
    };
    const auto aloneA = alone(1);
    const auto aloneB = alone(2);
    // If both seeds gave the same numbers, a mix-up between the two cores could not be seen, so
    // the test stops here.
    ASSERT_NE(aloneA, aloneB);

    BattleSystemCore coreA;
    BattleSystemCore coreB;
    coreA.randomFactory = RandomFactory(1);
    coreB.randomFactory = RandomFactory(2);
    RecordingBattleState stateA(coreA);
    RecordingBattleState stateB(coreB);
    std::vector<std::int32_t> valuesA;
    std::vector<std::int32_t> valuesB;
    // The draws alternate between the states, so a generator shared by both would shift the two
    // sequences away from their baselines.
    for (const std::int32_t bound : bounds) {
        valuesB.push_back(stateB.NextIntLogged("t", bound));
        valuesA.push_back(stateA.NextIntLogged("t", bound));
    }
    EXPECT_EQ(valuesA, aloneA);
    EXPECT_EQ(valuesB, aloneB);
}

TEST(BattleStateTest, HookDefaults) {
    BattleSystemCore core;
    RecordingBattleState state(core);
    // The qualified name bypasses virtual dispatch, so the base class body answers and not an
    // override in the recording state.
    EXPECT_FALSE(state.BattleState::IsPreAttackTutorial(nullptr, nullptr));
    EXPECT_FALSE(state.BattleState::SettleUnitDeaths());
    // Called without qualification, so the call is recorded and the phase change can be checked as
    // well.
    state.GameOver(1, GameOverReason::PlayerHpZero);
    EXPECT_EQ(state.CurrentPhase, GamePhase::BattleEndPhase);
    ASSERT_EQ(state.CountOf("GameOver"), 1u);
    // Enum arguments are recorded as their numbers; PlayerHpZero prints as 2.
    EXPECT_EQ(state.CallsOf("GameOver")[0].Text(), "GameOver(1, 2)");
}

TEST(BattleStateTest, RecordingStateRecordsArgumentsAndObjects) {
    BattleSystemCore core;
    RecordingBattleState state(core);
    BattlefieldUnit* unit = state.MakeUnit(nullptr, 2, 1);
    state.ShowUnitDamaged(3, unit, 0.5f);
    state.ShowPlayerDamaged(4, 1, 0.25f, "受伤");
    state.ShowEffectSettlementOnClient(1, 2, 0, "key", "arg", 1.5f, nullptr, {{0, 1}, {2, 2}},
                                       BattleState::AbilityHintType::UnitDeath);
    ASSERT_EQ(state.Calls().size(), 3u);
    EXPECT_EQ(state.Calls()[0].Text(), "ShowUnitDamaged(3, 0.5)");
    // Object pointers are kept in a separate list and compared by address, which is why the text
    // above shows only 3 and 0.5.
    EXPECT_EQ(state.Calls()[0].objects, (std::vector<const void*>{unit}));
    EXPECT_EQ(state.Calls()[1].Text(), "ShowPlayerDamaged(4, 1, 0.25, 受伤)");
    // The null object leaves no trace in the text, the cell list is flattened to 0, 1, 2, 2, and
    // the final 2 is UnitDeath.
    EXPECT_EQ(state.Calls()[2].Text(), "ShowEffectSettlementOnClient(1, 2, 0, key, arg, 1.5, 0, 1, 2, 2, 2)");
}

// Gives answers that can be told from the neutral double's, such as player id 77 instead of 0, so
// a test can see which services replied.
class FakeServices : public BattleServicesDouble {
public:
    std::int64_t PlayerId() const override { return 77; }
    std::string PlayerName() const override { return "me"; }
    bool IsSkeletonAnimation() const override { return true; }
    std::int32_t LocalMilliseconds() const override { return 123; }
};

TEST(BattleServicesTest, TheInstalledServicesAnswerAndTheSlotEmptiesWithTheResets) {
    // The tests' runtime stands every test on the neutral double.
    auto* neutral = dynamic_cast<BattleServicesDouble*>(BattleServices::Installed());
    ASSERT_NE(neutral, nullptr);
    EXPECT_EQ(neutral->PlayerId(), 0);
    EXPECT_EQ(neutral->CardStatistics(), nullptr);
    EXPECT_EQ(neutral->GuideController(), nullptr);
    // The exact value is not fixed, so only the range of a millisecond part is checked.
    const std::int32_t ms = neutral->LocalMilliseconds();
    EXPECT_GE(ms, 0);
    EXPECT_LE(ms, 999);

    auto fake = std::make_shared<FakeServices>();
    // Register hands back the services it replaces, here the neutral double.
    EXPECT_EQ(BattleServices::Register(fake).get(), neutral);
    // The constructor's default argument looks up the current services at this point, so the core
    // has to be built after Register to get the fake.
    BattleSystemCore core;
    EXPECT_EQ(&core.Services(), fake.get());
    EXPECT_EQ(core.Services().PlayerName(), "me");
    // A second engine can run on services of its own.
    FakeServices own;
    // The core keeps only a pointer to the services it is given, so own is declared first and
    // outlives it.
    BattleSystemCore second(own);
    EXPECT_EQ(&second.Services(), &own);

    // No services answer by default: an empty slot names the interface.
    engine::StaticResets::ResetAll();
    EXPECT_EQ(BattleServices::Installed(), nullptr);
    try {
        // Installed returns null for an empty slot, while Current throws; the failure below is
        // reached only if it returns.
        BattleServices::Current();
        ADD_FAILURE() << "an empty services slot answered";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "no BattleServices is installed");
    }
}

}  // namespace BattleState_test
