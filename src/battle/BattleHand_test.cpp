/*
 * Checks the hand and library operations against a state that records its hook calls and debug
 * output. Most cases are table rows: the shared test body defines the cards, lets the row arrange
 * a board and act, then compares the result, the bounds of the random draws and the state left
 * behind. A second table pins the exact log line of each draw site under one fixed seed. The
 * single tests at the end cover what a row cannot hold, such as a thrown error, a recording
 * screen, a guided battle or units on the board. Expected cards depend on the seeds and on
 * candidate order, so changing either moves the picks.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleRuleError.h"
#include "battle/BattleServices.h"
#include "support/BattleServicesDouble.h"
#include "battle/BattleState.h"
#include "engine/console/ConsoleHub.h"
#include "support/BoardBuilder.h"
#include "support/ConsoleCapture.h"

namespace BattleHand_test {

using battle::test::BoardBuilder;
using battle::test::RecordingBattleState;
using battle::test::TestBattle;
using Gain = BattleState::CardGainDisplayEnum;

// Written out again because the constants in BattleHand.cpp have internal linkage. A key changed
// there has to be changed here too.
constexpr const char* kHandFullTip = "brul_战场提示_手牌上限无法抓牌";
constexpr const char* kNoCardTip = "brul_战场提示_无牌可抓";

// Units 101-110 cost 1-10 (110 is legendary, 109 epic), 201-205 and 1000-1029 cost 1, supports 301-303.
void DefineCards() {
    // The cost is the id minus 100, so a search for cost 5 or more matches 105 to 110. Id 999 is
    // deliberately left undefined and serves as the unknown card.
    for (std::int32_t id = 101; id <= 110; ++id) BoardBuilder::UnitCard(id, 1, 1, RaceEnum::Empire, id - 100);
    for (std::int32_t id = 201; id <= 205; ++id) BoardBuilder::UnitCard(id, 1, 1);
    for (std::int32_t id = 1000; id < 1030; ++id) BoardBuilder::UnitCard(id, 1, 1);
    for (std::int32_t id = 301; id <= 303; ++id) BoardBuilder::SupportCard(id, "");
    // Repeats the stats given by the loop, so only the rarity set through the returned pointer
    // differs.
    BoardBuilder::UnitCard(110, 1, 1, RaceEnum::Empire, 10)->Rarity = CardRarity::Legendary;
    BoardBuilder::UnitCard(109, 1, 1, RaceEnum::Empire, 9)->Rarity = CardRarity::Epic;
}

// The bounds of the draw-log lines, in order.
std::vector<std::int32_t> DrawBounds(const RecordingBattleState& state) {
    std::vector<std::int32_t> bounds;
    for (const auto& call : state.CallsOf("Logdebug")) {
        // A draw line has six arguments: tag, drawn value, the bound label, the bound, the seed
        // label and the seed. Checking both the count and the label keeps ordinary debug lines
        // out.
        if (call.args.size() == 6 && call.args[2].IsText() && call.args[2].As<std::string>() == " == bound == ") {
            bounds.push_back(call.args[3].As<std::int32_t>());
        }
    }
    return bounds;
}

// Each debug line as the client state joins it.
std::vector<std::string> DebugLines(const RecordingBattleState& state) {
    std::vector<std::string> lines;
    // Combine puts two spaces after each argument, the last one included. That explains the gaps
    // and the trailing spaces in the expected texts.
    for (const auto& call : state.CallsOf("Logdebug")) lines.push_back(FLogger::Combine(FLogger::Args(call.args)));
    return lines;
}

bool HasLineContaining(const RecordingBattleState& state, const std::string& part) {
    const auto lines = DebugLines(state);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// The hand's card ids by ascending GUID.
std::vector<std::int32_t> HandIds(const playBattleData& player) {
    std::vector<std::pair<std::int32_t, std::int32_t>> cards;
    for (const auto& pair : player.CardInHand) cards.emplace_back(pair.Key, pair.Value->ID);
    // Pairs sort by their first member, the GUID. Since new cards take rising serials, the ids
    // come out in the order the cards were gained, apart from GUIDs a test sets itself.
    std::sort(cards.begin(), cards.end());
    std::vector<std::int32_t> ids;
    for (const auto& card : cards) ids.push_back(card.second);
    return ids;
}

std::vector<std::string> TipKeys(const RecordingBattleState& state) {
    std::vector<std::string> keys;
    for (const auto& call : state.CallsOf("ShowCenterTipOnClient")) keys.push_back(call.args[0].As<std::string>());
    return keys;
}

// The index counts the recorded arguments, not the hook's parameters. ShowCardGainedOnClient is
// recorded without its card, as player, delay, display, so index 2 is the display.
std::vector<std::int32_t> IntArgs(const RecordingBattleState& state, const std::string& hook, std::size_t index) {
    std::vector<std::int32_t> values;
    for (const auto& call : state.CallsOf(hook)) values.push_back(call.args[index].As<std::int32_t>());
    return values;
}

// Nine cards reach the hand limit and use serials 0 to 8. Deck and library are filled so that the
// hand is the sole reason to refuse a card.
void FullHandOfNine(TestBattle& b) {
    b.board.Deck(0, {101}).Library(0, {101, 102});
    b.board.Hand(0, {101, 101, 101, 101, 101, 101, 101, 101, 101});
    b.board.Player(0).RandomDraw = true;
}

// GUIDs 0, 1 and 2, of which 1 alone is unexposed. An insight has a single candidate here, so the
// rows need no seed.
void HandOfThreeOneUnexposed(TestBattle& b) {
    b.board.AddHandCard(0, 101, 0, true);
    b.board.AddHandCard(0, 102, 1, false);
    b.board.AddHandCard(0, 103, 2, true);
}

// GUIDs 0 to 4 hold the ids 101 to 105. The seed fixes which of them the cost changes pick.
void HandOfFive(TestBattle& b) { b.board.Hand(0, {101, 102, 103, 104, 105}).Seed(11); }

// The one-card deck is there to pass the empty-deck test; the replacements come from the four
// library cards, as RandomDraw is on.
void MulliganBoard(TestBattle& b, std::int32_t player) {
    b.board.Hand(player, {101, 102, 103, 104, 105}).Deck(player, {201}).Library(player, {201, 202, 203, 204}).Seed(11);
    b.board.Player(player).RandomDraw = true;
}

// GUIDs, not card ids: on the mulligan board they stand for 102, 103 and 104.
const std::vector<std::int32_t> kGivenBack = {1, 2, 3};

// One row of the table. The members are plain function pointers, so the lambdas in the rows cannot
// capture and reach everything through the TestBattle they are given.
struct HandCase {
    const char* name;
    void (*arrange)(TestBattle&);
    std::int32_t (*act)(TestBattle&);
    // What act returns: a GUID, a card id or a count, a bool as 0 or 1, or a fixed 0 where the
    // operation returns nothing.
    std::int32_t result;
    // The bound of each random draw in order. An empty list asserts that no random number was
    // logged, which matters because an extra draw would shift all later ones.
    std::vector<std::int32_t> bounds;
    void (*check)(TestBattle&);
};

const HandCase kHandCases[] = {
    {"FullHandDrawsNothing",
     FullHandOfNine,
     [](TestBattle& b) { return b.state.DrawCards(1, b.board.Player(0), 0.5f); },
     0,
     {},
     [](TestBattle& b) {
         EXPECT_EQ(b.board.Player(0).HandCount(), 9);
         EXPECT_EQ(b.board.Player(0).CardInLib.size(), 2u);
         EXPECT_EQ(TipKeys(b.state), std::vector<std::string>{kHandFullTip});
         // The second recorded argument is the player's name, passed along for the tip text.
         EXPECT_EQ(b.state.CallsOf("ShowCenterTipOnClient")[0].Text(),
                   std::string("ShowCenterTipOnClient(") + kHandFullTip + ", P0)");
         EXPECT_EQ(b.state.CountOf("ShowCardGainedOnClient"), 0u);
     }},
    {"FullHandRefusesAGiftWithoutUsingASerial",
     FullHandOfNine,
     [](TestBattle& b) { return b.state.GivePlayerCard(b.board.Player(0), 102, Gain::FromBoard, 0, false); },
     -1,
     {},
     [](TestBattle& b) {
         // Still the value left by the nine cards of the arrangement: the refusal happens before a
         // serial is taken.
         EXPECT_EQ(b.state.CardSerial, 9);
         EXPECT_EQ(TipKeys(b.state), std::vector<std::string>{kHandFullTip});
     }},
    {"FixedOrderCyclesTheDeckAndKeepsTheLibrary",
     [](TestBattle& b) {
         std::vector<std::int32_t> deck;
         for (std::int32_t id = 1000; id < 1030; ++id) deck.push_back(id);
         // Position 29 is the last of 30 cards, so three draws cross the end of the deck. The
         // library ids 5 and 6 have no definition, which does no harm because a fixed-order draw
         // never reads them.
         b.board.Deck(0, deck).Library(0, {5, 6}).PlayerField(0, &playBattleData::FixedDrawOrder, 29);
     },
     [](TestBattle& b) { return b.state.DrawCards(3, b.board.Player(0), 0); },
     3,
     {},
     [](TestBattle& b) {
         EXPECT_EQ(HandIds(b.board.Player(0)), (std::vector<std::int32_t>{1029, 1000, 1001}));
         EXPECT_EQ(b.board.Player(0).FixedDrawOrder, 2);
         EXPECT_EQ(b.board.Player(0).CardInLib, (std::vector<std::int32_t>{5, 6}));
         EXPECT_EQ(IntArgs(b.state, "ShowCardGainedOnClient", 2), (std::vector<std::int32_t>{1, 1, 1}));  // FromLibrary
     }},
    {"OneCardLibraryDrawsOnceThenStops",
     [](TestBattle& b) {
         // The library card differs from the deck card, so finding 104 in the hand proves that a
         // random draw takes from the library.
         b.board.Deck(0, {101}).Library(0, {104});
         b.board.Player(0).RandomDraw = true;
     },
     [](TestBattle& b) { return b.state.DrawCards(2, b.board.Player(0), 0); },
     1,
     {1},
     [](TestBattle& b) {
         EXPECT_TRUE(b.board.Player(0).CardInLib.empty());
         EXPECT_EQ(HandIds(b.board.Player(0)), std::vector<std::int32_t>{104});
         // The second pass finds the library empty and shows this tip; the card already drawn
         // stays, hence a result of 1.
         EXPECT_EQ(TipKeys(b.state), std::vector<std::string>{kNoCardTip});
     }},
    {"OpponentsEmptyLibraryStopsSilently",
     [](TestBattle& b) {
         b.board.Deck(1, {101});
         // DrawCards treats a player as local when playerID equals the services' PlayerId, so
         // another id silences both tip and log.
         b.board.Player(1).playerID = 5;  // not the signed-in player
     },
     [](TestBattle& b) { return b.state.DrawCards(1, b.board.Player(1), 0); },
     0,
     {},
     [](TestBattle& b) {
         EXPECT_TRUE(TipKeys(b.state).empty());
         EXPECT_EQ(b.state.CountOf("Logdebug"), 0u);
     }},
    {"NoDeckShowsItsTip",
     [](TestBattle& b) { b.board.Library(0, {101}); },
     [](TestBattle& b) { return b.state.DrawCards(1, b.board.Player(0), 0); },
     0,
     {},
     [](TestBattle& b) {
         // Draw and search use different tip keys for a missing deck: brul_paiku here, brul_无牌库 in
         // SearchCardByCondition.
         EXPECT_EQ(TipKeys(b.state), std::vector<std::string>{"brul_paiku"});
         EXPECT_TRUE(HasLineContaining(b.state, "P0  ：无牌库配置，无法抓牌  "));
     }},
    {"SearchSpellInFixedOrderDrawsNothing",
     [](TestBattle& b) {
         // RandomDraw is left unset, so the search gives up although 301 in the library would
         // match.
         b.board.Deck(0, {301}).Library(0, {301, 101});
     },
     [](TestBattle& b) { return b.state.SearchSpell(b.board.Player(0), 0); },
     -1,
     {},
     [](TestBattle& b) {
         EXPECT_EQ(b.board.Player(0).CardInLib, (std::vector<std::int32_t>{301, 101}));
         EXPECT_EQ(b.board.Player(0).HandCount(), 0);
         EXPECT_EQ(b.state.Calls().size(), 0u);
     }},
    {"SearchTakesTheFirstCopyOfTheMatch",
     [](TestBattle& b) {
         // 999 has no definition and is no candidate.
         b.board.Deck(0, {101}).Library(0, {101, 999, 105, 106, 105}).Seed(11);
         b.board.Player(0).RandomDraw = true;
     },
     [](TestBattle& b) { return b.state.SearchCardCostAtLeast(b.board.Player(0), 5, 0); },
     105,
     {3},
     [](TestBattle& b) {
         // Candidates are 105, 106, 105, hence the bound of 3. Whether the pick was the first or
         // the last 105, the copy at index 2 goes, and the one behind 106 stays.
         EXPECT_EQ(b.board.Player(0).CardInLib, (std::vector<std::int32_t>{101, 999, 106, 105}));
         EXPECT_EQ(HandIds(b.board.Player(0)), std::vector<std::int32_t>{105});
     }},
    {"SearchWithoutAMatchDrawsNothing",
     [](TestBattle& b) {
         b.board.Deck(0, {101}).Library(0, {101, 102, 301});
         b.board.Player(0).RandomDraw = true;
     },
     [](TestBattle& b) {
         // Both searches return -1 for no match, so the expected sum is -2.
         return b.state.SearchLegendary(b.board.Player(0), 0) + b.state.SearchEpic(b.board.Player(0), 0);
     },
     -2,
     {},
     [](TestBattle& b) { EXPECT_EQ(b.board.Player(0).CardInLib.size(), 3u); }},
    {"SearchIntoAFullHand",
     FullHandOfNine,
     [](TestBattle& b) { return b.state.SearchCardCostAtLeast(b.board.Player(0), 0, 0); },
     -1,
     {},
     [](TestBattle& b) {
         // A minimum cost of 0 would match both library cards; the full hand ends the search
         // before candidates are collected.
         EXPECT_EQ(TipKeys(b.state), std::vector<std::string>{kHandFullTip});
         EXPECT_EQ(b.board.Player(0).CardInLib.size(), 2u);
     }},
    {"ShowGetCardGivesAHiddenLibraryCard",
     [](TestBattle&) {},
     [](TestBattle& b) {
         b.state.ShowGetCard(b.board.Player(0), 103, 0.5f);
         return 0;
     },
     0,
     {},
     [](TestBattle& b) {
         EXPECT_FALSE(b.board.Player(0).CardInHand.Item(0)->Exposed);
         // Recorded as player 0, delay 0.5 and display 1, which is FromLibrary.
         EXPECT_EQ(b.state.CallsOf("ShowCardGainedOnClient")[0].Text(), "ShowCardGainedOnClient(0, 0.5, 1)");
     }},
    {"FixedOrderFromANegativePositionStartsAtZero",
     [](TestBattle& b) {
         b.board.Deck(0, {1000, 1001}).Library(0, {5});
     },  // FixedDrawOrder is -1
     [](TestBattle& b) {
         // The capture lives inside act so that it counts just the errors of this draw. It ends
         // with the lambda, and the check below could no longer ask it.
         engine::test::ConsoleCapture console;
         const std::int32_t drawn = b.state.DrawCards(1, b.board.Player(0), 0);
         EXPECT_EQ(console.Count(engine::LogKind::Error), 1);
         return drawn;
     },
     1,
     {},
     [](TestBattle& b) {
         EXPECT_EQ(HandIds(b.board.Player(0)), std::vector<std::int32_t>{1000});
         EXPECT_EQ(b.board.Player(0).FixedDrawOrder, 1);
     }},
    {"OpponentMulliganLosesDrawsThenReturnsTheCards",
     [](TestBattle& b) { MulliganBoard(b, 1); },
     [](TestBattle& b) {
         b.state.ExecuteCardChange(&kGivenBack, b.board.Player(1));
         return 0;
     },
     0,
     {4, 3, 2},
     [](TestBattle& b) {
         const playBattleData& p = b.board.Player(1);
         // Drawn 203, 204, 201 from 201-204; the given-back ids follow in the given order.
         EXPECT_EQ(p.CardInLib, (std::vector<std::int32_t>{202, 102, 103, 104}));
         // 101 and 105 kept GUIDs 0 and 4. The replacements carry the serials 5, 6 and 7, so they
         // follow in the order drawn.
         EXPECT_EQ(HandIds(p), (std::vector<std::int32_t>{101, 105, 203, 204, 201}));
         // Argument 0 is the GUID. Player 1 is not the local player, so each loss goes through
         // LoseCard and its hook.
         EXPECT_EQ(IntArgs(b.state, "ShowHandCardLossOnClient", 0), kGivenBack);
         EXPECT_EQ(IntArgs(b.state, "HandleCardChangeReplay", 0), kGivenBack);
         EXPECT_EQ(IntArgs(b.state, "SyncStateAfterCardChangeDraw", 0), std::vector<std::int32_t>{1});
         EXPECT_TRUE(p.CardChangeDone);
         EXPECT_EQ(DebugLines(b.state).back(), "换牌结束 ==   P1  ");
     }},
    {"LocalMulliganRemovesWithoutTheLossHook",
     [](TestBattle& b) { MulliganBoard(b, 0); },
     [](TestBattle& b) {
         b.state.ExecuteCardChange(&kGivenBack, b.board.Player(0));
         return 0;
     },
     0,
     {4, 3, 2},
     [](TestBattle& b) {
         EXPECT_EQ(b.board.Player(0).CardInLib, (std::vector<std::int32_t>{202, 102, 103, 104}));
         EXPECT_EQ(b.state.CountOf("ShowHandCardLossOnClient"), 0u);
         // The hand still counts 5 for GUID 1, because the entry is logged before the removal.
         EXPECT_TRUE(HasLineContaining(
             b.state, "P0  ：提前换卡表现后刷新换卡 失去卡牌【  U102  】，剩余手牌=  5  GUID == 【  1  】  "));
         EXPECT_TRUE(b.board.Player(0).CardChangeDone);
     }},
    {"ReplayMulliganAlwaysUsesTheLossHook",
     [](TestBattle& b) { MulliganBoard(b, 0); },
     [](TestBattle& b) {
         b.state.ReplayExecuteCardChange(&kGivenBack, b.board.Player(0));
         return 0;
     },
     0,
     {4, 3, 2},
     [](TestBattle& b) {
         // The same board and player as the local case, yet the losses are shown: a replay has no
         // preview that already took the cards away.
         EXPECT_EQ(IntArgs(b.state, "ShowHandCardLossOnClient", 0), kGivenBack);
         EXPECT_EQ(DebugLines(b.state).back(), "录像换牌结束 ==   P0  ");
     }},
    {"AbsentChangeListOnlyEndsTheChange",
     [](TestBattle& b) { MulliganBoard(b, 1); },
     [](TestBattle& b) {
         b.state.ExecuteCardChange(nullptr, b.board.Player(1));
         return 0;
     },
     0,
     {},
     [](TestBattle& b) {
         // No list means no loss and no draw, but the change still ends with its sync and its done
         // flag.
         EXPECT_EQ(b.board.Player(1).HandCount(), 5);
         EXPECT_TRUE(b.board.Player(1).CardChangeDone);
         EXPECT_EQ(b.state.CountOf("SyncStateAfterCardChangeDraw"), 1u);
     }},
    {"ComputerPlayersChangeIsNotCarriedOut",
     [](TestBattle& b) {
         MulliganBoard(b, 1);
         b.board.Player(1).IsAI = true;
     },
     [](TestBattle& b) {
         b.state.ExecuteCardChange(&kGivenBack, b.board.Player(1));
         return 0;
     },
     0,
     {},
     [](TestBattle& b) {
         // Nothing was recorded, not even a debug line, and CardChangeDone is untouched: the early
         // return comes before all of it.
         EXPECT_EQ(b.state.Calls().size(), 0u);
         EXPECT_FALSE(b.board.Player(1).CardChangeDone);
     }},
    {"AdjustCostCountZeroTakesTheWholeHand",
     HandOfFive,
     [](TestBattle& b) { return static_cast<std::int32_t>(b.state.AdjustCost(0, -1, b.board.Player(0), 0)); },
     1,
     {5, 4, 3, 2, 1},
     [](TestBattle& b) {
         // A count of 0 reaches all five cards, once each, as the falling bounds 5 to 1 show.
         for (const auto& pair : b.board.Player(0).CardInHand) EXPECT_EQ(pair.Value->PermanentCostModifier, -1);
         EXPECT_EQ(b.state.CountOf("UpdateHandCostsOnClient"), 5u);
         EXPECT_EQ(b.state.CountOf("ShowExposedCardOnClient"), 0u);
     }},
    {"AdjustCostPicksByAscendingGuid",
     HandOfFive,
     [](TestBattle& b) { return static_cast<std::int32_t>(b.state.AdjustCost(2, 3, b.board.Player(0), 0)); },
     1,
     {5, 4},
     [](TestBattle& b) {
         // Index 3 of 0-4, then index 2 of 0, 1, 2, 4.
         for (const auto& pair : b.board.Player(0).CardInHand) {
             // The first pick is GUID 3. Once it is removed, index 2 means GUID 2, which would be
             // GUID 3 again if the candidates were not shortened.
             EXPECT_EQ(pair.Value->PermanentCostModifier, pair.Key == 2 || pair.Key == 3 ? 3 : 0) << pair.Key;
         }
     }},
    {"AdjustCostNegativeCountDoesNothing",
     HandOfFive,
     [](TestBattle& b) { return static_cast<std::int32_t>(b.state.AdjustCost(-1, 3, b.board.Player(0), 0)); },
     0,
     {},
     [](TestBattle& b) { EXPECT_EQ(b.state.Calls().size(), 0u); }},
    {"InsightTwoWithOneUnexposedCard",
     HandOfThreeOneUnexposed,
     [](TestBattle& b) { return static_cast<std::int32_t>(b.state.Insight(2, b.board.Player(0), 0.25f)); },
     1,
     {1},
     [](TestBattle& b) {
         EXPECT_TRUE(b.board.Player(0).CardInHand.Item(1)->Exposed);
         // Two reveals were asked for, but the one candidate is used up after the first. ASSERT
         // stops here on a mismatch, so the access to entry 0 below stays in range.
         ASSERT_EQ(b.state.CountOf("ShowExposedCardOnClient"), 1u);
         EXPECT_EQ(b.state.CallsOf("ShowExposedCardOnClient")[0].Text(), "ShowExposedCardOnClient(1, 0.25)");
     }},
    {"InsightZeroRevealsNothing",
     HandOfThreeOneUnexposed,
     [](TestBattle& b) { return static_cast<std::int32_t>(b.state.Insight(0, b.board.Player(0), 0)); },
     0,
     {},
     [](TestBattle& b) { EXPECT_FALSE(b.board.Player(0).CardInHand.Item(1)->Exposed); }},
    {"InsightAndAdjustCostTakesUnexposedCardsOnly",
     HandOfThreeOneUnexposed,
     [](TestBattle& b) { return static_cast<std::int32_t>(b.state.InsightAndAdjustCost(0, -2, b.board.Player(0), 0)); },
     1,
     {1},
     [](TestBattle& b) {
         const playBattleData& p = b.board.Player(0);
         EXPECT_TRUE(p.CardInHand.Item(1)->Exposed);
         EXPECT_EQ(p.CardInHand.Item(1)->PermanentCostModifier, -2);
         // The exposed cards at GUIDs 0 and 2 keep their cost, although a count of 0 asks for as
         // many as possible.
         EXPECT_EQ(p.CardInHand.Item(0)->PermanentCostModifier, 0);
         EXPECT_EQ(p.CardInHand.Item(2)->PermanentCostModifier, 0);
         std::vector<std::string> order;
         for (const auto& call : b.state.Calls()) {
             // Leaves out the debug lines so that the list shows the hook order alone: the reveal
             // has to come before the cost update.
             if (call.name != "Logdebug") order.push_back(call.name);
         }
         EXPECT_EQ(order, (std::vector<std::string>{"ShowExposedCardOnClient", "UpdateHandCostsOnClient"}));
     }},
    {"OpponentLibraryDrawCopiesAndRemovesNothing",
     [](TestBattle& b) {
         // The library holds one card and the deck five. Two draws, both with bound 5, show that
         // the library neither limits the pick nor shrinks.
         b.board.Deck(1, {201, 202, 203, 204, 205}).Library(1, {201}).Seed(7);
     },
     [](TestBattle& b) { return b.state.DrawFromOpponentLibrary(2, b.board.Player(0)); },
     2,
     {5, 5},
     [](TestBattle& b) {
         EXPECT_EQ(b.board.Player(1).Deck, (std::vector<std::int32_t>{201, 202, 203, 204, 205}));
         EXPECT_EQ(b.board.Player(1).CardInLib, std::vector<std::int32_t>{201});
         EXPECT_EQ(HandIds(b.board.Player(0)), (std::vector<std::int32_t>{202, 205}));
     }},
    {"OpponentLibraryEmptyTipsTheDrawingPlayer",
     [](TestBattle& b) {
         b.board.Deck(1, {201});
         b.board.Player(0).playerID = 5;  // shown for either player
     },
     [](TestBattle& b) { return b.state.DrawFromOpponentLibrary(1, b.board.Player(0)); },
     0,
     {},
     [](TestBattle& b) {
         EXPECT_EQ(TipKeys(b.state), std::vector<std::string>{kNoCardTip});
         // The tip names P0, who is drawing, while the debug line checked next names P1, whose
         // library is empty.
         EXPECT_EQ(b.state.CallsOf("ShowCenterTipOnClient")[0].Text(),
                   std::string("ShowCenterTipOnClient(") + kNoCardTip + ", P0)");
         EXPECT_TRUE(HasLineContaining(b.state, "P1  ：牌库已空无法抓牌  "));
     }},
    {"RandomDiscardPicksFromSortedGuids",
     [](TestBattle& b) {
         // Cards enter out of order, with GUID 40 as id 104, 10 as 101, 30 as 103 and 20 as 102.
         // Without sorting, index 2 would not have to be GUID 30.
         for (const std::int32_t guid : {40, 10, 30, 20}) b.board.AddHandCard(0, 100 + guid / 10, guid);
         b.board.Seed(7);
     },
     [](TestBattle& b) { return static_cast<std::int32_t>(b.state.LoseRandomCards(b.board.Player(0), 0.5f)); },
     1,
     {4},
     [](TestBattle& b) {
         // Index 2 of 10, 20, 30, 40.
         EXPECT_FALSE(b.board.Player(0).CardInHand.ContainsKey(30));
         EXPECT_EQ(b.state.CountOf("DiscardHint"), 1u);
         // Recorded as GUID, display and delay; display 1 is Discarded.
         EXPECT_EQ(b.state.CallsOf("ShowHandCardLossOnClient")[0].Text(), "ShowHandCardLossOnClient(30, 1, 0.5)");
         const auto lines = DebugLines(b.state);
         // Candidates, random draw, choice and loss, in that order. Entry 1 is the draw line,
         // whose exact text is checked in the draw-site table.
         ASSERT_EQ(lines.size(), 4u);
         EXPECT_EQ(lines[0], "P0  ：随机弃牌 候选GUID ==   [10;20;30;40;]  ");
         EXPECT_EQ(lines[2], "P0  ：随机弃牌 选中GUID ==   30   其余候选GUID ==   [10;20;40;]  ");
         EXPECT_EQ(lines[3], "P0  ：失去卡牌【  U103  】，剩余手牌=  4  GUID == 【  30  】  ");
     }},
    {"RandomDiscardOfAnEmptyHand",
     [](TestBattle&) {},
     [](TestBattle& b) { return static_cast<std::int32_t>(b.state.LoseRandomCards(b.board.Player(0), 0)); },
     0,
     {},
     [](TestBattle& b) { EXPECT_EQ(DebugLines(b.state), std::vector<std::string>{"P0  ：没有手牌，无法弃牌  "}); }},
    {"BurnedCardReturnsPastTheHandLimit",
     FullHandOfNine,
     [](TestBattle& b) { return b.state.ReturnBurnedCard(b.board.Player(0), 102, 77, Gain::AppearDirectly, 0, false); },
     77,
     {},
     [](TestBattle& b) {
         EXPECT_EQ(b.board.Player(0).HandCount(), 10);
         EXPECT_EQ(b.board.Player(0).CardInHand.Item(77)->ID, 102);
         // The returned card keeps the caller's GUID 77, so the counter stays where the nine
         // arranged cards left it.
         EXPECT_EQ(b.state.CardSerial, 9);
         EXPECT_EQ(b.state.CallsOf("ShowCardGainedOnClient")[0].Text(), "ShowCardGainedOnClient(0, 0, 0)");
     }},
    {"UnknownBurnedCardStaysOut",
     [](TestBattle&) {},
     [](TestBattle& b) { return b.state.ReturnBurnedCard(b.board.Player(0), 999, 77, Gain::AppearDirectly, 0, false); },
     -1,
     {},
     [](TestBattle& b) {
         EXPECT_EQ(b.board.Player(0).HandCount(), 0);
         EXPECT_EQ(DebugLines(b.state),
                   std::vector<std::string>{"P0  ：未出拳 烧卡后返还卡牌异常 卡牌ID=  999  卡牌GUID ==   77  "});
     }},
    {"UnknownCardIdUsesASerialButGivesNothing",
     [](TestBattle&) {},
     [](TestBattle& b) { return b.state.GivePlayerCard(b.board.Player(0), 999, Gain::FromLibrary, 0, false); },
     -1,
     {},
     [](TestBattle& b) {
         // The serial is taken before the definition is looked up, so the failed gift still moves
         // the counter from 0 to 1.
         EXPECT_EQ(b.state.CardSerial, 1);
         EXPECT_EQ(b.board.Player(0).HandCount(), 0);
         EXPECT_EQ(DebugLines(b.state), std::vector<std::string>{"P0  ：获得卡牌异常ID=  999  "});
     }},
    {"GiftTakesTheNextSerial",
     [](TestBattle& b) { b.board.Counter(&BattleState::CardSerial, 41); },
     [](TestBattle& b) { return b.state.GivePlayerCard(b.board.Player(0), 102, Gain::FromBoard, 0.75f, true); },
     41,
     {},
     [](TestBattle& b) {
         EXPECT_EQ(b.state.CardSerial, 42);
         EXPECT_TRUE(b.board.Player(0).CardInHand.Item(41)->Exposed);
         EXPECT_EQ(DebugLines(b.state),
                   std::vector<std::string>{"P0  ：获得卡牌【  U102  】手牌数=  1  卡牌GUID ==   41  "});
         // Display 2 is FromBoard; the delay is passed through unchanged.
         EXPECT_EQ(b.state.CallsOf("ShowCardGainedOnClient")[0].Text(), "ShowCardGainedOnClient(0, 0.75, 2)");
     }},
};

// GoogleTest finds this overload by the argument's namespace and prints the row's name in a
// failure message instead of its raw bytes.
void PrintTo(const HandCase& row, std::ostream* os) { *os << row.name; }

class HandCaseTest : public testing::TestWithParam<HandCase> {};

TEST_P(HandCaseTest, ResultDrawsAndState) {
    const HandCase& row = GetParam();
    TestBattle battle;
    // Comes before arrange, which fills hands and libraries with these ids.
    DefineCards();
    row.arrange(battle);
    EXPECT_EQ(row.act(battle), row.result);
    // Compared separately from the result, because a wrong number of draws can still end with the
    // right card.
    EXPECT_EQ(DrawBounds(battle.state), row.bounds);
    row.check(battle);
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Rows, HandCaseTest, testing::ValuesIn(kHandCases),
                         [](const testing::TestParamInfo<HandCase>& info) { return std::string(info.param.name); });

// ---- Draw-log lines ----

struct DrawSite {
    const char* name;
    void (*arrange)(TestBattle&);
    void (*act)(TestBattle&);
    // The whole expected line, trailing spaces included.
    const char* line;
};

// The single deck card merely passes the empty-deck test; the draw is made from the given library.
void RandomLibrary(TestBattle& b, std::vector<std::int32_t> library) {
    b.board.Deck(0, {101}).Library(0, std::move(library));
    b.board.Player(0).RandomDraw = true;
}

// Every site draws once from a generator seeded with 7: index 1 of 3 (of 5, index 2 of 4) and state
// 205673494828845, as the published generator gives.
const DrawSite kDrawSites[] = {
    {"DrawCards",
     [](TestBattle& b) {
         RandomLibrary(b, {101, 102, 103});
     },
     [](TestBattle& b) { b.state.DrawCards(1, b.board.Player(0), 0); },
     "随机抓牌  ==  获取随机数 ==  BattleState  == 755 ==   1   == bound ==   3   == seed ==   205673494828845  "},
    {"DrawFromOpponentLibrary",
     [](TestBattle& b) {
         b.board.Deck(1, {201, 202, 203, 204, 205}).Library(1, {201});
     },
     [](TestBattle& b) { b.state.DrawFromOpponentLibrary(1, b.board.Player(0)); },
     "从对手牌库抓牌  ==  获取随机数 === BattleState == 724  ==    1   == bound ==   5   == seed ==   205673494828845 "
     " "},
    {"SearchCardByCondition",
     [](TestBattle& b) {
         // 102 is a unit and drops out, leaving 301, 302, 303 and a bound of 3. Index 1 is 302,
         // and the line shows that id rather than the index.
         RandomLibrary(b, {301, 102, 302, 303});
     },
     [](TestBattle& b) { b.state.SearchSpell(b.board.Player(0), 0); },
     "根据条件搜索卡牌  ==  获取随机数 == BattleState == 843 ==   302   == bound ==   3   == seed ==   205673494828845 "
     " "},
    {"LoseRandomCards",
     [](TestBattle& b) {
         b.board.Hand(0, {101, 102, 103, 104});
     },
     [](TestBattle& b) { b.state.LoseRandomCards(b.board.Player(0), 0); },
     "随机弃牌  ==  获取随机数 == BattleState == 1136 ==   2   == bound ==   4   == seed ==   205673494828845  "},
    {"Insight",
     [](TestBattle& b) {
         b.board.Hand(0, {101, 102, 103});
     },
     [](TestBattle& b) { b.state.Insight(1, b.board.Player(0), 0); },
     "洞察  ==  获取随机数 == BattleState == 1881 ==   1   == bound ==   3   == seed ==   205673494828845  "},
    {"AdjustCost",
     [](TestBattle& b) {
         // Two candidates with GUIDs 0 and 1, so the bound is 2 and the drawn index 1.
         b.board.Hand(0, {101, 102});
     },
     [](TestBattle& b) { b.state.AdjustCost(1, 1, b.board.Player(0), 0); },
     "修正费用  ==  获取随机数 == BattleState == 1826 ==   1   == bound ==   2   == seed ==   205673494828845  "},
    {"InsightAndAdjustCost", HandOfThreeOneUnexposed,
     [](TestBattle& b) {
         // Hides GUID 0 again, giving two unexposed candidates. With one, the drawn index could
         // only be 0 and the line would prove less.
         b.board.Player(0).CardInHand.Item(0)->Exposed = false;
         b.state.InsightAndAdjustCost(1, 1, b.board.Player(0), 0);
     },
     "洞察并修正费用  ==  获取随机数 == BattleState == 1854 ==   1   == bound ==   2   == seed ==   205673494828845  "},
};

void PrintTo(const DrawSite& site, std::ostream* os) { *os << site.name; }

class DrawSiteTest : public testing::TestWithParam<DrawSite> {};

TEST_P(DrawSiteTest, WritesItsLineExactly) {
    const DrawSite& site = GetParam();
    TestBattle battle;
    DefineCards();
    site.arrange(battle);
    // Seeds after arrange and right before act, so the draw under test is the first one from this
    // seed.
    battle.board.Seed(7);
    site.act(battle);
    std::vector<std::string> drawLines;
    for (const std::string& line : DebugLines(battle.state)) {
        // This text occurs in all the draw tags and picks the draw lines out of the other debug
        // output.
        if (line.find("获取随机数") != std::string::npos) drawLines.push_back(line);
    }
    // Comparing the whole list also asserts that the site draws exactly once.
    EXPECT_EQ(drawLines, std::vector<std::string>{site.line});
}

INSTANTIATE_TEST_SUITE_P(Sites, DrawSiteTest, testing::ValuesIn(kDrawSites),
                         [](const testing::TestParamInfo<DrawSite>& info) { return std::string(info.param.name); });

// ---- Faults and the card change ----

TEST(BattleHandTest, GuidAlreadyInTheHandThrowsAfterTheLibraryLostTheCard) {
    TestBattle battle;
    DefineCards();
    RandomLibrary(battle, {104});
    battle.board.AddHandCard(0, 101, 5);
    // The next card would get GUID 5, which the hand already holds, so AddToHand has to throw.
    battle.board.Counter(&BattleState::CardSerial, 5);  // out of step with the hand
    engine::test::ConsoleCapture console;
    EXPECT_THROW(battle.state.DrawCards(1, battle.board.Player(0), 0), BattleRuleError);
    // The exception undoes nothing: the drawn card is gone from the library and the serial has
    // advanced to 6, while the hand keeps its old card 101.
    EXPECT_TRUE(battle.board.Player(0).CardInLib.empty());
    EXPECT_EQ(battle.board.Player(0).HandCount(), 1);
    EXPECT_EQ(battle.board.Player(0).CardInHand.Item(5)->ID, 101);
    EXPECT_EQ(battle.state.CardSerial, 6);
    // The message gives the contested GUID and the id of the card being added, 104, not the one
    // already there.
    EXPECT_TRUE(console.Contains("P0   cardguid    5   handcard   104  ", engine::LogKind::Error));
    EXPECT_EQ(battle.state.CountOf("ShowCardGainedOnClient"), 0u);
}

TEST(BattleHandTest, ExposingAGuidNotInTheHandOnlyLogsAnError) {
    TestBattle battle;
    DefineCards();
    battle.board.Hand(0, {101});
    engine::test::ConsoleCapture console;
    // The hand holds GUID 0 alone, so 8 is unknown. The error goes to the console and not to the
    // recorded debug lines, which stay empty.
    battle.state.ExposeHandCard(battle.board.Player(0), 0, 8);
    EXPECT_EQ(console.Count(engine::LogKind::Error), 1);
    EXPECT_EQ(battle.state.Calls().size(), 0u);
    EXPECT_FALSE(battle.board.Player(0).CardInHand.Item(0)->Exposed);
}

TEST(BattleHandTest, CardChangeNamingAMissingGuidStopsAtIt) {
    TestBattle battle;
    DefineCards();
    MulliganBoard(battle, 1);
    // GUID 0 is present, 9 is not, and 1 comes after the stop, so the hand shows how far the
    // change got.
    const std::vector<std::int32_t> guids = {0, 9, 1};
    battle.board.Player(1).CardInHand.Remove(2);
    battle.board.Player(1).CardInHand.Remove(3);
    battle.board.Player(1).CardInHand.Remove(4);
    battle.state.ExecuteCardChange(&guids, battle.board.Player(1));
    const playBattleData& p = battle.board.Player(1);
    EXPECT_EQ(HandIds(p), std::vector<std::int32_t>{102});  // the first was given back before the stop
    // The library is unchanged, since ids are appended only after the draw, which is not reached.
    EXPECT_EQ(p.CardInLib, (std::vector<std::int32_t>{201, 202, 203, 204}));
    EXPECT_FALSE(p.CardChangeDone);
    EXPECT_TRUE(DrawBounds(battle.state).empty());
    EXPECT_EQ(battle.state.CountOf("SyncStateAfterCardChangeDraw"), 0u);
    // The list in brackets is the hand at the moment of the stop: GUID 0 is already out, GUID 1
    // remains.
    EXPECT_EQ(DebugLines(battle.state).back(), "换卡异常  card_guid =   9    ==== ===   P1    ====    [1;]  ");
}

// Records what the rules ask of the battle screen.
class RecordingScreen : public BattleScreenHook {
public:
    void LoseCard(std::int32_t guid, std::int32_t playerIndex, std::int32_t display, float delay) override {
        // Stores the delay in thousandths, so that a whole call fits one row of integers: 0.5
        // would become 500.
        lost.push_back({guid, playerIndex, display, static_cast<std::int32_t>(delay * 1000)});
    }
    std::vector<std::vector<std::int32_t>> lost;
};

// Keeps the GUID of every card shown as gained: a preview card lives only for the hook's call.
class GainRecordingState : public RecordingBattleState {
public:
    using RecordingBattleState::RecordingBattleState;
    void ShowCardGainedOnClient(std::int32_t playerIndex, const std::shared_ptr<HandCard>& card, float delay,
                                CardGainDisplayEnum display) override {
        // Taken here because the base class does not record the card. Passing the call on
        // afterwards keeps CallsOf working for this hook.
        gainedGuids.push_back(card->GUID);
        RecordingBattleState::ShowCardGainedOnClient(playerIndex, card, delay, display);
    }
    std::vector<std::int32_t> gainedGuids;
};

TEST(BattleHandTest, PreviewShowsTheChangeWithoutTouchingTheHand) {
    BattleSystemCore core;
    // Built by hand instead of through TestBattle, because the test needs its own state type and
    // direct access to the core's screen pointer.
    GainRecordingState state(core);
    BoardBuilder board(state);
    DefineCards();
    board.Hand(0, {101, 102, 103}).Library(0, {201});
    RecordingScreen screen;
    // The core holds a plain pointer to this local object, so the screen has to outlive the calls
    // that use it.
    core.uiSys = &screen;
    const std::vector<std::int32_t> guids = {0, 2};
    // The unknown 999 stands between two valid ids to show that it is logged and skipped without
    // ending the preview.
    const std::vector<std::int32_t> newIds = {204, 999, 205};
    state.PreviewCardChange(&guids, &newIds, board.Player(0));

    // Each row is GUID, player, display and delay; display 0 is Normal.
    EXPECT_EQ(screen.lost, (std::vector<std::vector<std::int32_t>>{{0, 0, 0, 0}, {2, 0, 0, 0}}));
    const playBattleData& p = board.Player(0);
    EXPECT_EQ(HandIds(p), (std::vector<std::int32_t>{101, 102, 103}));
    EXPECT_EQ(p.CardInLib, std::vector<std::int32_t>{201});
    // Three serials went to the arranged hand; the preview cards took none.
    EXPECT_EQ(state.CardSerial, 3);
    EXPECT_EQ(state.gainedGuids, (std::vector<std::int32_t>{204, 205}));  // the card id stands in for the GUID
    EXPECT_EQ(state.CallsOf("ShowCardGainedOnClient")[0].Text(), "ShowCardGainedOnClient(0, 0, 1)");
    EXPECT_EQ(DebugLines(state), (std::vector<std::string>{"P0  ：玩家换卡提前获得卡牌【  U204  】  ",
                                                           "P0  ：玩家换卡提前获得卡牌ID=  999  ",
                                                           "P0  ：玩家换卡提前获得卡牌【  U205  】  "}));
    EXPECT_EQ(state.CountOf("ShowHandCardLossOnClient"), 0u);

    // Without a screen nothing is shown; a computer player's preview does nothing at all.
    core.uiSys = nullptr;
    state.PreviewCardChange(&guids, nullptr, board.Player(0));
    EXPECT_EQ(screen.lost.size(), 2u);
    // Forgets the earlier calls, so the count at the end covers the computer player's preview
    // alone.
    state.Clear();
    core.uiSys = &screen;
    board.Player(0).IsAI = true;
    state.PreviewCardChange(&guids, &newIds, board.Player(0));
    EXPECT_EQ(screen.lost.size(), 2u);
    EXPECT_EQ(state.Calls().size(), 0u);
}

class GuideServices : public BattleServicesDouble {
public:
    class Guide : public BattleGuideDouble {
    public:
        // The answer that switches GivePlayerCard to its guided numbering; the other overrides
        // return neutral values.
        bool IsBattleGuide() const override { return true; }
        std::int32_t ManaInitValue() const override { return 0; }
        std::int32_t AttackID() const override { return 0; }
        void SetSuspend(bool) override {}
    };
    BattleGuideHook* GuideController() const override { return &guide; }
    // Mutable because the const GuideController returns a pointer to a non-const hook.
    mutable Guide guide;
};

TEST(BattleHandTest, TutorialGuidAddsTheRound) {
    GuideServices services;
    BattleSystemCore core(services);
    RecordingBattleState state(core);
    BoardBuilder board(state);
    DefineCards();
    board.Counter(&BattleState::CardSerial, 10).Counter(&BattleState::RoundNumber, 3);
    // Serial 10 plus round 3 plus 1.
    EXPECT_EQ(state.GivePlayerCard(board.Player(0), 101, Gain::FromLibrary, 0, false), 14);
    // The counter advances by one as in any other battle; the round goes into the GUID alone.
    EXPECT_EQ(state.CardSerial, 11);
    EXPECT_TRUE(board.Player(0).CardInHand.ContainsKey(14));
}

TEST(BattleHandTest, PreDeployInsightRevealsForEachUnitInBoardOrder) {
    TestBattle battle;
    DefineCards();
    battle.board.Unit(101, 4, 0).Set(&UnitData::PreDeployInsight, 1);
    // Five reveals are asked for with two cards in hand, so this unit uses up all of player 0's
    // unexposed cards.
    battle.board.Unit(102, 1, 2).Set(&UnitData::PreDeployExposed, 5);
    battle.board.Hand(0, {103, 104}).Hand(1, {105, 106});
    battle.board.Seed(3);
    battle.state.PreDeployInsight();
    // Column 1 first: player 0 reveals its own two cards, then the unit at column 4 one of player 0's: none left.
    EXPECT_EQ(DrawBounds(battle.state), (std::vector<std::int32_t>{2, 1}));
    std::vector<std::string> effects;
    for (const auto& call : battle.state.CallsOf("ShowTargetEffectOnClient")) effects.push_back(call.Text());
    // The second effect is shown although its insight found nothing to reveal. The expected owners
    // are player 0 at column 1 and player 1 at column 4.
    EXPECT_EQ(effects, (std::vector<std::string>{"ShowTargetEffectOnClient(0, insight, 1, 2, 1, 2, 0)",
                                                 "ShowTargetEffectOnClient(1, dongcha, 4, 0, 4, 0, 0)"}));
    for (const auto& pair : battle.board.Player(0).CardInHand) EXPECT_TRUE(pair.Value->Exposed);
    // Neither unit touches player 1's hand: one reveals its owner's cards, and the other, owned by
    // player 1, looks at player 0's.
    for (const auto& pair : battle.board.Player(1).CardInHand) EXPECT_FALSE(pair.Value->Exposed);
}

}  // namespace BattleHand_test
