/*
 * Checks routines by stepping a test runtime by hand and comparing what they wrote to one shared
 * log. Host and KnockHost supply small coroutines, nearly all of which log a line after a wait
 * ends, and Guard logs when a routine's frame is destroyed. Each fixture test starts with an empty
 * log and a fresh Host, starts routines, steps a known number of frames and then compares the log,
 * so both the order and the frame of each resume are pinned down. The last test uses a bare
 * RoutineScheduler with its own output list to compare the segments.
 */
#include "engine/routines/Routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ConsoleCapture.h"
#include "engine/objects/SceneObject.h"
#include "engine/routines/AsyncOp.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/TypeRegistry.h"
#include "support/ScopedRuntime.h"

namespace engine {
namespace Routine_test {

// Order matters as much as content here, since most tests compare the whole vector.
std::vector<std::string> g_log;

// A frame lasts 1/30 s, so 45 frames make 1.5 seconds.
void Frame(int n = 1) { test::CurrentTestRuntime().StepFrames(n, 1.0 / 30); }

// Counts its destruction, so a routine's clean-up on stop can be seen.
struct Guard {
    std::string name;
    ~Guard() { g_log.push_back(name + " cleaned"); }
};

class Host : public Script {
public:
    Routine ZeroWait() {
        g_log.push_back("first step");
        co_await Seconds{0};
        g_log.push_back("after zero wait at frame " + std::to_string(Time::FrameCount()));
    }
    Routine GameSeconds(float s) {
        co_await Seconds{s};
        g_log.push_back("game seconds");
    }
    Routine RealTime(float s) {
        co_await RealSeconds{s};
        g_log.push_back("real seconds");
    }
    Routine CountFrames() {
        // Read during the first step, before the wait is recorded, so the logged difference is the
        // exact number of frames waited.
        auto start = Time::FrameCount();
        co_await Frames{3};
        g_log.push_back("frames " + std::to_string(Time::FrameCount() - start));
    }
    Routine WaitUntil(std::shared_ptr<bool> flag) {
        // The lambda holds its own shared_ptr, so the flag lives as long as the predicate.
        // Captures are fine here because the lambda is a plain function, not a coroutine.
        Until raised{[flag] { return *flag; }};
        co_await raised;
        g_log.push_back("until");
        While held{[flag] { return *flag; }};
        co_await held;
        g_log.push_back("while");
    }
    Routine EndOfFrameWait() {
        co_await EndOfFrame{};
        g_log.push_back("end of frame " + std::to_string(Time::FrameCount()));
    }
    Routine Forever(std::string name) {
        // The guard is a local of an endless loop, so its line can appear only when the frame is
        // destroyed from outside.
        Guard guard{name};
        while (true) co_await NextFrame{};
    }
    Routine StopsItself() {
        Guard guard{"self"};
        // The first step runs inside StartRoutine, before the test has stored the handle in
        // `self`; this wait gives it time to do so.
        co_await NextFrame{};
        // The routine is in the middle of a step, so the stop is only noted. The next line still
        // runs, and the following co_await is where the routine ends.
        StopRoutine(self);
        g_log.push_back("still running until the next wait");
        co_await NextFrame{};
        g_log.push_back("never");
    }
    Routine Fails() {
        // Moves the throw out of StartRoutine and into a later pass of the world.
        co_await NextFrame{};
        throw std::runtime_error("routine broke");
    }
    Routine Child() {
        co_await Frames{2};
        g_log.push_back("child done");
    }
    Routine Parent() {
        // Needs a name: only an lvalue Routine can be awaited.
        Routine child = Child();
        co_await child;
        g_log.push_back("parent after child");
    }
    Routine WaitOther(RoutineHandle other) {
        co_await other;
        g_log.push_back("other ended");
    }
    Routine WaitOp(std::shared_ptr<AsyncOp> op) {
        co_await op;
        g_log.push_back(op->Failed() ? "op failed" : "op done");
    }
    RoutineHandle self;
};

// Keeps its waiter suspended until `open` is set, and counts the calls so a test can check how
// often it is polled.
class Knock : public CustomWait {
public:
    int polls = 0;
    bool open = false;
    bool KeepWaiting() override {
        ++polls;
        return !open;
    }
};

class KnockHost : public Script {
public:
    Routine Wait(std::shared_ptr<Knock> knock) {
        co_await knock;
        g_log.push_back("custom");
    }
};

class RoutineTest : public testing::Test {
protected:
    void SetUp() override {
        // The log is a global and would otherwise carry lines over from the test before.
        g_log.clear();
        host = SceneObject::Create("host")->AddComponent<Host>();
    }
    Host* host = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndAZeroWaitResumesNextFrame) {
    host->StartRoutine(host->ZeroWait());
    EXPECT_EQ(g_log, (std::vector<std::string>{"first step"}));
    // The wait began at frame 0, and a wait cannot end in the tick it began, so frame 1 is the
    // earliest possible.
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"first step", "after zero wait at frame 1"}));
}

