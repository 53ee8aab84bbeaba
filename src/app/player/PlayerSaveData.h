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
#include "net/older/OlderRecordFields.h"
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
// Not copyable (its maps are not); held by shared pointer. NextStarSeaDifficulty and StarSeaDifficulty hold a
// StarOceanDifficultyLevelEnum value.
#define PlayerSaveData_FIELDS(F)                                                      \
    F(String, std::string, EmailAddress, 7)                                           \
    F(Int, std::int32_t, Country, 1)                                                  \
    F(Int, std::int32_t, Gold, 2)                                                     \
    F(Int, std::int32_t, Vitality, 3)                                                 \
    F(Time, DateTime, LastVitalityRecoverTime, 4)                                     \
    F(List, std::vector<std::shared_ptr<DeckRecord>>, DeckList, 5)                    \
    F(List, std::vector<std::int32_t>, OwnedCards, 6)                                 \
    F(Int, std::int32_t, FunPvpCount, 8)                                              \
    F(Int, std::int32_t, FunPvpWins, 9)                                               \
    F(List, std::vector<std::int32_t>, TutorialProgress, 10)                          \
    F(Int, std::int32_t, TotalClears, 14)                                             \
    F(Int, std::int32_t, TotalWins, 15)                                               \
    F(Int, std::int32_t, TotalChallenges, 17)                                         \
    F(Dict, PackCounts, PurchasedPacks, 18)                                           \
    F(Int, std::int32_t, Dust, 22)                                                    \
    F(Int, std::int32_t, EpicDropInterval, 23)                                        \
    F(Int, std::int32_t, LegendDropInterval, 21)                                      \
    F(List, std::optional<std::vector<std::int32_t>>, BlackMarketCards, 26)           \
    F(List, std::optional<std::vector<bool>>, BlackMarketPurchased, 27)               \
    F(Int, std::int32_t, LastDailyTaskDay, 38)                                        \
    F(Dict, TaskSaves, TodayTasks, 39)                                                \
    F(List, std::vector<std::int32_t>, TodayTaskRaces, 41)                            \
    F(Dict, TaskSaves, Achievements, 40)                                              \
    F(Int, std::int32_t, TotalOnlineTime, 100)                                        \
    F(List, std::vector<std::shared_ptr<PlayerCampaignRecord>>, CampaignRecords, 101) \
    F(Int, std::int32_t, PlayerProgress, 200)                                         \
    F(List, std::vector<std::int32_t>, NewCards, 201)                                 \
    F(Bool, bool, FirstDeckVisit, 202)                                                \
    F(Int, std::int32_t, Version, 9999)                                               \
    F(Int, std::int32_t, RankScore, 301)                                              \
    F(Int, std::int32_t, RankMatchCount, 302)                                         \
    F(Int, std::int32_t, RankBest, 303)                                               \
    F(Int, std::int32_t, RankWins, 304)                                               \
    F(Int, std::int32_t, FunLossStreak, 305)                                          \
    F(Int, std::int32_t, StarSeaLossStreak, 306)                                      \
    F(Int, std::int32_t, PointsLossStreak, 307)                                       \
    F(Int, std::int32_t, LastPvpDay, 308)                                             \
    F(Int, std::int32_t, LastPointsPvpCount, 309)                                     \
    F(Int, std::int32_t, LastFunPvpCount, 310)                                        \
    F(Int, std::int32_t, TreasuryWinStreak, 311)                                      \
    F(Int, std::int32_t, StarSeaExpeditionWinStreak, 312)                             \
    F(Int, std::int32_t, GoldenWeeklyWinStreak, 313)                                  \
    F(Int, std::int32_t, FunWinStreak, 314)                                           \
    F(Int, std::int32_t, PointsWinStreak, 315)                                        \
    F(Int, std::int32_t, RankPointsPeriod, 321)                                       \
    F(Int, std::int32_t, LastRankTier, 322)                                           \
    F(Int, std::int32_t, RankRewardClaimPeriod, 323)                                  \
    F(Time, DateTime, CreatedAt, 403)                                                 \
    F(Bool, bool, IsNewbieAccount, 404)                                               \
    F(Bool, bool, LastPointsRankingWasNewbie, 405)                                    \
    F(Bool, bool, LastWeeklyRankingWasNewbie, 406)                                    \
    F(List, std::vector<std::int32_t>, StarSeaBannedRaces, 500)                       \
    F(Int, std::int32_t, StarSeaClearsToday, 501)                                     \
    F(Int, std::int32_t, StarSeaLastRefreshDay, 505)                                  \
    F(Int, std::int32_t, StarSeaExpeditionWins, 503)                                  \
    F(Int, std::int32_t, LastShopRefreshPeriod, 504)                                  \
    F(Bool, bool, HasOrder, 601)                                                      \
    F(Int, std::int32_t, LastBlackMarketRefreshPeriod, 602)                           \
    F(List, std::optional<std::vector<std::int32_t>>, MysteryShopCards, 603)          \
    F(List, std::optional<std::vector<bool>>, MysteryShopPurchased, 604)              \
    F(Int, std::int32_t, PacksOpened, 605)                                            \
    F(Int, std::int32_t, NextStarSeaDifficulty, 606)                                  \
    F(List, std::optional<std::vector<std::int32_t>>, StarSeaStageList, 607)          \
    F(Int, std::int32_t, StarSeaDifficulty, 608)                                      \
    F(Int, std::int32_t, TreasuryLossesToday, 609)                                    \
    F(Int, std::int32_t, TreasuryWinsToday, 610)                                      \
    F(Int, std::int32_t, LastTreasuryRefreshDay, 611)                                 \
    F(Int, std::int32_t, MaxCombatPower, 612)                                         \
    F(List, std::vector<std::int32_t>, ViewedNotices, 613)                            \
    F(Int, std::int32_t, VitalityBalloonRefreshPeriod, 614)                           \
    F(Int, std::int32_t, VitalityBalloonCount, 615)                                   \
    F(Dict, IntCounts, PayCount, 617)                                                 \
    F(List, std::vector<std::string>, DeliveredOrders, 618)                           \
    F(Int, std::int32_t, TotalGoldIncome, 619)                                        \
    F(Int, std::int32_t, TotalDustIncome, 620)                                        \
    F(List, std::vector<std::int32_t>, WeeklyBannedRaces, 621)                        \
    F(Int, std::int32_t, WeeklyWins, 622)                                             \
    F(Int, std::int32_t, LastWeeklyPeriod, 623)                                       \
    F(Int, std::int32_t, LastWeekWins, 624)                                           \
    F(Int, std::int32_t, LimitedRunWins, 625)                                         \
    F(List, std::vector<std::int32_t>, LimitedDeck, 626)                              \
    F(Int, std::int32_t, LimitedLosses, 627)                                          \
    F(Int, std::int32_t, LimitedPacksAvailable, 628)                                  \
    F(List, std::vector<std::int32_t>, LimitedNewCards, 629)                          \
    F(Int, std::int32_t, LimitedPackRace, 630)                                        \
    F(Bool, bool, LimitedInProgress, 631)                                             \
    F(Int, std::int32_t, BetaCompensationClaims, 632)                                 \
    F(Int, std::int32_t, WeeklyBestPlace, 633)                                        \
    F(Int, std::int32_t, WeeklyThirdPlaces, 634)                                      \
    F(Int, std::int32_t, WeeklySecondPlaces, 635)                                     \
    F(Int, std::int32_t, WeeklyFirstPlaces, 636)                                      \
    F(Int, std::int32_t, TreasuryPerfectRuns, 637)                                    \
    F(Int, std::int32_t, LimitedPerfectRuns, 638)                                     \
    F(Int, std::int32_t, NormalStarSeaClears, 639)                                    \
    F(Int, std::int32_t, NightmareStarSeaClears, 640)                                 \
    F(Int, std::int32_t, HellStarSeaClears, 641)                                      \
    F(Int, std::int32_t, LimitedRareCardsOpened, 642)                                 \
    F(Int, std::int32_t, MiraCompensationPending, 643)                                \
    F(Int, std::int32_t, SignInDays, 644)                                             \
    F(Bool, bool, SignedInToday, 645)                                                 \
    F(Int, std::int32_t, SignInRounds, 646)                                           \
    F(Int, std::int32_t, MaxSignInRounds, 647)                                        \
    F(Time, DateTime, SignInTime, 648)                                                \
    F(Int, std::int32_t, LastLivenessDay, 701)                                        \
    F(Time, DateTime, LastLivenessTime, 702)                                          \
    F(Int, std::int32_t, DailyLiveness, 703)                                          \
    F(Int, std::int32_t, WeeklyLiveness, 704)                                         \
    F(Dict, IntCounts, DailyLivenessRewards, 705)                                     \
    F(Dict, IntCounts, WeeklyLivenessRewards, 706)                                    \
    F(Int, std::int32_t, Head, 710)                                                   \
    F(Dict, IntTimes, TimedHeads, 711)                                                \
    F(List, std::vector<std::int32_t>, PermanentHeads, 712)                           \
    F(Dict, Mails, GroupMails, 713)                                                   \
    F(Dict, Mails, PersonalMails, 714)                                                \
    F(Dict, CardStatsMap, CardStatistics, 720)                                        \
    F(Int, std::int32_t, Diamonds, 730)                                               \
    F(Int, std::int32_t, RechargedDiamonds, 731)                                      \
    F(Int, std::int32_t, Level, 740)                                                  \
    F(Int, std::int32_t, Exp, 741)                                                    \
    F(Dict, IntTimes, LevelGifts, 742)                                                \
    F(Dict, IntCounts, LevelGiftCounts, 743)                                          \
    F(Dict, TextCounts, DiamondPayCounts, 750)                                        \
    F(Int, std::int32_t, PayAmount, 751)                                              \
    F(Dict, Buffs, BUFFS, 760)                                                        \
    F(Dict, IntCounts, RewardGiftCounts, 770)                                         \
    F(Dict, IntCounts, RewardGiftClaimCounts, 771)                                    \
    F(Dict, IntTimes, RewardGiftClaimTimes, 772)                                      \
    F(Dict, IntCounts, Pieces, 780)                                                   \
    F(Dict, IntCounts, PackDrawCounts, 790)                                           \
    F(Int, std::int32_t, PackDrawPoints, 791)                                         \
    F(Dict, IntCounts, PointRewardsClaimed, 792)                                      \
    F(Dict, IntCounts, DailyPaidPackDraws, 793)                                       \
    F(Time, DateTime, LastPackRefreshTime, 794)                                       \
    F(Dict, IntLists, ShopGoods, 800)                                                 \
    F(Dict, FlagLists, ShopGoodsPurchased, 801)                                       \
    F(Dict, IntCounts, StockGoodsBuyCounts, 802)                                      \
    F(Dict, IntCounts, ShopRefreshPeriods, 803)                                       \
    F(Dict, ShopRefreshes, ShopRefreshInfo, 804)                                      \
    F(Bool, bool, LostByDisconnect, 810)
