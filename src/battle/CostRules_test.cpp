/*
 * Runs each cost rule on one prepared board, then checks the table's lookup, missing records,
 * wrapping and the order in which a hand is walked. Expected results stand in one list with a row
 * per rule, and each row runs as a test of its own. Tests that adjust hands go through the battle
 * state, so they also cover storing the result on the card and reporting it to the client. The
 * others ask ModifierFor directly and see the bare result, including none.
 */
#include "battle/CostRules.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/BoardBuilder.h"

namespace CostRules_test {

using battle::test::BoardBuilder;
using battle::test::TestBattle;

// Not 0, so a rule that leaves the card alone can be told from one that sets 0.
constexpr std::int32_t kStart = 5;  // the modifier a card holds before the rules run

// One card of the rule in each player's hand, on a board where every counter a rule reads differs.
struct CostRow {
    CostModifierType type;
    std::int32_t forPlayer0;
    std::int32_t forPlayer1;
};

// The numbers follow from the board built in the test below: lives 20 and 13, hands 2 and 5, units
// 3 and 4, deaths 1 and 3, damage 7 and 11, and 2 frozen cells. The life difference is thus 7 for
// player 0 and -7 for player 1, and a rule that mixes up own and enemy fails. Results replace
// kStart and are not added to it.
constexpr CostRow kRows[] = {
    {CostModifierType::Normal, kStart, kStart},
    {CostModifierType::MinusOnePerRound, kStart, kStart},
    {CostModifierType::PlusOnePerRound, kStart, kStart},
    {CostModifierType::MinusOnePerSpellResolved, kStart, kStart},
    {CostModifierType::MinusLastRoundDeaths, -4, -4},
    {CostModifierType::MinusLastRoundOwnDeaths, -1, -3},
    {CostModifierType::MinusLastRoundEnemyDeaths, -3, -1},
    {CostModifierType::MinusOwnUnitCount, -3, -4},
    {CostModifierType::MinusEnemyUnitCount, -4, -3},
    {CostModifierType::PlusOwnUnitCount, 3, 4},
    {CostModifierType::PlusEnemyUnitCount, 4, 3},
    {CostModifierType::MinusOwnLife, -20, -13},
    {CostModifierType::MinusEnemyLife, -13, -20},
    {CostModifierType::PlusEnemyLife, 13, 20},
    {CostModifierType::PlusOwnLife, 20, 13},
    {CostModifierType::MinusOwnHandSize, -2, -5},
    {CostModifierType::MinusEnemyHandSize, -5, -2},
    {CostModifierType::PlusEnemyHandSize, 5, 2},
    {CostModifierType::PlusOwnHandSize, 2, 5},
    {CostModifierType::PlusLifeDifference, 7, -7},
    {CostModifierType::MinusLifeDifference, -7, 7},
    {CostModifierType::PlusHandSizeDifference, -3, 3},
    {CostModifierType::MinusHandSizeDifference, 3, -3},
    {CostModifierType::MinusUnitCountDifference, 1, -1},
    {CostModifierType::PlusUnitCountDifference, -1, 1},
    {CostModifierType::MinusFrozenCount, -2, -2},
    {CostModifierType::PlusFrozenCount, 2, 2},
    {CostModifierType::MinusLastRoundOwnDamage, -7, -11},
    {CostModifierType::MinusLastRoundEnemyDamage, -11, -7},
    // Player 0 has Empire, Abyss and Secret units on the board, player 1 Stone, WinterGod, Paradise and Empire;
    // nobody has Zen. Another player's unit never counts.
    {CostModifierType::ControlEmpireUnitMinus1, -1, -1},
    {CostModifierType::ControlEmpireUnitMinus2, -2, -2},
    {CostModifierType::ControlStoneUnitMinus1, 0, -1},
    {CostModifierType::ControlStoneUnitMinus2, 0, -2},
    {CostModifierType::ControlZenUnitMinus1, 0, 0},
    {CostModifierType::ControlZenUnitMinus2, 0, 0},
    {CostModifierType::ControlWinterGodUnitMinus1, 0, -1},
    {CostModifierType::ControlWinterGodUnitMinus2, 0, -2},
    {CostModifierType::ControlSecretUnitMinus1, -1, 0},
    {CostModifierType::ControlSecretUnitMinus2, -2, 0},
    {CostModifierType::ControlParadiseUnitMinus1, 0, -1},
    {CostModifierType::ControlParadiseUnitMinus2, 0, -2},
    {CostModifierType::ControlAbyssUnitMinus1, -1, 0},
    {CostModifierType::ControlAbyssUnitMinus2, -2, 0},
};
// Stops the build when a rule joins the table without expected values here.
static_assert(std::size(kRows) == CostRules::Count);

// GoogleTest finds this through the row's namespace and prints the rule's name in failures instead
// of raw bytes.
void PrintTo(const CostRow& row, std::ostream* os) {
    *os << CostRules::Table()[static_cast<std::size_t>(row.type)].name;
}

class CostRuleTest : public testing::TestWithParam<CostRow> {};

TEST_P(CostRuleTest, SetsTheModifierOfEachPlayersCard) {
    const CostRow& row = GetParam();
    TestBattle battle;
    BoardBuilder& board = battle.board;
    BoardBuilder::UnitCard(1, 1, 1, RaceEnum::Empire);
    BoardBuilder::UnitCard(2, 1, 1, RaceEnum::Abyss);
    BoardBuilder::UnitCard(3, 1, 1, RaceEnum::Secret);
    BoardBuilder::UnitCard(4, 1, 1, RaceEnum::Stone);
    BoardBuilder::UnitCard(5, 1, 1, RaceEnum::WinterGod);
    BoardBuilder::UnitCard(6, 1, 1, RaceEnum::Paradise);
    // On a card definition CostModifier holds the rule; on a hand card the same name holds the
    // number that the rule sets. Card 901 gets no rule and serves as the control.
    BoardBuilder::UnitCard(900, 1, 1)->CostModifier = row.type;
    BoardBuilder::UnitCard(901, 1, 1);
    // Units raise their owner's UnitCount: 3 for player 0, 4 for player 1.
    board.Unit(1, 0, 0).Unit(2, 1, 1).Unit(3, 2, 2);
    // Unit 1, the Empire card, is placed a second time in column 3, which makes Empire the one
    // race both players control.
    board.Unit(4, 3, 0).Unit(5, 4, 1).Unit(6, 5, 2).Unit(1, 3, 2);
    // One frozen cell lies on each side, but the rule uses the total, so both players see 2.
    board.Life(0, 20).Life(1, 13).Frozen(1, 0).Frozen(4, 2);
    board.PlayerField(0, &playBattleData::LastRoundDeaths, 1).PlayerField(1, &playBattleData::LastRoundDeaths, 3);
    board.PlayerField(0, &playBattleData::LastRoundDamageTaken, 7);
    board.PlayerField(1, &playBattleData::LastRoundDamageTaken, 11);
    board.Hand(0, {900, 901}).Hand(1, {900, 901, 901, 901, 901});
    for (std::int32_t p = 0; p < 2; ++p) {
        // Must run after the hands are filled and before the costs are adjusted.
        for (const auto& pair : board.Player(p).CardInHand) pair.Value->CostModifier = kStart;
    }

    battle.state.AdjustHandCosts();

    const std::int32_t expected[] = {row.forPlayer0, row.forPlayer1};
    for (std::int32_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        for (const auto& pair : board.Player(p).CardInHand) {
            // Only card 900 may change; the 901 cards beside it have to keep 5.
            EXPECT_EQ(pair.Value->CostModifier, pair.Value->ID == 900 ? expected[p] : kStart) << pair.Value->ID;
        }
    }
    // Every card is reported, changed or not: player 1's hand first, then player 0's.
    const auto reports = battle.state.CallsOf("UpdateHandCostsOnClient");
    // 2 + 5 cards. This check ends the test on a mismatch, because front and back must not be
    // called on an empty list.
    ASSERT_EQ(reports.size(), 7u);
    EXPECT_EQ(reports.front().objects[0], &board.Player(1));
    EXPECT_EQ(reports.back().objects[0], &board.Player(0));
}

INSTANTIATE_TEST_SUITE_P(AllRules, CostRuleTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<CostRow>& info) {
                             // Names each test after its rule. The copy into a string is needed
                             // because the table holds a view.
                             return std::string(CostRules::Table()[static_cast<std::size_t>(info.param.type)].name);
                         });

