/*
 * Tests the board side of BattleState with GoogleTest: geometry, creating and removing units,
 * Assist, buffs, freezing, control changes, cloning and deployment. A test defines its cards,
 * events and buffs in the static GameDatas tables, places units through the builder of a new
 * TestBattle, then runs one or more state operations. Results are checked twice: on the cells,
 * counters and unit fields, and on the hook calls that RecordingBattleState records in place of a
 * display. Templates must exist before a unit that uses them is made, and Clear() drops setup
 * calls so that later checks see just the step under test.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleState.h"
#include "battle/SystemBuffs.h"
#include "config/GameDatas.h"
#include "engine/console/ConsoleHub.h"
#include "support/BoardBuilder.h"
#include "support/ConsoleCapture.h"

namespace BattleState_Board_test {

using battle::test::BoardBuilder;
using battle::test::RecordingBattleState;
using battle::test::TestBattle;
using Leave = BattleState::UnitLeaveDisplayEnum;
using Timing = AbilityTriggerTiming;

// Joins the arguments of each recorded Logdebug call through FLogger::Combine. In the joined text
// every piece is followed by two spaces, the last one too, so the expected strings in the tests
// must keep their trailing blanks.
std::vector<std::string> DebugLines(const RecordingBattleState& state) {
    std::vector<std::string> lines;
    for (const auto& call : state.CallsOf("Logdebug")) lines.push_back(FLogger::Combine(FLogger::Args(call.args)));
    return lines;
}

// Gives each call of one hook as text, in call order, in the form Name(arg, arg). Comparing the
// whole vector therefore checks the number and order of the calls as well as their arguments; a
// float 0 prints as 0.
std::vector<std::string> CallTexts(const RecordingBattleState& state, const std::string& name) {
    std::vector<std::string> texts;
    for (const auto& call : state.CallsOf(name)) texts.push_back(call.Text());
    return texts;
}

// The hook names in call order, debug lines left out.
std::vector<std::string> HookOrder(const RecordingBattleState& state) {
    std::vector<std::string> names;
    for (const auto& call : state.Calls()) {
        if (call.name != "Logdebug") names.push_back(call.name);
    }
    return names;
}

// Counts the bindings registered on a cell for one timing. The container belongs to the cell and
// not to the unit, so this still works after the unit has left. Neither pointer is checked, so x
// and y must name a board cell.
std::size_t BindingCount(BattleState& state, std::int32_t x, std::int32_t y, Timing timing) {
    return state.ContainerAt(x, y)->Find(timing)->size();
}

// Registers a buff whose attack and life are amounts added to the unit, so negative values lower
// it. The table and the caller share one object: a test can still set AddedTriggerEffects on the
// result, and a lookup by id sees the change. Do that before the buff is applied.
std::shared_ptr<UnitBuffMod> DefineBuff(std::int32_t id, std::int32_t attack, std::int32_t life,
                                        std::int32_t silence = 0) {
    GameDatas::Init();
    auto buff = std::make_shared<UnitBuffMod>();
    buff->ID = id;
    buff->Description = "B" + std::to_string(id);
    buff->Data = std::make_shared<UnitData>();
    buff->Data->Attack = attack;
    buff->Data->Life = life;
    buff->Data->Silence = silence;
    // Assigning through the index replaces an entry with the same id, so a test gets its own
    // values even if another test used that id before.
    GameDatas::Buffs_Dic[id] = buff;
    return buff;
}

// The parameter type makes each inner pair a Vect, so {{1, 0}, {0, 1}} is read as two cells.
std::vector<Vect> Cells(std::initializer_list<Vect> cells) { return cells; }

// ---- Board geometry ----

TEST(BoardGeometry, AdjacentCellsStayOnOneSideInTheFixedOrder) {
    struct Case {
        Vect cell;
        std::vector<Vect> adjacent;
    };
    // Side 0 is columns 0 to 2 and side 1 is columns 3 to 5, so (2, 2) does not list (3, 2) and
    // (3, 0) does not list (2, 0). The neighbour nearer the middle comes first, then the one
    // behind, then the lower y, then the higher y. The last two rows are off the board and give an
    // empty list.
    const Case cases[] = {
        {{0, 0}, Cells({{1, 0}, {0, 1}})},
        {{1, 1}, Cells({{2, 1}, {0, 1}, {1, 0}, {1, 2}})},
        {{2, 2}, Cells({{1, 2}, {2, 1}})},
        {{3, 0}, Cells({{4, 0}, {3, 1}})},
        {{4, 1}, Cells({{3, 1}, {5, 1}, {4, 0}, {4, 2}})},
        {{5, 2}, Cells({{4, 2}, {5, 1}})},
        {{6, 0}, {}},
        {{0, -1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "cell " << c.cell.X << "," << c.cell.Y);
        // Vector equality compares the order too. SwapAdjacent takes its partner by this order, so
        // a reordering changes which unit is swapped.
        EXPECT_EQ(BattleState::EnumerateAdjacentCells(c.cell.X, c.cell.Y), c.adjacent);
    }
}

TEST(BoardGeometry, SideUnitsGoColumnByColumnAndFilledNineCellsNeedsEveryCell) {
    TestBattle battle;
    BoardBuilder::UnitCard(1, 1, 1);
    // The units are placed out of order on purpose: the result below must come sorted by column
    // and then by row, (0, 1), (0, 2), (2, 0), whatever the order of placement.
    battle.board.Unit(1, 2, 0).Unit(1, 0, 2).Unit(1, 0, 1).Unit(1, 3, 0);
    const auto side0 = battle.state.EnumerateSideUnits(0);
    ASSERT_EQ(side0.size(), 3u);
    EXPECT_EQ(side0[0], battle.board.At(0, 1));
    EXPECT_EQ(side0[1], battle.board.At(0, 2));
    EXPECT_EQ(side0[2], battle.board.At(2, 0));
    EXPECT_EQ(battle.state.EnumerateSideUnits(1).size(), 1u);
    // A side number other than 0 or 1 gives an empty list and no failure; HasFilledNineCells
    // likewise answers false for side 5 below.
    EXPECT_TRUE(battle.state.EnumerateSideUnits(2).empty());
    EXPECT_TRUE(battle.state.EnumerateSideUnits(-1).empty());

    EXPECT_EQ(battle.state.CountAdjacentUnits(0, 0), 1);  // (1, 0) empty, (0, 1) held
    EXPECT_EQ(battle.state.CountAdjacentUnits(1, 1), 1);  // only (0, 1); (2, 1) is empty
    EXPECT_FALSE(battle.state.HasFilledNineCells(1));
    for (std::int32_t x = 3; x < 6; ++x) {
        for (std::int32_t y = 0; y < 3; ++y) {
            // The setup already holds (3, 0). Skipping it keeps one unit per cell, because placing
            // over a held cell could disturb the unit count.
            if (!battle.board.At(x, y)) battle.board.Unit(1, x, y);
        }
    }
    EXPECT_TRUE(battle.state.HasFilledNineCells(1));
    EXPECT_FALSE(battle.state.HasFilledNineCells(0));
    EXPECT_FALSE(battle.state.HasFilledNineCells(5));
}

// ---- Creating units, entering and leaving ----

TEST(CreateBattlefieldUnit, PlacesTheUnitRegistersItsBindingsAndAppliesTheInnateBuff) {
    TestBattle battle;
    BoardBuilder::Event("Hello", Timing::UnitEnter, 1);
    auto card = BoardBuilder::UnitCard(1001, 2, 3);
    BoardBuilder::Bind(*card, &BoundTriggerEffects::EffectSelf1, "Hello");
    // The card names its innate buff by id alone, so buff 777 has to be in the table by the time
    // the unit is created.
    card->InnateBuff = 777;
    DefineBuff(777, 1, 1);

    BattlefieldUnit* unit = battle.state.CreateBattlefieldUnit(1001, 1, 2, 0.5f, false);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(battle.board.At(1, 2), unit);
    EXPECT_FALSE(unit->HasLeft);
    EXPECT_EQ(battle.board.Player(0).UnitCount, 1);
    EXPECT_EQ(BindingCount(battle.state, 1, 2, Timing::UnitEnter), 1u);
    // The card's 2/3 plus the 1/1 of buff 777 gives 3/4.
    EXPECT_EQ(unit->Data.Attack, 3);
    EXPECT_EQ(unit->Data.Life, 4);
    // The order of these lines is part of the check: the unit is made, enters its cell, and only
    // then receives the innate buff. The buff line shows the values after the change.
    EXPECT_EQ(DebugLines(battle.state),
              (std::vector<std::string>{"生成单位：  U1001  ", "U1001  (x  1  y  2  ) 进场  ",
                                        "U1001  +BUFF  777  :  B777  =  3  /  4  "}));
    // The innate buff refreshes the display with its own delay of 0.1, while the 0.5 passed by the
    // caller reaches ShowSpawnedUnit. The last number there is 1 for a normal unit and 0 for a
    // system unit, as the next test shows.
    EXPECT_EQ(CallTexts(battle.state, "UpdateUnitDisplay"), std::vector<std::string>{"UpdateUnitDisplay(0.1)"});
    EXPECT_EQ(CallTexts(battle.state, "ShowSpawnedUnit"), std::vector<std::string>{"ShowSpawnedUnit(1001, 1, 2, 0.5, 1)"});
    // The round maximums are kept per side and include the innate buff: 3 and 4, not the card's 2
    // and 3.
    EXPECT_EQ(battle.state.RoundMaxUnitAttack[0], 3);
    EXPECT_EQ(battle.state.RoundMaxUnitLife[0], 4);
}

TEST(CreateBattlefieldUnit, SystemUnitsShowInstantlyWithoutTheirInnateBuff) {
    TestBattle battle;
    BoardBuilder::UnitCard(1001, 2, 3)->InnateBuff = 777;
    // The buff is defined although it must not be applied. Without it, an empty Buffs list could
    // just mean that the lookup had failed.
    DefineBuff(777, 1, 1);
    BattlefieldUnit* unit = battle.state.CreateBattlefieldUnit(1001, 4, 0, 0, true);
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->Buffs.empty());
    EXPECT_EQ(unit->Data.Attack, 2);
    EXPECT_EQ(battle.board.Player(1).UnitCount, 1);
    EXPECT_EQ(CallTexts(battle.state, "ShowSpawnedUnit"), std::vector<std::string>{"ShowSpawnedUnit(1001, 4, 0, 0, 0)"});
}

TEST(CreateBattlefieldUnit, UnknownCardsAndCellsOffTheBoardMakeNothing) {
    struct Case {
        const char* name;
        std::int32_t cardId;
        std::int32_t x;
        std::int32_t y;
        const char* logged;
    };
    // Two cases fail on the card (an id not in the table, and a card that is there but is no unit)
    // and two on the cell (columns run from 0 to 5, rows from 0 to 2). The last field is the text
    // that the error line must contain.
    const Case cases[] = {
        {"unknown id", 4242, 1, 1, "4242"},
        {"support card", 301, 1, 1, "301"},
        {"burn column", 1001, 100, 0, "(100, 0)"},
        {"row below", 1001, 1, 3, "(1, 3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBattle battle;
        BoardBuilder::UnitCard(1001, 1, 1);
        BoardBuilder::SupportCard(301, "");
        // Taken before the call, so the later comparison also catches a unit that was allocated
        // and then dropped because its cell was invalid.
        const std::size_t owned = battle.state.OwnedUnitCount();
        // The capture starts after the setup, so the lines it counts come from the creation
        // attempt alone.
        engine::test::ConsoleCapture console;
        EXPECT_EQ(battle.state.CreateBattlefieldUnit(c.cardId, c.x, c.y, 0, false), nullptr);
        // The card lookup may add its own line for an unknown id.
        EXPECT_GE(console.Count(engine::LogKind::Error), 1);
        EXPECT_TRUE(console.Contains(c.logged, engine::LogKind::Error));
        EXPECT_TRUE(battle.state.Calls().empty());
        EXPECT_EQ(battle.state.OwnedUnitCount(), owned);
        EXPECT_EQ(battle.board.Player(0).UnitCount + battle.board.Player(1).UnitCount, 0);
    }
}

TEST(CreateBattlefieldUnit, TheNinthUnitOfASideMarksFilledNineCells) {
    TestBattle battle;
    BoardBuilder::UnitCard(1, 1, 1);
    // For i from 0 to 7 this fills (3, 0) to (5, 1) column by column: i = 7 gives 3 + 7 / 3 = 5
    // and 7 % 3 = 1. Only (5, 2) stays free for the ninth unit.
    for (std::int32_t i = 0; i < 8; ++i) battle.board.Unit(1, 3 + i / 3, i % 3);
    EXPECT_EQ(battle.state.FilledNineCells[1], 0);
    ASSERT_NE(battle.state.CreateBattlefieldUnit(1, 5, 2, 0, false), nullptr);
    EXPECT_EQ(battle.state.FilledNineCells[1], 1);
    EXPECT_EQ(battle.state.FilledNineCells[0], 0);
}

TEST(UnitLeave, UnregistersEverythingKeepsTheCellAndRunsOnce) {
    TestBattle battle;
    BoardBuilder::Event("Hello", Timing::UnitEnter, 1);
    BoardBuilder::Event("Buffed", Timing::UnitDeath, 1);
    auto card = BoardBuilder::UnitCard(1001, 2, 3);
    BoardBuilder::Bind(*card, &BoundTriggerEffects::EffectSelf1, "Hello");
    auto buff = DefineBuff(50, 1, 0);
    buff->AddedTriggerEffects = std::make_shared<BoundTriggerEffects>();
    // The binding must be on the buff before ApplyBuff runs, because applying it is what registers
    // the binding on the unit's cell.
    buff->AddedTriggerEffects->EffectSelf1 = "Buffed";

    BattlefieldUnit* unit = battle.state.CreateBattlefieldUnit(1001, 4, 1, 0, false);
    battle.state.ApplyBuff(unit, buff, 0);
    // Shows that the buff's binding really is registered, so that the zero after the leave proves
    // it was removed.
    EXPECT_EQ(BindingCount(battle.state, 4, 1, Timing::UnitDeath), 1u);
    battle.state.Clear();

    battle.state.UnitLeave(unit, Leave::FadeOut, 0.3f);
    EXPECT_TRUE(unit->HasLeft);
    // The unit keeps its last coordinates although the cell is already empty. The unit object also
    // outlives its place on the board, which is why the pointer can still be read here.
    EXPECT_EQ(unit->X, 4);
    EXPECT_EQ(unit->Y, 1);
    EXPECT_EQ(battle.board.At(4, 1), nullptr);
    EXPECT_EQ(battle.board.Player(1).UnitCount, 0);
    EXPECT_EQ(BindingCount(battle.state, 4, 1, Timing::UnitEnter), 0u);
    EXPECT_EQ(BindingCount(battle.state, 4, 1, Timing::UnitDeath), 0u);
    EXPECT_EQ(DebugLines(battle.state), std::vector<std::string>{"U1001  (x  4  y  1  )  离场  "});
    EXPECT_EQ(CallTexts(battle.state, "ShowUnitLeave"), std::vector<std::string>{"ShowUnitLeave(0.3, 0)"});

    battle.state.Clear();
    // A second leave of the same unit and a leave of null both do nothing. If the second one ran
    // again, the count would fall from 0 to -1.
    battle.state.UnitLeave(unit, Leave::FadeOut, 0);
    battle.state.UnitLeave(nullptr, Leave::FadeOut, 0);
    EXPECT_TRUE(battle.state.Calls().empty());
    EXPECT_EQ(battle.board.Player(1).UnitCount, 0);
}

TEST(UnitLeave, TheDisplayNoneShowsNothing) {
    TestBattle battle;
    BoardBuilder::UnitCard(1, 1, 1);
    battle.board.Unit(1, 0, 0);
    battle.state.UnitLeave(battle.board.Last(), Leave::None, 0);
    EXPECT_EQ(battle.state.CountOf("ShowUnitLeave"), 0u);
    // Leave::None drops just the display call; the unit still leaves the board.
    EXPECT_TRUE(battle.board.Last()->HasLeft);
}

TEST(UnitEnter, ReplacesWhateverTheCellHeldAndLeavesTheDisplacedUnitValid) {
    TestBattle battle;
    BoardBuilder::UnitCard(1, 1, 1);
    BoardBuilder::UnitCard(2, 2, 2);
    battle.board.Unit(1, 2, 1);
    BattlefieldUnit* displaced = battle.board.Last();
    BattlefieldUnit* newcomer = battle.state.MakeUnit(GameDatas::Cards_Dic[2], 0, 0);

    // Entering a held cell does not run a leave for the unit that was there: the only debug line
    // is the newcomer's, and the count rises from 1 to 2.
    battle.state.UnitEnter(newcomer, 2, 1, false);
    EXPECT_EQ(battle.board.At(2, 1), newcomer);
    EXPECT_FALSE(newcomer->HasLeft);
    // Both clients and the server count it this way; the displaced unit keeps its fields.
    EXPECT_EQ(battle.board.Player(0).UnitCount, 2);
    EXPECT_FALSE(displaced->HasLeft);
    EXPECT_EQ(displaced->X, 2);
    EXPECT_EQ(displaced->Data.Life, 1);
    EXPECT_EQ(DebugLines(battle.state), std::vector<std::string>{"U2  (x  2  y  1  ) 进场  "});

    engine::test::ConsoleCapture console;
    // Column 9 is off the board, so the call logs one error and changes nothing: the unit keeps X
    // = 2 and the count stays at 2.
    battle.state.UnitEnter(displaced, 9, 1, false);
    EXPECT_EQ(console.Count(engine::LogKind::Error), 1);
    EXPECT_EQ(displaced->X, 2);
    EXPECT_EQ(battle.board.Player(0).UnitCount, 2);
}

// ---- Assist ----

TEST(Assist, GainsPerNeighbourLosesOnePerLeaverAndAllOnSilence) {
    TestBattle battle;
    BoardBuilder::UnitCard(1, 1, 1);
    BoardBuilder::UnitCard(2, 3, 3)->Data->Assist = 1;
    auto silence = DefineBuff(90, 0, 0, 1);
    // Both units touch (1, 1), where the helper will stand. They have no Assist of their own,
    // since a neighbour counts whatever its card is.
    battle.board.Unit(1, 1, 0).Unit(1, 0, 1);

    BattlefieldUnit* helper = battle.state.CreateBattlefieldUnit(2, 1, 1, 0, false);
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->AssistCount, 2);
    // The bonus is Assist times the number of neighbours, added to attack: 3 + 1 * 2 = 5.
    EXPECT_EQ(helper->Data.Attack, 5);
    const auto lines = DebugLines(battle.state);
    EXPECT_EQ(lines.back(), "引发自身协战  2  ");
    EXPECT_EQ(CallTexts(battle.state, "ShowTargetEffectOnClient"),
              std::vector<std::string>{"ShowTargetEffectOnClient(0, xiezhan, 1, 1, 1, 1, 0)"});

    // A new neighbour adds one step more.
    battle.state.Clear();
    battle.state.CreateBattlefieldUnit(1, 2, 1, 0, false);
    EXPECT_EQ(helper->AssistCount, 3);
    EXPECT_EQ(helper->Data.Attack, 6);
    EXPECT_EQ(DebugLines(battle.state)[2], "引发相邻单位协战 x  1   y  1   =  U2  ");

    battle.state.Clear();
    // One neighbour fewer takes one step back: the count goes from 3 to 2 and attack from 6 to 5.
    // The leave's delay of 0.2 is handed on to the helper's display refresh.
    battle.state.UnitLeave(battle.board.At(1, 0), Leave::FadeOut, 0.2f);
    EXPECT_EQ(helper->AssistCount, 2);
    EXPECT_EQ(helper->Data.Attack, 5);
    EXPECT_EQ(CallTexts(battle.state, "ShowTargetEffectOnClient"),
              std::vector<std::string>{"ShowTargetEffectOnClient(0, losxiezhan, 1, 1, 1, 1, 0)"});
    EXPECT_EQ(CallTexts(battle.state, "UpdateUnitDisplay"), std::vector<std::string>{"UpdateUnitDisplay(0.2)"});

    // The silence buff has 0 attack itself, so the fall from 5 to 3 is purely the loss of the
    // Assist bonus.
    battle.state.ApplyBuff(helper, silence, 0);
    EXPECT_EQ(helper->AssistCount, 0);
    EXPECT_EQ(helper->Data.Attack, 3);

    // Silenced, it gains nothing from a new neighbour.
    battle.state.CreateBattlefieldUnit(1, 1, 0, 0, false);
    // The new unit stands on (1, 0), the cell freed above, which touches the helper. The count
    // would become 1 here if Silence were not looked at.
    EXPECT_EQ(helper->AssistCount, 0);
    EXPECT_EQ(helper->Data.Attack, 3);
}

TEST(Assist, ALeavingAssistUnitDropsItsWholeBonusAndASystemLeaveShowsNoEffect) {
    TestBattle battle;
    BoardBuilder::UnitCard(1, 1, 1);
    BoardBuilder::UnitCard(2, 3, 3)->Data->Assist = 2;
    battle.board.Unit(1, 4, 0);
    BattlefieldUnit* helper = battle.state.CreateBattlefieldUnit(2, 4, 1, 0, false);
    BattlefieldUnit* other = battle.state.CreateBattlefieldUnit(2, 3, 1, 0, false);
    ASSERT_NE(helper, nullptr);
    ASSERT_NE(other, nullptr);
    // AssistCount holds attack points, not neighbours: with Assist = 2, two neighbours give 4. The
    // other unit touches only the helper and so has 2.
    EXPECT_EQ(helper->AssistCount, 4);  // (4, 0) on entering, (3, 1) after
    EXPECT_EQ(other->AssistCount, 2);

    battle.state.Clear();
    battle.state.UnitLeave(helper, Leave::System, 0);
    // Both sides of the link are undone: the leaver loses its whole 4 and the unit it stood beside
    // loses the 2 it had gained from it, so both return to attack 3.
    EXPECT_EQ(helper->AssistCount, 0);
    EXPECT_EQ(helper->Data.Attack, 3);
    EXPECT_EQ(other->AssistCount, 0);
    EXPECT_EQ(other->Data.Attack, 3);
    EXPECT_EQ(battle.state.CountOf("ShowTargetEffectOnClient"), 0u);
}

// ---- Buffs and freezing ----

TEST(ApplyBuff, RegistersTheBuffsBindingsAndKeepsTheRoundMaximums) {
    TestBattle battle;
    BoardBuilder::Event("Buffed", Timing::UnitRoundEnd, 1);
    BoardBuilder::UnitCard(1, 4, 4);
    auto up = DefineBuff(50, 3, 1);
    up->AddedTriggerEffects = std::make_shared<BoundTriggerEffects>();
    up->AddedTriggerEffects->EffectSelf1 = "Buffed";
    auto down = DefineBuff(51, -5, -2);
    battle.board.Unit(1, 3, 2);
    BattlefieldUnit* unit = battle.board.Last();

    // The unit starts at 4/4, goes to 7/5 with the first buff and to 2/3 with the second. The null
    // buff is ignored: there is no third entry, debug line or display refresh.
    battle.state.ApplyBuff(unit, up, 0.25f);
    battle.state.ApplyBuff(unit, down, 0);
    battle.state.ApplyBuff(unit, nullptr, 0);
    EXPECT_EQ(unit->Data.Attack, 2);
    EXPECT_EQ(unit->Data.Life, 3);
    EXPECT_EQ(unit->Buffs.size(), 2u);
    EXPECT_EQ(BindingCount(battle.state, 3, 2, Timing::UnitRoundEnd), 1u);
    // The maximums are never lowered.
    EXPECT_EQ(battle.state.RoundMaxUnitAttack[1], 7);
    EXPECT_EQ(battle.state.RoundMaxUnitLife[1], 5);
    // The unit stands on side 1, so side 0 keeps its maximum of 0.
    EXPECT_EQ(battle.state.RoundMaxUnitAttack[0], 0);
    EXPECT_EQ(DebugLines(battle.state),
              (std::vector<std::string>{"U1  +BUFF  50  :  B50  =  7  /  5  ", "U1  +BUFF  51  :  B51  =  2  /  3  "}));
    EXPECT_EQ(CallTexts(battle.state, "UpdateUnitDisplay"),
              (std::vector<std::string>{"UpdateUnitDisplay(0.25)", "UpdateUnitDisplay(0)"}));
}

TEST(TriggerFreezeEffect, UnitsOnFrozenCellsGetTheirRacesBuffEveryTime) {
    TestBattle battle;
    // The freeze effect uses the system buffs, so they have to be in the table before it is
    // triggered.
    GameDatas::AddSystemBuffs();
    BoardBuilder::UnitCard(1, 3, 3);
    BoardBuilder::UnitCard(2, 3, 3, RaceEnum::WinterGod);
    battle.board.Unit(1, 0, 0).Unit(2, 4, 2).Unit(1, 1, 1);
    // With no frozen cell the call returns false and records nothing, which also shows that
    // placing units through the builder calls no hooks.
    EXPECT_FALSE(battle.state.TriggerFreezeEffect());
    EXPECT_TRUE(battle.state.Calls().empty());

    battle.board.Frozen(0, 0).Frozen(4, 2).Frozen(2, 2);  // (2, 2) is empty
    // The cells stay frozen between the two calls and the buff is added again without a check for
    // an earlier one, so each unit has 1 buff after the first pass and 2 after the second.
    for (std::int32_t round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        battle.state.Clear();
        EXPECT_TRUE(battle.state.TriggerFreezeEffect());
        ASSERT_EQ(battle.board.At(0, 0)->Buffs.size(), static_cast<std::size_t>(round));
        ASSERT_EQ(battle.board.At(4, 2)->Buffs.size(), static_cast<std::size_t>(round));
        EXPECT_EQ(battle.board.At(0, 0)->Buffs.back()->ID, SystemBuffIds::FrozenAttackDown);
        EXPECT_EQ(battle.board.At(4, 2)->Buffs.back()->ID, SystemBuffIds::FrozenAttackUp);
        EXPECT_TRUE(battle.board.At(1, 1)->Buffs.empty());
        // Two calls, not three: the frozen but empty (2, 2) gives no effect. The WinterGod unit on
        // (4, 2) gets the raising buff with buf_B, the other unit the lowering one with nef_B.
        EXPECT_EQ(CallTexts(battle.state, "ShowTargetEffectOnClient"),
                  (std::vector<std::string>{"ShowTargetEffectOnClient(0, nef_B, 0, 0, 0, 0, 0.4)",
                                            "ShowTargetEffectOnClient(0, buf_B, 4, 2, 4, 2, 0.4)"}));
        EXPECT_EQ(CallTexts(battle.state, "UpdateUnitDisplay"),
                  (std::vector<std::string>{"UpdateUnitDisplay(0.8)", "UpdateUnitDisplay(0.8)"}));
    }
}

// ---- Moving, swapping and cloning ----

TEST(MindControlUnit, MovesToTheMirrorElseTheFirstFreeCellOfTheQueryOrderElseStays) {
    // The unit stands on (1, 2), whose mirror is (5 - 1, 2) = (4, 2). Next come the other columns
    // of that row, the one nearer the middle first, then rows 1 and 0 with the same column order
    // 4, 3, 5.
    const std::vector<Vect> order = {{4, 2}, {3, 2}, {5, 2}, {4, 1}, {3, 1}, {5, 1}, {4, 0}, {3, 0}, {5, 0}};
    // The upper bound is included on purpose. With k cells held, the first free one is order[k]; k
    // = 9 stands for a full side, and that pass must reach the continue before order[occupied] is
    // read.
    for (std::size_t occupied = 0; occupied <= order.size(); ++occupied) {
        SCOPED_TRACE(::testing::Message() << occupied << " cells held");
        TestBattle battle;
        BoardBuilder::UnitCard(1, 2, 2);
        BoardBuilder::UnitCard(9, 1, 1);
        for (std::size_t i = 0; i < occupied; ++i) battle.board.Unit(9, order[i].X, order[i].Y);
        // Placed after the blockers so that Last() returns this unit and not one of them.
        battle.board.Unit(1, 1, 2);
        BattlefieldUnit* unit = battle.board.Last();

        const bool moved = battle.state.MindControlUnit(unit, battle.board.Player(1), 0.5f);
        if (occupied == order.size()) {
            EXPECT_FALSE(moved);
            EXPECT_EQ(battle.board.At(1, 2), unit);
            // A refused move leaves no debug line either, so the search for a free cell comes
            // before anything is reported.
            EXPECT_TRUE(battle.state.Calls().empty());
            continue;
        }
        ASSERT_TRUE(moved);
        const Vect target = order[occupied];
        EXPECT_EQ(battle.board.At(target.X, target.Y), unit);
        EXPECT_EQ(battle.board.At(1, 2), nullptr);
        EXPECT_EQ(unit->OwnerIndex(), 1);
        EXPECT_EQ(battle.board.Player(0).UnitCount, 0);
        // The blockers already counted for player 1, and the moved unit adds one.
        EXPECT_EQ(battle.board.Player(1).UnitCount, static_cast<std::int32_t>(occupied) + 1);
        EXPECT_EQ(DebugLines(battle.state).front(), "U1   被操控  ");
        // The move shows itself through this one hook; there is no leave and no spawn display,
        // although the unit changes cells.
        EXPECT_EQ(HookOrder(battle.state), std::vector<std::string>{"ShowMindControl"});
        EXPECT_EQ(CallTexts(battle.state, "ShowMindControl")[0],
                  "ShowMindControl(" + std::to_string(target.X) + ", " + std::to_string(target.Y) + ", 0.5)");
    }
}

TEST(MindControlUnit, RefusesAUnitTheNewOwnerHoldsAndMirrorsTowardsTheMiddleOnSideZero) {
    TestBattle battle;
    BoardBuilder::UnitCard(1, 2, 2);
    battle.board.Unit(1, 1, 0).Unit(1, 4, 0);
    BattlefieldUnit* unit = battle.board.Last();
    // Last() is the unit on (4, 0), which already belongs to player 1, so the request is refused
    // even though side 1 has free cells.
    EXPECT_FALSE(battle.state.MindControlUnit(unit, battle.board.Player(1), 0));
    EXPECT_EQ(battle.board.At(4, 0), unit);

    ASSERT_TRUE(battle.state.MindControlUnit(unit, battle.board.Player(0), 0));
    EXPECT_EQ(battle.board.At(2, 0), unit);  // (1, 0) held: one step towards the middle
}

TEST(MindControlUnit, KeepsBuffsAndRegistersTheirBindingsOnTheNewCell) {
    TestBattle battle;
    BoardBuilder::Event("Own", Timing::UnitRoundEnd, 1);
    BoardBuilder::Event("Buffed", Timing::UnitAfterAttack, 1);
    auto card = BoardBuilder::UnitCard(1, 2, 2);
    BoardBuilder::Bind(*card, &BoundTriggerEffects::EffectSelf1, "Own");
    auto buff = DefineBuff(50, 1, 1);
    buff->AddedTriggerEffects = std::make_shared<BoundTriggerEffects>();
    buff->AddedTriggerEffects->EffectSelf1 = "Buffed";
    BattlefieldUnit* unit = battle.state.CreateBattlefieldUnit(1, 0, 1, 0, false);
    battle.state.ApplyBuff(unit, buff, 0);

    ASSERT_TRUE(battle.state.MindControlUnit(unit, battle.board.Player(1), 0));
    EXPECT_EQ(battle.board.At(5, 1), unit);
    // 2 from the card plus 1 from the buff. The buff is carried over and not applied a second
    // time, which would give 4.
    EXPECT_EQ(unit->Data.Attack, 3);
    // Bindings live on cells, so a move has to take both kinds, the card's and the buff's, off (0,
    // 1) and put them on the mirror (5, 1). Any left behind would stay tied to a cell the unit no
    // longer holds.
    EXPECT_EQ(BindingCount(battle.state, 0, 1, Timing::UnitRoundEnd), 0u);
    EXPECT_EQ(BindingCount(battle.state, 0, 1, Timing::UnitAfterAttack), 0u);
    EXPECT_EQ(BindingCount(battle.state, 5, 1, Timing::UnitRoundEnd), 1u);
    EXPECT_EQ(BindingCount(battle.state, 5, 1, Timing::UnitAfterAttack), 1u);
    EXPECT_EQ(battle.state.CountOf("ShowUnitLeave"), 0u);
}

TEST(TransferUnit, MovesTheUnitToTheChosenCellWithAVanish) {
    TestBattle battle;
    BoardBuilder::UnitCard(1, 2, 2);
    battle.board.Unit(1, 3, 0);
    BattlefieldUnit* unit = battle.board.Last();
    // The target player already owns the unit: columns 3 and 5 are both on side 1. Unlike
    // MindControlUnit, this call accepts that, and the count stays at 1.
    EXPECT_TRUE(battle.state.TransferUnit(unit, battle.board.Player(1), 0.7f, 5, 2));
    EXPECT_EQ(battle.board.At(5, 2), unit);
    EXPECT_EQ(battle.board.At(3, 0), nullptr);
    EXPECT_EQ(battle.board.Player(1).UnitCount, 1);
    EXPECT_EQ(HookOrder(battle.state), (std::vector<std::string>{"ShowMindControl", "ShowUnitLeave"}));
    // The leave is shown with delay 0, not the 0.7 that was passed, and with display 1 where
    // FadeOut gives 0.
    EXPECT_EQ(CallTexts(battle.state, "ShowUnitLeave"), std::vector<std::string>{"ShowUnitLeave(0, 1)"});
    EXPECT_EQ(DebugLines(battle.state).front(), "U1   转移单位  ");
}

TEST(SwapAdjacent, PassesOverAVeiledNeighbourAndSwapsWithTheNext) {
    TestBattle battle;
    BoardBuilder::UnitCard(1, 2, 2);
    BoardBuilder::UnitCard(2, 1, 1);
    // Set changes the unit placed last, so the veil goes to the one on (2, 1). That cell is first
    // in the neighbour order of (1, 1), so it is tried before (0, 1).
    battle.board.Unit(1, 1, 1).Unit(2, 2, 1).Set(&UnitData::Veil, 1).Unit(2, 0, 1);
    // The pointers are read before the swap because At() gives different units for these cells
    // afterwards.
    BattlefieldUnit* unit = battle.board.At(1, 1);
    BattlefieldUnit* veiled = battle.board.At(2, 1);
    BattlefieldUnit* plain = battle.board.At(0, 1);

    EXPECT_EQ(battle.state.SwapAdjacent(unit, 0.5f), plain);
    EXPECT_EQ(battle.board.At(0, 1), unit);
    EXPECT_EQ(battle.board.At(1, 1), plain);
    EXPECT_EQ(battle.board.At(2, 1), veiled);
    EXPECT_EQ(battle.board.Player(0).UnitCount, 3);
    EXPECT_EQ(DebugLines(battle.state).front(), "U2  (x  2  y  1  )帷幕抵抗  ");
    EXPECT_EQ(CallTexts(battle.state, "ShowTargetEffectOnClient"),
              std::vector<std::string>{"ShowTargetEffectOnClient(0, hexshieldr, 2, 1, 2, 1, 0.5)"});
    EXPECT_EQ(CallTexts(battle.state, "ShowMindControl"), std::vector<std::string>{"ShowMindControl(1, 1, 0.5)"});
    // The neighbour is the unit shown as moving, to (1, 1), the cell the caller's unit has left.
    // It is also the return value.
    EXPECT_EQ(battle.state.CallsOf("ShowMindControl")[0].objects[0], plain);
}

TEST(SwapAdjacent, GivesNoneWhenEveryNeighbourResistsOrThereIsNone) {
    TestBattle battle;
    BoardBuilder::UnitCard(1, 2, 2);
    battle.board.Unit(1, 5, 0).Unit(1, 4, 0).Set(&UnitData::Veil, 2).Unit(1, 5, 1).Set(&UnitData::Veil, 1);
    battle.board.Unit(1, 0, 2);
    // Both neighbours of (5, 0) are veiled, so each shows its resist effect and nobody moves. The
    // unit on (0, 2) below has no neighbour at all and gets the same null result.
    EXPECT_EQ(battle.state.SwapAdjacent(battle.board.At(5, 0), 0), nullptr);
    EXPECT_EQ(battle.state.CountOf("ShowTargetEffectOnClient"), 2u);
    EXPECT_EQ(battle.state.SwapAdjacent(battle.board.At(0, 2), 0), nullptr);
    EXPECT_EQ(battle.board.At(0, 2)->X, 0);
    EXPECT_EQ(battle.state.CountOf("ShowMindControl"), 0u);
}

TEST(CloneBattlefieldUnit, CopyStandsOnTheMirrorWithTheSourcesBuffsAndLifeAndItsOwnAssist) {
    TestBattle battle;
    BoardBuilder::UnitCard(1, 1, 1);
    BoardBuilder::UnitCard(2, 2, 5)->Data->Assist = 1;
    auto buff = DefineBuff(50, 2, 2);
    battle.board.Unit(1, 1, 1);
    BattlefieldUnit* source = battle.state.CreateBattlefieldUnit(2, 1, 0, 0, false);
    battle.state.ApplyBuff(source, buff, 0);
    // Lower than the 5 + 2 = 7 that card and buff add up to, so a copy that rebuilt its life from
    // those would be told apart from one that takes the source's present value.
    source->Data.Life = 3;
    source->TriggeredEvents = {"Once"};
    battle.board.Unit(1, 4, 1).Unit(1, 3, 0);  // two neighbours of the mirrored cell (4, 0)
    ASSERT_EQ(source->AssistCount, 1);
    battle.state.Clear();

    battle.state.CloneBattlefieldUnit(source, 0.6f);
    BattlefieldUnit* copy = battle.board.At(4, 0);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, source);
    EXPECT_EQ(copy->Template, source->Template);
    EXPECT_EQ(copy->OwnerIndex(), 1);
    ASSERT_EQ(copy->Buffs.size(), 1u);
    EXPECT_EQ(copy->Buffs[0]->ID, 50);
    EXPECT_EQ(copy->Data.Life, 3);
    EXPECT_EQ(copy->AssistCount, 2);
    // 2 from the card, 2 from the buff and 2 from the neighbours (3, 0) and (4, 1). The source's
    // own Assist bonus of 1 is not carried over; otherwise the sum would be 7.
    EXPECT_EQ(copy->Data.Attack, 2 + 2 + 2);
    EXPECT_FALSE(copy->IsNewUnit);
    EXPECT_EQ(copy->TriggeredEvents, std::vector<std::string>{"Once"});
    EXPECT_EQ(source->AssistCount, 1);
    EXPECT_EQ(battle.board.Player(1).UnitCount, 3);
    // The last number is 2 for a clone, next to 1 for a normal unit and 0 for a system unit.
    EXPECT_EQ(CallTexts(battle.state, "ShowSpawnedUnit"), std::vector<std::string>{"ShowSpawnedUnit(2, 4, 0, 0.6, 2)"});
    // The spawn display is the last hook, after the copy's buffs, life and Assist are settled.
    EXPECT_EQ(HookOrder(battle.state).back(), "ShowSpawnedUnit");
}

TEST(CloneBattlefieldUnit, DoesNothingWhenTheOtherSideIsFull) {
    TestBattle battle;
    BoardBuilder::UnitCard(1, 1, 1);
    for (std::int32_t i = 0; i < 9; ++i) battle.board.Unit(1, 3 + i / 3, i % 3);
    battle.board.Unit(1, 0, 0);
    const std::size_t owned = battle.state.OwnedUnitCount();
    battle.state.CloneBattlefieldUnit(battle.board.Last(), 0);
    // The owned count shows that no copy is even allocated when side 1 has no free cell.
    EXPECT_EQ(battle.state.OwnedUnitCount(), owned);
    EXPECT_TRUE(battle.state.Calls().empty());
}

// ---- Deployment ----

TEST(ExecutePlayerDeployment, PlaysEveryUseAndPlacesTheUnitsThatCanStand) {
    TestBattle battle;
    BoardBuilder::UnitCard(1001, 2, 2);
    BoardBuilder::UnitCard(1002, 3, 3);
    BoardBuilder::SupportCard(301, "");
    battle.board.Hand(0, {1001, 301, 1002, 1001});
    // The guids are not chosen by the test, so they are read back from the hand. Sorting gives a
    // fixed order that does not depend on how the container iterates.
    const std::vector<std::int32_t> guids = [&] {
        std::vector<std::int32_t> g;
        for (const auto& [guid, card] : battle.board.Player(0).CardInHand) g.push_back(guid);
        std::sort(g.begin(), g.end());
        return g;
    }();
    ASSERT_EQ(guids.size(), 4u);
    // Four uses, of which one can stand on the board: a normal unit, a support card, a unit aimed
    // at an off-board column and a unit with an unknown id. The bool marks a use as a unit.
    battle.board.Plan(0, 1001, 1, 1, true, guids[0])
        .Plan(0, 301, 2, 2, false, guids[1])
        .Plan(0, 1002, 101, 0, true, guids[2])  // take-back column from the server
        .Plan(0, 4242, 0, 0, true, guids[3]);   // an id the card table lacks
    playBattleData& player = battle.board.Player(0);
    // A leftover value from an earlier round. The 3 expected below shows that the counter is reset
    // first; adding to it would give 10.
    player.RoundUnitCardsPlayed = 7;

    engine::test::ConsoleCapture console;
    EXPECT_TRUE(battle.state.ExecutePlayerDeployment(player));
    EXPECT_TRUE(console.Contains("(101, 0)", engine::LogKind::Error));
    EXPECT_TRUE(console.Contains("4242", engine::LogKind::Error));
    EXPECT_EQ(player.HandCount(), 0);
    // Counted by use and not by success: the two units that could not be placed still count as
    // played, and their cards leave the hand too.
    EXPECT_EQ(player.RoundUnitCardsPlayed, 3);
    EXPECT_EQ(player.RoundSpellsCast, 1);
    // The unit entries are taken out of the plan, including the failed ones, and the support card
    // stays.
    ASSERT_EQ(player.RoundDeployPlan.size(), 1u);
    EXPECT_EQ(player.RoundDeployPlan[0].CardId, 301);
    ASSERT_NE(battle.board.At(1, 1), nullptr);
    EXPECT_EQ(battle.board.At(1, 1)->ID, 1001);
    EXPECT_EQ(battle.board.At(0, 0), nullptr);
    EXPECT_EQ(player.UnitCount, 1);
    EXPECT_EQ(CallTexts(battle.state, "ShowSpawnedUnit"), std::vector<std::string>{"ShowSpawnedUnit(1001, 1, 1, 0, 1)"});
    const auto lines = DebugLines(battle.state);
    ASSERT_GE(lines.size(), 4u);
    // The four play lines come before any creation line, in plan order, so all uses are played
    // first and units are placed in a second step.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i], "实施部署某玩家单位 卡牌GUID 【  " + std::to_string(guids[i]) + "  】  ");
    }
}

TEST(ExecuteDeployments, PlacesPlayerZeroFirstAndAlwaysRunsBoth) {
    struct Case {
        const char* name;
        bool unit0;
        bool unit1;
        bool placed;
    };
    const Case cases[] = {
        {"both", true, true, true},
        {"only player 1", false, true, true},
        {"only player 0", true, false, true},
        {"spells only", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBattle battle;
        BoardBuilder::UnitCard(1001, 2, 2);
        BoardBuilder::UnitCard(1002, 2, 2);
        BoardBuilder::SupportCard(301, "");
        // Player 1's plan is added first on purpose, so the spawn order expected below can only
        // come from ExecuteDeployments.
        battle.board.Plan(1, c.unit1 ? 1002 : 301, 4, 1, c.unit1, 11).Plan(0, c.unit0 ? 1001 : 301, 1, 1, c.unit0, 12);
        battle.board.Player(1).RoundSpellsCast = 5;
        // True when at least one of the two players placed a unit; support cards alone give false.
        EXPECT_EQ(battle.state.ExecuteDeployments(), c.placed);
        std::vector<std::string> spawned;
        if (c.unit0) spawned.push_back("ShowSpawnedUnit(1001, 1, 1, 0, 1)");
        if (c.unit1) spawned.push_back("ShowSpawnedUnit(1002, 4, 1, 0, 1)");
        EXPECT_EQ(CallTexts(battle.state, "ShowSpawnedUnit"), spawned);
        // The leftover 5 must be gone in every case: 0 if player 1 played a unit, 1 if it played
        // the support card. In the case where only player 0 places a unit, this shows that player
        // 1's deployment still runs after player 0's has succeeded.
        EXPECT_EQ(battle.board.Player(1).RoundSpellsCast, c.unit1 ? 0 : 1);
    }
}

}  // namespace BattleState_Board_test
