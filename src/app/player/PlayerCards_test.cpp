/*
 * Checks how owned cards are listed, capped and turned into dust. The fixture defines a handful of
 * cards and puts recording hooks in place of the real ones, so dust rates are known and calls can
 * be counted. The tests then set HaveCardList by hand, call Player or PlayerCards::Rebuild, and
 * compare the lists, the dust and the records kept by the hooks. Most expected amounts follow from
 * the copies held and the two rate tables below.
 */
#include "app/player/PlayerCards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/hooks/CardHooks.h"
#include "app/player/Player.h"
#include "protocol/records/RewardRecords.h"
#include "support/RecordingPlayerRules.h"
#include "support/app/AppTestFixture.h"
#include "support/app/player/PlayerTestTables.h"
#include "support/hooks/RecordingCardHooks.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/lang/LanguageTool.h"

namespace PlayerCards_test {

using namespace playertest;

// Dust of one copy by rarity (common, rare, epic, legendary) and of one twinkle copy.
const std::vector<std::int32_t> kDust = {5, 20, 100, 400};
// Ten times the plain rates, so a card priced from the wrong table gives a clearly different
// total.
const std::vector<std::int32_t> kTwinkleDust = {50, 200, 1000, 4000};

constexpr std::int32_t kRare = 5;        // Stone
constexpr std::int32_t kOtherRare = 6;   // Zen
constexpr std::int32_t kLegend = 9;      // Zen
constexpr std::int32_t kNeutral = 70;
constexpr std::int32_t kNoRace = 71;
constexpr std::int32_t kTwinkleRare = 100005;
// Gets no definition in SetUp, so lookups of this id take the missing-card path.
constexpr std::int32_t kUnknown = 404;

// Counts the redraws, which lets a test require exactly one for each gained card.
class RecordingWorldMap : public RecordingPlayerRules {
public:
    void RefreshWorldMap() override { ++refreshes; }
    int refreshes = 0;
};

class PlayerCardsTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The set covers each branch of the rebuild: two races, a legendary card, two cards
        // outside the race slots and a twinkle card.
        Cards({CardDef(kRare, CardRarity::Rare, RaceEnum::Stone), CardDef(kOtherRare, CardRarity::Rare, RaceEnum::Zen),
               CardDef(kLegend, CardRarity::Legendary, RaceEnum::Zen),
               CardDef(kNeutral, CardRarity::Common, RaceEnum::Neutral),
               CardDef(kNoRace, CardRarity::Common, RaceEnum::none),
               CardDef(kTwinkleRare, CardRarity::Rare, RaceEnum::Stone)});
        // Both hooks are also kept as members, so tests can read what was recorded and change what
        // the hooks return.
        rules = std::make_shared<RecordingWorldMap>();
        AppHook<PlayerRulesHooks>::Set(rules);
        cards = std::make_shared<RecordingCardHooks>();
        cards->dustByRarity = kDust;
        cards->twinkleDustByRarity = kTwinkleDust;
        AppHook<CardHooks>::Set(cards);
    }
    void TearDown() override {
        DBtools::ResetStatics();
        AppTest::TearDown();
    }

    // Reduces CardList to its ids in order, so a comparison checks the order as well as the
    // content.
    static std::vector<std::int32_t> ListedIds() {
        std::vector<std::int32_t> ids;
        for (const auto& card : Player::CardList) ids.push_back(card->GetCardID());
        return ids;
    }

    std::shared_ptr<RecordingWorldMap> rules;
    std::shared_ptr<RecordingCardHooks> cards;
};

TEST_F(PlayerCardsTest, AcquireCardAddsCopiesUpToTheCapAndTurnsTheRestIntoDust) {
    // The dust column is the number past the cap times the rate. Two rare copies held plus 3
    // gained make 5, two past the cap of 3, so 2 * 20 = 40. Two legendary copies at once are one
    // past the cap of 1, so 400. In the cases that pay dust, the number of held copies stays as it
    // was.
    const struct {
        const char* name;
        std::vector<std::int32_t> held;
        std::int32_t card;
        std::int32_t count;
        std::int32_t copiesAfter;
        std::int32_t dust;
        bool newCard;
    } cases[] = {
        {"a first rare copy", {}, kRare, 1, 1, 0, true},
        {"a third rare copy", {kRare, kRare}, kRare, 1, 3, 0, false},
        {"a fourth rare copy", {kRare, kRare, kRare}, kRare, 1, 3, 20, false},
        {"a first legendary copy", {}, kLegend, 1, 1, 0, true},
        {"a second legendary copy", {kLegend}, kLegend, 1, 1, 400, false},
        {"two rare copies past the cap", {kRare, kRare}, kRare, 3, 2, 40, false},
        {"two legendary copies at once", {}, kLegend, 2, 0, 400, false},
    };
    for (const auto& c : cases) {
        // Each case starts from fresh statics and empty recordings, since the hooks live on for
        // the whole test.
        Player::ResetStatics();
        cards->NewCardList.clear();
        cards->newCardIds.clear();
        rules->refreshes = 0;
        // Taken after the reset, so the reference belongs to this case's save, and before
        // PlayerData is used below.
        auto& save = Player::EnsureSaveData();
        Player::PlayerData->HaveCardList = c.held;
        // A starting amount other than 0 shows that dust is added to the balance and does not
        // replace it.
        Player::PlayerData->Dust = 1000;

        Player::AcquireCard(c.card, c.count);
        const auto& have = Player::PlayerData->HaveCardList;
        EXPECT_EQ(std::count(have.begin(), have.end(), c.card), c.copiesAfter) << c.name;
        EXPECT_EQ(Player::PlayerData->Dust, 1000 + c.dust) << c.name;
        EXPECT_EQ(save.TotalDustIncome, c.dust) << c.name;
        // Compares with the whole list, so the flag is true just when this card alone was recorded
        // as new.
        EXPECT_EQ(cards->NewCardList == std::vector<std::int32_t>{c.card}, c.newCard) << c.name;
        // The sizes agree because every card in these cases has a definition; an unknown id would
        // be held but not listed.
        EXPECT_EQ(Player::CardList.size(), have.size()) << c.name << ": the owned list is rebuilt";
        EXPECT_EQ(rules->refreshes, 1) << c.name << ": the world map redraws";
    }
}