TEST(CostRulesTest, TableIsIndexedByTheRuleAndNamesIt) {
    const auto& table = CostRules::Table();
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(table[i].type), i);
    // Pins two positions by number. Moving a rule in the enum and the table together would satisfy
    // the compile-time check but change what stored card data means.
    EXPECT_EQ(table[34].name, "ControlZenUnitMinus2");
    EXPECT_EQ(table[19].name, "PlusLifeDifference");
}

// The modifier is computed afresh at each adjustment, so it goes 0, 0, -2 and back to 0 as units
// come and go.
TEST(CostRulesTest, ZenRuleFollowsAZenUnitOntoAndOffTheBoard) {
    TestBattle battle;
    BoardBuilder::UnitCard(40, 1, 1, RaceEnum::Zen);
    BoardBuilder::UnitCard(900, 1, 1)->CostModifier = CostModifierType::ControlZenUnitMinus2;
    battle.board.Hand(0, {900});
    // Keeps hold of the card object, so each check below sees the modifier stored on that same
    // card.
    const auto card = battle.board.Player(0).CardInHand.Item(0);
    playBattleData& own = battle.board.Player(0);

    battle.state.AdjustPlayerHandCosts(own);
    EXPECT_EQ(card->CostModifier, 0);
    battle.board.Unit(40, 5, 1);  // the opponent's Zen unit is not "own"
    battle.state.AdjustPlayerHandCosts(own);
    EXPECT_EQ(card->CostModifier, 0);
    // Column 1 belongs to player 0, so this unit does count.
    battle.board.Unit(40, 1, 2);
    battle.state.AdjustPlayerHandCosts(own);
    EXPECT_EQ(card->CostModifier, -2);
    EXPECT_EQ(card->ActualCost(), 0);
    battle.state.SetUnitAt(1, 2, nullptr);
    battle.state.AdjustPlayerHandCosts(own);
    EXPECT_EQ(card->CostModifier, 0);
}

