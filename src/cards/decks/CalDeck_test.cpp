/*
 * Exercises the automatic deck build from ranking to finished deck: the scratch, completing and
 * rebuilding builds, the order they sort by, and the choice between them made by CardSystem.
 * Collect registers definitions and gives the player the listed copies, after which a test seeds
 * the runtime's generator and builds. Exact cards are expected where the rules decide them; where
 * ties are random, the checks look at costs, ranks or counts. The tool's static state and the card
 * dictionary outlive a table case, so the first test resets both before each one.
 */
#include "cards/decks/CalDeckFunc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/cards/CardsTestFixture.h"
#include "engine/math/Rng.h"
#include "cards/decks/CardControlTool.h"
#include "ui/tool/UITool.h"

namespace CalDeck_test {

using Deck = std::vector<std::int32_t>;
constexpr std::int32_t kStone = static_cast<std::int32_t>(RaceEnum::Stone);
constexpr std::int32_t kZen = static_cast<std::int32_t>(RaceEnum::Zen);
constexpr std::int32_t kNeutral = static_cast<std::int32_t>(RaceEnum::Neutral);
constexpr std::int32_t kTw = CardSystem::TwinkleIDMin;

// One owned card: its definition and how many normal and twinkle copies the player holds.
struct Owned {
    cardstest::Def def;
    int normal = 0;
    int twinkle = 0;
};

Owned Unit(std::int32_t id, CardRarity r, std::int32_t cost, int normal, int twinkle = 0,
           RaceEnum race = RaceEnum::Stone) {
    return {{id, r, race, CardType::Unit, cost}, normal, twinkle};
}
// Supports enter no cost bucket, so in a scratch build with at least 30 candidates they reach the
// deck through the rarity fill.
Owned Support(std::int32_t id, CardRarity r, std::int32_t cost, int normal, RaceEnum race = RaceEnum::Stone) {
    return {{id, r, race, CardType::Support, cost}, normal, 0};
}
// Ten cost-7 commons of three copies: they enter no bucket and tie with each other on every key.
std::vector<Owned> Filler(std::int32_t first, int count = 10) {
    // Ten cards of three copies are 30 candidates, enough on their own to avoid the
    // small-collection path that adds every copy.
    std::vector<Owned> out;
    for (int i = 0; i < count; ++i) out.push_back(Unit(first + i, CardRarity::Common, 7, 3));
    return out;
}
std::vector<Owned> Join(std::vector<Owned> a, const std::vector<Owned>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

int Count(const Deck& deck, std::int32_t id) { return static_cast<int>(std::count(deck.begin(), deck.end(), id)); }
std::int32_t CostOf(std::int32_t id) { return DBtools::GetCardMod(id)->Cost; }
// Rarity as the build ranks it: training below common.
int Rank(std::int32_t id) {
    const auto r = DBtools::GetCardMod(id)->Rarity;
    return r == CardRarity::Training ? -1 : static_cast<int>(r);
}
Deck Sorted(Deck d) {
    std::sort(d.begin(), d.end());
    return d;
}

// A collection with every cost bucket well stocked and nine rare support copies left for the rarity fill.
std::vector<Owned> Stocked() {
    // These are 42 copies. The units cover the quotas of 3, 5, 6 and 7, which makes 21 cards, and
    // the nine rare supports then outrank the leftover commons and bring the deck to 30. The
    // cost-7 unit 1251 belongs to no bucket.
    return {Unit(1201, CardRarity::Common, 5, 3), Unit(1202, CardRarity::Common, 5, 3),
            Unit(1211, CardRarity::Common, 4, 3), Unit(1212, CardRarity::Common, 4, 3),
            Unit(1221, CardRarity::Common, 3, 3), Unit(1222, CardRarity::Common, 3, 3),
            Unit(1223, CardRarity::Common, 3, 3), Unit(1231, CardRarity::Common, 2, 3),
            Unit(1232, CardRarity::Common, 2, 3), Unit(1241, CardRarity::Common, 1, 3),
            Unit(1251, CardRarity::Common, 7, 3), Support(1261, CardRarity::Rare, 2, 3),
            Support(1262, CardRarity::Rare, 2, 3), Support(1263, CardRarity::Rare, 2, 3)};
}

class CalDeckTest : public cardstest::CardsTest {
protected:
    // Expands each entry into one id per copy, with twinkle copies offset by kTw, and registers
    // the definitions before the ids are handed out.
    void Collect(const std::vector<Owned>& owned) {
        std::vector<cardstest::Def> defs;
        Deck ids;
        for (const Owned& o : owned) {
            defs.push_back(o.def);
            for (int i = 0; i < o.normal; ++i) ids.push_back(o.def.id);
            for (int i = 0; i < o.twinkle; ++i) ids.push_back(o.def.id + kTw);
        }
        cardstest::RegisterCards(defs);
        OwnAndRefresh(ids);
    }
};

// Selects the entry point a table case calls: BuildDeck, AddDeckFinish or ChangeDeck. Scratch
// ignores the case's nowList.
enum class Mode { Scratch, Complete, Rebuild };

TEST_F(CalDeckTest, BuildsFollowTheBucketAndRarityRules) {
    struct Case {
        const char* name;
        std::vector<Owned> owned;
        Deck races;
        Mode mode;
        Deck nowList;
        std::function<void(const Deck&)> check;
    };
    // One legendary, nine epic, nine rare, nine common and two training copies make exactly 30,
    // the smallest collection that is not simply added whole, so the order comes from the rarity
    // fill alone.
    std::vector<Owned> supports = {Support(1101, CardRarity::Legendary, 1, 1)};
    for (int i = 0; i < 3; ++i) supports.push_back(Support(1102 + i, CardRarity::Epic, 2, 3));
    for (int i = 0; i < 3; ++i) supports.push_back(Support(1105 + i, CardRarity::Rare, 3, 3));
    for (int i = 0; i < 3; ++i) supports.push_back(Support(1108 + i, CardRarity::Common, 5, 3));
    supports.push_back(Support(1111, CardRarity::Training, 5, 2));

    std::vector<Owned> tenCards = Stocked();
    tenCards[0].twinkle = 1;  // 1201 also owned as a twinkle copy

    const Case cases[] = {
        {"29 copies of two races: every allowed copy, no buckets",
         Join({Unit(1020, CardRarity::Legendary, 2, 1, 1, RaceEnum::Zen)},
              {Unit(1001, CardRarity::Common, 2, 3), Unit(1002, CardRarity::Common, 2, 3),
               Unit(1003, CardRarity::Common, 2, 3), Unit(1004, CardRarity::Common, 1, 3),
               Unit(1005, CardRarity::Common, 1, 3), Unit(1006, CardRarity::Common, 1, 3),
               Unit(1007, CardRarity::Common, 5, 3), Unit(1008, CardRarity::Common, 5, 3),
               Unit(1009, CardRarity::Common, 5, 3)}),
         {kStone, kZen}, Mode::Scratch, {},
         [](const Deck& d) {
             // 29 candidates are below 30, so every copy is tried. The legendary 1020 is owned in
             // both forms but allowed once, which leaves 1 + 27 = 28.
             ASSERT_EQ(d.size(), 28u);
             EXPECT_EQ(Count(d, 1020) + Count(d, 1020 + kTw), 1);
             for (std::int32_t id = 1001; id <= 1009; ++id) EXPECT_EQ(Count(d, id), 3) << id;
         }},
        {"30 support copies placed from legendary down", supports, {kStone}, Mode::Scratch, {},
         [](const Deck& d) {
             ASSERT_EQ(d.size(), 30u);
             EXPECT_EQ(d.front(), 1101);
             EXPECT_EQ(d.back(), 1111);
             // Neighbours may be equal, since the order within one rarity is random.
             for (std::size_t i = 1; i < d.size(); ++i) EXPECT_GE(Rank(d[i - 1]), Rank(d[i])) << i;
         }},
        {"plenty of candidates: 3, 5, 6 and 7 units from the buckets", Stocked(), {kStone}, Mode::Scratch, {},
         [](const Deck& d) {
             ASSERT_EQ(d.size(), 30u);
             // Buckets are filled from cost 5 down to costs 1 and 2, so positions 0-2, 3-7, 8-13
             // and 14-20 mirror the quotas. The last nine places come from the rarity fill, where
             // rare ranks 1.
             for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(CostOf(d[i]), 5) << i;
             for (std::size_t i = 3; i < 8; ++i) EXPECT_EQ(CostOf(d[i]), 4) << i;
             for (std::size_t i = 8; i < 14; ++i) EXPECT_EQ(CostOf(d[i]), 3) << i;
             for (std::size_t i = 14; i < 21; ++i) EXPECT_LE(CostOf(d[i]), 2) << i;
             for (std::size_t i = 21; i < 30; ++i) EXPECT_EQ(Rank(d[i]), 1) << i;
         }},
        {"a legendary owned once before an epic owned thrice",
         Join({Unit(1302, CardRarity::Epic, 5, 3), Unit(1301, CardRarity::Legendary, 5, 1)}, Filler(1310)), {kStone},
         Mode::Scratch, {},
         [](const Deck& d) {
             ASSERT_GE(d.size(), 3u);
             // The cost-5 bucket has three places: the single legendary takes the first and two of
             // the three epic copies take the others. The third epic copy is left to the rarity
             // fill.
             EXPECT_EQ(Deck(d.begin(), d.begin() + 3), (Deck{1301, 1302, 1302}));
         }},
        {"normal and twinkle copy: both placed, twinkle first",
         Join({Unit(1401, CardRarity::Rare, 5, 1, 1)}, Filler(1410)), {kStone}, Mode::Scratch, {},
         [](const Deck& d) {
             ASSERT_GE(d.size(), 2u);
             // AddCard tries the twinkle form first whichever form is requested, so the first
             // accepted copy is the twinkle one and the second the normal one.
             EXPECT_EQ(d[0], 1401 + kTw);
             EXPECT_EQ(d[1], 1401);
         }},
        {"completing ten cards keeps them and fills to 30", tenCards, {kStone}, Mode::Complete,
         {1201, 1251, 1251, 1251, 1261, 1261, 1241, 1241, 1231, 1231},
         [](const Deck& d) {
             ASSERT_EQ(d.size(), 30u);
             // The kept cards lead, 1201 turned into the twinkle copy the player owns.
             EXPECT_EQ(Deck(d.begin(), d.begin() + 10),
                       (Deck{1201 + kTw, 1251, 1251, 1251, 1261, 1261, 1241, 1241, 1231, 1231}));
         }},
        {"rebuilding a full deck prefers its own cards among ties", Filler(1501, 20), {kStone}, Mode::Rebuild,
         {1511, 1511, 1511, 1512, 1512, 1512, 1513, 1513, 1513, 1514, 1514, 1514, 1515, 1515, 1515,
          1516, 1516, 1516, 1517, 1517, 1517, 1518, 1518, 1518, 1519, 1519, 1519, 1520, 1520, 1520},
         [](const Deck& d) {
             Deck expected;
             // All 60 copies are commons outside the buckets, so membership in tempList decides:
             // the 30 copies of 1511 to 1520 sort ahead of the others and fill the deck. Their
             // order among themselves is random, hence the comparison of sorted lists.
             for (std::int32_t id = 1511; id <= 1520; ++id) expected.insert(expected.end(), 3, id);
             EXPECT_EQ(Sorted(d), expected);
         }},
        {"one race leaves neutral cards out",
         {Unit(1601, CardRarity::Common, 2, 3), Support(1602, CardRarity::Common, 2, 3, RaceEnum::Neutral)},
         {kStone}, Mode::Scratch, {}, [](const Deck& d) { EXPECT_EQ(d, (Deck{1601, 1601, 1601})); }},
        {"neutral as the race",
         {Unit(1601, CardRarity::Common, 2, 3), Support(1602, CardRarity::Common, 2, 3, RaceEnum::Neutral)},
         {kNeutral}, Mode::Scratch, {}, [](const Deck& d) { EXPECT_EQ(d, (Deck{1602, 1602, 1602})); }},
        {"no race builds nothing", Stocked(), {}, Mode::Scratch, {}, [](const Deck& d) { EXPECT_TRUE(d.empty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDatas::Cards_Dic.clear();
        // A rebuild leaves its deck in tempList, which would otherwise sway the ties of the cases
        // after it.
        CardControlTool::ResetStatics();
        Collect(c.owned);
        // Seeding per case makes a result independent of how many keys the earlier cases drew.
        Rt().Random().Seed(11);
        Deck built;
        switch (c.mode) {
            case Mode::Scratch: built = CardControlTool::BuildDeck(c.races); break;
            case Mode::Complete: built = CardControlTool::AddDeckFinish(c.nowList, c.races); break;
            case Mode::Rebuild: built = CardControlTool::ChangeDeck(c.nowList, c.races); break;
        }
        // The builds return a copy of the static deckList, so the two must agree.
        EXPECT_EQ(built, CardControlTool::deckList);
        c.check(built);
    }
}

TEST_F(CalDeckTest, TiesAreDrawnFromTheSeededGenerator) {
    Collect(Filler(1501, 20));
    auto build = [this](std::uint32_t seed) {
        Rt().Random().Seed(seed);
        return CardControlTool::BuildDeck({kStone});
    };
    const Deck first = build(7);
    // Each sort draws its keys anew, so an equal deck here shows that the seed alone determines
    // them.
    EXPECT_EQ(build(7), first);
    bool differs = false;
    // Another seed could give the same deck by chance, so up to five are tried, stopping at the
    // first difference. Decks are compared in placement order, so a changed order is enough.
    for (std::uint32_t seed = 1; seed <= 5 && !differs; ++seed) differs = build(seed) != first;
    EXPECT_TRUE(differs) << "ties must not keep the owned order";
}

TEST_F(CalDeckTest, CompareOrdersByItsKeysInTurn) {
    cardstest::RegisterCards({{1001, CardRarity::Common}, {1002, CardRarity::Rare}, {1003, CardRarity::Training},
                              {1004, CardRarity::Common}, {1005, CardRarity::Common}});
    auto info = [](std::int32_t id) { return UITool::GetCardInfo(DBtools::GetCardMod(id), false); };
    // 1001, 1004 and 1005 are all common, so only the new-card and rebuilt-deck keys set up here
    // separate them by rule.
    Player::EnsureSaveData().NewCards = {1004};
    CardControlTool::tempList = {1005};
    struct Case {
        const char* name;
        std::int32_t x;
        std::int32_t y;
        int sign;
    };
    const Case cases[] = {
        {"training after common", 1003, 1001, 1},
        {"higher rarity first", 1002, 1001, -1},
        {"twinkle copy before its normal copy", 1001 + kTw, 1001, -1},
        {"a new card first", 1004, 1001, -1},
        {"a card of the rebuilt deck first", 1005, 1001, -1},
        {"a new card before one of the rebuilt deck", 1004, 1005, -1},
        {"one card equals itself", 1001, 1001, 0},
    };
    // Draw is not called, so every random key reads as 0 and chance plays no part in the expected
    // signs.
    CalDeckFunc order;
    for (const Case& c : cases) {
        const auto x = info(c.x);
        const auto y = info(c.y);
        const auto sign = [](std::int32_t v) { return (v > 0) - (v < 0); };
        EXPECT_EQ(sign(order.Compare(x.get(), y.get())), c.sign) << c.name;
        // Swapping the arguments must flip the sign, because std::stable_sort needs a consistent
        // ordering: two cards may not both come before each other.
        EXPECT_EQ(sign(order.Compare(y.get(), x.get())), -c.sign) << c.name;
    }
    EXPECT_LT(order.Compare(nullptr, info(1001).get()), 0);
    CalDeckTwinkle ascending;
    // Opposite to CalDeckFunc, the normal copy comes before its twinkle copy here.
    EXPECT_LT(ascending.Compare(info(1001).get(), info(1001 + kTw).get()), 0);
    EXPECT_GT(ascending.Compare(info(1002).get(), info(1001).get()), 0);
    EXPECT_LT(ascending.Compare(nullptr, info(1001).get()), 0);
}

TEST_F(CalDeckTest, SystemBuildChoosesByTheOpenDeck) {
    Collect(Stocked());
    CardSystem::RaceIndex = {kStone};
    Rt().Random().Seed(3);
    cards->BuildDeck();
    ASSERT_TRUE(cards->deckInfo);
    EXPECT_EQ(cards->deckInfo->Deck.size(), 30u) << "no deck: built from scratch";

    // Two cards are fewer than 30, so this build completes the open deck, whose cards keep the
    // leading places.
    OpenDeck({1251, 1251});
    cards->BuildDeck();
    EXPECT_EQ(Deck(cards->deckInfo->Deck.begin(), cards->deckInfo->Deck.begin() + 2), (Deck{1251, 1251}));
    EXPECT_EQ(cards->deckInfo->Deck.size(), 30u) << "a short deck is completed";
    EXPECT_TRUE(CardControlTool::tempList.empty());

    // Taken as a copy, so that the comparison below does not depend on what the next build does to
    // the open deck.
    const Deck full = cards->deckInfo->Deck;
    cards->BuildDeck();
    EXPECT_EQ(CardControlTool::tempList, full) << "a full deck is rebuilt preferring its cards";
}

}  // namespace CalDeck_test
