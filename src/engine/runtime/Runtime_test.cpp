/*
 * Drives the runtime frame by frame and checks what becomes visible after which step. Most tests
 * create objects, queue work or add hooks, advance with Step, StepFrames or RunFor, then compare
 * counters or logs with exact expected values. Scripts defined here record their callbacks in
 * their own fields or in a global log, which a test clears before it relies on the contents.
 * Several checks depend on work sent between frames staying invisible until the next Step, so
 * moving a Step changes what is tested.
 */
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "support/ConsoleCapture.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/App.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/PlatformMessages.h"
#include "engine/runtime/StopSignal.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/TypeRegistry.h"
#include "support/ScopedRuntime.h"

namespace engine {
namespace Runtime_test {

// Counts fixed steps and keeps the delta last passed in. The check inside the callback matters
// because Time::InFixedStep can only be observed true while a step is running.
struct FixedCounter : Script {
    int fixed = 0;
    float lastFixedDelta = 0;
    void OnFixedStep(float dt) override {
        ++fixed;
        lastFixedDelta = dt;
        EXPECT_TRUE(Time::InFixedStep());
    }
};

// Takes the difference in the counter around each Step, so the result has one entry per frame and
// steps counted before the call do not matter.
std::vector<int> FixedStepsPerFrame(FixedCounter* c, int frames, double dt) {
    std::vector<int> out;
    for (int i = 0; i < frames; ++i) {
        int before = c->fixed;
        test::CurrentTestRuntime().Step(dt);
        out.push_back(c->fixed - before);
    }
    return out;
}

TEST(FrameLoop, FixedStepsFollowScaledTime) {
    auto* c = SceneObject::Create("c")->AddComponent<FixedCounter>();
    // At 30 frames a second and 0.02 s steps the frames hold 1 or 2 steps: 2, 2, 1 in turn.
    auto steps = FixedStepsPerFrame(c, 7, 1.0 / 30);
    // Time left over carries into the next frame. Frame 1 has 0.0333 s: one step, 0.0133 left.
    // Frame 2 has 0.0467: two steps, 0.0067 left. Frame 3 has 0.04: two steps, nothing left, and
    // the pattern restarts.
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 2, 1, 2, 2, 1}));
    EXPECT_FLOAT_EQ(c->lastFixedDelta, 0.02f);

    // Each frame now adds 0.1 s of scaled time, or five steps. The sum over three frames must be
    // exactly 15, while a single frame may differ by one through rounding.
    Time::SetScale(3);
    steps = FixedStepsPerFrame(c, 3, 1.0 / 30);
    for (int s : steps) EXPECT_NEAR(s, 5, 1);
    EXPECT_EQ(steps[0] + steps[1] + steps[2], 15);

    // Scale 0 stops fixed steps and scaled delta, but unscaled delta must go on.
    Time::SetScale(0);
    EXPECT_EQ(FixedStepsPerFrame(c, 5, 1.0 / 30), (std::vector<int>(5, 0)));
    EXPECT_FLOAT_EQ(Time::Delta(), 0.0f);
    EXPECT_GT(Time::UnscaledDelta(), 0.0f);

    // A stall simulates at most maxDelta of fixed time.
    Time::SetScale(1);
    // The 2 s frame is cut to 1/3 s, which holds 16 whole steps of 0.02 s. The 0.0133 s carried
    // over from earlier frames would allow a 17th, so this also pins the cap on simulated fixed
    // time.
    EXPECT_EQ(FixedStepsPerFrame(c, 1, 2.0), (std::vector<int>{16}));
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 1.0f / 3.0f);
}

TEST(FrameLoop, TimeReadsAndScaleRules) {
    auto& rt = test::CurrentTestRuntime();
    rt.StepFrames(30);
    EXPECT_EQ(Time::FrameCount(), 30);
    EXPECT_NEAR(Time::Now(), 1.0f, 1e-4);
    EXPECT_NEAR(Time::RealSinceStartup(), 1.0f, 1e-4);
    Time::SetScale(0.5f);
    rt.StepFrames(30);
    // One second at scale 1 plus one second at scale 0.5 gives 1.5 scaled and 2.0 unscaled.
    EXPECT_NEAR(Time::Now(), 1.5f, 1e-4);
    EXPECT_NEAR(Time::UnscaledNow(), 2.0f, 1e-4);

    test::ConsoleCapture capture;
    // A negative scale is refused with an error and the previous 0.5 stays in force.
    Time::SetScale(-1);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    EXPECT_TRUE(capture.Contains("negative", LogKind::Error));
}

std::vector<std::string> g_events;

// Prefixes each entry with the object's name, so one log shows both which object was called and in
// what order.
struct AppListener : Script {
    void OnAppPause(bool p) override { g_events.push_back(Name() + (p ? ":pause" : ":resume")); }
    void OnAppFocus(bool f) override { g_events.push_back(Name() + (f ? ":focus" : ":blur")); }
    void OnAppQuit() override { g_events.push_back(Name() + ":quit"); }
    void OnDestroyed() override { g_events.push_back(Name() + ":destroyed"); }
    void OnSdk(std::string text) { g_events.push_back(Name() + ":sdk " + text); }
};