// The known rules are 0 to 42, so 43 and -1 are the nearest values outside on either side.
TEST(CostRulesTest, UnknownRulesAndMissingRecordsChangeNothing) {
    TestBattle battle;
    battle.board.Life(0, 9);
    EXPECT_EQ(CostRules::ModifierFor(static_cast<CostModifierType>(43), battle.state, battle.board.Player(0)),
              std::nullopt);
    EXPECT_EQ(CostRules::ModifierFor(static_cast<CostModifierType>(-1), battle.state, battle.board.Player(0)),
              std::nullopt);
    // Without the other player's record its values count as 0.
    battle.state.PlayerStates[1] = nullptr;
    // The missing enemy life counts as 0, and 0 - 9 gives -9.
    EXPECT_EQ(CostRules::ModifierFor(CostModifierType::MinusLifeDifference, battle.state, battle.board.Player(0)), -9);
    // A hand card without definition is reported and left alone.
    battle.board.AddHandCard(0, 12345, 3)->CostModifier = 4;
    battle.state.AdjustPlayerHandCosts(battle.board.Player(0));
    EXPECT_EQ(battle.board.Player(0).CardInHand.Item(3)->CostModifier, 4);
    // One report for the one card in hand; the direct ModifierFor calls above report nothing.
    EXPECT_EQ(battle.state.CountOf("UpdateHandCostsOnClient"), 1u);
}

// Negating the smallest integer gives 2147483648, which wraps back to the smallest. The smallest
// minus 1 is -2147483649 and wraps to the largest.
TEST(CostRulesTest, ExtremeValuesWrapInsteadOfOverflowing) {
    TestBattle battle;
    battle.board.Life(0, std::numeric_limits<std::int32_t>::min()).Life(1, 1);
    EXPECT_EQ(CostRules::ModifierFor(CostModifierType::MinusOwnLife, battle.state, battle.board.Player(0)),
              std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(CostRules::ModifierFor(CostModifierType::PlusLifeDifference, battle.state, battle.board.Player(0)),
              std::numeric_limits<std::int32_t>::max());
}

// The hand is walked in the map's slot order (insertion order, freed slots reused), not by GUID.
TEST(CostRulesTest, HandIsWalkedInSlotOrder) {
    TestBattle battle;
    BoardBuilder::UnitCard(900, 1, 1);
    playBattleData& own = battle.board.Player(0);
    // Cards 5, 1 and 3 take the slots in this order. Removing 1 frees the middle slot and card 0
    // moves into it, so the walk is 5, 0, 3. Sorting by GUID would give 0, 3, 5 and pure insertion
    // order 5, 3, 0.
    for (const std::int32_t guid : {5, 1, 3}) battle.board.AddHandCard(0, 900, guid);
    own.CardInHand.Remove(1);
    battle.board.AddHandCard(0, 900, 0);
    battle.state.AdjustPlayerHandCosts(own);
    // Compares addresses, which shows that the very cards in the hand were reported. In each call
    // object 0 is the player and object 1 the card.
    std::vector<const void*> reported;
    for (const auto& call : battle.state.CallsOf("UpdateHandCostsOnClient")) reported.push_back(call.objects[1]);
    const std::vector<const void*> expected = {own.CardInHand.Item(5).get(), own.CardInHand.Item(0).get(),
                                               own.CardInHand.Item(3).get()};
    EXPECT_EQ(reported, expected);
}

}  // namespace CostRules_test
