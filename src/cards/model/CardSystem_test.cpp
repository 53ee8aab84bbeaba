/*
 * Runs the card system over small card sets, owned id lists, decks and t_global rows that each
 * test sets up, then reads the results from its public fields. Most tests follow one path: the
 * input goes into the player data or a table, a refresh or getter runs, and the records, counts
 * and console lines are compared. Record checks often compare shared pointers, so they prove that
 * one object is shared and not merely that two are equal. Player data, tables and the race list
 * are static state reached by the code under test, so the order of set-up and call matters within
 * a test.
 */
#include "cards/model/CardSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/cards/CardsTestFixture.h"
#include "cards/model/CardBattleRecord.h"
#include "cards/screens/CardBase.h"
#include "config/CardUnit.h"
#include "engine/assets/AssetTypes.h"
#include "support/SampleGameData.h"
#include "ui/hooks/AssetLoader.h"
#include "support/hooks/RecordingCardUiHooks.h"
#include "ui/hooks/CardUiHooks.h"

namespace CardSystem_test {


class CardSystemTest : public cardstest::CardsTest {};

// ---- card definitions and twinkle copies, over the sample data files loaded as at start-up ----

TEST_F(CardSystemTest, TwinkleCopiesShareTheBaseDataAndTheIdRulesHoldAtTheEdges) {
    // Both ids below are looked up in the sample tables, so the data has to be loaded first.
    battle::test::LoadSampleGameData();
    const auto base = std::dynamic_pointer_cast<const dCard_Unit>(DBtools::GetCardMod(1001));
    // 101001 is 100000 + 1001, the twinkle copy of card 1001.
    const auto copy = std::dynamic_pointer_cast<const dCard_Unit>(DBtools::GetCardMod(101001));
    ASSERT_NE(base, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<const CardUnit>(copy), nullptr) << "the copy is a CardUnit";
    EXPECT_EQ(copy->SpriteName(), "1001");
    EXPECT_EQ(copy->Version(), base->Version());
    ASSERT_NE(base->Data, nullptr);
    // Comparing shared pointers compares addresses, so a separate UnitData with equal values would
    // fail here.
    EXPECT_EQ(copy->Data, base->Data) << "one UnitData object for base and copy";
    const std::int32_t attack = base->Data->Attack;
    // The definition is const, but that does not reach through the Data pointer, so the attack can
    // be changed. Written through the base and read through the copy, it shows the sharing in use.
    base->Data->Attack = attack + 5;
    EXPECT_EQ(copy->Data->Attack, attack + 5);

    // Edge ids made in code: sprite names and twinkle ids around the offset.
    const struct {
        std::int32_t id;
        bool twinkle;
        const char* sprite;
    } edges[] = {{100000, false, "100000"}, {100001, true, "1"}, {1001, false, "1001"}, {101001, true, "1001"}};
    // The twinkle test is strictly greater than 100000, so 100000 itself is an ordinary card and
    // keeps its full sprite name. 100001 is the first twinkle id, and 100001 % 100000 gives sprite
    // "1".
    for (const auto& e : edges) {
        dCard_Other card;
        card.ID = e.id;
        EXPECT_EQ(CardSystem::IsTwinkleCard(e.id), e.twinkle) << e.id;
        EXPECT_EQ(card.SpriteName(), e.sprite) << e.id;
    }

    // A card built in code starts without loaded data. Attack() has to run before the Data check,
    // because that read is what creates the empty UnitData.
    dCard_Unit bare;
    EXPECT_EQ(bare.Attack(), 0);
    ASSERT_NE(bare.Data, nullptr) << "reading the attack leaves an empty UnitData";
    EXPECT_EQ(bare.Life(), 0);
}

TEST(CardBattleRecordTest, WinRateIsTheFloatTextWithAPercentSign) {
    const struct {
        std::int32_t battles;
        std::int32_t wins;
        const char* text;
    } cases[] = {{0, 0, "0%"}, {3, 2, "66.66667%"}, {3, 1, "33.33334%"}, {4, 1, "25%"}, {0, 5, "0%"}};
    // With no battles the rate is "0%" even when wins were counted, so nothing is divided by zero.
    // The text "33.33334%" fits float arithmetic that divides first: 1/3 is held as 0.33333334,
    // times 100 it rounds to about 33.333336, and seven digits of that end in 4.
    for (const auto& c : cases) {
        CardBattleRecord record;
        for (int i = 0; i < c.battles; ++i) record.AddBattleCount();
        for (int i = 0; i < c.wins; ++i) record.AddBattleWinCount();
        EXPECT_EQ(record.BattleWinRate(), c.text) << c.wins << " of " << c.battles;
    }
    CardBattleRecord record;
    // Kills add up over calls: 3 and then 4 leave 7.
    record.AddKillCount(3);
    record.AddKillCount(4);
    record.AddTotalHurt(10);
    EXPECT_EQ(record.KillCount, 7);
    EXPECT_EQ(record.TotalHurt, 10);
}

TEST_F(CardSystemTest, CardBaseInitTakesTheRecordOfTheDefinition) {
    cardstest::RegisterCards({{1001, CardRarity::Rare}});
    CardBase widget;
    EXPECT_EQ(widget.GUID, -1);
    // The record keeps the full twinkle id and is not reduced to 1001, so the widget can still
    // tell the copy from the base card.
    widget.Init(101001);
    ASSERT_NE(widget.cardInfo, nullptr);
    EXPECT_EQ(widget.cardInfo->GetCardID(), 101001);
    EXPECT_TRUE(widget.cardInfo->IsTwinkle);
    // Holds the record itself, so the later check proves that a failed Init leaves the same object
    // in place.
    const auto kept = widget.cardInfo;
    // Cleared here so that the count below covers only the Init with the unknown id.
    console->Clear();
    widget.Init(5555);
    EXPECT_EQ(widget.cardInfo, kept) << "an id without a definition keeps the card drawn before";
    EXPECT_EQ(LoggedCount("which has no definition"), 1);
}

// ---- owned collection ----

TEST_F(CardSystemTest, OwnedRecordsCountEachExactIdUpToThreeAndSkipUnknownIds) {
    cardstest::RegisterCards({{1001, CardRarity::Rare}, {2005, CardRarity::Common}});
    // 1001 stands in the list four times, 404 twice, and the twinkle id once between them.
    Own({1001, 1001, 404, 101001, 1001, 404, 1001, 2005});
    cards->RefreshCardCount();
    ASSERT_EQ(cards->cardOfPlayer.size(), 3u);
    EXPECT_EQ(cards->cardID.Count(), 3);
    // The first occurrence of each id gives the order.
    EXPECT_EQ(cards->cardOfPlayer[0]->GetCardID(), 1001);
    // Four copies are owned, but the count stops at three. The twinkle copy has its own record and
    // is not added here.
    EXPECT_EQ(cards->cardOfPlayer[0]->HasNum, 3);
    EXPECT_FALSE(cards->cardOfPlayer[0]->IsTwinkle);
    EXPECT_EQ(cards->cardOfPlayer[1]->GetCardID(), 101001);
    EXPECT_EQ(cards->cardOfPlayer[1]->HasNum, 1);
    EXPECT_TRUE(cards->cardOfPlayer[1]->IsTwinkle);
    EXPECT_EQ(cards->cardOfPlayer[2]->GetCardID(), 2005);
    for (const auto& record : cards->cardOfPlayer) {
        std::shared_ptr<CardInfo> byId;
        ASSERT_TRUE(cards->cardID.TryGetValue(record->GetCardID(), byId));
        // List and map must hold one object per id, otherwise a count changed through one would be
        // stale in the other.
        EXPECT_EQ(byId, record) << "the same object in both";
    }
    EXPECT_FALSE(cards->cardID.ContainsKey(404));
    // The unknown id is owned twice but reported once per refresh.
    EXPECT_EQ(LoggedCount("owned card 404 has no definition"), 1);

    // A rebuild starts again from the list.
    Own({2005});
    // The earlier records must go: if the refresh only added to them, the list would still have
    // three entries.
    cards->RefreshCardCount();
    ASSERT_EQ(cards->cardOfPlayer.size(), 1u);
    EXPECT_EQ(cards->cardOfPlayer[0]->HasNum, 1);
}

TEST_F(CardSystemTest, PerRarityValuesComeFromTheirRowAndGiveZeroOutsideIt) {
    struct Case {
        const char* name;
        // Empty means that the table gets no such row at all, which differs from a row whose text
        // cannot be parsed.
        std::optional<std::string> row;
        std::int32_t rarity;
        std::int32_t value;
        bool warned;
    };
    const Case cases[] = {
        {"four values, rarity 4", "[10,30,60,100]", 4, 0, false},
        {"five values, rarity 4", "[10,30,60,100,0]", 4, 0, false},
        {"five values, rarity 3", "[10,30,60,100,0]", 3, 100, false},
        {"rarity -1", "[10,30,60,100,0]", -1, 0, false},
        {"missing row", std::nullopt, 0, 0, true},
        {"not JSON", "abc", 0, 0, true},
        {"not an array", "{\"a\":1}", 0, 0, true},
        {"non-integer skipped", "[5,\"x\",7.5,9]", 1, 9, true},
        {"empty array", "[]", 0, 0, false},
    };
    // The rarity is the index into the row's list. Skipped entries leave no gap: [5,"x",7.5,9]
    // becomes [5,9], so rarity 1 gives 9. An index outside the list gives 0 without a warning, and
    // so does an empty array, which counts as parsed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = std::make_shared<cardstest::GlobalRows>();
        if (c.row) table->Row(CardSystem::kRarityAttackRow, *c.row);
        table->Row(CardSystem::kFenchenRarityRow, "[1,2,3,4,5]");
        SrcFactory::t_globalContainer = table;
        // A new system for each case, because a list that was once filled is kept and would hide
        // the next row.
        CardSystem system;
        console->Clear();
        EXPECT_EQ(system.GetRarityAttackValue(c.rarity), c.value);
        // The space after the 3 keeps the text from matching a longer row number such as 36.
        EXPECT_EQ(Logged("t_global row 3 "), c.warned);
        EXPECT_TRUE(Logged("t_global rows: ")) << "the row count is written at each parse";
        EXPECT_EQ(system.GetFenchenAboutRarity(2), 3) << "each getter reads its own row";
    }
}

