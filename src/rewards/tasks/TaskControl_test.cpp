/*
 * Runs the real task screen inside the lobby fixture and checks what the player would see and what
 * is sent to the server. A test usually puts rows into the config tables, hands a server answer to
 * the task system, opens the screen through the lobby and then reads the screen's own fields.
 * Presses come either as direct method calls or as a simulated finger that goes through hit
 * testing. Recording hooks catch calls that leave the task code, such as map and shop requests.
 * The screen, task system, hook slots and player data are global, so the fixture builds them
 * before each test and clears them afterwards.
 */
#include "rewards/tasks/TaskControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/CardHooks.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/PvpHooks.h"
#include "app/hooks/ShopHooks.h"
#include "app/hooks/SocialHooks.h"
#include "app/hooks/TaskHooks.h"
#include "app/lobby/NewWorldMap.h"
#include "support/app/lobby/LobbyInCodeTestFixture.h"
#include "app/player/Player.h"
#include "support/app/player/PlayerTestTables.h"
#include "protocol/player/PlayerMessages.h"
#include "support/ProtocolTestSupport.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/tool/UITool.h"
#include "config/SrcFactory.h"
#include "engine/input/InputDriver.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/UiInput.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/ServerClock.h"
#include "rewards/RewardsSetup.h"
#include "rewards/RewardsServices.h"
#include "protocol/task/TaskMessages.h"
#include "rewards/tasks/LivenessAwardItem.h"
#include "rewards/tasks/TaskBoxes.h"
#include "rewards/tasks/TaskDetail.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "rewards/tasks/TaskSystem.h"
#include "support/rewards/tasks/TaskTestSupport.h"
#include "ui/lang/LanguageTool.h"
#include "support/hooks/RecordingCardHooks.h"
#include "support/hooks/RecordingPveHooks.h"
#include "support/hooks/RecordingPvpHooks.h"
#include "support/hooks/RecordingShopHooks.h"
#include "support/hooks/RecordingSocialHooks.h"

namespace TaskControl_test {

using tasktest::Info;
using tasktest::Task;

// Reports an existing PVE scene whose canvas is closed, and writes each map request down as text:
// map 8 with type 1 becomes "map 8 1". The go-button tests compare these strings exactly, so the
// format is part of their expectations.
class RecordingPve : public RecordingPveHooks {
public:
    bool ScenePveExists() override { return true; }
    bool IsCanvasPveActive() override { return false; }
    void ShowWarMap(std::int32_t map, std::int32_t type) override {
        calls.push_back("map " + std::to_string(map) + " " + std::to_string(type));
    }
    std::vector<std::string> calls;
};

// Reports that the shop exists and notes each request by its type, so Show(2) is kept as "shop 2".
class RecordingShop : public RecordingShopHooks {
public:
    bool ShopExists() override { return true; }
    void Show(std::int32_t type) override { calls.push_back("shop " + std::to_string(type)); }
    std::vector<std::string> calls;
};

// Shares one prepared world between the tests: three liveness boxes, three reward rows, no task
// rows and zero liveness. Tests add their own tasks, since the expected order and texts depend on
// them.
class TaskControlTest : public lobbytest::LobbyInCodeTest {
protected:
    void SetUp() override {
        // The base fixture comes first because the later steps build on the lobby and player data;
        // the last line of SetUp already writes through Player::PlayerData.
        LobbyInCodeTest::SetUp();
        InstallRewards();
        AppHook<PveHooks>::Set(pve);
        AppHook<ShopHooks>::Set(shop);
        // A new task system for each test keeps claimable sets and task lists from one test out of
        // the next.
        GameCenter::taskSystem = std::make_unique<TaskSystem>();
        // The returned handles are kept as members so that a test can still add rows after SetUp,
        // as the tests do with tasks->Put.
        tasks = playertest::Table(SrcFactory::t_taskContainer);
        rewards = playertest::Table(SrcFactory::t_taskrewardContainer);
        activeRows = playertest::Table(SrcFactory::t_activeContainer);
        // Box thresholds 20, 60, 100: a full bar is 100 liveness.
        for (std::int32_t id : {1, 2, 3}) {
            auto box = std::make_shared<T_activeResolve>();
            box->SetId(id);
            box->SetNum(id == 1 ? 20 : id == 2 ? 60 : 100);
            activeRows->Put(box);
        }
        // Each entry is a pair of reward type and amount, so 700 pays 50 of type 0.
        Reward(700, {{0, 50}});
        // Four entries, more than a row has icons for; the row test uses this to check that only
        // the first two are drawn while the full type list is kept.
        Reward(701, {{0, 10}, {12, 5}, {13, 3}, {1, 9}});
        // The row exists but its list is empty. That is a different case from a task with no
        // reward id: this one is shown as a gift pack, the other with no reward icon.
        Reward(702, {});
        // The bar tests count from this value, for example 30 plus a gain of 15 giving 45, so it
        // must not carry over from elsewhere.
        Player::PlayerData->WeekLiveness = 0;
    }
    // Clears the global state before the base fixture takes down the lobby, so the base call stays
    // last. A hook slot left filled would keep pointing the next test at this test's recorder.
    void TearDown() override {
        GameCenter::taskSystem.reset();
        SrcFactory::Reset();
        AppHook<PveHooks>::Reset();
        AppHook<ShopHooks>::Reset();
        AppHook<TaskHooks>::Reset();
        Player::ResetStatics();
        LobbyInCodeTest::TearDown();
    }

