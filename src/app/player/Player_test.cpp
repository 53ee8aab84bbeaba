/*
 * Exercises the static state of Player, the account record it points to, and the code that writes
 * to them. Data goes in through direct assignment, the PlayerHook, or a server message passed to a
 * handler, and is read back from the same statics. Two lifetimes are kept apart: a record clear
 * swaps the account record but leaves the other statics, while going from the world to the title
 * drops everything. PlayAsSomeone and ExpectInitial are the matching pair for that: one fills the
 * statics, the other checks that nothing of them is left.
 */
#include "app/player/Player.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/core/GameCaseManager.h"
#include "app/core/GameCenter.h"
#include "app/player/PlayerHooks.h"
#include "battle/BattleServices.h"
#include "config/SrcFactory.h"
#include "net/hooks/PlayerHook.h"
#include "protocol/cardpack/CardPackHandlers.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/recharge/RechargeHandlers.h"
#include "shop/ShopSetup.h"
#include "shop/packs/CardPackageSystem.h"
#include "support/app/AppTestFixture.h"

namespace Player_test {

using apptest::AppTest;

// Adds nothing to the shared fixture. The tests count on starting from an initial Player, since
// several of them leave it filled and one leaves PlayerData null.
class PlayerTest : public AppTest {};

// Replaces the deck list with `count` default records and leaves CurrentDeckIndex alone, so a test
// can pair any list length with any index. Needs a non-null PlayerData.
void GiveDecks(int count) {
    Player::PlayerData->DeckList.clear();
    for (int i = 0; i < count; ++i) Player::PlayerData->DeckList.push_back(std::make_shared<DeckRecord>());
}

TEST_F(PlayerTest, CurrentDeckNumberFallsBackToTheFirstDeck) {
    // Valid indexes run from 0 to decks - 1. With 3 decks, 2 reads back as 2, while 3, 5 and -1
    // read as 0; with no decks even 3 reads as 0, which then names no deck.
    const struct {
        int decks;
        std::int32_t set;
        std::int32_t read;
    } cases[] = {{0, 0, 0}, {0, 3, 0}, {3, 5, 0}, {3, 3, 0}, {3, 2, 2}, {3, -1, 0}, {1, 0, 0}};
    for (const auto& c : cases) {
        GiveDecks(c.decks);
        Player::CurrentDeckNumber(c.set);
        // Must come before the getter: reading corrects the stored index, so for 3 decks and set 5
        // this check would see 0 if it ran afterwards.
        EXPECT_EQ(Player::CurrentDeckIndex, c.set) << "setting stores without a check";
        EXPECT_EQ(Player::CurrentDeckNumber(), c.read) << c.decks << " decks, set " << c.set;
        EXPECT_EQ(Player::CurrentDeckIndex, c.read) << "reading puts the index back";
    }
}

// Installs a new fun-match table in place of the old one, from pairs of row id and span length.
// The order of `rows` is kept, and the level lookup walks the spans in that order.
void FunMatchRows(const std::vector<std::pair<std::int32_t, std::int32_t>>& rows) {
    SrcFactory::t_funMatchContainer = std::make_shared<T_funMatchContainer>();
    for (const auto& [id, upgrade] : rows) {
        auto row = std::make_shared<T_funMatchResolve>();
        row->SetId(id);
        row->SetUpgrade(upgrade);
        SrcFactory::t_funMatchContainer->GetList().push_back(row);
    }
}

TEST_F(PlayerTest, YuLeLevelWalksTheFunMatchSpans) {
    // The level is the id of the row whose span holds the wins, not its position. With spans 3 and
    // 5, 2 wins stay in row 11, 3 wins use up the first span and give row 12, and 8 or more stay
    // at row 12. Zero or negative wins give 1 even when there are rows.
    const struct {
        std::vector<std::pair<std::int32_t, std::int32_t>> rows;
        std::int32_t wins;
        std::int32_t level;
    } cases[] = {
        {{{11, 3}, {12, 5}}, 0, 1},
        {{{11, 3}, {12, 5}}, -4, 1},
        {{{11, 3}, {12, 5}}, 2, 11},
        {{{11, 3}, {12, 5}}, 3, 12},
        {{{11, 3}, {12, 5}}, 7, 12},
        {{{11, 3}, {12, 5}}, 8, 12},   // the sum of every span: the last row
        {{{11, 3}, {12, 5}}, 500, 12},
        {{}, 5, 1},  // no rows: level 1, nothing read past the table
        {{{1, 2000000000}, {2, 2000000000}, {3, 1}}, 2100000000, 2},  // spans that pass int32 when added
    };
    for (const auto& c : cases) {
        FunMatchRows(c.rows);
        PlayerDataInfo data;
        data.YuLeWinTime = c.wins;
        EXPECT_EQ(data.YuLeLevel(), c.level) << c.wins << " wins over " << c.rows.size() << " rows";
    }
}

TEST_F(PlayerTest, ClearInofEmptiesTheOldRecordAndKeepsTheTutorialStep) {
    Player::Name = "Player1";
    auto save = std::make_shared<PlayerSaveData>();
    Player::SaveData = save;
    Player::GoldIncomeRatio = 15;
    // Holds the old record alive and reachable: the clear puts another object into
    // Player::PlayerData, and both are checked below.
    std::shared_ptr<PlayerDataInfo> old = Player::PlayerData;
    old->PlayerAccount = "local-player";
    old->PlayerId = 77;
    old->Gold = 1000;
    old->PVE_TotalNum = 10;
    old->PVE_SuccessNum = 4;
    old->DeckList.push_back(std::make_shared<DeckRecord>());
    old->HaveCardList = {1, 2};
    old->PVP_DanBest = 5;
    old->RewardTimes = 2;
    old->YuLeWinTime = 6;
    old->MaxPower = 900;
    old->ChangeNameCount = 1;
    old->UnLockList = {3};
    // A null entry is enough here, as only the emptiness of the list is checked afterwards.
    old->PlayerHonorList.push_back(nullptr);
    old->GuideId = 24;
    // Drops earlier output, so the message found below can only come from the clear.
    console->Clear();

    old->ClearInof();

    ASSERT_NE(Player::PlayerData, old);
    // The step is carried over to the new record; everything else checked on that record is back
    // at its default.
    EXPECT_EQ(Player::PlayerData->GuideId, 24);
    EXPECT_EQ(Player::PlayerData->PlayerAccount, "");
    EXPECT_EQ(Player::PlayerData->Gold, 0);
    EXPECT_EQ(old->PlayerAccount, "");
    EXPECT_EQ(old->PlayerId, 0);
    EXPECT_EQ(old->Gold, 0);
    EXPECT_EQ(old->PVE_TotalNum, 0);
    EXPECT_EQ(old->PVE_SuccessNum, 0);
    EXPECT_TRUE(old->DeckList.empty());
    EXPECT_TRUE(old->HaveCardList.empty());
    EXPECT_EQ(old->PVP_DanBest, 0);
    EXPECT_EQ(old->RewardTimes, 0);
    EXPECT_EQ(old->YuLeWinTime, 0);
    EXPECT_EQ(old->MaxPower, 0);
    EXPECT_EQ(old->ChangeNameCount, 0);
    EXPECT_TRUE(old->UnLockList.empty());
    EXPECT_TRUE(old->PlayerHonorList.empty());
    EXPECT_TRUE(console->Contains("此处清空玩家数据", engine::LogKind::Error));
    // The rest of Player stays: a reconnect login goes on with the same player.
    EXPECT_EQ(Player::Name, "Player1");
    EXPECT_EQ(Player::SaveData, save);
    EXPECT_EQ(Player::GoldIncomeRatio, 15);
}

TEST_F(PlayerTest, TheBaseInfoWritersFillTheRecordAndKeepOneSaveRecord) {
    auto hook = Hook<PlayerHook>::Get();
    ASSERT_TRUE(hook);
    EXPECT_EQ(Player::SaveData, nullptr);
    hook->EnsureSaveData();
    // A second owner of the record: it keeps the object alive, so the pointer comparison below
    // can't be met by a new record at a reused address.
    const std::shared_ptr<PlayerSaveData> first = Player::SaveData;
    ASSERT_TRUE(first);
    hook->Name("Player1");
    hook->PlayerId(900001);
    hook->Gold(1000);
    hook->Diamonds(100);
    hook->Vitality(100);
    hook->PVE_TotalNum(10);
    hook->ChangeNameCount(1);
    hook->UnLockList({4, 5});
    // Gives ClearDeckList something to remove; on an empty list the check at the end would prove
    // nothing.
    GiveDecks(2);
    hook->ClearDeckList();
    // A second base-info reply in the same process.
    hook->EnsureSaveData();
    // Ensuring again must keep the same object, or a second reply would lose what the save record
    // had gathered.
    EXPECT_EQ(Player::SaveData, first);
    EXPECT_EQ(Player::Name, "Player1");
    EXPECT_EQ(Player::PlayerData->PlayerId, 900001);
    EXPECT_EQ(Player::PlayerData->Gold, 1000);
    EXPECT_EQ(Player::PlayerData->Diamonds, 100);
    EXPECT_EQ(Player::PlayerData->Vitality, 100);
    EXPECT_EQ(Player::PlayerData->PVE_TotalNum, 10);
    EXPECT_EQ(Player::PlayerData->ChangeNameCount, 1);
    EXPECT_EQ(Player::PlayerData->UnLockList, (std::vector<std::int32_t>{4, 5}));
    EXPECT_TRUE(Player::PlayerData->DeckList.empty());
}

// The rename answer reads the renames left back; the fun-match wins are stored.
TEST_F(PlayerTest, TheRenameCountReadsBackAndTheFunMatchWinsAreStored) {
    auto hook = Hook<PlayerHook>::Get();
    ASSERT_TRUE(hook);
    hook->ChangeNameCount(2);
    EXPECT_EQ(hook->ChangeNameCount(), 2);
    EXPECT_EQ(Player::PlayerData->ChangeNameCount, 2);
    hook->YuLeWinTime(12);
    EXPECT_EQ(Player::PlayerData->YuLeWinTime, 12);
}

TEST_F(PlayerTest, TheNewbieInfoTakesTheLargestStep) {
    auto message = std::make_shared<ResPlayerNewbieInfoMessage>();
    // The largest step sits in the middle, so taking the first or the last entry would not give
    // 31.
    message->Rates({7, 31, 2});
    Hook<PlayerHook>::Get()->InitGuide(message);
    EXPECT_EQ(Player::PlayerData->GuideId, 31);
    // Runs on top of the stored 31, so the 0 shows that an empty list overwrites the step and
    // doesn't leave it as it was.
    Hook<PlayerHook>::Get()->InitGuide(std::make_shared<ResPlayerNewbieInfoMessage>());
    EXPECT_EQ(Player::PlayerData->GuideId, 0) << "an empty list means no step passed";
}

TEST_F(PlayerTest, TheBattleRulesReadTheSavedCardStatistics) {
    // Without a save record there is no map to offer, so users of the battle services have to
    // expect null here.
    EXPECT_EQ(BattleServices::Current().CardStatistics(), nullptr);
    Player::EnsureSaveData().CardStatistics.Add(12, std::make_shared<CardStatsData>(12));
    Player::PlayerData->PlayerId = 5;
    BattleServices::CardStatisticsMap* stats = BattleServices::Current().CardStatistics();
    // Compares addresses: the battle side reads the map inside the save record, not a copy. The
    // pointer is good only as long as that record lives.
    ASSERT_EQ(stats, &Player::SaveData->CardStatistics);
    EXPECT_TRUE(stats->ContainsKey(12));
    EXPECT_EQ(BattleServices::Current().PlayerId(), 5);
}

// Fills every static the way a signed-in player would leave it.
void PlayAsSomeone() {
    Player::Name = "Player1";
    Player::isShowShopTip = false;
    Player::PlayerData->Gold = 50;
    // A record clear carries this step over, so a 0 later on shows that more than the clear took
    // place.
    Player::PlayerData->GuideId = 24;
    Player::CurrentCampaignRecord = std::make_shared<PlayerCampaignRecord>();
    Player::curMapID = 3;
    Player::curBattleID = 4;
    // Writes into an existing slot; the vector must already hold its seven entries.
    Player::RaceCardCounts[2] = 9;
    Player::CardList.push_back(nullptr);
    Player::IsInBattle = true;
    Player::CurrentDeckIndex = 2;
    Player::BalloonTransportVitality = 1;
    Player::DeckCardLimit = 2;
    Player::GoldIncomeRatio = 3;
    Player::DustIncomeRatio = 4;
    Player::TotalPacksOpened = 5;
    Player::MiraPacksOpened = 6;
    Player::MiraPurchaseCount = 7;
    Player::MaxDeckCount = 8;
    Player::MiraGemBoxOpenableCount = 9;
    Player::MiraGemBoxLastCardCount = 10;
    Player::PlayerFirstCharge = 11;
    Player::PlayerSecondCharge = 12;
    Player::cardSet.insert(1);
    // Creates the save record if there is none, so the tests can tell a kept record from a dropped
    // one.
    Player::EnsureSaveData().PayAmount = 600;
}

// The counterpart of PlayAsSomeone: a static added to one belongs in the other, or a value left
// behind goes unnoticed.
void ExpectInitial() {
    EXPECT_EQ(Player::Name, "");
    EXPECT_TRUE(Player::isShowShopTip);
    EXPECT_EQ(Player::PlayerData->Gold, 0);
    EXPECT_EQ(Player::PlayerData->GuideId, 0);
    EXPECT_EQ(Player::CurrentCampaignRecord, nullptr);
    EXPECT_EQ(Player::curMapID, 0);
    EXPECT_EQ(Player::curBattleID, 0);
    // Checks the length as well as the values: a reset that emptied the vector would break code
    // that indexes it.
    EXPECT_EQ(Player::RaceCardCounts, std::vector<std::int32_t>(7, 0));
    EXPECT_TRUE(Player::CardList.empty());
    EXPECT_FALSE(Player::IsInBattle);
    EXPECT_EQ(Player::CurrentDeckIndex, 0);
    // One sum stands for twelve counters. PlayAsSomeone gives them 1 to 12, all positive, so
    // leftovers can't cancel out: if only PlayerSecondCharge stayed, the sum would be 12.
    EXPECT_EQ(Player::BalloonTransportVitality + Player::DeckCardLimit + Player::GoldIncomeRatio +
                  Player::DustIncomeRatio + Player::TotalPacksOpened + Player::MiraPacksOpened +
                  Player::MiraPurchaseCount + Player::MaxDeckCount + Player::MiraGemBoxOpenableCount +
                  Player::MiraGemBoxLastCardCount + Player::PlayerFirstCharge + Player::PlayerSecondCharge,
              0);
    EXPECT_TRUE(Player::cardSet.empty());
    EXPECT_EQ(Player::SaveData, nullptr);
}

TEST_F(PlayerTest, TheStartValuesAreTheInitialOnes) { ExpectInitial(); }

TEST_F(PlayerTest, AReturnToTheTitleDropsThePreviousPlayer) {
    PlayAsSomeone();
    // Clears the account record first, as a sign-out might; the state change must then still drop
    // the guide step and the other statics.
    Player::PlayerData->ClearInof();
    Player::OnGameStateChanged(GameStateId::World, GameStateId::Login);
    ExpectInitial();
}

// Through the game-state machine itself: the world and back to the title.
TEST_F(PlayerTest, TheStateMachineDropsThePlayerOnTheWayBackToTheTitle) {
    GameCenter::Initialize();
    Frames(3);
    ASSERT_EQ(GameCaseManager::Instance().CurrentId(), GameStateId::Login);
    // Filled only once the title is reached, so the startup transitions have no part in the
    // result.
    PlayAsSomeone();
    // The world has to be entered first, because a change from the title to itself keeps the
    // player.
    GameCaseManager::Instance().ChangeGameState(GameStateId::World);
    EXPECT_EQ(Player::Name, "Player1") << "entering the world keeps the player";
    EXPECT_TRUE(Player::SaveData);
    GameCaseManager::Instance().ChangeGameState(GameStateId::Login);
    ExpectInitial();
}

TEST_F(PlayerTest, OtherStateChangesKeepThePlayer) {
    // Neither end decides alone: arriving at the title from None or from the title itself keeps
    // the player, and so does leaving the world for a scene reload.
    const struct {
        GameStateId from;
        GameStateId to;
    } cases[] = {{GameStateId::None, GameStateId::Login},
                 {GameStateId::Login, GameStateId::World},
                 {GameStateId::Login, GameStateId::Login},
                 {GameStateId::World, GameStateId::SceneReload}};
    for (const auto& c : cases) {
        // Refilled for each row, so no case rests on what the one before it left.
        PlayAsSomeone();
        Player::OnGameStateChanged(c.from, c.to);
        EXPECT_EQ(Player::Name, "Player1") << ToString(c.from) << " to " << ToString(c.to);
        ASSERT_TRUE(Player::SaveData);
        EXPECT_EQ(Player::SaveData->PayAmount, 600);
        EXPECT_EQ(Player::GoldIncomeRatio, 3);
        EXPECT_EQ(Player::RaceCardCounts[2], 9);
    }
}

// The reconnect login clears the account record but stays in the world: the rest of Player survives.
TEST_F(PlayerTest, AReconnectLoginKeepsThePlayersStatics) {
    PlayAsSomeone();
    Hook<PlayerHook>::Get()->ClearInof();
    EXPECT_EQ(Player::PlayerData->Gold, 0);
    EXPECT_EQ(Player::PlayerData->GuideId, 24);
    EXPECT_EQ(Player::Name, "Player1");
    ASSERT_TRUE(Player::SaveData);
    EXPECT_EQ(Player::SaveData->PayAmount, 600);
    EXPECT_EQ(Player::MiraGemBoxOpenableCount, 9);
}

TEST_F(PlayerTest, QuitGuildClearsTheGuild) {
    PlayerDataInfo data;
    data.isJoinGuild = true;
    data.joinGuildID = 88;
    data.guildIcon = 3;
    data.QuitGuild();
    EXPECT_FALSE(data.isJoinGuild);
    EXPECT_EQ(data.joinGuildID, 0);
    EXPECT_EQ(data.guildIcon, 0);
}

// The pack list from the server adds each pack's total to the player's pack count, a second list adds
// again; the card points are set; a new sign-in's clear starts both from 0.
TEST_F(PlayerTest, PackListsAddToThePackCountAndThePointsAreSet) {
    // The list reaches the shop layer's card-pack system, as in the client.
    InstallShop();
    // The system must be in place before the handler runs, as the pack list is delivered to it.
    GameCenter::cardPackageSystem = std::make_unique<CardPackageSystem>();
    auto packs = std::make_shared<ResCardPackagesMessage>();
    // Two kinds of pack with 2 and 1 pieces: the expected 3 is the sum of the numbers, not the
    // count of entries.
    for (auto [id, number] : {std::pair{3, 2}, std::pair{5, 1}}) {
        auto info = std::make_shared<CardPackageInfo>();
        info->PackageId(id);
        info->Number(number);
        packs->Packages().push_back(info);
    }
    ResCardPackagesHandler handler;
    handler.message(packs);
    handler.Action();
    EXPECT_EQ(Player::PlayerData->PackageNumber, 3);
    handler.Action();
    EXPECT_EQ(Player::PlayerData->PackageNumber, 6);
    // The shop's own count stays at 3 after the repeated list, while the player's count has grown
    // to 6, so the two are not interchangeable.
    EXPECT_EQ(GameCenter::System<CardPackageSystem>(GameCenter::cardPackageSystem)->PackNum(), 3);
    // The pointer is static and would otherwise outlive this test.
    GameCenter::cardPackageSystem.reset();
    auto points = std::make_shared<ResCardPointRewardsMessage>();
    points->Points(140);
    ResCardPointRewardsHandler pointsHandler;
    pointsHandler.message(points);
    pointsHandler.Action();
    EXPECT_EQ(Player::PlayerData->Points, 140);
    Hook<PlayerHook>::Get()->ClearInof();
    EXPECT_EQ(Player::PlayerData->PackageNumber, 0);
    EXPECT_EQ(Player::PlayerData->Points, 0);
}

// The recharge list through the real player hook: without a save record its two totals wait and no record
// is made; the Mira counters and the honour figures are set either way; with a record all six are set.
TEST_F(PlayerTest, TheRechargeListSetsTheFiguresAndTheTotalsOnlyIntoAnExistingSaveRecord) {
    auto list = std::make_shared<ResRechargesMessage>();
    list->RechargeMoney(600);
    list->RechargeDiamond(300);
    list->MilaCanBuyTimes(1);
    list->NextMilaAblePackageCount(2);
    list->WeekFirstGradeHonor(3);
    list->WeekSecondGradeHonor(4);
    ResRechargesHandler handler;
    handler.message(list);
    // The first half is about a missing record, so the test stops here if one already exists.
    ASSERT_EQ(Player::SaveData, nullptr);
    handler.Action();
    EXPECT_EQ(Player::SaveData, nullptr);
    EXPECT_EQ(Player::MiraGemBoxOpenableCount, 1);
    EXPECT_EQ(Player::MiraGemBoxLastCardCount, 2);
    EXPECT_EQ(Player::PlayerFirstCharge, 3);
    EXPECT_EQ(Player::PlayerSecondCharge, 4);

    PlayerSaveData& save = Player::EnsureSaveData();
    // Changes the message the handler already holds, so the 5 below proves that the second run
    // wrote the counter again.
    list->MilaCanBuyTimes(5);
    handler.Action();
    EXPECT_EQ(save.RechargedDiamonds, 300);
    EXPECT_EQ(save.PayAmount, 600);
    EXPECT_EQ(Player::MiraGemBoxOpenableCount, 5);
}

// The vitality purchases and the ladder standing land in the record; without a record the season reset is
// told there is none, and the writers do not make one behind its back.
TEST_F(PlayerTest, TheVitalityAndLadderWritersFillTheRecord) {
    auto hook = Hook<PlayerHook>::Get();
    ASSERT_TRUE(hook);
    EXPECT_TRUE(hook->HasPlayerData());
    hook->SetTodayBuyEnergyCount(2);
    // Negative standings are stored as they come, without being raised to 0.
    hook->SetPVP_DanIntegral(-20);
    hook->SetPVP_DanBest(7);
    EXPECT_EQ(Player::PlayerData->TodayBuyEnergyCount, 2);
    EXPECT_EQ(Player::PlayerData->PVP_DanIntegral, -20);
    EXPECT_EQ(Player::PlayerData->PVP_DanBest, 7);
    Player::PlayerData = nullptr;
    EXPECT_FALSE(hook->HasPlayerData());
    // Asking whether there is a record must not create one.
    EXPECT_EQ(Player::PlayerData, nullptr);
}

}  // namespace Player_test
