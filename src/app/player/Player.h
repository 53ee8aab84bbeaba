#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/player/PlayerDataInfo.h"
#include "app/player/PlayerSaveData.h"
#include "config/CardInfo.h"

enum class GameStateId : std::int32_t;
class ResPlayerNewbieInfoMessage;
class Reward;
class CardStatisticsInfo;

// The condition kinds of t_function rows. Kinds 7 to 10 and 27 on have no name: their rules are written
// against the number.
enum class UnlockType : std::int32_t {
    PacksOpenedUnlock = 1,
    CombatPowerUnlock = 2,
    DaysPlayed = 3,
    CardCount = 4,
    LevelUnlock = 5,
    StagesClearedUnlock = 6,
    ParadiseCardCount = 11,
    ZenCardCount = 12,
    AbyssCardCount = 13,
    StoneCardCount = 14,
    WinterGodCardCount = 15,
    EmpireCardCount = 16,
    SecretCardCount = 17,
    NewbiePackDraws = 18,
    StarterPackDraws = 19,
    ExpertPackDraws = 20,
    HasSpecialBuff = 21,
    RechargeAmount = 22,
    RechargedDiamonds = 23,
    ExperienceLevelUnlock = 24,
    RankTierUnlock = 25,
    CampaignWins = 26,
};

// The static holder of the signed-in player's state: the account record, the save record, the owned cards
// and the counters and flags the screens share. Static members only; main thread only.
class Player {
public:
    Player() = default;

    static inline std::string Name;
    static inline bool isShowShopTip = true;
    static inline std::shared_ptr<PlayerDataInfo> PlayerData = std::make_shared<PlayerDataInfo>();
    static inline std::shared_ptr<PlayerCampaignRecord> CurrentCampaignRecord;
    static inline std::int32_t curMapID = 0;
    static inline std::int32_t curBattleID = 0;
    // Owned card copies per race, indexed by race value 0..6.
    static inline std::vector<std::int32_t> RaceCardCounts = std::vector<std::int32_t>(7, 0);
    static inline std::vector<std::shared_ptr<CardInfo>> CardList;
    static inline bool IsInBattle = false;
    static inline std::int32_t CurrentDeckIndex = 0;
    // Buff effects, by effect kind 1 to 4.
    static inline std::int32_t BalloonTransportVitality = 0;
    static inline std::int32_t DeckCardLimit = 0;
    static inline std::int32_t GoldIncomeRatio = 0;
    static inline std::int32_t DustIncomeRatio = 0;
    static inline std::int32_t TotalPacksOpened = 0;
    static inline std::int32_t MiraPacksOpened = 0;
    static inline std::int32_t MiraPurchaseCount = 0;
    static inline std::int32_t MaxDeckCount = 0;
    static inline std::int32_t MiraGemBoxOpenableCount = 0;
    static inline std::int32_t MiraGemBoxLastCardCount = 0;
    static inline std::int32_t PlayerFirstCharge = 0;
    static inline std::int32_t PlayerSecondCharge = 0;
    static inline std::set<std::int32_t> cardSet;
    // Created by the first base-info reply and kept for the process, except across a return to the title.
    static inline std::shared_ptr<PlayerSaveData> SaveData;

    // The current deck's index: reading puts it back to 0 when it is no index of PlayerData.DeckList.
    static std::int32_t CurrentDeckNumber();
    // Stores the index without a check.
    static void CurrentDeckNumber(std::int32_t index) { CurrentDeckIndex = index; }

    // Puts an empty save record in SaveData when there is none; the same record otherwise.
    static PlayerSaveData& EnsureSaveData();

    // Told of each game-state change: entering the title from the world drops everything the previous
    // player left, so the next account on the device starts from nothing. The reconnect login, which
    // stays in the world, keeps it.
    static void OnGameStateChanged(GameStateId from, GameStateId to);

    // Every static back to its initial value.
    static void ResetStatics();

    // ---- function unlocks ----
    // The rule of t_function row `id`; a missing row, or a kind without a rule, opens the function.
    static bool IsFunctionUnlocked(std::int32_t id);
    // Whether the row's condition is met exactly at its threshold now; false for a missing row and for the
    // kinds that have no threshold.
    static bool JustReachedUnlock(std::int32_t id);
    // Whether campaign map `mapID` may be entered: maps below 2 always, 2 to 8 by rows 27 to 32 and 26,
    // later maps by row 26.
    static bool isUnLockMap(std::int32_t mapID);
    // Buff 1 held, else IsProtectionTime.
    static bool IsGiftUnlocked();
    // Whether the timed gift pack's guard time (row 37, hours) after role creation has passed: it ends at
    // the end of the creation day, or of the next day when the guard reaches past midnight.
    static bool IsProtectionTime();
    // Days, with their fraction, from role creation to the server clock.
    static double DaysPlayed();

