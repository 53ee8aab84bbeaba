/*
 * Holds a player's stored state in one class whose numbered field list gives both the C++ members
 * and the saved form. ToBytes passes the whole record to the savewire writer, and FromBytes builds
 * a separate object from such bytes, so its result must be tested for null before it replaces a
 * record in use. The SaveFields templates number the members of two element types kept in the
 * record's maps. Tasks, mails, card statistics and campaign records are held by shared pointer, so
 * code that keeps such a pointer changes the record itself when it writes through it.
 */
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
    // The task is taken by non-const reference, so a visitor may assign to the members as well as
    // read them. What is done with each member is up to the type V; this function only supplies
    // name, member and number. A member added to TaskSave reaches the visitor only if it gets its
    // own line here, with a number not yet used in this function.
    v.Int("Progress", task.Progress, Pb{1});
    // Numbers belong to saved data, so they must stay with their member even if the lines are
    // reordered. If 1 and 2 were exchanged, a task stored with Progress 7 and ClaimedRewardStage 2
    // would come back with Progress 2 and stage 7, and no error would show it, as both are
    // integers.
    v.Int("ClaimedRewardStage", task.ClaimedRewardStage, Pb{2});
}
// Overload resolution picks this version for CardStatsData, the element type of CardStatsMap. Its
// numbers start again at 1 without clashing with those of TaskSave or of the player record,
// because in protocol buffers a member number has meaning only inside its own message: 1 is ID
// here, Progress in a task and Country in the player record.
template <class V>
void SaveFields(CardStatsData& stats, V& v) {
    // The record carries its own ID besides the integer key it is stored under in CardStatistics.
    // Nothing here compares the two, so code that inserts an entry has to keep them in step.
    v.Int("ID", stats.ID, Pb{1});
    v.Int("KillCount", stats.KillCount, Pb{2});
    v.Int("KingDamage", stats.KingDamage, Pb{3});
    v.Int("WinCount", stats.WinCount, Pb{4});
    // The next free number for this record is 6. Giving a new member one of 1 to 5 would make it
    // collide with counts already saved.
    v.Int("BattleCount", stats.BattleCount, Pb{5});
}

