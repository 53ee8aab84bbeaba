/*
 * Runs the screen rules against a TestBattle and checks three things: the return value, the
 * resulting plans, mana and hands, and the display or log calls that the test state records by
 * name. Table-driven tests build a new battle for every row, so mana, plans and recorded calls
 * never carry over from one row to the next. Single-scenario tests use the fixture's battle, with
 * Local and Opponent picking the player. Card definitions live outside the battles, so the ones
 * registered in SetUp serve both kinds.
 */
#include "battle/BattleScreenRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/GameDatas.h"
#include "config/UnitData.h"
#include "support/BoardBuilder.h"
#include "support/ConsoleCapture.h"

namespace BattleScreenRules_test {

using battle::test::BoardBuilder;
using battle::test::TestBattle;

// Unit cards 1001 (cost 2), 1002 (cost 4), 1003 (cost 5); support card 2001 (cost 3).
class BattleScreenRulesTest : public ::testing::Test {
protected:
    // The last argument of each call is the cost. The 2 after id 1001 is its attack, the base on
    // which the respawn test adds its buffs.
    void SetUp() override {
        BoardBuilder::UnitCard(1001, 2, 3, RaceEnum::Empire, 2);
        BoardBuilder::UnitCard(1002, 1, 1, RaceEnum::Empire, 4);
        BoardBuilder::UnitCard(1003, 1, 1, RaceEnum::Empire, 5);
        BoardBuilder::SupportCard(2001, "", "", false, 3);
        // The round is stamped on records built from gestures, which is why their third number is
        // 2 in the expectations below.
        battle.state.RoundNumber = 2;
    }

    // Reads the local index on every call, so it follows a test that changes LocalPlayerIndex.
    playBattleData& Local() { return battle.board.Player(battle.core.LocalPlayerIndex); }
    playBattleData& Opponent() { return battle.board.Player(1 - battle.core.LocalPlayerIndex); }
    // Returns the card that lies in the hand, so a test can still change it, for example its
    // CostModifier.
    std::shared_ptr<HandCard> Give(playBattleData& player, std::int32_t cardId, std::int32_t guid) {
        return battle.board.AddHandCard(player.Index, cardId, guid);
    }

