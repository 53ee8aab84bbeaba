#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The task ids and categories, and the claim refusals, with the member names that language keys and log
// lines are made of. A value without a member prints as its decimal digits.

// A task's category (the `t_task` row's taskType). Every value other than 0 and 5 is an achievement category.
enum class TaskType : std::int32_t {
    DailyTasks = 0,
    RoadToGrowth = 1,
    ExperienceJourney = 2,
    JourneyOfHonor = 3,
    TrialOfTaste = 4,
    WeekTask = 5,
};

// A task's id, which is also the id of its `t_task` row.
enum class TaskSubdivideType : std::int32_t {
    DailyRandomRace = 1,
    DailyIntegration = 2,
    NumberOfParticipantsInPVE = 3,
    DailyStarCraft = 4,
    DailyTreasury = 5,
    FirstCampaignBattle = 6,
    OverlordBattles = 7,
    BattleOfArcadia = 8,
    BattleOfBliss = 9,
    AbyssBattle = 10,
    ArmageddonMission = 11,
    UltimateArtBattle = 12,
    ImperialGloryCampaign = 13,
    Nothing = 14,
    CardGroupCombatCapability = 15,
    AllBattle = 16,
    IntegralMatchTotalField = 17,
    HighestRankPointsRace = 18,
    EntertainmentGameAlwaysWins = 19,
    SupremeVault = 20,
    StarSeaRecord = 21,
    TotalAccumulatedYardCount = 22,
    FirstPassNightmareDifficultStarSea = 23,
    FirstPassHellDifficultStarSea = 24,
    PossessionCard = 100,
    HaveStoneCard = 101,
    HaveWithZenCard = 102,
    HaveParadiseCard = 103,
    HaveSecretCards = 104,
    HaveAbyssCard = 105,
    HaveWithWinterGodCards = 106,
    HaveEmpireCards = 107,
    NumberOfPacks = 150,
    MatchFieldCoveredWith9Units = 200,
    PointsPerGameScore = 201,
    PointsMatchUnitLifeRecord = 202,
    Only1BloodWinsInTheScoringMatch = 203,
    DailyPVE = 204,
    TheDuelWin = 205,
    DailyLandingGame = 206,
    DailyPacket = 207,
    DailyNewRaceTask = 208,
    WeeklyStarSea = 209,
    NewDailyPointsMatch = 210,
};

// Why a tier claim was refused (the claim answer's result).
enum class ClaimTaskResultEnum : std::int32_t {
    该任务已完结无法领取 = 1,
    任务未完成 = 2,
    该任务未领取 = 3,
};