    // Takes the list by value and moves it into the row. It writes through the rewards handle, so
    // it can only be called once SetUp has assigned that table.
    void Reward(std::int32_t id, IntLists entries) {
        auto row = std::make_shared<T_taskrewardBean>();
        row->SetId(id);
        row->SetTaskRewardLists(std::move(entries));
        rewards->Put(row);
    }
    // Dereferences the current task system without a check, so it is only valid between the
    // creation in SetUp and the reset in TearDown.
    TaskSystem& Store() { return *CurrentTaskSystem(); }
    // Plays the server's task list answer by passing it straight to the task system, with no
    // network in between. The race only matters to tasks whose text names one, hence the default
    // of 0.
    void Serve(std::vector<std::shared_ptr<TaskInfo>> infos, std::int32_t race = 0) {
        auto m = std::make_shared<ResTaskInfoMessage>();
        m->Tasks(std::move(infos));
        m->TaskRace(race);
        Store().SetTaskInfo(m);
    }
    // Goes in through the lobby, as a player would, and runs one frame before looking for the
    // screen. If none appeared, the console and call log are added as failures so the cause shows
    // in the test output. The result can then be null, so callers assert on it before use.
    TaskControl* Open() {
        lobby->EnterTask();
        Frames(1);
        if (!TaskControl::Instance) {
            for (const auto& e : console->Entries()) ADD_FAILURE() << e.text;
            for (const auto& e : CallLog::Entries()) ADD_FAILURE() << e;
        }
        return TaskControl::Instance.TryGet();
    }
    // The task ids of the shown rows, top first.
    std::vector<std::int32_t> ShownIds(TaskControl& screen) {
        std::vector<std::int32_t> ids;
        // Reads the order from the children of the scroll content, because that is the order on
        // screen; TaskDetailList is not used here since it need not match it.
        engine::Transform* content = screen.scrollTrans->GetTransform();
        for (std::int32_t i = 0; i < content->ChildCount(); ++i) {
            TaskDetail* row = content->GetChild(i)->Owner()->GetComponent<TaskDetail>();
            // Children without a TaskDetail, rows not yet given a task and hidden rows are left
            // out, so the result holds only what the player can see.
            if (row != nullptr && row->mTaskInfo && row->Owner()->ActiveSelf()) ids.push_back(row->mTaskInfo->Id());
        }
        return ids;
    }
    // Searches the screen's row list by task id, so unlike ShownIds it also finds a row that is
    // hidden. Returns null when no live row has the id.
    TaskDetail* RowOf(TaskControl& screen, std::int32_t id) {
        for (const auto& ref : screen.TaskDetailList) {
            if (TaskDetail* row = ref.TryGet(); row != nullptr && row->mTaskInfo && row->mTaskInfo->Id() == id) return row;
        }
        return nullptr;
    }
    float Bar(TaskControl& screen) { return screen.DailySlider->value; }

    // The same object sits in the hook slot and here, so a test can read and clear the recorded
    // calls while the code under test is using it.
    std::shared_ptr<RecordingPve> pve = std::make_shared<RecordingPve>();
    std::shared_ptr<RecordingShop> shop = std::make_shared<RecordingShop>();
    std::shared_ptr<playertest::RowsOf<T_taskContainer>> tasks;
    std::shared_ptr<playertest::RowsOf<T_taskrewardContainer>> rewards;
    std::shared_ptr<playertest::RowsOf<T_activeContainer>> activeRows;
};

TEST_F(TaskControlTest, TheLobbyOpensTheRealScreenOnceOnTheDailyTabAndAsksForLiveness) {
    for (bool animBefore : {true, false}) {
        // Runs the whole opening with the lobby animation both shown and hidden beforehand; it has
        // to be hidden afterwards in either case.
        lobby->m_mainUIAnima->SetActive(animBefore);
        TaskControl* first = Open();
        ASSERT_NE(first, nullptr);
        EXPECT_FALSE(AnimShown());
        EXPECT_EQ(first->_mTaskBtnType, TaskTabType::DailyTasks);
        EXPECT_TRUE(first->TaskCanvas->ActiveSelf());
        // Opening again must give back the same instance. The second pass of the loop also reuses
        // it, so the component count stays at one throughout.
        EXPECT_EQ(Open(), first);
        EXPECT_EQ(engine::SceneObject::FindComponents<TaskControl>(true).size(), 1u);
    }
    const std::vector<std::int32_t> ids = SentIds();
    // Open is called twice in each of the two passes, and every opening asks for the liveness
    // state, even when the screen already exists: 2 x 2 = 4.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 107202), 4);
    // Closing hides the screen and brings the lobby animation back; a battle start closes it too.
    TaskControl::Instance->HideTask();
    EXPECT_FALSE(TaskControl::Instance->TaskCanvas->ActiveSelf());
    EXPECT_TRUE(AnimShown());
    // The hook still answers true although the screen was already hidden by the call above.
    EXPECT_TRUE(AppHook<TaskHooks>::Current().HideTask());
}

TEST_F(TaskControlTest, ClaimableRowsMoveToTheTopLastFirstAndTheRestKeepOrder) {
    for (auto row : {Task(1, TaskType::DailyTasks, 1, {5}, {700}), Task(2, TaskType::DailyTasks, 2, {5}, {700}),
                     Task(3, TaskType::DailyTasks, 3, {5}, {700}), Task(4, TaskType::DailyTasks, 4, {5}, {700})}) {
        tasks->Put(row);
    }
    // Each task needs 5, so tasks 1 (5) and 3 (9) can be claimed while 2 (0) and 4 (1) cannot.
    // Moving each claimable row to the top in turn puts 1 first and then 3 above it, which gives
    // 3, 1, 2, 4.
    Serve({Info(1, 5), Info(2, 0), Info(3, 9), Info(4, 1)});
    TaskControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ShownIds(*screen), (std::vector<std::int32_t>{3, 1, 2, 4}));
    // The claimable tasks are daily ones, so only the dot of the daily tab is lit; no weekly task
    // was served.
    EXPECT_TRUE(screen->TaskTips0->ActiveSelf());
    EXPECT_FALSE(screen->TaskTips1->ActiveSelf());
    // An index other than the two tabs changes nothing.
    screen->TaskButton(2);
    EXPECT_EQ(screen->_mTaskBtnType, TaskTabType::DailyTasks);
    EXPECT_EQ(ShownIds(*screen), (std::vector<std::int32_t>{3, 1, 2, 4}));
}