TEST_F(CardSystemTest, AFailedRowIsReadAgainAndAParsedOneIsKept) {
    // Points at the table in use, so a row added later is seen by the next read.
    cardstest::GlobalRows* rows = globals.get();
    // The failed read must leave the list empty, since an empty list is what makes the next call
    // try again.
    EXPECT_EQ(cards->GetFenchenFlasharity(1), 0) << "the row is missing";
    rows->Row(CardSystem::kFenchenFlashRow, "[40,80]");
    EXPECT_EQ(cards->GetFenchenFlasharity(1), 80) << "read again at the next call";
    auto changed = std::make_shared<cardstest::GlobalRows>();
    changed->Row(CardSystem::kFenchenFlashRow, "[1,2]");
    SrcFactory::t_globalContainer = changed;
    // The new table would give 2 for this rarity, so 80 can only come from the kept list.
    EXPECT_EQ(cards->GetFenchenFlasharity(1), 80) << "filled once, never read again";
}

TEST_F(CardSystemTest, DeckSummaryGroupsCopiesByBaseCardAndListsTheFirstTwoRaces) {
    cardstest::RegisterCards({{1001, CardRarity::Rare, RaceEnum::Stone},
                              {2005, CardRarity::Common, RaceEnum::Neutral, CardType::Support},
                              {1002, CardRarity::Common, RaceEnum::Zen},
                              {1003, CardRarity::Common, RaceEnum::Abyss}});
    auto deck = OpenDeck({2005, 101001, 1001, 404, 1001});
    cards->RefreshCardInfo();
    // The refresh sorts the deck itself by id. The unknown 404 stays in the deck although the
    // summary skips it, and the twinkle copy ends up last.
    EXPECT_EQ(deck->Deck, (std::vector<std::int32_t>{404, 1001, 1001, 2005, 101001}));
    ASSERT_EQ(cards->cardInfoInDeck.size(), 2u) << "the unknown id is left out of the summary";
    const auto& first = *cards->cardInfoInDeck[0];
    // 101001 falls under its base 1001, so the three copies make one entry: two normal plus one
    // twinkle.
    EXPECT_EQ(first.GetCardID(), 1001);
    EXPECT_EQ(first.CardNum, 3);
    EXPECT_EQ(first.NoTwinkleCount, 2);
    EXPECT_EQ(first.TwinkleCount, 1);
    EXPECT_EQ(cards->cardInfoInDeck[1]->GetCardID(), 2005);
    EXPECT_EQ(cards->cardInfoInDeck[1]->CardNum, 1);
    // Races are listed in the order the sorted deck meets them: 1001 gives Stone (1), then 2005
    // gives Neutral (100).
    EXPECT_EQ(CardSystem::RaceIndex, (std::vector<std::int32_t>{1, 100})) << "Neutral counts as a race";
    EXPECT_EQ(Player::PlayerData->DeckList[0], deck);
    EXPECT_EQ(LoggedCount("deck card 404 has no definition"), 1);

    // A twinkle-only card: the entry is made from the base definition and is not itself twinkle.
    OpenDeck({101001, 1002, 1003});
    cards->RefreshCardInfo();
    ASSERT_EQ(cards->cardInfoInDeck.size(), 3u);
    // Sorted, the deck is 1002, 1003, 101001, so the entry for base 1001 comes last although its
    // id is the smallest. Its race is the third met and is dropped from the race list.
    const auto& only = *cards->cardInfoInDeck[2];
    EXPECT_EQ(only.GetCardID(), 1001);
    EXPECT_EQ(only.TwinkleCount, 1);
    EXPECT_EQ(only.NoTwinkleCount, 0);
    EXPECT_FALSE(only.IsTwinkle);
    EXPECT_NE(dynamic_cast<const CardSystem::CardInCardGroup*>(cards->cardInfoInDeck[0].get()), nullptr);
    EXPECT_EQ(CardSystem::RaceIndex, (std::vector<std::int32_t>{4, 2})) << "only the first two races";
}

