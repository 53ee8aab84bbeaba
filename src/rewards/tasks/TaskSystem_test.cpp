/*
 * Drives the task store with hand-built server messages and checks what it keeps, which UI events
 * it broadcasts and which red dots it switches. A fixture fills a small task table, replaces the
 * store's neighbours with recorders and turns each event into a string, so a test can compare
 * whole sequences. Messages go straight into the store's handlers, except in the last two tests,
 * which go through the installed hooks and the store held by GameCenter. A table must be in
 * SrcFactory before a task list arrives, and the recorders must be cleared between steps because
 * they keep adding.
 */
#include "rewards/tasks/TaskSystem.h"
#include "support/rewards/tasks/TaskTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/TaskHooks.h"
#include "app/lobby/LobbyNeighbours.h"
#include "config/SrcFactory.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/hooks/TaskHook.h"
#include "protocol/records/RewardRecords.h"
#include "rewards/RewardsSetup.h"
#include "rewards/RewardsServices.h"
#include "support/ConsoleCapture.h"
#include "support/NetHookDoubles.h"
#include "support/ScopedRuntime.h"
#include "support/hooks/RecordingPveHooks.h"
#include "support/hooks/RecordingTaskHooks.h"

namespace TaskSystem_test {

using Id = TaskSubdivideType;
using tasktest::Gain;
using tasktest::Info;

// Makes AddRow callable from the fixture, so a table can be filled row by row in code.
struct Rows : T_taskContainer {
    void Put(const std::shared_ptr<T_taskBean>& row) { AddRow(row); }
};

// Builds a row with one tier per entry of `times`, each entry being the progress that tier needs.
// Row 15 with {5, 20, 50} has three tiers, reached at 5, 20 and 50.
std::shared_ptr<T_taskBean> Row(std::int32_t id, TaskType type, std::int32_t index, std::vector<std::int32_t> times) {
    auto row = std::make_shared<T_taskBean>();
    row->SetId(id);
    row->SetTaskType(static_cast<std::int32_t>(type));
    row->SetIndex(index);
    // Reads times.size() before the next line moves the vector away; in the other order the reward
    // list could come out empty instead of matching the tiers one to one.
    row->SetTaskRewardList(std::vector<std::int32_t>(times.size(), 500 + id));
    row->SetTaskTimesList(std::move(times));
    return row;
}

// Wraps progress records as the full task list message. The order of `tasks` matters to callers,
// since the store uses it to break ties between equal indexes.
std::shared_ptr<ResTaskInfoMessage> Tasks(std::vector<std::shared_ptr<TaskInfo>> tasks, std::int32_t race = 0) {
    auto m = std::make_shared<ResTaskInfoMessage>();
    m->Tasks(std::move(tasks));
    m->TaskRace(race);
    return m;
}

// Flattens each box into one string, so a test checks title, text, style and number of boxes in a
// single comparison. The button callbacks are dropped and never run.
class RecordingBoxes : public MessageBoxHookDouble {
public:
    void ShowMessage(const std::string& title, const std::string& text, bool isWarning, std::int32_t, Callback<>,
                     Callback<>, const std::string&, const std::string&) override {
        shown.push_back(title + "|" + text + (isWarning ? "|warning" : "|plain"));
    }
    // Keeps only the number of rewards and the buff flag; two rewards shown with the flag set
    // become "reward 2 buff".
    void ShowReward(std::vector<std::shared_ptr<Reward>> rewards, std::vector<std::string>, Callback<>,
                    bool isBuff) override {
        shown.push_back("reward " + std::to_string(rewards.size()) + (isBuff ? " buff" : " plain"));
    }
    std::vector<std::string> shown;
};

// Counts EndLoading calls, which shows that a claim answer closes the loading tip whether or not
// it carried rewards.
class RecordingTips : public LoadingTipHookDouble {
public:
    void BeginLoading(std::int32_t) override {}
    void ShowReconnect() override {}
    void HideReconnect() override {}
    void EndLoading() override { ++ended; }
    int ended = 0;
};

// Stands in for the campaign screens. `pveExists` is what the store sees when it asks for the
// scene, so a test can check that the campaign dot is left alone without one.
class RecordingPve : public RecordingPveHooks {
public:
    bool ScenePveExists() override { return pveExists; }
    void RefreshWarMapAchievement() override { calls.push_back("WarMap refresh"); }
    void ShowOrHideAchievement(bool show) override { calls.push_back(show ? "pve dot on" : "pve dot off"); }
    bool pveExists = false;
    std::vector<std::string> calls;
};

// Pretends the task screen is open or closed through `screen` and counts the liveness requests the
// store makes as a result.
class RecordingTasks : public RecordingTaskHooks {
public:
    bool TaskExists() override { return screen; }
    void ReqLivenessMsg() override { ++asked; }
    bool screen = false;
    int asked = 0;
};

class TaskSystemTest : public ::testing::Test {
protected:
    // Installs the recorders first and fills the table last. The hooks hold the same shared
    // objects as the fixture's members, so a test can still change a flag such as `pve->pveExists`
    // after this has run.
    void SetUp() override {
        console = std::make_unique<engine::test::ConsoleCapture>();
        FLogger::isWriteLog = true;
        RegisterRewardsStatics();
        Hook<MessageBoxHook>::Set(boxes);
        Hook<LoadingTipHook>::Set(tips);
        AppHook<PveHooks>::Set(pve);
        AppHook<TaskHooks>::Set(screens);
        TaskSystem::Lobby.showAndHideTaskTip = [this](bool on) { taskDots.push_back(on); };
        TaskSystem::Lobby.showAndHideAchievementTip = [this](bool on) { achievementDots.push_back(on); };
        // Shares the table object, not a copy, so the rows put in at the end of SetUp are visible
        // through the factory too.
        SrcFactory::t_taskContainer = table;
        for (UIEventDefine e : {UIEventDefine::UIRefreshScheduleTask, UIEventDefine::UIRefreshDailyTask,
                                UIEventDefine::UIRefreshWeekTask, UIEventDefine::UIDelectAchievement}) {
            // These four events are recorded by number alone. The ones below carry arguments, so
            // each needs a handler of its own signature and adds its arguments after the number.
            EventManager::Instance().RegisterEventHandle(
                e, Callback<>([this, e] { events.push_back(std::to_string(static_cast<int>(e))); }));
        }
        EventManager::Instance().RegisterEventHandle(
            UIEventDefine::UIReceiveTaskResult, Callback<std::shared_ptr<T_taskBean>>([this](std::shared_ptr<T_taskBean> r) {
                // A null row is recorded as -1, so a broadcast without a row shows up as a failed
                // comparison and not as a crash.
                events.push_back("200086 " + std::to_string(r ? r->Id() : -1));
            }));
        EventManager::Instance().RegisterEventHandle(
            UIEventDefine::UIRefreshAchievementTask, Callback<std::shared_ptr<TaskInfo>>([this](std::shared_ptr<TaskInfo> i) {
                events.push_back("200090 " + std::to_string(i->TaskId()));
            }));
        EventManager::Instance().RegisterEventHandle(
            UIEventDefine::UIReceiveAchievementResult,
            Callback<std::shared_ptr<const ResTaskRewardMessage>>(
                [this](std::shared_ptr<const ResTaskRewardMessage> m) { events.push_back("200092 " + std::to_string(m->Task()->TaskId())); }));
        EventManager::Instance().RegisterEventHandle(
            UIEventDefine::UIRefreshPVEAchievementResult, Callback<std::int32_t, std::int32_t>([this](std::int32_t a, std::int32_t b) {
                events.push_back("200093 " + std::to_string(a) + " " + std::to_string(b));
            }));
        EventManager::Instance().RegisterEventHandle(
            UIEventDefine::UIRefreshPVERewardResult, Callback<std::int32_t, std::int32_t>([this](std::int32_t a, std::int32_t b) {
                events.push_back("200094 " + std::to_string(a) + " " + std::to_string(b));
            }));
        // Daily 1..3 (2 and 3 share an index), weekly 4, achievements of category 1 (15, 16, the campaign
        // ids 6 and 7), category 2 (17) and category 5's neighbour 6+ (30 in category 7).
        for (auto row : {Row(1, TaskType::DailyTasks, 2, {3}), Row(2, TaskType::DailyTasks, 1, {1}),
                         Row(3, TaskType::DailyTasks, 1, {2}), Row(4, TaskType::WeekTask, 1, {10, 30}),
                         Row(15, TaskType::RoadToGrowth, 2, {5, 20, 50}), Row(16, TaskType::RoadToGrowth, 1, {1}),
                         Row(6, TaskType::RoadToGrowth, 3, {1}), Row(7, TaskType::RoadToGrowth, 4, {1}),
                         Row(17, TaskType::ExperienceJourney, 1, {2, 4}), Row(30, static_cast<TaskType>(7), 1, {1})}) {
            table->Put(row);
        }
    }
    // The factory pointer is static and would otherwise carry this test's rows into the next one.
    void TearDown() override { SrcFactory::t_taskContainer.reset(); }

