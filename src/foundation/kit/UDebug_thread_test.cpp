#include "foundation/kit/UDebug.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace UDebug_thread_test {

using Common::UDebug;

TEST(UDebugThreads, CountersStayExactWhileTheSwitchFlips) {
    constexpr int kThreads = 8;
    constexpr int kPerThread = 200;
    testing::internal::CaptureStdout();
    std::atomic<bool> stop{false};
    std::thread flipper([&] {
        bool on = false;
        while (!stop.load()) {
            on = !on;
            UDebug::enabled(on);
        }
    });
    std::vector<std::thread> loggers;
    for (int t = 0; t < kThreads; ++t) {
        loggers.emplace_back([] {
            for (int i = 0; i < kPerThread; ++i) {
                UDebug::Log("l");
                UDebug::Assert(false);
                if (i % 4 == 0) UDebug::LogError("e");
            }
        });
    }
    for (auto& l : loggers) l.join();
    stop.store(true);
    flipper.join();
    UDebug::enabled(false);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(UDebug::assertFailCount(), kThreads * kPerThread);
    EXPECT_EQ(UDebug::errorCount(), kThreads * kPerThread / 4);
}

}  // namespace UDebug_thread_test