// The player's full save record, the Data member of the older link's login result. Its member numbers are
// the format: not consecutive and not in field order. On the client one record lives in Player.SaveData,
// created empty by the first base-info reply; the client fills a few fields and reads others.
// Not copyable (its maps are not); held by shared pointer. NextStarSeaDifficulty and StarSeaDifficulty hold a
// StarOceanDifficultyLevelEnum value.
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

    // Each entry gives kind, C++ type, member name and number. Entries follow one another without
    // commas, so the list stays a single macro argument. A map type needs an alias from above: the
    // preprocessor would split Map<std::int32_t, DateTime> at its comma and see five parts instead
    // of four. A new field needs a number absent from the whole list, not just from its
    // neighbours, since order is no guide: 505 stands before 503, and 21 after 23. Lists wrapped
    // in std::optional, such as BlackMarketCards, can be absent as well as empty, so test them
    // before use.
    PB_RECORD_FIELDS(
        (String, std::string, EmailAddress, 7)
        (Int, std::int32_t, Country, 1)
        (Int, std::int32_t, Gold, 2)
        (Int, std::int32_t, Vitality, 3)
        (Time, DateTime, LastVitalityRecoverTime, 4)
        (List, std::vector<std::shared_ptr<DeckRecord>>, DeckList, 5)
        (List, std::vector<std::int32_t>, OwnedCards, 6)
        (Int, std::int32_t, FunPvpCount, 8)
        (Int, std::int32_t, FunPvpWins, 9)
        (List, std::vector<std::int32_t>, TutorialProgress, 10)
        (Int, std::int32_t, TotalClears, 14)
        (Int, std::int32_t, TotalWins, 15)
        (Int, std::int32_t, TotalChallenges, 17)
        (Dict, PackCounts, PurchasedPacks, 18)
        (Int, std::int32_t, Dust, 22)
        (Int, std::int32_t, EpicDropInterval, 23)
        (Int, std::int32_t, LegendDropInterval, 21)
        (List, std::optional<std::vector<std::int32_t>>, BlackMarketCards, 26)
        (List, std::optional<std::vector<bool>>, BlackMarketPurchased, 27)
        (Int, std::int32_t, LastDailyTaskDay, 38)
        (Dict, TaskSaves, TodayTasks, 39)
        (List, std::vector<std::int32_t>, TodayTaskRaces, 41)
        (Dict, TaskSaves, Achievements, 40)
        (Int, std::int32_t, TotalOnlineTime, 100)
        (List, std::vector<std::shared_ptr<PlayerCampaignRecord>>, CampaignRecords, 101)
        (Int, std::int32_t, PlayerProgress, 200)
        (List, std::vector<std::int32_t>, NewCards, 201)
        (Bool, bool, FirstDeckVisit, 202)
        (Int, std::int32_t, Version, 9999)
        (Int, std::int32_t, RankScore, 301)
        (Int, std::int32_t, RankMatchCount, 302)
        (Int, std::int32_t, RankBest, 303)
        (Int, std::int32_t, RankWins, 304)
        (Int, std::int32_t, FunLossStreak, 305)
        (Int, std::int32_t, StarSeaLossStreak, 306)
        (Int, std::int32_t, PointsLossStreak, 307)
        (Int, std::int32_t, LastPvpDay, 308)
        (Int, std::int32_t, LastPointsPvpCount, 309)
        (Int, std::int32_t, LastFunPvpCount, 310)
        (Int, std::int32_t, TreasuryWinStreak, 311)
        (Int, std::int32_t, StarSeaExpeditionWinStreak, 312)
        (Int, std::int32_t, GoldenWeeklyWinStreak, 313)
        (Int, std::int32_t, FunWinStreak, 314)
        (Int, std::int32_t, PointsWinStreak, 315)
        (Int, std::int32_t, RankPointsPeriod, 321)
        (Int, std::int32_t, LastRankTier, 322)
        (Int, std::int32_t, RankRewardClaimPeriod, 323)
        (Time, DateTime, CreatedAt, 403)
        (Bool, bool, IsNewbieAccount, 404)
        (Bool, bool, LastPointsRankingWasNewbie, 405)
        (Bool, bool, LastWeeklyRankingWasNewbie, 406)
        (List, std::vector<std::int32_t>, StarSeaBannedRaces, 500)
        (Int, std::int32_t, StarSeaClearsToday, 501)
        (Int, std::int32_t, StarSeaLastRefreshDay, 505)
        (Int, std::int32_t, StarSeaExpeditionWins, 503)
        (Int, std::int32_t, LastShopRefreshPeriod, 504)
        (Bool, bool, HasOrder, 601)
        (Int, std::int32_t, LastBlackMarketRefreshPeriod, 602)
        (List, std::optional<std::vector<std::int32_t>>, MysteryShopCards, 603)
        (List, std::optional<std::vector<bool>>, MysteryShopPurchased, 604)
        (Int, std::int32_t, PacksOpened, 605)
        (Int, std::int32_t, NextStarSeaDifficulty, 606)
        (List, std::optional<std::vector<std::int32_t>>, StarSeaStageList, 607)
        (Int, std::int32_t, StarSeaDifficulty, 608)
        (Int, std::int32_t, TreasuryLossesToday, 609)
        (Int, std::int32_t, TreasuryWinsToday, 610)
        (Int, std::int32_t, LastTreasuryRefreshDay, 611)
        (Int, std::int32_t, MaxCombatPower, 612)
        (List, std::vector<std::int32_t>, ViewedNotices, 613)
        (Int, std::int32_t, VitalityBalloonRefreshPeriod, 614)
        (Int, std::int32_t, VitalityBalloonCount, 615)
        (Dict, IntCounts, PayCount, 617)
        (List, std::vector<std::string>, DeliveredOrders, 618)
        (Int, std::int32_t, TotalGoldIncome, 619)
        (Int, std::int32_t, TotalDustIncome, 620)
        (List, std::vector<std::int32_t>, WeeklyBannedRaces, 621)
        (Int, std::int32_t, WeeklyWins, 622)
        (Int, std::int32_t, LastWeeklyPeriod, 623)
        (Int, std::int32_t, LastWeekWins, 624)
        (Int, std::int32_t, LimitedRunWins, 625)
        (List, std::vector<std::int32_t>, LimitedDeck, 626)
        (Int, std::int32_t, LimitedLosses, 627)
        (Int, std::int32_t, LimitedPacksAvailable, 628)
        (List, std::vector<std::int32_t>, LimitedNewCards, 629)
        (Int, std::int32_t, LimitedPackRace, 630)
        (Bool, bool, LimitedInProgress, 631)
        (Int, std::int32_t, BetaCompensationClaims, 632)
        (Int, std::int32_t, WeeklyBestPlace, 633)
        (Int, std::int32_t, WeeklyThirdPlaces, 634)
        (Int, std::int32_t, WeeklySecondPlaces, 635)
        (Int, std::int32_t, WeeklyFirstPlaces, 636)
        (Int, std::int32_t, TreasuryPerfectRuns, 637)
        (Int, std::int32_t, LimitedPerfectRuns, 638)
        (Int, std::int32_t, NormalStarSeaClears, 639)
        (Int, std::int32_t, NightmareStarSeaClears, 640)
        (Int, std::int32_t, HellStarSeaClears, 641)
        (Int, std::int32_t, LimitedRareCardsOpened, 642)
        (Int, std::int32_t, MiraCompensationPending, 643)
        (Int, std::int32_t, SignInDays, 644)
        (Bool, bool, SignedInToday, 645)
        (Int, std::int32_t, SignInRounds, 646)
        (Int, std::int32_t, MaxSignInRounds, 647)
        (Time, DateTime, SignInTime, 648)
        (Int, std::int32_t, LastLivenessDay, 701)
        (Time, DateTime, LastLivenessTime, 702)
        (Int, std::int32_t, DailyLiveness, 703)
        (Int, std::int32_t, WeeklyLiveness, 704)
        (Dict, IntCounts, DailyLivenessRewards, 705)
        (Dict, IntCounts, WeeklyLivenessRewards, 706)
        (Int, std::int32_t, Head, 710)
        (Dict, IntTimes, TimedHeads, 711)
        (List, std::vector<std::int32_t>, PermanentHeads, 712)
        (Dict, Mails, GroupMails, 713)
        (Dict, Mails, PersonalMails, 714)
        (Dict, CardStatsMap, CardStatistics, 720)
        (Int, std::int32_t, Diamonds, 730)
        (Int, std::int32_t, RechargedDiamonds, 731)
        (Int, std::int32_t, Level, 740)
        (Int, std::int32_t, Exp, 741)
        (Dict, IntTimes, LevelGifts, 742)
        (Dict, IntCounts, LevelGiftCounts, 743)
        (Dict, TextCounts, DiamondPayCounts, 750)
        (Int, std::int32_t, PayAmount, 751)
        (Dict, Buffs, BUFFS, 760)
        (Dict, IntCounts, RewardGiftCounts, 770)
        (Dict, IntCounts, RewardGiftClaimCounts, 771)
        (Dict, IntTimes, RewardGiftClaimTimes, 772)
        (Dict, IntCounts, Pieces, 780)
        (Dict, IntCounts, PackDrawCounts, 790)
        (Int, std::int32_t, PackDrawPoints, 791)
        (Dict, IntCounts, PointRewardsClaimed, 792)
        (Dict, IntCounts, DailyPaidPackDraws, 793)
        (Time, DateTime, LastPackRefreshTime, 794)
        (Dict, IntLists, ShopGoods, 800)
        (Dict, FlagLists, ShopGoodsPurchased, 801)
        (Dict, IntCounts, StockGoodsBuyCounts, 802)
        (Dict, IntCounts, ShopRefreshPeriods, 803)
        (Dict, ShopRefreshes, ShopRefreshInfo, 804)
        (Bool, bool, LostByDisconnect, 810))

    PlayerSaveData() : Version(3), RankBest(1) {}
    // Declaring the copy operations, even as deleted, also keeps the compiler from supplying move
    // operations, so std::move on a record does not help: pass it by reference or by shared
    // pointer. It suppresses the implicit default constructor too, which is why the one above must
    // stay for a record to be created without arguments. That constructor starts a new record at
    // Version 3 and RankBest 1.
    PlayerSaveData(const PlayerSaveData&) = delete;
    // A member-by-member copy would share the elements, not duplicate them: with the same TaskSave
    // pointer in two records, UpdateTaskProgress on one would change the progress seen in both.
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
