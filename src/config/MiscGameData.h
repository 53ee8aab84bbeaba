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

SETTING_RECORD(ChannelDownloadUrl,
    (String, std::string, ChannelName, 1)
    (String, std::string, DownloadUrl, 2));

// One value per card rarity.
struct RarityWeight {
    SETTING_FIELDS(
        (Int, std::int32_t, Legendary, 1)
        (Int, std::int32_t, Epic, 2)
        (Int, std::int32_t, Rare, 3)
        (Int, std::int32_t, Common, 4))

    std::int32_t Total() const { return Legendary + Epic + Rare + Common; }
    // By rarity code: 1 Rare, 2 Epic, 3 Legendary, anything else Common.
    std::int32_t Get(std::int32_t n) const {
        switch (n) {
            case 1:
                return Rare;
            case 2:
                return Epic;
            case 3:
                return Legendary;
            default:
                return Common;
        }
    }
    std::int32_t operator[](std::int32_t n) const { return Get(n); }
};

SETTING_RECORD(OpenTimeSetting,
    (Int, std::int32_t, FirstOpenUtcTime, 1)
    (Double, double, IntervalMinutes, 2, 120.0)
    (Double, double, OpenMinutes, 3, 60.0));

struct LeagueOpenTimeSettingItem {
    // Day of the week: 0 Sunday to 6 Saturday.
    std::int32_t OpenDay = 0;
    std::int32_t OpenUtcHour = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("OpenDay", OpenDay, Pb{1});
        v.Int("OpenUtcHour", OpenUtcHour, Pb{2});
    }
};

struct LeagueOpenTimeSetting {
    SETTING_FIELDS((List, std::optional<std::vector<std::shared_ptr<LeagueOpenTimeSettingItem>>>, OpenTimes, 1))

    // The slot queries, over a time given in UTC and answered in UTC. Whether `t`'s hour is an open slot.
    bool IsOpenTime(std::chrono::sys_seconds t) const;
    // The end of the run of consecutive open hours from `t`'s hour on (followed across one midnight).
    std::chrono::sys_seconds CurrentRoundEndTime(std::chrono::sys_seconds t) const;
    // The start of the next slot not yet begun (`t` itself for a slot starting at `t`); t + 7 days without
    // slots.
    std::chrono::sys_seconds NextRoundStartTime(std::chrono::sys_seconds t) const;
};

SETTING_RECORD(WeeklyMatchRankReward,
    (Int, std::int32_t, LowestPlace, 1)
    (Int, std::int32_t, Gold, 2)
    (Int, std::int32_t, Dust, 3)
    (Int, std::int32_t, OrangeCards, 4)
    (Int, std::int32_t, PurpleCards, 5));

SETTING_RECORD(LimitedMatchChestRewardSetting,
    (Enum, RewardType, Type, 1, RewardType::Gold)
    (Int, std::int32_t, Weight, 2)
    (Int, std::int32_t, MinAmount, 3)
    (Int, std::int32_t, MaxAmount, 4));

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

struct ExperienceRankSetting {
    struct MatchAi : MatchAiWeight {};

    std::int32_t MatchCombatPowerCap = 0;
    std::optional<std::vector<std::shared_ptr<MatchAi>>> MatchAiConfig;

    template <class V>
    void Fields(V& v) {
        v.Int("MatchCombatPowerCap", MatchCombatPowerCap, Pb{1});
        v.List("MatchAiConfig", MatchAiConfig, Pb{2});
    }
};

// A mode's computer-opponent rules: the weights by rank tier, and nothing else.
struct MatchAiRules {
    struct MatchAi : MatchAiWeight {};

    std::optional<std::vector<std::shared_ptr<MatchAi>>> MatchAiConfig;

    template <class V>
    void Fields(V& v) {
        v.List("MatchAiConfig", MatchAiConfig, Pb{1});
    }
};

struct TreasuryOpenSetting : MatchAiRules {};
struct WeeklyMatchOpenSetting : MatchAiRules {};

