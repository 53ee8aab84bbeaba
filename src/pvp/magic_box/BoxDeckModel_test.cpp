/*
 * Checks the deck rules on plain lists, with a small card table in place of the game's and fixed
 * power values per rarity. Each test builds its definitions in Cards, hands their lookup to
 * Summarize or OpenedRow, and compares the texts, groups or lists that come back. The fixture
 * loads the penalty texts beforehand because the summary reads them by key. SummaryMemory is
 * shared between two summaries only where the skipping of unchanged texts is the point; elsewhere
 * each summary starts from a fresh one.
 */
#include "pvp/magic_box/BoxDeckModel.h"

#include <gtest/gtest.h>

#include "config/dCard_Other.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/console/ConsoleHub.h"
#include "foundation/FLogger.h"
#include "support/ConsoleCapture.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/lang/LanguageTool.h"

namespace BoxDeckModel_test {

using namespace BoxDeckModel;

// A card table built per test: id → definition.
class Cards {
public:
    // Adding an id again replaces its definition. Returning the table lets calls be chained.
    Cards& Add(std::int32_t id, std::int32_t cost, RaceEnum race, CardRarity rarity = CardRarity::Common) {
        auto card = std::make_shared<dCard_Other>();
        card->ID = id;
        card->Cost = cost;
        card->Race = race;
        card->Rarity = rarity;
        (*byId_)[id] = card;
        return *this;
    }
    CardLookup Lookup() const {
        // The lookup shares the map instead of copying it, so it outlives this object and also
        // sees cards added later.
        auto byId = byId_;
        return [byId](std::int32_t id) -> CardDef {
            const auto it = byId->find(id);
            return it == byId->end() ? nullptr : it->second;
        };
    }

private:
    std::shared_ptr<std::map<std::int32_t, CardDef>> byId_ = std::make_shared<std::map<std::int32_t, CardDef>>();
};

class BoxDeckModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the counts 3 and 4 have a text of their own here; below three races the summary
        // uses an empty string without asking for a key.
        uitest::LoadLanguageTable({{.key = "brul_种族惩罚", .en = "penalty"},
                                   {.key = "brul_3种族惩罚", .en = "three races"},
                                   {.key = "brul_4种族惩罚", .en = "four races"}});
        LanguageTool::LoadingLanguage();
    }

    // Rarity values 10, 20, 30, 40 for common to legendary.
    SummaryInputs Inputs(const Cards& cards, std::int32_t percent = 100) const {
        SummaryInputs in;
        in.cards = cards.Lookup();
        in.rarityPower = [](std::int32_t rarity) { return (rarity + 1) * 10; };
        in.powerPercent = percent;
        return in;
    }
};

std::string Colored(const std::string& color, const std::string& text) {
    // Spelled out by hand so the expected text does not depend on the colouring function under
    // test. The tag has a capital C here, while the deck count uses a lower-case one.
    return "<Color=#" + color + ">" + text + "</Color>";
}