    // Returns the keys in the map's own iteration order, so comparisons check the display order as
    // well as the content.
    template <class K, class V>
    static std::vector<std::int32_t> Keys(const Map<K, V>& map) {
        std::vector<std::int32_t> keys;
        for (const auto& pair : map) keys.push_back(static_cast<std::int32_t>(pair.Key));
        return keys;
    }
    static std::vector<std::int32_t> Ints(const std::vector<Id>& ids) {
        std::vector<std::int32_t> out;
        for (Id id : ids) out.push_back(static_cast<std::int32_t>(id));
        return out;
    }
    // Delivers one changed record as the server would, calling the handler directly on the
    // fixture's store.
    void Change(std::shared_ptr<TaskInfo> info) {
        auto m = std::make_shared<ResTaskChangeMessage>();
        m->Task(std::move(info));
        system.TaskChange(m);
    }
    // Delivers a claim answer. Result 0 means success; `info` is the record after the claim, so
    // its Reward is already one tier further.
    void Claim(std::shared_ptr<TaskInfo> info, std::int32_t result, std::vector<std::shared_ptr<Reward>> rewards = {}) {
        auto m = std::make_shared<ResTaskRewardMessage>();
        m->Task(std::move(info));
        m->Result(result);
        m->Rewards(std::move(rewards));
        system.TaskRewardMessage(m);
    }
    void Delete(std::int32_t id) {
        auto m = std::make_shared<ResDeleteTaskMessage>();
        m->TaskId(id);
        system.DeleteTask(m);
    }