TEST_F(RoutineTest, GameSecondsFollowTheScaleAndRealSecondsDoNot) {
    Time::SetScale(0);
    host->StartRoutine(host->GameSeconds(1.5f));
    host->StartRoutine(host->RealTime(1.5f));
    // 44 frames are about 1.467 s and 46 about 1.533 s. Checking on both sides of frame 45 keeps
    // rounding from deciding the result.
    Frame(44);
    EXPECT_TRUE(g_log.empty());
    Frame(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"real seconds"}));
    // With the scale at 0 the game clock stands still, so the deadline does not come closer
    // however many frames pass.
    Frame(100);
    EXPECT_EQ(g_log.size(), 1u);
    Time::SetScale(1);
    // The same 44 and 46 frames again: the whole 1.5 seconds were still left when the scale came
    // back.
    Frame(44);
    EXPECT_EQ(g_log.size(), 1u);
    Frame(2);
    EXPECT_EQ(g_log.back(), "game seconds");
}

TEST_F(RoutineTest, FramesUntilWhileEndOfFrameAndCustomWaits) {
    auto flag = std::make_shared<bool>(false);
    host->StartRoutine(host->CountFrames());
    host->StartRoutine(host->WaitUntil(flag));
    // Three frames end Frames{3}, while the Until is polled in each of them and stays closed.
    Frame(3);
    EXPECT_EQ(g_log, (std::vector<std::string>{"frames 3"}));
    *flag = true;
    Frame();
    EXPECT_EQ(g_log.back(), "until");
    // The While wait holds as long as the flag is true, so these frames add nothing to the log.
    Frame(3);
    EXPECT_EQ(g_log.back(), "until");
    *flag = false;
    Frame();
    EXPECT_EQ(g_log.back(), "while");

    auto knock = std::make_shared<Knock>();
    auto* kh = host->Owner()->AddComponent<KnockHost>();
    kh->StartRoutine(kh->Wait(knock));
    Frame(3);
    // One poll per frame, and none at the start, when the wait was only recorded.
    EXPECT_EQ(knock->polls, 3);
    knock->open = true;
    Frame();
    EXPECT_EQ(g_log.back(), "custom");

    // An end-of-frame wait resumes in the same frame, after the late stage.
    test::CurrentTestRuntime().AddStageHook(FrameStage::LateHooks, [] { g_log.push_back("late"); });
    host->StartRoutine(host->EndOfFrameWait());
    Frame();
    // The hook's line comes just before the routine's, which places the resume after the late
    // hooks of the same frame.
    EXPECT_EQ(g_log[g_log.size() - 2], "late");
    EXPECT_EQ(g_log.back(), "end of frame " + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, WaitingOnAnotherRoutineAnOperationOrAChild) {
    auto other = host->StartRoutine(host->Forever("other"));
    host->StartRoutine(host->WaitOther(other));
    Frame(5);
    EXPECT_TRUE(g_log.empty());
    // The clean-up line is written inside this call, but the waiting routine notices the end only
    // when it is next checked, hence the extra frame.
    host->StopRoutine(other);
    EXPECT_FALSE(other.IsRunning());
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"other cleaned", "other ended"}));

    g_log.clear();
    auto op = std::make_shared<AsyncOp>();
    host->StartRoutine(host->WaitOp(op));
    Frame(2);
    EXPECT_TRUE(g_log.empty());
    // A failed operation also ends the wait; the routine has to ask Failed() itself.
    op->Fail("gone");
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"op failed"}));

    g_log.clear();
    host->StartRoutine(host->Parent());
    // The child starts inside the parent's first step and ends at frame 2 of this part. The parent
    // comes earlier in the world's list, so in that frame it is checked before the child finishes
    // and resumes one frame later.
    Frame(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"child done"}));
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"child done", "parent after child"}));
}