TEST_F(BoxDeckModelTest, TheDeckSummaryColoursTheAverageCostAndCountsTheRaces) {
    struct Case {
        std::string name;
        std::vector<std::pair<std::int32_t, RaceEnum>> costsAndRaces;  // per card
        std::string average;
        std::size_t groups;
        std::string penaltyLine;
        std::string penaltyText;
    };
    const auto twenty = [](std::int32_t total, RaceEnum race) {
        // Spreads the total over twenty cards, with the remainder going one each to the first
        // ones: 72 gives twelve cards of cost 4 and eight of cost 3.
        std::vector<std::pair<std::int32_t, RaceEnum>> cards(20, {total / 20, race});
        for (std::int32_t i = 0; i < total % 20; ++i) cards[static_cast<std::size_t>(i)].first += 1;
        return cards;
    };
    std::vector<std::pair<std::int32_t, RaceEnum>> threeRaces = twenty(60, RaceEnum::Empire);
    // Eighteen Empire cards stay beside one Stone and one Paradise card, which makes three groups
    // without touching the total of 60.
    threeRaces[1].second = RaceEnum::Stone;
    threeRaces[2].second = RaceEnum::Paradise;
    const Case cases[] = {
        {"72 over 20 is 3.6 in single precision", twenty(72, RaceEnum::Empire), Colored("92F89FFF", "3.6"), 1,
         "penalty", ""},
        {"74 over 20", twenty(74, RaceEnum::Empire), Colored("FBDA69FF", "3.7"), 1, "penalty", ""},
        {"80 over 20", twenty(80, RaceEnum::Empire), Colored("FD979DFF", "4.0"), 1, "penalty", ""},
        {"twenty neutral cards", twenty(50, RaceEnum::Neutral), Colored("92F89FFF", "2.5"), 0, "penalty", ""},
        {"three races", threeRaces, Colored("92F89FFF", "3.0"), 3, Colored("FD979DFF", "3") + "penalty",
         "three races"},
        {"no cost at all", twenty(0, RaceEnum::Zen), Colored("92F89FFF", "0"), 1, "penalty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cards cards;
        Ids deck;
        for (std::size_t i = 0; i < c.costsAndRaces.size(); ++i) {
            // Each card gets its own id, since equal ids would overwrite one another in the table.
            const auto id = static_cast<std::int32_t>(1000 + i);
            cards.Add(id, c.costsAndRaces[i].first, c.costsAndRaces[i].second);
            deck.push_back(id);
        }
        // A new memory per case makes the size go from 0 to 20, so the count text is written in
        // each of them.
        SummaryMemory memory;
        const DeckSummary s = Summarize(deck, memory, Inputs(cards));
        EXPECT_EQ(s.AverageCostText, c.average);
        EXPECT_EQ(s.Races.size(), c.groups);
        EXPECT_EQ(s.RacePenaltyLine, c.penaltyLine);
        EXPECT_EQ(s.DeckCountText, std::optional<std::string>("20/20"));
        // The penalty text is written on the first summary only when the race count moved off 0.
        EXPECT_EQ(s.RacePenaltyText.has_value(), c.groups != 0);
        if (s.RacePenaltyText) {
            EXPECT_EQ(*s.RacePenaltyText, c.penaltyText);
        }
        // Neutral cards form no group, and power is summed over the groups, so twenty of them give
        // 0.
        if (c.groups == 0) {
            EXPECT_EQ(s.CombatPower, 0);
            EXPECT_EQ(s.CardPowerText, Colored("92F89FFF", "0"));
        }
    }
}

TEST_F(BoxDeckModelTest, CombatPowerSumsTheRaceCardsScaledByThePercentageAndTruncated) {
    Cards cards;
    cards.Add(1, 1, RaceEnum::Empire, CardRarity::Legendary)  // 40
        .Add(2, 1, RaceEnum::Abyss, CardRarity::Rare)         // 20
        .Add(3, 1, RaceEnum::Neutral, CardRarity::Legendary)  // nothing: neutral
        .Add(4, 1, RaceEnum::none, CardRarity::Epic);         // nothing: raceless
    SummaryMemory memory;
    // Only cards 1 and 2 belong to a group: 40 + 20 = 60, then 75 percent of it.
    const DeckSummary s = Summarize({1, 2, 3, 4}, memory, Inputs(cards, 75));
    EXPECT_EQ(s.CombatPower, 45);  // 60 × 0.75
    SummaryMemory again;
    EXPECT_EQ(Summarize({1, 2, 3, 4}, again, Inputs(cards, 33)).CombatPower, 19);  // 19.8 truncated
    EXPECT_EQ(s.TotalCost, 4);
    // The size counts all four cards, the neutral and the raceless one included; being other than
    // 20, it is coloured.
    EXPECT_EQ(s.DeckCountText, std::optional<std::string>("<color=#FD979DFF>4</color>/20"));
}

TEST_F(BoxDeckModelTest, RaceGroupsSortByRarityThenCostAndUnchangedTextsAreNotWrittenAgain) {
    Cards cards;
    cards.Add(1, 5, RaceEnum::Stone, CardRarity::Epic)
        .Add(2, 7, RaceEnum::Stone, CardRarity::Common)
        .Add(3, 2, RaceEnum::Stone, CardRarity::Rare)
        .Add(4, 1, RaceEnum::Stone, CardRarity::Common)
        .Add(5, 0, RaceEnum::Stone, CardRarity::Training);
    SummaryMemory memory;
    const DeckSummary first = Summarize({1, 2, 3, 4, 5}, memory, Inputs(cards));
    std::vector<std::int32_t> order;
    for (const CardDef& c : first.Races.at(1)) order.push_back(c->ID);
    // The sort keys are 1 for card 4, 7 for card 2, 102 for card 3 and 205 for card 1. The
    // training card comes last in spite of its cost of 0, because rarity counts first.
    EXPECT_EQ(order, (std::vector<std::int32_t>{4, 2, 3, 1, 5}));
    EXPECT_EQ(memory.oldcount, 5);
    EXPECT_EQ(memory.oldraceCount, 1);
    // The same cards in reverse order keep the size at 5 and the race count at 1, so with the
    // shared memory neither text is written.
    const DeckSummary second = Summarize({5, 4, 3, 2, 1}, memory, Inputs(cards));
    EXPECT_FALSE(second.DeckCountText.has_value());
    EXPECT_FALSE(second.RacePenaltyText.has_value());
    SummaryMemory empty;
    // Size 0 equals the starting value of the memory, so even a first summary writes no count.
    EXPECT_FALSE(Summarize({}, empty, Inputs(cards)).DeckCountText.has_value());
}

TEST_F(BoxDeckModelTest, ACardWithoutADefinitionCountsInTheSizeOnlyAndIsLoggedOnce) {
    engine::test::ConsoleCapture console;
    // Logging is switched on before the summary, whose warning the capture is meant to hold.
    FLogger::isWriteLog = true;
    Cards cards;
    cards.Add(1, 4, RaceEnum::Zen);
    SummaryMemory memory;
    const DeckSummary s = Summarize({1, 777, 777}, memory, Inputs(cards));
    EXPECT_EQ(s.DeckSize, 3);
    // The two unknown cards add nothing to the cost, though they do count in the size of 3.
    EXPECT_EQ(s.TotalCost, 4);
    EXPECT_EQ(s.Races.size(), 1u);
    int lines = 0;
    for (const auto& e : console.Entries()) {
        if (e.text.find("card 777 has no definition") != std::string::npos) ++lines;
    }
    EXPECT_EQ(lines, 1);
}

TEST_F(BoxDeckModelTest, MovesKeepTheChangeListsInStep) {
    Ids deck = {10, 11, 12};
    Ids row = {20, 21};
    Ids added;
    Ids removed;
    // The struct holds references, so passing it by value, and even as a constant, still edits
    // these four vectors.
    const MoveLists lists{deck, row, added, removed};
    // In and back out leaves both change lists as they were.
    DropToDeck(20, lists);
    EXPECT_EQ(deck, (Ids{10, 11, 12, 20}));
    EXPECT_EQ(added, (Ids{20}));
    DropToNew(20, lists);
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(removed.empty());
    // A returning card goes to the end of the row and not to its old place, hence 21 before 20.
    EXPECT_EQ(row, (Ids{21, 20}));
    // An old card out and back in, too.
    DropToNew(11, lists);
    EXPECT_EQ(removed, (Ids{11}));
    // The deck is now {10, 12, 11}: the round trip changes the order but leaves nothing to save.
    DropToDeck(11, lists);
    EXPECT_TRUE(removed.empty());
    EXPECT_TRUE(added.empty());
    // Equal ids are moved one at a time.
    Ids twins = {5, 5};
    Ids none;
    Ids add2;
    Ids rem2;
    DropToNew(5, {twins, none, add2, rem2});
    // One copy stays in the deck and one removal is recorded, where erasing by value would have
    // taken both.
    EXPECT_EQ(twins, (Ids{5}));
    EXPECT_EQ(rem2, (Ids{5}));
}

TEST_F(BoxDeckModelTest, TheConfirmDecisionAsksOnlyWhenTheRowHoldsNothingButThisPack) {
    // Parentheses are needed: this is twenty copies of id 1, while braces would make the
    // two-element list {20, 1}.
    const Ids full(20, 1);
    const Ids nineteen(19, 1);
    struct Case {
        std::string name;
        Ids deck;
        Ids row;
        Ids waiting;
        ConfirmDecision decision;
    };
    const Case cases[] = {
        {"19 cards", nineteen, {}, {7}, ConfirmDecision::WrongSize},
        {"21 cards", Ids(21, 1), {}, {}, ConfirmDecision::WrongSize},
        {"only waiting cards in the row", full, {8, 7}, {7, 8, 9}, ConfirmDecision::AskFirst},
        {"an old card left the deck", full, {7, 1}, {7, 8}, ConfirmDecision::SaveNow},
        {"a waiting card twice in the row", full, {7, 7}, {7, 8}, ConfirmDecision::SaveNow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order of the row does not matter: {8, 7} lies within {7, 8, 9} and asks. In {7, 1}
        // the 1 is no waiting card, so the change is saved at once. The size is judged before the
        // row is looked at.
        EXPECT_EQ(DecideConfirm(c.deck, c.row, c.waiting), c.decision);
    }
}

TEST_F(BoxDeckModelTest, AutoFillPutsEveryWaitingCardIntoTheSavedDeck) {
    struct Case {
        Ids deck;
        Ids waiting;
        Ids after;
    };
    const Case cases[] = {
        {{}, {7, 8, 9}, {7, 8, 9}},
        {{1, 2, 3, 4, 5, 6, 10, 11, 12, 13}, {7, 8}, {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 7, 8}},
    };
    for (const Case& c : cases) {
        // AutoFillLists changes both of its lists, so it gets copies and the constant case stays
        // usable for the comparison.
        Ids deck = c.deck;
        Ids waiting = c.waiting;
        AutoFillLists(waiting, deck);
        // Waiting cards follow the old ones in their own order, and no limit is applied: ten and
        // two make twelve.
        EXPECT_EQ(deck, c.after);
        EXPECT_TRUE(waiting.empty());
    }
}

TEST_F(BoxDeckModelTest, TheOpenedRowShowsTheBestCardOfTheForecastRaceLast) {
    Cards cards;
    cards.Add(1, 1, RaceEnum::Abyss, CardRarity::Rare)
        .Add(2, 1, RaceEnum::Empire, CardRarity::Legendary)
        .Add(3, 1, RaceEnum::Abyss, CardRarity::Epic)
        .Add(4, 1, RaceEnum::Zen, CardRarity::Common);
    struct Case {
        std::string name;
        std::int32_t forecast;
        Ids expected;
    };
    const Case cases[] = {
        {"no forecast: by rarity", -1, {4, 1, 3, 2}},
        {"forecast abyss: the epic abyss card last", 2, {4, 1, 2, 3}},
        {"forecast without a card of its race: by rarity", 6, {4, 1, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With forecast 2 the Abyss cards are 3 and 1. The epic 3 is set aside, the rest sorts to
        // {4, 1, 2}, and 3 is appended behind even the legendary 2.
        EXPECT_EQ(OpenedRow({3, 1, 4, 2}, c.forecast, cards.Lookup()), c.expected);
    }
    // A card without a definition sorts after every other.
    EXPECT_EQ(OpenedRow({99, 2, 4}, -1, cards.Lookup()), (Ids{4, 2, 99}));
}

}  // namespace BoxDeckModel_test
