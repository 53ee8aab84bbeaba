/*
 * Checks which cards the pack detail panel lists, in what order, and how its tabs and recycling
 * grid follow that list. The fixture registers a small synthetic card set whose ids encode race,
 * rarity and copy, so expected lists can be computed instead of typed out. ShowPack sends a row
 * with chosen races and left-out cards through the panel's Show, and the tests then read the
 * panel's lists, count text, tabs and grid. Ordered writes the sort order out independently of the
 * comparison the panel uses. The card table is global and is emptied after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "config/GameDatas.h"
#include "shop/packs/CardPackageDetailShow.h"
#include "support/cards/CardsTestFixture.h"
#include "support/shop/packs/PackDetailTestSupport.h"
#include "ui/widgets/InfinityGridLayoutGroup.h"

namespace CardPackageContents_test {

using shopscreentest::TextOf;

constexpr CardRarity kRarities[] = {CardRarity::Common, CardRarity::Rare, CardRarity::Epic, CardRarity::Legendary,
                                    CardRarity::Training};

// Card id of one synthetic card: two of each rarity in each race.
std::int32_t Id(std::int32_t race, CardRarity rarity, std::int32_t copy) {
    // Race 2, copy 1 gives 10201 plus ten times the rarity's value. Ids stay distinct as long as
    // that value and the copy each fit in one digit.
    return 10000 + race * 100 + static_cast<std::int32_t>(rarity) * 10 + copy;
}

class CardPackageContentsTest : public packdetailtest::PackDetailTest {
protected:
    void SetUp() override {
        PackDetailTest::SetUp();
        // Seven races of five rarities, two cards each, neutral cards, and twinkle copies of them all.
        std::vector<cardstest::Def> defs;
        // Seven races by five rarities by two copies make 70 cards, ten per race; the counts in
        // the tests below rest on that ten.
        for (std::int32_t race = 0; race < 7; ++race) {
            for (CardRarity rarity : kRarities) {
                for (std::int32_t copy = 0; copy < 2; ++copy) {
                    defs.push_back({.id = Id(race, rarity, copy), .rarity = rarity, .race = static_cast<RaceEnum>(race), .cost = 2});
                }
            }
        }
        // This id lies outside the scheme above and is in no expected list, so a neutral card that
        // slipped into a pack would fail the comparisons.
        defs.push_back({.id = 19001, .rarity = CardRarity::Legendary, .race = RaceEnum::Neutral});
        cardstest::RegisterCards(defs);
    }

    void TearDown() override {
        // The table is static and would otherwise carry these cards into the next test.
        GameDatas::Cards_Dic.clear();
        PackDetailTest::TearDown();
    }

    // The expected order written out: rarity from Legendary down with training cards last, then race,
    // then the higher id first (every card here is a unit of cost 2).
    static std::vector<std::int32_t> Ordered(const std::vector<std::int32_t>& races, std::int32_t offset = 0,
                                             const std::vector<std::int32_t>& leftOut = {}) {
        std::vector<std::int32_t> out;
        for (CardRarity rarity : {CardRarity::Legendary, CardRarity::Epic, CardRarity::Rare, CardRarity::Common,
                                  CardRarity::Training}) {
            // Sorts a copy of the races, so the expected order doesn't depend on the order in
            // which the pack lists them.
            std::vector<std::int32_t> sorted = races;
            std::sort(sorted.begin(), sorted.end());
            for (std::int32_t race : sorted) {
                for (std::int32_t copy : {1, 0}) {
                    const std::int32_t id = Id(race, rarity, copy);
                    // Left-out ids are compared before the offset is added, since they are base
                    // ids for the twinkle pack too.
                    if (std::find(leftOut.begin(), leftOut.end(), id) == leftOut.end()) out.push_back(id + offset);
                }
            }
        }
        return out;
    }

    CardPackageDetailShow& ShowPack(std::int32_t id, const std::vector<std::int32_t>& races,
                                    const std::vector<std::int32_t>& noneCards = {}) {
        auto row = Pack(id, 1);
        // Both lists go onto the row before Show, which builds the panel's contents from it.
        row->SetRaceList(races);
        row->SetNoneCardList(noneCards);
        Detail().Show(PackOf(row));
        return *detail;
    }
};

TEST_F(CardPackageContentsTest, APackListsTheNonTwinkleCardsOfItsRacesLessTheLeftOutOnes) {
    // The last entry belongs to no registered card and must simply be ignored. Two races give 20
    // cards, and the two real entries bring that to the 18 in the caption. Race 0 loses its higher
    // Legendary, so its copy 0 comes first.
    const std::vector<std::int32_t> none = {Id(1, CardRarity::Epic, 0), Id(0, CardRarity::Legendary, 1), 424242};
    CardPackageDetailShow& panel = ShowPack(40, {1, 0}, none);
    EXPECT_EQ(panel.raceCardId, Ordered({0, 1}, 0, none));
    EXPECT_EQ(panel.raceCardId.front(), Id(0, CardRarity::Legendary, 0));
    EXPECT_EQ(TextOf(panel.tipText), "cards 18");

    // The twinkle pack shows the same base cards as their twinkle ids.
    CardPackageDetailShow& twinkle = ShowPack(CardPackageDetailShow::kTwinklePack, {1, 0}, none);
    EXPECT_EQ(twinkle.raceCardId, Ordered({0, 1}, CardPackageDetailShow::kTwinkleOffset, none));
}

TEST_F(CardPackageContentsTest, TheLeftOutListRemovesOnlyTheFirstCopyOfAnId) {
    // A race listed twice lists its cards twice; one left-out entry takes one of them.
    const std::int32_t gone = Id(2, CardRarity::Rare, 0);
    // Race 2 counted twice gives 20 ids, of which one entry removes one: 19 remain, with a single
    // copy of the left-out id.
    const auto ids = CardPackageDetailShow::PackCards({2, 2}, {gone}, 41);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), gone), 1);
    EXPECT_EQ(ids.size(), 19u);
}

TEST_F(CardPackageContentsTest, TheGridCountFollowsTheListLength) {
    struct Case {
        std::vector<std::int32_t> races;
        std::vector<std::int32_t> none;
        int trueNumber;
        int amount;
    };
    std::vector<std::int32_t> fiveLeftOut;
    // One copy of each rarity is left out, which halves race 3 from ten cards to five.
    for (CardRarity rarity : kRarities) fiveLeftOut.push_back(Id(3, rarity, 0));
    // The third and fourth cases sit on either side of the page limit. Twenty cards less nine is
    // 11, and the grid uses 11 cells; less eight is 12, and it goes straight to all 20 cells while
    // the amount stays 12. With 40 cards the cells stay at 20 and are recycled.
    const std::vector<Case> cases = {
        {{3}, fiveLeftOut, 5, 5},
        {{3}, {}, 10, 10},
        {{0, 1}, {Id(0, CardRarity::Common, 0), Id(0, CardRarity::Rare, 0), Id(0, CardRarity::Rare, 1), Id(1, CardRarity::Rare, 1),
                  Id(0, CardRarity::Epic, 0), Id(0, CardRarity::Epic, 1), Id(1, CardRarity::Epic, 0), Id(1, CardRarity::Epic, 1), Id(1, CardRarity::Common, 1)},
         11, 11},
        {{0, 1}, {Id(0, CardRarity::Common, 0), Id(0, CardRarity::Rare, 0), Id(0, CardRarity::Rare, 1), Id(1, CardRarity::Rare, 1),
                  Id(0, CardRarity::Epic, 0), Id(0, CardRarity::Epic, 1), Id(1, CardRarity::Epic, 0), Id(1, CardRarity::Epic, 1)},
         20, 12},
        {{0, 1, 2, 3}, {}, 20, 40},
    };
    std::int32_t packId = 50;
    for (const Case& c : cases) {
        CardPackageDetailShow& panel = ShowPack(packId++, c.races, c.none);
        const InfinityGridLayoutGroup& grid = *panel.group.Get();
        EXPECT_EQ(grid.trueNumber, c.trueNumber) << c.amount;
        EXPECT_EQ(grid.amount, c.amount);
        // 2.5 has an exact binary form, so comparing for equality is sound here.
        EXPECT_EQ(grid.pullNum, 2.5f);
    }
}

TEST_F(CardPackageContentsTest, ARaceTabAndThenTheAllTabRestoreTheListAndItsCount) {
    CardPackageDetailShow& panel = ShowPack(43, {0, 1, 2});
    ASSERT_EQ(panel.blessCard.size(), 20u);
    runtime->Frames(2);  // the grid lays its cells out and fills them
    EXPECT_TRUE(shopscreentest::InLog({"UIBlessCardPackItem.ShowCard " + std::to_string(Ordered({0, 1, 2})[0]),
                                       "UIBlessCardPackItem.ShowCard " + std::to_string(Ordered({0, 1, 2})[1])}));
    EXPECT_TRUE(panel.allBtnIcon->Enabled());

    // Tab 1 belongs to race 1 because the pack lists its races as 0, 1, 2; its ten cards replace
    // the 30 of the full list.
    panel.buttonList[1]->Press();
    EXPECT_EQ(panel.raceCardList, Ordered({1}));
    EXPECT_EQ(TextOf(panel.tipText), "cards 10");
    EXPECT_FALSE(panel.allBtnIcon->Enabled());
    for (std::size_t k = 0; k < panel.btnClickBG.size(); ++k) EXPECT_EQ(panel.btnClickBG[k]->Enabled(), k == 1) << k;
    EXPECT_EQ(panel.group->amount, 10);
    // The first card of race 1 is also third in the full list and may already be in the log, so
    // the log is cleared to make sure the entry comes from the tab press.
    CallLog::Clear();
    runtime->Frames(2);
    EXPECT_TRUE(shopscreentest::InLog({"UIBlessCardPackItem.ShowCard " + std::to_string(Ordered({1})[0])}));

    // Going back to all cards rebuilds the full list, and a dark background on every race tab
    // shows that the "all" index matches none of them.
    panel.GetAllCardList();
    EXPECT_EQ(panel.raceCardId, Ordered({0, 1, 2}));
    EXPECT_EQ(TextOf(panel.tipText), "cards 30");
    EXPECT_EQ(panel.group->amount, 30);
    EXPECT_TRUE(panel.allBtnIcon->Enabled());
    for (const auto& bg : panel.btnClickBG) EXPECT_FALSE(bg->Enabled());
}

TEST_F(CardPackageContentsTest, MoreRacesThanTabsShowTheTabsThereAreAndLog) {
    // Nine entries for eight tabs: the ninth, race 1 again, gets none. Race 0 appears both first
    // and eighth, so the last tab has a known list to show.
    CardPackageDetailShow& panel = ShowPack(44, {0, 1, 2, 3, 4, 5, 6, 0, 1});
    ASSERT_EQ(panel.raceList.size(), 8u);
    for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_TRUE(panel.raceList[k]->Enabled()) << k;
        EXPECT_TRUE(panel.buttonList[k]->Enabled()) << k;
    }
    EXPECT_TRUE(console->Contains("lists 9 races for 8 tabs", engine::LogKind::Warning));
    // Tab 8 (the eighth, index 7) still works; a pack of two races disables the rest.
    panel.buttonList[7]->Press();
    // Race 0 is listed twice in the pack, yet its tab shows each card once, because a tab asks for
    // its single race only.
    EXPECT_EQ(panel.raceCardList, Ordered({0}));
    // Going from eight lit tabs to two proves that tabs left on by the previous pack are switched
    // off.
    CardPackageDetailShow& two = ShowPack(45, {4, 5});
    for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(two.buttonList[k]->Enabled(), k < 2) << k;
}

}  // namespace CardPackageContents_test
