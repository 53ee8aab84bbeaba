#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/player/SaveRecords.h"
#include "battle/CardStatsData.h"
#include "config/DeckRecord.h"
#include "config/GameDataEnums.h"
#include "config/TaskSave.h"
#include "net/older/OlderLinkRecords.h"
#include "foundation/DateTime.h"
#include "foundation/Fields.h"
#include "hashmap/Map.h"

// Member numbers of the element records that are defined without any: 1.. in declaration order.
template <class V>
void SaveFields(TaskSave& task, V& v) {
    v.Int("Progress", task.Progress, Pb{1});
    v.Int("ClaimedRewardStage", task.ClaimedRewardStage, Pb{2});
}
template <class V>
void SaveFields(CardStatsData& stats, V& v) {
    v.Int("ID", stats.ID, Pb{1});
    v.Int("KillCount", stats.KillCount, Pb{2});
    v.Int("KingDamage", stats.KingDamage, Pb{3});
    v.Int("WinCount", stats.WinCount, Pb{4});
    v.Int("BattleCount", stats.BattleCount, Pb{5});
}

// The player's full save record, the Data member of the older link's login result. Its member numbers are
// the format: not consecutive and not in field order. On the client one record lives in Player.SaveData,
// created empty by the first base-info reply; the client fills a few fields and reads others.
// Not copyable (its maps are not); held by shared pointer.
class PlayerSaveData {
public:
    std::string EmailAddress;
    std::int32_t Country = 0;
    std::int32_t Gold = 0;
    std::int32_t Vitality = 0;
    DateTime LastVitalityRecoverTime;
    std::vector<std::shared_ptr<DeckRecord>> DeckList;
    std::vector<std::int32_t> OwnedCards;
    std::int32_t FunPvpCount = 0;
    std::int32_t FunPvpWins = 0;
    std::vector<std::int32_t> TutorialProgress;
    std::int32_t TotalClears = 0;
    std::int32_t TotalWins = 0;
    std::int32_t TotalChallenges = 0;
    Map<CardPackType, std::int32_t> PurchasedPacks;
    std::int32_t Dust = 0;
    std::int32_t EpicDropInterval = 0;
    std::int32_t LegendDropInterval = 0;
    std::optional<std::vector<std::int32_t>> BlackMarketCards;
    std::optional<std::vector<bool>> BlackMarketPurchased;
    std::int32_t LastDailyTaskDay = 0;
    Map<TaskKind, std::shared_ptr<TaskSave>> TodayTasks;
    std::vector<std::int32_t> TodayTaskRaces;
    Map<TaskKind, std::shared_ptr<TaskSave>> Achievements;
    std::int32_t TotalOnlineTime = 0;
    std::vector<std::shared_ptr<PlayerCampaignRecord>> CampaignRecords;
    std::int32_t PlayerProgress = 0;
    std::vector<std::int32_t> NewCards;
    bool FirstDeckVisit = false;
    std::int32_t Version = 3;
    std::int32_t RankScore = 0;
    std::int32_t RankMatchCount = 0;
    std::int32_t RankBest = 1;
    std::int32_t RankWins = 0;
    std::int32_t FunLossStreak = 0;
    std::int32_t StarSeaLossStreak = 0;
    std::int32_t PointsLossStreak = 0;
    std::int32_t LastPvpDay = 0;
    std::int32_t LastPointsPvpCount = 0;
    std::int32_t LastFunPvpCount = 0;
    std::int32_t TreasuryWinStreak = 0;
    std::int32_t StarSeaExpeditionWinStreak = 0;
    std::int32_t GoldenWeeklyWinStreak = 0;
    std::int32_t FunWinStreak = 0;
    std::int32_t PointsWinStreak = 0;
    std::int32_t RankPointsPeriod = 0;
    std::int32_t LastRankTier = 0;
    std::int32_t RankRewardClaimPeriod = 0;
    DateTime CreatedAt;
    bool IsNewbieAccount = false;
    bool LastPointsRankingWasNewbie = false;
    bool LastWeeklyRankingWasNewbie = false;
    std::vector<std::int32_t> StarSeaBannedRaces;
    std::int32_t StarSeaClearsToday = 0;
    std::int32_t StarSeaLastRefreshDay = 0;
    std::int32_t StarSeaExpeditionWins = 0;
    std::int32_t LastShopRefreshPeriod = 0;
    bool HasOrder = false;
    std::int32_t LastBlackMarketRefreshPeriod = 0;
    std::optional<std::vector<std::int32_t>> MysteryShopCards;
    std::optional<std::vector<bool>> MysteryShopPurchased;
    std::int32_t PacksOpened = 0;
    std::int32_t NextStarSeaDifficulty = 0;  // a StarOceanDifficultyLevelEnum value
    std::optional<std::vector<std::int32_t>> StarSeaStageList;
    std::int32_t StarSeaDifficulty = 0;  // a StarOceanDifficultyLevelEnum value
    std::int32_t TreasuryLossesToday = 0;
    std::int32_t TreasuryWinsToday = 0;
    std::int32_t LastTreasuryRefreshDay = 0;
    std::int32_t MaxCombatPower = 0;
    std::vector<std::int32_t> ViewedNotices;
    std::int32_t VitalityBalloonRefreshPeriod = 0;
    std::int32_t VitalityBalloonCount = 0;
    Map<std::int32_t, std::int32_t> PayCount;
    std::vector<std::string> DeliveredOrders;
    std::int32_t TotalGoldIncome = 0;
    std::int32_t TotalDustIncome = 0;
    std::vector<std::int32_t> WeeklyBannedRaces;
    std::int32_t WeeklyWins = 0;
    std::int32_t LastWeeklyPeriod = 0;
    std::int32_t LastWeekWins = 0;
    std::int32_t LimitedRunWins = 0;
    std::vector<std::int32_t> LimitedDeck;
    std::int32_t LimitedLosses = 0;
    std::int32_t LimitedPacksAvailable = 0;
    std::vector<std::int32_t> LimitedNewCards;
    std::int32_t LimitedPackRace = 0;
    bool LimitedInProgress = false;
    std::int32_t BetaCompensationClaims = 0;
    std::int32_t WeeklyBestPlace = 0;
    std::int32_t WeeklyThirdPlaces = 0;
    std::int32_t WeeklySecondPlaces = 0;
    std::int32_t WeeklyFirstPlaces = 0;
    std::int32_t TreasuryPerfectRuns = 0;
    std::int32_t LimitedPerfectRuns = 0;
    std::int32_t NormalStarSeaClears = 0;
    std::int32_t NightmareStarSeaClears = 0;
    std::int32_t HellStarSeaClears = 0;
    std::int32_t LimitedRareCardsOpened = 0;
    std::int32_t MiraCompensationPending = 0;
    std::int32_t SignInDays = 0;
    bool SignedInToday = false;
    std::int32_t SignInRounds = 0;
    std::int32_t MaxSignInRounds = 0;
    DateTime SignInTime;
    std::int32_t LastLivenessDay = 0;
    DateTime LastLivenessTime;
    std::int32_t DailyLiveness = 0;
    std::int32_t WeeklyLiveness = 0;
    Map<std::int32_t, std::int32_t> DailyLivenessRewards;
    Map<std::int32_t, std::int32_t> WeeklyLivenessRewards;
    std::int32_t Head = 0;
    Map<std::int32_t, DateTime> TimedHeads;
    std::vector<std::int32_t> PermanentHeads;
    Map<std::int64_t, std::shared_ptr<MailRecord>> GroupMails;
    Map<std::int64_t, std::shared_ptr<MailRecord>> PersonalMails;
    Map<std::int32_t, std::shared_ptr<CardStatsData>> CardStatistics;
    std::int32_t Diamonds = 0;
    std::int32_t RechargedDiamonds = 0;
    std::int32_t Level = 0;
    std::int32_t Exp = 0;
    Map<std::int32_t, DateTime> LevelGifts;
    Map<std::int32_t, std::int32_t> LevelGiftCounts;
    Map<std::string, std::int32_t> DiamondPayCounts;
    std::int32_t PayAmount = 0;
    Map<std::int32_t, std::shared_ptr<Buff>> BUFFS;
    Map<std::int32_t, std::int32_t> RewardGiftCounts;
    Map<std::int32_t, std::int32_t> RewardGiftClaimCounts;
    Map<std::int32_t, DateTime> RewardGiftClaimTimes;
    Map<std::int32_t, std::int32_t> Pieces;
    Map<std::int32_t, std::int32_t> PackDrawCounts;
    std::int32_t PackDrawPoints = 0;
    Map<std::int32_t, std::int32_t> PointRewardsClaimed;
    Map<std::int32_t, std::int32_t> DailyPaidPackDraws;
    DateTime LastPackRefreshTime;
    Map<std::int32_t, std::vector<std::int32_t>> ShopGoods;
    Map<std::int32_t, std::vector<bool>> ShopGoodsPurchased;
    Map<std::int32_t, std::int32_t> StockGoodsBuyCounts;
    Map<std::int32_t, std::int32_t> ShopRefreshPeriods;
    Map<std::int32_t, std::shared_ptr<ShopRefreshData>> ShopRefreshInfo;
    bool LostByDisconnect = false;