TEST_F(PlayerCardsTest, AcquireCardRecordsAGainedCopyAsNew) {
    Player::PlayerData->HaveCardList = {kRare};
    Player::AcquireCard(kRare, 1);
    EXPECT_TRUE(cards->NewCardList.empty()) << "only a card not held before joins the new-card list";
    // A further copy of a held card still goes through GetNewCardList, even though the list of new
    // cards stays empty.
    EXPECT_EQ(cards->newCardIds, std::vector<std::int32_t>{kRare});

    Player::AcquireCard(kUnknown, 1);
    // The two entries are the rare copy set at the start and the one gained above.
    EXPECT_EQ(Player::PlayerData->HaveCardList.size(), 2u) << "a card without a definition is not added";
}

TEST_F(PlayerCardsTest, RefreshPlayerCardsKeepsOneLegendaryCopyAndCountsRacesZeroToSix) {
    // Of the eight entries, the second and third legendary copies are dropped, which leaves six.
    // Five of those are listed, as the unknown id has no card record.
    Player::PlayerData->HaveCardList = {kLegend, kRare, kLegend, kNeutral, kNoRace, kUnknown, kRare, kLegend};
    // Leftover content in both outputs shows that the refresh starts them anew instead of adding
    // to them.
    Player::CardList.push_back(std::make_shared<CardInfo>());
    Player::RaceCardCounts.assign(7, 9);

    Player::RefreshPlayerCards();
    EXPECT_EQ(Player::PlayerData->HaveCardList,
              (std::vector<std::int32_t>{kLegend, kRare, kNeutral, kNoRace, kUnknown, kRare}));
    EXPECT_EQ(ListedIds(), (std::vector<std::int32_t>{kLegend, kRare, kNeutral, kNoRace, kRare}));
    for (const auto& card : Player::CardList) EXPECT_EQ(card->HasNum, 1);
    // Slot 1 holds the two Stone copies, and slot 4 the one Zen legendary left after the
    // duplicates are gone.
    EXPECT_EQ(Player::RaceCardCounts, (std::vector<std::int32_t>{0, 2, 0, 0, 1, 0, 0}))
        << "the neutral and raceless cards are listed but counted nowhere";
    EXPECT_EQ(Player::GetOwnedRaces(), (std::vector<std::int32_t>{1, 4}));
}

TEST_F(PlayerCardsTest, BothDuplicateTestsGiveTheSameLists) {
    std::vector<std::int32_t> scanned = {kLegend, kRare, kLegend, kNeutral, kLegend, kOtherRare, kUnknown};
    // Rebuild edits its input in place, so each variant needs a copy of its own.
    std::vector<std::int32_t> hashed = scanned;
    std::vector<std::shared_ptr<CardInfo>> scanCards;
    std::vector<std::shared_ptr<CardInfo>> setCards;
    std::vector<std::int32_t> scanRaces;
    std::vector<std::int32_t> setRaces;
    PlayerCards::Rebuild(scanned, scanCards, scanRaces, PlayerCards::DuplicateTest::ScanCardList);
    PlayerCards::Rebuild(hashed, setCards, setRaces, PlayerCards::DuplicateTest::SeenSet);
    EXPECT_EQ(scanned, hashed);
    EXPECT_EQ(scanned, (std::vector<std::int32_t>{kLegend, kRare, kNeutral, kOtherRare, kUnknown}));
    EXPECT_EQ(scanRaces, setRaces);
    // Must stop the test on a mismatch, because the loop below indexes both lists by the length of
    // the first.
    ASSERT_EQ(scanCards.size(), setCards.size());
    for (std::size_t i = 0; i < scanCards.size(); ++i) EXPECT_EQ(scanCards[i]->GetCardID(), setCards[i]->GetCardID());
}

