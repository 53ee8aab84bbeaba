// The handlers of the task and liveness messages against recording hook fakes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/ModesTasksRanksTestSupport.h"
#include "protocol/task/TaskHandlers.h"
#include "support/ConsoleCapture.h"

namespace TaskHandlers_test {

using modestest::Calls;
using modestest::Kept;
using modestest::ModesFakes;
using prototest::RunHandler;

// Makes an `M`, lets `fill` set its fields, runs handler `H` on it and returns the same pointer,
// so a test can compare the object it sent with the one a fake kept or a listener heard.
template <class H, class M>
std::shared_ptr<M> RunOn(const std::function<void(M&)>& fill = {}) {
    auto m = std::make_shared<M>();
    // Calling an empty std::function throws, so without a `fill` the step is skipped and the
    // message keeps its default fields.
    if (fill) fill(*m);
    RunHandler<H>(m);
    return m;
}

// Takes the fields in the record's order: Task(208, 4, 1) is task 208 with a progress count of 4
// and one tier already claimed.
std::shared_ptr<TaskInfo> Task(std::int32_t id, std::int32_t rate, std::int32_t reward) {
    auto t = std::make_shared<TaskInfo>();
    t->TaskId(id);
    t->Rate(rate);
    t->Reward(reward);
    return t;
}

// Each answer reaches its one task-system operation, as the very message the handler held.
TEST(TaskHandlersTest, EachAnswerReachesItsTaskSystemOperation) {
    struct Case {
        const char* call;
        // A function rather than a ready message, because the handler must run after the loop has
        // set up the fakes; the base type lets different messages share one table.
        std::function<std::shared_ptr<const Message>()> run;
    };
    const Case cases[] = {
        {"SetTaskInfo",
         [] {
             return RunOn<ResTaskInfoHandler, ResTaskInfoMessage>([](ResTaskInfoMessage& m) {
                 m.Tasks({Task(208, 3, 1), Task(5, 0, 0)});
                 m.TaskRace(4);
             });
         }},
        // An empty task list is the whole state too: the task system empties its lists.
        {"SetTaskInfo", [] { return RunOn<ResTaskInfoHandler, ResTaskInfoMessage>(); }},
        {"TaskChange",
         [] {
             return RunOn<ResTaskChangeHandler, ResTaskChangeMessage>(
                 [](ResTaskChangeMessage& m) { m.Task(Task(208, 4, 1)); });
         }},
        {"TaskRewardMessage",
         [] {
             return RunOn<ResTaskRewardHandler, ResTaskRewardMessage>([](ResTaskRewardMessage& m) {
                 // A claim with a non-zero result is forwarded like any other; the handler does
                 // not look at it.
                 m.Task(Task(208, 4, 2));
                 m.Result(2);
             });
         }},
        {"LivenessInfoRefresh",
         [] {
             return RunOn<ResLivenessHandler, ResLivenessMessage>([](ResLivenessMessage& m) { m.WeekLiveness(120); });
         }},
        {"GetLivenessRewardCallBack",
         [] {
             return RunOn<ResLivenessRewardHandler, ResLivenessRewardMessage>(
                 [](ResLivenessRewardMessage& m) { m.Result(1); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // New fakes for each case, so `calls` and `kept` hold nothing from the case before.
        ModesFakes f;
        engine::test::ConsoleCapture capture;
        const std::shared_ptr<const Message> sent = c.run();
        EXPECT_EQ(f.calls, Calls{c.call});
        EXPECT_EQ(f.tasks->kept, Kept{sent});
        // With its hook in place, a handler has no reason to write to the console.
        EXPECT_EQ(capture.Size(), 0u);
    }
}

// The liveness change is a broadcast of the message itself; the task system is not called.
TEST(TaskHandlersTest, ALivenessChangeIsBroadcastOnceWithTheMessage) {
    ModesFakes f;
    std::vector<std::shared_ptr<const ResLivenessChangeMessage>> heard;
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UILivenessChange,
        Callback<std::shared_ptr<const ResLivenessChangeMessage>>(
            [&heard](std::shared_ptr<const ResLivenessChangeMessage> m) { heard.push_back(std::move(m)); }));
    auto m = RunOn<ResLivenessChangeHandler, ResLivenessChangeMessage>([](ResLivenessChangeMessage& c) { c.Num(10); });
    // ASSERT ends the test here if nothing was heard, before `heard[0]` would read past an empty
    // vector.
    ASSERT_EQ(heard.size(), 1u);
    // Comparing shared pointers compares addresses, so a copy with the same `num` would fail this
    // check.
    EXPECT_EQ(heard[0], m);
    EXPECT_EQ(heard[0]->Num(), 10);
    EXPECT_EQ(f.calls, Calls{});
    EXPECT_TRUE(f.tasks->kept.empty());
}

}  // namespace TaskHandlers_test
