/*
 * Checks that a platform call made on a worker thread can answer a component on the main thread.
 * The handler runs inside the worker's call and queues two texts; neither reaches the receiver
 * until the main thread steps the runtime.
 */
#include "engine/platform/ScriptedPlatformHost.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/TypeRegistry.h"
#include "support/ScopedRuntime.h"

namespace engine {
namespace ScriptedPlatformHost_thread_test {

class WorkerReceiver : public Script {
public:
    void OnAnswer(std::string text) { got.push_back(std::to_string(Time::FrameCount()) + " " + text); }
    std::vector<std::string> got;
};

TEST(ScriptedPlatformHostThreads, AnswersFromAWorkerArriveOnTheMainThreadAfterTheirDelay) {
    auto& rt = test::CurrentTestRuntime();
    rt.Types().Register<WorkerReceiver>("WorkerReceiver").Method("OnAnswer", &WorkerReceiver::OnAnswer);
    auto* receiver = SceneObject::Create("SdkCallback")->AddComponent<WorkerReceiver>();
    ScriptedPlatformHost host;
    host.On("Worker", "Ask", [](const PlatformCall&) {
        ScriptedPlatformHost::Answer(0, "SdkCallback", "OnAnswer", "now");
        ScriptedPlatformHost::Answer(0.15, "SdkCallback", "OnAnswer", "later");
        return PlatformValue();
    });
    std::thread worker([&host] { host.CallStatic("Worker", "Ask"); });
    // Joining first ensures both answers are queued before frame 1.
    worker.join();
    // Frame 1 takes both posts: "now" is sent at once, "later" waits 0.15 game seconds from there.
    rt.StepFrames(4, 0.1);
    // Counted from frame 1, 0.1 s have passed at frame 2 and 0.2 at frame 3, which is past 0.15,
    // so "later" arrives in frame 4.
    const std::vector<std::string> expected = {"2 now", "4 later"};
    EXPECT_EQ(receiver->got, expected);
    EXPECT_EQ(host.CallsTo("Worker", "Ask").size(), 1u);
}

}  // namespace ScriptedPlatformHost_thread_test
}  // namespace engine
