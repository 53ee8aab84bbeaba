/*
 * Checks the deck rules at two levels. The first tests call AddCardCondition and AddCard on plain
 * lists and compare the returned codes. The later ones go through the card system, which applies
 * the same rules to the deck under edit, and look at the deck, the recorded screen calls and the
 * message boxes. Owned copies and the open deck are set up first, because the outcome depends on
 * both.
 */
#include "cards/decks/CardControlTool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/TutorialHooks.h"
#include "support/cards/CardsTestFixture.h"
#include "support/hooks/RecordingTutorialHooks.h"

namespace CardControlTool_test {

constexpr std::int32_t kCard = 1001;         // common, Stone
// The twinkle copy of 1001; the two ids count together for the limit of three copies.
constexpr std::int32_t kTwinkle = 101001;
constexpr std::int32_t kLegend = 1005;       // legendary, Zen
constexpr std::int32_t kLegendTwinkle = 101005;
constexpr std::int32_t kZen = 1006;          // common, Zen
constexpr std::int32_t kNeutral = 2005;      // support, Neutral

class CardControlToolTest : public cardstest::CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        cardstest::RegisterCards({{kCard, CardRarity::Common, RaceEnum::Stone},
                                  {kLegend, CardRarity::Legendary, RaceEnum::Zen},
                                  {kZen, CardRarity::Common, RaceEnum::Zen},
                                  {kNeutral, CardRarity::Rare, RaceEnum::Neutral, CardType::Support}});
    }
    // Joins title, text and mode of each recorded box into one string, so a whole sequence of
    // notices can be compared at once.
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : boxes->boxes) out.push_back(b.title + " " + b.text + " " + std::to_string(b.mode));
        return out;
    }
};

TEST_F(CardControlToolTest, AddConditionCodesInTheirOrder) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> owned;
        std::vector<std::int32_t> deck;
        std::int32_t id;
        std::int32_t code;
    };
    // Spare copies are counted per exact id: with two normal copies in, a third normal one gives 2
    // while the owned twinkle gives 0. The limit of three counts both kinds and is decided before
    // ownership, so three copies in the deck give 3 even with nothing owned.
    const Case cases[] = {
        {"owned and absent", {kCard}, {}, kCard, 0},
        {"not owned", {}, {}, kCard, 2},
        {"third copy of either kind, owned", {kCard, kCard, kTwinkle}, {kCard, kTwinkle}, kCard, 0},
        {"third twinkle copy, owned", {kTwinkle, kTwinkle}, {kCard, kTwinkle}, kTwinkle, 0},
        {"fourth copy before ownership", {}, {kCard, kTwinkle, kCard}, kCard, 3},
        {"legendary present, no spare copy", {}, {kLegendTwinkle}, kLegend, 1},
        {"legendary present, normal owned", {kLegend}, {kLegendTwinkle}, kLegend, 1},
        {"two normal owned, two in deck", {kCard, kCard, kTwinkle}, {kCard, kCard}, kCard, 2},
        {"twinkle owned, two normal in deck", {kCard, kCard, kTwinkle}, {kCard, kCard}, kTwinkle, 0},
        {"another card's copies do not count", {kZen}, {kCard, kCard, kCard}, kZen, 0},
    };
    for (const Case& c : cases) {
        // Replaces the owned copies of the row before; the second row expects 2 only because the
        // first row's kCard is gone.
        Own(c.owned);
        EXPECT_EQ(CardControlTool::AddCardCondition(&c.deck, c.id), c.code) << c.name;
    }
    // The last row left only kZen owned, so kCard is accepted here without a spare copy.
    EXPECT_EQ(CardControlTool::AddCardCondition(nullptr, kCard), 0) << "no list accepts";
}

TEST_F(CardControlToolTest, AddPrefersASpareTwinkleAndRefusesAFullList) {
    Own({kCard, kTwinkle});
    std::vector<std::int32_t> deck;
    EXPECT_EQ(CardControlTool::AddCard(&deck, kCard), 0);
    EXPECT_EQ(deck, std::vector<std::int32_t>{kTwinkle}) << "the base id names the card; the twinkle goes in";
    // The twinkle is used up, so its id now brings in the normal copy: AddCard takes the id as the
    // card, not as the exact copy.
    EXPECT_EQ(CardControlTool::AddCard(&deck, kTwinkle), 0);
    EXPECT_EQ(deck, (std::vector<std::int32_t>{kTwinkle, kCard}));
    EXPECT_EQ(CardControlTool::AddCard(&deck, kCard), 2) << "no spare copy of either kind";
    EXPECT_EQ(deck.size(), 2u);

    // kCard is owned and absent from this list, so the refusal can come only from its 30 cards.
    std::vector<std::int32_t> full(30, kZen);
    Own({kCard});
    EXPECT_EQ(CardControlTool::AddCard(&full, kCard), 2);
    EXPECT_EQ(full.size(), 30u);
}