TEST_F(CardSystemTest, DeckSummaryWithoutADeckOrWithAStaleIndexLeavesTheListAlone) {
    cardstest::RegisterCards({{1001}});
    // Without a deck under edit the refresh has to return without touching a deck.
    cards->RefreshCardInfo();
    EXPECT_TRUE(cards->cardInfoInDeck.empty());
    auto deck = OpenDeck({1001});
    auto other = std::make_shared<DeckRecord>();
    Player::PlayerData->DeckList = {other};
    // The list has one deck, so index 3 is outside it. The deck is then not stored back and a line
    // is logged, but its summary is still built.
    cards->deckIndex = 3;
    cards->RefreshCardInfo();
    EXPECT_EQ(Player::PlayerData->DeckList, (std::vector<std::shared_ptr<DeckRecord>>{other}));
    EXPECT_TRUE(Logged("has no place 3"));
    EXPECT_EQ(cards->cardInfoInDeck.size(), 1u);
}

TEST_F(CardSystemTest, NewCardsAreRecordedOnceByBaseIdAndStatisticsReplaceByCard) {
    // Two calls with the twinkle id and one with the base id all reduce to 1001, which is recorded
    // once.
    cards->GetNewCardList(101001);
    cards->GetNewCardList(101001);
    cards->GetNewCardList(1001);
    EXPECT_EQ(cards->RecNewCardList, std::vector<std::int32_t>{1001});
    cards->ClearNewCardList();
    EXPECT_TRUE(cards->RecNewCardList.empty());

    auto first = std::make_shared<CardStatisticsInfo>();
    first->CardId(7);
    auto second = std::make_shared<CardStatisticsInfo>();
    second->CardId(7);
    cards->RefreshCardStatistics(first);
    // The map is keyed by card id, so the second object for card 7 takes the place of the first
    // and the count stays 1.
    cards->RefreshCardStatistics(second);
    EXPECT_EQ(cards->CardInfoDict.Count(), 1);
    std::shared_ptr<CardStatisticsInfo> kept;
    ASSERT_TRUE(cards->CardInfoDict.TryGetValue(7, kept));
    EXPECT_EQ(kept, second);
}

