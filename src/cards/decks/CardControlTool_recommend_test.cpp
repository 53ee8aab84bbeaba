/*
 * Runs the build from a recommendation against a small registered card set. SetUp registers the
 * cards and the rows that tie them to positions; each test then sets the owned copies and calls
 * BuildRecommendDeck or SupplementRecommendDeck. Ownership has to be set before the call, since
 * the build picks from owned copies. A table covers the full build, and two shorter tests cover
 * the build without finishing and the supplement that edits the caller's list.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/cards/CardsTestFixture.h"
#include "engine/math/Rng.h"
#include "cards/decks/CardControlTool.h"

namespace CardControlTool_recommend_test {

using Ids = std::vector<std::int32_t>;
using Content = std::vector<std::vector<std::int32_t>>;
// Added to a card id, this gives the id of that card's twinkle copy.
constexpr std::int32_t kTw = CardSystem::TwinkleIDMin;
constexpr std::int32_t kStone = static_cast<std::int32_t>(RaceEnum::Stone);

// The missing card M (a 4-cost unit of positions 5 and 8) and the cards of those positions.
constexpr std::int32_t kM = 3001;
// The sums rank the substitutes for kM: kB 211, kA 122, kD 101. The expected lists below follow
// that order.
constexpr std::int32_t kA = 3002;  // 4-cost unit, position 5: 20 + 100 + 2
constexpr std::int32_t kB = 3003;  // 3-cost unit, positions 5 and 8: 10 + 200 + 1
constexpr std::int32_t kC = 3004;  // 5-cost support card, positions 5 and 8: another type
constexpr std::int32_t kD = 3005;  // 5-cost unit, position 8: 0 + 100 + 1
constexpr std::int32_t kE = 3006;  // 4-cost legendary unit of another race, position 5

class CardControlToolRecommendTest : public cardstest::CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        using R = CardRarity;
        std::vector<cardstest::Def> defs = {{kM, R::Common, RaceEnum::Stone, CardType::Unit, 4},
                                            {kA, R::Rare, RaceEnum::Stone, CardType::Unit, 4},
                                            {kB, R::Common, RaceEnum::Stone, CardType::Unit, 3},
                                            {kC, R::Epic, RaceEnum::Stone, CardType::Support, 5},
                                            {kD, R::Common, RaceEnum::Stone, CardType::Unit, 5},
                                            {kE, R::Legendary, RaceEnum::Zen, CardType::Unit, 4},
                                            {3201, R::Rare, RaceEnum::Stone, CardType::Unit, 2},
                                            {3301, R::Legendary, RaceEnum::Stone, CardType::Unit, 2}};
        // Cost 7 is outside the cost buckets, which end at 5, so these cards get in through the
        // recommendation or the rarity fill.
        for (std::int32_t id = 3101; id <= 3110; ++id) defs.push_back({id, R::Common, RaceEnum::Stone, CardType::Unit, 7});
        cardstest::RegisterCards(defs);
        auto positions = std::make_shared<cardstest::PositionRows>();
        positions->Card(kM, "[5,8]");
        positions->Card(kA, "[5]");
        positions->Card(kB, "[5,8]");
        positions->Card(kC, "[5,8]");
        positions->Card(kD, "[8]");
        positions->Card(kE, "[5]");
        // kE and kA stand before kB here, yet kB is expected first: the score decides, not the
        // place in the row.
        positions->Position(9005, 5, "[3006,3002,3003,3004]");
        positions->Position(9008, 8, "[3004,3003,3005]");
        SrcFactory::t_cardsPositionContainer = positions;
    }
    // Ten ids with three copies each make 30 cards, exactly one full deck.
    static Ids Filler() {
        Ids ids;
        for (std::int32_t id = 3101; id <= 3110; ++id) ids.insert(ids.end(), 3, id);
        return ids;
    }
    // An entry is a card id followed by the number of copies wanted.
    static Content FillerContent() {
        Content c;
        for (std::int32_t id = 3101; id <= 3110; ++id) c.push_back({id, 3});
        return c;
    }
    // `a` is taken by value, so joining onto `substitutes` leaves that list unchanged for the rows
    // after it.
    template <class L>
    static L Join(L a, const L& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

TEST_F(CardControlToolRecommendTest, RecommendedCardsThenSubstitutesThenTheRaceFill) {
    struct Case {
        const char* name;
        Ids owned;
        Content content;
        Ids races;
        bool onlyRecommended;
        Ids expected;  // empty: checked by size and the leading recommended cards
        std::size_t size;
    };
    // 3101 is owned as three normal copies and one twinkle. The twinkle goes in first and two
    // normal ones complete the three; with nine more ids the deck holds 30, so kM gets no
    // substitute although kA and kB are owned.
    const Ids exact = [] {
        Ids ids = {3101 + kTw, 3101, 3101};
        for (std::int32_t id = 3102; id <= 3110; ++id) ids.insert(ids.end(), 3, id);
        return ids;
    }();
    const Ids substitutes = {kA, kB, kC, kD, kE};
    // No row owns kM, so its wanted count is the number lacking. Where kB is owned twice and one
    // copy is already in, one lacking kM may not bring a second kB, and kA is taken instead.
    const Case cases[] = {
        {"everything owned: exactly the recommendation", Join(Filler(), Ids{3101 + kTw, kA, kB}),
         Join(FillerContent(), Content{{kM, 1}}), {kStone}, false, exact, 30},
        {"a 2-copy card owned normal and twinkle: both, twinkle first", {3201, 3201 + kTw}, {{3201, 2}}, {kStone}, true,
         {3201 + kTw, 3201}, 2},
        {"a legendary owned twice goes in once", {3301, 3301 + kTw}, {{3301, 2}}, {kStone}, true, {3301 + kTw}, 1},
        {"one copy lacking: only the best candidate", substitutes, {{kM, 1}}, {kStone}, true, {kB}, 1},
        {"two lacking: the best two, other type and race passed over", substitutes, {{kM, 2}}, {kStone}, true, {kB, kA}, 2},
        {"three lacking", substitutes, {{kM, 3}}, {kStone}, true, {kB, kA, kD}, 3},
        {"a candidate in the deck as often as lacking is passed over", Join(substitutes, Ids{kB}), {{kB, 1}, {kM, 1}},
         {kStone}, true, {kB, kA}, 2},
        {"a candidate without a spare copy is passed over", substitutes, {{kB, 1}, {kM, 2}}, {kStone}, true, {kB, kA, kD}, 3},
        {"the other race's card when it is the second race", substitutes, {{kM, 2}},
         {kStone, static_cast<std::int32_t>(RaceEnum::Zen)}, true, {kB, kE}, 2},
        {"no race: no substitute", substitutes, {{kM, 2}}, {}, false, {}, 0},
        {"only the recommendation: a short deck stays short", Filler(), {{3101, 3}}, {kStone}, true, {3101, 3101, 3101}, 3},
        {"the race fill completes a short deck", Filler(), {{3101, 3}}, {kStone}, false, {}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OwnAndRefresh(c.owned);
        // While this is set the race fill stays out, so the substitute rows can expect short,
        // exact lists.
        screens->useOnlyRecommended = c.onlyRecommended;
        // Seeded again for each row, so that a result does not depend on random numbers drawn by
        // earlier rows.
        Rt().Random().Seed(5);
        const Ids built = CardControlTool::BuildRecommendDeck(c.content, c.races, true);
        EXPECT_EQ(built.size(), c.size);
        // An empty expected list with size 0 is a real expectation, as in the row without races;
        // with any other size it leaves the order open.
        if (!c.expected.empty() || c.size == 0) {
            EXPECT_EQ(built, c.expected);
        }
        // A deck completed by the race fill starts with the recommended cards.
        if (c.expected.empty() && built.size() >= 3) {
            EXPECT_EQ(Ids(built.begin(), built.begin() + 3), (Ids{3101, 3101, 3101}));
        }
    }
}

TEST_F(CardControlToolRecommendTest, WithoutFinishOnlyTheOwnedRecommendedCards) {
    OwnAndRefresh(Join(Filler(), Ids{kA, kB, kD}));
    // kM is not owned and gets no substitute. The empty entry and the one without a count add
    // nothing, even though 3102 is owned three times.
    const Ids built = CardControlTool::BuildRecommendDeck({{3101, 2}, {kM, 2}, {}, {3102}}, {kStone}, false);
    EXPECT_EQ(built, (Ids{3101, 3101}));
    // The static building list still holds the result after the call.
    EXPECT_EQ(CardControlTool::deckList, built);
}

TEST_F(CardControlToolRecommendTest, SupplementCompletesInPlace) {
    OwnAndRefresh(Join(Filler(), Ids{kA, kB}));
    const Ids all = Filler();
    // Nine ids three times and 3110 twice: 29 cards, one place left for kB.
    Ids list(all.begin(), all.begin() + 29);
    EXPECT_TRUE(CardControlTool::SupplementRecommendDeck(list, {{kM, 1}}, {kStone}));
    EXPECT_EQ(list.size(), 30u);
    EXPECT_EQ(list.back(), kB);
    Ids shortList;
    // One card was added, but the result reports a full list of 30, not whether something was
    // added.
    EXPECT_FALSE(CardControlTool::SupplementRecommendDeck(shortList, {{kM, 1}}, {kStone}));
    EXPECT_EQ(shortList, Ids{kB});
}

}  // namespace CardControlTool_recommend_test