TEST_F(TaskControlTest, ResetTargetsAreTheNextMidnightAndTheNextMonday) {
    // 2026-03-30 is a Monday; 2026-03-29 a Sunday; 2026-04-01 a Wednesday (all UTC).
    constexpr std::int64_t monday = 1774828800;
    struct Case {
        const char* name;
        std::int64_t now;
        std::int64_t day;
        std::int64_t week;
    };
    // The cases sit on the edges. A time exactly on a reset counts towards the following one, so
    // Monday 00:00 gives Tuesday and the next Monday, not itself. On Sunday both targets fall on
    // the same moment, and one second before Sunday the daily target is just that second away.
    const Case cases[] = {
        {"Monday 00:00", monday, monday + 86400, monday + 7 * 86400},
        {"Monday 23:59", monday + 86340, monday + 86400, monday + 7 * 86400},
        {"Sunday noon", monday - 43200, monday, monday},
        {"Wednesday", monday + 2 * 86400 + 5, monday + 3 * 86400, monday + 7 * 86400},
        {"Saturday 23:59:59", monday - 86400 - 1, monday - 86400, monday},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TaskControl::NextDay(c.now), c.day) << c.name;
        EXPECT_EQ(TaskControl::NextMonday(c.now), c.week) << c.name;
    }
}

TEST_F(TaskControlTest, TheCountdownShowsTheTabsTextsAndFreezesPastZero) {
    constexpr std::int32_t monday = 1774828800;
    std::int32_t now = monday + 86340;  // Monday 23:59
    // The clock reads the local variable by reference, so assigning to now later in the test moves
    // the server time.
    SetServerTimeSource([&now] { return now; });
    TaskControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The weekly target is 7 days after this Monday. At 86340 s into the day, 86400 - 86340 = 60 s
    // are left to the daily reset and 6 days plus 60 s to the weekly one; the two texts checked
    // below are made from these numbers.
    EXPECT_EQ(screen->weeklocalTime, monday + 7 * 86400);
    EXPECT_EQ(screen->timeText->text, LanguageTool::GetTextByKey("brul_每日任务倒计时"));
    EXPECT_EQ(screen->WeekTime->text, UITool::dateTime(60));
    screen->TaskButton(1);
    Frames(1);
    EXPECT_EQ(screen->timeText->text, LanguageTool::GetTextByKey("brul_周任务倒计时"));
    EXPECT_EQ(screen->WeekTime->text, UITool::dateWeekTime(6 * 86400 + 60));
    screen->TaskButton(0);
    Frames(1);
    const std::string last = screen->WeekTime->text;
    // The clock is now 30 s beyond the daily target, so the time left is negative. The text must
    // stay at its last value instead of showing a negative time, and nTime falls below 1.
    now = monday + 86400 + 30;  // past the daily reset
    Frames(2);
    EXPECT_EQ(screen->WeekTime->text, last);
    EXPECT_LT(screen->nTime, 1);
}

TEST_F(TaskControlTest, TheLivenessBarStepsToItsTargetAndNeverPastAFullBar) {
    TaskControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    auto state = std::make_shared<ResLivenessMessage>();
    state->WeekLiveness(0);
    Store().LivenessInfoRefresh(state);
    EXPECT_FLOAT_EQ(Bar(*screen), 0.01f);  // no liveness still shows a sliver

    state->WeekLiveness(30);
    Store().LivenessInfoRefresh(state);
    // The bar is liveness divided by the threshold of the largest box: 30 / 100 = 0.30.
    EXPECT_FLOAT_EQ(Bar(*screen), 0.30f);
    auto gain = std::make_shared<ResLivenessChangeMessage>();
    gain->Num(15);
    sent.clear();
    // A gain is added to the player data at once, 30 + 15 = 45, and a fresh liveness state is
    // requested, while the bar itself only catches up step by step.
    screen->UpdateProgress(gain);
    EXPECT_EQ(Player::PlayerData->WeekLiveness, 45);
    EXPECT_EQ(SentIds(), std::vector<std::int32_t>{107202});
    // The bar's values as they change, one step per 0.1 s.
    std::vector<float> seen{Bar(*screen)};
    // Frames of 0.05 s are shorter than the 0.1 s step, so no bar value is missed between two
    // readings. The limit of 80 frames, 4 s, makes an animation that never stops fail the test
    // instead of hanging it.
    for (int i = 0; i < 80 && screen->IsInvoking("StartProgress"); ++i) {
        Rt().StepFrames(1, 0.05);
        if (Bar(*screen) != seen.back()) seen.push_back(Bar(*screen));
    }
    EXPECT_FALSE(screen->IsInvoking("StartProgress"));
    ASSERT_GE(seen.size(), 3u);
    // The first step is already visible right after the gain, before another frame has run: 0.30
    // becomes 0.31.
    EXPECT_NEAR(seen[0], 0.31f, 1e-4);
    EXPECT_NEAR(seen[1], 0.32f, 1e-4);
    EXPECT_FLOAT_EQ(seen.back(), 0.45f);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_LE(seen[i - 1], seen[i]) << i;
        // A step is 0.01; the extra 0.0001 only absorbs float rounding from repeated adding.
        EXPECT_LE(seen[i] - seen[i - 1], 0.0101f) << i;
    }
    // Going from 0.31 to 0.45 in steps of 0.01 takes 15 values, so 17 leaves a little room for
    // rounding at the end but none for a bar that overshoots and returns.
    EXPECT_LE(seen.size(), 17u);

    // A gain past the last box stops at a full bar.
    gain->Num(80);
    // 45 + 80 = 125 lies beyond the full bar of 100, so the target is capped and the animation
    // must still end, at exactly 1.
    screen->UpdateProgress(gain);
    for (int i = 0; i < 200 && screen->IsInvoking("StartProgress"); ++i) Rt().StepFrames(1, 0.1);
    EXPECT_FALSE(screen->IsInvoking("StartProgress"));
    EXPECT_FLOAT_EQ(Bar(*screen), 1.0f);
}

