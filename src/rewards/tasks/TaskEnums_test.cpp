/*
 * Pins the strings that TaskEnums produces, since language keys are matched by their exact text.
 * The cases take listed values from both ends of the id ranges and then values outside them, which
 * must come back as digits.
 */
#include "rewards/tasks/TaskEnums.h"

#include <gtest/gtest.h>

#include <set>

namespace TaskEnums_test {

TEST(TaskEnumsTest, DescriptionKeysAndMemberNames) {
    struct Case {
        std::int32_t id;
        const char* member;
        const char* key;
    };
    // Id 210 has a member name but no kind, so its name and its key differ in form. Ids 25 and -4
    // are in no table and use digits for both, the minus sign included.
    for (const Case& c : {Case{1, "DailyRandomRace", "brul_task每日随机种族任务"},
                          Case{6, "FirstCampaignBattle", "brul_task新手平原战役"},
                          Case{13, "ImperialGloryCampaign", "brul_task帝国荣耀战役"},
                          Case{14, "Nothing", "brul_task无"},
                          Case{24, "FirstPassHellDifficultStarSea", "brul_task首次通关地狱难度星海"},
                          Case{107, "HaveEmpireCards", "brul_task拥有帝国卡牌"},
                          Case{150, "NumberOfPacks", "brul_task抽包次数"},
                          Case{208, "DailyNewRaceTask", "brul_task每日新种族任务"},
                          Case{209, "WeeklyStarSea", "brul_task每周星海"},
                          Case{210, "NewDailyPointsMatch", "brul_task210"},
                          Case{25, "25", "brul_task25"},
                          Case{-4, "-4", "brul_task-4"}}) {
        // Adds the id to the message of a failed check, as the loop shares the same two
        // expectations.
        SCOPED_TRACE(c.id);
        const auto id = static_cast<TaskSubdivideType>(c.id);
        EXPECT_EQ(ToString(id), c.member);
        EXPECT_EQ(TaskDescriptionKey(id), c.key);
    }
}

TEST(TaskEnumsTest, TheNameTableHoldsEachMemberOnceAndMatchesTheEnumeration) {
    std::set<std::int32_t> values;
    // insert reports false in second for a value that is already in the set, so a repeated id
    // fails and is printed.
    for (const auto& entry : taskenums::kTaskNames) EXPECT_TRUE(values.insert(entry.value).second) << entry.value;
    EXPECT_EQ(static_cast<std::int32_t>(TaskSubdivideType::NumberOfPacks), 150);
    EXPECT_EQ(ToString(TaskSubdivideType::TheDuelWin), "TheDuelWin");
    EXPECT_EQ(ToString(TaskSubdivideType::PointsMatchUnitLifeRecord), "PointsMatchUnitLifeRecord");
}

TEST(TaskEnumsTest, CategoryAndClaimResultNames) {
    EXPECT_EQ(ToString(TaskType::DailyTasks), "DailyTasks");
    EXPECT_EQ(ToString(TaskType::WeekTask), "WeekTask");
    // 9 is beyond the last category, 5.
    EXPECT_EQ(ToString(static_cast<TaskType>(9)), "9");
    struct Case {
        std::int32_t result;
        const char* name;
    };
    // 0 and 4 lie just outside the refusals 1 to 3 and fall back to digits.
    for (const Case& c : {Case{1, "该任务已完结无法领取"}, Case{2, "任务未完成"}, Case{3, "该任务未领取"}, Case{0, "0"},
                          Case{4, "4"}}) {
        EXPECT_EQ(ToString(static_cast<ClaimTaskResultEnum>(c.result)), c.name) << c.result;
    }
}

}  // namespace TaskEnums_test
