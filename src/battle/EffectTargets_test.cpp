/*
 * Checks how an event's range, side and selection mode turn into a sequence of units or cells,
 * along with the resistance check and the row, column and card helpers. Tables run the ranges and
 * sides over a full board and compare the cells as text in scan order. The draw tests run a second
 * RandomFactory from the same seed beside the code, which pins the order and bound of the picks,
 * and golden lines pin the logged text. Where a test needs a subject, its unit must be on the
 * board before MakeEvent, which looks the subject up once.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/TriggeredEvent.h"
#include "config/DBtools.h"
#include "engine/console/ConsoleHub.h"
#include "foundation/FLogger.h"
#include "support/BoardBuilder.h"
#include "support/ConsoleCapture.h"

namespace EffectTargets_test {

using battle::test::BoardBuilder;
using battle::test::RecordingBattleState;
using battle::test::TestBattle;
using R = EffectRange;
using Side = AffectedSide;
using M = RangeSelectMode;

// Unit cards 300 + race for the seven races; 310 is a support card.
constexpr std::int32_t kUnit = 300;
constexpr std::int32_t kSupport = 310;

// Written out again instead of shared with the code, so that a change to the logged text makes
// these tests fail.
constexpr const char* kUnitPickTag = "随机大树  ==  迭代范围内单位 == TriggeredEvent == 2605 == ";
constexpr const char* kCellPickTag = "随机大树  ==  迭代范围内格子 == TriggeredEvent == 2283 == ";

// Must run before units are placed or a card is looked up by these ids. The units start with life
// 3, which the wounding tests count on.
void DefineCards() {
    for (std::int32_t race = 0; race < 7; ++race)
        BoardBuilder::UnitCard(kUnit + race, 2, 3, static_cast<RaceEnum>(race));
    BoardBuilder::SupportCard(kSupport, "");
}

// A unit on every cell; the unit on (x, y) has race (3x + y) mod 7.
void FillBoard(BoardBuilder& b) {
    // There are 18 cells for seven races, so races repeat. Cell (2, 1) gives 7 mod 7 = 0, the same
    // race as (0, 0), which is why a race side can expect two units on one half.
    for (std::int32_t x = 0; x < 6; ++x) {
        for (std::int32_t y = 0; y < 3; ++y) b.Unit(kUnit + (3 * x + y) % 7, x, y);
    }
}

// The subject is whatever unit stands on the cell now, null for an empty or off-board cell. The
// owner is given separately and need not match the half the cell lies in. RelatedCard stays unset;
// the resistance test fills it in.
TriggeredEvent MakeEvent(TestBattle& battle, std::int32_t owner, Vect cell) {
    auto mod = std::make_shared<EventMod>();
    mod->Name = "E";
    TriggeredEvent event;
    event.Mod = mod;
    event.OwenPlayer = battle.state.PlayerStates[static_cast<std::size_t>(owner)];
    event.TriggerX = cell.X;
    event.TriggerY = cell.Y;
    event.SubjectUnit = battle.state.UnitAt(cell.X, cell.Y);
    return event;
}

// Cells as "XY XY ...".
std::string CellsText(const std::vector<Vect>& cells) {
    // Cells (3, 0) and (4, 1) give "30 41". The digits have no separator, which is readable
    // because the coordinates used here have one digit.
    std::string text;
    for (const Vect& cell : cells) {
        if (!text.empty()) text += ' ';
        text += std::to_string(cell.X) + std::to_string(cell.Y);
    }
    return text;
}

// Runs the sequence to its end with no effect between the yields, and reports the position each
// unit itself holds.
std::vector<Vect> UnitCells(engine::Generator<BattlefieldUnit*> units) {
    std::vector<Vect> cells;
    for (BattlefieldUnit* unit : units) cells.emplace_back(unit->X, unit->Y);
    return cells;
}

// Takes the generator by value, so the sequence is finished and destroyed when this returns.
std::vector<Vect> Drain(engine::Generator<Vect> cells) {
    std::vector<Vect> out;
    for (const Vect& cell : cells) out.push_back(cell);
    return out;
}

std::string JoinedLine(const RecordingBattleState::Call& call) { return FLogger::Combine(FLogger::Args(call.args)); }

// The draw lines of a tag, as their bounds.
std::vector<std::int32_t> DrawBounds(const RecordingBattleState& state, const std::string& tag) {
    // Calls are read in the order they were made, so the bounds also show the order of the draws.
    std::vector<std::int32_t> bounds;
    for (const auto& call : state.CallsOf("Logdebug")) {
        // A draw logs six arguments: tag, value, bound label, bound, seed label and seed, which
        // puts the bound at index 3. Testing the size first skips other debug lines, such as the
        // three-part kill line of a test below.
        if (call.args.size() == 6 && call.args[0].ToString() == tag) bounds.push_back(call.args[3].As<std::int32_t>());
    }
    return bounds;
}

std::string DrawLine(const std::string& tag, std::int32_t value, std::int32_t bound, std::int64_t seed) {
    // Joining puts two spaces after each argument, and the labels bring a space of their own on
    // both sides, hence three spaces around them. The seed is the factory's seed after the draw,
    // not before it.
    return tag + "  " + std::to_string(value) + "   == bound ==   " + std::to_string(bound) +
           "   == seed ==   " + std::to_string(seed) + "  ";
}

// ---- The range table: every range for both owners, on a full board, all candidates ----

struct RangeCase {
    R range;
    std::int32_t owner;
    Vect cell;
    // The opposite ranges use Enemy, since the enemy half is where their target is looked for; the
    // other rows use All so that the range alone decides.
    Side side;
    // The units' cells in yield order. The same text is expected of the hints.
    const char* units;
    // Differs from the units in the LastOppositeEnemy rows, a range that yields a unit but no
    // cell.
    const char* cells;
};

// The scan order of both sequences: column by column, and within a column from row 0 to row 2.
const char* const kAll = "00 01 02 10 11 12 20 21 22 30 31 32 40 41 42 50 51 52";

// Player 0 triggers on (2, 1) and player 1 on (3, 0). Both columns touch the centre line, so Front
// reaches the other half and shows that it mirrors with the owner. Row 0 leaves nothing below it,
// so Below and RowBelow expect no cells there. Value 20 lies past the last range and matches
// nothing.
const RangeCase kRangeCases[] = {
    {R::TriggerCell, 0, {2, 1}, Side::All, "21", "21"},
    {R::WholeField, 0, {2, 1}, Side::All, kAll, kAll},
    {R::OppositeEnemy, 0, {2, 1}, Side::Enemy, "31", "31"},
    {R::Row, 0, {2, 1}, Side::All, "01 11 21 31 41 51", "01 11 21 31 41 51"},
    {R::Column, 0, {2, 1}, Side::All, "20 21 22", "20 21 22"},
    {R::Above, 0, {2, 1}, Side::All, "22", "22"},
    {R::Below, 0, {2, 1}, Side::All, "20", "20"},
    {R::Front, 0, {2, 1}, Side::All, "31", "31"},
    {R::Behind, 0, {2, 1}, Side::All, "11", "11"},
    {R::AboveAndBelow, 0, {2, 1}, Side::All, "20 22", "20 22"},
    {R::FrontAndBehind, 0, {2, 1}, Side::All, "11 31", "11 31"},
    {R::Cross, 0, {2, 1}, Side::All, "11 20 21 22 31", "11 20 21 22 31"},
    {R::Surrounding9, 0, {2, 1}, Side::All, "10 11 12 20 21 22 30 31 32", "10 11 12 20 21 22 30 31 32"},
    {R::RowAbove, 0, {2, 1}, Side::All, "02 12 22 32 42 52", "02 12 22 32 42 52"},
    {R::RowBelow, 0, {2, 1}, Side::All, "00 10 20 30 40 50", "00 10 20 30 40 50"},
    {R::OtherRows, 0, {2, 1}, Side::All, "00 02 10 12 20 22 30 32 40 42 50 52", "00 02 10 12 20 22 30 32 40 42 50 52"},
    {R::ColumnInFront, 0, {2, 1}, Side::All, "30 31 32", "30 31 32"},
    {R::ColumnBehind, 0, {2, 1}, Side::All, "10 11 12", "10 11 12"},
    {R::OtherColumns,
     0,
     {2, 1},
     Side::All,
     "00 01 02 10 11 12 30 31 32 40 41 42 50 51 52",
     "00 01 02 10 11 12 30 31 32 40 41 42 50 51 52"},
    {R::LastOppositeEnemy, 0, {2, 1}, Side::Enemy, "51", ""},
    {static_cast<R>(20), 0, {2, 1}, Side::All, "", ""},

    {R::TriggerCell, 1, {3, 0}, Side::All, "30", "30"},
    {R::WholeField, 1, {3, 0}, Side::All, kAll, kAll},
    {R::OppositeEnemy, 1, {3, 0}, Side::Enemy, "20", "20"},
    {R::Row, 1, {3, 0}, Side::All, "00 10 20 30 40 50", "00 10 20 30 40 50"},
    {R::Column, 1, {3, 0}, Side::All, "30 31 32", "30 31 32"},
    {R::Above, 1, {3, 0}, Side::All, "31", "31"},
    {R::Below, 1, {3, 0}, Side::All, "", ""},
    {R::Front, 1, {3, 0}, Side::All, "20", "20"},
    {R::Behind, 1, {3, 0}, Side::All, "40", "40"},
    {R::AboveAndBelow, 1, {3, 0}, Side::All, "31", "31"},
    {R::FrontAndBehind, 1, {3, 0}, Side::All, "20 40", "20 40"},
    {R::Cross, 1, {3, 0}, Side::All, "20 30 31 40", "20 30 31 40"},
    {R::Surrounding9, 1, {3, 0}, Side::All, "20 21 30 31 40 41", "20 21 30 31 40 41"},
    {R::RowAbove, 1, {3, 0}, Side::All, "01 11 21 31 41 51", "01 11 21 31 41 51"},
    {R::RowBelow, 1, {3, 0}, Side::All, "", ""},
    {R::OtherRows, 1, {3, 0}, Side::All, "01 02 11 12 21 22 31 32 41 42 51 52", "01 02 11 12 21 22 31 32 41 42 51 52"},
    {R::ColumnInFront, 1, {3, 0}, Side::All, "20 21 22", "20 21 22"},
    {R::ColumnBehind, 1, {3, 0}, Side::All, "40 41 42", "40 41 42"},
    {R::OtherColumns,
     1,
     {3, 0},
     Side::All,
     "00 01 02 10 11 12 20 21 22 40 41 42 50 51 52",
     "00 01 02 10 11 12 20 21 22 40 41 42 50 51 52"},
    {R::LastOppositeEnemy, 1, {3, 0}, Side::Enemy, "00", ""},
};

class EffectRangeTable : public testing::TestWithParam<RangeCase> {};

// With every candidate taken (mode 0, no repeats) the sequence gives the area in scan order, draws nothing,
// and leaves the whole area in the hints (the one target for the opposite ranges).
TEST_P(EffectRangeTable, UnitsAndCellsOfTheRange) {
    const RangeCase& c = GetParam();
    DefineCards();
    TestBattle battle;
    battle.board.Seed(3);
    FillBoard(battle.board);
    const TriggeredEvent event = MakeEvent(battle, c.owner, c.cell);
    // Forgets the calls made while the board was filled, so the check at the end sees those of the
    // two sequences alone.
    battle.state.Clear();

    std::vector<Vect> hints;
    EXPECT_EQ(
        CellsText(UnitCells(event.EnumerateUnitsInRange(c.range, c.side, M::AllInRange, battle.state, hints, false))),
        c.units);
    // On a full board the area and the yielded units coincide, so one text serves both. With gaps
    // they differ, which the hint tests further down cover.
    EXPECT_EQ(CellsText(hints), c.units);

    // A separate, empty list: entries already in it would be yielded along with the range.
    std::vector<Vect> cells;
    EXPECT_EQ(CellsText(Drain(event.EnumerateCellsInRange(c.range, c.side, M::AllInRange, battle.state, false, cells,
                                                          TriggeredEvent::AnyCellStateMask))),
              c.cells);
    // Range 0 yields its cell without listing it.
    EXPECT_EQ(CellsText(cells), c.range == R::TriggerCell ? "" : c.cells);

    // A draw moves the seed, so equality with a fresh factory of seed 3 shows that neither
    // sequence drew.
    EXPECT_EQ(battle.core.randomFactory.seed, RandomFactory(3).seed);
    EXPECT_TRUE(battle.state.Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(EffectTargets, EffectRangeTable, testing::ValuesIn(kRangeCases),
                         [](const testing::TestParamInfo<RangeCase>& info) {
                             // GoogleTest needs unique parameter names made of letters, digits and
                             // underscores. A second row with the same range and owner would clash
                             // with the first.
                             return "Range" + std::to_string(static_cast<std::int32_t>(info.param.range)) + "Owner" +
                                    std::to_string(info.param.owner);
                         });

// A trigger cell from the server far off the board: no range arithmetic overflows (UBSan would stop it), only
// the whole field and the ranges that exclude the trigger's row or column reach the board.
TEST(EffectTargets, FarOffBoardTriggerCell) {
    DefineCards();
    TestBattle battle;
    FillBoard(battle.board);
    // One step in front of the largest 32-bit column is 2147483648, which no longer fits 32 bits.
    // The second corner does the same for the row above and the column behind.
    const Vect corners[] = {{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()},
                            {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}};
    for (const Vect& corner : corners) {
        const TriggeredEvent event = MakeEvent(battle, 0, corner);
        // No unit can stand there, so the trigger-cell range has no subject to yield either.
        ASSERT_EQ(event.SubjectUnit, nullptr);
        // Covers the known ranges 0 to 19. None may fail, and the expected size is either the
        // whole board or nothing.
        for (std::int32_t range = 0; range <= 19; ++range) {
            SCOPED_TRACE(range);
            const auto r = static_cast<R>(range);
            // No board cell shares the trigger's row or column, so the two "other" ranges exclude
            // nothing and give all 6 x 3 = 18 cells.
            const bool wholeBoard = r == R::WholeField || r == R::OtherRows || r == R::OtherColumns;
            std::vector<Vect> hints;
            EXPECT_EQ(
                UnitCells(event.EnumerateUnitsInRange(r, Side::All, M::AllInRange, battle.state, hints, false)).size(),
                wholeBoard ? 18u : 0u);
            std::vector<Vect> cells;
            EXPECT_EQ(Drain(event.EnumerateCellsInRange(r, Side::All, M::AllInRange, battle.state, false, cells,
                                                        TriggeredEvent::AnyCellStateMask))
                          .size(),
                      wholeBoard ? 18u : 0u);
        }
    }
}

// ---- The side table: every side over the whole field, both owners ----

struct SideCase {
    // Cast from a number in two rows: 119 asks for a race that no unit here has, while 6 is no
    // known side and so filters nothing.
    Side side;
    std::int32_t owner;
    // For the IncludingSelf sides the subject's cell comes first, ahead of the scan order.
    const char* units;
    // For a race side this is the whole board, since cells have no race. For the IncludingSelf
    // sides the trigger cell appears twice, first and last.
    const char* cells;
};

// Owner 0 triggers on (1, 1), owner 1 on (4, 1). Own races on the full board: see FillBoard.
const SideCase kSideCases[] = {
    {Side::All, 0, kAll, kAll},
    {Side::AllExceptSelf, 0, "00 01 02 10 12 20 21 22 30 31 32 40 41 42 50 51 52",
     "00 01 02 10 12 20 21 22 30 31 32 40 41 42 50 51 52"},
    {Side::Enemy, 0, "30 31 32 40 41 42 50 51 52", "30 31 32 40 41 42 50 51 52"},
    {Side::Own, 0, "00 01 02 10 11 12 20 21 22", "00 01 02 10 11 12 20 21 22"},
    {Side::OwnExceptSelf, 0, "00 01 02 10 12 20 21 22", "00 01 02 10 12 20 21 22"},
    {Side::EnemyExceptSelf, 0, "30 31 32 40 41 42 50 51 52", "30 31 32 40 41 42 50 51 52"},
    {Side::OwnEmpireUnits, 0, "00 21", kAll},
    {Side::OwnStoneUnits, 0, "01 22", kAll},
    {Side::OwnAbyssUnits, 0, "02", kAll},
    {Side::OwnWinterGodUnits, 0, "10", kAll},
    {Side::OwnZenUnits, 0, "11", kAll},
    {Side::OwnSecretUnits, 0, "12", kAll},
    {Side::OwnParadiseUnits, 0, "20", kAll},
    {Side::OwnIncludingSelf, 0, "11 00 01 02 10 12 20 21 22", "11 00 01 02 10 12 20 21 22 11"},
    {Side::EnemyIncludingSelf, 0, "11 30 31 32 40 41 42 50 51 52", "11 30 31 32 40 41 42 50 51 52 11"},
    {static_cast<Side>(119), 0, "", kAll},
    {static_cast<Side>(6), 0, kAll, kAll},

    {Side::AllExceptSelf, 1, "00 01 02 10 11 12 20 21 22 30 31 32 40 42 50 51 52",
     "00 01 02 10 11 12 20 21 22 30 31 32 40 42 50 51 52"},
    {Side::Enemy, 1, "00 01 02 10 11 12 20 21 22", "00 01 02 10 11 12 20 21 22"},
    {Side::Own, 1, "30 31 32 40 41 42 50 51 52", "30 31 32 40 41 42 50 51 52"},
    {Side::OwnExceptSelf, 1, "30 31 32 40 42 50 51 52", "30 31 32 40 42 50 51 52"},
    {Side::EnemyExceptSelf, 1, "00 01 02 10 11 12 20 21 22", "00 01 02 10 11 12 20 21 22"},
    {Side::OwnEmpireUnits, 1, "42", kAll},
    {Side::OwnStoneUnits, 1, "50", kAll},
    {Side::OwnAbyssUnits, 1, "30 51", kAll},
    {Side::OwnWinterGodUnits, 1, "31 52", kAll},
    {Side::OwnZenUnits, 1, "32", kAll},
    {Side::OwnSecretUnits, 1, "40", kAll},
    {Side::OwnParadiseUnits, 1, "41", kAll},
    {Side::OwnIncludingSelf, 1, "41 30 31 32 40 42 50 51 52", "41 30 31 32 40 42 50 51 52 41"},
    {Side::EnemyIncludingSelf, 1, "41 00 01 02 10 11 12 20 21 22", "41 00 01 02 10 11 12 20 21 22 41"},
};

class EffectSideTable : public testing::TestWithParam<SideCase> {};

TEST_P(EffectSideTable, UnitsAndCellsOfTheSide) {
    const SideCase& c = GetParam();
    DefineCards();
    TestBattle battle;
    FillBoard(battle.board);
    // The trigger cells mirror each other in the middle column of each half, so the trigger cell
    // is one the ExceptSelf sides can visibly leave out.
    const TriggeredEvent event = MakeEvent(battle, c.owner, c.owner == 0 ? Vect(1, 1) : Vect(4, 1));
    std::vector<Vect> hints;
    // The whole field matches every cell, so whatever is missing from the result was removed by
    // the side.
    EXPECT_EQ(CellsText(UnitCells(
                  event.EnumerateUnitsInRange(R::WholeField, c.side, M::AllInRange, battle.state, hints, false))),
              c.units);
    std::vector<Vect> cells;
    EXPECT_EQ(CellsText(Drain(event.EnumerateCellsInRange(R::WholeField, c.side, M::AllInRange, battle.state, false,
                                                          cells, TriggeredEvent::AnyCellStateMask))),
              c.cells);
}

INSTANTIATE_TEST_SUITE_P(EffectTargets, EffectSideTable, testing::ValuesIn(kSideCases),
                         [](const testing::TestParamInfo<SideCase>& info) {
                             // The number is used because some sides in the table have no
                             // enumerator. Side and owner together must stay unique.
                             return "Side" + std::to_string(static_cast<std::int32_t>(info.param.side)) + "Owner" +
                                    std::to_string(info.param.owner);
                         });

// The subject comes first for sides 107 and 108, with its cell appended to the area's hints.
TEST(EffectTargets, IncludingSelfPutsTheSubjectFirstAndLast) {
    DefineCards();
    TestBattle battle;
    // Row 1 holds the subject alone, and column 1 as well. The other two units are there to show
    // that they are not picked up.
    battle.board.Unit(kUnit, 1, 1).Unit(kUnit, 0, 0).Unit(kUnit, 4, 2);
    const TriggeredEvent event = MakeEvent(battle, 0, {1, 1});
    std::vector<Vect> hints;
    // The one unit yielded is the subject: the row has no other unit, and the scan itself leaves
    // the trigger cell out.
    EXPECT_EQ(CellsText(UnitCells(event.EnumerateUnitsInRange(R::Row, Side::OwnIncludingSelf, M::AllInRange,
                                                              battle.state, hints, false))),
              "11");
    // Cells 01 and 21 are the empty own cells of the row; 11 was added afterwards, just before the
    // subject was yielded.
    EXPECT_EQ(CellsText(hints), "01 21 11");

    // A marked subject is not yielded; with no candidates left, mode 0 keeps the area's hints.
    battle.board.At(1, 1)->KillMark = true;
    // The call adds to the hints it is given in mode 0, so the previous result has to go first.
    hints.clear();
    EXPECT_EQ(CellsText(UnitCells(event.EnumerateUnitsInRange(R::Column, Side::OwnIncludingSelf, M::AllInRange,
                                                              battle.state, hints, false))),
              "");
    // The trigger cell is missing because it is hinted together with the subject, and the marked
    // subject was not yielded.
    EXPECT_EQ(CellsText(hints), "10 12");
    // ... and a random mode clears them.
    EXPECT_EQ(CellsText(UnitCells(event.EnumerateUnitsInRange(R::Column, Side::OwnIncludingSelf, M::Random1InRange,
                                                              battle.state, hints, false))),
              "");
    EXPECT_TRUE(hints.empty());

    // Cells: empty-only refuses an occupied trigger cell.
    std::vector<Vect> cells;
    // The marked unit still stands on (1, 1), so the cell counts as occupied. Cells 10 and 12 are
    // free and remain.
    EXPECT_EQ(
        CellsText(Drain(event.EnumerateCellsInRange(R::Column, Side::OwnIncludingSelf, M::AllInRange, battle.state,
                                                    true, cells, TriggeredEvent::AnyCellStateMask))),
        "10 12");
}

// ---- Random picks, laziness and repeats ----

class EffectTargetDraws : public testing::Test {
protected:
    void SetUp() override {
        DefineCards();
        battle.board.Seed(20240601);
        // Three enemies for owner 0.
        battle.board.Unit(kUnit, 1, 1).Unit(kUnit, 3, 0).Unit(kUnit, 4, 1).Unit(kUnit, 5, 2);
        // Made after the units are placed, so the unit on (1, 1) becomes the subject. It stands on
        // player 0's half and is no candidate for the Enemy side.
        event = MakeEvent(battle, 0, {1, 1});
        // Tests count the recorded calls from zero, so whatever the setup recorded is dropped.
        battle.state.Clear();
    }

    TestBattle battle;
    TriggeredEvent event;
};

TEST_F(EffectTargetDraws, OneCandidateForTwoPicksMakesNoDraw) {
    // One enemy is marked and another has no life; both still stand on the board but are no
    // candidates. That leaves (4, 1) alone.
    battle.board.At(3, 0)->KillMark = true;
    battle.board.At(5, 2)->Data.Life = 0;
    // The entry (9, 9) stands for something the caller already had; its absence afterwards proves
    // that the list was cleared.
    std::vector<Vect> hints = {{9, 9}};
    EXPECT_EQ(CellsText(UnitCells(event.EnumerateUnitsInRange(R::WholeField, Side::Enemy, M::Random2InRange,
                                                              battle.state, hints, false))),
              "41");
    EXPECT_EQ(CellsText(hints), "41");  // cleared, then the picks only
    // The count is limited to the one candidate and so equals the size, which takes the path that
    // yields everyone without drawing.
    EXPECT_TRUE(battle.state.Calls().empty());
    EXPECT_EQ(battle.core.randomFactory.seed, RandomFactory(20240601).seed);
}

// Two picks of three draw with bounds 3 then 2, each only when the next target is asked for, and never the
// same unit twice; the hints hold only the picks.
TEST_F(EffectTargetDraws, TwoPicksOfThreeDrawLazily) {
    std::vector<Vect> hints;
    auto units = event.EnumerateUnitsInRange(R::WholeField, Side::Enemy, M::Random2InRange, battle.state, hints, false);
    EXPECT_TRUE(battle.state.Calls().empty());  // nothing before the first request

    RandomFactory expected(20240601);
    // The candidates in scan order. The drawn value is an index into this list, so it has to
    // shrink in the same way as the one inside the sequence.
    std::vector<Vect> left = {{3, 0}, {4, 1}, {5, 2}};
    // The bound also numbers the step: 4 - bound is 1 after the first pick and 2 after the second,
    // the count of log lines due by then.
    for (std::int32_t bound = 3; bound >= 2; --bound) {
        ASSERT_TRUE(units.Next());
        const std::int32_t r = expected.NextInt(bound);
        EXPECT_EQ(Vect(units.Current()->X, units.Current()->Y), left[static_cast<std::size_t>(r)]);
        ASSERT_EQ(battle.state.CountOf("Logdebug"), static_cast<std::size_t>(4 - bound));
        // The twin factory has drawn as often as the sequence, so value, bound and seed must all
        // agree with the line.
        EXPECT_EQ(JoinedLine(battle.state.Calls().back()), DrawLine(kUnitPickTag, r, bound, expected.seed));
        // Erase, not swap: the order of those left decides which unit the next index means.
        left.erase(left.begin() + r);
    }
    EXPECT_FALSE(units.Next());
    // The area has nine cells, but a random mode keeps the two picks alone.
    EXPECT_EQ(hints.size(), 2u);
    EXPECT_EQ(DrawBounds(battle.state, kUnitPickTag), (std::vector<std::int32_t>{3, 2}));
}

TEST_F(EffectTargetDraws, AbandoningTheSequenceDrawsNothingMore) {
    std::vector<Vect> hints;
    {
        auto units =
            event.EnumerateUnitsInRange(R::WholeField, Side::Enemy, M::Random2InRange, battle.state, hints, false);
        // After this block the generator is destroyed while it waits at its first yield. Its
        // second draw must not happen.
        ASSERT_TRUE(units.Next());
    }
    EXPECT_EQ(DrawBounds(battle.state, kUnitPickTag), (std::vector<std::int32_t>{3}));
    // Asking again starts afresh from the same arguments.
    EXPECT_EQ(UnitCells(event.EnumerateUnitsInRange(R::WholeField, Side::Enemy, M::Random2InRange, battle.state, hints,
                                                    false))
                  .size(),
              2u);
    // The first 3 comes from the abandoned sequence. The new one collects its candidates again and
    // draws with bounds 3 and 2.
    EXPECT_EQ(DrawBounds(battle.state, kUnitPickTag), (std::vector<std::int32_t>{3, 3, 2}));
}

// With repeats, all in range picks 99 times from the same three while they live...
TEST_F(EffectTargetDraws, RepeatsDrawNinetyNineTimesWhileCandidatesLive) {
    std::vector<Vect> hints;
    std::int32_t yielded = 0;
    for (BattlefieldUnit* unit :
         event.EnumerateUnitsInRange(R::WholeField, Side::Enemy, M::AllInRange, battle.state, hints, true)) {
        EXPECT_EQ(unit->OwnerIndex(), 1);
        ++yielded;
    }
    // Repeats replace the candidate count with a limit of 99, and mode 0 uses all of it.
    EXPECT_EQ(yielded, 99);
    // A vector of 99 threes: nothing is hurt in the loop, so no pick leaves the list and the bound
    // stays the same.
    EXPECT_EQ(DrawBounds(battle.state, kUnitPickTag), std::vector<std::int32_t>(99, 3));
    EXPECT_EQ(CellsText(hints), "30 31 32 40 41 42 50 51 52");  // mode 0: the area
}

// ... and stops when the effects have killed them all, the bound shrinking with each death.
TEST_F(EffectTargetDraws, RepeatsStopWhenTheCandidatesDieOut) {
    std::vector<Vect> hints;
    std::int32_t yielded = 0;
    for (BattlefieldUnit* unit :
         event.EnumerateUnitsInRange(R::WholeField, Side::Enemy, M::AllInRange, battle.state, hints, true)) {
        ++yielded;
        // The even hits remove one unit each, so the three candidates are gone after six hits at
        // the latest.
        if (yielded % 2 == 0) unit->KillMark = true;  // every second hit kills
        if (yielded % 2 == 1) unit->Data.Life -= 1;   // the others wound (life 3 -> 2 -> ...)
    }
    const std::vector<std::int32_t> bounds = DrawBounds(battle.state, kUnitPickTag);
    // front() and back() below need at least one element, so the test must stop here if nothing
    // was drawn.
    ASSERT_FALSE(bounds.empty());
    EXPECT_EQ(bounds.front(), 3);
    // The last draw was made with one candidate left, which means the sequence ended because it
    // ran dry.
    EXPECT_EQ(bounds.back(), 1);
    // Fewer than 99 draws show that the limit was not what stopped the loop.
    EXPECT_LT(bounds.size(), 99u);
    EXPECT_EQ(static_cast<std::int32_t>(bounds.size()), yielded);
    // Equal neighbours are allowed: a wounded unit stays in the list, so the bound drops after a
    // death and not after each hit.
    for (std::size_t i = 1; i < bounds.size(); ++i) EXPECT_LE(bounds[i], bounds[i - 1]);
    for (const Vect cell : {Vect(3, 0), Vect(4, 1), Vect(5, 2)}) {
        const BattlefieldUnit* unit = battle.board.At(cell.X, cell.Y);
        EXPECT_TRUE(unit->KillMark || unit->Data.Life < 1);
    }
}

// The consumer's effect runs between two picks: killing the first target before asking for the next makes the
// second draw see one candidate fewer, and the log shows the kill before the second draw.
TEST_F(EffectTargetDraws, InterleavingKillBeforeTheNextPick) {
    std::vector<Vect> hints;
    auto units = event.EnumerateUnitsInRange(R::WholeField, Side::Enemy, M::Random2InRange, battle.state, hints, true);
    ASSERT_TRUE(units.Next());
    BattlefieldUnit* first = units.Current();
    // Set while the sequence waits at its yield, just as a real effect would do it. The test for
    // death runs on the next request.
    first->KillMark = true;
    // Writes a line of its own, so the log shows whether the second draw came before or after the
    // kill.
    battle.state.Logdebug("kill ", first->X, first->Y);
    ASSERT_TRUE(units.Next());
    // With repeats the first unit could have come up again; as it is dead, it must not.
    EXPECT_NE(units.Current(), first);
    // Two picks were asked for. The sequence ends by count, although one candidate is still alive.
    EXPECT_FALSE(units.Next());

    const auto lines = battle.state.CallsOf("Logdebug");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].args[3].As<std::int32_t>(), 3);
    EXPECT_EQ(lines[1].Text(), "Logdebug(kill , " + std::to_string(first->X) + ", " + std::to_string(first->Y) + ")");
    EXPECT_EQ(lines[2].args[0].ToString(), kUnitPickTag);
    // One of the three candidates was removed, so the second draw chooses between two.
    EXPECT_EQ(lines[2].args[3].As<std::int32_t>(), 2);

    // Without the kill the repeat keeps the first pick and the second draw has all three.
    TestBattle again;
    // The same seed and the same units, so the missing kill is what separates the two runs.
    again.board.Seed(20240601);
    again.board.Unit(kUnit, 1, 1).Unit(kUnit, 3, 0).Unit(kUnit, 4, 1).Unit(kUnit, 5, 2);
    const TriggeredEvent same = MakeEvent(again, 0, {1, 1});
    again.state.Clear();
    // The cells do not matter here; the call drains the sequence so that its draws are logged.
    UnitCells(same.EnumerateUnitsInRange(R::WholeField, Side::Enemy, M::Random2InRange, again.state, hints, true));
    EXPECT_EQ(DrawBounds(again.state, kUnitPickTag), (std::vector<std::int32_t>{3, 3}));
}

// With repeats a pick leaves the candidates only when its effect left it dead: marked, or life below 1.
TEST_F(EffectTargetDraws, RepeatRemovesAPickOnlyWhenNowDead) {
    struct Case {
        const char* label;
        void (*effect)(BattlefieldUnit&);
        // The bound of the second draw: 3 when the first pick stayed a candidate, 2 when it was
        // removed.
        std::int32_t secondBound;
    };
    // Both signs of death are tried alone, as is life below zero. Life 1 is the lowest value that
    // keeps a unit in the list.
    const Case cases[] = {
        {"marked", [](BattlefieldUnit& u) { u.KillMark = true; }, 2},
        {"life 0", [](BattlefieldUnit& u) { u.Data.Life = 0; }, 2},
        {"life -4", [](BattlefieldUnit& u) { u.Data.Life = -4; }, 2},
        {"wounded to 1", [](BattlefieldUnit& u) { u.Data.Life = 1; }, 3},
        {"untouched", [](BattlefieldUnit&) {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TestBattle fresh;
        fresh.board.Seed(7).Unit(kUnit, 3, 0).Unit(kUnit, 4, 1).Unit(kUnit, 5, 2);
        // Nobody stands on (1, 1), so the subject is null. The Enemy side does not use it.
        const TriggeredEvent own = MakeEvent(fresh, 0, {1, 1});
        std::vector<Vect> hints;
        auto units = own.EnumerateUnitsInRange(R::WholeField, Side::Enemy, M::Random2InRange, fresh.state, hints, true);
        ASSERT_TRUE(units.Next());
        // Runs between the two requests, while the sequence is suspended right after yielding this
        // unit.
        c.effect(*units.Current());
        ASSERT_TRUE(units.Next());
        EXPECT_FALSE(units.Next());
        EXPECT_EQ(DrawBounds(fresh.state, kUnitPickTag), (std::vector<std::int32_t>{3, c.secondBound}));
    }
}

// A count of 0 with candidates present is a random selection of nothing: no target, no draw.
TEST_F(EffectTargetDraws, ZeroCountPicksNothing) {
    // The opponent's hand is empty in this battle, so the mode asks for 0 units. As 0 differs from
    // the three candidates, the random path is taken: it clears the hints, and its loop does not
    // run.
    std::vector<Vect> hints;
    EXPECT_TRUE(UnitCells(event.EnumerateUnitsInRange(R::WholeField, Side::Enemy, M::ByOpponentHandCount, battle.state,
                                                      hints, false))
                    .empty());
    EXPECT_TRUE(hints.empty());
    EXPECT_TRUE(battle.state.Calls().empty());
}

// ---- The opposite ranges ----

struct OppositeCase {
    const char* label;
    std::int32_t owner;
    Vect cell;
    // Living units. The builder derives their owner from the half they stand on.
    std::vector<Vect> enemies;
    // Units on the board that are marked as killed: they occupy a cell but may not be chosen.
    std::vector<Vect> marked;
    // Expected cell for OppositeEnemy, empty when the row has no living enemy.
    const char* opposite;
    // Expected cell for LastOppositeEnemy.
    const char* last;
};

class EffectOpposite : public testing::TestWithParam<OppositeCase> {};

TEST_P(EffectOpposite, NearestAndFarthestEnemyInTheRow) {
    const OppositeCase& c = GetParam();
    DefineCards();
    TestBattle battle;
    for (const Vect& cell : c.enemies) battle.board.Unit(kUnit, cell.X, cell.Y);
    for (const Vect& cell : c.marked) battle.board.Unit(kUnit, cell.X, cell.Y).Mark(&BattlefieldUnit::KillMark, true);
    const TriggeredEvent event = MakeEvent(battle, c.owner, c.cell);
    // Both ranges run on the same board, since neither sequence changes it and the loop applies no
    // effect.
    for (const auto& [range, expected] :
         {std::pair{R::OppositeEnemy, c.opposite}, std::pair{R::LastOppositeEnemy, c.last}}) {
        // The caller's entry must go even when no target is found: these ranges clear the hints
        // before they look at the candidates.
        std::vector<Vect> hints = {{9, 9}};
        // A random mode with repeats would draw on any other range with enemies in it. Using it
        // here proves that the opposite ranges ignore both arguments.
        EXPECT_EQ(CellsText(UnitCells(
                      event.EnumerateUnitsInRange(range, Side::Enemy, M::Random6InRange, battle.state, hints, true))),
                  expected);
        EXPECT_EQ(CellsText(hints), expected);
    }
    EXPECT_TRUE(battle.state.Calls().empty());  // the mode is not used: no draw
}

// The first case places column 4 before column 3, so the result cannot come from the order of
// placement. In the last case the living enemies stand in rows 0 and 2 and the one in the
// trigger's row is marked, which leaves no target.
INSTANTIATE_TEST_SUITE_P(
    EffectTargets, EffectOpposite,
    testing::Values(OppositeCase{"Owner0", 0, {0, 1}, {{4, 1}, {3, 1}, {3, 0}}, {}, "31", "41"},
                    OppositeCase{"Owner1", 1, {5, 2}, {{0, 2}, {1, 2}, {2, 0}}, {}, "12", "02"},
                    OppositeCase{"MarkedFrontSkipped", 0, {2, 1}, {{5, 1}, {4, 1}}, {{3, 1}}, "41", "51"},
                    OppositeCase{"NoEnemyInRow", 0, {2, 1}, {{3, 0}, {4, 2}}, {{3, 1}}, "", ""}),
    [](const testing::TestParamInfo<OppositeCase>& info) { return std::string(info.param.label); });

// ---- Trigger cell and hints ----

TEST(EffectTargets, TriggerCellYieldsOnlyALivingSubjectOnTheBoard) {
    DefineCards();
    struct Case {
        const char* label;
        // Applied to the unit before the event is made, so the sequence meets it already changed.
        void (*change)(BattlefieldUnit&);
        bool yielded;
    };
    const Case cases[] = {
        {"alive", [](BattlefieldUnit&) {}, true},
        {"marked", [](BattlefieldUnit& u) { u.KillMark = true; }, false},
        {"no life", [](BattlefieldUnit& u) { u.Data.Life = 0; }, false},
        {"left", [](BattlefieldUnit& u) { u.HasLeft = true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TestBattle battle;
        battle.board.Unit(kUnit, 4, 2);
        c.change(*battle.board.Last());
        // The unit stands on (4, 2), the owner's own half, while the call below asks for enemies.
        // It is yielded all the same, because this range does not test the side.
        const TriggeredEvent event = MakeEvent(battle, 1, {4, 2});
        std::vector<Vect> hints;
        EXPECT_EQ(UnitCells(event.EnumerateUnitsInRange(R::TriggerCell, Side::Enemy, M::Random1InRange, battle.state,
                                                        hints, true))
                      .size(),
                  c.yielded ? 1u : 0u);
        // Expected in all four cases: the cell is hinted before the subject is looked at.
        EXPECT_EQ(CellsText(hints), "42");
    }
}

// Mode 0 lists the whole area in the hints, empty cells included; a random mode clears what the caller had and
// lists only the picks.
TEST(EffectTargets, HintsAreTheAreaForAllAndThePicksOtherwise) {
    DefineCards();
    TestBattle battle;
    battle.board.Seed(8).Unit(kUnit, 1, 1).Unit(kUnit, 4, 1).Unit(kUnit, 5, 1);
    const TriggeredEvent event = MakeEvent(battle, 0, {1, 1});
    std::vector<Vect> hints = {{9, 9}};
    EXPECT_EQ(CellsText(UnitCells(
                  event.EnumerateUnitsInRange(R::Row, Side::Enemy, M::AllInRange, battle.state, hints, false))),
              "41 51");
    // The caller's entry stays in front, and the empty cell (3, 1) is part of the hinted area
    // although it gives no unit.
    EXPECT_EQ(CellsText(hints), "99 31 41 51");

    hints = {{9, 9}};
    const auto picked =
        UnitCells(event.EnumerateUnitsInRange(R::Row, Side::Enemy, M::Random1InRange, battle.state, hints, false));
    ASSERT_EQ(picked.size(), 1u);
    // With one pick, the hints are exactly the yielded cell: (9, 9) and the rest of the area are
    // gone.
    EXPECT_EQ(hints, picked);

    // No candidate at all: a random mode leaves no hints, mode 0 the area.
    hints = {{9, 9}};
    // Column 1 lies wholly on player 0's half, so no cell passes the Enemy side and nothing joins
    // (9, 9).
    EXPECT_TRUE(
        UnitCells(event.EnumerateUnitsInRange(R::Column, Side::Enemy, M::AllInRange, battle.state, hints, false))
            .empty());
    EXPECT_EQ(CellsText(hints), "99");
    // Row 2 has three cells on the enemy half, which are hinted during the scan, but no units. The
    // random mode clears them again together with the caller's entry.
    EXPECT_TRUE(
        UnitCells(event.EnumerateUnitsInRange(R::RowAbove, Side::Enemy, M::Random1InRange, battle.state, hints, false))
            .empty());
    EXPECT_TRUE(hints.empty());
}

// ---- Cells ----

TEST(EffectTargets, CellsFilterEmptyAndCellState) {
    DefineCards();
    TestBattle battle;
    // Occupied and frozen cells do not overlap, so the effect of each filter can be read off
    // separately. The trigger cell (1, 1) is empty and not frozen.
    battle.board.Unit(kUnit, 0, 1).Unit(kUnit, 4, 1).Frozen(2, 1).Frozen(5, 1);
    const TriggeredEvent event = MakeEvent(battle, 0, {1, 1});
    struct Case {
        bool emptyOnly;
        // The cell states let through, as bits.
        std::int32_t mask;
        const char* cells;
    };
    // Mask 2 admits the frozen cells alone, as a normal cell has a bit outside it. Mask 0 admits
    // nothing, so a normal cell's state is not 0 either.
    const Case cases[] = {
        {false, TriggeredEvent::AnyCellStateMask, "01 11 21 31 41 51"},
        {true, TriggeredEvent::AnyCellStateMask, "11 21 31 51"},
        {false, TriggeredEvent::NormalCellStateMask, "01 11 31 41"},
        {true, TriggeredEvent::NormalCellStateMask, "11 31"},
        {false, 2, "21 51"},
        {false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.emptyOnly << " " << c.mask);
        std::vector<Vect> cells;
        EXPECT_EQ(CellsText(Drain(event.EnumerateCellsInRange(R::Row, Side::All, M::AllInRange, battle.state,
                                                              c.emptyOnly, cells, c.mask))),
                  c.cells);
    }
    // The trigger cell passes the same filters before it is yielded.
    std::vector<Vect> cells;
    // Occupying the trigger cell is enough for the empty-only filter to refuse it, even though the
    // range names just this cell.
    battle.board.Unit(kUnit, 1, 1);
    EXPECT_TRUE(Drain(event.EnumerateCellsInRange(R::TriggerCell, Side::All, M::AllInRange, battle.state, true, cells,
                                                  TriggeredEvent::AnyCellStateMask))
                    .empty());
}

// The opposite cell holds a unit on the other half of the trigger row; a later cell replaces an earlier one only
// when strictly nearer the owner's back edge.
TEST(EffectTargets, OppositeCellIsTheNearestOccupiedEnemyCell) {
    DefineCards();
    TestBattle battle;
    // The closing Mark applies to the unit placed last, the one on (2, 2).
    battle.board.Unit(kUnit, 3, 2)
        .Unit(kUnit, 5, 2)
        .Unit(kUnit, 0, 2)
        .Unit(kUnit, 2, 2)
        .Mark(&BattlefieldUnit::KillMark, true);
    const TriggeredEvent owner0 = MakeEvent(battle, 0, {1, 2});
    const TriggeredEvent owner1 = MakeEvent(battle, 1, {4, 2});
    // The list takes part in the result, so (9, 9) is yielded before the cell that was found.
    std::vector<Vect> cells = {{9, 9}};
    // For player 0 the goal is column 0. The scan meets (3, 2) first, and (5, 2) is farther away
    // and does not replace it.
    EXPECT_EQ(CellsText(Drain(owner0.EnumerateCellsInRange(R::OppositeEnemy, Side::All, M::AllInRange, battle.state,
                                                           false, cells, TriggeredEvent::AnyCellStateMask))),
              "99 32");
    cells = {{9, 9}};
    // For player 1 the goal is column 5. Cell (0, 2) is found first at distance 5, then (2, 2) at
    // distance 3 overwrites it. The side is All, so it is the range itself that keeps own cells
    // out.
    EXPECT_EQ(CellsText(Drain(owner1.EnumerateCellsInRange(R::OppositeEnemy, Side::All, M::AllInRange, battle.state,
                                                           false, cells, TriggeredEvent::AnyCellStateMask))),
              "99 22");  // a marked unit still holds its cell
}

// A random pick of cells draws over the remaining copy; the caller's list is cleared first and each pick
// joins it only after its effect, when the consumer comes back.
TEST(EffectTargets, RandomCellPicksJoinTheListAfterTheirEffect) {
    DefineCards();
    TestBattle battle;
    battle.board.Seed(99);
    const TriggeredEvent event = MakeEvent(battle, 0, {1, 1});
    battle.state.Clear();
    std::vector<Vect> cells;
    // The board has no units, so asking for empty cells alone removes nothing and column 1 gives
    // three cells.
    auto picks = event.EnumerateCellsInRange(R::Column, Side::All, M::Random2InRange, battle.state, true, cells,
                                             TriggeredEvent::AnyCellStateMask);
    RandomFactory expected(99);
    // The column in scan order, the list that the drawn index refers to.
    std::vector<Vect> left = {{1, 0}, {1, 1}, {1, 2}};

    ASSERT_TRUE(picks.Next());
    const std::int32_t r1 = expected.NextInt(3);
    EXPECT_EQ(picks.Current(), left[static_cast<std::size_t>(r1)]);
    // The pick has been yielded but not yet noted. An effect that reads the list at this point
    // does not find its own cell in it.
    EXPECT_TRUE(cells.empty());
    ASSERT_EQ(battle.state.CountOf("Logdebug"), 1u);
    EXPECT_EQ(JoinedLine(battle.state.Calls()[0]), DrawLine(kCellPickTag, r1, 3, expected.seed));
    const Vect first = left[static_cast<std::size_t>(r1)];
    left.erase(left.begin() + r1);

    ASSERT_TRUE(picks.Next());
    const std::int32_t r2 = expected.NextInt(2);
    EXPECT_EQ(picks.Current(), left[static_cast<std::size_t>(r2)]);
    // The second request first completes the first pick by adding it, and then draws again with
    // bound 2.
    EXPECT_EQ(cells, std::vector<Vect>{first});
    EXPECT_EQ(JoinedLine(battle.state.Calls()[1]), DrawLine(kCellPickTag, r2, 2, expected.seed));

    EXPECT_FALSE(picks.Next());
    // Even the last pick needs one more request before it is listed. A consumer that stops right
    // after its final cell would miss it here.
    EXPECT_EQ(cells, (std::vector<Vect>{first, left[static_cast<std::size_t>(r2)]}));
}

// Every cell taken: the list keeps the area (and the caller's earlier entries) and nothing is drawn.
TEST(EffectTargets, AllCellsKeepTheWholeList) {
    DefineCards();
    TestBattle battle;
    const TriggeredEvent event = MakeEvent(battle, 0, {1, 1});
    battle.state.Clear();
    // Left in place on purpose, to show that a full selection neither clears the caller's entries
    // nor skips them.
    std::vector<Vect> cells = {{9, 9}};
    // The mode asks for six, but the list holds four entries with (9, 9) counted. The count is
    // capped at four, so everything is taken in order without a draw.
    EXPECT_EQ(CellsText(Drain(event.EnumerateCellsInRange(R::Column, Side::All, M::Random6InRange, battle.state, false,
                                                          cells, TriggeredEvent::AnyCellStateMask))),
              "99 10 11 12");
    EXPECT_EQ(CellsText(cells), "99 10 11 12");
    EXPECT_TRUE(battle.state.Calls().empty());
}

// ---- Resistance ----

struct ResistCase {
    const char* label;
    std::int32_t ward;
    std::int32_t veil;
    // The target belongs to player 1, so 0 makes the event an enemy's and 1 makes it the unit's
    // own side.
    std::int32_t eventOwner;
    R range;
    // Whether the event's card is a unit card. Together with the TriggerCell range this lifts both
    // protections.
    bool unitCard;
    // Also decides the expected return value: null stands for false.
    const char* fx;  // none when not resisted
    // The part of the line after the coordinates, which names the protection that worked.
    const char* log;
};

class EffectResistance : public testing::TestWithParam<ResistCase> {};

// The target stands on (4, 1), a unit of player 1.
TEST_P(EffectResistance, WardAndVeil) {
    const ResistCase& c = GetParam();
    DefineCards();
    TestBattle battle;
    battle.board.Unit(kUnit, 4, 1).Set(&UnitData::Ward, c.ward).Set(&UnitData::Veil, c.veil);
    BattlefieldUnit* target = battle.board.Last();
    // Made on (0, 0), where no unit stands: resistance looks at the unit passed in and not at the
    // event's subject.
    TriggeredEvent event = MakeEvent(battle, c.eventOwner, {0, 0});
    event.RelatedCard = DBtools::GetCardMod(c.unitCard ? kUnit : kSupport);
    EffectData effect;
    effect.Range = c.range;
    battle.state.Clear();

    EXPECT_EQ(TriggeredEvent::CheckResistance(battle.state, effect, event, target, 0.5f), c.fx != nullptr);
    if (c.fx == nullptr) {
        // A unit that does not resist leaves neither a log line nor an effect on the client.
        EXPECT_TRUE(battle.state.Calls().empty());
        return;
    }
    ASSERT_EQ(battle.state.Calls().size(), 2u);
    // The line opens with the name from the unit's template, followed by its position.
    EXPECT_EQ(JoinedLine(battle.state.Calls()[0]), std::string("U300  (x  4  y  1  ") + c.log + "  ");
    // The arguments are the unit's owner, the effect, the unit's cell given twice, and the delay
    // as passed in.
    EXPECT_EQ(battle.state.Calls()[1].Text(),
              std::string("ShowTargetEffectOnClient(1, ") + c.fx + ", 4, 1, 4, 1, 0.5)");
}

// The exemption needs the unit card and the trigger cell together, so cases with just one of the
// two expect resistance. The two cases with both levels differ in the event's owner: ward answers
// the enemy, veil the own side. Levels of -998 show that the test is for 1 or more, not for
// non-zero.
INSTANTIATE_TEST_SUITE_P(
    EffectTargets, EffectResistance,
    testing::Values(ResistCase{"WardAgainstEnemy", 1, 0, 0, R::WholeField, false, "hexshield", ")辟邪抵抗"},
                    ResistCase{"WardNotAgainstOwnSide", 1, 0, 1, R::WholeField, false, nullptr, nullptr},
                    ResistCase{"VeilAgainstEnemy", 0, 1, 0, R::Row, true, "hexshieldr", ")帷幕抵抗"},
                    ResistCase{"VeilAgainstOwnSide", 0, 2, 1, R::WholeField, true, "hexshieldr", ")帷幕抵抗"},
                    ResistCase{"VeilNotAgainstUnitCardOnTriggerCell", 0, 1, 1, R::TriggerCell, true, nullptr, nullptr},
                    ResistCase{"WardNotAgainstUnitCardOnTriggerCell", 1, 0, 0, R::TriggerCell, true, nullptr, nullptr},
                    ResistCase{"VeilAgainstSpellOnTriggerCell", 0, 1, 1, R::TriggerCell, false, "hexshieldr",
                               ")帷幕抵抗"},
                    ResistCase{"WardBeforeVeil", 1, 1, 0, R::WholeField, false, "hexshield", ")辟邪抵抗"},
                    ResistCase{"VeilWhenWardDoesNot", 1, 1, 1, R::WholeField, false, "hexshieldr", ")帷幕抵抗"},
                    ResistCase{"Neither", 0, 0, 0, R::WholeField, false, nullptr, nullptr},
                    ResistCase{"SilencedLevels", -998, -998, 0, R::WholeField, false, nullptr, nullptr}),
    [](const testing::TestParamInfo<ResistCase>& info) { return std::string(info.param.label); });

// ---- Board operations ----

TEST(EffectTargets, ColumnOrderCountsFromTheFront) {
    // Columns 2 and 3 face each other across the centre and give 0. Both -1 and 6 are off the
    // board and get the same 2 as the outer columns.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{-1, 2}, {0, 2}, {1, 1}, {2, 0},
                                                           {3, 0},  {4, 1}, {5, 2}, {6, 2}};
    for (const auto& [x, order] : cases) EXPECT_EQ(TriggeredEvent::GetColumnOrder(x), order) << x;
}

TEST(EffectTargets, RowIsFullNeedsThreeUnits) {
    DefineCards();
    TestBattle battle;
    // The mark falls on (5, 2). Player 1's row must still count as full, since a marked unit holds
    // its cell.
    battle.board.Unit(kUnit, 3, 2).Unit(kUnit, 4, 2).Unit(kUnit, 5, 2).Mark(&BattlefieldUnit::KillMark, true);
    battle.board.Unit(kUnit, 0, 2).Unit(kUnit, 1, 2);
    EXPECT_TRUE(TriggeredEvent::RowIsFull(battle.state, 1, 2));
    EXPECT_FALSE(TriggeredEvent::RowIsFull(battle.state, 0, 2));
    EXPECT_FALSE(TriggeredEvent::RowIsFull(battle.state, 1, 1));
    // There is no side 2; the answer is false without a look at the board.
    EXPECT_FALSE(TriggeredEvent::RowIsFull(battle.state, 2, 2));
    // Row 3 is off the board, where no unit is found, so it cannot be full.
    EXPECT_FALSE(TriggeredEvent::RowIsFull(battle.state, 1, 3));
}

TEST(EffectTargets, RandomEmptyCellOfARow) {
    DefineCards();
    TestBattle battle;
    // With (4, 0) taken, columns 3 and 5 remain for player 1.
    battle.board.Seed(31).Unit(kUnit, 4, 0);
    battle.state.Clear();
    RandomFactory expected(31);
    // The bound is the number of free columns, not 3. The value 0 stands for column 3 and the
    // value 1 for column 5.
    const std::int32_t r = expected.NextInt(2);
    EXPECT_EQ(TriggeredEvent::FindRandomEmptyCellInRow(battle.state, 1, 0), r == 0 ? 3 : 5);
    ASSERT_EQ(battle.state.Calls().size(), 1u);
    EXPECT_EQ(JoinedLine(battle.state.Calls()[0]),
              DrawLine("找出横排中随机空格  ==  获取随机数 == TriggeredEvent == 2009 == ", r, 2, expected.seed));
}

// A full row (or no such row) has no column to give: no draw, an error line.
TEST(EffectTargets, RandomEmptyCellOfAFullRowIsNone) {
    DefineCards();
    TestBattle battle;
    battle.board.Seed(31).Unit(kUnit, 0, 1).Unit(kUnit, 1, 1).Unit(kUnit, 2, 1);
    battle.state.Clear();
    // The first pair is a real but full row. The others name a side or a row that does not exist
    // and must not be taken for empty cells.
    const std::pair<std::int32_t, std::int32_t> rows[] = {{0, 1}, {2, 0}, {-1, 0}, {1, 3}};
    for (const auto& [side, y] : rows) {
        SCOPED_TRACE(testing::Message() << side << " " << y);
        // A new capture for each pair, so the count below is for one call.
        engine::test::ConsoleCapture console;
        EXPECT_EQ(TriggeredEvent::FindRandomEmptyCellInRow(battle.state, side, y), std::nullopt);
        EXPECT_EQ(console.Count(engine::LogKind::Error), 1);
    }
    EXPECT_TRUE(battle.state.Calls().empty());
    // A refused search must not move the seed, or later picks of the battle would come out
    // differently.
    EXPECT_EQ(battle.core.randomFactory.seed, RandomFactory(31).seed);
}

TEST(EffectTargets, RandomBigTreeDrawsOneOfSeven) {
    TestBattle battle;
    for (std::int64_t seed : {1, 2, 3}) {
        battle.board.Seed(seed);
        battle.state.Clear();
        RandomFactory expected(seed);
        // Seven is the number of cards in the list, so any index drawn is valid.
        const std::int32_t r = expected.NextInt(7);
        EXPECT_EQ(TriggeredEvent::RandomBigTree(battle.state),
                  TriggeredEvent::BigTreeCards[static_cast<std::size_t>(r)]);
        ASSERT_EQ(battle.state.Calls().size(), 1u);
        EXPECT_EQ(JoinedLine(battle.state.Calls()[0]),
                  DrawLine("随机大树  ==  获取随机数 == TriggeredEvent == 2026 == ", r, 7, expected.seed));
    }
    // The order is pinned along with the ids: moving an entry would change the card that a given
    // seed produces.
    EXPECT_EQ(TriggeredEvent::BigTreeCards, (std::array<std::int32_t, 7>{5008, 5016, 5022, 5025, 5047, 5066, 5078}));
}

TEST(EffectTargets, CardIdOrderAndHalfRows) {
    std::vector<std::int32_t> ids = {5066, 5008, 5047, 5008};
    // std::sort needs a strict order. CompareAscending gives 1 for equal ids, so testing for less
    // than 0 treats the two copies of 5008 as equal, neither before the other.
    std::sort(ids.begin(), ids.end(),
              [](std::int32_t a, std::int32_t b) { return TriggeredEvent::CompareAscending(a, b) < 0; });
    EXPECT_EQ(ids, (std::vector<std::int32_t>{5008, 5008, 5047, 5066}));
    // Equal values do not give 0, so a caller must not use the result to test for equality.
    EXPECT_EQ(TriggeredEvent::CompareAscending(3, 3), 1);
    // The arguments are the cell, the side and the row. The cells below miss by the half first and
    // by the row last.
    EXPECT_TRUE(TriggeredEvent::IsCellInHalfRow({2, 1}, 0, 1));
    EXPECT_FALSE(TriggeredEvent::IsCellInHalfRow({3, 1}, 0, 1));
    EXPECT_TRUE(TriggeredEvent::IsCellInHalfRow({3, 1}, 1, 1));
    EXPECT_FALSE(TriggeredEvent::IsCellInHalfRow({5, 2}, 1, 1));
}

// ---- Draw-log goldens: each draw site's whole line, written out ----

TEST(EffectTargets, DrawLogGoldenLines) {
    DefineCards();
    struct Golden {
        const char* label;
        std::int64_t seed;
        // Sets up its own board, clears the calls, and must cause exactly one draw. The seed is
        // set before it is called.
        void (*draw)(TestBattle&);
        const char* line;
    };
    // The seeds in these lines are literals, so a change to the random generator itself shows up
    // here; a comparison with a twin factory would not notice it. In the big tree case the drawn 4
    // is the fifth card, 5047.
    const Golden goldens[] = {
        {"unit pick", 20240601,
         [](TestBattle& b) {
             b.board.Unit(kUnit, 3, 0).Unit(kUnit, 4, 1).Unit(kUnit, 5, 2);
             const TriggeredEvent event = MakeEvent(b, 0, {1, 1});
             std::vector<Vect> hints;
             auto units =
                 event.EnumerateUnitsInRange(R::WholeField, Side::Enemy, M::Random1InRange, b.state, hints, false);
             // The sequence exists already but has not started, so clearing here cannot lose its
             // draw.
             b.state.Clear();
             // ASSERT_TRUE returns from the enclosing function, which works in this lambda because
             // it returns nothing.
             ASSERT_TRUE(units.Next());
             // The line's value 0 is the first candidate in scan order, the unit on (3, 0).
             EXPECT_EQ(units.Current(), b.board.At(3, 0));
         },
         "随机大树  ==  迭代范围内单位 == TriggeredEvent == 2605 ==   0   == bound ==   3   == seed ==   "
         "110889568594607  "},
        {"cell pick", 99,
         [](TestBattle& b) {
             const TriggeredEvent event = MakeEvent(b, 0, {1, 1});
             std::vector<Vect> cells;
             auto picks = event.EnumerateCellsInRange(R::Column, Side::All, M::Random1InRange, b.state, false, cells,
                                                      TriggeredEvent::AnyCellStateMask);
             b.state.Clear();
             ASSERT_TRUE(picks.Next());
             // The value 1 is the second of the cells (1, 0), (1, 1) and (1, 2).
             EXPECT_EQ(picks.Current(), Vect(1, 1));
         },
         "随机大树  ==  迭代范围内格子 == TriggeredEvent == 2283 ==   1   == bound ==   3   == seed ==   "
         "203353723668481  "},
        {"empty cell in row", 31,
         [](TestBattle& b) {
             b.board.Unit(kUnit, 4, 0);
             b.state.Clear();
             // Columns 3 and 5 are free, and the value 1 picks the second of them.
             EXPECT_EQ(TriggeredEvent::FindRandomEmptyCellInRow(b.state, 1, 0), 5);
         },
         "找出横排中随机空格  ==  获取随机数 == TriggeredEvent == 2009 ==   1   == bound ==   2   == seed ==   "
         "205875214060181  "},
        {"big tree", 1, [](TestBattle& b) { EXPECT_EQ(TriggeredEvent::RandomBigTree(b.state), 5047); },
         "随机大树  ==  获取随机数 == TriggeredEvent == 2026 ==   4   == bound ==   7   == seed ==   "
         "205723924636679  "},
    };
    for (const Golden& g : goldens) {
        SCOPED_TRACE(g.label);
        TestBattle battle;
        // The seed must be set before the draw function runs, on a battle made fresh for each
        // line, so that no case depends on the draws of another.
        battle.board.Seed(g.seed);
        g.draw(battle);
        // Guards the access to the first call below and rules out a second draw or any other
        // logged step.
        ASSERT_EQ(battle.state.Calls().size(), 1u);
        EXPECT_EQ(JoinedLine(battle.state.Calls()[0]), g.line);
    }
}

}  // namespace EffectTargets_test
