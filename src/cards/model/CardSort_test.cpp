/*
 * Checks the card orders, the collection's filters, its free-copy counts and its paging. The
 * fixture registers a small card table and gives the player an unsorted collection, which the
 * tests refresh through CardSystem and compare by id. Several tests repeat their work with the
 * recording tutorial hooks switched on, since the refresh has a separate path there. The last test
 * calls the comparators directly.
 */
#include "cards/model/CardSort.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/hooks/TutorialHooks.h"
#include "support/cards/CardsTestFixture.h"
#include "support/hooks/RecordingTutorialHooks.h"

namespace CardSort_test {

using Ids = std::vector<std::int32_t>;
// Added to a normal id, this gives the id of its twinkle copy.
constexpr std::int32_t kTw = CardSystem::TwinkleIDMin;

class CardSortTest : public cardstest::CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        using R = CardRarity;
        // The columns are id, rarity, race, type and cost. 2008, 2009 and 2010 agree in rarity,
        // type and cost, so only race and id can separate them. 2011 is registered but not owned:
        // it serves the direct comparison and must not turn up in a collection list.
        cardstest::RegisterCards({{2001, R::Common, RaceEnum::Stone, CardType::Unit, 0},
                                  {2002, R::Rare, RaceEnum::Stone, CardType::Unit, 1},
                                  {2003, R::Training, RaceEnum::Stone, CardType::Unit, 1},
                                  {2004, R::Epic, RaceEnum::Zen, CardType::Support, 2},
                                  {2005, R::Legendary, RaceEnum::Neutral, CardType::Unit, 6},
                                  {2006, R::Common, RaceEnum::Empire, CardType::Unit, 7},
                                  {2007, R::Rare, RaceEnum::Stone, CardType::Support, 3},
                                  {2008, R::Common, RaceEnum::Zen, CardType::Unit, 3},
                                  {2009, R::Common, RaceEnum::Neutral, CardType::Unit, 3},
                                  {2010, R::Common, RaceEnum::Zen, CardType::Unit, 3},
                                  {2011, R::Common, RaceEnum::Zen, CardType::Support, 1}});
        // Owned in an order unlike the collection's.
        OwnAndRefresh({2006, 2008 + kTw, 2005, 2008, 2008, 2004, 2003, 2010, 2002, 2001, 2009, 2007, 2008});
    }
    // Matches the exact id, so 2008 and 2008 + kTw are two different records. The result is null
    // for an id that is not owned, and the tests below use it without a check, so they may only
    // ask for owned cards.
    std::shared_ptr<CardInfo> Owned(std::int32_t id) {
        for (const auto& c : cards->cardOfPlayer) {
            if (c->GetCardID() == id) return c;
        }
        return nullptr;
    }
};