TEST_F(TaskControlTest, WithoutAFullBarValueTheBarShowsASliverAndDoesNotAnimate) {
    // Removes the box table before the screen opens. Without a largest threshold there is nothing
    // to divide by, so the screen logs the problem and keeps the bar at its smallest value, even
    // after a gain.
    SrcFactory::t_activeContainer.reset();
    TaskControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Logged("no t_active row holds the full liveness bar"));
    auto gain = std::make_shared<ResLivenessChangeMessage>();
    gain->Num(15);
    screen->UpdateProgress(gain);
    EXPECT_FALSE(screen->IsInvoking("StartProgress"));
    EXPECT_FLOAT_EQ(Bar(*screen), 0.01f);
}

TEST_F(TaskControlTest, RowsShowProgressRewardsAndDescriptions) {
    tasks->Put(Task(1, TaskType::DailyTasks, 1, {5, 10}, {700, 701}));
    tasks->Put(Task(208, TaskType::DailyTasks, 2, {3}, {701}));
    tasks->Put(Task(4, TaskType::DailyTasks, 3, {2}, {702}));
    tasks->Put(Task(5, TaskType::DailyTasks, 4, {2}, {}));
    // The third argument of Info is the tier the task has reached, counted from 0. Task 1 is on
    // tier 1, so its target is 10 and its reward row 701, not 5 and 700. The final 3 is the race
    // named in the text of task 208.
    Serve({Info(1, 12, 1), Info(208, 1), Info(4, 0), Info(5, 0)}, 3);
    uitest::LoadLanguageTable({{"brul_task每日随机种族任务", "胜利{0}场", "胜利{0}场"},
                               {"brul_task每日新种族任务", "用{0}赢{1}场", "用{0}赢{1}场"},
                               {"brul_冬神使徒", "冬神", "冬神"}});
    LanguageTool::LoadingLanguage();
    TaskControl* screen = Open();
    ASSERT_NE(screen, nullptr);

    TaskDetail* over = RowOf(*screen, 1);
    ASSERT_NE(over, nullptr);
    // Progress 12 is above the target 10 and is shown capped, as "10 / 10" with a full slider.
    EXPECT_EQ(over->progressText->text, "10 / 10");
    EXPECT_FLOAT_EQ(over->taskSlider->value, 1.0f);
    EXPECT_TRUE(over->isGetReward);
    // Four entries: the first two are shown.
    EXPECT_EQ(over->RewardTypeList, (std::vector<std::int32_t>{0, 12, 13, 1}));
    EXPECT_EQ(over->rewardNumText->text, "x10");
    EXPECT_EQ(over->activeNumText->text, "x5");
    EXPECT_TRUE(over->aciiveImage->Owner()->ActiveSelf());

    TaskDetail* race = RowOf(*screen, 208);
    ASSERT_NE(race, nullptr);
    // The race text has two slots, filled with the race name and then the target 3; the plain text
    // used by task 1 has one slot, which takes the target 10.
    EXPECT_EQ(race->taskDesc->text, "用冬神赢3场");
    EXPECT_EQ(over->taskDesc->text, "胜利10场");
    EXPECT_EQ(race->progressText->text, "1 / 3");

    TaskDetail* gift = RowOf(*screen, 4);
    ASSERT_NE(gift, nullptr);
    // The empty list of reward row 702 is replaced by a single gift pack type, drawn at half size
    // with no amount and with the second icon hidden.
    EXPECT_EQ(gift->RewardTypeList, std::vector<std::int32_t>{TaskDetail::kGiftPackType});
    EXPECT_EQ(gift->rewardNumText->text, "");
    EXPECT_FLOAT_EQ(gift->Icon->GetTransform()->LocalScale().x, 0.5f);
    EXPECT_FALSE(gift->aciiveImage->Owner()->ActiveSelf());
    // Pressing a gift pack opens the explaining tips box instead of the bubble, so the row must
    // not count as being pressed.
    gift->OnPressMp(0);
    EXPECT_TRUE(screen->TipsBox->ActiveSelf());
    EXPECT_EQ(screen->TipsBoxText->text, LanguageTool::GetTextByKey("brul_周任务礼包提示"));
    EXPECT_FALSE(gift->isPressMp);

    // No reward id for the tier: no reward face, and a tip on it does nothing.
    TaskDetail* none = RowOf(*screen, 5);
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->Icon->Owner()->ActiveSelf());
    none->OnPressMp(0);
    EXPECT_FALSE(none->isPressMp);
}

