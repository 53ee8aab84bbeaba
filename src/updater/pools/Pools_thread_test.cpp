#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/updater/pools/PoolTestKit.h"
#include "updater/UpdaterServices.h"
#include "updater/pools/HttpThreadPool.h"
#include "updater/pools/NormalThreadPool.h"
#include "updater/pools/ThreadPool.h"
#include "updater/pools/ThreadReaper.h"

namespace Pools_thread_test {

using Quorvan::Update::DataLevel;

TEST(UpdaterPoolsStress, NoLostWakeUpCleanStopAndThreadsBackToBaseline) {
    const int baseline = Quorvan::Update::test::ProcessThreadCount();
    ASSERT_GT(baseline, 0);
    constexpr int kProducers = 4;
    constexpr int kPerProducer = 500;
    std::atomic<int> served{0};
    Quorvan::Update::test::PoolRecorder finished;
    {
        Quorvan::Update::ThreadPool<int> pool(4, [&](int) {
            if (served.fetch_add(1) + 1 == kProducers * kPerProducer) finished.Done("all");
        });
        std::vector<std::thread> producers;
        for (int p = 0; p < kProducers; ++p) {
            producers.emplace_back([&pool, p] {
                for (int i = 0; i < kPerProducer; ++i) {
                    pool.AddData(i, static_cast<DataLevel>((i + p) % 5), false);
                    // One producer keeps pausing and resuming, racing the workers' looks and waits.
                    if (p == 0 && i % 7 == 0) pool.Pause();
                    if (p == 0 && i % 7 == 3) pool.Resume();
                }
            });
        }
        for (std::thread& t : producers) t.join();
        pool.Resume();
        ASSERT_TRUE(finished.WaitCount(1)) << served.load();
        pool.WaitForFinish();
    }
    {
        std::atomic<int> normal{0};
        Quorvan::Update::NormalThreadPool<int> pool(4, [&](int) { normal.fetch_add(1); });
        std::vector<std::thread> producers;
        for (int p = 0; p < kProducers; ++p) {
            producers.emplace_back([&pool] {
                for (int i = 0; i < kPerProducer; ++i) pool.AddData(i);
            });
        }
        for (std::thread& t : producers) t.join();
        pool.WaitForFinish();
        EXPECT_EQ(normal.load(), kProducers * kPerProducer);
    }
    {
        std::atomic<int> http{0};
        Quorvan::Update::HttpThreadPool<int> pool(4, [&](int) { http.fetch_add(1); });
        for (int i = 0; i < 1000; ++i) pool.addTask(i);
        pool.waitWhileWorking();
        EXPECT_EQ(http.load(), 1000);
    }
    // A pool given up under its lock leaves its threads to the reaper; the reset joins them.
    auto leftOver = std::make_unique<Quorvan::Update::ThreadPool<int>>(3, [](int) {});
    leftOver->WaitForFinish();
    EXPECT_GT(Quorvan::Update::ThreadReaper::Pending(), 0u);
    ResetUpdaterStatics();
    EXPECT_EQ(Quorvan::Update::ThreadReaper::Pending(), 0u);
    leftOver.reset();
    ResetUpdaterStatics();
    EXPECT_EQ(Quorvan::Update::test::ProcessThreadCount(), baseline);
}

}  // namespace Pools_thread_test
