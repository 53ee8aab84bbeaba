/*
 * Registers and unregisters bindings, mostly through a battle state, and reads back which cells of
 * the 6 by 3 board hold them. The fixture installs small events straight into the global event
 * table, and CellsHolding turns the state's containers into a list of cells to compare. A table of
 * cases fixes the cells and order of each binding area; the remaining tests cover timing,
 * stacking, removal and refused input.
 */
#include "battle/TriggerEffectContainer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleState.h"
#include "config/GameDatas.h"
#include "support/ConsoleCapture.h"
#include "support/RecordingBattleState.h"

namespace TriggerEffectContainer_test {

using battle::test::RecordingBattleState;
using Area = BattleState::TriggerArea;

class RegistrationTest : public testing::Test {
protected:
    void SetUp() override {
        GameDatas::Init();
        Event("Enter", AbilityTriggerTiming::UnitEnter);
        Event("Dies", AbilityTriggerTiming::UnitDeath);
    }

    // Stores the event under its name, replacing an earlier one, and returns the same object.
    // Bindings hold that object too, so tests can compare them by address.
    static std::shared_ptr<const EventMod> Event(const std::string& name, AbilityTriggerTiming timing) {
        auto event = std::make_shared<EventMod>();
        event->Name = name;
        event->TriggerTiming = timing;
        GameDatas::Events_Dic[name] = event;
        return event;
    }

    // The cells, column by column and rows ascending, whose list of `timing` holds `unit`'s bindings,
    // each cell as often as it holds one.
    std::vector<Vect> CellsHolding(BattlefieldUnit* unit, AbilityTriggerTiming timing = AbilityTriggerTiming::UnitEnter) {
        std::vector<Vect> cells;
        for (std::int32_t x = 0; x < 6; ++x) {
            for (std::int32_t y = 0; y < 3; ++y) {
                // The result of Find is used unchecked, so `timing` must be one of the known
                // sixteen.
                for (const auto& binding : *state_.ContainerAt(x, y)->Find(timing)) {
                    // Matching is by owner alone. A unit with two bindings of this timing on a
                    // cell puts that cell in the result twice.
                    if (binding.Owner == unit) cells.emplace_back(x, y);
                }
            }
        }
        return cells;
    }

