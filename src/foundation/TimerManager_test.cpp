/*
 * Drives timers through the shared manager with hand-picked step lengths and checks when handlers
 * run, when a timer leaves the list and which position a new one gets. Tests that look at ids
 * count from position 0, so they need a manager without timers from earlier tests. The handlers
 * capture locals by reference and may run only while their test's body does. The last test covers
 * TimeTicker, which is updated directly and does not involve the manager.
 */
#include "foundation/TimerManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "foundation/FLogger.h"
#include "foundation/TimeTicker.h"
#include "support/ConsoleCapture.h"

namespace TimerManager_test {

TimerManager& Manager() { return TimerManager::Instance(); }
// Steps all listed timers at once. OnFixedUpdate is protected, so the call goes through the base's
// public FixedUpdate.
void Step(float dt) { Manager().FixedUpdate(dt); }

TEST(TimerTest, TicksAtTheIntervalAndCountsAgainFromZero) {
    auto timer = Manager().NewTimer(5, 0, false);
    int ticks = 0;
    timer->mTickHandler = [&] { ++ticks; };
    Step(1);
    EXPECT_EQ(ticks, 0);  // a new timer is stopped
    timer->Start();
    std::vector<int> tickSteps;
    for (int step = 1; step <= 12; ++step) {
        const int before = ticks;
        Step(1);
        if (ticks != before) tickSteps.push_back(step);
    }
    // The count returns to zero at steps 5 and 10, and steps 11 and 12 leave the 2 seconds checked
    // next.
    EXPECT_EQ(tickSteps, (std::vector<int>{5, 10}));
    EXPECT_EQ(timer->CurTickTime(), 2.0f);

    // 2 + 4.5 = 6.5 passes the interval of 5 once: one tick, and the remaining 1.5 is not kept.
    Step(4.5f);  // past the interval: the excess is dropped
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(timer->CurTickTime(), 0.0f);

    auto now = Manager().NewTimer(5, 0, false);
    int nowTicks = 0;
    now->mTickHandler = [&] { ++nowTicks; };
    now->StartNow();
    // StartNow has preset 5 seconds, so even 0.02 more is enough for a tick.
    Step(0.02f);
    EXPECT_EQ(nowTicks, 1);
    now->Stop();
    Step(10);
    EXPECT_EQ(nowTicks, 1);
    // Execute ignores the stopped state, unlike the step of 10 seconds before it.
    now->Execute();
    EXPECT_EQ(nowTicks, 2);
}

TEST(TimerTest, ALimitedLifeEndsOnceAndTheTimerLeavesTheList) {
    auto timer = Manager().NewTimer(1, 3, false);
    int ticks = 0;
    int ends = 0;
    timer->mTickHandler = [&] { ++ticks; };
    timer->mHandlerOnMaxLife = [&] { ++ends; };
    timer->Start();
    Step(1);
    Step(1);
    Step(1);  // life 3 reached, not exceeded
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer->IsDead);
    // The elapsed life is now 4, which is greater than 3, so the timer dies. It keeps its position
    // until the next pass collects it.
    Step(1);
    EXPECT_TRUE(timer->IsDead);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(ticks, 3);  // no tick in the step that ends the life
    EXPECT_EQ(Manager().TimerAt(0), timer);
    Step(1);
    EXPECT_EQ(Manager().TimerAt(0), nullptr);
    EXPECT_EQ(ends, 1);
}

