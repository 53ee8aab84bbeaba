/*
 * Checks the values a deck record derives from its card list, the order of card groups, the rule
 * for selecting a deck and the newbie-deck name. The recalculation cases run over a fixed card set
 * and power row, with the deck limit set anew for each case. Old values are planted in the record
 * beforehand, which separates the fields that are recomputed from those that keep their content.
 */
#include "cards/model/DeckTools.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "support/cards/CardsTestFixture.h"

namespace DeckTools_test {


class DeckToolsTest : public cardstest::CardsTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the table written next belongs to it.
        CardsTest::SetUp();
        // Power per rarity: common 1, rare 10, epic 100, legendary 1000.
        globals->Row(CardSystem::kRarityAttackRow, "[1,10,100,1000]");
        cardstest::RegisterCards({{11, CardRarity::Common, RaceEnum::Stone},
                                  {14, CardRarity::Common, RaceEnum::Zen},
                                  {20, CardRarity::Common, RaceEnum::Empire},
                                  {22, CardRarity::Common, RaceEnum::Abyss},
                                  {23, CardRarity::Common, RaceEnum::WinterGod},
                                  {30, CardRarity::Epic, RaceEnum::Zen},
                                  {31, CardRarity::Legendary, RaceEnum::Zen},
                                  {40, CardRarity::Training, RaceEnum::Zen}});
    }
    // Expands pairs of id and count into a flat deck and keeps their order, which matters because
    // races are taken in the order first met.
    static std::vector<std::int32_t> Cards(std::initializer_list<std::pair<std::int32_t, int>> counts) {
        std::vector<std::int32_t> ids;
        for (const auto& [id, n] : counts) ids.insert(ids.end(), static_cast<std::size_t>(n), id);
        return ids;
    }
};

TEST_F(DeckToolsTest, RecalculationDerivesUsableRacesAndPower) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> deck;
        std::int32_t limit;
        bool usable;
        std::int32_t race1, race1Num, race2, race2Num, power;
    };
    // Power is summed over all defined cards: one legendary, two epic and 27 common give 1000 +
    // 200 + 27 = 1227. With four races, the first three met are 2, 1 and 0; the smallest goes to
    // Race1 with its 3 cards and the largest to Race2 with its 1. The fourth race gets no slot,
    // but its 4 cards still count in the power of 10.
    const Case cases[] = {
        {"races 4 and 1, any order", Cards({{14, 10}, {11, 12}, {14, 8}}), 30, true, 1, 12, 4, 18, 30},
        {"one race keeps an old Race2Num", Cards({{11, 30}}), 30, true, 1, 30, -1, 77, 30},
        {"unknown ids count for the size only", Cards({{11, 2}, {404, 28}}), 30, true, 1, 2, -1, 77, 2},
        {"29 cards at limit 30", Cards({{11, 29}}), 30, false, 1, 29, -1, 77, 29},
        {"30 cards at limit 30", Cards({{11, 30}}), 30, true, 1, 30, -1, 77, 30},
        {"legendary, two epic, 27 common", Cards({{31, 1}, {30, 2}, {14, 27}}), 30, true, 4, 30, -1, 77, 1227},
        {"rarity past the list adds 0", Cards({{40, 2}}), 30, false, 4, 2, -1, 77, 0},
        {"four races: all power, smallest and largest of the first three", Cards({{22, 1}, {11, 2}, {20, 3}, {23, 4}}),
         10, true, 0, 3, 2, 1, 10},
        {"empty deck", {}, 30, false, -1, 66, -1, 77, 0},
        {"empty deck at limit 0", {}, 0, true, -1, 66, -1, 77, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = std::make_shared<MiscGameData>();
        settings->DeckSizeLimit = c.limit;
        // The limit is read from these settings at each recalculation, so replacing them is enough
        // to change it.
        GameDatas::clientGameData = settings;
        DeckRecord deck;
        deck.Deck = c.deck;
        // The odd counts 66 and 77 mark what is left alone: a race slot that stays at -1 keeps its
        // old count. The old power and race numbers must never come back, since those fields are
        // reset first.
        deck.Race1Num = 66;
        deck.Race2Num = 77;
        deck.CombatPower = 5;
        deck.Race1 = deck.Race2 = 9;
        DeckTools::RecalculateDeck(deck);
        EXPECT_EQ(deck.IsUsable, c.usable);
        EXPECT_EQ(deck.Race1, c.race1);
        EXPECT_EQ(deck.Race1Num, c.race1Num);
        EXPECT_EQ(deck.Race2, c.race2);
        EXPECT_EQ(deck.Race2Num, c.race2Num);
        EXPECT_EQ(deck.CombatPower, c.power);
    }
}

TEST(DeckSortTest, AscendingGroupIdOverAllSixtyFourBitsWithAbsentFirst) {
    auto group = [](std::int64_t id) {
        auto g = std::make_shared<CardGroupInfo>();
        g->GroupId(id);
        return g;
    };
    // The low 32 bits of this id are all zero, so a comparison cut to 32 bits would put it before
    // the smaller ids.
    const std::int64_t big = std::int64_t{1} << 32;
    // The two ids differ by 2147483649, which does not fit a signed 32-bit result; returning the
    // cut difference would turn the order round.
    const std::int64_t below = std::numeric_limits<std::int32_t>::max();
    const struct {
        std::shared_ptr<CardGroupInfo> x, y;
        int sign;
    } cases[] = {{group(5), group(12), -1}, {group(12), group(5), 1},   {group(below), group(big), -1},
                 {group(big), group(below), 1}, {group(7), group(7), 0}, {nullptr, group(1), -1},
                 {group(1), nullptr, 1},        {nullptr, nullptr, 0},   {group(-3), group(2), -1}};
    // Swapped pairs must give opposite signs, and two absent groups must be equal, or a sort using
    // this comparison would have no consistent order.
    for (const auto& c : cases) {
        const int got = DeckSort::Compare(c.x, c.y);
        // Reduces the result to -1, 0 or 1, because only its sign matters and not its size.
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << (c.x ? c.x->GroupId() : -999) << " vs "
                                                 << (c.y ? c.y->GroupId() : -999);
    }
}

TEST_F(DeckToolsTest, OnlyTheDeckOpenInTheEditorCannotBeSelected) {
    // Both conditions are needed to block a deck: the editor is open and the index is the current
    // one. Index 2 is therefore free while the editor is closed, and index 1 is free even while it
    // is open.
    screens->currentDeckIndex = 2;
    CardSystem::isInDeckFace = false;
    EXPECT_TRUE(CardSystem::isDeckCanSelect(2));
    CardSystem::isInDeckFace = true;
    EXPECT_FALSE(CardSystem::isDeckCanSelect(2));
    EXPECT_TRUE(CardSystem::isDeckCanSelect(1));
}

TEST(DeckToolsNameTest, TheNewbieDeckNameIsComparedExactly) {
    EXPECT_EQ(DeckTools::NewbieDeckName.size(), 15u);
    // The name is a changeable static setting, so the tests build on its current value. Case and
    // trailing spaces count, as nothing is trimmed or folded before the comparison.
    EXPECT_TRUE(DeckTools::IsNewbieDeck(DeckTools::NewbieDeckName));
    EXPECT_FALSE(DeckTools::IsNewbieDeck("newbiedeck00001"));
    EXPECT_FALSE(DeckTools::IsNewbieDeck(DeckTools::NewbieDeckName + " "));
    EXPECT_FALSE(DeckTools::IsNewbieDeck(""));
}

}  // namespace DeckTools_test