TEST_F(TaskControlTest, AWeeklyTaskBelowItsNextTierLeavesTheClaimableSetAndItsDot) {
    tasks->Put(Task(9, TaskType::WeekTask, 1, {5, 10}, {700, 700}));
    // Progress 6 passes the first tier of 5, so the weekly task starts out claimable.
    Serve({Info(9, 6)});
    TaskControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->TaskButton(1);
    // The claimable set is keyed by the task id converted to TaskSubdivideType.
    EXPECT_TRUE(Store().WeekAvailableTask.contains(TaskSubdivideType(9)));
    EXPECT_TRUE(screen->TaskTips1->ActiveSelf());

    auto answer = std::make_shared<ResTaskRewardMessage>();
    answer->Result(0);
    // After the claim the task stands on tier 1 with target 10, and 6 is too low for it. The task
    // must leave the set, the dot must go out and the row must read "6 / 10", all from the one
    // broadcast.
    answer->Task(Info(9, 6, 1));
    Store().TaskRewardMessage(answer);  // broadcasts 200086 to the screen
    EXPECT_FALSE(Store().WeekAvailableTask.contains(TaskSubdivideType(9)));
    EXPECT_FALSE(screen->TaskTips1->ActiveSelf());
    EXPECT_EQ(RowOf(*screen, 9)->progressText->text, "6 / 10");
}

TEST_F(TaskControlTest, AClaimSendsTheTaskIdAndAGoButtonFollowsItsScreenTable) {
    tasks->Put(Task(1, TaskType::DailyTasks, 1, {5}, {700}));
    Serve({Info(1, 5)});
    TaskControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    sent.clear();
    RowOf(*screen, 1)->taskBtnOnClick();
    EXPECT_EQ(SentIds(), std::vector<std::int32_t>{107201});
    ASSERT_FALSE(sendQueue->frames.empty());
    // The message body begins 16 bytes into the frame, so decoding starts there; this proves that
    // the claim carries the right task id and not only the right message number.
    const std::vector<std::uint8_t>& frame = sendQueue->frames.back();
    ReqTaskRewardMessage asked;
    EXPECT_EQ(prototest::Decode(std::vector<std::uint8_t>(frame.begin() + 16, frame.end()), asked), 0);
    EXPECT_EQ(asked.TaskId(), 1);

    struct Case {
        std::int32_t skip;
        bool closes;
        std::vector<std::string> pve;
        std::vector<std::string> shop;
    };
    // Values 0, 19 and -1 lead nowhere: the screen stays open and no hook is called. The others
    // must both close the screen and make exactly one map or shop request.
    const std::vector<Case> cases = {
        {0, false, {}, {}},          {4, true, {}, {"shop 1"}},   {5, true, {}, {"shop 2"}},
        {6, true, {}, {"shop 3"}},   {10, true, {"map 8 1"}, {}}, {11, true, {"map 2 1"}, {}},
        {12, true, {"map 5 1"}, {}}, {13, true, {"map 6 1"}, {}}, {14, true, {"map 3 1"}, {}},
        {15, true, {"map 7 1"}, {}}, {16, true, {"map 4 1"}, {}}, {19, false, {}, {}},
        {-1, false, {}, {}},
    };
    TaskDetail* row = RowOf(*screen, 1);
    for (const Case& c : cases) {
        // The previous case may have closed the screen, so it is shown again before each click.
        screen->Show();
        pve->calls.clear();
        shop->calls.clear();
        auto go = Task(1, TaskType::DailyTasks, 1, {5}, {700}, c.skip);
        row->mTaskInfo = go;
        // With isGetReward false the same button follows the task's go value instead of sending a
        // claim, so the row can be reused for each case by swapping its task.
        row->isGetReward = false;
        row->taskBtnOnClick();
        EXPECT_EQ(screen->TaskCanvas->ActiveSelf(), !c.closes) << c.skip;
        EXPECT_EQ(pve->calls, c.pve) << c.skip;
        EXPECT_EQ(shop->calls, c.shop) << c.skip;
    }
}

// The lobby's ask for its social form, counted; the form itself is the social layer's.
class SocialFormAsks : public RecordingSocialHooks {
public:
    // The empty reference leaves the lobby without a form to show, so the count is the only trace
    // of the request.
    engine::Ref<UISocialForm> SocialFormOf(engine::SceneObject*) override {
        ++asks;
        return {};
    }
    int asks = 0;
};