TEST_F(PlayerCardsTest, DustOfCompleteCards) {
    // One legendary and three copies each of the plain and the twinkle rare are complete; the two
    // copies of the other rare are one short.
    Player::PlayerData->HaveCardList = {kLegend, kRare, kRare, kRare, kOtherRare, kOtherRare,
                                        kTwinkleRare, kTwinkleRare, kTwinkleRare};
    // In the mix, the legendary gives 1 * 400, the rare 2 * 20 and the twinkle 1 * 200, while the
    // incomplete and the unknown card give 0, 640 in all. With lists of unequal length only the
    // shared part counts.
    const struct {
        const char* name;
        std::vector<std::int32_t> cards;
        std::vector<std::int32_t> counts;
        std::int32_t dust;
    } cases[] = {
        {"none", {}, {}, 0},
        {"a held legendary", {kLegend}, {2}, 800},
        {"three rare copies held", {kRare}, {1}, 20},
        {"two copies held", {kOtherRare}, {4}, 0},
        {"a twinkle card", {kTwinkleRare}, {1}, 200},
        {"a mix", {kLegend, kRare, kOtherRare, kTwinkleRare, kUnknown}, {1, 2, 3, 1, 5}, 400 + 40 + 200},
        {"more cards than counts", {kLegend, kRare}, {1}, 400},
        {"more counts than cards", {kRare}, {1, 7, 7}, 20},
    };
    for (const auto& c : cases) EXPECT_EQ(Player::CalcDustFromCards(c.cards, c.counts), c.dust) << c.name;
    // Unequal lengths must also leave a warning, not just a shortened sum.
    EXPECT_TRUE(Logged("CalcDustFromCards: 2 cards but 1 counts"));

    // OwnsCard prices the twinkle card at the ordinary 20, where CalcDustFromCards gives 200 for
    // it.
    const struct {
        std::int32_t card;
        std::int32_t dust;
    } owned[] = {{kLegend, 400}, {kRare, 20}, {kOtherRare, 0}, {kNeutral, 0}, {kUnknown, 0}, {kTwinkleRare, 20}};
    for (const auto& c : owned) EXPECT_EQ(Player::OwnsCard(c.card), c.dust) << c.card;
}

TEST_F(PlayerCardsTest, OverCapTipCountsOnlyTheConvertedCards) {
    // The text is the same in both languages, so the result does not depend on which one is
    // active, and {0} shows the inserted dust text.
    uitest::LoadLanguageTable({{.key = "brul_卡牌超出上限提示", .cn = "cap {0}", .en = "cap {0}"}});
    LanguageTool::LoadingLanguage();
    Player::PlayerData->HaveCardList = {kLegend, kRare, kRare, kRare};
    // `number` is the count that gets priced, and `changed` marks the reward as converted when it
    // is above 0.
    const auto card = [](std::int32_t id, std::int32_t number, std::int32_t changed) {
        auto reward = std::make_shared<Reward>();
        reward->RewardId(id);
        reward->RewardNumber(number);
        reward->ChangeNumber(changed);
        return reward;
    };
    // The mixed case prices two legendary copies and one rare, 2 * 400 + 20 = 820, and leaves out
    // the five rare copies whose ChangeNumber is 0. Expected tips are built with DustBonusText, so
    // its format is not fixed here. The last case shows that a converted card still gives a tip
    // when its dust is 0.
    const struct {
        const char* name;
        std::vector<std::shared_ptr<Reward>> rewards;
        std::optional<std::string> tip;
    } cases[] = {
        {"no rewards", {}, std::nullopt},
        {"nothing converted", {nullptr, card(kLegend, 2, 0), card(kRare, 1, -1)}, std::nullopt},
        {"converted ones among others",
         {card(kLegend, 2, 1), nullptr, card(kRare, 5, 0), card(kRare, 1, 1)},
         "cap " + Player::DustBonusText(2 * 400 + 20, 1)},
        {"a converted card not held completely", {card(kOtherRare, 3, 3)}, "cap " + Player::DustBonusText(0, 1)},
    };
    for (const auto& c : cases) EXPECT_EQ(Player::OverCapTip(c.rewards), c.tip) << c.name;
}

TEST_F(PlayerCardsTest, CardStatisticsAreLookedUpOrAddedOnlyWhenTheMapExists) {
    EXPECT_EQ(Player::GetCardStatistics(kRare), nullptr) << "before the statistics arrive there is no map";
    // An empty map is enough to turn the null result into a created record.
    cards->cardInfoDict = std::make_unique<Map<std::int32_t, std::shared_ptr<CardStatisticsInfo>>>();
    auto known = std::make_shared<CardStatisticsInfo>();
    known->CardId(kLegend);
    cards->cardInfoDict->Add(kLegend, known);
    // Compares pointers, so an existing record must be handed back itself and not as a copy.
    EXPECT_EQ(Player::GetCardStatistics(kLegend), known);
    const std::shared_ptr<CardStatisticsInfo> added = Player::GetCardStatistics(kRare);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->CardId(), kRare);
    EXPECT_EQ(Player::GetCardStatistics(kRare), added) << "the added record is kept in the map";
    // One record was put in by hand and one added by the lookup; the repeated lookup added
    // nothing.
    EXPECT_EQ(cards->cardInfoDict->Count(), 2);
}

}  // namespace PlayerCards_test