class PlayerSaveData {
public:
    // The maps of the record, each named once so that a field is one line of its list.
    using PackCounts = Map<CardPackType, std::int32_t>;
    using TaskSaves = Map<TaskKind, std::shared_ptr<TaskSave>>;
    using IntCounts = Map<std::int32_t, std::int32_t>;
    using IntTimes = Map<std::int32_t, DateTime>;
    using Mails = Map<std::int64_t, std::shared_ptr<MailRecord>>;
    using CardStatsMap = Map<std::int32_t, std::shared_ptr<CardStatsData>>;
    using TextCounts = Map<std::string, std::int32_t>;
    using Buffs = Map<std::int32_t, std::shared_ptr<Buff>>;
    using IntLists = Map<std::int32_t, std::vector<std::int32_t>>;
    using FlagLists = Map<std::int32_t, std::vector<bool>>;
    using ShopRefreshes = Map<std::int32_t, std::shared_ptr<ShopRefreshData>>;

    PB_RECORD_FIELDS(PlayerSaveData_FIELDS)

    PlayerSaveData() : Version(3), RankBest(1) {}
    PlayerSaveData(const PlayerSaveData&) = delete;
    PlayerSaveData& operator=(const PlayerSaveData&) = delete;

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
#undef PlayerSaveData_FIELDS
