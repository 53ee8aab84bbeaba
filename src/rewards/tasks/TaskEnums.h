#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The task ids and categories, and the claim refusals, with the member names that language keys and log
// lines are made of. A value without a member prints as its decimal digits.

#define TASKENUMS_MEMBER_(member, value, ...) member = value,

// A task's category (the `t_task` row's taskType). Every value other than 0 and 5 is an achievement category.
#define TASK_TYPES(X) \
    X(DailyTasks, 0) X(RoadToGrowth, 1) X(ExperienceJourney, 2) X(JourneyOfHonor, 3) X(TrialOfTaste, 4) X(WeekTask, 5)
enum class TaskType : std::int32_t { TASK_TYPES(TASKENUMS_MEMBER_) };

// A task's id, which is also the id of its `t_task` row: each once, with its member name and the TaskKind
// member of the same value (the description key's suffix). TaskKind has no member 210. Task 6 names the
// first campaign map in the manner of tasks 7 to 13.
#define TASK_SUBDIVIDE_TYPES(X)                                       \
    X(DailyRandomRace, 1, "每日随机种族任务")                         \
    X(DailyIntegration, 2, "每日积分赛")                              \
    X(NumberOfParticipantsInPVE, 3, "参与PVE次数")                    \
    X(DailyStarCraft, 4, "每日星海")                                  \
    X(DailyTreasury, 5, "每日金库")                                   \
    X(FirstCampaignBattle, 6, "新手平原战役")                         \
    X(OverlordBattles, 7, "原野霸主战役")                             \
    X(BattleOfArcadia, 8, "世外桃源战役")                             \
    X(BattleOfBliss, 9, "极乐天地战役")                               \
    X(AbyssBattle, 10, "无尽深渊战役")                                \
    X(ArmageddonMission, 11, "末日使命战役")                          \
    X(UltimateArtBattle, 12, "终极艺术战役")                          \
    X(ImperialGloryCampaign, 13, "帝国荣耀战役")                      \
    X(Nothing, 14, "无")                                              \
    X(CardGroupCombatCapability, 15, "卡组战力")                      \
    X(AllBattle, 16, "所有战役")                                      \
    X(IntegralMatchTotalField, 17, "积分赛总胜场")                    \
    X(HighestRankPointsRace, 18, "积分赛最高段位")                    \
    X(EntertainmentGameAlwaysWins, 19, "娱乐赛总胜场")                \
    X(SupremeVault, 20, "金库最高胜场")                               \
    X(StarSeaRecord, 21, "星海记录")                                  \
    X(TotalAccumulatedYardCount, 22, "金库累计胜场数")                \
    X(FirstPassNightmareDifficultStarSea, 23, "首次通关噩梦难度星海") \
    X(FirstPassHellDifficultStarSea, 24, "首次通关地狱难度星海")      \
    X(PossessionCard, 100, "拥有卡牌")                                \
    X(HaveStoneCard, 101, "拥有蛮石卡牌")                             \
    X(HaveWithZenCard, 102, "拥有禅意卡牌")                           \
    X(HaveParadiseCard, 103, "拥有天堂卡牌")                          \
    X(HaveSecretCards, 104, "拥有隐秘卡牌")                           \
    X(HaveAbyssCard, 105, "拥有深渊卡牌")                             \
    X(HaveWithWinterGodCards, 106, "拥有冬神卡牌")                    \
    X(HaveEmpireCards, 107, "拥有帝国卡牌")                           \
    X(NumberOfPacks, 150, "抽包次数")                                 \
    X(MatchFieldCoveredWith9Units, 200, "积分赛战场铺满9个单位")      \
    X(PointsPerGameScore, 201, "积分赛单位攻击力纪录")                \
    X(PointsMatchUnitLifeRecord, 202, "积分赛单位生命纪录")           \
    X(Only1BloodWinsInTheScoringMatch, 203, "积分赛只剩1血获胜")      \
    X(DailyPVE, 204, "每日PVE")                                       \
    X(TheDuelWin, 205, "魔盒对决获得胜利")                            \
    X(DailyLandingGame, 206, "每日登陆游戏")                          \
    X(DailyPacket, 207, "每日抽取卡包")                               \
    X(DailyNewRaceTask, 208, "每日新种族任务")                        \
    X(WeeklyStarSea, 209, "每周星海")                                 \
    X(NewDailyPointsMatch, 210, {})
enum class TaskSubdivideType : std::int32_t { TASK_SUBDIVIDE_TYPES(TASKENUMS_MEMBER_) };
#undef TASKENUMS_MEMBER_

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

struct TaskNames {
    std::int32_t value;
    std::string_view member;
    std::string_view kind;
};

#define TASKENUMS_TASK_NAME_(member, value, kind) TaskNames{value, #member, kind},
inline constexpr auto kTaskNames = std::to_array({TASK_SUBDIVIDE_TYPES(TASKENUMS_TASK_NAME_)});
#undef TASKENUMS_TASK_NAME_

#define TASKENUMS_NAMED_(member, value) NamedValue{value, #member},
inline constexpr auto kTaskTypeNames = std::to_array({TASK_TYPES(TASKENUMS_NAMED_)});
#undef TASKENUMS_NAMED_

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
