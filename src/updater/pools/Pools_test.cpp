#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/updater/UpdaterTestLog.h"
#include "support/updater/pools/PoolTestKit.h"
#include "updater/download/MyThread.h"
#include "updater/pools/DataPool.h"
#include "updater/pools/HttpThreadPool.h"
#include "updater/pools/NormalThreadPool.h"
#include "updater/pools/ThreadPool.h"

namespace Pools_test {

using Quorvan::Update::DataLevel;
using Quorvan::Update::DataPool;
using Quorvan::Update::HttpThreadPool;
using Quorvan::Update::NormalThreadPool;
using Quorvan::Update::ThreadPool;
using Quorvan::Update::test::PoolGate;
using Quorvan::Update::test::PoolRecorder;
using Quorvan::Update::test::RecordedUpdateLog;

constexpr DataLevel H = DataLevel::High;
constexpr DataLevel C = DataLevel::CurScene;
constexpr DataLevel N = DataLevel::NextScene;
constexpr DataLevel L = DataLevel::Low;
constexpr DataLevel A = DataLevel::All;

// One step on a data pool: add (with fail), add to the kept-aside queue, pause, resume, clear a level.
struct PoolStep {
    enum Kind { Add, AddFail, Pause, Resume, ClearLevel };
    PoolStep(Kind k, DataLevel l, std::string i = "", bool f = false) : kind(k), level(l), item(std::move(i)), fail(f) {}
    Kind kind;
    DataLevel level;
    std::string item;
    bool fail;
};

struct DataPoolCase {
    const char* name;
    std::vector<PoolStep> steps;
    std::vector<std::string> pops;  // every PopData until none
    std::vector<std::pair<DataLevel, int>> countsBeforePop;
};

TEST(UpdaterPools, DataPoolCases) {
    using S = PoolStep;
    const std::vector<DataPoolCase> cases = {
        {"high before low", {{S::Add, L, "low"}, {S::Add, H, "high"}}, {"high", "low"}, {{H, 1}, {L, 1}}},
        {"retry before new of its level, after every high",
         {{S::Add, C, "c1"}, {S::Add, C, "c2"}, {S::Add, H, "h"}, {S::Add, C, "c-retry", true}},
         {"h", "c-retry", "c1", "c2"}, {{C, 3}, {H, 1}}},
        {"levels in order", {{S::Add, L, "l"}, {S::Add, N, "n"}, {S::Add, C, "c"}, {S::Add, H, "h"}},
         {"h", "c", "n", "l"}, {}},
        {"paused level is held and counted",
         {{S::Add, C, "c"}, {S::Add, N, "n"}, {S::Add, L, "l"}, {S::Pause, C}}, {"n", "l"}, {{C, 1}}},
        {"paused then resumed level is served",
         {{S::Add, C, "c"}, {S::Add, L, "l"}, {S::Pause, C}, {S::Resume, C}}, {"c", "l"}, {}},
        {"all levels paused", {{S::Add, H, "h"}, {S::Add, L, "l"}, {S::Pause, A}}, {}, {{H, 1}, {L, 1}}},
        {"all paused then resumed", {{S::Add, H, "h"}, {S::Add, L, "l"}, {S::Pause, A}, {S::Resume, A}},
         {"h", "l"}, {}},
        {"level All queues at low and counts nothing", {{S::Add, A, "x"}, {S::Add, N, "n"}}, {"n", "x"},
         {{A, 0}, {L, 1}}},
        {"clearing All clears nothing", {{S::Add, L, "l"}, {S::ClearLevel, A}}, {"l"}, {{L, 1}}},
        {"clearing a level empties both its queues",
         {{S::Add, C, "c"}, {S::Add, C, "cf", true}, {S::Add, L, "l"}, {S::ClearLevel, C}}, {"l"}, {{C, 0}}},
        {"kept-aside items are never served nor counted", {{S::AddFail, L, "kept"}, {S::Add, L, "l"}}, {"l"},
         {{L, 1}}},
    };
    for (const DataPoolCase& c : cases) {
        SCOPED_TRACE(c.name);
        DataPool<std::string> pool;
        for (const PoolStep& step : c.steps) {
            switch (step.kind) {
                case S::Add: pool.AddData(step.item, step.level, step.fail); break;
                case S::AddFail: pool.AddFailData(step.item); break;
                case S::Pause: pool.PauseLevel(step.level); break;
                case S::Resume: pool.ResumeLevel(step.level); break;
                case S::ClearLevel: pool.ClearQueue(step.level); break;
            }
        }
        for (const auto& [level, count] : c.countsBeforePop) {
            EXPECT_EQ(pool.GetDataCount(level), count) << static_cast<int>(level);
        }
        std::vector<std::string> pops;
        while (auto item = pool.PopData()) pops.push_back(*item);
        EXPECT_EQ(pops, c.pops);
    }
    DataPool<std::string> flags;
    flags.PauseLevel(L);
    flags.PauseLevel(C);
    EXPECT_TRUE(flags.IsBaseResPaused());
    EXPECT_TRUE(flags.IsCurScenePaused());
    flags.ResumeLevel(A);
    EXPECT_FALSE(flags.IsBaseResPaused());
    EXPECT_FALSE(flags.IsCurScenePaused());
}

TEST(UpdaterPools, ThreadPoolWithOneWorkerTakesOneItemPerWake) {
    PoolRecorder done;
    RecordedUpdateLog log;
    ThreadPool<std::string> pool(1, [&](std::string item) { done.Done(item); });
    EXPECT_TRUE(log.Has('W', "Init ThreadPool"));
    // Only the high-priority worker exists: work of other levels does not wake it; a High item does, and it
    // then takes the most urgent item and waits again while no High item is queued.
    pool.AddData("low", L, false);
    pool.AddData("next", N, false);
    pool.AddData("cur", C, false);
    pool.AddData("high", H, false);
    ASSERT_TRUE(done.WaitCount(1));
    pool.AddData("high-2", H, false);
    ASSERT_TRUE(done.WaitCount(2));
    EXPECT_EQ(done.Items(), (std::vector<std::string>{"high", "high-2"}));
    EXPECT_EQ(pool.GetDataCount(C) + pool.GetDataCount(N) + pool.GetDataCount(L), 3);
}

TEST(UpdaterPools, ThreadPoolPauseHoldsNormalWorkersButNotHighWork) {
    PoolRecorder done;
    PoolGate gate;
    RecordedUpdateLog log;
    ThreadPool<std::string> pool(2, [&](std::string item) {
        if (item == "busy") gate.Pass();
        done.Done(item);
    });
    pool.AddData("busy", L, false);
    ASSERT_TRUE(gate.WaitEntered());
    pool.Pause();
    EXPECT_TRUE(pool.IsPaused());
    gate.Open();
    ASSERT_TRUE(done.WaitCount(1));
    // The normal worker finishes its item, then waits in the pause.
    EXPECT_TRUE(log.WaitFor('D', "Thread pause : MyThread : 1"));
    pool.AddData("low-during-pause", L, false);
    pool.AddData("high-during-pause", H, false);
    ASSERT_TRUE(done.WaitCount(2));
    EXPECT_EQ(done.Items(), (std::vector<std::string>{"busy", "high-during-pause"}));
    EXPECT_EQ(pool.GetDataCount(L), 1);
    // Resuming lets the normal worker take the held item.
    pool.Resume();
    ASSERT_TRUE(done.WaitCount(3));
    EXPECT_EQ(done.Items().back(), "low-during-pause");
}

TEST(UpdaterPools, ThreadPoolWaitForFinishDoesNotWaitForABusyWorker) {
    PoolRecorder done;
    PoolGate gate;
    RecordedUpdateLog log;
    {
        ThreadPool<std::string> pool(3, [&](std::string item) {
            if (item == "busy") gate.Pass();
            done.Done(item);
        });
        // Paused, so only the high-priority worker takes work and "queued" stays queued.
        pool.Pause();
        pool.AddData("busy", H, false);
        ASSERT_TRUE(gate.WaitEntered());
        pool.AddData("queued", L, false);
        // Returns while the worker is still inside its item, and drops what is queued.
        pool.WaitForFinish();
        EXPECT_EQ(pool.GetDataCount(L), 0);
        EXPECT_EQ(pool.ThreadCount(), 0);
        gate.Open();
    }
    // The pool's end waited for its workers: the busy item finished, the queued one never ran.
    EXPECT_EQ(done.Items(), (std::vector<std::string>{"busy"}));
    EXPECT_TRUE(log.Has('D', "Thread abort: MyThread : 0"));
    EXPECT_TRUE(log.Has('D', "Thread abort: MyThread : 2"));
}

TEST(UpdaterPools, ThreadPoolWithoutWorkersOnlyQueues) {
    ThreadPool<std::string> pool(0, [](std::string) { FAIL() << "no worker should run"; });
    pool.AddData("h", H, false);
    pool.Resume();
    EXPECT_EQ(pool.GetDataCount(H), 1);
    EXPECT_EQ(pool.ThreadCount(), 0);
    pool.WaitForFinish();
    EXPECT_EQ(pool.GetDataCount(H), 0);
}

// A pool that drops the items it is told to, as the background downloader's own take does.
class SkippingPool : public ThreadPool<std::string> {
public:
    using ThreadPool::ThreadPool;
    ~SkippingPool() override { Shutdown(); }
    std::optional<std::string> PopData() override {
        std::lock_guard guard(Locker());
        while (auto item = ThreadPool::PopData()) {
            if (item->rfind("skip", 0) != 0) return item;
        }
        return std::nullopt;
    }
};

TEST(UpdaterPools, ThreadPoolTakesWorkThroughTheOverride) {
    PoolRecorder done;
    SkippingPool pool(2, [&](std::string item) { done.Done(item); });
    pool.AddData("skip-1", H, false);
    pool.AddData("keep-1", H, false);
    pool.AddData("skip-2", L, false);
    pool.AddData("keep-2", L, false);
    ASSERT_TRUE(done.WaitCount(2));
    auto items = done.Items();
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<std::string>{"keep-1", "keep-2"}));
}