TEST(TimerTest, AnAutoResetLifeRestartsStoppedAndKeepsTheInterval) {
    auto timer = Manager().NewTimer(2, 3, true);
    int ticks = 0;
    int ends = 0;
    timer->mTickHandler = [&] { ++ticks; };
    timer->mHandlerOnMaxLife = [&] { ++ends; };
    timer->Start();
    // With interval 2 and life 3, step 2 ticks and step 3 only reaches the life. Step 4 exceeds
    // it, so the interval that is full again at that step brings no second tick.
    for (int i = 0; i < 4; ++i) Step(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(timer->IsStop());
    EXPECT_FALSE(timer->IsDead);
    EXPECT_EQ(timer->TickTime, 2.0f);
    EXPECT_EQ(timer->CurrentTime(), 0.0f);
    // The reset left the timer stopped, so it needs a new Start before it counts again.
    timer->Start();
    Step(1);
    EXPECT_EQ(ticks, 1);  // not at every step: the interval is kept
    Step(1);
    EXPECT_EQ(ticks, 2);
}

TEST(TimerTest, FreedPositionsAreReusedOldestFirst) {
    auto a = Manager().NewTimer(1, 0, false);
    auto b = Manager().NewTimer(1, 0, false);
    auto c = Manager().NewTimer(1, 0, false);
    EXPECT_EQ(c->TimerId, 2);
    Manager().RemoveTimer(a);
    Manager().RemoveTimerById(1);
    // Were id 1 queued twice, the third timer created below would get position 1 as well, not 3.
    Manager().RemoveTimerById(1);  // the second removal of the same id frees nothing
    // 7 lies beyond the three positions and -1 below them; both are ignored without effect on the
    // queue.
    Manager().RemoveTimerById(7);
    Manager().RemoveTimerById(-1);
    auto d = Manager().NewTimer(1, 0, false);
    auto e = Manager().NewTimer(1, 0, false);
    // The queue held 0 and 1 and is now empty, so this timer is appended at position 3.
    auto f = Manager().NewTimer(1, 0, false);
    EXPECT_EQ(d->TimerId, 0);
    EXPECT_EQ(e->TimerId, 1);
    EXPECT_EQ(f->TimerId, 3);
    EXPECT_EQ(Manager().TimerAt(0), d);
    EXPECT_EQ(Manager().TimerAt(1), e);
    Manager().RemoveTimerById(1);
    EXPECT_EQ(Manager().TimerAt(1), nullptr);
    EXPECT_EQ(Manager().TimerAt(0), d);
    EXPECT_EQ(Manager().Timers().size(), 4u);  // the list never shrinks
}

TEST(TimerTest, RemovingAnAbsentTimerLogsWhenLoggingIsOn) {
    // Has the same id as the listed timer but is another object, so the search by pointer does not
    // find it.
    auto stray = std::make_shared<Timer>(0, 1, 0, false);
    // The list must not be empty, because RemoveTimer returns from an empty list without logging.
    Manager().NewTimer(1, 0, false);
    engine::test::ConsoleCapture capture;
    Manager().RemoveTimer(stray);
    EXPECT_EQ(capture.Size(), 0u);
    FLogger::isWriteLog = true;
    Manager().RemoveTimer(stray);
    EXPECT_TRUE(capture.Contains("timeManager异常 ", engine::LogKind::Log));
    // A null timer is turned away before the log line, so the capture still holds one entry.
    Manager().RemoveTimer(nullptr);
    EXPECT_EQ(capture.Size(), 1u);
}

TEST(TimerTest, AThrowingHandlerEndsThePass) {
    // The order of creation matters: the dead timer comes before the throwing one and is collected
    // before the pass breaks off, and the last one lies behind the failure.
    auto first = Manager().NewTimer(1, 0, false);
    auto dead = Manager().NewTimer(1, 0, false);
    auto thrower = Manager().NewTimer(1, 0, false);
    auto later = Manager().NewTimer(1, 0, false);
    int firstTicks = 0;
    int laterTicks = 0;
    bool fail = true;
    first->mTickHandler = [&] { ++firstTicks; };
    thrower->mTickHandler = [&] {
        if (fail) throw std::runtime_error("handler");
    };
    later->mTickHandler = [&] { ++laterTicks; };
    for (const auto& t : {first, dead, thrower, later}) t->Start();
    dead->SetDead();
    EXPECT_THROW(Step(1), std::runtime_error);
    EXPECT_EQ(firstTicks, 1);
    EXPECT_EQ(laterTicks, 0);
    EXPECT_EQ(later->CurrentTime(), 0.0f);
    EXPECT_EQ(Manager().TimerAt(1), dead);  // collected, not yet removed

    fail = false;
    engine::test::ConsoleCapture capture;
    FLogger::isWriteLog = true;
    // The dead timer is collected a second time here. Had the earlier collection been kept, it
    // would be removed twice, and the second removal would log.
    Step(1);
    EXPECT_EQ(laterTicks, 1);
    EXPECT_EQ(Manager().TimerAt(1), nullptr);
    EXPECT_EQ(capture.Size(), 0u);  // removed once, without a complaint
}

TEST(TimerTest, HandlersMayAddAndRemoveTimersDuringAPass) {
    std::shared_ptr<Timer> added;
    int addedTicks = 0;
    auto maker = Manager().NewTimer(1, 0, false);
    maker->mTickHandler = [&] {
        // Lets the handler act once; a second run would replace `added` and create another timer.
        if (added) return;
        added = Manager().NewTimer(1, 0, false);
        added->mTickHandler = [&] { ++addedTicks; };
        added->StartNow();
        // The handler removes its own timer while it runs. The pass holds its own pointer, and
        // `maker` is captured by reference, so the handler does not own the timer that stores it.
        Manager().RemoveTimer(maker);
    };
    maker->Start();
    Step(1);
    EXPECT_EQ(addedTicks, 1);  // after the current position: stepped in the same pass
    EXPECT_EQ(Manager().TimerAt(0), nullptr);
    Manager().RemoveAll();
    EXPECT_EQ(Manager().TimerAt(1), nullptr);
    TimerManager::Uninitialize();
}

TEST(TimeTickerTest, CallsBackAtOnceThenEveryInterval) {
    int calls = 0;
    TimeTicker ticker(2, Callback<>([&] { ++calls; }), true);
    ticker.Update(0.5f);
    EXPECT_EQ(calls, 1);
    std::vector<int> at;
    for (int i = 1; i <= 8; ++i) {
        const int before = calls;
        ticker.Update(0.5f);
        if (calls != before) at.push_back(i);
    }
    // After the immediate first call, four updates of 0.5 make up the interval of 2 each time.
    EXPECT_EQ(at, (std::vector<int>{4, 8}));

    ticker.SetEnable(false);
    // Five seconds while disabled bring no call and do not count towards the interval after
    // enabling: 1.5 is still too short, and 0.5 more completes it.
    ticker.Update(5);
    EXPECT_EQ(calls, 3);
    ticker.SetEnable(true);
    EXPECT_TRUE(ticker.GetEnable());
    ticker.Update(1.5f);
    EXPECT_EQ(calls, 3);  // a full interval first
    ticker.Update(0.5f);
    EXPECT_EQ(calls, 4);

    ticker.Reset(0);  // keeps the interval of 2
    // 1.9 stays below the kept interval of 2; an interval of 0 would have called here.
    ticker.Update(1.9f);
    EXPECT_EQ(calls, 4);
    ticker.Reset(1);
    ticker.Update(1);
    EXPECT_EQ(calls, 5);

    TimeTicker idle(1, nullptr, true);
    idle.Update(5);  // no callback: nothing
    // Built disabled, so even the immediate first call does not come, and the count stays at 5.
    TimeTicker off(1, Callback<>([&] { ++calls; }), false);
    off.Update(5);
    EXPECT_EQ(calls, 5);
}

}  // namespace TimerManager_test