    // Declared first and so destroyed last, after the recorders and the store. `system` is
    // declared last and goes first, while what it may call still exists.
    engine::test::ScopedRuntime runtime;
    std::unique_ptr<engine::test::ConsoleCapture> console;
    std::shared_ptr<Rows> table = std::make_shared<Rows>();
    std::shared_ptr<RecordingBoxes> boxes = std::make_shared<RecordingBoxes>();
    std::shared_ptr<RecordingTips> tips = std::make_shared<RecordingTips>();
    std::shared_ptr<RecordingPve> pve = std::make_shared<RecordingPve>();
    std::shared_ptr<RecordingTasks> screens = std::make_shared<RecordingTasks>();
    std::vector<bool> taskDots;
    std::vector<bool> achievementDots;
    std::vector<std::string> events;
    TaskSystem system;
};

// Rows 3 and 2 both have index 1 and keep the message's order, and row 1 with index 2 follows,
// giving 3, 2, 1. The info map lists the daily tasks before the weekly one, although 4 arrived
// before 2.
TEST_F(TaskSystemTest, DailyRowsSortByIndexKeepingTheMessagesOrderForEqualIndexes) {
    system.SetTaskInfo(Tasks({Info(1, 0), Info(3, 0), Info(4, 0), Info(2, 0), Info(99, 5)}, 3));
    EXPECT_EQ(Ints(system.DailyTasksList()), (std::vector<std::int32_t>{3, 2, 1}));
    EXPECT_EQ(Keys(system.DailyTasksMap()), (std::vector<std::int32_t>{3, 2, 1}));
    EXPECT_EQ(Ints(system.WeekTasksList()), (std::vector<std::int32_t>{4}));
    EXPECT_EQ(Keys(system.TaskInfoMap()), (std::vector<std::int32_t>{3, 2, 1, 4}));  // 99 has no row
    EXPECT_EQ(system.GetDailyTaskBean(0)->Id(), 3);
    // Three daily tasks make 3 the first position past the end. The readers answer null there and
    // for negative positions, so callers can probe without checking the size.
    EXPECT_EQ(system.GetDailyTaskBean(3), nullptr);
    EXPECT_EQ(system.GetWeekTasksBean(-1), nullptr);
    EXPECT_EQ(system.TaskRace(), 3);
    EXPECT_EQ(events, (std::vector<std::string>{"200084", "200085"}));
}

// For a repeated id the first record wins: 15 stays at rate 7 and 1 at rate 2. Rows 16 and 17
// share index 1 and keep the message's order ahead of 15, which has index 2.
TEST_F(TaskSystemTest, AnIdListedTwiceIsStoredOnceWithItsFirstRecord) {
    system.SetTaskInfo(Tasks({Info(15, 7, 1), Info(1, 2), Info(15, 60, 3), Info(1, 9), Info(16, 0), Info(17, 0)}));
    EXPECT_EQ(system.AchievementInfoMap().Item(Id::CardGroupCombatCapability)->Rate(), 7);
    EXPECT_EQ(system.TaskInfoMap().Item(Id::DailyRandomRace)->Rate(), 2);
    // The total counts tiers, not achievements: three for 15, one for 16 and two for 17. Counting
    // the second record of 15 would give 9.
    EXPECT_EQ(system.AchievementFinishTotal(), 3 + 1 + 2);
    EXPECT_EQ(Ints(*system.AchievementMemoryMap().Item(TaskType::RoadToGrowth)), (std::vector<std::int32_t>{15, 16}));
    // The achievement rows are in display order, the category lists in the server's.
    EXPECT_EQ(Keys(system.AchievementMap()), (std::vector<std::int32_t>{16, 17, 15}));
    // The raw list is not filtered: it holds the six records of the message, both repeats
    // included.
    EXPECT_EQ(system.TaskList().size(), 6u);
}

// Task 1 reaches its threshold of 3 and task 4 its first of 10, so each set starts with one id. An
// empty message clears lists, maps and total but leaves both sets, so the dot stays lit until
// UnInitialization empties them.
TEST_F(TaskSystemTest, AnEmptyListEmptiesTheStoreButKeepsTheClaimableSets) {
    system.SetTaskInfo(Tasks({Info(1, 3), Info(4, 10), Info(15, 5), Info(17, 0)}));
    ASSERT_EQ(system.AvailableTask.size(), 1u);
    ASSERT_EQ(system.WeekAvailableTask.size(), 1u);
    events.clear();
    taskDots.clear();
    system.SetTaskInfo(Tasks({}));
    EXPECT_TRUE(system.DailyTasksList().empty());
    EXPECT_TRUE(system.WeekTasksList().empty());
    EXPECT_EQ(system.DailyTasksMap().Count() + system.TaskInfoMap().Count() + system.AchievementMap().Count() +
                  system.AchievementInfoMap().Count() + system.AchievementMemoryMap().Count(),
              0);
    EXPECT_EQ(system.AchievementFinishTotal(), 0);
    EXPECT_EQ(system.AvailableTask.size(), 1u);
    EXPECT_EQ(system.WeekAvailableTask.size(), 1u);
    EXPECT_EQ(events, (std::vector<std::string>{"200084", "200085"}));
    ASSERT_FALSE(taskDots.empty());
    EXPECT_TRUE(taskDots.back());  // the sets still hold tasks

    system.UnInitialization();
    EXPECT_TRUE(system.AvailableTask.empty());
    EXPECT_TRUE(system.WeekAvailableTask.empty());
}

TEST_F(TaskSystemTest, ChangesAndDeletionsPatchOnlyTheTasksTheStoreHolds) {
    system.SetTaskInfo(Tasks({Info(1, 0), Info(2, 0), Info(15, 0), Info(16, 0)}));
    events.clear();
    achievementDots.clear();

    Change(Info(3, 9));  // a row, but not the player's task
    Change(Info(404, 9));
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(system.TaskInfoMap().ContainsKey(Id::NumberOfParticipantsInPVE));

    // Rate 3 meets the single threshold of task 1, so the change also puts it in the claimable
    // set. Only the change to achievement 16 below touches the achievement dot.
    Change(Info(1, 3));
    EXPECT_TRUE(system.AvailableTask.contains(Id::DailyRandomRace));
    Change(Info(16, 1));
    EXPECT_EQ(events, (std::vector<std::string>{"200083", "200090 16"}));
    EXPECT_EQ(achievementDots, (std::vector<bool>{true}));

    events.clear();
    Delete(2);
    // Deleting a daily task removes its progress record but leaves its id in the list, so a reader
    // of the list must cope with an id that has no record.
    EXPECT_EQ(Ints(system.DailyTasksList()), (std::vector<std::int32_t>{2, 1}));
    EXPECT_FALSE(system.TaskInfoMap().ContainsKey(Id::DailyIntegration));
    Delete(16);
    // Deleting an achievement takes its id out of the category list only as far as display goes:
    // the row stays in the map and the total stays at 3 + 1. The unknown id 404 that follows
    // raises no event.
    EXPECT_EQ(Ints(*system.AchievementMemoryMap().Item(TaskType::RoadToGrowth)), (std::vector<std::int32_t>{15}));
    EXPECT_TRUE(system.AchievementMap().ContainsKey(Id::AllBattle));
    EXPECT_EQ(system.AchievementFinishTotal(), 4);
    Delete(404);
    EXPECT_EQ(events, (std::vector<std::string>{"200083", "200091"}));
}

TEST_F(TaskSystemTest, AchievementRedDotsPerCategory) {
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<TaskInfo>> tasks;
        bool pveExists;
        bool category1, category2, any;
    };
    // Reward is the index of the current tier. For 15, rate 20 at index 1 meets the threshold 20
    // and lights category 1, while index 3 lies past the last tier. Ids 6 and 7 stay dark although
    // rate 5 exceeds their threshold of 1, and so does 30 in category 7.
    const std::vector<Case> cases = {
        {"campaign ids never light", {Info(6, 5), Info(7, 5), Info(16, 0)}, false, false, false, false},
        {"second tier reached", {Info(15, 20, 1), Info(17, 0)}, true, true, false, true},
        {"every tier claimed", {Info(15, 99, 3), Info(17, 4, 2)}, true, false, false, false},
        {"negative tier index", {Info(17, 9, -1)}, false, false, false, false},
        {"other category", {Info(17, 2, 0)}, false, false, true, true},
        {"category past the four", {Info(30, 5, 0)}, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new store per case keeps the category flags of one case from showing up in the next.
        TaskSystem fresh;
        pve->pveExists = c.pveExists;
        pve->calls.clear();
        achievementDots.clear();
        fresh.SetTaskInfo(Tasks(c.tasks));
        fresh.ShowAchievementTip();
        bool value = false;
        // A category without an entry counts as dark. The && also keeps the value left by the
        // first lookup from being read when the second finds nothing.
        EXPECT_EQ(fresh.mAchievement.TryGetValue(TaskType::RoadToGrowth, value) && value, c.category1);
        EXPECT_EQ(fresh.mAchievement.TryGetValue(TaskType::ExperienceJourney, value) && value, c.category2);
        EXPECT_FALSE(fresh.mAchievement.ContainsKey(TaskType::WeekTask));
        EXPECT_FALSE(fresh.mAchievement.ContainsKey(TaskType::DailyTasks));
        EXPECT_EQ(fresh.IsAchieveMentTips, c.any);
        // Exactly one call is expected although the list was set after the recorder was cleared:
        // the list message alone does not touch this dot, ShowAchievementTip does.
        EXPECT_EQ(achievementDots, (std::vector<bool>{c.any}));
        EXPECT_EQ(pve->calls, c.pveExists ? std::vector<std::string>{c.any ? "pve dot on" : "pve dot off"}
                                          : std::vector<std::string>{});
    }
}

TEST_F(TaskSystemTest, AMissingAchievementRecordIsLoggedAndSkipped) {
    // 16 comes first because the category list follows the message. Its missing record is met
    // before 15, so stopping there instead of skipping would leave the dot dark.
    system.SetTaskInfo(Tasks({Info(16, 0), Info(15, 5)}));
    system.AchievementInfoMap().Remove(Id::AllBattle);
    system.ShowAchievementTip();
    EXPECT_TRUE(console->Contains("错误原因AllBattle  "));
    EXPECT_TRUE(system.IsAchieveMentTips);  // 15 after the missing 16 still counts
}

TEST_F(TaskSystemTest, TheCurrentTierIsClaimableOnlyInsideTheThresholds) {
    struct Case {
        std::int32_t rate, reward;
        bool claimable;
    };
    const auto week = Row(4, TaskType::WeekTask, 1, {10, 30});
    // With thresholds 10 and 30, index 0 needs 10 and index 1 needs 30, and equality is enough.
    // Indexes 2 and -1 fall outside the list and give false at whatever rate.
    for (const Case& c : {Case{9, 0, false}, Case{10, 0, true}, Case{29, 1, false}, Case{30, 1, true},
                          Case{99, 2, false}, Case{99, -1, false}}) {
        SCOPED_TRACE(std::to_string(c.rate) + "/" + std::to_string(c.reward));
        TaskInfo info;
        info.Rate(c.rate);
        info.Reward(c.reward);
        EXPECT_EQ(TaskSystem::IsClaimable(*week, &info), c.claimable);
        // Claimable ids are added and never taken out by Refresh, so a shared store would still
        // hold task 4 from an earlier case.
        TaskSystem fresh;
        fresh.SetTaskInfo(Tasks({Info(4, c.rate, c.reward)}));
        EXPECT_EQ(fresh.WeekAvailableTask.contains(Id::DailyStarCraft), c.claimable);
    }
    EXPECT_FALSE(TaskSystem::IsClaimable(*week, nullptr));
}

TEST_F(TaskSystemTest, TheTaskRedDotFollowsBothSetsAndAnAlreadyListedDailyIdIsLogged) {
    system.SetTaskInfo(Tasks({Info(1, 0), Info(4, 0)}));
    EXPECT_FALSE(taskDots.back());
    system.SetTaskInfo(Tasks({Info(1, 3), Info(4, 0)}));
    EXPECT_TRUE(taskDots.back());
    EXPECT_TRUE(console->Contains(" task.Id    1"));
}

TEST_F(TaskSystemTest, ClaimAnswers) {
    struct Case {
        std::int32_t result;
        const char* box;
    };
    // Results 1 to 3 have their own text; an unlisted one such as 7 shows the number itself. A
    // refused claim leaves the stored Reward at 0 though the message says 1, broadcasts nothing,
    // and still refreshes the campaign map.
    for (const Case& c : {Case{1, "brul_提示|brul_该任务已完结无法领取|warning"}, Case{2, "brul_提示|brul_任务未完成|warning"},
                          Case{3, "brul_提示|brul_该任务未领取|warning"}, Case{7, "brul_提示|brul_7|warning"}}) {
        SCOPED_TRACE(c.result);
        TaskSystem fresh;
        fresh.SetTaskInfo(Tasks({Info(1, 3), Info(15, 5)}));
        boxes->shown.clear();
        pve->calls.clear();
        events.clear();
        auto m = std::make_shared<ResTaskRewardMessage>();
        m->Task(Info(1, 3, 1));
        m->Result(c.result);
        fresh.TaskRewardMessage(m);
        EXPECT_EQ(boxes->shown, (std::vector<std::string>{c.box}));
        EXPECT_EQ(fresh.TaskInfoMap().Item(Id::DailyRandomRace)->Reward(), 0);
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(pve->calls, (std::vector<std::string>{"WarMap refresh"}));
    }

    system.SetTaskInfo(Tasks({Info(1, 3), Info(15, 5), Info(17, 2)}));
    boxes->shown.clear();
    pve->calls.clear();
    events.clear();
    tips->ended = 0;
    // A daily claim shows its rewards in a box. The achievement claims after it announce theirs by
    // event: the card as 3001 and 2, the dust with its amount 40, and the last claim, without
    // rewards, only as claimed.
    Claim(Info(1, 3, 1), 0, {Gain(RewardType::Gold, 0, 50)});
    EXPECT_EQ(system.TaskInfoMap().Item(Id::DailyRandomRace)->Reward(), 1);
    Claim(Info(15, 5, 1), 0, {Gain(RewardType::Card, 3001, 2), Gain(RewardType::Gold, 0, 9)});
    Claim(Info(17, 2, 1), 0, {Gain(RewardType::Dust, 0, 40)});
    Claim(Info(17, 4, 2), 0, {});
    EXPECT_EQ(system.AchievementInfoMap().Item(Id::IntegralMatchTotalField)->Reward(), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"200086 1", "200092 15", "200093 3001 2", "200092 17", "200094 1 40",
                                                "200092 17"}));
    EXPECT_EQ(boxes->shown, (std::vector<std::string>{"reward 1 buff"}));
    // Four claims give four map refreshes and four ends of loading, the one without rewards
    // included.
    EXPECT_EQ(pve->calls.size(), 4u);
    EXPECT_EQ(tips->ended, 4);
}

