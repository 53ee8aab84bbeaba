/*
 * Checks the numbers a triggered effect works with: the amount read at trigger time, the amount
 * settled per target, and the number of random picks. A test registers the cards, places units and
 * counters on a fresh battle, builds an event for one owner and cell, then compares the results
 * with literal expectations, mostly from tables. That order matters, because units are placed by
 * card id and the event looks up its subject on the board when it is made. Expectations follow
 * from a shared base of 10 and the distinctive counts of one rich board, so a read from the wrong
 * side or counter usually shows as a wrong number.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/TriggeredEvent.h"
#include "support/BoardBuilder.h"

namespace EffectAmounts_test {

using battle::test::BoardBuilder;
using battle::test::TestBattle;
using S = EffectValueSource;

// No whole number v gives 10 + v == 10 * v, so an Add source mistaken for its Multiply form fails
// whatever the board holds. Being nonzero, the base also tells "kept as it was" (10) from "no
// amount" (0).
constexpr std::int32_t kBase = 10;
// Unit card 200 + race for the seven races (cost 2), and a card that costs -3.
constexpr std::int32_t kEmpire = 200;
// Must stay kEmpire plus the numeric value of the Stone race, since DefineCards numbers the cards
// by race: 200 + 1.
constexpr std::int32_t kStone = 201;
// Lies outside 200 to 206, the ids that the race loop in DefineCards takes.
constexpr std::int32_t kNegativeCost = 210;

// Has to run before any unit is placed, because the boards name their units by these card ids. The
// calls are static and take no battle, so it can run before the TestBattle exists.
void DefineCards() {
    for (std::int32_t race = 0; race < 7; ++race) {
        BoardBuilder::UnitCard(kEmpire + race, 1, 1, static_cast<RaceEnum>(race), 2);
    }
    // The negative cost tells the two reads of a cost apart: GetParameter raises it to 0, while
    // GetSettleParameter uses -3 as it is.
    BoardBuilder::UnitCard(kNegativeCost, 1, 1, RaceEnum::Zen, -3);
}

// Place the units first: the subject is whatever stands on the cell at this moment, and an empty
// cell leaves it null. The cell's Y is also the row that the in-row sources count, so {4, 0}
// counts row 0 on both halves.
TriggeredEvent MakeEvent(TestBattle& battle, std::int32_t owner, Vect cell,
                         EffectCondition condition = EffectCondition::None) {
    auto mod = std::make_shared<EventMod>();
    mod->Name = "E";
    // The race sources take their race from here, so a test of them has to pass a condition; with
    // the default None they give 0.
    mod->Condition = condition;
    TriggeredEvent event;
    event.Mod = mod;
    // Shares the player object held by the battle, so a later change to that player, such as a new
    // life total, is seen by the event.
    event.OwenPlayer = battle.state.PlayerStates[static_cast<std::size_t>(owner)];
    event.TriggerX = cell.X;
    event.TriggerY = cell.Y;
    event.SubjectUnit = battle.state.UnitAt(cell.X, cell.Y);
    return event;
}

// Owner 0 at (1, 1), every count the sources read set to its own value:
//   subject: attack 9, life 4, cost 2, damage taken 5, dealt 6, to the king 7, units destroyed 8;
//   own half 4 units (2 in row 1), enemy half 3 units (1 in row 1);
//   deaths this round 11 (own), 12 (enemy), 13 (both); mana 14 (own), 15 (enemy), round mana 22;
//   hands 2 (own), 3 (enemy); frozen 16 (board), 17 (own), 18 (enemy); lives 20 (own), 21 (enemy);
//   spells cast 23 (own), 24 (enemy).
void BuildRichBoard(TestBattle& battle) {
    BoardBuilder& b = battle.board;
    // Set and Mark act on the unit placed last, so the whole chain up to the semicolon belongs to
    // the subject at (1, 1).
    b.Unit(kEmpire, 1, 1)
        .Set(&UnitData::Attack, 9)
        .Set(&UnitData::Life, 4)
        .Mark(&BattlefieldUnit::DamageTakenThisRound, 5)
        .Mark(&BattlefieldUnit::DamageDealtThisRound, 6)
        .Mark(&BattlefieldUnit::KingDamageThisRound, 7)
        .Mark(&BattlefieldUnit::UnitsDestroyedThisRound, 8);
    b.Unit(kEmpire, 0, 1).Mark(&BattlefieldUnit::KillMark, true);  // marked units count too
    // Neither unit stands in row 1, which keeps the own row count (2) apart from the own half
    // count (4).
    b.Unit(kEmpire, 0, 0).Unit(kEmpire, 2, 2);
    // One unit in each row, so the enemy row count is 1 whichever row the event triggers in, while
    // the half count is 3.
    b.Unit(kEmpire, 3, 1).Unit(kEmpire, 4, 0).Unit(kEmpire, 5, 2);
    battle.state.RoundSideDeathCounts = {11, 12};
    // Deliberately not 11 + 12 = 23: the source for both sides reads this separate counter, and a
    // sum of the two side counts would fail the table.
    battle.state.RoundDeathCount = 13;
    // The round mana (22) differs from the remaining mana (14), so the max-mana sources cannot
    // pass by reading the wrong one.
    b.Mana(0, 14).Mana(1, 15).PlayerField(0, &playBattleData::RoundMana, 22);
    b.Hand(0, {kEmpire, kEmpire}).Hand(1, {kEmpire, kEmpire, kEmpire});
    // Sets only the counter and freezes no cell. The frozen-cell value sources read this number,
    // whereas the random count scans the cells, so the two can be told apart.
    battle.state.FrozenCellCount = 16;
    battle.state.SideFrozenCellCounts = {17, 18};
    b.Life(0, 20).Life(1, 21);
    b.PlayerField(0, &playBattleData::RoundSpellsCast, 23).PlayerField(1, &playBattleData::RoundSpellsCast, 24);
}

// One source with both of its results: the sources that read the unit drop to 0 without one, and
// the board and player sources give the same amount twice.
struct AmountCase {
    S source;
    std::int32_t withUnit;
    std::int32_t withoutUnit;
};

// Plain arithmetic is enough here, since the largest table value is 10 * 24 = 240; wrapping has a
// test of its own with literal results.
constexpr std::int32_t Add(std::int32_t v) { return kBase + v; }
constexpr std::int32_t Times(std::int32_t v) { return kBase * v; }

// The subject reads give 0 without a unit; the target and race sources give 0 under a non-race condition.
const AmountCase kAmountCases[] = {
    {S::Fixed, kBase, kBase},
    {S::Random, kBase, kBase},
    {S::AddAttack, Add(9), 0},
    {S::AddDamageTakenThisRound, Add(5), 0},
    {S::AddLife, Add(4), 0},
    {S::AddTargetAttack, 0, 0},
    {S::AddTargetCost, 0, 0},
    {S::AddTargetLife, 0, 0},
    {S::AddEnemyUnitsInRow, Add(1), Add(1)},
    {S::AddEnemyUnitCount, Add(3), Add(3)},
    {S::AddOwnUnitsInRow, Add(2), Add(2)},
    {S::AddOwnUnitCount, Add(4), Add(4)},
    {S::AddDamageDealtThisRound, Add(6), 0},
    {S::AddKingDamageThisRound, Add(7), 0},
    {S::AddRoundEnemyDeaths, Add(12), Add(12)},
    {S::AddRoundOwnDeaths, Add(11), Add(11)},
    {S::AddRoundDeathsBothSides, Add(13), Add(13)},
    {S::AddUnitsDestroyedThisRound, Add(8), 0},
    {S::AddOwnRemainingMana, Add(14), Add(14)},
    {S::AddOpponentRemainingMana, Add(15), Add(15)},
    {S::AddOwnHandCount, Add(2), Add(2)},
    {S::AddOpponentHandCount, Add(3), Add(3)},
    {S::MultiplyAttack, Times(9), 0},
    {S::MultiplyDamageTakenThisRound, Times(5), 0},
    {S::MultiplyLife, Times(4), 0},
    {S::MultiplyTargetAttack, 0, 0},
    {S::MultiplyTargetCost, 0, 0},
    {S::MultiplyTargetLife, 0, 0},
    {S::MultiplyEnemyUnitsInRow, Times(1), Times(1)},
    {S::MultiplyEnemyUnitCount, Times(3), Times(3)},
    {S::MultiplyOwnUnitsInRow, Times(2), Times(2)},
    {S::MultiplyOwnUnitCount, Times(4), Times(4)},
    {S::MultiplyDamageDealtThisRound, Times(6), 0},
    {S::MultiplyKingDamageThisRound, Times(7), 0},
    {S::MultiplyRoundEnemyDeaths, Times(12), Times(12)},
    {S::MultiplyRoundOwnDeaths, Times(11), Times(11)},
    {S::MultiplyRoundDeathsBothSides, Times(13), Times(13)},
    {S::MultiplyUnitsDestroyedThisRound, Times(8), 0},
    {S::MultiplyOwnRemainingMana, Times(14), Times(14)},
    {S::MultiplyOpponentRemainingMana, Times(15), Times(15)},
    {S::MultiplyOwnHandCount, Times(2), Times(2)},
    {S::MultiplyOpponentHandCount, Times(3), Times(3)},
    {S::AddFrozenCellCount, Add(16), Add(16)},
    {S::MultiplyFrozenCellCount, Times(16), Times(16)},
    {S::AddEnemyLife, Add(21), Add(21)},
    {S::AddOwnLife, Add(20), Add(20)},
    {S::AddCost, Add(2), 0},
    {S::MultiplyCost, Times(2), 0},
    {S::AddOwnMaxMana, Add(22), Add(22)},
    {S::MultiplyOwnMaxMana, Times(22), Times(22)},
    {S::AddOwnFrozenCellCount, Add(17), Add(17)},
    {S::MultiplyOwnFrozenCellCount, Times(17), Times(17)},
    {S::AddEnemyFrozenCellCount, Add(18), Add(18)},
    {S::MultiplyEnemyFrozenCellCount, Times(18), Times(18)},
    {S::AddSpellsCastThisRound, Add(23), Add(23)},
    {S::MultiplySpellsCastThisRound, Times(23), Times(23)},
    {S::AddEnemySpellsCastThisRound, Add(24), Add(24)},
    {S::MultiplyEnemySpellsCastThisRound, Times(24), Times(24)},
    {S::AddOwnEmpireUnits, 0, 0},
    {S::AddOwnStoneUnits, 0, 0},
    {S::AddOwnAbyssUnits, 0, 0},
    {S::AddOwnWinterGodUnits, 0, 0},
    {S::AddOwnZenUnits, 0, 0},
    {S::AddOwnSecretUnits, 0, 0},
    {S::AddOwnParadiseUnits, 0, 0},
    {S::MultiplyOwnEmpireUnits, 0, 0},
    {S::MultiplyOwnStoneUnits, 0, 0},
    {S::MultiplyOwnAbyssUnits, 0, 0},
    {S::MultiplyOwnWinterGodUnits, 0, 0},
    {S::MultiplyOwnZenUnits, 0, 0},
    {S::MultiplyOwnSecretUnits, 0, 0},
    {S::MultiplyOwnParadiseUnits, 0, 0},
    {static_cast<S>(58), 0, 0},
    {static_cast<S>(-1), 0, 0},
};

class EffectAmountTable : public testing::TestWithParam<AmountCase> {};

// The unit under test is the argument, not the event's subject: the second call passes null while
// the event still has its subject, and a unit source must then give 0.
TEST_P(EffectAmountTable, WithAndWithoutAUnit) {
    const AmountCase& c = GetParam();
    DefineCards();
    TestBattle battle;
    BuildRichBoard(battle);
    const TriggeredEvent event = MakeEvent(battle, 0, {1, 1});
    // Stops the test here if the board and the cell disagree; otherwise both calls below would
    // pass null and the failure would look like a wrong amount.
    ASSERT_NE(event.SubjectUnit, nullptr);
    // Belongs after the setup and before the reads, because the check on Calls() at the end is
    // about the two GetParameter calls and not about building the board.
    battle.state.Clear();
    // A random draw would move the seed, so comparing it afterwards shows that even the Random
    // source takes no draw.
    const std::int64_t seed = battle.core.randomFactory.seed;

    EXPECT_EQ(event.GetParameter(battle.state, event.SubjectUnit, c.source, kBase), c.withUnit);
    EXPECT_EQ(event.GetParameter(battle.state, nullptr, c.source, kBase), c.withoutUnit);
    // Amounts read the board and never draw or log.
    EXPECT_EQ(battle.core.randomFactory.seed, seed);
    EXPECT_TRUE(battle.state.Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(EffectAmounts, EffectAmountTable, testing::ValuesIn(kAmountCases),
                         [](const testing::TestParamInfo<AmountCase>& info) {
                             // Test names may hold only letters, digits and underscores, so a
                             // minus sign is not allowed. The mask turns -1 into 65535 and leaves
                             // the other values as they are, which keeps the names unique.
                             return "Source" + std::to_string(static_cast<std::int32_t>(info.param.source) & 0xffff);
                         });

// Guards the table against gaps: a source value in the ranges below with no row fails here. The
// check runs one way only, so extra rows such as 58 and -1 are accepted.
TEST(EffectAmounts, TheTableCoversEveryNamedSource) {
    std::vector<std::int32_t> sources;
    for (const AmountCase& c : kAmountCases) sources.push_back(static_cast<std::int32_t>(c.source));
    std::vector<std::int32_t> named;
    for (std::int32_t v = 0; v <= 57; ++v) named.push_back(v);
    for (std::int32_t v = 1000; v <= 1006; ++v) named.push_back(v);
    for (std::int32_t v = 1100; v <= 1106; ++v) named.push_back(v);
    // 58 values from 0 to 57 plus two groups of seven races make 72. A new source needs its range,
    // this total and a table row changed together.
    ASSERT_EQ(named.size(), 72u);
    for (const std::int32_t v : named) EXPECT_NE(std::find(sources.begin(), sources.end(), v), sources.end()) << v;
}

// The owner and enemy halves swap for owner 1; row counts follow the trigger row.
TEST(EffectAmounts, OwnerOneCountsTheOtherHalf) {
    DefineCards();
    TestBattle battle;
    BuildRichBoard(battle);
    // Owner 1 owns columns 3 to 5, and the trigger row is 0, not the row 1 of the table test.
    const TriggeredEvent event = MakeEvent(battle, 1, {4, 0});
    EXPECT_EQ(event.GetParameter(battle.state, nullptr, S::AddOwnUnitCount, kBase), Add(3));
    EXPECT_EQ(event.GetParameter(battle.state, nullptr, S::AddEnemyUnitCount, kBase), Add(4));
    EXPECT_EQ(event.GetParameter(battle.state, nullptr, S::AddOwnUnitsInRow, kBase), Add(1));
    // Row 0 of owner 0's half holds only (0, 0). A count fixed to row 1 would find two units and
    // give 12 instead of 11.
    EXPECT_EQ(event.GetParameter(battle.state, nullptr, S::AddEnemyUnitsInRow, kBase), Add(1));
    EXPECT_EQ(event.GetParameter(battle.state, nullptr, S::AddRoundOwnDeaths, kBase), Add(12));
    EXPECT_EQ(event.GetParameter(battle.state, nullptr, S::AddOwnLife, kBase), Add(21));
    EXPECT_EQ(event.GetParameter(battle.state, nullptr, S::AddEnemyLife, kBase), Add(20));
    EXPECT_EQ(event.GetParameter(battle.state, nullptr, S::AddEnemyFrozenCellCount, kBase), Add(17));
    EXPECT_EQ(event.GetParameter(battle.state, nullptr, S::AddOpponentHandCount, kBase), Add(2));
}

// Attack, life and cost are read as at least 0 at trigger time; the per-target amount has no lower bound.
TEST(EffectAmounts, NegativeAttackAtTriggerTimeAndPerTarget) {
    DefineCards();
    TestBattle battle;
    // Both stats are raised to 0 before use, so adding leaves 10 and multiplying gives 10 * 0 = 0;
    // unclamped, the attack would give 8 and -20.
    battle.board.Unit(kEmpire, 1, 1).Set(&UnitData::Attack, -2).Set(&UnitData::Life, -1);
    battle.board.Unit(kNegativeCost, 2, 1).Set(&UnitData::Attack, -2).Set(&UnitData::Life, -5);
    const TriggeredEvent event = MakeEvent(battle, 0, {1, 1});
    BattlefieldUnit* target = battle.board.At(2, 1);
    EXPECT_EQ(event.GetParameter(battle.state, event.SubjectUnit, S::AddAttack, kBase), kBase);
    EXPECT_EQ(event.GetParameter(battle.state, event.SubjectUnit, S::MultiplyAttack, kBase), 0);
    EXPECT_EQ(event.GetParameter(battle.state, event.SubjectUnit, S::AddLife, kBase), kBase);
    // Passes the other unit on purpose. Its cost of -3 counts as 0 and leaves 10, while reading
    // the event's own subject, which costs 2, would give 12.
    EXPECT_EQ(event.GetParameter(battle.state, target, S::AddCost, kBase), kBase);

    struct SettleCase {
        S source;
        std::int32_t expected;
    };
    const SettleCase settle[] = {
        {S::AddTargetAttack, kBase - 2}, {S::AddTargetCost, kBase - 3}, {S::AddTargetLife, kBase - 5},
        {S::MultiplyTargetAttack, -20},  {S::MultiplyTargetCost, -30},  {S::MultiplyTargetLife, -50},
    };
    for (const SettleCase& c : settle) {
        SCOPED_TRACE(static_cast<std::int32_t>(c.source));
        // 77 is the recorded amount, which comes back only when the source is not a target source.
        // None of the expected values is 77, so each row shows that the amount was recomputed from
        // the base and the target.
        EXPECT_EQ(TriggeredEvent::GetSettleParameter(target, c.source, 77, kBase), c.expected);
    }
}

// The target sources cap at 99; every other source keeps the recorded amount, and so does no target.
TEST(EffectAmounts, SettleParameterCapsTheTargetSourcesOnly) {
    DefineCards();
    TestBattle battle;
    // With attack 60, life 95 and cost 2 the cases fall on both sides of the cap: 30 + 60 = 90
    // stays, 40 + 60 = 100 becomes 99, and 4 + 95 = 99 just reaches it.
    battle.board.Unit(kEmpire, 3, 0).Set(&UnitData::Attack, 60).Set(&UnitData::Life, 95);
    BattlefieldUnit* target = battle.board.Last();
    struct SettleCase {
        S source;
        std::int32_t base;
        std::int32_t expected;
    };
    const SettleCase cases[] = {
        {S::AddTargetAttack, 30, 90},     {S::AddTargetAttack, 40, 99},     {S::AddTargetLife, 4, 99},
        {S::AddTargetLife, 3, 98},        {S::AddTargetCost, 97, 99},       {S::AddTargetCost, 96, 98},
        {S::MultiplyTargetAttack, 2, 99}, {S::MultiplyTargetAttack, 1, 60}, {S::MultiplyTargetLife, 1, 95},
        {S::MultiplyTargetCost, 49, 98},  {S::MultiplyTargetCost, 50, 99},  {S::Fixed, 5, 150},
        {S::MultiplyAttack, 5, 150},      {S::AddOwnStoneUnits, 5, 150},
    };
    for (const SettleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<std::int32_t>(c.source) << " base " << c.base);
        // The recorded 150 is above the cap on purpose: the last three sources are not target
        // sources and must return it untouched, not cut to 99.
        EXPECT_EQ(TriggeredEvent::GetSettleParameter(target, c.source, 150, c.base), c.expected);
    }
    // Without a target there is nothing to read, so even a target source falls back to the
    // recorded amount, again uncapped.
    EXPECT_EQ(TriggeredEvent::GetSettleParameter(nullptr, S::AddTargetAttack, 150, 30), 150);
}

// The race sources take their race from the condition; so do the target sources at trigger time.
TEST(EffectAmounts, RaceCountReadsTheRaceFromTheCondition) {
    DefineCards();
    TestBattle battle;
    // The mark applies to the unit at (2, 2) only. It is still expected in the count, which gives
    // 2 Stone units on the own half.
    battle.board.Unit(kStone, 0, 0).Unit(kStone, 2, 2).Mark(&BattlefieldUnit::KillMark, true);
    battle.board.Unit(kEmpire, 1, 1).Unit(kStone, 3, 0).Unit(kStone, 4, 1);  // the enemy's Stone units do not count

    struct RaceCase {
        std::int32_t condition;
        S source;
        std::int32_t expected;
    };
    const RaceCase cases[] = {
        {static_cast<std::int32_t>(EffectCondition::HasStoneUnit), S::AddOwnStoneUnits, kBase + 2},
        {static_cast<std::int32_t>(EffectCondition::None), S::AddOwnStoneUnits, 0},
        // Any race source, or a target source, counts the condition's race.
        {static_cast<std::int32_t>(EffectCondition::HasStoneUnit), S::AddOwnZenUnits, kBase + 2},
        {static_cast<std::int32_t>(EffectCondition::HasStoneUnit), S::AddTargetAttack, kBase + 2},
        {static_cast<std::int32_t>(EffectCondition::HasEmpireUnit), S::AddOwnStoneUnits, kBase + 1},
        {static_cast<std::int32_t>(EffectCondition::HasParadiseUnit), S::AddOwnParadiseUnits, kBase},
        {1101, S::MultiplyOwnStoneUnits, kBase * 2},
        {1100, S::MultiplyTargetLife, kBase * 1},
        {1099, S::AddOwnStoneUnits, kBase},
        {1199, S::AddOwnStoneUnits, 0},
        {1200, S::AddOwnStoneUnits, 0},
        {static_cast<std::int32_t>(EffectCondition::CellHasUnit), S::AddOwnStoneUnits, 0},
    };
    // The condition picks the operation as well as the race: 1000 to 1099 adds and 1100 to 1199
    // multiplies, whatever the source is called. So 1099 finds no such race and leaves 10 + 0,
    // 1199 gives 10 * 0 = 0, and 1200 is outside both ranges and gives 0 directly.
    for (const RaceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.condition << " / " << static_cast<std::int32_t>(c.source));
        // The event is rebuilt for each case because the condition lives in its Mod; the board
        // itself stays the same throughout.
        const TriggeredEvent event = MakeEvent(battle, 0, {1, 1}, static_cast<EffectCondition>(c.condition));
        EXPECT_EQ(event.GetParameter(battle.state, event.SubjectUnit, c.source, kBase), c.expected);
    }
}

// The trigger-time amount itself is uncapped: 150 both from a fixed Param and from MultiplyAttack (the cap
// of 99 for an amount that differs from Param belongs to recording the trigger data).
TEST(EffectAmounts, TriggerTimeAmountIsNotCappedHere) {
    DefineCards();
    TestBattle battle;
    battle.board.Unit(kEmpire, 1, 1).Set(&UnitData::Attack, 30);
    const TriggeredEvent event = MakeEvent(battle, 0, {1, 1});
    EXPECT_EQ(event.GetParameter(battle.state, event.SubjectUnit, S::Fixed, 150), 150);
    // 5 * 30 = 150, the same number as the fixed amount above, so the two differ only in how they
    // came about.
    EXPECT_EQ(event.GetParameter(battle.state, event.SubjectUnit, S::MultiplyAttack, 5), 150);
}

// Recording the trigger data caps an amount that differs from Param: 150 from a fixed Param stays 150, 150 from
// MultiplyAttack becomes 99.
TEST(EffectAmounts, RecordedAmountIsCappedUnlessItIsTheParam) {
    DefineCards();
    TestBattle battle;
    battle.board.Unit(kEmpire, 1, 1).Set(&UnitData::Attack, 30);
    auto mod = std::make_shared<EventMod>();
    mod->Name = "E";
    // The two branches reach the same 150 by different ways: the first keeps its Param, the second
    // computes 5 * 30 from a Param of 5. Only the second differs from its Param and is cut.
    mod->EffectIfMet = std::make_shared<EffectData>();
    mod->EffectIfMet->ValueSource = S::Fixed;
    mod->EffectIfMet->Param = 150;
    mod->EffectIfNotMet = std::make_shared<EffectData>();
    mod->EffectIfNotMet->ValueSource = S::MultiplyAttack;
    mod->EffectIfNotMet->Param = 5;
    TriggeredEvent event = MakeEvent(battle, 0, {1, 1});
    // Replaces the Mod that MakeEvent supplied, which has no effects set; it has to happen before
    // the recording reads them.
    event.Mod = mod;
    // Fills both amounts in one call, which is why a single event can check the capped and the
    // uncapped branch.
    event.RecordTriggerData(battle.state);
    EXPECT_EQ(event.AmountIfMet, 150);
    EXPECT_EQ(event.AmountIfNotMet, 99);
}

// Overflowing amounts wrap through 32 bits (UBSan would stop a signed overflow).
TEST(EffectAmounts, AmountsWrapLikeTheGamesIntegers) {
    DefineCards();
    TestBattle battle;
    // Attack 8 is 2 to the power 3, so multiplying it by 1 << 29 gives exactly 2 to the power 32,
    // which wraps to 0; one more in the base leaves 8.
    battle.board.Unit(kEmpire, 1, 1)
        .Set(&UnitData::Attack, 8)
        .Set(&UnitData::Life, std::numeric_limits<std::int32_t>::max());
    const TriggeredEvent event = MakeEvent(battle, 0, {1, 1});
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(event.GetParameter(battle.state, event.SubjectUnit, S::MultiplyAttack, 1 << 29), 0);
    EXPECT_EQ(event.GetParameter(battle.state, event.SubjectUnit, S::MultiplyAttack, (1 << 29) + 1), 8);
    EXPECT_EQ(event.GetParameter(battle.state, event.SubjectUnit, S::AddLife, 1), kMin);
    // The largest value plus 8 passes the top by one step to kMin and then goes 7 further.
    EXPECT_EQ(event.GetParameter(battle.state, event.SubjectUnit, S::AddAttack, kMax), kMin + 7);
    // Changes the player after the event was made, and the read below still sees it: kMin - 1
    // wraps round to kMax.
    battle.board.Player(0).SetLife(kMin);
    EXPECT_EQ(event.GetParameter(battle.state, nullptr, S::AddOwnLife, -1), kMax);
    // The cap is applied after the wrap. The true sum is far above 99, but it has already become
    // kMin, which is below the cap and is kept; in the same way, twice the largest value wraps to
    // -2.
    EXPECT_EQ(TriggeredEvent::GetSettleParameter(event.SubjectUnit, S::AddTargetLife, 0, 1), kMin);
    EXPECT_EQ(TriggeredEvent::GetSettleParameter(event.SubjectUnit, S::MultiplyTargetLife, 0, 2), -2);
}

// The limit caps the mode's count and is itself the answer for AllInRange and unknown modes, so
// rows with a limit of 99 show the raw count and the small limits show the cut, such as mana 14
// under limit 10.
struct CountCase {
    RangeSelectMode mode;
    std::int32_t limit;
    std::int32_t expected;
};

// On the rich board, owner 0 at (1, 1) with subject attack 9 and 2 frozen cells on the board.
const CountCase kCountCases[] = {
    {RangeSelectMode::AllInRange, 7, 7},
    {RangeSelectMode::Random1InRange, 7, 1},
    {RangeSelectMode::Random2InRange, 7, 2},
    {RangeSelectMode::Random3InRange, 7, 3},
    {RangeSelectMode::Random4InRange, 7, 4},
    {RangeSelectMode::Random5InRange, 7, 5},
    {RangeSelectMode::Random6InRange, 7, 6},
    {RangeSelectMode::Random6InRange, 4, 4},
    {RangeSelectMode::ByEnemyUnitCount, 99, 3},
    {RangeSelectMode::ByOwnUnitCount, 99, 4},
    {RangeSelectMode::ByOpponentHandCount, 99, 3},
    {RangeSelectMode::ByOwnRemainingMana, 99, 14},
    {RangeSelectMode::ByOwnRemainingMana, 10, 10},
    {RangeSelectMode::ByOwnHandCount, 99, 2},
    {RangeSelectMode::ByOwnUnitsInRow, 99, 2},
    {RangeSelectMode::ByEnemyUnitsInRow, 99, 1},
    {RangeSelectMode::ByRoundDeathsBothSides, 99, 13},
    {RangeSelectMode::ByRoundOwnDeaths, 99, 11},
    {RangeSelectMode::ByRoundEnemyDeaths, 99, 12},
    {RangeSelectMode::ByFrozenCellCount, 99, 2},  // the cells themselves, not the counter (16)
    {RangeSelectMode::ByTriggerUnitAttack, 99, 9},
    {RangeSelectMode::ByTriggerUnitAttack, 5, 5},
    {static_cast<RangeSelectMode>(19), 6, 6},
    {static_cast<RangeSelectMode>(-3), 8, 8},
};

class EffectRandomCount : public testing::TestWithParam<CountCase> {};

TEST_P(EffectRandomCount, CountOfTheModeUpToTheLimit) {
    const CountCase& c = GetParam();
    DefineCards();
    TestBattle battle;
    BuildRichBoard(battle);
    // One frozen cell on each half, so a count limited to a single side would give 1 instead of 2.
    battle.state.SetCellState(0, 2, CellState::Frozen);
    battle.state.SetCellState(5, 0, CellState::Frozen);
    const TriggeredEvent event = MakeEvent(battle, 0, {1, 1});
    EXPECT_EQ(event.ComputeRandomCount(c.mode, battle.state, c.limit), c.expected);
}

// Without a name function the cases are named by their position, so inserting a row renames the
// ones after it.
INSTANTIATE_TEST_SUITE_P(EffectAmounts, EffectRandomCount, testing::ValuesIn(kCountCases));

TEST(EffectAmounts, RandomCountWithoutSubjectOrForOwnerOne) {
    DefineCards();
    TestBattle battle;
    BuildRichBoard(battle);
    // Row 2 holds (5, 2) on the own half and (2, 2) on the enemy half, so both in-row counts below
    // are 1 although the trigger cell is empty.
    const TriggeredEvent event = MakeEvent(battle, 1, {4, 2});  // an empty cell: no subject
    ASSERT_EQ(event.SubjectUnit, nullptr);
    // A missing subject counts as attack 0 and therefore gives no picks; it does not fall back to
    // the limit of 99 as an unknown mode would.
    EXPECT_EQ(event.ComputeRandomCount(RangeSelectMode::ByTriggerUnitAttack, battle.state, 99), 0);
    EXPECT_EQ(event.ComputeRandomCount(RangeSelectMode::ByOwnUnitCount, battle.state, 99), 3);
    EXPECT_EQ(event.ComputeRandomCount(RangeSelectMode::ByOwnUnitsInRow, battle.state, 99), 1);
    EXPECT_EQ(event.ComputeRandomCount(RangeSelectMode::ByEnemyUnitsInRow, battle.state, 99), 1);
    EXPECT_EQ(event.ComputeRandomCount(RangeSelectMode::ByOpponentHandCount, battle.state, 99), 2);
    EXPECT_EQ(event.ComputeRandomCount(RangeSelectMode::ByRoundOwnDeaths, battle.state, 99), 12);
    // Owner 1's own mana is 15. The modes that borrow a value source swap sides with the owner
    // just as GetParameter does, because both build their reading from the event.
    EXPECT_EQ(event.ComputeRandomCount(RangeSelectMode::ByOwnRemainingMana, battle.state, 99), 15);
}

}  // namespace EffectAmounts_test