    // ---- ladder tiers (t_arenaRank in table order) ----
    static std::int32_t GetPlayerRankTier(std::int64_t points);
    // The text of "brul_" + the row's Rank; "" without the row.
    static std::string GetRankTierName(std::int32_t id);
    // The text of "brul_" + the row's Star; "" without the row.
    static std::string GetRankTierNumber(std::int32_t id);
    static std::int32_t GetRankTierStars(std::int32_t id);
    // Max_exp summed from the first row through row `id`; 0 when no row has the id.
    static std::int64_t GetRankTierScoreCap(std::int32_t id);

    // ---- currencies ----
    // Gold and dust get the buff bonus amount * ratio / 100 (integer division) on top.
    static void AddGold(std::int32_t amount);
    // Before the first base-info reply there is no save record: the dust is credited, the total is not.
    static void AddDust(std::int32_t amount);
    static void AddDiamonds(std::int32_t amount);
    // Tells the currency displays to redraw (UICurrency_Refresh).
    static void RefreshInfo();
    static std::string GoldBonusText(std::int32_t amount);
    static std::string DustBonusText(std::int32_t dust, std::int32_t count);

    // ---- owned cards ----
    // CardList and RaceCardCounts anew from PlayerData.HaveCardList: one record per owned copy; surplus
    // legendary copies leave HaveCardList. Cards of no race 0 to 6 are listed but counted nowhere.
    static void RefreshPlayerCards();
    // The races 0 to 6 of which a card is owned, ascending (after RefreshPlayerCards).
    static std::vector<std::int32_t> GetOwnedRaces();
    // Adds gained copies, or credits the dust of those past the cap (1 legendary, else 3).
    static void AcquireCard(std::int32_t cardId, std::int32_t count);
    // The dust that rewarded cards turn into because the player already holds their maximum. Lists of
    // different lengths are walked as far as the shorter.
    static std::int32_t CalcDustFromCards(const std::vector<std::int32_t>& cardIds,
                                          const std::vector<std::int32_t>& counts);
    // The tip after a grant of `rewards` whose cards went past the cap (those with a ChangeNumber above 0):
    // the cap text with the dust they turned into, buffs' bonus included; none when no card went past it.
    static std::optional<std::string> OverCapTip(const std::vector<std::shared_ptr<Reward>>& rewards);
    // The dust of one more copy of a card the player holds completely; 0 otherwise.
    static std::int32_t OwnsCard(std::int32_t cardId);
    // The card's entry in the card system's statistics, added for it when missing; none without the map.
    static std::shared_ptr<CardStatisticsInfo> GetCardStatistics(std::int32_t cardId);

    // ---- buffs ----
    // Records a buff in SaveData's BUFFS (timed ones extend, counted ones add up); without a save record it
    // only warns.
    static void AddBuff(std::int32_t id, std::int32_t count);
    // The four buff fields from the buffs the buff system holds.
    static void RecalcPlayerBuffs();

    // ---- card points, Mira offer, tutorial ----
    static bool HasClaimableReward();
    // The t_integral row index the card-point screen shows first.
    static std::int32_t GetIntegralPage();
    static void RefreshMiraWealth();
    // The tutorial step of the newbie-info reply: its largest entry, handed to a loaded lobby.
    static void InitGuide(const std::shared_ptr<ResPlayerNewbieInfoMessage>& msg);

    // ---- campaign progress (PlayerData.CampaignLogList with t_battle, t_pve, t_campaignmap) ----
    static std::shared_ptr<PlayerCampaignRecord> GetCampaignRecord(std::int32_t campaignId);
    static std::shared_ptr<PlayerStageRecord> GetStageRecord(std::int32_t campaignId, std::int32_t number);
    // The stage number is the decimal after the first "_" of the key (the whole key without one); a key
    // whose number does not read gives no record.
    static std::shared_ptr<PlayerStageRecord> GetStageRecord(std::int32_t campaignId, const std::string& stageKey);
    // Stage clears (wins up to each stage's Clearance) of displayed map `mapID` (0: all); portal stages only
    // when isAddBoss.
    static std::int32_t GetPVEPassCount(std::int32_t mapID, bool isAddBoss);
    static std::int32_t GetPVEChallengeCount(std::int32_t mapID);
    static std::int32_t GetPveWinCount();
    // Page ids of the map's non-dungeon pages, in table order.
    static std::vector<std::int32_t> GetAllStages(std::int32_t mapID);
    // The page number up to which the map is open (the page after the last open one is offered too).
    static std::int32_t GetOpenedStages(std::int32_t mapID);
    static std::vector<std::vector<std::string>> GetFirstThreeLevels(std::int32_t mapID);
    // The stage keys of page index + 1 of the map; empty when there is none.
    static std::vector<std::string> CurrentStage(std::int32_t mapID, std::int32_t index);
};
