/*
 * Runs joins and log calls from several threads at once and checks that no text is mixed with
 * another thread's. Each thread compares its own joins, and after all have ended the main thread
 * checks the captured lines by count and content, since their order is not fixed.
 */
#include "foundation/FLogger.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/ConsoleCapture.h"

namespace FLogger_thread_test {

using engine::Boxed;

// Eight threads join and log at once: every join and every line is one thread's whole text.
TEST(FLoggerThreadTest, ConcurrentJoinsStayWhole) {
    engine::test::ConsoleCapture capture;
    FLogger::isWriteLog = true;
    constexpr int kThreads = 8;
    constexpr int kRounds = 200;
    std::vector<std::thread> threads;
    // Each thread writes only its own slot, so the counts need no lock; they are read after the
    // joins.
    std::vector<int> torn(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &torn] {
            const std::vector<Boxed> args = {Boxed(std::int32_t{t}), Boxed(std::string(40, char('a' + t)))};
            const std::string expected = std::to_string(t) + "  " + std::string(40, char('a' + t)) + "  ";
            for (int i = 0; i < kRounds; ++i) {
                if (FLogger::Combine(args) != expected) ++torn[t];
                FLogger::Log(args);
            }
        });
    }
    for (auto& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(torn[t], 0) << t;

    std::set<std::string> allowed;
    for (int t = 0; t < kThreads; ++t) allowed.insert(std::to_string(t) + "  " + std::string(40, char('a' + t)) + "  ");
    const auto entries = capture.Entries();
    // Combine writes no line, so only the Log calls count: 8 * 200 = 1600.
    EXPECT_EQ(entries.size(), static_cast<std::size_t>(kThreads * kRounds));
    for (const auto& e : entries) EXPECT_TRUE(allowed.count(e.text)) << e.text;
}

}  // namespace FLogger_thread_test
