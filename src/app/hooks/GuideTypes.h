#pragma once

#include <cstdint>

// The tutorial's step kinds, triggers and pointer targets. They sit beside the tutorial hook because the
// screens that report to the guide live above the app and below the tutorial. The hook carries them as
// their integer values.

// The kind of a step: started by battle and world reports, or by screen reports.
enum class GuideUIType : std::int32_t { Battle = 0, UI = 1 };

// Battle and world reports (DoGuide).
enum class ConditionType : std::int32_t {
    ClickScreen = 0,
    RoundNStart = 1,
    DeployFinished = 2,
    StrikeClick = 3,
    ExitBattle = 4,
    ClickConfirmButton = 5,
    BeforeBattleStart = 10,
    StrikeClash = 20,
    PlayerLosesHp = 21,
    UnitClash = 22,
};

// Screen reports (DoGuideUI).
enum class UIGuide : std::int32_t {
    TapScreen = 0,
    TapCampaign = 1,
    SelectMap = 2,
    CloseDescription = 3,
    TapStage = 4,
    TapChallenge = 5,
    TapShop = 6,
    BuyNewbiePack = 7,
    TapShopBack = 8,
    TapDecks = 9,
    TapNewbieDeck = 10,
    TapAutoBuildDeck = 11,
    TapSave = 12,
    TapDeckBuildBack = 13,
    TapPvp = 14,
    TapExperienceMatch = 15,
    TapMatch = 16,
    TapCampaignBack = 17,
    ExitBattle = 18,
    CampaignWinsReachN = 20,
    TapPveAchievementButton = 21,
    TapAchievementSecondPage = 22,
    TapAchievementClaim = 23,
    TapRewardConfirm = 24,
    CloseAchievementScreen = 25,
    DragCardOut = 26,
    DragCardIn = 27,
    AutoOptimize = 28,
    GoToShop = 29,
    PlayCardRevealAnimation = 30,
    ExitPackOpeningAnimation = 31,
    ClosePackDescription = 32,
    OpenPackDescription = 33,
    StagesGenerated = 34,
    ExitPvp = 35,
    ClaimBattleReward = 36,
    OpenCampaignMap = 37,
    TapDialogHint = 38,
    CloseBattleRewardBox = 39,
    EndBattleGuide = 99,
    TriggerDirectly = 100,
};

// Targets of the pointer registry: the controls the guide points at.
enum class PointType : std::int32_t {
    DropCardToVorn = 0,
    EndTurnBtn = 1,
    BattleHPLeft = 2,
    BattleMana = 3,
    BattleHPRight = 4,
    PveBattleItem = 5,
    PveChanllge = 6,
    AchievementBtnInPve = 7,
    ShopBtnInPVE = 8,
    BuyPackBtn = 9,
    DeckManagerBtn = 10,
    NewbieDeck = 11,
    DropFromDeck = 12,
    DropToDeck = 13,
    SaveDeck = 14,
    DeckBack = 15,
    PvpBtn = 16,
    PvpLLS = 17,
    PvpMatch = 18,
    CardPackBtn = 19,
    GameCenter = 20,
    PveBtn = 21,
    PveFirstIsland = 22,
    LeftVorn = 30,
    RightVorn = 31,
    WarmapGuide = 32,
};

constexpr std::int32_t GuideValue(GuideUIType v) { return static_cast<std::int32_t>(v); }
constexpr std::int32_t GuideValue(ConditionType v) { return static_cast<std::int32_t>(v); }
constexpr std::int32_t GuideValue(UIGuide v) { return static_cast<std::int32_t>(v); }
constexpr std::int32_t GuideValue(PointType v) { return static_cast<std::int32_t>(v); }