    // Must stay above state_: members are built in declaration order, and state_ is given a
    // reference to this one.
    BattleSystemCore core_;
    RecordingBattleState state_{core_};
};

// One row of the area table: a unit standing at `at`, with just the binding `field` filled in,
// must reach exactly `cells`. `area` and `field` name the same area in two ways, once for
// AreaCells and once for the registration.
struct AreaCase {
    Area area;
    std::string field;
    Vect at;
    std::vector<Vect> cells;  // in registration order
};

// Gives effects with a single field filled, chosen by its name as text. A name that matches no
// field leaves them all empty, and the area test would then find no cells and fail.
BoundTriggerEffects Only(const std::string& field, const std::string& name) {
    BoundTriggerEffects effects;
    struct Setter {
        const std::string* field;
        const std::string* name;
        void String(std::string_view n, std::string& f, Pb) {
            if (n == *field) f = *name;
        }
    } setter{&field, &name};
    effects.Fields(setter);
    return effects;
}

const std::vector<AreaCase>& AreaCases() {
    // (1, 1) is the middle of the left half, columns 0-2, and (4, 1) the middle of the right half,
    // columns 3-5. The cases at (2, 1) test the centre line: CrossAllies leaves out (3, 1), while
    // Surrounding8Allies takes in column 3. The cases at (0, 0) and (4, 0) test the board's edge,
    // where cells outside are simply dropped.
    static const std::vector<AreaCase> cases = {
        {Area::Self1, "EffectSelf1", {1, 1}, {{1, 1}}},
        {Area::Self1, "EffectSelf1", {4, 1}, {{4, 1}}},
        {Area::Self2, "EffectSelf2", {1, 1}, {{1, 1}}},
        {Area::Self2, "EffectSelf2", {4, 1}, {{4, 1}}},
        {Area::ColumnAllies, "EffectColumnAllies", {1, 1}, {{1, 0}, {1, 2}}},
        {Area::ColumnAllies, "EffectColumnAllies", {4, 1}, {{4, 0}, {4, 2}}},
        // The left half skips the unit's own column; on the right no j equals X, so the own cell is in.
        {Area::RowAllies, "EffectRowAllies", {1, 1}, {{0, 1}, {2, 1}}},
        {Area::RowAllies, "EffectRowAllies", {4, 1}, {{3, 1}, {4, 1}, {5, 1}}},
        {Area::Enemies, "EffectEnemies", {1, 1},
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}},
        {Area::Enemies, "EffectEnemies", {4, 1},
         {{3, 0}, {3, 1}, {3, 2}, {4, 0}, {4, 1}, {4, 2}, {5, 0}, {5, 1}, {5, 2}}},
        {Area::OppositeRowEnemies, "EffectOppositeRowEnemies", {1, 1}, {{3, 1}, {4, 1}, {5, 1}}},
        {Area::OppositeRowEnemies, "EffectOppositeRowEnemies", {4, 1}, {{0, 1}, {1, 1}, {2, 1}}},
        {Area::OtherAllies, "EffectOtherAllies", {1, 1},
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}},
        {Area::OtherAllies, "EffectOtherAllies", {4, 1},
         {{3, 0}, {3, 1}, {3, 2}, {4, 0}, {4, 2}, {5, 0}, {5, 1}, {5, 2}}},
        {Area::CrossAllies, "EffectCrossAllies", {1, 1}, {{0, 1}, {1, 0}, {1, 2}, {2, 1}}},
        {Area::CrossAllies, "EffectCrossAllies", {4, 1}, {{3, 1}, {4, 0}, {4, 2}, {5, 1}}},
        {Area::CrossAllies, "EffectCrossAllies", {2, 1}, {{1, 1}, {2, 0}, {2, 2}}},
        {Area::Surrounding8Allies, "EffectSurrounding8Allies", {1, 1},
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}},
        {Area::Surrounding8Allies, "EffectSurrounding8Allies", {4, 1},
         {{3, 0}, {3, 1}, {3, 2}, {4, 0}, {4, 2}, {5, 0}, {5, 1}, {5, 2}}},
        // Crosses the centre line.
        {Area::Surrounding8Allies, "EffectSurrounding8Allies", {2, 1},
         {{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 2}, {3, 0}, {3, 1}, {3, 2}}},
        {Area::Surrounding8Allies, "EffectSurrounding8Allies", {0, 0}, {{0, 1}, {1, 0}, {1, 1}}},
        {Area::WholeField, "EffectWholeField", {1, 1},
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2},
          {4, 0}, {4, 1}, {4, 2}, {5, 0}, {5, 1}, {5, 2}}},
        {Area::WholeField, "EffectWholeField", {4, 1},
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2},
          {4, 0}, {4, 2}, {5, 0}, {5, 1}, {5, 2}}},
        {Area::AboveAndBelow, "EffectAboveAndBelow", {1, 1}, {{1, 0}, {1, 2}}},
        {Area::AboveAndBelow, "EffectAboveAndBelow", {4, 1}, {{4, 0}, {4, 2}}},
        {Area::AboveAndBelow, "EffectAboveAndBelow", {4, 0}, {{4, 1}}},
    };
    return cases;
}