TEST(FrameLoop, AppEventsReachActiveScriptsInCreationOrder) {
    g_events.clear();
    auto& rt = test::CurrentTestRuntime();
    SceneObject::Create("first")->AddComponent<AppListener>();
    SceneObject::Create("hidden")->AddComponent<AppListener>();
    SceneObject::Create("second")->AddComponent<AppListener>();
    SceneObject::Find("hidden")->SetActive(false);

    rt.Background();
    EXPECT_TRUE(g_events.empty());  // delivered at the next frame start
    rt.Step(1.0 / 30);
    // The first event reaches every active object before the second event starts, hence both blurs
    // before both pauses. The inactive object gets neither.
    EXPECT_EQ(g_events, (std::vector<std::string>{"first:blur", "second:blur", "first:pause", "second:pause"}));
    EXPECT_TRUE(App::IsPaused());
    EXPECT_FALSE(App::IsFocused());
    g_events.clear();
    rt.Foreground();
    rt.Step(1.0 / 30);
    EXPECT_EQ(g_events, (std::vector<std::string>{"first:resume", "second:resume", "first:focus", "second:focus"}));

    // Each event can also be sent alone, so either order can be tested.
    g_events.clear();
    rt.SendAppEvent(AppEvent::Pause, true);
    rt.SendAppEvent(AppEvent::Focus, false);
    rt.Step(1.0 / 30);
    EXPECT_EQ(g_events, (std::vector<std::string>{"first:pause", "second:pause", "first:blur", "second:blur"}));

    g_events.clear();
    int quitting = 0;
    auto sub = App::Quitting().AddListener([&] { ++quitting; });
    rt.SendAppEvent(AppEvent::Quit);
    rt.Step(1.0 / 30);
    EXPECT_FALSE(rt.IsRunning());
    EXPECT_EQ(quitting, 1);
    // The inactive object misses the quit callback but is still destroyed, in creation order with
    // the others.
    EXPECT_EQ(g_events, (std::vector<std::string>{"first:quit", "second:quit", "first:destroyed", "hidden:destroyed",
                                                  "second:destroyed"}));
    // Once quit has run, a post is refused with false instead of being queued.
    EXPECT_FALSE(MainThread::Post([] {}));
}

TEST(Dispatch, PostsRunAtTheNextFrameStartInOrderAndFailuresAreLogged) {
    std::vector<int> order;
    test::ConsoleCapture capture;
    EXPECT_TRUE(MainThread::Post([&] { order.push_back(1); }));
    // The throwing post sits between two good ones to show that a failure is logged and the queue
    // carries on.
    EXPECT_TRUE(MainThread::Post([] { throw std::runtime_error("post failed"); }));
    EXPECT_TRUE(MainThread::Post([&] { order.push_back(2); }));
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(MainThread::IsCurrent());
    test::CurrentTestRuntime().Step(1.0 / 30);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(capture.Contains("post failed", LogKind::Exception));
}

TEST(Dispatch, PlatformMessagesReachANamedObjectsMethodInOrder) {
    g_events.clear();
    // Messages name their method by string, so it has to be registered under that name before it
    // can be found.
    test::CurrentTestRuntime().Types().Register<AppListener>("AppListener").Method("OnSdk", &AppListener::OnSdk);
    SceneObject::Create("SdkBridge")->AddComponent<AppListener>();
    PlatformMessages::Send("SdkBridge", "OnSdk", "{\"a\":1}");
    PlatformMessages::Send("SdkBridge", "OnSdk", "second");
    PlatformMessages::Send("Nobody", "OnSdk", "lost");
    PlatformMessages::Send("SdkBridge", "Missing", "lost");
    // Capturing starts after the sends and still sees both warnings, because targets are looked up
    // at delivery in the next frame.
    test::ConsoleCapture capture;
    test::CurrentTestRuntime().Step(1.0 / 30);
    EXPECT_EQ(g_events, (std::vector<std::string>{"SdkBridge:sdk {\"a\":1}", "SdkBridge:sdk second"}));
    EXPECT_TRUE(capture.Contains("Nobody", LogKind::Warning));
    EXPECT_TRUE(capture.Contains("Missing", LogKind::Warning));
}

struct InvokeTarget : Script {
    int calls = 0;
    void Tick() { ++calls; }
};