// The settings record of MiscDatas.pb, fields in declaration order.
struct MiscGameData {
    // The magic-box limited-run settings.
    struct MeteorBoutConfig {
        std::int32_t EntryVitality = 0;
        std::int32_t AllowedLosses = 0;
        std::int32_t MaxWins = 0;
        std::int32_t PacksToOpen = 0;
        std::optional<std::vector<std::shared_ptr<RarityWeight>>> BoxCardRarityOdds;
        std::optional<std::vector<std::int32_t>> ExcludedCards;
        std::optional<std::vector<std::int32_t>> OpenUtcHours;
        std::int32_t GoldPerWin = 0;
        std::optional<std::vector<std::int32_t>> RacePenaltyHp;
        std::optional<std::vector<std::int32_t>> RacePenaltyHandSize;
        std::int32_t UnlockCardCount = 0;
        std::int32_t GuaranteedPurplePacks = 0;
        std::optional<std::vector<std::shared_ptr<LimitedMatchChestRewardSetting>>> OneWinChestRewards;
        std::optional<std::vector<std::shared_ptr<LimitedMatchChestRewardSetting>>> ThreeWinChestRewards;
        std::optional<std::vector<std::shared_ptr<LimitedMatchChestRewardSetting>>> SixWinChestRewards;
        std::optional<std::vector<std::shared_ptr<LimitedMatchChestRewardSetting>>> NineWinChestRewards;
        std::optional<std::vector<std::shared_ptr<LimitedMatchChestRewardSetting>>> TwelveWinChestRewards;

        template <class V>
        void Fields(V& v) {
            v.Int("EntryVitality", EntryVitality, Pb{1});
            v.Int("AllowedLosses", AllowedLosses, Pb{2});
            v.Int("MaxWins", MaxWins, Pb{3});
            v.Int("PacksToOpen", PacksToOpen, Pb{4});
            v.List("BoxCardRarityOdds", BoxCardRarityOdds, Pb{5});
            v.List("ExcludedCards", ExcludedCards, Pb{6});
            v.List("OpenUtcHours", OpenUtcHours, Pb{7});
            v.Int("GoldPerWin", GoldPerWin, Pb{8});
            v.List("RacePenaltyHp", RacePenaltyHp, Pb{11});
            v.List("RacePenaltyHandSize", RacePenaltyHandSize, Pb{12});
            v.Int("UnlockCardCount", UnlockCardCount, Pb{13});
            v.Int("GuaranteedPurplePacks", GuaranteedPurplePacks, Pb{14});
            v.List("OneWinChestRewards", OneWinChestRewards, Pb{15});
            v.List("ThreeWinChestRewards", ThreeWinChestRewards, Pb{16});
            v.List("SixWinChestRewards", SixWinChestRewards, Pb{17});
            v.List("NineWinChestRewards", NineWinChestRewards, Pb{18});
            v.List("TwelveWinChestRewards", TwelveWinChestRewards, Pb{19});
        }
    };