TEST_F(CardSortTest, FiltersAndOrderOnBothPaths) {
    struct Case {
        const char* name;
        std::function<void(CardSystem&)> set;
        Ids expected;
    };
    // 2003 follows 2002 because training goes last within cost 1. Among the cards of cost 3, the
    // rare 2007 leads, 2009 precedes 2010 by race, 2010 precedes 2008 by id, and the twinkle copy
    // closes the group.
    const Ids all = {2001, 2002, 2003, 2004, 2007, 2009, 2010, 2008, 2008 + kTw, 2005, 2006};
    const Case cases[] = {
        {"no filter", [](CardSystem&) {}, all},
        {"cost 6 and more", [](CardSystem& c) { c.ManaCache = 6; }, {2005, 2006}},
        {"cost 1 and less", [](CardSystem& c) { c.ManaCache = 1; }, {2001, 2002, 2003}},
        {"cost 3 exactly", [](CardSystem& c) { c.ManaCache = 3; }, {2007, 2009, 2010, 2008, 2008 + kTw}},
        {"support button", [](CardSystem& c) { c.isSeletMagic = true; }, {2004, 2007}},
        {"unit button", [](CardSystem& c) { c.isSeletMonster = true; }, {2001, 2002, 2003, 2009, 2010, 2008, 2008 + kTw, 2005, 2006}},
        {"both type buttons", [](CardSystem& c) { c.isSeletMagic = c.isSeletMonster = true; }, all},
        {"ordinary cards hidden", [](CardSystem& c) { c.isHideOrdinaryCard = true; }, {2002, 2004, 2007, 2005}},
        {"race filter", [](CardSystem& c) { c.RaceCache = static_cast<std::int32_t>(RaceEnum::Zen); }, {2004, 2010, 2008, 2008 + kTw}},
        {"filters combined", [](CardSystem& c) { c.isSeletMonster = true; c.ManaCache = 3; c.RaceCache = static_cast<std::int32_t>(RaceEnum::Zen); },
         {2010, 2008, 2008 + kTw}},
    };
    auto& tutorial = RecordingTutorialHooks::Current();
    for (const bool inTutorial : {false, true}) {
        tutorial.formExists = inTutorial;
        // The tutorial path needs both the form and the guide step; with the form open, step 38
        // already gives the ordinary path's result in the recommendation test below.
        Player::PlayerData->GuideId = inTutorial ? 37 : 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (inTutorial ? " (tutorial)" : ""));
            // All cases share one CardSystem and each sets only its own filters, so they are
            // cleared before every case. For cost and race, -1 means no filter.
            cards->isHideOrdinaryCard = cards->isSeletMagic = cards->isSeletMonster = false;
            cards->ManaCache = cards->RaceCache = -1;
            c.set(*cards);
            const auto list = cards->RefreshCardAll(false);
            // The returned list and the stored display list must agree, because paging reads the
            // stored one.
            EXPECT_EQ(IdsOf(list), c.expected);
            EXPECT_EQ(IdsOf(cards->cardDisplayList), c.expected);
        }
    }
    // With no filter the owned records themselves are put in order.
    cards->ManaCache = cards->RaceCache = -1;
    // The last case leaves its type, cost and race filters set, so they must be cleared before the
    // unfiltered check.
    cards->isHideOrdinaryCard = cards->isSeletMagic = cards->isSeletMonster = false;
    cards->RefreshCardAll(false);
    EXPECT_EQ(IdsOf(cards->cardOfPlayer), all);
}

// The fixture owns 2008 three times and 2008 + kTw once. With two normal copies in the deck, 3 - 2
// = 1 stays free, while the twinkle record keeps its 1 and HasNum stays at 3.
TEST_F(CardSortTest, FreeCopiesCountAgainstTheirExactRecord) {
    auto& tutorial = RecordingTutorialHooks::Current();
    for (const bool inTutorial : {false, true}) {
        SCOPED_TRACE(inTutorial ? "tutorial" : "lobby");
        tutorial.formExists = inTutorial;
        OpenDeck({2008, 2008});
        // Set again in each pass because the pass itself switches it off further down.
        CardSystem::isInDeckFace = true;
        cards->RefreshCardAll(false);
        EXPECT_EQ(Owned(2008)->HasNum, 3);
        EXPECT_EQ(Owned(2008)->CardNum, 1);
        EXPECT_EQ(Owned(2008 + kTw)->CardNum, 1);
        EXPECT_EQ(Owned(2005)->CardNum, 1);
        // Out of the editor nothing is held back.
        CardSystem::isInDeckFace = false;
        cards->RefreshCardAll(false);
        EXPECT_EQ(Owned(2008)->CardNum, 3);
        // A page fetch counts the deck under edit again.
        const auto fetched = cards->GetCardOnPage(1, 7);
        // Index 7 of page 1 is the eighth card of the sorted list, which is 2008. Its free count
        // is back at 1 although isInDeckFace is still false.
        ASSERT_TRUE(fetched);
        EXPECT_EQ(fetched->GetCardID(), 2008);
        EXPECT_EQ(fetched->CardNum, 1);
    }
}

TEST_F(CardSortTest, TheTutorialPathLeavesTheRecommendationOut) {
    auto rows = std::make_shared<cardstest::RecommendRows>();
    // The row's first value, 5, is what recommedId below refers to, and the card it lists is 2006,
    // the dearest one owned. Its place at the front therefore cannot come from the ordinary sort.
    rows->Row(5, 0, "[0]", "[[2006,1]]");
    SrcFactory::T_cardRecommendContainer = rows;
    auto deck = OpenDeck({2001});
    deck->recommedId = 5;
    CardSystem::isInDeckFace = true;
    auto& tutorial = RecordingTutorialHooks::Current();
    tutorial.formExists = true;
    Player::PlayerData->GuideId = 37;
    // At step 37 the plain order holds and the free card 2001 leads; at step 38 the recommended
    // 2006 moves to the front.
    EXPECT_EQ(IdsOf(cards->RefreshCardAll(false)).front(), 2001);
    Player::PlayerData->GuideId = 38;
    EXPECT_EQ(IdsOf(cards->RefreshCardAll(false)).front(), 2006);
}