// The go buttons that lead to the lobby's own screens, each tapped by a finger on the row's button: the
// task screen closes and the lobby opens the screen of the row's table value.
TEST_F(TaskControlTest, AGoButtonTappedOpensTheLobbyScreenOfItsTableValue) {
    // Counts exact matches in the call log, which lets a case insist on one call instead of merely
    // some call.
    auto recorded = [](const std::string& entry) {
        const auto& log = CallLog::Entries();
        return static_cast<std::size_t>(std::count(log.begin(), log.end(), entry));
    };
    RecordingCardHooks& cards = RecordingCardHooks::InSlot();
    // The card manager object has to be in the hook before LoadCardManagerUI runs, and it starts
    // hidden so that the go button is what brings it up.
    cards.cardManagerObject = engine::SceneObject::CreateUi("UICardManagerForm");
    cards.cardManagerObject->SetActive(false);
    lobby->LoadCardManagerUI();
    engine::Ref<engine::SceneObject> worldMap(engine::SceneObject::CreateUi("WorldMap"));
    lobby->m_worldMap = worldMap->AddComponent<NewWorldMap>();
    RecordingPvpHooks::InSlot().tournamentExists = true;
    auto social = std::make_shared<SocialFormAsks>();
    AppHook<SocialHooks>::Set(social);

    struct Case {
        std::int32_t skip;
        std::function<void()> check;
    };
    // The checks capture locals by reference and run right after their own tap, when the recorders
    // hold only what that tap caused.
    const Case cases[] = {
        {1, [&] { EXPECT_EQ(recorded("UIManager.Open PvpControl"), 1u); }},
        {2, [&] { EXPECT_EQ(recorded("SceneTournament.ShowTournamentList"), 1u); }},
        {3, [&] { EXPECT_EQ(shop->calls, std::vector<std::string>{"shop 0"}); }},
        {7,
         [&] {
             EXPECT_EQ(recorded("CardControl.Show"), 1u);
             // The card manager comes back to the lobby, which stays under it.
             EXPECT_EQ(cards.shownLastCavas.TryGet(), lobby->GameMainCanvasObj.TryGet());
             EXPECT_TRUE(lobby->GameMainCanvasObj->ActiveSelf());
         }},
        {8, [&] { EXPECT_TRUE(worldMap->ActiveSelf()); }},
        {9,
         [&] {
             // Value 9 opens the world map like value 8 and then asks for map 1 on top of it.
             EXPECT_TRUE(worldMap->ActiveSelf());
             EXPECT_EQ(pve->calls, std::vector<std::string>{"map 1 1"});
         }},
        {17,
         [&] {
             EXPECT_EQ(recorded("UIManager.Open UIHonorForm"), 1u);
             const std::vector<std::int32_t> ids = SentIds();
             EXPECT_EQ(std::count(ids.begin(), ids.end(), ReqPlayerHonorMessage::ID), 1);
         }},
        {18, [&] { EXPECT_EQ(social->asks, 1); }},
    };
    tasks->Put(Task(1, TaskType::DailyTasks, 1, {5}, {700}));
    Serve({Info(1, 0)});
    TaskControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Hit testing needs a UiInput; one is created only if the scene has none yet.
    if (engine::UiInput::Current() == nullptr) engine::SceneObject::Create("EventSystem")->AddComponent<engine::UiInput>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skip);
        screen->Show();
        Frames(1);
        // The row is looked up again after Show and a frame instead of being kept from an earlier
        // case.
        TaskDetail* row = RowOf(*screen, 1);
        ASSERT_NE(row, nullptr);
        row->mTaskInfo = Task(1, TaskType::DailyTasks, 1, {5}, {700}, c.skip);
        row->isGetReward = false;
        // Targets are hidden and recorders emptied before each tap, so a screen left open or a
        // call logged by the previous case cannot satisfy this one.
        worldMap->SetActive(false);
        cards.cardManagerObject->SetActive(false);
        pve->calls.clear();
        shop->calls.clear();
        sent.clear();
        social->asks = 0;
        CallLog::Clear();
        engine::SceneObject* button = row->taskBtn->Owner();
        const std::optional<engine::Vector2> at = engine::InputDriver::ScreenPointOf(button);
        ASSERT_TRUE(at.has_value());
        engine::SceneObject* top = engine::UiInput::Current()->HitTestTop(*at).Object();
        ASSERT_NE(top, nullptr);
        // The topmost object under the finger may be a child of the button, so the test compares
        // the object that would handle the click. If something else covers the button, the case
        // stops here and names it.
        ASSERT_EQ(engine::pointer::HandlerOf(top, engine::PointerEventKind::Click), button) << "in front: " << top->Name();
        engine::InputDriver finger(Rt());
        finger.Press(*at);
        finger.Release();
        EXPECT_FALSE(screen->TaskCanvas->ActiveSelf());
        c.check();
    }
    engine::SceneObject::Destroy(worldMap.TryGet());
}

TEST_F(TaskControlTest, TheLongPressBubbleShowsAfterItsDelayAndHidingLeavesNoAnchor) {
    tasks->Put(Task(1, TaskType::DailyTasks, 1, {5}, {700}));
    Serve({Info(1, 0)});
    TaskControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    TaskDetail* row = RowOf(*screen, 1);
    row->OnPressMp(0);
    EXPECT_EQ(screen->ActiveText->text, LanguageTool::GetTextByKey("brul_金币图标tips提示"));
    // 0.05 s is too short for the bubble; two more frames bring the hold to 0.15 s, which is
    // enough. The text is already set at the press, before the bubble shows.
    Rt().StepFrames(1, 0.05);
    EXPECT_FALSE(screen->ActiveObj->ActiveSelf());
    Rt().StepFrames(2, 0.05);
    EXPECT_TRUE(screen->ActiveObj->ActiveSelf());
    ASSERT_NE(row->tran.TryGet(), nullptr);
    // The bubble is placed by an anchor object that the press creates under the pressed icon;
    // release and hiding must both remove it.
    EXPECT_EQ(row->tran->GetTransform()->Parent(), row->Icon->GetTransform());

    row->OnUnPressMp(0);
    Frames(1);
    EXPECT_EQ(row->tran.TryGet(), nullptr);
    EXPECT_FALSE(screen->ActiveObj->ActiveSelf());
    // The screen's own liveness icon waits longer than a row icon: no anchor after 0.3 s, but one
    // after 0.4 s.
    screen->OnPressMp(0);
    Rt().StepFrames(3, 0.1);
    EXPECT_EQ(screen->tran.TryGet(), nullptr);  // 0.3 s: not yet
    Rt().StepFrames(1, 0.1);
    ASSERT_NE(screen->tran.TryGet(), nullptr);

    // Hidden mid-press: both anchors go.
    screen->HideTask();
    Frames(1);
    EXPECT_EQ(row->tran.TryGet(), nullptr);
    EXPECT_EQ(screen->tran.TryGet(), nullptr);
    EXPECT_EQ(engine::SceneObject::Find("TipAnchor"), nullptr);
}