TEST_F(CardSystemTest, UnInitializationResetsTheSessionFieldsAndKeepsTheRest) {
    cardstest::RegisterCards({{1001}});
    Own({1001});
    cards->RefreshCardCount();
    // The fields checked for a reset get values other than their initial ones, so a field that the
    // reset misses shows up below.
    cards->isSaving = false;
    cards->isCopy = true;
    cards->isHideOrdinaryCard = cards->isSeletMagic = cards->isSeletMonster = true;
    cards->ManaCache = 4;
    cards->RaceCache = 2;
    cards->NewCardList = {1};
    cards->NewCardListFive = {2};
    cards->cardDisplayList = cards->cardOfPlayer;
    cards->isShowCardDeck = true;
    cards->isGetAddDeckCallback = false;
    cards->RecNewCardList = {1001};
    auto stats = std::make_shared<CardStatisticsInfo>();
    cards->CardInfoDict.Add(1001, stats);
    auto deck = OpenDeck({1001});
    globals->Row(CardSystem::kRarityAttackRow, "[5]");
    // This read fills RarityList from the row; without it the check that the list survives would
    // have nothing to find.
    EXPECT_EQ(cards->GetRarityAttackValue(0), 5);

    cards->UnInitialization();
    EXPECT_TRUE(cards->isSaving);
    EXPECT_FALSE(cards->isCopy);
    EXPECT_FALSE(cards->isHideOrdinaryCard || cards->isSeletMagic || cards->isSeletMonster);
    EXPECT_EQ(cards->ManaCache, -1);
    EXPECT_EQ(cards->RaceCache, -1);
    EXPECT_TRUE(cards->NewCardList.empty() && cards->NewCardListFive.empty());
    EXPECT_TRUE(cards->cardDisplayList.empty() && cards->cardOfPlayer.empty());
    EXPECT_EQ(cards->cardID.Count(), 0);
    EXPECT_FALSE(cards->isShowCardDeck);
    EXPECT_TRUE(cards->isGetAddDeckCallback);
    // Kept: statistics, recommendation tips, the deck under edit, the per-rarity list.
    EXPECT_EQ(cards->CardInfoDict.Count(), 1);
    EXPECT_EQ(cards->RecNewCardList, std::vector<std::int32_t>{1001});
    EXPECT_EQ(cards->deckInfo, deck);
    EXPECT_EQ(cards->RarityList, std::vector<std::int32_t>{5});
    // Only the derived records were dropped. The owned ids live in the player data, so a refresh
    // can rebuild from them.
    cards->RefreshCardCount();
    EXPECT_EQ(cards->cardOfPlayer.size(), 1u) << "the records come back with the next refresh";
}