// An unlisted result such as 5 shows no box here, unlike a task claim. Fresh liveness is requested
// once after any of these results, but only while the task screen exists.
TEST_F(TaskSystemTest, LivenessAnswers) {
    struct Case {
        std::int32_t result;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {{0, {"reward 2 buff"}},
                                     {1, {"brul_提示|brul_活跃值不足|warning"}},
                                     {2, {"brul_提示|brul_该奖励已领取|warning"}},
                                     {5, {}}};
    for (bool screen : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.result) + (screen ? " with the screen" : ""));
            boxes->shown.clear();
            screens->screen = screen;
            screens->asked = 0;
            auto m = std::make_shared<ResLivenessRewardMessage>();
            m->Result(c.result);
            m->Rewards({Gain(RewardType::Gold, 0, 1), Gain(RewardType::Dust, 0, 2)});
            system.GetLivenessRewardCallBack(m);
            EXPECT_EQ(boxes->shown, c.shown);
            EXPECT_EQ(screens->asked, screen ? 1 : 0);
        }
    }
    std::vector<std::int32_t> weeks;
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UIRefreshTaskLiveness,
        Callback<std::shared_ptr<const ResLivenessMessage>>(
            [&](std::shared_ptr<const ResLivenessMessage> m) { weeks.push_back(m->WeekLiveness()); }));
    auto state = std::make_shared<ResLivenessMessage>();
    state->WeekLiveness(45);
    system.LivenessInfoRefresh(state);
    EXPECT_EQ(weeks, (std::vector<std::int32_t>{45}));
}