    std::int32_t ConfigVersion = 0;
    std::int32_t ClosedBetaCompensationBatch = 0;
    std::optional<std::vector<std::shared_ptr<AreaServerlist>>> AreaServerConfig;
    std::optional<std::vector<std::shared_ptr<ChannelDownloadUrl>>> ChannelDownloadUrls;
    std::int32_t ReplayExpiryTime = 6;
    std::int32_t PveBattleTimeoutSeconds = 99;
    std::int32_t PlayerDisconnectTimeoutSeconds = 99;
    std::int32_t InitialVitality = 99;
    std::int32_t VitalityCap = 99;
    std::int32_t VitalityRecoveryInterval = 99;
    std::int32_t VitalityBalloonRefreshHours = 12;
    std::int32_t VitalityBalloonAmount = 6;
    std::int32_t MonthlyCardDailyDiamonds = 99;
    std::int32_t PvpMinCombatPower = 99;
    std::int32_t StarSeaExpeditionUnlockWins = 99;
    std::int32_t InitialRankTierScore = 0;
    std::optional<std::vector<std::shared_ptr<RarityWeight>>> DrawRarityOdds;
    std::optional<std::vector<std::shared_ptr<CardConfig>>> StarterPacks;
    std::optional<std::vector<std::int32_t>> RankTierScoreThresholds;
    std::int32_t SuggestedLowCostCreatureCount = 10;
    std::int32_t SuggestedDeckCreatureCount = 18;
    std::shared_ptr<RarityWeight> CombatPowerPerRarity;
    std::optional<std::vector<std::shared_ptr<RarityWeight>>> MysteryShopSlotOdds;
    std::shared_ptr<RarityWeight> DustBuyPrice;
    std::shared_ptr<RarityWeight> DustConvertPrice;
    std::int32_t DustShopRefreshHours = 0;
    std::int32_t MaxDecksPerPlayer = 10;
    std::int32_t DeckSizeLimit = 30;
    std::shared_ptr<DeckRecord> StarterDeck;
    std::int32_t WildsOverlordUnlockWins = 0;
    double PointsMatchMatchingTimeLimit = 60.0;
    float PointsMatchRoundTimeLimit = 45.0f;
    float PointsMatchEnterBattleTimeLimit = 15.0f;
    double FunMatchMatchingTimeLimit = 0;
    float FunMatchRoundTimeLimit = 45.0f;
    float FunMatchEnterBattleTimeLimit = 15.0f;
    std::shared_ptr<OpenTimeSetting> PvpOpenTime;
    std::int32_t DailyPointsMatchLimit = 0;
    std::int32_t DailyFunMatchLimit = 0;
    std::int32_t PointsMatchWinGold = 0;
    std::int32_t PointsMatchLossGold = 0;
    std::int32_t PointsMatchRequiredCombatPower = 0;
    std::int32_t FunMatchTier2AiCombatPower = 0;
    std::int32_t FunMatchTier3AiCombatPower = 0;
    std::int32_t FunMatchWinGold = 0;
    std::int32_t FunMatchLossGold = 0;
    std::int32_t PointsMatchMaxScoreGap = 0;
    std::int32_t PointsMatchImmediatePlayers = 0;
    double PointsMatchMaxMatchInterval = 0;
    std::int32_t PointsMatchTier3AiScoreCap = 0;
    std::int32_t PointsMatchTier2AiScoreCap = 0;
    std::int32_t PointsMatchTier1AiScoreCap = 0;
    std::int32_t PointsMatchFallbackPlayers = 0;
    double PointsMatchFallbackInterval = 0;
    double FunMatchMaxMatchInterval = 0;
    std::int32_t FunMatchImmediatePlayers = 0;
    std::int32_t FunMatchMaxCombatPowerGap = 0;
    std::int32_t FunMatchCombatPowerRandomRange = 0;
    std::int32_t MinPacksForLegendary = 0;
    std::int32_t MaxPacksForLegendary = 0;
    std::int32_t MinPacksForEpic = 0;
    std::int32_t MaxPacksForEpic = 0;
    std::int32_t DustBlackMarketRefreshHours = 0;
    std::optional<std::vector<std::shared_ptr<RarityWeight>>> BlackMarketSlotOdds;
    std::int32_t BlackMarketUnlockPacks = 0;
    std::int32_t StarSeaUnlockCombatPower = 0;
    std::shared_ptr<OpenTimeSetting> TreasuryOpenTime = std::make_shared<OpenTimeSetting>();
    std::int32_t TreasuryRequiredCombatPower = 0;
    std::int32_t TreasuryDailyLossCap = 0;
    std::int32_t TreasuryMaxWins = 0;
    double TreasuryMatchingTimeLimit = 0;
    std::int32_t TreasuryImmediatePlayers = 0;
    double TreasuryMaxMatchInterval = 0;
    std::int32_t TreasuryWinGold = 0;
    std::optional<std::vector<std::int32_t>> FirstPveDrawOrder;
    std::optional<std::vector<std::int32_t>> SecondPveDrawOrder;
    std::optional<std::vector<std::int32_t>> ThirdPveDrawOrder;
    std::int32_t MeijiIllusionBoxUnlockCombatPower = 0;
    std::int32_t BillBalloonUnlockCombatPower = 0;
    std::int32_t PetrelBlessingUnlockCombatPower = 0;
    std::int32_t LeilaWishUnlockCombatPower = 0;
    std::int32_t MiraFortuneUnlockPacks = 0;
    std::int32_t MeijiIllusionBoxPrice = 0;
    std::int32_t BillBalloonPrice = 0;
    std::int32_t PetrelBlessingPrice = 0;
    std::int32_t LeilaWishPrice = 0;
    std::int32_t MiraFortunePrice = 0;
    std::int32_t BillBalloonVitalityBonus = 0;
    std::int32_t BillBalloonVitalityCapBonus = 0;
    std::int32_t BillBalloonBalloonRecoveryBonus = 0;
    std::int32_t PetrelBlessingGoldBonus = 0;
    std::int32_t MiraFortuneGoldBonus = 0;
    std::int32_t LeilaWishIncomeBonusPercent = 35;
    std::int32_t MeijiIllusionBoxDustBonusPercent = 25;
    std::int32_t MeijiIllusionBoxExtraDecks = 0;
    std::int32_t PetrelBlessingIncomeBonusPercent = 100;
    std::int32_t LeilaWishIncomeCap = 0;
    std::int32_t MeijiIllusionBoxDustCap = 0;
    std::shared_ptr<LeagueOpenTimeSetting> WeeklyMatchOpenTime;
    double WeeklyMatchMatchingTimeLimit = 0;
    std::optional<std::vector<std::shared_ptr<WeeklyMatchRankReward>>> WeeklyMatchRankRewards;
    double WeeklyMatchMaxMatchInterval = 0;
    std::int32_t WeeklyMatchImmediatePlayers = 0;
    std::int32_t WeeklyMatchWinGold = 0;
    std::int32_t MeijiIllusionBoxInitialDust = 0;
    std::int32_t LeilaWishInitialGold = 0;
    std::int32_t BillBalloonGoldBonus = 0;
    std::shared_ptr<MeteorBoutConfig> MeteorBoutSettings;
    std::optional<std::vector<std::shared_ptr<WeeklyMatchRankReward>>> WeeklyMatchNewcomerRankRewards;
    std::shared_ptr<OpenTimeSetting> FunMatchOpenTime;
    std::int32_t NewcomerMinutes = 0;
    std::shared_ptr<MatchEventFixedReward> EventFixedRewards;
    std::shared_ptr<MagicBoxDuelAiSetting> MagicBoxDuelAiConfig;
    std::int32_t SmallStageWinExp = 0;
    std::int32_t MediumStageWinExp = 0;
    std::int32_t LargeStageWinExp = 0;
    std::optional<std::vector<std::shared_ptr<ExperienceRankSetting>>> ExperienceRankSettings;
    std::int32_t TreasuryOpenStartTime = 0;
    std::int32_t TreasuryOpenEndTime = 0;
    std::int32_t TreasuryAiMatchMaxWait = 0;
    std::int32_t TreasuryAiMatchMaxWins = 0;
    std::optional<std::vector<std::shared_ptr<TreasuryOpenSetting>>> TreasuryAiMatchRules;
    std::int32_t PvpMaxRewardedMatches = 0;
    std::int32_t WeeklyMatchAiMatchMaxWait = 0;
    std::int32_t WeeklyMatchAiMatchMaxWins = 0;
    std::optional<std::vector<std::shared_ptr<WeeklyMatchOpenSetting>>> WeeklyMatchAiMatchRules;
    std::int32_t NewAccountInitialGold = 0;