TEST_F(TaskControlTest, LivenessAwardItemsFollowTheLivenessStateAndClaimOncePerClick) {
    TaskControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->m_awardMap.size(), 3u);
    auto state = std::make_shared<ResLivenessMessage>();
    state->WeekLiveness(60);
    // At 60 liveness, box 1 is already claimed, box 2 has reached its threshold of exactly 60 and
    // is claimable, and box 3 still needs 100.
    for (auto [id, reward] : {std::pair{1, 1}, std::pair{2, 0}, std::pair{3, 0}}) {
        auto info = std::make_shared<LivenessRewardInfo>();
        info->RewardId(id);
        info->Reward(reward);
        state->Rewards().push_back(info);
    }
    auto stray = std::make_shared<LivenessRewardInfo>();
    stray->RewardId(9);  // no such box: ignored
    state->Rewards().push_back(stray);
    std::vector<std::vector<std::int32_t>> tips;
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::ActiveTip,
        Callback<std::vector<std::int32_t>>([&tips](std::vector<std::int32_t> have) { tips.push_back(have); }));
    Store().LivenessInfoRefresh(state);
    // The broadcast lists the ids of the boxes already claimed, here only box 1, and is sent once
    // per refresh.
    EXPECT_EQ(tips, std::vector<std::vector<std::int32_t>>{{1}});

    auto item = [&](std::int32_t id) { return screen->m_awardMap[id]->GetComponent<LivenessAwardItem>(); };
    EXPECT_EQ(item(1)->state, BoxState::Claimed);
    EXPECT_EQ(item(2)->state, BoxState::Claimable);
    EXPECT_EQ(item(3)->state, BoxState::NotClaimable);
    EXPECT_EQ(item(3)->rewardText->text, "100");
    EXPECT_TRUE(item(1)->openBox->ActiveSelf());
    EXPECT_FALSE(item(1)->unOpenBox->ActiveSelf());
    EXPECT_FALSE(item(3)->mask->ActiveSelf());  // the last box
    EXPECT_TRUE(item(2)->mask->ActiveSelf());

    sent.clear();
    boxes->boxes.clear();
    item(1)->boxButton->Press();  // claimed: nothing
    EXPECT_TRUE(SentIds().empty());
    EXPECT_TRUE(boxes->boxes.empty());
    item(2)->boxButton->Press();
    item(2)->boxButton->Press();
    // A click does not change the item's state, so two clicks before an answer send two claims.
    EXPECT_EQ(SentIds(), (std::vector<std::int32_t>{107203, 107203}));
    item(3)->boxButton->Press();
    // Box 3 cannot be claimed yet, so its click opens an explanation, and as the last box it uses
    // its own title and text.
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, "brul_精致宝箱");
    EXPECT_EQ(boxes->boxes[0].text, "brul_精致宝箱提示");

    // Lower the liveness: box 2 now explains itself with the plain box texts.
    state->WeekLiveness(10);
    Store().LivenessInfoRefresh(state);
    item(2)->boxButton->Press();
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[1].title, "brul_宝箱");
    EXPECT_EQ(boxes->boxes[1].text, "brul_活跃度宝箱提示");

    // The store's claim answer asks for a fresh liveness state.
    sent.clear();
    auto answer = std::make_shared<ResLivenessRewardMessage>();
    answer->Result(0);
    Store().GetLivenessRewardCallBack(answer);
    EXPECT_EQ(SentIds(), std::vector<std::int32_t>{107202});
}