    // GoogleTest constructs a new fixture for each test, so no test sees another's battle.
    TestBattle battle;
};

// ---- Planning, taking back and burning ----

TEST_F(BattleScreenRulesTest, ConfirmUseCardPaysAndPlansOnTheChosenSide) {
    struct Case {
        const char* name;
        std::int32_t localIndex;
        std::int32_t side;
        std::int32_t mana;
        std::int32_t wantMana;
        bool logged;
    };
    // The numbers are local index, side, mana before and mana after, for a card of cost 2. The
    // last row has local index 1 and side 1, so player 0 pays and 2 - 2 leaves 0.
    const Case cases[] = {
        {"local pays", 0, 0, 5, 3, true},
        {"mana not below 0", 0, 0, 1, 0, true},
        {"opponent side", 0, 1, 4, 2, false},
        {"local player is index 1", 1, 0, 3, 1, true},
        {"opponent of index 1", 1, 1, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBattle fresh;
        fresh.core.LocalPlayerIndex = c.localIndex;
        // Works out the expected player independently of SidePlayer, so a wrong mapping there
        // shows up as a plan on the other player.
        const std::int32_t index = c.side == 1 ? 1 - c.localIndex : c.localIndex;
        playBattleData& player = fresh.board.Player(index);
        fresh.board.AddHandCard(index, 1001, 7);
        player.SetRemainingMana(c.mana);
        std::vector<DeployEntry> sent;
        const DeployEntry record{1001, 7, 2, 1, 2, 1};
        ASSERT_TRUE(BattleScreenRules::ConfirmUseCard(fresh.state, record, c.side, &sent));
        EXPECT_EQ(player.RemainingMana(), c.wantMana);
        // A hard assertion, because the next line indexes the list.
        ASSERT_EQ(player.RoundDeployPlan.size(), 1u);
        EXPECT_EQ(player.RoundDeployPlan[0], CardUsePlan(1001, 7, 2, 1, 2, true));
        EXPECT_EQ(fresh.board.Player(1 - index).RoundDeployPlan.size(), 0u);
        EXPECT_EQ(sent, std::vector<DeployEntry>{record});
        // The plan is logged for the local side only; the opponent rows expect no call.
        EXPECT_EQ(fresh.state.CountOf("Logdebug"), c.logged ? 1u : 0u);
    }
}

TEST_F(BattleScreenRulesTest, ConfirmUseCardRefusesWhatIsNotThere) {
    Give(Local(), 1001, 7);
    Local().SetRemainingMana(5);
    std::vector<DeployEntry> sent;
    // Three refusals in turn: a GUID not in the hand, column 6 just past the last one, and row -1.
    // The checks after them show that none left a record, a plan or a payment behind.
    EXPECT_FALSE(BattleScreenRules::ConfirmUseCard(battle.state, {1001, 8, 2, 1, 1, 1}, 0, &sent));
    EXPECT_FALSE(BattleScreenRules::ConfirmUseCard(battle.state, {1001, 7, 2, 6, 1, 1}, 0, &sent));
    EXPECT_FALSE(BattleScreenRules::ConfirmUseCard(battle.state, {1001, 7, 2, 1, -1, 1}, 0, &sent));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(Local().RoundDeployPlan.empty());
    EXPECT_EQ(Local().RemainingMana(), 5);
}

TEST_F(BattleScreenRulesTest, ConfirmCancelDeploymentRefundsAndDropsEveryPlanOfTheGuid) {
    auto card = Give(Local(), 1002, 9);
    // The table cost of 4 plus the modifier of 1 makes 5, so a refund that ignored the modifier
    // would show.
    card->CostModifier = 1;  // actual cost 5
    Local().SetRemainingMana(1);
    // GUID 9 is planned twice, around another card's plan. The first cell (1, 0) has to come back,
    // both plans have to go and the other has to stay. The cost is refunded once: 1 + 5 = 6, not
    // 11.
    Local().RoundDeployPlan = {{1002, 9, 2, 1, 0, true}, {1001, 4, 2, 0, 0, true}, {1002, 9, 2, 2, 2, true}};
    const std::optional<Vect> cell = BattleScreenRules::ConfirmCancelDeployment(battle.state, 9, 0);
    ASSERT_TRUE(cell.has_value());
    EXPECT_EQ(cell->X, 1);
    EXPECT_EQ(cell->Y, 0);
    EXPECT_EQ(Local().RoundDeployPlan, (std::vector<CardUsePlan>{{1001, 4, 2, 0, 0, true}}));
    EXPECT_EQ(Local().RemainingMana(), 6);

    // Not planned: nothing refunded.
    EXPECT_FALSE(BattleScreenRules::ConfirmCancelDeployment(battle.state, 9, 0).has_value());
    EXPECT_EQ(Local().RemainingMana(), 6);
}

TEST_F(BattleScreenRulesTest, ConfirmBurnCardGainsManaAndTakesTheCardOut) {
    struct Case {
        const char* name;
        bool replay;
        std::int32_t side;
        bool opponentBurns;
    };
    const Case cases[] = {
        {"local burn", false, 0, false},
        {"side ignored outside a replay", false, 1, false},
        {"replay burns the given side", true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBattle fresh;
        fresh.state.IsReplay = c.replay;
        const std::int32_t index = c.opponentBurns ? 1 : 0;
        playBattleData& player = fresh.board.Player(index);
        // Both hands hold the same GUID, so burning from the wrong side would succeed unnoticed if
        // the checks below did not look at both hands.
        fresh.board.AddHandCard(0, 1001, 5);
        fresh.board.AddHandCard(1, 1001, 5);
        player.SetRemainingMana(2);
        ASSERT_TRUE(BattleScreenRules::ConfirmBurnCard(fresh.state, 5, c.side));
        EXPECT_EQ(player.RemainingMana(), 3);
        ASSERT_TRUE(player.RoundBurnedCard);
        EXPECT_EQ(player.RoundBurnedCard->GUID, 5);
        EXPECT_EQ(player.RoundBurnedCard->ID, 1001);
        // The burned card is recorded as not exposed, whichever side burned it.
        EXPECT_FALSE(player.RoundBurnedCard->Exposed);
        EXPECT_FALSE(player.CardInHand.ContainsKey(5));
        EXPECT_TRUE(fresh.board.Player(1 - index).CardInHand.ContainsKey(5));
        EXPECT_EQ(fresh.state.CountOf("ShowHandCardLossOnClient"), 1u);
    }
    // The fixture's hand is empty here, so this GUID must fail and leave no burned card.
    EXPECT_FALSE(BattleScreenRules::ConfirmBurnCard(battle.state, 77, 0));
    EXPECT_FALSE(Local().RoundBurnedCard);
}

TEST_F(BattleScreenRulesTest, RequestDeployCardBuildsTheOperationList) {
    // Local hand: unit 1001 (guid 1, cost 2), unit 1002 (guid 2, cost 4), support 2001 (guid 3, cost 3).
    struct Step {
        std::int32_t guid;
        std::int32_t column;
        std::int32_t row;
    };
    // Each row gives the gestures, the whole send list they must produce in order, the plans left
    // at the end and the mana left from 10.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<DeployEntry> records;
        std::vector<CardUsePlan> plans;
        std::int32_t mana;
    };
    // Records read card id, GUID, round, X, Y, Fighter. In the move row the take-back has column
    // 101 with the old row 2, and the mana ends at 8 because the refund and the new payment cancel
    // out. Replacing a unit gives 10 - 2 + 2 - 4 = 6. The support card joins the planned unit on
    // its cell, so both are paid: 10 - 2 - 3 = 5.
    const std::vector<Case> cases = {
        {"new plan", {{1, 1, 2}}, {{1001, 1, 2, 1, 2, 1}}, {{1001, 1, 2, 1, 2, true}}, 8},
        {"move takes back with the old row, then plans",
         {{1, 1, 2}, {1, 2, 0}},
         {{1001, 1, 2, 1, 2, 1}, {1001, 1, 2, 101, 2, 1}, {1001, 1, 2, 2, 0, 1}},
         {{1001, 1, 2, 2, 0, true}},
         8},
        {"the same cell again changes nothing", {{1, 1, 2}, {1, 1, 2}}, {{1001, 1, 2, 1, 2, 1}},
         {{1001, 1, 2, 1, 2, true}}, 8},
        {"tap take-back", {{1, 1, 2}, {1, -1, -1}}, {{1001, 1, 2, 1, 2, 1}, {1001, 1, 2, 101, -1, 1}}, {}, 10},
        {"tap on an unplanned card", {{1, -1, -1}}, {}, {}, 10},
        {"a unit replaces the planned unit: use record first, then the occupant's take-back",
         {{1, 0, 1}, {2, 0, 1}},
         {{1001, 1, 2, 0, 1, 1}, {1002, 2, 2, 0, 1, 1}, {1001, 1, 2, 101, 1, 1}},
         {{1002, 2, 2, 0, 1, true}},
         6},
        {"a support card does not replace a planned unit",
         {{1, 0, 1}, {3, 0, 1}},
         {{1001, 1, 2, 0, 1, 1}, {2001, 3, 2, 0, 1, 0}},
         {{1001, 1, 2, 0, 1, true}, {2001, 3, 2, 0, 1, false}},
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBattle fresh;
        // Set again because SetUp changed only the fixture's battle, not this one.
        fresh.state.RoundNumber = 2;
        fresh.board.AddHandCard(0, 1001, 1);
        fresh.board.AddHandCard(0, 1002, 2);
        fresh.board.AddHandCard(0, 2001, 3);
        playBattleData& local = fresh.board.Player(0);
        // More than the 9 that all three cards cost together, so no row here can fail for lack of
        // mana.
        local.SetRemainingMana(10);
        std::vector<DeployEntry> sent;
        for (const Step& step : c.steps) {
            // Every step must succeed, including those that change nothing, such as repeating a
            // cell or tapping an unplanned card.
            EXPECT_TRUE(BattleScreenRules::RequestDeployCard(fresh.state, step.guid, step.column, step.row, sent));
        }
        EXPECT_EQ(sent, c.records);
        EXPECT_EQ(local.RoundDeployPlan, c.plans);
        EXPECT_EQ(local.RemainingMana(), c.mana);
    }
}

TEST_F(BattleScreenRulesTest, RequestDeployCardTestsManaOnlyForANewPlan) {
    Give(Local(), 1002, 2);  // cost 4
    Local().SetRemainingMana(3);
    std::vector<DeployEntry> sent;
    // 3 mana against a cost of 4: refused before anything is appended.
    EXPECT_FALSE(BattleScreenRules::RequestDeployCard(battle.state, 2, 1, 1, sent));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(Local().RoundDeployPlan.empty());

    // Planned with the mana it had; moving it later skips the test even with 0 left.
    Local().SetRemainingMana(4);
    ASSERT_TRUE(BattleScreenRules::RequestDeployCard(battle.state, 2, 1, 1, sent));
    EXPECT_EQ(Local().RemainingMana(), 0);
    // The move refunds 4 and pays 4 again, so it works from 0 mana and ends at 0.
    EXPECT_TRUE(BattleScreenRules::RequestDeployCard(battle.state, 2, 2, 2, sent));
    EXPECT_EQ(Local().RoundDeployPlan, (std::vector<CardUsePlan>{{1002, 2, 2, 2, 2, true}}));
    EXPECT_EQ(Local().RemainingMana(), 0);

    // The card is planned at this moment. An off-board target is refused before the take-back, so
    // the plan stays and no record is added.
    EXPECT_FALSE(BattleScreenRules::RequestDeployCard(battle.state, 2, 6, 0, sent));
    EXPECT_FALSE(BattleScreenRules::RequestDeployCard(battle.state, 99, 1, 1, sent));
    // One record from the first plan and two from the move; the refused calls add none.
    EXPECT_EQ(sent.size(), 3u);
}

TEST_F(BattleScreenRulesTest, BurnCardTakesAPlanBackFirstAndBurnsOncePerRound) {
    Give(Local(), 1002, 2);  // cost 4
    Give(Local(), 1001, 1);
    Local().SetRemainingMana(5);
    std::vector<DeployEntry> sent;
    // Planning takes the mana from 5 to 1, the take-back inside BurnCard brings it back to 5 and
    // the burn adds 1.
    ASSERT_TRUE(BattleScreenRules::RequestDeployCard(battle.state, 2, 1, 1, sent));
    ASSERT_TRUE(BattleScreenRules::BurnCard(battle.state, 2, sent));
    // The take-back has to precede the burn. It carries row -1 and keeps Fighter 1, while the burn
    // has Fighter 0 although the card is a unit.
    EXPECT_EQ(sent, (std::vector<DeployEntry>{{1002, 2, 2, 1, 1, 1}, {1002, 2, 2, 101, -1, 1}, {1002, 2, 2, 100, 0, 0}}));
    EXPECT_TRUE(Local().RoundDeployPlan.empty());
    // The card's cost back plus one.
    EXPECT_EQ(Local().RemainingMana(), 6);
    EXPECT_FALSE(Local().CardInHand.ContainsKey(2));

    // Another card in the same round is refused because RoundBurnedCard is still set; list, hand
    // and mana stay as they were.
    EXPECT_FALSE(BattleScreenRules::BurnCard(battle.state, 1, sent));
    EXPECT_EQ(sent.size(), 3u);
    EXPECT_TRUE(Local().CardInHand.ContainsKey(1));
    EXPECT_EQ(Local().RemainingMana(), 6);
}

TEST_F(BattleScreenRulesTest, ShouldPromptReadyWhenNoHandCardCanBePaid) {
    Give(Local(), 1002, 1);  // 4
    Give(Local(), 1003, 2);  // 5
    Local().SetRemainingMana(3);
    // The costs 4 and 5 are both above the 3 mana left.
    EXPECT_TRUE(BattleScreenRules::ShouldPromptReady(battle.state));
    // A planned 2-cost card still counts as payable.
    Give(Local(), 1001, 3);
    // Added straight to the list, so no mana is paid: 3 is left and the cost of 2 still fits.
    Local().RoundDeployPlan.emplace_back(1001, 3, 2, 0, 0, true);
    EXPECT_FALSE(BattleScreenRules::ShouldPromptReady(battle.state));
}

TEST_F(BattleScreenRulesTest, ResetDeployPlanOnMismatchTakesTheServersCell) {
    Give(Local(), 1001, 1);
    // Set up directly, without going through a gesture, so only the mismatch handling is under
    // test.
    Local().RoundDeployPlan = {{1001, 1, 2, 0, 0, true}};
    // The record moves the plan from (0, 0) to (2, 1); the return value is the cell it left.
    const std::optional<Vect> left = BattleScreenRules::ResetDeployPlanOnMismatch(battle.state, {1001, 1, 2, 2, 1, 1}, 0);
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(left->X, 0);
    EXPECT_EQ(left->Y, 0);
    EXPECT_EQ(Local().RoundDeployPlan, (std::vector<CardUsePlan>{{1001, 1, 2, 2, 1, true}}));

    // A GUID without hand card or without plan changes nothing.
    EXPECT_FALSE(BattleScreenRules::ResetDeployPlanOnMismatch(battle.state, {1001, 5, 2, 1, 1, 1}, 0).has_value());
    Give(Local(), 1002, 6);
    EXPECT_FALSE(BattleScreenRules::ResetDeployPlanOnMismatch(battle.state, {1002, 6, 2, 1, 1, 1}, 0).has_value());
    EXPECT_EQ(Local().RoundDeployPlan.size(), 1u);
}

// ---- Hands and the board ----

TEST_F(BattleScreenRulesTest, InitHandCardsFillsEachOwnersHandFromTheCardTable) {
    // With local index 1 the local list has to land with player 1; a function that ignored the
    // index would fill the hands the wrong way round.
    battle.core.LocalPlayerIndex = 1;
    // Carries only an id, so a template found later can only have come from the table.
    auto local = std::make_shared<HandCard>(11, nullptr, false);
    local->ID = 1001;
    auto unknown = std::make_shared<HandCard>(12, nullptr, false);
    unknown->ID = 4242;
    auto opponent = std::make_shared<HandCard>(21, nullptr, true);
    opponent->ID = 2001;
    // The null entry sits between two real ones, to show that it is skipped without ending the
    // loop. Player 1 therefore holds 2 cards.
    BattleScreenRules::InitHandCards(battle.state, {local, nullptr, unknown}, {opponent});

    playBattleData& p1 = battle.board.Player(1);
    playBattleData& p0 = battle.board.Player(0);
    ASSERT_TRUE(p1.CardInHand.ContainsKey(11));
    ASSERT_TRUE(p1.CardInHand.Item(11)->Template);
    EXPECT_EQ(p1.CardInHand.Item(11)->Template->ID, 1001);
    // Kept under its GUID without template: cost 0.
    ASSERT_TRUE(p1.CardInHand.ContainsKey(12));
    EXPECT_FALSE(p1.CardInHand.Item(12)->Template);
    EXPECT_EQ(p1.CardInHand.Item(12)->ActualCost(), 0);
    EXPECT_EQ(p1.HandCount(), 2);
    ASSERT_TRUE(p0.CardInHand.ContainsKey(21));
    EXPECT_EQ(p0.CardInHand.Item(21)->Template->ID, 2001);
    EXPECT_EQ(p0.HandCount(), 1);
}

TEST_F(BattleScreenRulesTest, ClearBattlefieldEmptiesBoardHandsAndLocalPlans) {
    for (bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "replay" : "battle");
        TestBattle fresh;
        fresh.state.IsReplay = replay;
        // Two opposite corners and a cell between them, so a walk that missed the first or last
        // row or column would leave a unit standing.
        fresh.board.Unit(1001, 0, 0).Unit(1001, 5, 2).Unit(1001, 3, 1);
        fresh.board.AddHandCard(0, 1001, 1);
        fresh.board.AddHandCard(1, 1001, 2);
        fresh.board.Plan(0, 1001, 1, 1, true, 1).Plan(1, 1001, 4, 1, true, 2);
        BattleScreenRules::ClearBattlefield(fresh.state);
        for (std::int32_t x = 0; x < 6; ++x) {
            for (std::int32_t y = 0; y < 3; ++y) EXPECT_EQ(fresh.state.UnitAt(x, y), nullptr);
        }
        const auto leaves = fresh.state.CallsOf("ShowUnitLeave");
        // Exactly one leave per unit, so empty cells must not cause any display call.
        ASSERT_EQ(leaves.size(), 3u);
        for (const auto& call : leaves) EXPECT_EQ(call.Text(), "ShowUnitLeave(0, 5)");
        EXPECT_EQ(fresh.board.Player(0).HandCount(), 0);
        EXPECT_EQ(fresh.board.Player(1).HandCount(), 0);
        EXPECT_TRUE(fresh.board.Player(0).RoundDeployPlan.empty());
        // Only a replay clears the plans of player 1, the opponent here; hands and board are
        // emptied in both modes.
        EXPECT_EQ(fresh.board.Player(1).RoundDeployPlan.empty(), replay);
    }
}

TEST_F(BattleScreenRulesTest, RespawnUnitRebuildsBuffsFiredEffectsAndLife) {
    auto buff = std::make_shared<UnitBuffMod>();
    buff->ID = 501;
    buff->Data = std::make_shared<UnitData>();
    buff->Data->Attack = 2;
    buff->Data->Life = 5;
    // Goes into the shared buff table, so every battle created in the loop below can look it up.
    GameDatas::Buffs_Dic[501] = buff;

    struct Case {
        const char* name;
        RespawnFighter fighter;
        std::size_t buffs;
        // Null means that no cut may be reported; otherwise the exact error text is expected.
        std::int32_t attack;
        // The error line of a count cut to the most.
        const char* cutLine = nullptr;
    };
    // Fighters read card id, X, Y, life, buff counts and fired effects. Attack starts at 2 and
    // gains 2 per buff: two buffs give 6, and the cap of 1000 gives 2002. The rows at the cap and
    // one past it fix the boundary: 1000 passes without an error line, 1001 is cut to 1000.
    const Case cases[] = {
        {"two of a buff", {1001, 1, 2, 3, {{501, 2}}, {7001, 12}}, 2, 6},
        {"a count of 0 applies nothing", {1001, 1, 2, 3, {{501, 0}}, {}}, 0, 2},
        {"an unknown buff applies nothing", {1001, 1, 2, 3, {{999, 3}}, {}}, 0, 2},
        {"a count at the most is applied that often",
         {1001, 1, 2, 3, {{501, BattleScreenRules::kMaxRespawnBuffCount}}, {}},
         static_cast<std::size_t>(BattleScreenRules::kMaxRespawnBuffCount),
         2 + 2 * BattleScreenRules::kMaxRespawnBuffCount},
        {"one past the most is cut to it",
         {1001, 1, 2, 3, {{501, BattleScreenRules::kMaxRespawnBuffCount + 1}}, {}},
         static_cast<std::size_t>(BattleScreenRules::kMaxRespawnBuffCount),
         2 + 2 * BattleScreenRules::kMaxRespawnBuffCount,
         "BattleScreenRules: buff 501 of fighter 1001 counted 1001; cut to 1000"},
        // A snapshot count of this size held the frame applying it.
        {"a count of a round seed's size is cut to the most",
         {1001, 1, 2, 3, {{501, 1554928527}}, {}},
         static_cast<std::size_t>(BattleScreenRules::kMaxRespawnBuffCount),
         2 + 2 * BattleScreenRules::kMaxRespawnBuffCount,
         "BattleScreenRules: buff 501 of fighter 1001 counted 1554928527; cut to 1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBattle fresh;
        // Opened before the call and renewed for every row, so a line from an earlier row cannot
        // satisfy this one.
        engine::test::ConsoleCapture console;
        BattlefieldUnit* unit = BattleScreenRules::RespawnUnit(fresh.state, c.fighter);
        ASSERT_NE(unit, nullptr);
        // Checked in both directions: a cut must be reported, and a count within the limit must
        // not be.
        EXPECT_EQ(console.Contains("; cut to ", engine::LogKind::Error), c.cutLine != nullptr);
        if (c.cutLine) {
            EXPECT_TRUE(console.Contains(c.cutLine, engine::LogKind::Error));
        }
        EXPECT_EQ(fresh.state.UnitAt(1, 2), unit);
        EXPECT_EQ(unit->Buffs.size(), c.buffs);
        EXPECT_EQ(unit->Data.Attack, c.attack);
        // The snapshot's life wins over what the buffs added.
        EXPECT_EQ(unit->Data.Life, 3);
        std::vector<std::string> fired;
        for (std::int32_t id : c.fighter.Tes) fired.push_back(std::to_string(id));
        // Effect ids 7001 and 12 must be kept as the texts "7001" and "12", in the same order.
        EXPECT_EQ(unit->TriggeredEvents, fired);
        const auto spawned = fresh.state.CallsOf("ShowSpawnedUnit");
        ASSERT_EQ(spawned.size(), 1u);
        EXPECT_EQ(spawned[0].Text(), "ShowSpawnedUnit(1001, 1, 2, 0.2, 0)");
        const auto shown = fresh.state.CallsOf("UpdateUnitDisplay");
        // Guards the back() call that follows. Only the last refresh is compared, because applying
        // buffs may cause earlier ones.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().Text(), "UpdateUnitDisplay(0.2)");
    }
}

TEST_F(BattleScreenRulesTest, RespawnUnitSkipsFightersOffTheBoardOrWithoutCard) {
    // Column 6 and row 3 are each one past the board's last, and 4242 is not in the card table
    // although its cell is valid.
    const RespawnFighter fighters[] = {{1001, 6, 0, 3, {}, {}}, {1001, 0, 3, 3, {}, {}}, {4242, 0, 0, 3, {}, {}}};
    for (const RespawnFighter& fighter : fighters) {
        EXPECT_EQ(BattleScreenRules::RespawnUnit(battle.state, fighter), nullptr);
    }
    // The third fighter named this cell, so the check shows that an unknown card leaves nothing
    // behind on a valid cell.
    EXPECT_EQ(battle.state.UnitAt(0, 0), nullptr);
    EXPECT_EQ(battle.state.CountOf("ShowSpawnedUnit"), 0u);
}

}  // namespace BattleScreenRules_test
