#include "foundation/kit/LogFile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "foundation/kit/LogFileTestSupport.h"

namespace LogFile_thread_test {

using kittest::KitRuntime;
using kittest::ReadFile;

// The entry numbers of a group file, in file order.
std::vector<int> NumbersIn(const std::string& text) {
    std::vector<int> numbers;
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string::npos) {
        const std::size_t close = text.find('>', at);
        if (close == std::string::npos) break;
        numbers.push_back(std::stoi(text.substr(at + 1, close - at - 1)));
        at = close;
    }
    return numbers;
}

TEST(LogFileThreads, EveryEntryOfEightProducersIsWrittenOnceInNumberOrder) {
    KitRuntime kit;
    constexpr int kThreads = 8;
    constexpr int kPerThread = 400;
    auto logger = Common::ULogFile::sharedInstance();
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([&logger, t] {
            for (int i = 0; i < kPerThread; ++i) {
                logger->GLog(i % 2 == 0 ? "even" : "odd", "t{0} i{1}", t, i);
                if (i % 100 == 0) logger->Flush();
            }
        });
    }
    for (auto& p : producers) p.join();
    const std::string dir = LogFile::OutDir();
    logger->Exit();

    std::set<std::string> messages;
    for (const char* group : {"even", "odd"}) {
        const std::string text = ReadFile(dir + "/" + group + ".txt");
        const std::vector<int> numbers = NumbersIn(text);
        ASSERT_EQ(numbers.size(), static_cast<std::size_t>(kThreads * kPerThread / 2)) << group;
        for (std::size_t i = 0; i < numbers.size(); ++i) ASSERT_EQ(numbers[i], static_cast<int>(i)) << group;
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            if (!line.empty() && line[0] == 't') messages.insert(line);
        }
    }
    EXPECT_EQ(messages.size(), static_cast<std::size_t>(kThreads * kPerThread)) << "no entry lost or repeated";
}

TEST(LogFileThreads, ExitWhileProducersWriteJoinsAndLeavesAGaplessPrefix) {
    KitRuntime kit;
    auto logger = Common::ULogFile::sharedInstance();
    std::atomic<bool> stop{false};
    std::atomic<int> logged{0};
    std::vector<std::thread> producers;
    for (int t = 0; t < 8; ++t) {
        producers.emplace_back([&] {
            while (!stop.load()) {
                logger->Log("spin");
                logged.fetch_add(1);
            }
        });
    }
    while (logged.load() < 2000) std::this_thread::yield();
    const std::string dir = LogFile::OutDir();
    logger->Exit();
    stop.store(true);
    for (auto& p : producers) p.join();
    logger->Dispose();

    const std::vector<int> numbers = NumbersIn(ReadFile(dir + "/default.txt"));
    ASSERT_FALSE(numbers.empty());
    for (std::size_t i = 0; i < numbers.size(); ++i) ASSERT_EQ(numbers[i], static_cast<int>(i));
}

TEST(LogFileThreads, SharedInstanceRacesWithDisposeWithoutHandingOutADisposedLogger) {
    KitRuntime kit;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                auto logger = Common::ULogFile::sharedInstance();
                logger->Log("x");
                if (i % 10 == 0) logger->Dispose();
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_FALSE(Common::ULogFile::sharedInstance()->disposed());
}

}  // namespace LogFile_thread_test
