// Whole battles played headless through the phase machine, the clash and the combat rules.

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleRuleError.h"
#include "battle/BattleServices.h"
#include "support/BattleServicesDouble.h"
#include "battle/EffectSettler.h"
#include "battle/TriggeredEvent.h"
#include "support/BattleHarness.h"
#include "support/BoardBuilder.h"
#include "support/ConsoleCapture.h"

namespace BattleHarness_test {

using battle::test::BattleHarness;
using battle::test::BoardBuilder;
using battle::test::HarnessOptions;
using battle::test::HarnessResult;
using battle::test::HarnessRound;

// Pins the millisecond reading to 250, so a winner drawn from the clock can be predicted: the
// round limit test builds its own generator from the same 250 and expects the same result.
class ClockServices : public BattleServicesDouble {
public:
    std::int32_t LocalMilliseconds() const override { return 250; }
};

// Vanilla units: the sample data's footman (1001: 1/2, cost 1) and a few more without abilities.
void DefineVanillaCards() {
    BoardBuilder::UnitCard(1001, 1, 2, RaceEnum::Empire, 1);
    BoardBuilder::UnitCard(1101, 2, 3, RaceEnum::Empire, 2);
    BoardBuilder::UnitCard(1102, 3, 1, RaceEnum::Empire, 2);
    BoardBuilder::UnitCard(1103, 4, 5, RaceEnum::Empire, 4);
    BoardBuilder::UnitCard(1200, 0, 6, RaceEnum::Empire, 1);  // a wall: never attacks
}

// Repeats the ids in order until the deck holds the requested number of cards. Deck({1200, 1200,
// 1200, 1001}, 20) gives five passes over the list, so 15 walls and 5 footmen. The list must not
// be empty when size is above zero, because the index is taken modulo its length.
std::vector<std::int32_t> Deck(std::vector<std::int32_t> ids, std::size_t size) {
    std::vector<std::int32_t> deck;
    for (std::size_t i = 0; deck.size() < size; ++i) deck.push_back(ids[i % ids.size()]);
    return deck;
}

// Both decks hold five copies of each of the four attacking cards, only in a different order. Each
// call returns fresh options with the same fixed chooser seed, so two harnesses built from it
// start from equal input.
HarnessOptions AttackingBattle() {
    HarnessOptions options;
    options.Players[0].Deck = Deck({1001, 1101, 1102, 1103}, 20);
    options.Players[1].Deck = Deck({1102, 1001, 1103, 1101}, 20);
    options.ChooserSeed = 11;
    return options;
}

// Units with attack 0 on both sides take no life, which makes this the quiet base that other tests
// adjust by swapping decks, seeds or rounds.
HarnessOptions WallBattle() {
    HarnessOptions options;
    options.Players[0].Deck = Deck({1200}, 20);
    options.Players[1].Deck = Deck({1200}, 20);
    return options;
}

// Returns the lines that contain the given text, in log order and without their newlines. A last
// line without a newline is still read.
std::vector<std::string> LinesWith(const std::string& log, const std::string& part) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (line.find(part) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

// Log text ("random card draw") that marks a drawn card; the seed test compares only lines that
// carry it.
constexpr const char* kDrawLine = "随机抓牌";

// Runs one battle that ends level and one that ends with unequal lives, both at round 12, and
// checks how the winner is found in each case.
TEST(HeadlessBattle, BattlesThatNoLifeDecidesEndAtTheRoundLimit) {
    DefineVanillaCards();
    struct Case {
        const char* name;
        // Goes to player 1 only; player 0 keeps the pure wall deck in both cases.
        std::vector<std::int32_t> deck1;
        GameOverReason reason;
    };
    const Case cases[] = {
        {"walls against walls", {1200}, GameOverReason::RoundLimitDrawRandomWinner},
        {"walls against a few footmen", {1200, 1200, 1200, 1001}, GameOverReason::RoundLimit},
    };
    for (const Case& c : cases) {
        // Declared before the harness so that it is destroyed after it, since the options carry
        // only a pointer to it.
        ClockServices clock;
        HarnessOptions options = WallBattle();
        options.Players[1].Deck = Deck(c.deck1, 20);
        options.Services = &clock;
        BattleHarness harness(options);
        const HarnessResult result = harness.Run();

        EXPECT_FALSE(result.Stalled) << c.name;
        EXPECT_EQ(result.Rounds, 12) << c.name;
        // One fewer than the rounds: the twelfth round ends the battle and adds no further call.
        EXPECT_EQ(harness.State().CountOf("HandleUnitPhaseEnd"), 11u) << c.name;
        EXPECT_EQ(harness.State().CountOf("GameOver"), 1u) << c.name;
        EXPECT_EQ(harness.State().CurrentPhase, GamePhase::BattleEndPhase) << c.name;
        EXPECT_GT(harness.State().CountOf("ShowSpawnedUnit"), 2u) << c.name;
        // The reason and the winner are dereferenced below, so a missing value has to stop the
        // test here.
        ASSERT_TRUE(result.Reason.has_value()) << c.name;
        ASSERT_TRUE(result.Winner.has_value()) << c.name;
        EXPECT_EQ(*result.Reason, c.reason) << c.name;
        if (c.reason == GameOverReason::RoundLimit) {
            // 1 - winner is the index of the other player: 0 gives 1 and 1 gives 0.
            EXPECT_GT(result.Lives[static_cast<std::size_t>(*result.Winner)],
                      result.Lives[static_cast<std::size_t>(1 - *result.Winner)])
                << c.name;
        } else {
            EXPECT_EQ(result.Lives, (std::array<std::int32_t, 2>{25, 25}));
            // Only the first draw of a generator seeded with the clock's 250 matches the battle's
            // own toss, so nothing may be drawn from coin before this comparison.
            RandomFactory coin(250);
            EXPECT_EQ(*result.Winner, coin.NextInt(2));
        }
    }
}

TEST(HeadlessBattle, AttackersEndTheBattleWhenALifeReachesZero) {
    DefineVanillaCards();
    BattleHarness harness(AttackingBattle());
    const HarnessResult result = harness.Run();

    EXPECT_FALSE(result.Stalled);
    ASSERT_TRUE(result.Reason.has_value());
    ASSERT_EQ(*result.Reason, GameOverReason::PlayerHpZero);
    ASSERT_TRUE(result.Winner.has_value());
    // The last hit can take more life than is left, so the loser is checked for less than 1 and
    // not for exactly 0.
    EXPECT_LT(result.Lives[static_cast<std::size_t>(1 - *result.Winner)], 1);
    EXPECT_GT(result.Lives[static_cast<std::size_t>(*result.Winner)], 0);
    // Ending before round 12 shows that the round limit played no part in the result.
    EXPECT_LT(result.Rounds, 12);
    EXPECT_EQ(harness.State().CountOf("GameOver"), 1u);
    EXPECT_GT(result.RandomDraws, 0);
}

TEST(HeadlessBattle, TheSameSeedsGiveTheSameBattleAndAnotherRoundSeedOtherDraws) {
    DefineVanillaCards();
    BattleHarness first(AttackingBattle());
    const HarnessResult a = first.Run();
    BattleHarness second(AttackingBattle());
    const HarnessResult b = second.Run();
    // The whole log is compared, so any difference in the course of the two battles shows up even
    // where lives and frame counts agree.
    EXPECT_EQ(a.Log, b.Log);
    EXPECT_EQ(a.Lives, b.Lives);
    EXPECT_EQ(a.Frames, b.Frames);
    EXPECT_EQ(a.RandomDraws, b.RandomDraws);
    // Makes sure the marker occurs in the first log. Otherwise the inequality at the end could
    // hold merely because one of the two lists is empty.
    EXPECT_FALSE(LinesWith(a.Log, kDrawLine).empty());

    HarnessOptions reseeded = AttackingBattle();
    // Creates an entry for the first round only, at index 0.
    reseeded.Rounds.resize(1);
    reseeded.Rounds[0].Seed = 424242;  // the next round's draw comes from this generator
    BattleHarness third(reseeded);
    const HarnessResult c = third.Run();
    EXPECT_NE(LinesWith(a.Log, kDrawLine), LinesWith(c.Log, kDrawLine));
}

TEST(HeadlessBattle, TheCardChangeIsConfirmedByTheScreenAndCarriedOut) {
    DefineVanillaCards();
    HarnessOptions options = WallBattle();
    options.PveBattlesFought = 3;
    options.Players[0].Deck = Deck({1001, 1101, 1102, 1103, 1200}, 20);
    // These are hand GUIDs and not card ids, as the key checks below show.
    options.Players[0].CardChange = std::vector<std::int32_t>{1, 3};
    BattleHarness harness(options);
    harness.Start();

    // The screen confirmed once the 30 s were used up; the change then ran and the machine went on to 40.
    EXPECT_EQ(harness.Screen().ChangeCardCalls, 1);
    // An exact comparison: the time left must stop at zero and not slip slightly below it on the
    // last frame.
    EXPECT_EQ(harness.State().CardChangeTimeLeft, 0.0f);
    EXPECT_EQ(harness.State().CurrentPhase, GamePhase::RoundStartPhase);
    // More than 900 frames fits a wait of 30 s at 30 frames a second.
    EXPECT_GT(harness.Result().Frames, 900);
    const playBattleData& player = harness.Board().Player(0);
    // The hand is still four cards although GUIDs 1 and 3 are gone, so two replacements came in
    // under other GUIDs, while GUID 2 was not touched.
    EXPECT_EQ(player.HandCount(), 4);
    EXPECT_FALSE(player.CardInHand.ContainsKey(1));
    EXPECT_FALSE(player.CardInHand.ContainsKey(3));
    EXPECT_TRUE(player.CardInHand.ContainsKey(2));
    EXPECT_EQ(harness.Board().Player(1).HandCount(), 4);

    // Without the card change the machine passes 20 on the next frame and the screen is not asked.
    BattleHarness quick(WallBattle());
    quick.Start();
    EXPECT_EQ(quick.Screen().ChangeCardCalls, 0);
    EXPECT_EQ(quick.Result().Frames, 2);
    EXPECT_EQ(quick.State().CurrentPhase, GamePhase::RoundStartPhase);
}

TEST(HeadlessBattle, AScriptedRoundBurnsPlansAndPaysAsTheRecordSays) {
    DefineVanillaCards();
    HarnessOptions options = WallBattle();
    // With a single kind of card per deck, every card in a hand has the same id and cost, so the
    // expected mana and burn texts hold whichever cards are dealt.
    options.Players[0].Deck = Deck({1101}, 20);  // cost 2
    options.Players[1].Deck = Deck({1001}, 20);  // cost 1
    // With the random draw off for both players, the hand counts at the end follow from the burn
    // and the use alone.
    options.Players[0].RandomDraw = false;
    options.Players[1].RandomDraw = false;
    BattleHarness harness(options);
    harness.Start();
    std::array<std::vector<std::int32_t>, 2> guids;
    for (std::int32_t i = 0; i < 2; ++i) {
        for (const auto& pair : harness.Board().Player(i).CardInHand) guids[i].push_back(pair.Key);
        // Sorting makes guids[i][0] to guids[i][3] name the same cards regardless of the order in
        // which the hand is iterated.
        std::sort(guids[i].begin(), guids[i].end());
        ASSERT_EQ(guids[i].size(), 4u);
    }
    HarnessRound round;
    round.Seed = 77;
    round.Players[0].BurnedGuid = guids[0][3];
    // The card id is left at 0 and the card is found through its GUID: unit 1101 appears on column
    // 2, row 1, the cell given here.
    round.Players[0].Uses = std::vector<CardUsePlan>{CardUsePlan(0, guids[0][0], 1, 2, 1, true)};
    round.Players[1].BurnedGuid = guids[1][0];
    // The burned card cannot be used, and a GUID that is not in the hand is skipped.
    round.Players[1].Uses = std::vector<CardUsePlan>{CardUsePlan(0, guids[1][0], 1, 3, 0, true),
                                                     CardUsePlan(0, 999, 1, 3, 1, true),
                                                     CardUsePlan(0, guids[1][1], 1, 4, 2, true)};
    // The script can only be set after Start, because the GUIDs it refers to exist once the hands
    // are dealt. PlayRound then picks it up as round 1.
    harness.Options().Rounds = {round};
    ASSERT_TRUE(harness.PlayRound());

    // 2 mana in round 1, one more for the burn, less the costs.
    EXPECT_EQ(harness.Board().Player(0).RemainingMana(), 1);
    EXPECT_EQ(harness.Board().Player(1).RemainingMana(), 2);
    const auto burns = harness.State().CallsOf("ShowBurnCardOnClient");
    ASSERT_EQ(burns.size(), 2u);
    EXPECT_EQ(burns[0].Text(), "ShowBurnCardOnClient(0, 1101)");
    EXPECT_EQ(burns[1].Text(), "ShowBurnCardOnClient(1, 1001)");
    ASSERT_NE(harness.State().UnitAt(2, 1), nullptr);
    EXPECT_EQ(harness.State().UnitAt(2, 1)->ID, 1101);
    // Column 3 stays empty: row 0 was meant for the burned card and row 1 for the unknown GUID
    // 999.
    EXPECT_EQ(harness.State().UnitAt(3, 0), nullptr);
    EXPECT_EQ(harness.State().UnitAt(3, 1), nullptr);
    ASSERT_NE(harness.State().UnitAt(4, 2), nullptr);
    // Four cards less one burned and one played leaves two; the skipped uses take nothing from the
    // hand.
    EXPECT_EQ(harness.Board().Player(0).HandCount(), 2);
    EXPECT_EQ(harness.Board().Player(1).HandCount(), 2);
    EXPECT_EQ(harness.State().CurrentPhase, GamePhase::ClashEndPhase);
}

// ---- The legal chooser ----

TEST(LegalChooser, PicksOnlyAffordableCardsOnFreeNormalCellsOfTheOwnHalf) {
    DefineVanillaCards();
    // Several seeds are tried because a single one might never come near an occupied cell or the
    // mana limit.
    for (std::int64_t seed = 1; seed <= 12; ++seed) {
        HarnessOptions options = WallBattle();
        options.ChooserSeed = seed;
        BattleHarness harness(options);
        BoardBuilder& board = harness.Board();
        // The hand costs 1 + 2 + 2 + 4 + 1 + 1 = 11 against 4 mana, so the chooser has to leave
        // cards out. One cell of its half is occupied and another frozen, which gives both cell
        // rules something to exclude.
        board.Hand(1, {1001, 1101, 1102, 1103, 1001, 1200}).Mana(1, 4).Unit(1200, 3, 0).Frozen(4, 1);
        const auto choice = harness.Choose(1);
        ASSERT_TRUE(choice.Uses.has_value());
        std::int32_t cost = 0;
        std::vector<std::pair<std::int32_t, std::int32_t>> cells;
        std::int32_t lastGuid = -1;
        for (const CardUsePlan& use : *choice.Uses) {
            std::shared_ptr<HandCard> card;
            ASSERT_TRUE(board.Player(1).CardInHand.TryGetValue(use.CardGuid, card)) << seed;
            EXPECT_NE(use.CardGuid, choice.BurnedGuid) << seed;
            EXPECT_EQ(use.CardId, card->ID);
            cost += card->ActualCost();
            ASSERT_TRUE(use.IsUnit);
            EXPECT_GE(use.PosX, 3) << seed;
            EXPECT_LE(use.PosX, 5) << seed;
            EXPECT_EQ(harness.State().UnitAt(use.PosX, use.PosY), nullptr) << seed;
            EXPECT_EQ(harness.State().CellStates[use.PosX][use.PosY], CellState::Normal) << seed;
            cells.emplace_back(use.PosX, use.PosY);
            EXPECT_NE(use.CardGuid, lastGuid);
            lastGuid = use.CardGuid;
        }
        // Burning a card adds one mana, so the limit is 5 with a burn and 4 without.
        EXPECT_LE(cost, 4 + (choice.BurnedGuid ? 1 : 0)) << seed;
        std::sort(cells.begin(), cells.end());
        // After sorting, equal cells lie side by side, so finding no equal neighbours proves that
        // no cell was chosen twice.
        EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end()) << seed;
    }
}

TEST(LegalChooser, TheSameChooserSeedChoosesAlike) {
    DefineVanillaCards();
    // Builds a new harness for each call, so nothing but the seed can differ between two choices.
    // The result is returned by value because the harness ends with the call.
    auto choose = [](std::int64_t seed) {
        HarnessOptions options = WallBattle();
        options.ChooserSeed = seed;
        BattleHarness harness(options);
        harness.Board().Hand(0, {1001, 1101, 1102, 1103}).Mana(0, 5);
        const auto choice = harness.Choose(0);
        return std::make_pair(*choice.Uses, choice.BurnedGuid);
    };
    EXPECT_EQ(choose(5), choose(5));
    bool differs = false;
    // Two seeds may happen to choose alike, so seeds 6 to 19 are tried until one differs from seed
    // 5.
    for (std::int64_t seed = 6; seed < 20 && !differs; ++seed) differs = choose(seed) != choose(5);
    EXPECT_TRUE(differs);
}

// ---- Faults ----

TEST(HeadlessBattleFaults, AnOffBoardUseAndAnUnknownCardAreLoggedAndSkipped) {
    DefineVanillaCards();
    engine::test::ConsoleCapture console;
    HarnessOptions options = WallBattle();
    options.Players[0].Deck = Deck({1001}, 20);
    options.Rounds.resize(1);
    // Sets a present but empty list, so player 1 plays nothing this round; the empty board and the
    // zero spawn count below depend on it.
    options.Rounds[0].Players[1].Uses.emplace();
    BattleHarness harness(options);
    harness.Start();
    // A reference and not a copy, so the checks after PlayRound read the state the round left
    // behind.
    const playBattleData& player = harness.Board().Player(0);
    std::vector<std::int32_t> guids;
    for (const auto& pair : player.CardInHand) guids.push_back(pair.Key);
    std::sort(guids.begin(), guids.end());
    ASSERT_GE(guids.size(), 2u);
    // A take-back column from the server, and a card id the card table lacks on a free cell.
    harness.Options().Rounds[0].Players[0].Uses = std::vector<CardUsePlan>{
        CardUsePlan(0, guids[0], 1, 101, 1, true),
        CardUsePlan(987654, guids[1], 1, 1, 1, true),
    };
    ASSERT_TRUE(harness.PlayRound());

    EXPECT_TRUE(console.Contains("987654", engine::LogKind::Error));
    // At least one error for each of the two bad uses.
    EXPECT_GE(console.Count(engine::LogKind::Error), 2);
    // Both uses were played (the cards left the hand) and nothing was placed.
    EXPECT_EQ(player.RoundUnitCardsPlayed, 2);
    EXPECT_FALSE(player.CardInHand.ContainsKey(guids[0]));
    EXPECT_FALSE(player.CardInHand.ContainsKey(guids[1]));
    EXPECT_TRUE(player.RoundDeployPlan.empty());
    for (std::int32_t x = 0; x < BattleState::BoardColumns; ++x) {
        for (std::int32_t y = 0; y < BattleState::BoardRows; ++y) {
            EXPECT_EQ(harness.State().UnitAt(x, y), nullptr) << x << "," << y;
        }
    }
    EXPECT_EQ(harness.State().CountOf("ShowSpawnedUnit"), 0u);
    // The battle goes on.
    const HarnessResult result = harness.Run();
    EXPECT_FALSE(result.Stalled);
    EXPECT_EQ(result.Rounds, 12);
}

// Throws from inside the settlement, as a rule failure would.
class ThrowingSettler : public EffectSettler {
public:
    // Ignores its arguments and always throws; the message is looked up in the console output by
    // the test below.
    float SettleByEffectType(BattleState&, const EffectData&, std::int32_t, TriggeredEvent&) override {
        throw BattleRuleError("the hand already holds GUID 9");
    }
};

TEST(HeadlessBattleFaults, ASettlementThatThrowsDropsTheClashRoutine) {
    DefineVanillaCards();
    // The event fires when a unit enters. Binding it to card 1300 is what leads the battle into
    // the settler, since the other cards have no abilities.
    BoardBuilder::Event("ScriptedEnter", AbilityTriggerTiming::UnitEnter, 1, EffectType::Damage, 1);
    auto card = BoardBuilder::UnitCard(1300, 1, 3, RaceEnum::Empire, 1);
    BoardBuilder::Bind(*card, &BoundTriggerEffects::EffectSelf1, "ScriptedEnter");
    engine::test::ConsoleCapture console;
    HarnessOptions options = WallBattle();
    options.Players[0].Deck = Deck({1300}, 20);
    BattleHarness harness(options);
    ThrowingSettler settler;
    // Put in place before Run, so the first 1300 to enter the board already meets the throwing
    // settler.
    harness.State().effectSettler = &settler;

    HarnessResult result;
    // The exception must be caught within the battle and not reach the caller. The result is
    // declared outside so that it can still be checked afterwards.
    EXPECT_NO_THROW(result = harness.Run());
    EXPECT_TRUE(result.Stalled);
    EXPECT_EQ(result.Rounds, 1);
    // The routine is gone and the phase stays at the clash animation, which is why the harness
    // reports a stall in round 1 instead of playing on.
    EXPECT_FALSE(harness.State().unitproc.has_value());
    EXPECT_EQ(harness.State().CurrentPhase, GamePhase::ClashAnimationPhase);
    // Exactly one line: the failure is logged once and not repeated on later frames.
    EXPECT_EQ(LinesWith(result.Log, "战斗过程异常").size(), 1u);
    EXPECT_TRUE(console.Contains("the hand already holds GUID 9", engine::LogKind::Error));
}

}  // namespace BattleHarness_test