    PlayerSaveData() = default;
    PlayerSaveData(const PlayerSaveData&) = delete;
    PlayerSaveData& operator=(const PlayerSaveData&) = delete;

    template <class V>
    void Fields(V& v) {
        v.String("EmailAddress", EmailAddress, Pb{7});
        v.Int("Country", Country, Pb{1});
        v.Int("Gold", Gold, Pb{2});
        v.Int("Vitality", Vitality, Pb{3});
        v.Time("LastVitalityRecoverTime", LastVitalityRecoverTime, Pb{4});
        v.List("DeckList", DeckList, Pb{5});
        v.List("OwnedCards", OwnedCards, Pb{6});
        v.Int("FunPvpCount", FunPvpCount, Pb{8});
        v.Int("FunPvpWins", FunPvpWins, Pb{9});
        v.List("TutorialProgress", TutorialProgress, Pb{10});
        v.Int("TotalClears", TotalClears, Pb{14});
        v.Int("TotalWins", TotalWins, Pb{15});
        v.Int("TotalChallenges", TotalChallenges, Pb{17});
        v.Dict("PurchasedPacks", PurchasedPacks, Pb{18});
        v.Int("Dust", Dust, Pb{22});
        v.Int("EpicDropInterval", EpicDropInterval, Pb{23});
        v.Int("LegendDropInterval", LegendDropInterval, Pb{21});
        v.List("BlackMarketCards", BlackMarketCards, Pb{26});
        v.List("BlackMarketPurchased", BlackMarketPurchased, Pb{27});
        v.Int("LastDailyTaskDay", LastDailyTaskDay, Pb{38});
        v.Dict("TodayTasks", TodayTasks, Pb{39});
        v.List("TodayTaskRaces", TodayTaskRaces, Pb{41});
        v.Dict("Achievements", Achievements, Pb{40});
        v.Int("TotalOnlineTime", TotalOnlineTime, Pb{100});
        v.List("CampaignRecords", CampaignRecords, Pb{101});
        v.Int("PlayerProgress", PlayerProgress, Pb{200});
        v.List("NewCards", NewCards, Pb{201});
        v.Bool("FirstDeckVisit", FirstDeckVisit, Pb{202});
        v.Int("Version", Version, Pb{9999});
        v.Int("RankScore", RankScore, Pb{301});
        v.Int("RankMatchCount", RankMatchCount, Pb{302});
        v.Int("RankBest", RankBest, Pb{303});
        v.Int("RankWins", RankWins, Pb{304});
        v.Int("FunLossStreak", FunLossStreak, Pb{305});
        v.Int("StarSeaLossStreak", StarSeaLossStreak, Pb{306});
        v.Int("PointsLossStreak", PointsLossStreak, Pb{307});
        v.Int("LastPvpDay", LastPvpDay, Pb{308});
        v.Int("LastPointsPvpCount", LastPointsPvpCount, Pb{309});
        v.Int("LastFunPvpCount", LastFunPvpCount, Pb{310});
        v.Int("TreasuryWinStreak", TreasuryWinStreak, Pb{311});
        v.Int("StarSeaExpeditionWinStreak", StarSeaExpeditionWinStreak, Pb{312});
        v.Int("GoldenWeeklyWinStreak", GoldenWeeklyWinStreak, Pb{313});
        v.Int("FunWinStreak", FunWinStreak, Pb{314});
        v.Int("PointsWinStreak", PointsWinStreak, Pb{315});
        v.Int("RankPointsPeriod", RankPointsPeriod, Pb{321});
        v.Int("LastRankTier", LastRankTier, Pb{322});
        v.Int("RankRewardClaimPeriod", RankRewardClaimPeriod, Pb{323});
        v.Time("CreatedAt", CreatedAt, Pb{403});
        v.Bool("IsNewbieAccount", IsNewbieAccount, Pb{404});
        v.Bool("LastPointsRankingWasNewbie", LastPointsRankingWasNewbie, Pb{405});
        v.Bool("LastWeeklyRankingWasNewbie", LastWeeklyRankingWasNewbie, Pb{406});
        v.List("StarSeaBannedRaces", StarSeaBannedRaces, Pb{500});
        v.Int("StarSeaClearsToday", StarSeaClearsToday, Pb{501});
        v.Int("StarSeaLastRefreshDay", StarSeaLastRefreshDay, Pb{505});
        v.Int("StarSeaExpeditionWins", StarSeaExpeditionWins, Pb{503});
        v.Int("LastShopRefreshPeriod", LastShopRefreshPeriod, Pb{504});
        v.Bool("HasOrder", HasOrder, Pb{601});
        v.Int("LastBlackMarketRefreshPeriod", LastBlackMarketRefreshPeriod, Pb{602});
        v.List("MysteryShopCards", MysteryShopCards, Pb{603});
        v.List("MysteryShopPurchased", MysteryShopPurchased, Pb{604});
        v.Int("PacksOpened", PacksOpened, Pb{605});
        v.Int("NextStarSeaDifficulty", NextStarSeaDifficulty, Pb{606});
        v.List("StarSeaStageList", StarSeaStageList, Pb{607});
        v.Int("StarSeaDifficulty", StarSeaDifficulty, Pb{608});
        v.Int("TreasuryLossesToday", TreasuryLossesToday, Pb{609});
        v.Int("TreasuryWinsToday", TreasuryWinsToday, Pb{610});
        v.Int("LastTreasuryRefreshDay", LastTreasuryRefreshDay, Pb{611});
        v.Int("MaxCombatPower", MaxCombatPower, Pb{612});
        v.List("ViewedNotices", ViewedNotices, Pb{613});
        v.Int("VitalityBalloonRefreshPeriod", VitalityBalloonRefreshPeriod, Pb{614});
        v.Int("VitalityBalloonCount", VitalityBalloonCount, Pb{615});
        v.Dict("PayCount", PayCount, Pb{617});
        v.List("DeliveredOrders", DeliveredOrders, Pb{618});
        v.Int("TotalGoldIncome", TotalGoldIncome, Pb{619});
        v.Int("TotalDustIncome", TotalDustIncome, Pb{620});
        v.List("WeeklyBannedRaces", WeeklyBannedRaces, Pb{621});
        v.Int("WeeklyWins", WeeklyWins, Pb{622});
        v.Int("LastWeeklyPeriod", LastWeeklyPeriod, Pb{623});
        v.Int("LastWeekWins", LastWeekWins, Pb{624});
        v.Int("LimitedRunWins", LimitedRunWins, Pb{625});
        v.List("LimitedDeck", LimitedDeck, Pb{626});
        v.Int("LimitedLosses", LimitedLosses, Pb{627});
        v.Int("LimitedPacksAvailable", LimitedPacksAvailable, Pb{628});
        v.List("LimitedNewCards", LimitedNewCards, Pb{629});
        v.Int("LimitedPackRace", LimitedPackRace, Pb{630});
        v.Bool("LimitedInProgress", LimitedInProgress, Pb{631});
        v.Int("BetaCompensationClaims", BetaCompensationClaims, Pb{632});
        v.Int("WeeklyBestPlace", WeeklyBestPlace, Pb{633});
        v.Int("WeeklyThirdPlaces", WeeklyThirdPlaces, Pb{634});
        v.Int("WeeklySecondPlaces", WeeklySecondPlaces, Pb{635});
        v.Int("WeeklyFirstPlaces", WeeklyFirstPlaces, Pb{636});
        v.Int("TreasuryPerfectRuns", TreasuryPerfectRuns, Pb{637});
        v.Int("LimitedPerfectRuns", LimitedPerfectRuns, Pb{638});
        v.Int("NormalStarSeaClears", NormalStarSeaClears, Pb{639});
        v.Int("NightmareStarSeaClears", NightmareStarSeaClears, Pb{640});
        v.Int("HellStarSeaClears", HellStarSeaClears, Pb{641});
        v.Int("LimitedRareCardsOpened", LimitedRareCardsOpened, Pb{642});
        v.Int("MiraCompensationPending", MiraCompensationPending, Pb{643});
        v.Int("SignInDays", SignInDays, Pb{644});
        v.Bool("SignedInToday", SignedInToday, Pb{645});
        v.Int("SignInRounds", SignInRounds, Pb{646});
        v.Int("MaxSignInRounds", MaxSignInRounds, Pb{647});
        v.Time("SignInTime", SignInTime, Pb{648});
        v.Int("LastLivenessDay", LastLivenessDay, Pb{701});
        v.Time("LastLivenessTime", LastLivenessTime, Pb{702});
        v.Int("DailyLiveness", DailyLiveness, Pb{703});
        v.Int("WeeklyLiveness", WeeklyLiveness, Pb{704});
        v.Dict("DailyLivenessRewards", DailyLivenessRewards, Pb{705});
        v.Dict("WeeklyLivenessRewards", WeeklyLivenessRewards, Pb{706});
        v.Int("Head", Head, Pb{710});
        v.Dict("TimedHeads", TimedHeads, Pb{711});
        v.List("PermanentHeads", PermanentHeads, Pb{712});
        v.Dict("GroupMails", GroupMails, Pb{713});
        v.Dict("PersonalMails", PersonalMails, Pb{714});
        v.Dict("CardStatistics", CardStatistics, Pb{720});
        v.Int("Diamonds", Diamonds, Pb{730});
        v.Int("RechargedDiamonds", RechargedDiamonds, Pb{731});
        v.Int("Level", Level, Pb{740});
        v.Int("Exp", Exp, Pb{741});
        v.Dict("LevelGifts", LevelGifts, Pb{742});
        v.Dict("LevelGiftCounts", LevelGiftCounts, Pb{743});
        v.Dict("DiamondPayCounts", DiamondPayCounts, Pb{750});
        v.Int("PayAmount", PayAmount, Pb{751});
        v.Dict("BUFFS", BUFFS, Pb{760});
        v.Dict("RewardGiftCounts", RewardGiftCounts, Pb{770});
        v.Dict("RewardGiftClaimCounts", RewardGiftClaimCounts, Pb{771});
        v.Dict("RewardGiftClaimTimes", RewardGiftClaimTimes, Pb{772});
        v.Dict("Pieces", Pieces, Pb{780});
        v.Dict("PackDrawCounts", PackDrawCounts, Pb{790});
        v.Int("PackDrawPoints", PackDrawPoints, Pb{791});
        v.Dict("PointRewardsClaimed", PointRewardsClaimed, Pb{792});
        v.Dict("DailyPaidPackDraws", DailyPaidPackDraws, Pb{793});
        v.Time("LastPackRefreshTime", LastPackRefreshTime, Pb{794});
        v.Dict("ShopGoods", ShopGoods, Pb{800});
        v.Dict("ShopGoodsPurchased", ShopGoodsPurchased, Pb{801});
        v.Dict("StockGoodsBuyCounts", StockGoodsBuyCounts, Pb{802});
        v.Dict("ShopRefreshPeriods", ShopRefreshPeriods, Pb{803});
        v.Dict("ShopRefreshInfo", ShopRefreshInfo, Pb{804});
        v.Bool("LostByDisconnect", LostByDisconnect, Pb{810});
    }

    // Sets the progress of the task in today's tasks and, independently, in the achievements.
    void UpdateTaskProgress(const MsgTaskProgressUpdate& msg);
    // The first campaign record of `campaignId`, or none.
    std::shared_ptr<PlayerCampaignRecord> GetCampaignRecord(std::int32_t campaignId) const;

    // The protocol-buffer form.
    std::string ToBytes() const;
    // A new record from its protocol-buffer form; none, with an error line, when the bytes are damaged or
    // cut short, so a caller keeps the record it had.
    static std::shared_ptr<PlayerSaveData> FromBytes(const std::string& bytes);
};