    // The designers' defaults (only their tools call this).
    void InitDefaultData();

    // The 1-based rank tier of a score: the position of the first threshold above it, or the number of
    // thresholds when none is (0 for none; an absent list counts as empty).
    std::int32_t GetRankTierForScore(std::int32_t score) const;

    template <class V>
    void Fields(V& v) {
        v.Int("ConfigVersion", ConfigVersion, Pb{27});
        v.Int("ClosedBetaCompensationBatch", ClosedBetaCompensationBatch, Pb{112});
        v.List("AreaServerConfig", AreaServerConfig, Pb{8});
        v.List("ChannelDownloadUrls", ChannelDownloadUrls, Pb{21});
        v.Int("ReplayExpiryTime", ReplayExpiryTime, Pb{23});
        v.Int("PveBattleTimeoutSeconds", PveBattleTimeoutSeconds, Pb{1});
        v.Int("PlayerDisconnectTimeoutSeconds", PlayerDisconnectTimeoutSeconds, Pb{2});
        v.Int("InitialVitality", InitialVitality, Pb{3});
        v.Int("VitalityCap", VitalityCap, Pb{4});
        v.Int("VitalityRecoveryInterval", VitalityRecoveryInterval, Pb{5});
        v.Int("VitalityBalloonRefreshHours", VitalityBalloonRefreshHours, Pb{6});
        v.Int("VitalityBalloonAmount", VitalityBalloonAmount, Pb{7});
        v.Int("MonthlyCardDailyDiamonds", MonthlyCardDailyDiamonds, Pb{9});
        v.Int("PvpMinCombatPower", PvpMinCombatPower, Pb{10});
        v.Int("StarSeaExpeditionUnlockWins", StarSeaExpeditionUnlockWins, Pb{11});
        v.Int("InitialRankTierScore", InitialRankTierScore, Pb{12});
        v.List("DrawRarityOdds", DrawRarityOdds, Pb{13});
        v.List("StarterPacks", StarterPacks, Pb{14});
        v.List("RankTierScoreThresholds", RankTierScoreThresholds, Pb{15});
        v.Int("SuggestedLowCostCreatureCount", SuggestedLowCostCreatureCount, Pb{16});
        v.Int("SuggestedDeckCreatureCount", SuggestedDeckCreatureCount, Pb{17});
        v.Bean("CombatPowerPerRarity", CombatPowerPerRarity, Pb{18});
        v.List("MysteryShopSlotOdds", MysteryShopSlotOdds, Pb{19});
        v.Bean("DustBuyPrice", DustBuyPrice, Pb{20});
        v.Bean("DustConvertPrice", DustConvertPrice, Pb{22});
        v.Int("DustShopRefreshHours", DustShopRefreshHours, Pb{24});
        v.Int("MaxDecksPerPlayer", MaxDecksPerPlayer, Pb{25});
        v.Int("DeckSizeLimit", DeckSizeLimit, Pb{30});
        v.Bean("StarterDeck", StarterDeck, Pb{31});
        v.Int("WildsOverlordUnlockWins", WildsOverlordUnlockWins, Pb{32});
        v.Double("PointsMatchMatchingTimeLimit", PointsMatchMatchingTimeLimit, Pb{33});
        v.Float("PointsMatchRoundTimeLimit", PointsMatchRoundTimeLimit, Pb{34});
        v.Float("PointsMatchEnterBattleTimeLimit", PointsMatchEnterBattleTimeLimit, Pb{35});
        v.Double("FunMatchMatchingTimeLimit", FunMatchMatchingTimeLimit, Pb{1033});
        v.Float("FunMatchRoundTimeLimit", FunMatchRoundTimeLimit, Pb{1034});
        v.Float("FunMatchEnterBattleTimeLimit", FunMatchEnterBattleTimeLimit, Pb{1035});
        v.Bean("PvpOpenTime", PvpOpenTime, Pb{36});
        v.Int("DailyPointsMatchLimit", DailyPointsMatchLimit, Pb{37});
        v.Int("DailyFunMatchLimit", DailyFunMatchLimit, Pb{41});
        v.Int("PointsMatchWinGold", PointsMatchWinGold, Pb{38});
        v.Int("PointsMatchLossGold", PointsMatchLossGold, Pb{39});
        v.Int("PointsMatchRequiredCombatPower", PointsMatchRequiredCombatPower, Pb{40});
        v.Int("FunMatchTier2AiCombatPower", FunMatchTier2AiCombatPower, Pb{44});
        v.Int("FunMatchTier3AiCombatPower", FunMatchTier3AiCombatPower, Pb{42});
        v.Int("FunMatchWinGold", FunMatchWinGold, Pb{43});
        v.Int("FunMatchLossGold", FunMatchLossGold, Pb{45});
        v.Int("PointsMatchMaxScoreGap", PointsMatchMaxScoreGap, Pb{46});
        v.Int("PointsMatchImmediatePlayers", PointsMatchImmediatePlayers, Pb{47});
        v.Double("PointsMatchMaxMatchInterval", PointsMatchMaxMatchInterval, Pb{48});
        v.Int("PointsMatchTier3AiScoreCap", PointsMatchTier3AiScoreCap, Pb{49});
        v.Int("PointsMatchTier2AiScoreCap", PointsMatchTier2AiScoreCap, Pb{50});
        v.Int("PointsMatchTier1AiScoreCap", PointsMatchTier1AiScoreCap, Pb{51});
        v.Int("PointsMatchFallbackPlayers", PointsMatchFallbackPlayers, Pb{52});
        v.Double("PointsMatchFallbackInterval", PointsMatchFallbackInterval, Pb{53});
        v.Double("FunMatchMaxMatchInterval", FunMatchMaxMatchInterval, Pb{54});
        v.Int("FunMatchImmediatePlayers", FunMatchImmediatePlayers, Pb{55});
        v.Int("FunMatchMaxCombatPowerGap", FunMatchMaxCombatPowerGap, Pb{56});
        v.Int("FunMatchCombatPowerRandomRange", FunMatchCombatPowerRandomRange, Pb{57});
        v.Int("MinPacksForLegendary", MinPacksForLegendary, Pb{58});
        v.Int("MaxPacksForLegendary", MaxPacksForLegendary, Pb{59});
        v.Int("MinPacksForEpic", MinPacksForEpic, Pb{60});
        v.Int("MaxPacksForEpic", MaxPacksForEpic, Pb{61});
        v.Int("DustBlackMarketRefreshHours", DustBlackMarketRefreshHours, Pb{62});
        v.List("BlackMarketSlotOdds", BlackMarketSlotOdds, Pb{63});
        v.Int("BlackMarketUnlockPacks", BlackMarketUnlockPacks, Pb{64});
        v.Int("StarSeaUnlockCombatPower", StarSeaUnlockCombatPower, Pb{65});
        v.Bean("TreasuryOpenTime", TreasuryOpenTime, Pb{66});
        v.Int("TreasuryRequiredCombatPower", TreasuryRequiredCombatPower, Pb{67});
        v.Int("TreasuryDailyLossCap", TreasuryDailyLossCap, Pb{68});
        v.Int("TreasuryMaxWins", TreasuryMaxWins, Pb{69});
        v.Double("TreasuryMatchingTimeLimit", TreasuryMatchingTimeLimit, Pb{70});
        v.Int("TreasuryImmediatePlayers", TreasuryImmediatePlayers, Pb{71});
        v.Double("TreasuryMaxMatchInterval", TreasuryMaxMatchInterval, Pb{72});
        v.Int("TreasuryWinGold", TreasuryWinGold, Pb{73});
        v.List("FirstPveDrawOrder", FirstPveDrawOrder, Pb{74});
        v.List("SecondPveDrawOrder", SecondPveDrawOrder, Pb{75});
        v.List("ThirdPveDrawOrder", ThirdPveDrawOrder, Pb{76});
        v.Int("MeijiIllusionBoxUnlockCombatPower", MeijiIllusionBoxUnlockCombatPower, Pb{77});
        v.Int("BillBalloonUnlockCombatPower", BillBalloonUnlockCombatPower, Pb{78});
        v.Int("PetrelBlessingUnlockCombatPower", PetrelBlessingUnlockCombatPower, Pb{79});
        v.Int("LeilaWishUnlockCombatPower", LeilaWishUnlockCombatPower, Pb{80});
        v.Int("MiraFortuneUnlockPacks", MiraFortuneUnlockPacks, Pb{81});
        v.Int("MeijiIllusionBoxPrice", MeijiIllusionBoxPrice, Pb{87});
        v.Int("BillBalloonPrice", BillBalloonPrice, Pb{88});
        v.Int("PetrelBlessingPrice", PetrelBlessingPrice, Pb{89});
        v.Int("LeilaWishPrice", LeilaWishPrice, Pb{90});
        v.Int("MiraFortunePrice", MiraFortunePrice, Pb{91});
        v.Int("BillBalloonVitalityBonus", BillBalloonVitalityBonus, Pb{92});
        v.Int("BillBalloonVitalityCapBonus", BillBalloonVitalityCapBonus, Pb{93});
        v.Int("BillBalloonBalloonRecoveryBonus", BillBalloonBalloonRecoveryBonus, Pb{94});
        v.Int("PetrelBlessingGoldBonus", PetrelBlessingGoldBonus, Pb{95});
        v.Int("MiraFortuneGoldBonus", MiraFortuneGoldBonus, Pb{96});
        v.Int("LeilaWishIncomeBonusPercent", LeilaWishIncomeBonusPercent, Pb{97});
        v.Int("MeijiIllusionBoxDustBonusPercent", MeijiIllusionBoxDustBonusPercent, Pb{98});
        v.Int("MeijiIllusionBoxExtraDecks", MeijiIllusionBoxExtraDecks, Pb{108});
        v.Int("PetrelBlessingIncomeBonusPercent", PetrelBlessingIncomeBonusPercent, Pb{99});
        v.Int("LeilaWishIncomeCap", LeilaWishIncomeCap, Pb{100});
        v.Int("MeijiIllusionBoxDustCap", MeijiIllusionBoxDustCap, Pb{101});
        v.Bean("WeeklyMatchOpenTime", WeeklyMatchOpenTime, Pb{102});
        v.Double("WeeklyMatchMatchingTimeLimit", WeeklyMatchMatchingTimeLimit, Pb{103});
        v.List("WeeklyMatchRankRewards", WeeklyMatchRankRewards, Pb{104});
        v.Double("WeeklyMatchMaxMatchInterval", WeeklyMatchMaxMatchInterval, Pb{105});
        v.Int("WeeklyMatchImmediatePlayers", WeeklyMatchImmediatePlayers, Pb{106});
        v.Int("WeeklyMatchWinGold", WeeklyMatchWinGold, Pb{107});
        v.Int("MeijiIllusionBoxInitialDust", MeijiIllusionBoxInitialDust, Pb{110});
        v.Int("LeilaWishInitialGold", LeilaWishInitialGold, Pb{109});
        v.Int("BillBalloonGoldBonus", BillBalloonGoldBonus, Pb{113});
        v.Bean("MeteorBoutSettings", MeteorBoutSettings, Pb{111});
        v.List("WeeklyMatchNewcomerRankRewards", WeeklyMatchNewcomerRankRewards, Pb{120});
        v.Bean("FunMatchOpenTime", FunMatchOpenTime, Pb{121});
        v.Int("NewcomerMinutes", NewcomerMinutes, Pb{122});
        v.Bean("EventFixedRewards", EventFixedRewards, Pb{123});
        v.Bean("MagicBoxDuelAiConfig", MagicBoxDuelAiConfig, Pb{124});
        v.Int("SmallStageWinExp", SmallStageWinExp, Pb{125});
        v.Int("MediumStageWinExp", MediumStageWinExp, Pb{126});
        v.Int("LargeStageWinExp", LargeStageWinExp, Pb{127});
        v.List("ExperienceRankSettings", ExperienceRankSettings, Pb{128});
        v.Int("TreasuryOpenStartTime", TreasuryOpenStartTime, Pb{129});
        v.Int("TreasuryOpenEndTime", TreasuryOpenEndTime, Pb{130});
        v.Int("TreasuryAiMatchMaxWait", TreasuryAiMatchMaxWait, Pb{131});
        v.Int("TreasuryAiMatchMaxWins", TreasuryAiMatchMaxWins, Pb{132});
        v.List("TreasuryAiMatchRules", TreasuryAiMatchRules, Pb{133});
        v.Int("PvpMaxRewardedMatches", PvpMaxRewardedMatches, Pb{134});
        v.Int("WeeklyMatchAiMatchMaxWait", WeeklyMatchAiMatchMaxWait, Pb{135});
        v.Int("WeeklyMatchAiMatchMaxWins", WeeklyMatchAiMatchMaxWins, Pb{136});
        v.List("WeeklyMatchAiMatchRules", WeeklyMatchAiMatchRules, Pb{137});
        v.Int("NewAccountInitialGold", NewAccountInitialGold, Pb{138});
    }
};

