/*
 * Declares the records that the game's settings are held in, together with the few queries that
 * work on them. Plain records are made with SETTING_RECORD; a struct that also needs methods or
 * nested types puts SETTING_FIELDS in its body instead. MiscGameData is the root: it reaches its
 * nested records through shared pointers and optional lists, so code using them must allow for a
 * null pointer, an absent list and a null element. RarityWeight, LeagueOpenTimeSetting and
 * MiscGameData carry the lookups, which only read the fields, so they reflect whatever the record
 * holds at the time of the call.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/CardConfig.h"
#include "config/DeckRecord.h"
#include "config/GameDataEnums.h"
#include "config/SettingFields.h"
#include "foundation/Fields.h"

// The settings of the whole game (MiscDatas.pb) and the small records nested in them, with the defaults
// each has when made; a field the file does not hold keeps its default. Lists the file does not hold are
// absent. The computer-opponent records at the end are edited in the designers' tools and never loaded.

// One server of a region.
SETTING_RECORD(IPitem,
    (String, std::string, IP, 1)
    (UInt16, std::uint16_t, PORT, 2)
    (String, std::string, IPV6, 3));

// One region's server list.
SETTING_RECORD(AreaServerlist,
    (String, std::string, RegionName, 1)
    (List, std::optional<std::vector<std::shared_ptr<IPitem>>>, ServerList, 2));

// MiscGameData keeps these in the list ChannelDownloadUrls, not in a map, so a channel has to be
// found by searching for its name, and nothing in the type itself keeps a name from appearing
// twice.
SETTING_RECORD(ChannelDownloadUrl,
    (String, std::string, ChannelName, 1)
    (String, std::string, DownloadUrl, 2));

// One value per card rarity.
struct RarityWeight {
    // Each item gives the kind, the C++ type, the name, the field number and, where there is one,
    // the default. The numbers here start with Legendary at 1, while the rarity codes that Get
    // takes have Legendary at 3, so the two must not be used for one another.
    SETTING_FIELDS(
        (Int, std::int32_t, Legendary, 1)
        (Int, std::int32_t, Epic, 2)
        (Int, std::int32_t, Rare, 3)
        (Int, std::int32_t, Common, 4))

    std::int32_t Total() const { return Legendary + Epic + Rare + Common; }
    // By rarity code: 1 Rare, 2 Epic, 3 Legendary, anything else Common.
    std::int32_t Get(std::int32_t n) const {
        // With Legendary 100, Epic 60, Rare 30 and Common 10, Get(1) gives 30, Get(2) gives 60 and
        // Get(3) gives 100.
        switch (n) {
            case 1:
                return Rare;
            case 2:
                return Epic;
            case 3:
                return Legendary;
            // Codes outside 1 to 3, negative ones included, end up here, so there is no failing
            // input; a wrong code shows only as the Common value.
            default:
                return Common;
        }
    }
    // Lets a record be read like an array indexed by rarity code. Unlike an array it accepts any
    // index: with the values above, both [0] and [4] give 10.
    std::int32_t operator[](std::int32_t n) const { return Get(n); }
};

// Used for PvpOpenTime, TreasuryOpenTime and FunMatchOpenTime in MiscGameData. The two lengths are
// in minutes and have defaults, 120 and 60; the first opening has none of its own. A record made
// without a file therefore already holds an interval twice as long as its open time.
SETTING_RECORD(OpenTimeSetting,
    (Int, std::int32_t, FirstOpenUtcTime, 1)
    (Double, double, IntervalMinutes, 2, 120.0)
    (Double, double, OpenMinutes, 3, 60.0));

// One open hour of the week, in UTC. The slot covers the whole hour: day 6 with hour 22 is open
// from Saturday 22:00 up to, but not including, 23:00. OpenUtcHour has to lie in 0 to 23, because
// IsOpenTime compares it with the hour of the day. Longer rounds are written as several items with
// consecutive hours.
SETTING_RECORD(LeagueOpenTimeSettingItem,
    // Day of the week: 0 Sunday to 6 Saturday.
    (Int, std::int32_t, OpenDay, 1)
    (Int, std::int32_t, OpenUtcHour, 2));

// The weekly slots and the queries over them. The caller passes the time in, so local time must be
// turned into UTC before the call, and the answers turned back for display.
struct LeagueOpenTimeSetting {
    // The order of the items does not matter, because the queries sort them or take the smallest
    // start, and null items are skipped. An absent list gives the same answers as an empty one:
    // not open, an end at the next full hour, and a next start seven days on.
    SETTING_FIELDS((List, std::optional<std::vector<std::shared_ptr<LeagueOpenTimeSettingItem>>>, OpenTimes, 1))

    // The slot queries, over a time given in UTC and answered in UTC. Whether `t`'s hour is an open slot.
    bool IsOpenTime(std::chrono::sys_seconds t) const;
    // The end of the run of consecutive open hours from `t`'s hour on (followed across one midnight).
    std::chrono::sys_seconds CurrentRoundEndTime(std::chrono::sys_seconds t) const;
    // The start of the next slot not yet begun (`t` itself for a slot starting at `t`); t + 7 days without
    // slots.
    std::chrono::sys_seconds NextRoundStartTime(std::chrono::sys_seconds t) const;
};

// One record type serves both WeeklyMatchRankRewards and WeeklyMatchNewcomerRankRewards, so a
// field added or changed here affects the regular and the newcomer list alike.
SETTING_RECORD(WeeklyMatchRankReward,
    (Int, std::int32_t, LowestPlace, 1)
    (Int, std::int32_t, Gold, 2)
    (Int, std::int32_t, Dust, 3)
    (Int, std::int32_t, OrangeCards, 4)
    (Int, std::int32_t, PurpleCards, 5));

// The element of the five chest lists in MeteorBoutConfig. Type defaults to RewardType::Gold, so
// an entry whose type is not in the file counts as gold; the weight and the amounts have no such
// default written here.
SETTING_RECORD(LimitedMatchChestRewardSetting,
    (Enum, RewardType, Type, 1, RewardType::Gold)
    (Int, std::int32_t, Weight, 2)
    (Int, std::int32_t, MinAmount, 3)
    (Int, std::int32_t, MaxAmount, 4));

// The fields come in pairs, a win and then a loss, for six kinds of match. Pair k has the numbers
// 2k - 1 and 2k: the treasury is the fourth, so its win is 7 and its loss 8. A new pair keeps this
// pattern by starting at 13.
SETTING_RECORD(MatchEventFixedReward,
    (Int, std::int32_t, PointsMatchWinDiamonds, 1)
    (Int, std::int32_t, PointsMatchLossDiamonds, 2)
    (Int, std::int32_t, FunMatchWinDiamonds, 3)
    (Int, std::int32_t, FunMatchLossDiamonds, 4)
    (Int, std::int32_t, GoldenWeeklyWinDiamonds, 5)
    (Int, std::int32_t, GoldenWeeklyLossDiamonds, 6)
    (Int, std::int32_t, TreasuryWinDiamonds, 7)
    (Int, std::int32_t, TreasuryLossDiamonds, 8)
    (Int, std::int32_t, MagicBoxWinDiamonds, 9)
    (Int, std::int32_t, MagicBoxLossDiamonds, 10)
    (Int, std::int32_t, StarSeaWinDiamonds, 11)
    (Int, std::int32_t, StarSeaLossDiamonds, 12));

// MiscGameData holds one of these in MagicBoxDuelAiConfig, which has no default object, so the
// pointer stays null when the file has no such record. The weights run from white to orange here,
// the opposite direction to RarityWeight, which starts with Legendary.
SETTING_RECORD(MagicBoxDuelAiSetting,
    (Int, std::int32_t, MinRandomRaces, 1)
    (Int, std::int32_t, MaxRandomRaces, 2)
    (Int, std::int32_t, WhiteCardWeight, 3)
    (Int, std::int32_t, BlueCardWeight, 4)
    (Int, std::int32_t, PurpleCardWeight, 5)
    (Int, std::int32_t, OrangeCardWeight, 6)
    (Int, std::int32_t, GuaranteedPurpleCards, 7));

// The computer-opponent weight of one rank tier.
SETTING_RECORD(MatchAiWeight,
    (Int, std::int32_t, AiRankTier, 1)
    (Int, std::int32_t, AiWeight, 2));

// This does not derive from MatchAiRules although it also has a MatchAiConfig list: number 1 is
// taken by the combat power cap here, so the list has number 2, whereas in MatchAiRules it has
// number 1.
struct ExperienceRankSetting {
    // Adds no fields to MatchAiWeight, but it is a type of its own: a list of these cannot be
    // assigned to the list of the same name in MatchAiRules.
    struct MatchAi : MatchAiWeight {};

    SETTING_FIELDS(
        (Int, std::int32_t, MatchCombatPowerCap, 1)
        (List, std::optional<std::vector<std::shared_ptr<MatchAi>>>, MatchAiConfig, 2))
};

// A mode's computer-opponent rules: the weights by rank tier, and nothing else.
struct MatchAiRules {
    // Shared by every struct derived from MatchAiRules, so the treasury and weekly-match rules
    // have the same element type. It is distinct from ExperienceRankSetting::MatchAi.
    struct MatchAi : MatchAiWeight {};

    // The list may be absent, which is different from present but empty; code that walks it must
    // test the optional first and then each pointer.
    SETTING_FIELDS((List, std::optional<std::vector<std::shared_ptr<MatchAi>>>, MatchAiConfig, 1))
};

// Empty on purpose: the fields come from MatchAiRules, and the separate names keep the treasury
// and weekly lists of MiscGameData from being mixed up. A field added to the base reaches both.
struct TreasuryOpenSetting : MatchAiRules {};
struct WeeklyMatchOpenSetting : MatchAiRules {};

// The settings record of MiscDatas.pb, fields in declaration order.
struct MiscGameData {
    // The magic-box limited-run settings.
    struct MeteorBoutConfig {
        using ChestRewards = std::optional<std::vector<std::shared_ptr<LimitedMatchChestRewardSetting>>>;

        // The numbers skip 9 and 10, so RacePenaltyHp is 11 even though it follows GoldPerWin at
        // 8; do not renumber the fields to close the gap. OpenUtcHours is a plain list of hours
        // without a weekday, unlike the slots of LeagueOpenTimeSetting. The five chest lists
        // belong to 1, 3, 6, 9 and 12 wins, one list for each, and any of them may be absent.
        SETTING_FIELDS(
            (Int, std::int32_t, EntryVitality, 1)
            (Int, std::int32_t, AllowedLosses, 2)
            (Int, std::int32_t, MaxWins, 3)
            (Int, std::int32_t, PacksToOpen, 4)
            (List, std::optional<std::vector<std::shared_ptr<RarityWeight>>>, BoxCardRarityOdds, 5)
            (List, std::optional<std::vector<std::int32_t>>, ExcludedCards, 6)
            (List, std::optional<std::vector<std::int32_t>>, OpenUtcHours, 7)
            (Int, std::int32_t, GoldPerWin, 8)
            (List, std::optional<std::vector<std::int32_t>>, RacePenaltyHp, 11)
            (List, std::optional<std::vector<std::int32_t>>, RacePenaltyHandSize, 12)
            (Int, std::int32_t, UnlockCardCount, 13)
            (Int, std::int32_t, GuaranteedPurplePacks, 14)
            (List, ChestRewards, OneWinChestRewards, 15)
            (List, ChestRewards, ThreeWinChestRewards, 16)
            (List, ChestRewards, SixWinChestRewards, 17)
            (List, ChestRewards, NineWinChestRewards, 18)
            (List, ChestRewards, TwelveWinChestRewards, 19))
    };

    // Declaration order and field numbers are independent here, so take the number from the item
    // and not from its place: FunMatchTier2AiCombatPower is 44 and the Tier3 field after it is 42.
    // The fun-match time limits are 1033 to 1035, the points-match numbers 33 to 35 plus 1000. A
    // new field needs a number no other item has. TreasuryOpenTime is the one record pointer with
    // a default object; the others, PvpOpenTime and FunMatchOpenTime among them, have none and
    // must be tested for null. Of the two matching limits, only the points-match one has a
    // default, 60.0.
    SETTING_FIELDS(
        (Int, std::int32_t, ConfigVersion, 27)
        (Int, std::int32_t, ClosedBetaCompensationBatch, 112)
        (List, std::optional<std::vector<std::shared_ptr<AreaServerlist>>>, AreaServerConfig, 8)
        (List, std::optional<std::vector<std::shared_ptr<ChannelDownloadUrl>>>, ChannelDownloadUrls, 21)
        (Int, std::int32_t, ReplayExpiryTime, 23, 6)
        (Int, std::int32_t, PveBattleTimeoutSeconds, 1, 99)
        (Int, std::int32_t, PlayerDisconnectTimeoutSeconds, 2, 99)
        (Int, std::int32_t, InitialVitality, 3, 99)
        (Int, std::int32_t, VitalityCap, 4, 99)
        (Int, std::int32_t, VitalityRecoveryInterval, 5, 99)
        (Int, std::int32_t, VitalityBalloonRefreshHours, 6, 12)
        (Int, std::int32_t, VitalityBalloonAmount, 7, 6)
        (Int, std::int32_t, MonthlyCardDailyDiamonds, 9, 99)
        (Int, std::int32_t, PvpMinCombatPower, 10, 99)
        (Int, std::int32_t, StarSeaExpeditionUnlockWins, 11, 99)
        (Int, std::int32_t, InitialRankTierScore, 12)
        (List, std::optional<std::vector<std::shared_ptr<RarityWeight>>>, DrawRarityOdds, 13)
        (List, std::optional<std::vector<std::shared_ptr<CardConfig>>>, StarterPacks, 14)
        (List, std::optional<std::vector<std::int32_t>>, RankTierScoreThresholds, 15)
        (Int, std::int32_t, SuggestedLowCostCreatureCount, 16, 10)
        (Int, std::int32_t, SuggestedDeckCreatureCount, 17, 18)
        (Bean, std::shared_ptr<RarityWeight>, CombatPowerPerRarity, 18)
        (List, std::optional<std::vector<std::shared_ptr<RarityWeight>>>, MysteryShopSlotOdds, 19)
        (Bean, std::shared_ptr<RarityWeight>, DustBuyPrice, 20)
        (Bean, std::shared_ptr<RarityWeight>, DustConvertPrice, 22)
        (Int, std::int32_t, DustShopRefreshHours, 24)
        (Int, std::int32_t, MaxDecksPerPlayer, 25, 10)
        (Int, std::int32_t, DeckSizeLimit, 30, 30)
        (Bean, std::shared_ptr<DeckRecord>, StarterDeck, 31)
        (Int, std::int32_t, WildsOverlordUnlockWins, 32)
        (Double, double, PointsMatchMatchingTimeLimit, 33, 60.0)
        (Float, float, PointsMatchRoundTimeLimit, 34, 45.0f)
        (Float, float, PointsMatchEnterBattleTimeLimit, 35, 15.0f)
        (Double, double, FunMatchMatchingTimeLimit, 1033)
        (Float, float, FunMatchRoundTimeLimit, 1034, 45.0f)
        (Float, float, FunMatchEnterBattleTimeLimit, 1035, 15.0f)
        (Bean, std::shared_ptr<OpenTimeSetting>, PvpOpenTime, 36)
        (Int, std::int32_t, DailyPointsMatchLimit, 37)
        (Int, std::int32_t, DailyFunMatchLimit, 41)
        (Int, std::int32_t, PointsMatchWinGold, 38)
        (Int, std::int32_t, PointsMatchLossGold, 39)
        (Int, std::int32_t, PointsMatchRequiredCombatPower, 40)
        (Int, std::int32_t, FunMatchTier2AiCombatPower, 44)
        (Int, std::int32_t, FunMatchTier3AiCombatPower, 42)
        (Int, std::int32_t, FunMatchWinGold, 43)
        (Int, std::int32_t, FunMatchLossGold, 45)
        (Int, std::int32_t, PointsMatchMaxScoreGap, 46)
        (Int, std::int32_t, PointsMatchImmediatePlayers, 47)
        (Double, double, PointsMatchMaxMatchInterval, 48)
        (Int, std::int32_t, PointsMatchTier3AiScoreCap, 49)
        (Int, std::int32_t, PointsMatchTier2AiScoreCap, 50)
        (Int, std::int32_t, PointsMatchTier1AiScoreCap, 51)
        (Int, std::int32_t, PointsMatchFallbackPlayers, 52)
        (Double, double, PointsMatchFallbackInterval, 53)
        (Double, double, FunMatchMaxMatchInterval, 54)
        (Int, std::int32_t, FunMatchImmediatePlayers, 55)
        (Int, std::int32_t, FunMatchMaxCombatPowerGap, 56)
        (Int, std::int32_t, FunMatchCombatPowerRandomRange, 57)
        (Int, std::int32_t, MinPacksForLegendary, 58)
        (Int, std::int32_t, MaxPacksForLegendary, 59)
        (Int, std::int32_t, MinPacksForEpic, 60)
        (Int, std::int32_t, MaxPacksForEpic, 61)
        (Int, std::int32_t, DustBlackMarketRefreshHours, 62)
        (List, std::optional<std::vector<std::shared_ptr<RarityWeight>>>, BlackMarketSlotOdds, 63)
        (Int, std::int32_t, BlackMarketUnlockPacks, 64)
        (Int, std::int32_t, StarSeaUnlockCombatPower, 65)
        (Bean, std::shared_ptr<OpenTimeSetting>, TreasuryOpenTime, 66, std::make_shared<OpenTimeSetting>())
        (Int, std::int32_t, TreasuryRequiredCombatPower, 67)
        (Int, std::int32_t, TreasuryDailyLossCap, 68)
        (Int, std::int32_t, TreasuryMaxWins, 69)
        (Double, double, TreasuryMatchingTimeLimit, 70)
        (Int, std::int32_t, TreasuryImmediatePlayers, 71)
        (Double, double, TreasuryMaxMatchInterval, 72)
        (Int, std::int32_t, TreasuryWinGold, 73)
        (List, std::optional<std::vector<std::int32_t>>, FirstPveDrawOrder, 74)
        (List, std::optional<std::vector<std::int32_t>>, SecondPveDrawOrder, 75)
        (List, std::optional<std::vector<std::int32_t>>, ThirdPveDrawOrder, 76)
        (Int, std::int32_t, MeijiIllusionBoxUnlockCombatPower, 77)
        (Int, std::int32_t, BillBalloonUnlockCombatPower, 78)
        (Int, std::int32_t, PetrelBlessingUnlockCombatPower, 79)
        (Int, std::int32_t, LeilaWishUnlockCombatPower, 80)
        (Int, std::int32_t, MiraFortuneUnlockPacks, 81)
        (Int, std::int32_t, MeijiIllusionBoxPrice, 87)
        (Int, std::int32_t, BillBalloonPrice, 88)
        (Int, std::int32_t, PetrelBlessingPrice, 89)
        (Int, std::int32_t, LeilaWishPrice, 90)
        (Int, std::int32_t, MiraFortunePrice, 91)
        (Int, std::int32_t, BillBalloonVitalityBonus, 92)
        (Int, std::int32_t, BillBalloonVitalityCapBonus, 93)
        (Int, std::int32_t, BillBalloonBalloonRecoveryBonus, 94)
        (Int, std::int32_t, PetrelBlessingGoldBonus, 95)
        (Int, std::int32_t, MiraFortuneGoldBonus, 96)
        (Int, std::int32_t, LeilaWishIncomeBonusPercent, 97, 35)
        (Int, std::int32_t, MeijiIllusionBoxDustBonusPercent, 98, 25)
        (Int, std::int32_t, MeijiIllusionBoxExtraDecks, 108)
        (Int, std::int32_t, PetrelBlessingIncomeBonusPercent, 99, 100)
        (Int, std::int32_t, LeilaWishIncomeCap, 100)
        (Int, std::int32_t, MeijiIllusionBoxDustCap, 101)
        (Bean, std::shared_ptr<LeagueOpenTimeSetting>, WeeklyMatchOpenTime, 102)
        (Double, double, WeeklyMatchMatchingTimeLimit, 103)
        (List, std::optional<std::vector<std::shared_ptr<WeeklyMatchRankReward>>>, WeeklyMatchRankRewards, 104)
        (Double, double, WeeklyMatchMaxMatchInterval, 105)
        (Int, std::int32_t, WeeklyMatchImmediatePlayers, 106)
        (Int, std::int32_t, WeeklyMatchWinGold, 107)
        (Int, std::int32_t, MeijiIllusionBoxInitialDust, 110)
        (Int, std::int32_t, LeilaWishInitialGold, 109)
        (Int, std::int32_t, BillBalloonGoldBonus, 113)
        (Bean, std::shared_ptr<MeteorBoutConfig>, MeteorBoutSettings, 111)
        (List, std::optional<std::vector<std::shared_ptr<WeeklyMatchRankReward>>>, WeeklyMatchNewcomerRankRewards, 120)
        (Bean, std::shared_ptr<OpenTimeSetting>, FunMatchOpenTime, 121)
        (Int, std::int32_t, NewcomerMinutes, 122)
        (Bean, std::shared_ptr<MatchEventFixedReward>, EventFixedRewards, 123)
        (Bean, std::shared_ptr<MagicBoxDuelAiSetting>, MagicBoxDuelAiConfig, 124)
        (Int, std::int32_t, SmallStageWinExp, 125)
        (Int, std::int32_t, MediumStageWinExp, 126)
        (Int, std::int32_t, LargeStageWinExp, 127)
        (List, std::optional<std::vector<std::shared_ptr<ExperienceRankSetting>>>, ExperienceRankSettings, 128)
        (Int, std::int32_t, TreasuryOpenStartTime, 129)
        (Int, std::int32_t, TreasuryOpenEndTime, 130)
        (Int, std::int32_t, TreasuryAiMatchMaxWait, 131)
        (Int, std::int32_t, TreasuryAiMatchMaxWins, 132)
        (List, std::optional<std::vector<std::shared_ptr<TreasuryOpenSetting>>>, TreasuryAiMatchRules, 133)
        (Int, std::int32_t, PvpMaxRewardedMatches, 134)
        (Int, std::int32_t, WeeklyMatchAiMatchMaxWait, 135)
        (Int, std::int32_t, WeeklyMatchAiMatchMaxWins, 136)
        (List, std::optional<std::vector<std::shared_ptr<WeeklyMatchOpenSetting>>>, WeeklyMatchAiMatchRules, 137)
        (Int, std::int32_t, NewAccountInitialGold, 138))

    // The designers' defaults (only their tools call this).
    void InitDefaultData();

    // The 1-based rank tier of a score: the position of the first threshold above it, or the number of
    // thresholds when none is (0 for none; an absent list counts as empty).
    std::int32_t GetRankTierForScore(std::int32_t score) const;
};

// ---- Computer-opponent records ----

SETTING_RECORD(AiDeck,
    (String, std::string, Name, 1)
    (List, std::optional<std::vector<std::int32_t>>, FixedCards, 2)
    (List, std::optional<std::vector<std::int32_t>>, RandomCards, 3)
    (Bool, bool, BannedInPointsMatch, 4)
    (Bool, bool, BannedInFunMatch, 5)
    (Bool, bool, BannedInTreasury, 6));

// A record made without values stands for ServerRegion::China with a weight of 1000, so an entry
// for another region must set Region explicitly.
SETTING_RECORD(AiRegionWeight,
    (Enum, ServerRegion, Region, 1, ServerRegion::China)
    (Int, std::int32_t, Weight, 2, 1000));

// The deck pools are not numbered by tier throughout: tiers 1 to 3 have the numbers 1 to 3, but 4
// and 5 belong to other fields, so from tier 4 on the number is the tier plus 2. Tier 5, for
// example, is 7. Each pool is an optional list of its own and may be absent while others are
// present.
SETTING_RECORD(AIdatas,
    (List, std::optional<std::vector<std::shared_ptr<AiDeck>>>, AiDeckPoolTier1, 1)
    (List, std::optional<std::vector<std::shared_ptr<AiDeck>>>, AiDeckPoolTier2, 2)
    (List, std::optional<std::vector<std::shared_ptr<AiDeck>>>, AiDeckPoolTier3, 3)
    (Int, std::int32_t, AiMaxOpponentRankTier, 4)
    (List, std::optional<std::vector<std::shared_ptr<AiRegionWeight>>>, AiRegionWeights, 5)
    (List, std::optional<std::vector<std::shared_ptr<AiDeck>>>, AiDeckPoolTier4, 6)
    (List, std::optional<std::vector<std::shared_ptr<AiDeck>>>, AiDeckPoolTier5, 7)
    (List, std::optional<std::vector<std::shared_ptr<AiDeck>>>, AiDeckPoolTier6, 8));