TEST_F(TaskSystemTest, AFailingRebuildIsLoggedAndTheRedDotsAreStillSet) {
    system.SetTaskInfo(Tasks({Info(1, 3)}));
    ASSERT_TRUE(taskDots.back());
    taskDots.clear();
    // Drops the factory's pointer only. The fixture still owns the table, but the store looks it
    // up through the factory and its rebuild fails.
    SrcFactory::t_taskContainer.reset();
    // The old lists are gone once this returns and task 2 was not stored, yet task 1 is still in
    // the claimable set, which is why the dot comes out lit.
    system.SetTaskInfo(Tasks({Info(2, 1)}));
    EXPECT_TRUE(console->Contains("ex the t_task table is not loaded"));
    EXPECT_EQ(taskDots, (std::vector<bool>{true}));  // recomputed from the kept set
    EXPECT_TRUE(system.DailyTasksList().empty());
}

// Built from the table without any message, the category lists follow the row index, 16, 15, 6, 7,
// and not the server's order. A category without rows, such as TrialOfTaste, still gets an empty
// list.
TEST_F(TaskSystemTest, TheWholeTableIndexListsEveryAchievementRowInIndexOrder) {
    system.InitAchievementList();
    EXPECT_EQ(Ints(*system.AchievementMemoryMap().Item(TaskType::RoadToGrowth)), (std::vector<std::int32_t>{16, 15, 6, 7}));
    EXPECT_EQ(Ints(*system.AchievementMemoryMap().Item(TaskType::ExperienceJourney)), (std::vector<std::int32_t>{17}));
    EXPECT_TRUE(system.AchievementMemoryMap().Item(TaskType::TrialOfTaste)->empty());
    EXPECT_EQ(Ints(*system.AchievementMemoryMap().Item(static_cast<TaskType>(7))), (std::vector<std::int32_t>{30}));
    EXPECT_FALSE(system.AchievementMemoryMap().ContainsKey(TaskType::WeekTask));
    // Tiers of 15, 16, 6, 7, 17 and 30 in that order, 9 in total; daily and weekly rows add
    // nothing.
    EXPECT_EQ(system.AchievementFinishTotal(), 3 + 1 + 1 + 1 + 2 + 1);
    EXPECT_TRUE(system.DailyTasksList().empty());
}