TEST_F(RoutineTest, StopByHandleByNameAndFromInside) {
    // Registered under a name that differs from the method, so the handle reports "Spin" while the
    // guard logs the argument "b".
    test::CurrentTestRuntime().Types().Register<Host>("Host").Routine("Spin", &Host::Forever);
    auto a = host->StartRoutine(host->Forever("a"));
    auto b = host->StartRoutine("Spin", ReflectValue(std::string("b")));
    EXPECT_EQ(b.Name(), "Spin");
    EXPECT_EQ(host->RunningRoutineCount(), 2u);
    host->StopRoutine(a);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a cleaned"}));
    host->StopRoutine("Spin");
    EXPECT_EQ(g_log, (std::vector<std::string>{"a cleaned", "b cleaned"}));
    EXPECT_EQ(host->RunningRoutineCount(), 0u);

    g_log.clear();
    host->self = host->StartRoutine(host->StopsItself());
    EXPECT_TRUE(g_log.empty());
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"still running until the next wait", "self cleaned"}));
    EXPECT_FALSE(host->self.IsRunning());
    // More frames bring no further lines, so the text after the second wait is never reached.
    Frame(2);
    EXPECT_EQ(g_log.size(), 2u);

    test::ConsoleCapture capture;
    // An unknown name gives an empty handle and an error in the console, not an exception.
    EXPECT_FALSE(host->StartRoutine("NoSuch").IsValid());
    EXPECT_TRUE(capture.Contains("NoSuch", LogKind::Error));
}

TEST_F(RoutineTest, DeactivationAndDestroyEndRoutinesButDisablingDoesNot) {
    auto kept = host->StartRoutine(host->Forever("kept"));
    host->SetEnabled(false);
    Frame(2);
    EXPECT_TRUE(kept.IsRunning());
    host->SetEnabled(true);

    // Unlike disabling the script, this ends the routine within the call: the checks follow
    // without a frame between them.
    host->Owner()->SetActive(false);
    EXPECT_FALSE(kept.IsRunning());
    EXPECT_EQ(g_log, (std::vector<std::string>{"kept cleaned"}));

    test::ConsoleCapture capture;
    EXPECT_FALSE(host->StartRoutine(host->Forever("refused")).IsValid());
    EXPECT_TRUE(capture.Contains("inactive", LogKind::Warning));

    host->Owner()->SetActive(true);
    g_log.clear();
    auto doomed = host->StartRoutine(host->Forever("doomed"));
    SceneObject::Destroy(host->Owner());
    Frame();
    EXPECT_FALSE(doomed.IsRunning());
    EXPECT_EQ(g_log, (std::vector<std::string>{"doomed cleaned"}));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
    test::ConsoleCapture capture;
    auto bad = host->StartRoutine(host->Fails());
    auto good = host->StartRoutine(host->Forever("good"));
    // The throw comes in the first of these frames; the second shows that the other routine is
    // still being served.
    Frame(2);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(good.IsRunning());
    EXPECT_TRUE(capture.Contains("routine broke", LogKind::Exception));
    EXPECT_TRUE(capture.Contains("host", LogKind::Exception));
}

TEST_F(RoutineTest, AStartedRoutineCannotBeStartedAgain) {
    Routine r = host->ZeroWait();
    host->StartRoutine(std::move(r));
    // The first start took the coroutine out of `r`, leaving it empty, just like the default-built
    // Routine below.
    EXPECT_THROW(host->StartRoutine(std::move(r)), InvalidOperationError);  // NOLINT(bugprone-use-after-move)
    Routine never;
    EXPECT_THROW(host->StartRoutine(std::move(never)), InvalidOperationError);
}

// Waits before it writes, so starting it adds nothing. Both parameters are taken by value and live
// in the coroutine's frame.
Routine Ticker(std::shared_ptr<std::vector<std::string>> out, std::string name) {
    while (true) {
        co_await NextFrame{};
        out->push_back(name);
    }
}

TEST_F(RoutineTest, SchedulerSegmentsAndStartOrder) {
    auto out = std::make_shared<std::vector<std::string>>();
    RoutineScheduler scheduler;
    // Started in the reverse of the order expected below, so the result can come only from the
    // order of the passes.
    auto late = scheduler.Run(Ticker(out, "late"), RoutineSegment::Late);
    auto frame = scheduler.Run(Ticker(out, "frame"), RoutineSegment::Frame);
    auto fixed = scheduler.Run(Ticker(out, "fixed"), RoutineSegment::Fixed);
    test::CurrentTestRuntime().Step(1.0 / 30);  // one fixed step in the first frame
    EXPECT_EQ(*out, (std::vector<std::string>{"fixed", "frame", "late"}));
    EXPECT_TRUE(scheduler.Kill(frame));
    // A finished entry no longer has an owner, so a second kill reports false.
    EXPECT_FALSE(scheduler.Kill(frame));
    out->clear();
    test::CurrentTestRuntime().Step(1.0 / 30);  // two fixed steps
    // In the fixed segment NextFrame counts fixed steps, so that routine runs twice in this frame,
    // and the killed one is absent.
    EXPECT_EQ(*out, (std::vector<std::string>{"fixed", "fixed", "late"}));
    EXPECT_EQ(scheduler.Count(), 2u);
}

}  // namespace Routine_test
}  // namespace engine
