/*
 * Checks that messages logged on a worker thread stay out of the overlay's list until the main
 * thread steps a frame, and then arrive complete and in order.
 */
#include "foundation/DebugTool.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/console/Console.h"
#include "engine/prefs/Prefs.h"
#include "support/ScopedRuntime.h"

namespace DebugTool_thread_test {

TEST(DebugToolThreadTest, WorkerMessagesArriveAtTheNextFrame) {
    engine::Prefs::SetInt(DebugTool::kSettingKey, 1);
    engine::SceneObject::Create("DebugTool")->AddComponent<DebugTool>();
    engine::test::CurrentTestRuntime().Step(1.0 / 30.0);
    std::thread worker([] {
        for (int i = 0; i < 50; ++i) engine::Console::Log("from worker " + std::to_string(i));
    });
    // After the join all fifty calls have returned, so an empty list means delivery was deferred,
    // not that the worker was late.
    worker.join();
    EXPECT_TRUE(DebugTool::MessageList().empty());  // never on the logging thread
    engine::test::CurrentTestRuntime().Step(1.0 / 30.0);
    const auto kept = DebugTool::MessageList();
    ASSERT_EQ(kept.size(), 50u);
    EXPECT_EQ(kept.front(), "from worker 0 \n");
    EXPECT_EQ(kept.back(), "from worker 49 \n");
    DebugTool::ResetStatics();
}

}  // namespace DebugTool_thread_test
