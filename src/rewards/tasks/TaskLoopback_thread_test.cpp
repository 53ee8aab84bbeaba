// The task screen against the local game server on loopback: opening it asks for the liveness state, the
// server answers with the tasks and the liveness, a tap on a complete row claims it on the real link and
// the server's answer ends the overlay, shows the rewards and moves the row on.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "support/app/AppLinkTestFixture.h"
#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/TaskHooks.h"
#include "support/app/player/PlayerTestTables.h"
#include "config/SrcFactory.h"
#include "engine/ui/Selectable.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "protocol/task/TaskMessages.h"
#include "rewards/RewardsSetup.h"
#include "rewards/RewardsServices.h"
#include "rewards/tasks/TaskControl.h"
#include "rewards/tasks/TaskDetail.h"
#include "rewards/tasks/TaskSystem.h"
#include "support/rewards/tasks/TaskTestSupport.h"
#include "support/rewards/welfare/WelfareTestSupport.h"
#include "support/LocalGameServer.h"
#include "support/NetHookDoubles.h"
#include "support/WaitBounds.h"

namespace TaskLoopback_thread_test {

using tasktest::Info;

class CountingOverlay : public LoadingTipHookDouble {
public:
    void BeginLoading(std::int32_t) override { ++begins; }
    void ShowReconnect() override {}
    void HideReconnect() override {}
    void EndLoading() override { ++ends; }
    int begins = 0;
    int ends = 0;
};

class TaskOnTheLinkTest : public apptest::LinkedAppTest {
protected:
    void BeforeHub() override {
        InstallRewards();
        Hook<MessageBoxHook>::Set(popups);
        Hook<LoadingTipHook>::Set(overlay);
        auto tasks = playertest::Table(SrcFactory::t_taskContainer);
        tasks->Put(tasktest::Task(2, TaskType::DailyTasks, 1, {3, 6}, {700, 700}));
        tasks->Put(tasktest::Task(3, TaskType::DailyTasks, 2, {5}, {700}));
        auto rewards = playertest::Table(SrcFactory::t_taskrewardContainer);
        auto reward = std::make_shared<T_taskrewardBean>();
        reward->SetId(700);
        reward->SetTaskRewardLists({{0, 50}});
        rewards->Put(reward);
    }
    void TearDown() override {
        LinkedAppTest::TearDown();
        SrcFactory::Reset();
    }

    // Runs the hub's dispatch and a frame until `done` holds; bounded so a broken test cannot hang.
    bool Pump(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + testsupport::WaitBound(std::chrono::seconds(10));
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) return done();
            GameCenter::FixedUpdate(0.02f);
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    static TaskDetail* RowOf(TaskControl& screen, std::int32_t id) {
        for (const auto& ref : screen.TaskDetailList) {
            if (TaskDetail* row = ref.TryGet(); row != nullptr && row->mTaskInfo && row->mTaskInfo->Id() == id) return row;
        }
        return nullptr;
    }

    std::shared_ptr<welfaretest::Popups> popups = std::make_shared<welfaretest::Popups>();
    std::shared_ptr<CountingOverlay> overlay = std::make_shared<CountingOverlay>();
};

TEST_F(TaskOnTheLinkTest, AClaimGoesOutOnTheLinkAndTheAnswerShowsTheRewardsAndMovesTheRowOn) {
    ASSERT_NE(CurrentTaskSystem(), nullptr) << "the hub made the task store";
    // The liveness request is answered with the tasks (task 2 complete at tier 1) and the liveness state.
    server->On(ReqLivenessMessage::ID, [](LocalGameServer::Connection& c, const ServerRequest&) {
        ResTaskInfoMessage tasks;
        tasks.Tasks({Info(2, 4), Info(3, 1)});
        c.Send(tasks);
        ResLivenessMessage liveness;
        liveness.WeekLiveness(30);
        c.Send(liveness);
    });
    server->On(ReqTaskRewardMessage::ID, [](LocalGameServer::Connection& c, const ServerRequest&) {
        ResTaskRewardMessage answer;
        answer.Result(0);
        answer.Task(Info(2, 4, 1));
        answer.Rewards({tasktest::Gain(RewardType(0), 0, 50)});
        c.Send(answer);
    });

    AppHook<TaskHooks>::Current().OpenTaskControl();
    AppHook<TaskHooks>::Current().TaskShow();
    TaskControl* screen = TaskControl::Instance.TryGet();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(server->WaitForRequest(ReqLivenessMessage::ID).has_value());
    ASSERT_TRUE(Pump([screen] { return RowOf(*screen, 2) != nullptr && RowOf(*screen, 2)->isGetReward; }));

    TaskDetail* row = RowOf(*screen, 2);
    row->taskBtn->Press();
    // The claim as the server read it: the server records a request before its handler runs, so a value the
    // handler stores may not be there yet when the wait returns.
    const auto claim = server->WaitForRequest(ReqTaskRewardMessage::ID);
    ASSERT_TRUE(claim.has_value());
    const auto asked = std::dynamic_pointer_cast<ReqTaskRewardMessage>(claim->message);
    ASSERT_NE(asked, nullptr) << "the claim decodes as a task reward request";
    EXPECT_EQ(asked->TaskId(), 2);
    ASSERT_TRUE(Pump([this] { return !popups->rewardPopups.empty(); }));
    EXPECT_EQ(popups->rewardPopups, std::vector<std::size_t>{1});
    EXPECT_TRUE(popups->buff) << "a task's rewards show with the buff flag";
    EXPECT_GE(overlay->ends, 1) << "the answer ends the claim's overlay";
    // The row moved on to its second tier: 4 of 6, nothing to claim.
    ASSERT_TRUE(Pump([screen] { return RowOf(*screen, 2) != nullptr && !RowOf(*screen, 2)->isGetReward; }));
}

}  // namespace TaskLoopback_thread_test