TEST_F(CardSystemTest, TheHubMakesTheRealCardSystemAndTheUiAsksItsTwinkleRule) {
    // The slot is emptied first, so the system found below is the one that Initialize made.
    GameCenter::cardSystem.reset();
    GameCenter::Initialize();
    ASSERT_NE(CardSystem::Current(), nullptr);
    EXPECT_EQ(GameCenter::System<StubSystem>(GameCenter::cardSystem), nullptr);
    // The UI layer reaches the twinkle rule through this hook slot, so the edge ids are asked
    // through it and not through CardSystem directly.
    CardUiHooks& hooks = HookSlot<CardUiHooks>::Current();
    EXPECT_EQ(dynamic_cast<RecordingCardUiHooks*>(&hooks), nullptr) << "the card layer answers, not a double";
    EXPECT_TRUE(hooks.IsTwinkleCard(100001));
    EXPECT_FALSE(hooks.IsTwinkleCard(100000));
}

TEST_F(CardSystemTest, TwinkleMaterialsLoadFromTheirFolderAndUnsafeNamesAreRefused) {
    std::vector<std::string> asked;
    class Loader : public AssetLoader {
    public:
        explicit Loader(std::vector<std::string>& paths) : paths_(paths) {}
        std::shared_ptr<engine::Asset> LoadAsset(const std::string& path, engine::AssetKind, ResourceLoadFlag flag) override {
            // Path and flag go into one text, so a single comparison checks both.
            paths_.push_back(path + (flag == ResourceLoadFlag::Reference ? " ref" : " other"));
            // Every load fails, so GetMatByName returns none for both names. Only the recorded
            // paths tell a refused name from a failed load.
            return nullptr;
        }
        void LoadAssetAsync(const std::string&, engine::AssetKind, Completion, ResourceLoadFlag) override {}

    private:
        // Refers to the test's own vector, which has to outlive the loader and can be read after
        // the loader is replaced.
        std::vector<std::string>& paths_;
    };
    // The loader slot is global. Set hands back the previous loader, which is put back before the
    // final check so that later tests do not record here.
    auto old = AssetLoader::Set(std::make_shared<Loader>(asked));
    EXPECT_EQ(CardSystem::GetMatByName("gold"), nullptr);
    EXPECT_EQ(CardSystem::GetMatByName("../secret"), nullptr);
    AssetLoader::Set(old);
    // One entry only: the name with the parent path never reached the loader.
    EXPECT_EQ(asked, std::vector<std::string>{"Sprites/UI/NewCardBase/TwinkleMat/gold ref"});
}

}  // namespace CardSystem_test
