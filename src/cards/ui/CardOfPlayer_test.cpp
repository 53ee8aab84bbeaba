/*
 * Checks a card tile of the card manager: its covers and count text, what a click does to the new
 * mark, and when the recommended sign shows. Tile supplies a drawn tile, opening the manager on
 * first use; the tests then change the shared `cards` state and refresh the tile, because it is
 * the refresh that brings the change onto the tile.
 */
#include "cards/ui/CardOfPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "cards/ui/CardManagerTestFixture.h"
#include "config/CardInfo.h"

namespace CardOfPlayer_test {

class CardOfPlayerTest : public cardmanagertest::CardManagerTest {
protected:
    // The first tile of the open manager, drawn for a record with `free` and `owned` copies.
    CardOfPlayer* Tile(std::int32_t id, std::int32_t free, std::int32_t owned) {
        // An open manager is reused, so cases take the same slot 0 and may meet what an earlier
        // case left behind.
        CardControl* m = CardControl::Instance.Get();
        if (m == nullptr) m = Open();
        CardOfPlayer* tile = m != nullptr ? m->displayCardList[0].TryGet() : nullptr;
        if (tile == nullptr) return nullptr;
        auto record = std::make_shared<CardInfo>(DBtools::getCardMod(id));
        // CardNum is the left number of the count text and HasNum the right one: 2 and 3 give
        // "2/3".
        record->CardNum = free;
        record->HasNum = owned;
        tile->Refresh(record);
        return tile;
    }
};

TEST_F(CardOfPlayerTest, CoversFollowTheDeckRacesAndTheFreeCopies) {
    // One fitting race is enough: {0, 2} suits card 1001, {1, 2} does not. With no free copy the
    // number cover replaces the race cover, even if the race does not fit either.
    const struct {
        const char* name;
        std::vector<std::int32_t> races;
        std::int32_t free;
        bool mask, raceMask, numMask;
        std::string count;
    } cases[] = {
        {"no deck races", {}, 2, false, false, false, "2/3"},
        {"the race fits", {0, 2}, 1, false, false, false, "1/3"},
        {"the race does not fit", {1, 2}, 1, true, true, false, "1/3"},
        {"no free copy", {0, 2}, 0, true, false, true, "<Color=#e60012>0</Color>/3"},
        {"no free copy and no fit", {1, 2}, 0, true, false, true, "<Color=#e60012>0</Color>/3"},
    };
    for (const auto& c : cases) {
        CardOfPlayer* tile = Tile(1001, c.free, 3);
        ASSERT_NE(tile, nullptr);
        // Hidden first, so that a cover left from an earlier case cannot pass for this one's.
        tile->CardMask->SetActive(false);
        tile->Refresh(&c.races, 0);
        EXPECT_EQ(Shown(tile->CardMask), c.mask) << c.name;
        EXPECT_EQ(Shown(tile->RaceMask), c.raceMask) << c.name;
        EXPECT_EQ(Shown(tile->NumMask), c.numMask) << c.name;
        EXPECT_EQ(TextOf(tile->CountText), c.count) << c.name;
        EXPECT_EQ(tile->isNumLimit, c.free <= 0) << c.name;
    }
}

TEST_F(CardOfPlayerTest, AClickClearsTheNewMarkAndTellsTheServerOnce) {
    // The outcome is the same in all three cases: neither the tutorial nor its step changes what a
    // click does.
    const struct {
        const char* name;
        bool tutorial;
        std::int32_t guideId;
    } cases[] = {{"no tutorial", false, 0}, {"tutorial before 43", true, 42}, {"tutorial at 43", true, 43}};
    for (const auto& c : cases) {
        CardOfPlayer* tile = Tile(1001, 0, 3);
        ASSERT_NE(tile, nullptr);
        // Filled again for each case, as the click empties it, and before Refresh, which turns it
        // into the visible mark.
        cards->NewCardList = {1001};
        tile->Refresh(nullptr, 0);
        EXPECT_TRUE(Shown(tile->NewCardBg)) << c.name;
        Tutorial().formExists = c.tutorial;
        Player::PlayerData->GuideId = c.guideId;
        sent.clear();
        CallLog::Clear();
        tile->ClickCard();
        // The second click finds the mark gone and must not send the message again.
        tile->ClickCard();
        EXPECT_FALSE(Shown(tile->NewCardBg)) << c.name;
        EXPECT_EQ(SentCount(104205), 1u) << c.name;
        EXPECT_TRUE(cards->NewCardList.empty()) << c.name;
        EXPECT_EQ(GameCenter::gameMainSystem->PreCardPage, PreCardDetailPage::CardPackage) << c.name;
    }
}

TEST_F(CardOfPlayerTest, TheRecommendedSignComparesCountsOfBothVariantsAndNeedsNoRaceFilter) {
    // Recommendation 7 wants card 1001 twice and 1002 once.
    recommend->Row(7, 0, "[0]", "[[1001,2],[1002,1]]", "rec");
    auto deck = std::make_shared<DeckRecord>();
    deck->recommedId = 7;
    cards->deckInfo = deck;
    const struct {
        const char* name;
        std::int32_t id;
        std::vector<std::int32_t> inDeck;
        std::int32_t raceCache;
        // Both variants count together: 101001 in the deck is one of the two wanted 1001, so the
        // sign stays, while two normal copies satisfy the twinkle tile. A raceCache of 0 is a real
        // filter; -1 means none.
        bool sign;
    } cases[] = {
        {"wanted twice, none in the deck", 1001, {}, -1, true},
        {"twinkle tile, two normal copies in the deck", 101001, {1001, 1001}, -1, false},
        {"one of two in the deck", 1001, {101001}, -1, true},
        {"a race filter", 1001, {}, 0, false},
        {"not recommended", 1003, {}, -1, false},
    };
    for (const auto& c : cases) {
        CardOfPlayer* tile = Tile(c.id, 1, 3);
        ASSERT_NE(tile, nullptr);
        deck->Deck = c.inDeck;
        cards->RaceCache = c.raceCache;
        // Called after the deck and the filter are set, since Tile drew the tile with the earlier
        // values.
        tile->RefreshRecommendSign();
        EXPECT_EQ(tile->RecommendSignShown(), c.sign) << c.name;
    }
}

}  // namespace CardOfPlayer_test