TEST(Invokes, RunOnScaledTimeWhileDisabledAndEndAtDestroy) {
    auto& rt = test::CurrentTestRuntime();
    rt.Types().Register<InvokeTarget>("InvokeTarget").Method("Tick", &InvokeTarget::Tick);
    auto* t = SceneObject::Create("t")->AddComponent<InvokeTarget>();
    t->InvokeRepeating("Tick", 0.2f, 0.2f);
    // Neither disabling the script nor deactivating its owner may stop a pending invoke.
    t->SetEnabled(false);
    t->Owner()->SetActive(false);
    rt.RunFor(1.1);
    // Calls fall due at 0.2, 0.4, 0.6, 0.8 and 1.0 s; the next, at 1.2, lies beyond the 1.1 s run.
    EXPECT_EQ(t->calls, 5);
    EXPECT_TRUE(t->IsInvoking("Tick"));
    t->CancelInvoke("Tick");
    rt.RunFor(1.0);
    EXPECT_EQ(t->calls, 5);

    t->Invoke("Tick", 0.5f);
    rt.RunFor(0.4);
    EXPECT_EQ(t->calls, 5);
    rt.RunFor(0.2);
    EXPECT_EQ(t->calls, 6);
    // A single invoke is no longer pending after it has fired.
    EXPECT_FALSE(t->IsInvoking());

    t->InvokeRepeating("Tick", 0.1f, 0.1f);
    SceneObject::Destroy(t->Owner());
    rt.RunFor(0.5);
    test::ConsoleCapture capture;
    // An unknown method name is reported by the Invoke call itself, with no frame needed.
    SceneObject::Create("u")->AddComponent<InvokeTarget>()->Invoke("NoSuch", 0);
    EXPECT_TRUE(capture.Contains("NoSuch", LogKind::Error));
}

TEST(AppFacts, FoldersAndUrls) {
    EXPECT_EQ(App::Platform(), RuntimePlatform::Android);
    EXPECT_TRUE(App::IsMobile());
    EXPECT_FALSE(App::IsEditor());
    EXPECT_FALSE(App::PersistentDataPath().empty());
    EXPECT_EQ(App::StreamingAssetsPath(), App::DataPath() + "/StreamingAssets");
    EXPECT_TRUE(App::OpenUrl("https://example.invalid/page"));
    EXPECT_FALSE(App::OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(App::OpenUrl("javascript:alert(1)"));
    // Only the accepted address is recorded; the refused ones leave no entry.
    EXPECT_EQ(App::OpenedUrls(), (std::vector<std::string>{"https://example.invalid/page"}));
}

TEST(StopSignals, ASignalInsideTheScopeIsKeptForTheRunInsteadOfEndingTheProcess) {
    for (int signal : {SIGINT, SIGTERM}) {
        const StopSignalScope outer;
        EXPECT_EQ(StopSignalScope::Received(), 0);
        // std::raise returns only after the handler has run, so the signal can be checked straight
        // away.
        ASSERT_EQ(std::raise(signal), 0);
        EXPECT_EQ(StopSignalScope::Received(), signal);
        // A run loop's own scope inside the outer one keeps what already came.
        const StopSignalScope inner;
        EXPECT_EQ(StopSignalScope::Received(), signal);
    }
    // The next outermost scope starts afresh.
    const StopSignalScope next;
    EXPECT_EQ(StopSignalScope::Received(), 0);
}

}  // namespace Runtime_test
}  // namespace engine

namespace engine {
namespace Runtime_test {

std::vector<std::string> g_extensionLog;

struct FirstExtension {
    int value = 0;
    ~FirstExtension() { g_extensionLog.push_back("first gone"); }
};
struct SecondExtension {
    ~SecondExtension() { g_extensionLog.push_back("second gone"); }
};
struct LastWords : Script {
    void OnDestroyed() override { g_extensionLog.push_back("object gone"); }
};

// The inner block ends the runtime before the log is compared, since the entries are written
// during teardown.
TEST(Extensions, MadeOnceAndDestroyedAfterTheObjectsInReverseOrder) {
    g_extensionLog.clear();
    {
        test::ScopedRuntime rt;
        EXPECT_EQ(rt->FindExtension<FirstExtension>(), nullptr);
        rt->Extension<FirstExtension>().value = 5;
        rt->Extension<SecondExtension>();
        // Reading back 5 proves that the second call returned the existing state and did not make
        // a new one.
        EXPECT_EQ(rt->Extension<FirstExtension>().value, 5);
        SceneObject::Create("o")->AddComponent<LastWords>();
    }
    EXPECT_EQ(g_extensionLog, (std::vector<std::string>{"object gone", "second gone", "first gone"}));
}

}  // namespace Runtime_test
}  // namespace engine

namespace engine {
namespace Runtime_test {

// The outer hook reads its captures after each addition, so it must stay intact while the
// container grows. The hooks remain in the runtime and refer to these locals, which must outlive
// the last Step.
TEST(StageHooks, AHookMayAddHooksToItsOwnStage) {
    auto& rt = test::CurrentTestRuntime();
    int added = 0;
    int ranAdded = 0;
    rt.AddStageHook(FrameStage::Animation, [&] {
        // Enough additions to force the container to grow while this hook runs.
        if (added < 64) {
            for (int i = 0; i < 64; ++i, ++added) rt.AddStageHook(FrameStage::Animation, [&ranAdded] { ++ranAdded; });
        }
    });
    rt.Step(1.0 / 30);
    EXPECT_EQ(ranAdded, 0);  // from the next frame on
    rt.Step(1.0 / 30);
    EXPECT_EQ(ranAdded, 64);
}

}  // namespace Runtime_test
}  // namespace engine