// Checks that the installed hooks look the store up on each call: they are installed before this
// store is created, feed it once it exists, and report no available task after it is reset.
TEST_F(TaskSystemTest, TheInstalledHookFeedsTheHubsStore) {
    InstallRewards();
    GameCenter::taskSystem = std::make_unique<TaskSystem>();
    ASSERT_NE(CurrentTaskSystem(), nullptr);
    Hook<TaskHook>::Get()->SetTaskInfo(Tasks({Info(1, 3), Info(16, 1)}));
    EXPECT_EQ(Ints(CurrentTaskSystem()->DailyTasksList()), (std::vector<std::int32_t>{1}));
    achievementDots.clear();
    EXPECT_TRUE(AppHook<LobbyNeighbours>::Current().HasAvailableTask());
    AppHook<LobbyNeighbours>::Current().ShowAchievementTip();
    EXPECT_EQ(achievementDots, (std::vector<bool>{true}));
    GameCenter::taskSystem.reset();
    EXPECT_FALSE(AppHook<LobbyNeighbours>::Current().HasAvailableTask());
}

TEST_F(TaskSystemTest, TheInstalledHookReadsAnAchievementKindsRateAndClaimedSteps) {
    // Replaces the recording task hooks set in SetUp; the real ones are needed here to read from
    // the store.
    InstallRewards();
    GameCenter::taskSystem = std::make_unique<TaskSystem>();
    Hook<TaskHook>::Get()->SetTaskInfo(Tasks({Info(15, 7, 1)}));
    TaskHooks& hooks = AppHook<TaskHooks>::Current();
    const auto info = hooks.AchievementInfo(static_cast<std::int32_t>(Id::CardGroupCombatCapability));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Rate, 7);
    EXPECT_EQ(info->Reward, 1);
    // This achievement was not in the message, so the answer is empty, the same as when there is
    // no store at all.
    EXPECT_FALSE(hooks.AchievementInfo(static_cast<std::int32_t>(Id::FirstCampaignBattle)));
    GameCenter::taskSystem.reset();
    EXPECT_FALSE(hooks.AchievementInfo(static_cast<std::int32_t>(Id::CardGroupCombatCapability)));
}

}  // namespace TaskSystem_test