namespace taskenums {

struct NamedValue {
    std::int32_t value;
    std::string_view name;
};

// TaskSubdivideType's members with the TaskKind member of the same value: the description key's suffix.
// TaskKind has no member 210. Task 6 names the first campaign map in the manner of tasks 7 to 13.
struct TaskNames {
    std::int32_t value;
    std::string_view member;
    std::string_view kind;
};

inline constexpr std::array<TaskNames, 44> kTaskNames{{
    {1, "DailyRandomRace", "每日随机种族任务"},
    {2, "DailyIntegration", "每日积分赛"},
    {3, "NumberOfParticipantsInPVE", "参与PVE次数"},
    {4, "DailyStarCraft", "每日星海"},
    {5, "DailyTreasury", "每日金库"},
    {6, "FirstCampaignBattle", "新手平原战役"},
    {7, "OverlordBattles", "原野霸主战役"},
    {8, "BattleOfArcadia", "世外桃源战役"},
    {9, "BattleOfBliss", "极乐天地战役"},
    {10, "AbyssBattle", "无尽深渊战役"},
    {11, "ArmageddonMission", "末日使命战役"},
    {12, "UltimateArtBattle", "终极艺术战役"},
    {13, "ImperialGloryCampaign", "帝国荣耀战役"},
    {14, "Nothing", "无"},
    {15, "CardGroupCombatCapability", "卡组战力"},
    {16, "AllBattle", "所有战役"},
    {17, "IntegralMatchTotalField", "积分赛总胜场"},
    {18, "HighestRankPointsRace", "积分赛最高段位"},
    {19, "EntertainmentGameAlwaysWins", "娱乐赛总胜场"},
    {20, "SupremeVault", "金库最高胜场"},
    {21, "StarSeaRecord", "星海记录"},
    {22, "TotalAccumulatedYardCount", "金库累计胜场数"},
    {23, "FirstPassNightmareDifficultStarSea", "首次通关噩梦难度星海"},
    {24, "FirstPassHellDifficultStarSea", "首次通关地狱难度星海"},
    {100, "PossessionCard", "拥有卡牌"},
    {101, "HaveStoneCard", "拥有蛮石卡牌"},
    {102, "HaveWithZenCard", "拥有禅意卡牌"},
    {103, "HaveParadiseCard", "拥有天堂卡牌"},
    {104, "HaveSecretCards", "拥有隐秘卡牌"},
    {105, "HaveAbyssCard", "拥有深渊卡牌"},
    {106, "HaveWithWinterGodCards", "拥有冬神卡牌"},
    {107, "HaveEmpireCards", "拥有帝国卡牌"},
    {150, "NumberOfPacks", "抽包次数"},
    {200, "MatchFieldCoveredWith9Units", "积分赛战场铺满9个单位"},
    {201, "PointsPerGameScore", "积分赛单位攻击力纪录"},
    {202, "PointsMatchUnitLifeRecord", "积分赛单位生命纪录"},
    {203, "Only1BloodWinsInTheScoringMatch", "积分赛只剩1血获胜"},
    {204, "DailyPVE", "每日PVE"},
    {205, "TheDuelWin", "魔盒对决获得胜利"},
    {206, "DailyLandingGame", "每日登陆游戏"},
    {207, "DailyPacket", "每日抽取卡包"},
    {208, "DailyNewRaceTask", "每日新种族任务"},
    {209, "WeeklyStarSea", "每周星海"},
    {210, "NewDailyPointsMatch", {}},
}};

inline constexpr std::array<NamedValue, 6> kTaskTypeNames{{
    {0, "DailyTasks"},
    {1, "RoadToGrowth"},
    {2, "ExperienceJourney"},
    {3, "JourneyOfHonor"},
    {4, "TrialOfTaste"},
    {5, "WeekTask"},
}};

inline constexpr std::array<NamedValue, 3> kClaimResultNames{{
    {1, "该任务已完结无法领取"},
    {2, "任务未完成"},
    {3, "该任务未领取"},
}};

}  // namespace taskenums

// The member name of a value, or its decimal digits.
std::string ToString(TaskType value);
std::string ToString(TaskSubdivideType value);
std::string ToString(ClaimTaskResultEnum value);
// The TaskKind member name of a task id (the description key's suffix), or the id's decimal digits.
std::string TaskKindName(TaskSubdivideType value);
// "brul_task" followed by the task's TaskKind name.
std::string TaskDescriptionKey(TaskSubdivideType value);

// The task screen's tabs.
enum class TaskTabType : std::int32_t {
    DailyTasks = 0,
    WeekTasks = 1,
};

namespace taskenums {

// RaceEnum's member names, which the new-race task's description key is made of.
inline constexpr std::array<NamedValue, 9> kRaceNames{{
    {0, "四芒帝国"},
    {1, "蛮石旷野"},
    {2, "炼狱深渊"},
    {3, "冬神使徒"},
    {4, "禅意谷"},
    {5, "隐秘者"},
    {6, "天堂港"},
    {100, "无"},
    {-1, "none"},
}};

}  // namespace taskenums

// The RaceEnum member name of a race, or its decimal digits.
std::string RaceName(std::int32_t race);