TEST_F(CardControlToolTest, AddingToTheDeckUnderEditAppendsOrShowsWhyNot) {
    Own({kCard, kCard, kLegend, kLegendTwinkle, kZen});
    auto deck = OpenDeck({kLegendTwinkle, kCard, kCard});
    cards->AddCard(kZen);
    EXPECT_EQ(deck->Deck, (std::vector<std::int32_t>{kCard, kCard, kZen, kLegendTwinkle})) << "appended, then sorted";
    EXPECT_EQ(screens->calls, (std::vector<std::string>{"DeckDetailRefresh", "RefreshCardAll false"}));
    EXPECT_EQ(screens->refreshed, deck);
    EXPECT_EQ(cards->cardPage, CardSystem::CardPackagePage::IsMaking);

    screens->calls.clear();
    // Of the next four adds, codes 1 and 3 raise a box, while code 2 and id 0 stay silent.
    cards->AddCard(kLegend);  // the twinkle legendary is in
    cards->AddCard(kCard);    // two owned, two in: silent
    // Put in directly to reach three copies; the two owned twinkles leave one spare, so the limit
    // refuses the next add and not ownership.
    deck->Deck.push_back(kTwinkle);
    Own({kCard, kCard, kTwinkle, kTwinkle});
    cards->AddCard(kTwinkle);  // third copy present: the limit of three
    cards->AddCard(0);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"brul_提示 brul_同名传说卡不能超过1张！ 1",
                                                    "brul_提示 brul_同名卡牌不能超过3张！ 1"}));
    EXPECT_FALSE(boxes->boxes[0].isWarning);
    // A refused add redraws nothing.
    EXPECT_TRUE(screens->calls.empty());

    deck->Deck.assign(30, kZen);
    Own({kCard});
    cards->AddCard(kCard);
    EXPECT_EQ(deck->Deck.size(), 30u) << "a full deck takes nothing";

    cards->deckInfo.reset();
    cards->AddCard(kCard);
    // The calls were not cleared after the attempt on the full deck, so this covers that one as
    // well.
    EXPECT_TRUE(screens->calls.empty()) << "no deck open: nothing";
}

TEST_F(CardControlToolTest, TappingACollectionCardSpendsOneFreeCopy) {
    Own({kCard, kCard});
    auto deck = OpenDeck({});
    auto shown = std::make_shared<CardInfo>(DBtools::GetCardMod(kCard));
    // Set to one although two copies are owned: the second tap is stopped by this count, not by
    // the ownership rule.
    shown->CardNum = 1;
    cards->cardDisplayList = {shown};
    cards->SelectCardToDeck(kCard);
    EXPECT_EQ(shown->CardNum, 0);
    EXPECT_EQ(deck->Deck, std::vector<std::int32_t>{kCard});
    cards->SelectCardToDeck(kCard);
    EXPECT_EQ(deck->Deck.size(), 1u) << "no free copy left";
    cards->SelectCardToDeck(kZen);
    EXPECT_EQ(deck->Deck.size(), 1u) << "not in the shown list";
}

TEST_F(CardControlToolTest, RemovingTakesOneCopyTellsTheGuideAndAlwaysRedraws) {
    auto tutorial = std::make_shared<RecordingTutorialHooks>();
    tutorial->formExists = true;
    AppHook<TutorialHooks>::Set(tutorial);
    // Emptied so that the entries compared below come from the removal alone.
    CallLog::Clear();
    auto deck = OpenDeck({kTwinkle, kZen, kZen});
    cards->RemoveCard(kCard);
    EXPECT_EQ(deck->Deck, (std::vector<std::int32_t>{kZen, kZen})) << "the base id took the twinkle copy";
    EXPECT_EQ(CallLog::Entries(), std::vector<std::string>{"UIGuideManagerForm.DoGuideUI 26 0"});
    EXPECT_EQ(screens->calls, (std::vector<std::string>{"DeckDetailRefresh", "RefreshCardAll false"}));

    screens->calls.clear();
    // The deck keeps its two cards, but both redraw calls are still made.
    cards->RemoveCard(kLegend);
    EXPECT_EQ(deck->Deck.size(), 2u);
    EXPECT_EQ(screens->calls.size(), 2u) << "a missing id still rebuilds and redraws";

    screens->calls.clear();
    cards->RemoveCard(0);
    deck->Deck.clear();
    cards->RemoveCard(kZen);
    EXPECT_TRUE(screens->calls.empty()) << "id 0 and an empty deck do nothing";
}

TEST_F(CardControlToolTest, StrippingARaceRemovesAllItsCopiesAndIgnoresAStaleButton) {
    auto deck = OpenDeck({kCard, kTwinkle, kZen, kLegendTwinkle, kNeutral});
    cards->RefreshCardInfo();
    // RemoveDeckRace takes a position in this list, not a race value, so the order must hold
    // before going on. Position 0 is Stone here.
    ASSERT_EQ(CardSystem::RaceIndex, (std::vector<std::int32_t>{1, 4}));
    cards->RemoveDeckRace(0);
    EXPECT_EQ(deck->Deck, (std::vector<std::int32_t>{kZen, kNeutral, kLegendTwinkle}));
    // With Stone gone one race is left, and the neutral entry 100 takes the second place.
    EXPECT_EQ(CardSystem::RaceIndex, (std::vector<std::int32_t>{4, 100}));
    EXPECT_EQ(screens->calls,
              (std::vector<std::string>{"DeckDetailRefresh", "DeckDetailRaceRemoveFromDeck", "RefreshCardAll false"}));

    // A new deck is now in hand; the `deck` variable still points to the old one, so the checks
    // below read deckInfo.
    OpenDeck({kZen});
    cards->RefreshCardInfo();
    screens->calls.clear();
    cards->RemoveDeckRace(1);
    EXPECT_TRUE(screens->calls.empty()) << "index 1 of a one-race deck";
    cards->RemoveDeckRace(0);
    EXPECT_TRUE(cards->deckInfo->Deck.empty());
    EXPECT_TRUE(CardSystem::RaceIndex.empty());
    // An emptied deck has no race, which Race1 shows as -1.
    EXPECT_EQ(cards->deckInfo->Race1, -1);
}

}  // namespace CardControlTool_test