TEST_F(CardSortTest, PagesOfEight) {
    struct Case {
        std::size_t count;
        std::int32_t pages;
    };
    // The page count is the record count divided by 8, rounded up and never below 1: 16 gives 2,
    // 17 gives 3, and an empty list still has one page. The case of 17 must stay last, because the
    // fetches below read the list it leaves.
    for (const Case c : {Case{16, 2}, Case{0, 1}, Case{8, 1}, Case{1, 1}, Case{17, 3}}) {
        cards->cardDisplayList.clear();
        for (std::size_t i = 0; i < c.count; ++i) cards->cardDisplayList.push_back(std::make_shared<CardInfo>());
        EXPECT_EQ(cards->GetPageMax(), c.pages) << c.count;
    }
    // 17 records: positions 0 to 16.
    struct Fetch {
        std::int32_t page;
        std::int32_t index;
        bool present;
    };
    // A fetch reads position (page - 1) * 8 + index. Page 3, index 0 is 16, the last record, and
    // index 1 is past the end; page 0, index 7 is -1 and must give null.
    for (const Fetch f : {Fetch{1, 0, true}, Fetch{3, 0, true}, Fetch{3, 1, false}, Fetch{2, 7, true}, Fetch{0, 7, false},
                          Fetch{0, 0, false}, Fetch{1, -1, false}, Fetch{-5, 3, false}}) {
        EXPECT_EQ(cards->GetCardOnPage(f.page, f.index) != nullptr, f.present) << f.page << "/" << f.index;
    }
    // The record at a position is the list's own.
    EXPECT_EQ(cards->GetCardOnPage(3, 0), cards->cardDisplayList[16]);
}

TEST_F(CardSortTest, SummaryAndIdOrders) {
    // Builds a summary entry straight from a definition. The temporaries made in the expectations
    // live until the end of their full expression, so the raw pointers from get() stay valid
    // during Compare.
    auto group = [](std::int32_t id) {
        return std::make_shared<CardSystem::CardInCardGroup>(CardInfo(DBtools::GetCardMod(id)));
    };
    // Only the sign is part of what is checked, not the size of the result.
    const auto sign = [](std::int32_t v) { return (v > 0) - (v < 0); };
    struct Case {
        const char* name;
        std::int32_t x;
        std::int32_t y;
        int summary;  // CardTwinkleSortFunc
        int ids;      // CardSort
    };
    // The text before the slash explains the summary order, the text after it the id order. Race
    // shows the difference: 2009 leads 2010 in the summary, where race descends, and follows it in
    // the id order, where race ascends.
    const Case cases[] = {
        {"cost first / rarity before cost", 2001, 2002, -1, 1},
        {"training last at equal cost / training last", 2003, 2002, 1, 1},
        {"race descending / race ascending", 2009, 2010, -1, 1},
        {"id descending on both", 2010, 2008, -1, -1},
        {"twinkle id above its normal one", 2008 + kTw, 2008, -1, -1},
        {"cheaper first / units before support, ahead of cost", 2011, 2010, -1, 1},
        {"equal ids", 2008, 2008, 0, 0},
    };
    const CardTwinkleSortFunc summary;
    const CardSort ids;
    for (const Case& c : cases) {
        EXPECT_EQ(sign(summary.Compare(group(c.x).get(), group(c.y).get())), c.summary) << c.name;
        // Each pair is also compared swapped, since std::sort needs an order that reverses with
        // its arguments.
        EXPECT_EQ(sign(summary.Compare(group(c.y).get(), group(c.x).get())), -c.summary) << c.name;
        EXPECT_EQ(sign(ids.Compare(c.x, c.y)), c.ids) << c.name;
        EXPECT_EQ(sign(ids.Compare(c.y, c.x)), -c.ids) << c.name;
    }
    EXPECT_LT(summary.Compare(nullptr, group(2001).get()), 0);
    // 9999 is not in the registered table, so its lookup finds no definition.
    EXPECT_GT(ids.Compare(9999, 2001), 0) << "an id without definition goes last";
    const CardSortFunc collection;
    EXPECT_LT(collection.Compare(nullptr, group(2001).get()), 0);
}

}  // namespace CardSort_test
