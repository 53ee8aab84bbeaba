/*
 * Checks the recommended-deck answers of CardSystem against a small set of cards, decks and
 * t_global rows that the fixture installs anew for each test. Most tests compare with values
 * worked out by hand, at and around the listing and unlocking thresholds. One test instead
 * generates many tables and collections and requires the indexed answers to equal those of
 * cardrecommendrules. The tests change tables, rows and records between questions, because an
 * index that outlives its sources is the main thing that can go wrong. The last two cover the
 * order of the collection list and the mark on a deck tile.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <algorithm>
#include <random>

#include "cards/model/CardRecommendRules.h"
#include "support/cards/CardsTestFixture.h"

namespace CardRecommend_test {

using Ids = std::vector<std::int32_t>;
constexpr std::int32_t kTw = CardSystem::TwinkleIDMin;

class CardRecommendTest : public cardstest::CardsTest {
protected:
    // The base SetUp comes first, as it provides the globals and cards used below. InitCardCommend
    // comes last because it groups whatever table is installed at that moment.
    void SetUp() override {
        CardsTest::SetUp();
        using R = CardRarity;
        std::vector<cardstest::Def> defs = {{1001, R::Common, RaceEnum::Stone, CardType::Unit, 2},
                                            {1002, R::Rare, RaceEnum::Stone, CardType::Unit, 3},
                                            {1003, R::Epic, RaceEnum::Abyss, CardType::Support, 1},
                                            {1004, R::Legendary, RaceEnum::Stone, CardType::Unit, 5},
                                            {1005, R::Common, RaceEnum::Stone, CardType::Unit, 0}};
        // Ten cards asked three times each make deck 10 worth 30 copies, enough to pass both
        // thresholds one copy at a time.
        for (std::int32_t id = 1101; id <= 1110; ++id) defs.push_back({id, R::Common, RaceEnum::Zen, CardType::Unit, 4});
        cardstest::RegisterCards(defs);
        rows = std::make_shared<cardstest::RecommendRows>();
        // Page 1 first: the pages are sorted afterwards.
        rows->Row(7, 1, "[1]", "[[1001,2],[1002,1]]", "Seven");
        rows->Row(8, 0, "[1,2]", "[[1001,2],[1003,3],[1004,1]]", "Eight");
        rows->Row(10, 0, "[4]",
                  "[[1101,3],[1102,3],[1103,3],[1104,3],[1105,3],[1106,3],[1107,3],[1108,3],[1109,3],[1110,3]]");
        // Deck 11 carries the odd shapes: a card without a count and an empty entry, beside one
        // ordinary entry.
        rows->Row(11, 1, "[1]", "[[1005],[],[1002,1]]");
        rows->Row(12, 1, "[1]", "[[1001,3]]");
        SrcFactory::T_cardRecommendContainer = rows;
        globals->IntRow(CardSystem::kLockRaceRow, 1);
        globals->IntRow(CardSystem::kLockCardRow, 20);
        // Listing at 10 lies below unlocking at 20, so a count such as 12 tells the two apart.
        globals->IntRow(CardSystem::kListCardRow, 10);
        globals->Row(CardSystem::kUnlockedIdsRow, "[7]");
        // Powers of ten keep the share of each rarity readable in a fight value.
        globals->Row(CardSystem::kRarityAttackRow, "[1,10,100,1000]");
        cards->InitCardCommend();
    }
    // Owns `n` cards counting towards deck 10 (three copies of each of its cards in turn).
    void OwnForDeckTen(int n) {
        Ids ids;
        // Twelve copies become 1101 to 1104 three times each; 19 become six full cards and a
        // single 1107. Up to 30 every copy counts, beyond that the ids leave deck 10.
        for (int i = 0; i < n; ++i) ids.push_back(1101 + i / 3);
        OwnAndRefresh(ids);
    }
    std::shared_ptr<cardstest::RecommendRows> rows;
};

TEST_F(CardRecommendTest, PagesAndOwnedCounts) {
    // No row has type 2, yet the page is listed.
    EXPECT_EQ(cards->cardRecList, (Ids{0, 1, 2}));
    std::vector<std::shared_ptr<T_cardRecommendResolve>> page0;
    ASSERT_TRUE(cards->dicMapRecommend.TryGetValue(0, page0));
    ASSERT_EQ(page0.size(), 2u);
    EXPECT_EQ(page0[0]->Id(), 8);
    EXPECT_EQ(page0[1]->Id(), 10);

    // Three normal copies and one twinkle copy exceed the two that deck 8 asks for, so the cap and
    // the twinkle-first order both show.
    OwnAndRefresh({1001, 1001, 1001, 1001 + kTw, 1002});
    EXPECT_EQ(cards->PalyerCardIDs(8, 1001), (Ids{1001 + kTw, 1001}));
    EXPECT_EQ(cards->PalyerCardIDs(8, 1003), Ids{});
    EXPECT_EQ(cards->PalyerCardIDs(99, 1001), Ids{});
    EXPECT_EQ(cards->CardPageNum(8), 2);
    // Deck 7 gets two copies of 1001 and one of 1002.
    EXPECT_EQ(cards->CardRaceNum(7), 3);
    EXPECT_EQ(cards->GetcardRecomNum(8), 6);
    EXPECT_EQ(cards->CardPageNum(99), 0);
    // Misshapen entries: a card without a count asks for none, an empty entry is skipped.
    EXPECT_EQ(cards->GetcardRecomNum(11), 1);
    // 1005 asks for no copies and the empty entry is passed over, which leaves the one owned 1002.
    EXPECT_EQ(cards->CardPageNum(11), 1);
    EXPECT_EQ(cards->GetFightValue(8), 2 * 1 + 3 * 100 + 1 * 1000);
    EXPECT_EQ(cards->GetFightValue(99), 0);
}

TEST_F(CardRecommendTest, ListingAndUnlockingFollowTheCollection) {
    struct Case {
        int owned;
        bool listed;
        bool unlocked;
    };
    // The counts lie below 10, between the thresholds, exactly on 20 and at the full 30. The case
    // of 20 shows that reaching a threshold is enough.
    for (const Case c : {Case{9, false, false}, Case{12, true, false}, Case{20, true, true}, Case{30, true, true}}) {
        SCOPED_TRACE(c.owned);
        OwnForDeckTen(c.owned);
        EXPECT_EQ(cards->CardPageNum(10), c.owned);
        const Ids listed = cards->SetCardIDList(rows->GetList());
        // Deck 7 stands in row 61: listed and unlocked with none of its cards owned.
        EXPECT_EQ(listed, c.listed ? (Ids{7, 10}) : (Ids{7}));
        EXPECT_EQ(cards->GetLockCardIDs(), c.unlocked ? (Ids{7, 10}) : (Ids{7}));
        EXPECT_EQ(cards->UnLockRaceNum(0), c.unlocked ? 1 : 0);
        EXPECT_EQ(cards->UnLockRaceNum(-3), cards->UnLockRaceNum(0));
        // Page 1 holds decks 7, 11 and 12, and only 7 counts, through row 61.
        EXPECT_EQ(cards->UnLockRaceNum(1), 1);
        EXPECT_EQ(cards->UnLockRaceNum(2), 0);
    }
    EXPECT_EQ(cards->LockRaceMax(5), 1);
    EXPECT_EQ(cards->LockCardMax(5), 20);
}

TEST_F(CardRecommendTest, RowSixtyOneThatIsNoIntegerArray) {
    struct Case {
        const char* text;
        Ids ids;
        int warnings;
    };
    // An array with foreign elements keeps its integers and warns once for the whole row, not once
    // per element. Text that is no array gives no ids.
    const Case cases[] = {{"[7, 10]", {7, 10}, 0}, {"{\"a\":1}", {}, 1}, {"[7, \"x\", 1.5, 10]", {7, 10}, 1}, {"oops", {}, 1}};
    for (const Case& c : cases) {
        globals = std::make_shared<cardstest::GlobalRows>();
        globals->Row(CardSystem::kUnlockedIdsRow, c.text);
        SrcFactory::t_globalContainer = globals;
        // The difference is taken because the log keeps growing over the cases. One warning per
        // call also shows that building the index stays silent.
        const int before = LoggedCount("t_global row 61");
        EXPECT_EQ(cards->UnLcokRecomIDs(), c.ids) << c.text;
        EXPECT_EQ(LoggedCount("t_global row 61") - before, c.warnings) << c.text;
    }
    // Absent rows: thresholds of 0 unlock everything, no ids are forced.
    SrcFactory::t_globalContainer = std::make_shared<cardstest::GlobalRows>();
    EXPECT_EQ(cards->UnLcokRecomIDs(), Ids{});
    EXPECT_EQ(cards->GetLockCardIDs(), (Ids{7, 8, 10, 11, 12}));
}

// The answers come from an index; on collections, tables and t_global rows of many shapes they must be the
// rules' own, and they must follow each change of what the index was built from.
TEST_F(CardRecommendTest, IndexAnswersAreTheRulesAnswersOnVariedCollections) {
    // The fixed seed makes a failing round repeatable. pick gives 0 to n - 1, so n must be above
    // 0.
    std::mt19937 random(20261230u);
    const auto pick = [&random](int n) { return static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(n)); };
    const auto compare = [&](const std::string& name) {
        SCOPED_TRACE(name);
        // The generated decks have ids 1 to 36, so this range also asks for ids without a row,
        // which take the fallback past the index.
        for (std::int32_t id = 0; id <= 40; ++id) {
            ASSERT_EQ(cards->CardPageNum(id), cardrecommendrules::CardPageNum(*cards, id)) << "deck " << id;
        }
        // Includes a negative page, read as 0, and page 3, which never has rows.
        for (const std::int32_t page : {-1, 0, 1, 2, 3}) {
            ASSERT_EQ(cards->UnLockRaceNum(page), cardrecommendrules::UnLockRaceNum(*cards, page)) << "page " << page;
        }
        // A copy, so the shuffle below does not touch the table's own order.
        auto listcfg = rows->GetList();
        // A listing with a missing row, repeats and another order.
        listcfg.push_back(nullptr);
        if (!listcfg.empty() && listcfg.front()) listcfg.push_back(listcfg.front());
        std::shuffle(listcfg.begin(), listcfg.end(), random);
        ASSERT_EQ(cards->SetCardIDList(listcfg), cardrecommendrules::SetCardIDList(*cards, listcfg));
        ASSERT_EQ(cards->GetLockCardIDs(), cardrecommendrules::GetLockCardIDs(*cards));
    };
    // Writes into the existing row, so the container's address stays the same and only a
    // comparison of values can notice the change. The row has to exist already.
    const auto setInt = [](std::int32_t row, std::int32_t value) { SrcFactory::t_globalContainer->GetBean(row)->SetIntValue(value); };
    const auto setText = [](std::int32_t row, std::string value) {
        SrcFactory::t_globalContainer->GetBean(row)->SetStringValue(std::move(value));
    };
    int varied = 0;
    for (int round = 0; round < 12; ++round) {
        // Decks of 1101..1110 (owned normal and twinkle), some entries empty or without a count; a deck
        // names a card once (the table refuses a repeat).
        rows = std::make_shared<cardstest::RecommendRows>();
        // Between 5 and 29 decks, fewer than the 35 shuffled ids, so each deck gets its own id.
        const int decks = 5 + pick(25);
        Ids deckIds;
        for (std::int32_t id = 1; id <= 35; ++id) deckIds.push_back(id);
        std::shuffle(deckIds.begin(), deckIds.end(), random);
        for (int d = 0; d < decks; ++d) {
            std::string content = "[";
            const int entries = 1 + pick(8);
            Ids deckCards;
            for (std::int32_t id = 1101; id <= 1110; ++id) deckCards.push_back(id);
            std::shuffle(deckCards.begin(), deckCards.end(), random);
            for (int e = 0; e < entries; ++e) {
                if (e != 0) content += ",";
                // Shape 0, the empty entry, can come only first; shape 1 leaves out the count, and
                // the others ask for 0 to 4 copies.
                const int shape = e == 0 ? pick(12) : 1 + pick(11);
                const std::string card = std::to_string(deckCards[static_cast<std::size_t>(e)]);
                content += shape == 0 ? "[]" : shape == 1 ? "[" + card + "]" : "[" + card + "," + std::to_string(pick(5)) + "]";
            }
            rows->Row(deckIds[static_cast<std::size_t>(d)], pick(3), "[1]", content + "]");
        }
        SrcFactory::T_cardRecommendContainer = rows;
        // InitCardCommend adds to what it finds, so the pages of the previous round have to go
        // first.
        cards->dicMapRecommend.Clear();
        cards->cardRecList.clear();
        cards->InitCardCommend();
        setInt(CardSystem::kLockCardRow, pick(12));
        setInt(CardSystem::kListCardRow, pick(8));
        // Row 61 may name an id twice.
        const std::string first = std::to_string(pick(36));
        setText(CardSystem::kUnlockedIdsRow, "[" + first + "," + std::to_string(pick(36)) + "," + first + "]");
        for (int change = 0; change < 4; ++change) {
            Ids owned;
            const int n = pick(60);
            for (int i = 0; i < n; ++i) owned.push_back(1101 + pick(10) + (pick(3) == 0 ? kTw : 0));
            OwnAndRefresh(owned);
            compare("round " + std::to_string(round) + " collection " + std::to_string(change));
            const Ids locked = cards->GetLockCardIDs();
            if (!locked.empty() && locked.size() < rows->GetList().size()) ++varied;
        }
        // The t_global rows change in place; the table gains a row, its list is reordered in place.
        setInt(CardSystem::kLockCardRow, pick(12));
        setText(CardSystem::kUnlockedIdsRow, "[" + std::to_string(pick(36)) + "]");
        compare("round " + std::to_string(round) + " new thresholds");
        setInt(CardSystem::kListCardRow, pick(8));
        compare("round " + std::to_string(round) + " new listing threshold");
        // Id 36 lies outside the shuffled ids, so the row is always new and the table's row count
        // changes.
        rows->Row(36, 0, "[1]", "[[1101,1]]");
        compare("round " + std::to_string(round) + " one more row");
        // Reversing keeps the list's address and size, so the index still matches, and the
        // unlocked decks must nevertheless come in the new order.
        std::reverse(rows->GetList().begin(), rows->GetList().end());
        compare("round " + std::to_string(round) + " reordered table");
        SrcFactory::t_globalContainer = std::make_shared<cardstest::GlobalRows>();
        compare("round " + std::to_string(round) + " no t_global rows");
        // The filled rows are put back because the next round's setInt and setText write into
        // them.
        SrcFactory::t_globalContainer = globals;
    }
    // Some collections unlock some decks but not all, or the comparison shows little.
    EXPECT_GT(varied, 5);
}

// A change to the owned records made without RefreshCardCount shows once the index is dropped.
TEST_F(CardRecommendTest, AnswersFollowTheRecordsOnceTheIndexIsDropped) {
    // One copy short of the 20 that unlock deck 10, with 1107 owned once. Asking for the unlocked
    // decks next builds the index that later becomes outdated.
    OwnForDeckTen(19);
    EXPECT_EQ(cards->GetLockCardIDs(), (Ids{7}));
    for (const auto& record : cards->cardOfPlayer) {
        if (record->GetCardID() == 1107) record->HasNum = 3;
    }
    // HasNum is not among the things the index compares, so without this call the count would stay
    // 19 instead of 19 + 2 = 21.
    cards->ForgetRecommendIndex();
    EXPECT_EQ(cards->CardPageNum(10), 21);
    EXPECT_EQ(cards->GetLockCardIDs(), (Ids{7, 10}));
    EXPECT_EQ(cards->GetLockCardIDs(), cardrecommendrules::GetLockCardIDs(*cards));
}

// Deck 7 asks for two 1001 and one 1002. With one 1001 in the deck and two owned, one is still
// asked for and one is free, so 1001 moves ahead of the cheaper 1005; with only one owned it keeps
// its place.
TEST_F(CardRecommendTest, RecommendationsMissingCardsLeadTheCollection) {
    struct Case {
        const char* name;
        Ids owned;
        Ids deck;
        std::int32_t recommedId;
        std::int32_t raceFilter;
        Ids expected;
    };
    // Plain collection order of 1005 (cost 0), 1001 (cost 2), 1002 (cost 3), 1004 (cost 5).
    const Case cases[] = {
        {"a free copy of a recommended card leads", {1001, 1001, 1005, 1004}, {1001}, 7, -1, {1001, 1005, 1004}},
        {"a race filter keeps the plain order", {1001, 1001, 1005, 1004}, {1001}, 7, 1, {1005, 1001, 1004}},
        {"no copy left: not in front", {1001, 1005, 1004}, {1001}, 7, -1, {1005, 1001, 1004}},
        {"normal and twinkle in the deck, free counts summing to 0", {1001, 1001 + kTw, 1005}, {1001, 1001 + kTw}, 12, -1,
         {1001, 1001 + kTw, 1005}},
        {"normal before twinkle in front", {1001, 1001 + kTw, 1005, 1002}, {}, 7, -1, {1001, 1001 + kTw, 1002, 1005}},
        {"no recommendation", {1001, 1001, 1005}, {1001}, 0, -1, {1005, 1001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OwnAndRefresh(c.owned);
        auto deck = OpenDeck(c.deck);
        deck->recommedId = c.recommedId;
        // The recommendation is considered only on the deck screen with a deck open, so both are
        // set up before RecommendTop runs.
        CardSystem::isInDeckFace = true;
        cards->RaceCache = c.raceFilter;
        EXPECT_EQ(IdsOf(cards->RecommendTop(false)), c.expected);
    }
}

// The deck holds 1001 twice, as deck 7 asks, so 1001 alone leaves it unmarked, while the absent
// 1002 marks it.
TEST_F(CardRecommendTest, TipMarksADeckShortOfANewCard) {
    struct Case {
        const char* name;
        std::int32_t recommedId;
        Ids newCards;
        bool marked;
    };
    const Case cases[] = {
        {"1002 recommended once and absent", 7, {1001, 1002}, true},
        {"1001 held as often as asked", 7, {1001}, false},
        {"no recommendation", 0, {1001, 1002}, false},
        {"no new card", 7, {}, false},
    };
    for (const Case& c : cases) {
        screens->calls.clear();
        auto deck = OpenDeck({1001, 1001});
        deck->GroupId = 44;
        deck->recommedId = c.recommedId;
        cards->RecNewCardList = c.newCards;
        EXPECT_EQ(cards->RefreshRecomTip(*deck), c.marked) << c.name;
        // Comparing the whole call list also shows that an unmarked deck causes no call at all,
        // not even one with false.
        EXPECT_EQ(screens->calls, c.marked ? std::vector<std::string>{"SetDeckState 44 true"} : std::vector<std::string>{})
            << c.name;
    }
}

}  // namespace CardRecommend_test