TEST_F(RegistrationTest, EachAreaCoversItsCellsInOrder) {
    for (const AreaCase& c : AreaCases()) {
        SCOPED_TRACE(testing::Message() << c.field << " at (" << c.at.X << ", " << c.at.Y << ")");
        // Compares the order as well as the cells; the registration check below compares the cells
        // alone.
        EXPECT_EQ(BattleState::AreaCells(c.area, c.at.X, c.at.Y), c.cells);

        // Each case gets a unit of its own, so bindings are told apart by owner even though all
        // cases share one state.
        BattlefieldUnit* unit = state_.MakeUnit(nullptr, c.at.X, c.at.Y);
        const BoundTriggerEffects effects = Only(c.field, "Enter");
        state_.RegisterTriggerEvent(&effects, c.at.X, c.at.Y, unit, true);
        std::vector<Vect> sorted = c.cells;
        // CellsHolding scans by column and then row, so the expected cells are put in that order
        // whatever the registration order was.
        std::sort(sorted.begin(), sorted.end(), [](Vect a, Vect b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; });
        EXPECT_EQ(CellsHolding(unit), sorted);
        // The same arguments with false must undo the registration completely, leaving no binding
        // on any cell.
        state_.RegisterTriggerEvent(&effects, c.at.X, c.at.Y, unit, false);
        EXPECT_TRUE(CellsHolding(unit).empty());
    }
}

TEST_F(RegistrationTest, AreasRegisterInTheFixedOrder) {
    // Two areas on one cell: the self binding comes before the column binding, whatever the field order.
    auto self = Event("Self", AbilityTriggerTiming::UnitEnter);
    auto column = Event("Column", AbilityTriggerTiming::UnitEnter);
    BoundTriggerEffects effects;
    effects.EffectColumnAllies = "Column";
    effects.EffectOtherAllies = "Self";
    BattlefieldUnit* unit = state_.MakeUnit(nullptr, 0, 0);
    state_.RegisterTriggerEvent(&effects, 0, 0, unit, true);
    // The unit stands at (0, 0), so cell (0, 1) belongs both to its column and to its other
    // allies. It therefore receives both events, and the position in the list shows which area was
    // handled first.
    const auto& list = *state_.ContainerAt(0, 1)->Find(AbilityTriggerTiming::UnitEnter);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].mod, column);  // step 3 before step 7
    EXPECT_EQ(list[1].mod, self);
}

TEST_F(RegistrationTest, BindingsGoUnderTheirEventsTiming) {
    BoundTriggerEffects effects;
    // Both bindings cover the unit's own cell but name events with different timings, so each must
    // turn up in its own list and a third timing must stay empty.
    effects.EffectSelf1 = "Enter";
    effects.EffectSelf2 = "Dies";
    BattlefieldUnit* unit = state_.MakeUnit(nullptr, 3, 2);
    state_.RegisterTriggerEvent(&effects, 3, 2, unit, true);
    EXPECT_EQ(CellsHolding(unit, AbilityTriggerTiming::UnitEnter), (std::vector<Vect>{{3, 2}}));
    EXPECT_EQ(CellsHolding(unit, AbilityTriggerTiming::UnitDeath), (std::vector<Vect>{{3, 2}}));
    EXPECT_TRUE(CellsHolding(unit, AbilityTriggerTiming::UnitRoundEnd).empty());
}

