#include "foundation/kit/FPSCounter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/Clock.h"
#include "foundation/kit/ProfilerAPI.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"

namespace FPSCounter_test {

using Common::FPSCounter;

engine::FakeClock& TestClock() {
    return dynamic_cast<engine::FakeClock&>(engine::test::CurrentTestRuntime().GetClock());
}

// One engine frame of 1 ms, with `extraMs` more on the clock before it; Update is called twice.
void Frame(FPSCounter& counter, double extraMs = 0) {
    TestClock().Advance(extraMs / 1000.0);
    engine::test::CurrentTestRuntime().Step(0.001);
    counter.Update();
    counter.Update();
}

// Three frames that take `ms` on the clock in all.
void Window(FPSCounter& counter, double ms) {
    Frame(counter);
    Frame(counter);
    Frame(counter, ms - 3);
}

TEST(FPSCounterTest, Windows) {
    struct Case {
        float weight;
        std::vector<double> windowsMs;
        float fps;
        float avg;
        float lastDelta;
    };
    const std::vector<Case> cases = {
        {0.75f, {}, 0.0f, 30.0f, 1.0f / 30.0f},
        {0.75f, {100}, 30.0f, 30.0f, 0.1f},
        {0.75f, {100, 50}, 60.0f, 52.5f, 0.05f},
        {2.0f, {100, 50}, 60.0f, 60.0f, 0.05f},   // clamped to 1: the last window
        {-1.0f, {100, 50}, 60.0f, 30.0f, 0.05f},  // clamped to 0: the average stays
    };
    for (const Case& k : cases) {
        FPSCounter::SetAvgFPSWeight(k.weight);
        FPSCounter counter;
        for (double ms : k.windowsMs) Window(counter, ms);
        EXPECT_FLOAT_EQ(counter.fps(), k.fps) << k.weight << " x" << k.windowsMs.size();
        EXPECT_FLOAT_EQ(counter.avgFps(), k.avg) << k.weight << " x" << k.windowsMs.size();
        EXPECT_FLOAT_EQ(counter.lastDeltaFrameTime(), k.lastDelta) << k.weight << " x" << k.windowsMs.size();
        FPSCounter::ResetStatics();
    }
}

TEST(FPSCounterTest, ZeroWindowIsInfiniteAndFramesCountOnce) {
    FPSCounter counter;
    // Three frames that take 0.3 ms in all read as a window of 0 ms.
    for (int i = 0; i < 3; ++i) {
        engine::test::CurrentTestRuntime().Step(0.0001);
        counter.Update();
    }
    EXPECT_TRUE(std::isinf(counter.fps()));
    EXPECT_EQ(counter.lastDeltaFrameTime(), 0.0f);

    // Many calls in two frames are two frames: the window is not complete.
    Frame(counter);
    for (int i = 0; i < 10; ++i) counter.Update();
    Frame(counter);
    EXPECT_TRUE(std::isinf(counter.fps()));
    Frame(counter, 27);
    EXPECT_FLOAT_EQ(counter.fps(), 100.0f);
}

TEST(FPSCounterTest, LoadingSectionsNestAndResetEachFrame) {
    FPSCounter counter;
    EXPECT_TRUE(counter.EndLoading());  // none open
    EXPECT_EQ(counter.loadingTimeMSPerFrame(), 0);
    EXPECT_TRUE(counter.BeginLoading());
    TestClock().Advance(0.010);
    EXPECT_TRUE(counter.BeginLoading());
    TestClock().Advance(0.005);
    EXPECT_TRUE(counter.EndLoading());
    EXPECT_EQ(counter.loadingTimeMSPerFrame(), 5);
    EXPECT_TRUE(counter.EndLoading());
    EXPECT_EQ(counter.loadingTimeMSPerFrame(), 20);  // the inner 5 ms again inside the outer 15
    EXPECT_TRUE(counter.EndLoading());
    EXPECT_EQ(counter.loadingTimeMSPerFrame(), 20);
    Frame(counter);
    EXPECT_EQ(counter.loadingTimeMSPerFrame(), 0);
    // The stopwatches were reset: a new section counts only its own time.
    counter.BeginLoading();
    TestClock().Advance(0.002);
    counter.EndLoading();
    EXPECT_EQ(counter.loadingTimeMSPerFrame(), 2);
}

TEST(FrameTimeSmootherTest, AveragesTheLatestFifteen) {
    Common::FrameTimeSmoother s;
    EXPECT_TRUE(std::isnan(s.Get()));
    EXPECT_FLOAT_EQ(s.Add(1).Add(2).Add(3).Get(), 2.0f);
    s.Clear();
    for (int i = 1; i <= 20; ++i) s.Add(static_cast<float>(i));
    EXPECT_FLOAT_EQ(s.Get(), 13.0f);
    for (int i = 0; i < 16; ++i) s.Add(4);
    EXPECT_FLOAT_EQ(s.Get(), 4.0f);
}

TEST(ProfilerAPITest, CallbacksRunAndTheirFailuresAreLogged) {
    using OrnKit::Base::ProfilerAPI;
    std::vector<std::string> calls;
    ProfilerAPI::BeginSample("none set");  // nothing happens
    ProfilerAPI::Func_BeginSample = [&](const std::string& name) { calls.push_back("begin " + name); };
    ProfilerAPI::Func_EndSample = [&] { calls.push_back("end"); };
    ProfilerAPI::BeginSample("draw");
    ProfilerAPI::EndSample();
    EXPECT_EQ(calls, (std::vector<std::string>{"begin draw", "end"}));

    engine::test::ConsoleCapture capture;
    ProfilerAPI::Func_Open = [] { throw std::runtime_error("open failed"); };
    ProfilerAPI::Func_EndSample = [] { throw std::runtime_error("end failed"); };
    EXPECT_NO_THROW(ProfilerAPI::Open());
    EXPECT_NO_THROW(ProfilerAPI::EndSample());
    EXPECT_TRUE(capture.Contains("open failed", engine::LogKind::Exception));
    EXPECT_TRUE(capture.Contains("end failed", engine::LogKind::Error));
    ProfilerAPI::ResetStatics();
}

}  // namespace FPSCounter_test