// ---- Computer-opponent records ----

SETTING_RECORD(AiDeck,
    (String, std::string, Name, 1)
    (List, std::optional<std::vector<std::int32_t>>, FixedCards, 2)
    (List, std::optional<std::vector<std::int32_t>>, RandomCards, 3)
    (Bool, bool, BannedInPointsMatch, 4)
    (Bool, bool, BannedInFunMatch, 5)
    (Bool, bool, BannedInTreasury, 6));

SETTING_RECORD(AiRegionWeight,
    (Enum, ServerRegion, Region, 1, ServerRegion::China)
    (Int, std::int32_t, Weight, 2, 1000));

SETTING_RECORD(AIdatas,
    (List, std::optional<std::vector<std::shared_ptr<AiDeck>>>, AiDeckPoolTier1, 1)
    (List, std::optional<std::vector<std::shared_ptr<AiDeck>>>, AiDeckPoolTier2, 2)
    (List, std::optional<std::vector<std::shared_ptr<AiDeck>>>, AiDeckPoolTier3, 3)
    (Int, std::int32_t, AiMaxOpponentRankTier, 4)
    (List, std::optional<std::vector<std::shared_ptr<AiRegionWeight>>>, AiRegionWeights, 5)
    (List, std::optional<std::vector<std::shared_ptr<AiDeck>>>, AiDeckPoolTier4, 6)
    (List, std::optional<std::vector<std::shared_ptr<AiDeck>>>, AiDeckPoolTier5, 7)
    (List, std::optional<std::vector<std::shared_ptr<AiDeck>>>, AiDeckPoolTier6, 8));