TEST_F(RegistrationTest, EqualBindingsStackAndUnregisterOneAtATime) {
    BoundTriggerEffects effects;
    effects.EffectSelf1 = "Enter";
    BattlefieldUnit* unit = state_.MakeUnit(nullptr, 1, 1);
    // A second unit for the same cell: its binding has the same event and place, and differs in
    // nothing but the owner.
    BattlefieldUnit* other = state_.MakeUnit(nullptr, 1, 1);
    state_.RegisterTriggerEvent(&effects, 1, 1, unit, true);
    state_.RegisterTriggerEvent(&effects, 1, 1, other, true);
    state_.RegisterTriggerEvent(&effects, 1, 1, unit, true);
    // A reference to the list itself, so the later size checks see each change without fetching it
    // again.
    const auto& list = *state_.ContainerAt(1, 1)->Find(AbilityTriggerTiming::UnitEnter);
    EXPECT_EQ(list.size(), 3u);

    state_.RegisterTriggerEvent(&effects, 1, 1, unit, false);
    // The list held unit, other, unit. Removing one binding of `unit` takes the first match, which
    // leaves other, unit; taking the last would have left unit, other.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Owner, other);
    EXPECT_EQ(list[1].Owner, unit);
    // A binding that is not there: nothing happens.
    BattlefieldUnit* stranger = state_.MakeUnit(nullptr, 1, 1);
    state_.RegisterTriggerEvent(&effects, 1, 1, stranger, false);
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(RegistrationTest, UnknownOrEmptyNamesRegisterNothing) {
    engine::test::ConsoleCapture console;
    BoundTriggerEffects effects;
    effects.EffectEnemies = "Missing";
    BattlefieldUnit* unit = state_.MakeUnit(nullptr, 1, 1);
    state_.RegisterTriggerEvent(&effects, 1, 1, unit, true);
    // A null set of effects is accepted and ignored, as for a buff or card without bindings.
    state_.RegisterTriggerEvent(nullptr, 1, 1, unit, true);
    // Goes through all the timings, because a missing event has no timing that would say where to
    // look.
    for (std::int32_t t = 0; t < TriggerEffectContainer::TimingCount; ++t) {
        EXPECT_TRUE(CellsHolding(unit, static_cast<AbilityTriggerTiming>(t)).empty());
    }
    // RegisterTrigger returns without a message when there is no definition, so this line, which
    // names the missing event, is written by another step on the way.
    EXPECT_TRUE(console.Contains("没有配置名为Missing的触发事件"));
}

TEST_F(RegistrationTest, TimingWithoutAListIsRefusedWithAnErrorLine) {
    // 16 is the first value past the last list and -1 the first below zero, so both ends of the
    // range are tested.
    Event("Strange", static_cast<AbilityTriggerTiming>(16));
    Event("Negative", static_cast<AbilityTriggerTiming>(-1));
    engine::test::ConsoleCapture console;
    // A container on its own, used directly, so the result does not depend on areas or on the
    // board.
    TriggerEffectContainer container;
    BattlefieldUnit* unit = state_.MakeUnit(nullptr, 0, 0);
    for (const bool doRegister : {true, false}) {
        container.RegisterTrigger("Strange", doRegister, unit);
        container.RegisterTrigger("Negative", doRegister, unit);
    }
    for (const auto& list : container.Dic) EXPECT_TRUE(list.empty());
    EXPECT_EQ(container.Find(static_cast<AbilityTriggerTiming>(16)), nullptr);
    // Two events, each tried once to register and once to unregister, give 2 x 2 = 4 lines:
    // removal reports the bad timing too.
    EXPECT_EQ(console.Count(engine::LogKind::Error), 4);
    EXPECT_TRUE(console.Contains("\"Strange\""));
    EXPECT_TRUE(console.Contains("\"Negative\""));
}

TEST_F(RegistrationTest, OffBoardCellRegistersNothing) {
    engine::test::ConsoleCapture console;
    BoundTriggerEffects effects;
    effects.EffectWholeField = "Enter";
    // Columns run from 0 to 5, so 6 is the first one off the board.
    BattlefieldUnit* unit = state_.MakeUnit(nullptr, 6, 1);
    state_.RegisterTriggerEvent(&effects, 6, 1, unit, true);
    EXPECT_TRUE(CellsHolding(unit).empty());
    // The whole call is refused with a single line. A check made for each target cell would write
    // many, since this area spans the field.
    EXPECT_EQ(console.Count(engine::LogKind::Error), 1);
}

// A plain test without the fixture: the lists exist as soon as the container is built, before any
// game data or battle state.
TEST(TriggerEffectContainerTest, EveryTimingHasAnEmptyListFromTheStart) {
    TriggerEffectContainer container;
    for (std::int32_t t = 0; t < TriggerEffectContainer::TimingCount; ++t) {
        const auto* list = container.Find(static_cast<AbilityTriggerTiming>(t));
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->empty());
    }
}

}  // namespace TriggerEffectContainer_test