TEST(UpdaterPools, NormalThreadPoolFinishesEveryItemOnce) {
    for (int threads : {0, 1, 4}) {
        SCOPED_TRACE(threads);
        PoolRecorder done;
        RecordedUpdateLog log;
        NormalThreadPool<int> pool(threads, [&](int item) { done.Done(std::to_string(item)); });
        for (int i = 0; i < 40; ++i) pool.AddData(i);
        pool.WaitForFinish();
        auto items = done.Items();
        EXPECT_EQ(items.size(), threads == 0 ? 0u : 40u);
        std::sort(items.begin(), items.end());
        EXPECT_EQ(std::adjacent_find(items.begin(), items.end()), items.end());
        EXPECT_EQ(log.Count('W'), 1u);  // "Init ThreadPool"
        for (int i = 0; i < threads; ++i) {
            EXPECT_TRUE(log.Has('D', "Thread finish: normal thread " + std::to_string(i)));
        }
    }
}

TEST(UpdaterPools, NormalThreadPoolFinishRightAfterConstruction) {
    RecordedUpdateLog log;
    NormalThreadPool<int> pool(3, [](int) {});
    pool.WaitForFinish();
    EXPECT_TRUE(log.Has('D', "Thread finish: normal thread 2"));
}

TEST(UpdaterPools, HttpThreadPoolDrainsOnWaitWhileWorking) {
    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        PoolRecorder done;
        HttpThreadPool<int> pool(threads, [&](int item) { done.Done(std::to_string(item)); });
        for (int i = 0; i < 30; ++i) pool.addTask(i);
        pool.waitWhileWorking();
        EXPECT_EQ(done.Items().size(), 30u);
    }
    HttpThreadPool<int> idle(2, [](int) {});
    idle.waitWhileWorking();  // returns once each thread has looked once
}

TEST(UpdaterPools, HttpThreadPoolStopLeavesQueuedTasks) {
    PoolRecorder done;
    PoolGate gate;
    RecordedUpdateLog log;
    HttpThreadPool<int> pool(1, [&](int item) {
        if (item == 0) gate.Pass();
        done.Done(std::to_string(item));
    });
    pool.addTask(0);
    ASSERT_TRUE(gate.WaitEntered());
    pool.addTask(1);
    pool.addTask(2);
    pool.stop();
    gate.Open();
    pool.waitWhileWorking();
    EXPECT_EQ(done.Items(), (std::vector<std::string>{"0"}));
    EXPECT_TRUE(log.Has('D', "Thread abort: download thread: 0"));
}

TEST(UpdaterPools, MyThreadPausesUntilResumed) {
    Quorvan::Update::MyThread thread(7);
    EXPECT_EQ(thread.SystemName(), "MyThread : 7");
    PoolRecorder done;
    const std::uint64_t ticket = thread.Ticket();
    thread.Start([&] {
        thread.PauseSince(ticket);
        done.Done("resumed");
    });
    thread.Resume();
    ASSERT_TRUE(done.WaitCount(1));
    std::thread t = thread.Release();
    t.join();
}

}  // namespace Pools_test