TEST_F(TaskControlTest, AFingerOnATaskBoxShowsItsTipUntilReleaseAndTheReleaseClaimsOrExplains) {
    TaskControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    if (engine::UiInput::Current() == nullptr) engine::SceneObject::Create("EventSystem")->AddComponent<engine::UiInput>();
    engine::Transform* row = screen->TaskCanvas->GetTransform()->Find("TaskBoxes");
    ASSERT_NE(row, nullptr);
    engine::InputDriver finger(Rt());
    auto boxAt = [&](std::int32_t index) -> TaskBoxItem* {
        // The boxes are found by object name under the task canvas, so these names are part of
        // what the test relies on.
        engine::Transform* t = row->Find("TaskBox" + std::to_string(index));
        return t != nullptr ? t->Owner()->GetComponent<TaskBoxItem>() : nullptr;
    };
    // Presses the box where a finger would; false when something else is in front of it.
    auto press = [&](TaskBoxItem& box) {
        const std::optional<engine::Vector2> at = engine::InputDriver::ScreenPointOf(box.Owner());
        if (!at) return false;
        engine::SceneObject* top = engine::UiInput::Current()->HitTestTop(*at).Object();
        if (top == nullptr || engine::pointer::HandlerOf(top, engine::PointerEventKind::Down) != box.Owner()) {
            ADD_FAILURE() << "in front: " << (top != nullptr ? top->Name() : "nothing");
            return false;
        }
        // The finger stays down after this helper returns true, so the caller has to release it
        // before pressing again.
        finger.Press(*at);
        return true;
    };

    // The thresholds come from the screen's box list; the fourth box has no row in these tables.
    struct Case {
        std::int32_t index;
        std::string amount;
    };
    for (const Case& c : {Case{1, "20"}, Case{2, "60"}, Case{3, "100"}, Case{4, ""}}) {
        SCOPED_TRACE(c.index);
        TaskBoxItem* box = boxAt(c.index);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->mItemindex, c.index);
        EXPECT_EQ(box->RewardAmount->text, c.amount);
        EXPECT_EQ(box->CurrentType, c.index == 4 ? BoxSize::BigBox : BoxSize::SmallBox);
        sent.clear();
        ASSERT_TRUE(press(*box));
        EXPECT_TRUE(box->isPressMp);
        // The text depends on the box index and is ready at the press; only the bubble's
        // appearance waits, and three frames of 0.05 s are enough for it.
        EXPECT_EQ(screen->ActiveText->text, LanguageTool::GetTextByKey(TaskBoxItem::TipKey(c.index)));
        EXPECT_FALSE(screen->ActiveObj->ActiveSelf()) << "the tip waits for a held press";
        Rt().StepFrames(3, 0.05);
        EXPECT_TRUE(screen->ActiveObj->ActiveSelf());
        ASSERT_NE(box->tran.TryGet(), nullptr);
        EXPECT_EQ(box->tran->GetTransform()->Parent(), box->Owner()->GetTransform());

        // Not claimable (nothing has made it so): the release hides the tip and the click explains the box.
        finger.Release();
        EXPECT_FALSE(box->isPressMp);
        EXPECT_FALSE(screen->ActiveObj->ActiveSelf());
        // The reference is empty straight after the release, while the search for the anchor by
        // name is made only after a further frame.
        EXPECT_EQ(box->tran.TryGet(), nullptr);
        EXPECT_TRUE(box->Tipsbox->ActiveSelf());
        EXPECT_TRUE(SentIds().empty());
    }
    Frames(1);
    EXPECT_EQ(engine::SceneObject::Find("TipAnchor"), nullptr);

    // A claimable box: the next press hides its explanation, the release claims it once by its id.
    TaskBoxItem* box = boxAt(2);
    // Sets the state directly on the box instead of going through the store, so the claim below
    // depends on the box alone.
    box->UpdateState(BoxClaimState::Claimable);
    EXPECT_TRUE(box->BoxEffect->ActiveSelf());
    sent.clear();
    // Emptied so that the last frame read below can only come from this claim.
    sendQueue->frames.clear();
    ASSERT_TRUE(press(*box));
    EXPECT_FALSE(box->Tipsbox->ActiveSelf());
    finger.Release();
    ASSERT_EQ(SentIds(), std::vector<std::int32_t>{ReqLivenessRewardMessage::ID});
    const std::vector<std::uint8_t>& frame = sendQueue->frames.back();
    ReqLivenessRewardMessage asked;
    EXPECT_EQ(prototest::Decode(std::vector<std::uint8_t>(frame.begin() + 16, frame.end()), asked), 0);
    EXPECT_EQ(asked.RewardId(), 2);
    EXPECT_FALSE(box->Tipsbox->ActiveSelf());
    // One claim per claimable state: the second tap explains instead.
    ASSERT_TRUE(press(*box));
    finger.Release();
    EXPECT_EQ(SentIds().size(), 1u);
    EXPECT_TRUE(box->Tipsbox->ActiveSelf());
}

TEST_F(TaskControlTest, AFingerHeldOnTheLivenessIconOrARowsRewardIconShowsItsTipUntilRelease) {
    // Reward row 701 starts with types 0 and 12, gold and liveness, so both icons of the row are
    // there to be pressed.
    tasks->Put(Task(1, TaskType::DailyTasks, 1, {5}, {701}));
    Serve({Info(1, 0)});
    TaskControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    Frames(1);
    if (engine::UiInput::Current() == nullptr) engine::SceneObject::Create("EventSystem")->AddComponent<engine::UiInput>();
    TaskDetail* row = RowOf(*screen, 1);
    ASSERT_NE(row, nullptr);
    struct Case {
        const char* name;
        engine::SceneObject* icon;
        std::string tip;
        int framesBefore;  // 0.1 s frames still too short for the tip, after the press's own frame
    };
    // The press itself takes a frame of 0.02 s. The liveness icon is still waiting at 0.32 s and
    // shows its tip by 0.42 s; the row icons are waiting at 0.02 s and show theirs by 0.12 s.
    const std::vector<Case> cases{
        {"liveness icon", screen->activePng->Owner(), "brul_活跃图标tips提示", 3},
        {"first reward (gold)", row->Icon->Owner(), "brul_金币图标tips提示", 0},
        {"second reward (liveness)", row->aciiveImage->Owner(), "brul_活跃图标tips提示", 0},
    };
    engine::InputDriver finger(Rt(), 0.02);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<engine::Vector2> at = engine::InputDriver::ScreenPointOf(c.icon);
        ASSERT_TRUE(at.has_value());
        engine::SceneObject* top = engine::UiInput::Current()->HitTestTop(*at).Object();
        ASSERT_NE(top, nullptr);
        ASSERT_EQ(engine::pointer::HandlerOf(top, engine::PointerEventKind::Down), c.icon) << "in front: " << top->Name();
        finger.Press(*at);
        EXPECT_EQ(screen->ActiveText->text, LanguageTool::GetTextByKey(c.tip));
        Rt().StepFrames(c.framesBefore, 0.1);
        EXPECT_FALSE(screen->ActiveObj->ActiveSelf()) << "the tip waits for a held press";
        Rt().StepFrames(1, 0.1);
        EXPECT_TRUE(screen->ActiveObj->ActiveSelf());
        finger.Release();
        // The bubble is hidden by the release itself, with no extra frame; the anchor is checked
        // one frame later, so no case leaves one behind for the next.
        EXPECT_FALSE(screen->ActiveObj->ActiveSelf());
        Frames(1);
        EXPECT_EQ(engine::SceneObject::Find("TipAnchor"), nullptr);
    }
}

}  // namespace TaskControl_test
