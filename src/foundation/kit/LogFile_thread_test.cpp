/*
 * Stress tests that drive the log writer from many threads and then judge it mostly by the files
 * it leaves. The checks lean on two facts: each entry of a group carries a number counted from 0,
 * and messages name their thread and step, so a lost, repeated or reordered entry shows up as a
 * wrong number or a short set. Files are read only after Exit has returned. The last two tests
 * call Exit or Dispose while other threads are still logging.
 */
#include "foundation/kit/LogFile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "support/foundation/kit/LogFileTestSupport.h"

namespace LogFile_thread_test {

using kittest::KitRuntime;
using kittest::ReadFile;

// The entry numbers of a group file, in file order.
std::vector<int> NumbersIn(const std::string& text) {
    // "<0> x <1> y" gives {0, 1}. A '<' with no '>' ends the scan, and std::stoi throws on text
    // that is not a number, so messages must not contain '<' themselves.
    std::vector<int> numbers;
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string::npos) {
        const std::size_t close = text.find('>', at);
        if (close == std::string::npos) break;
        numbers.push_back(std::stoi(text.substr(at + 1, close - at - 1)));
        // Resuming at the '>' moves the search past the '<' just read, which keeps the loop from
        // finding it again.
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
                // The parity of i picks the group, so each thread gives 200 entries to each one
                // and a group ends with 8 * 200 = 1600.
                logger->GLog(i % 2 == 0 ? "even" : "odd", "t{0} i{1}", t, i);
                // Passes are asked for at i = 0, 100, 200 and 300, so flushing overlaps with the
                // other threads' logging.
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
        // Number i at position i rules out gaps, repeats and swaps in one check.
        for (std::size_t i = 0; i < numbers.size(); ++i) ASSERT_EQ(numbers[i], static_cast<int>(i)) << group;
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            // Only message lines start with 't'. The set drops duplicates, so 3200 distinct lines
            // out of 3200 entries means that none was written twice in place of another.
            if (!line.empty() && line[0] == 't') messages.insert(line);
        }
    }
    EXPECT_EQ(messages.size(), static_cast<std::size_t>(kThreads * kPerThread)) << "no entry lost or repeated";
}

// Producers alternate between two loggers with a group of the same name (each thread finds again the
// group it last used, which here always belongs to the other logger) while another thread shuts the files,
// counts the queues and asks for passes: the one file gets every entry of each logger once, each logger's
// in its own number order.
TEST(LogFileThreads, TwoLoggersInTurnWithFilesShutMeanwhileLoseNoEntry) {
    KitRuntime kit;
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    constexpr int kTotal = kThreads * kPerThread;
    LogFile first;
    LogFile second;
    first._EngineLogFile();
    second._EngineLogFile();
    std::atomic<bool> done{false};
    std::thread closer([&] {
        while (!done.load()) {
            first.CloseStreams();
            second.CloseStreams();
            // The counts are still moving here, so only the upper bound of 2000 can be checked;
            // the exact totals wait until the threads have joined.
            EXPECT_LE(first.GetGroup("shared")->QueuedCount(), static_cast<std::size_t>(kTotal));
            EXPECT_LE(second.GetGroup("shared")->TotalCount(), kTotal);
            first.Flush();
        }
    });
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                first.GLog("shared", "a t{0} i{1}", t, i);
                second.GLog("shared", "b t{0} i{1}", t, i);
            }
        });
    }
    for (auto& p : producers) p.join();
    // Set only after the producers have joined, so the closer can shut files during the whole of
    // the writing.
    done.store(true);
    closer.join();
    EXPECT_EQ(first.GetGroup("shared")->TotalCount(), kTotal);
    EXPECT_EQ(second.GetGroup("shared")->TotalCount(), kTotal);
    const std::string path = LogFile::OutDir() + "/shared.txt";
    // Both loggers write to the same path, so both must exit before it is read.
    first.Exit();
    second.Exit();

    // Each entry is its header line "<n> time" and its message line; the message names the logger.
    std::map<char, std::vector<int>> numbers;
    std::map<char, std::set<std::string>> messages;
    std::istringstream lines(ReadFile(path));
    std::string header;
    std::string message;
    while (std::getline(lines, header)) {
        if (header.find('<') == std::string::npos) continue;
        ASSERT_TRUE(std::getline(lines, message));
        ASSERT_FALSE(message.empty());
        // For "<12> time", open is 0 and '>' is at 3, so the number is the 3 - 0 - 1 = 2
        // characters after the '<'.
        const std::size_t open = header.find('<');
        numbers[message[0]].push_back(std::stoi(header.substr(open + 1, header.find('>') - open - 1)));
        messages[message[0]].insert(message);
    }
    for (const char logger : {'a', 'b'}) {
        ASSERT_EQ(numbers[logger].size(), static_cast<std::size_t>(kTotal)) << logger;
        for (std::size_t i = 0; i < numbers[logger].size(); ++i) {
            ASSERT_EQ(numbers[logger][i], static_cast<int>(i)) << logger;
        }
        EXPECT_EQ(messages[logger].size(), static_cast<std::size_t>(kTotal)) << logger << ": no entry lost or repeated";
    }
    // A line torn or mixed between the loggers could start with another character and would add a
    // third key.
    EXPECT_EQ(numbers.size(), 2u);
}

TEST(LogFileThreads, ExitWhileProducersWriteJoinsAndLeavesAGaplessPrefix) {
    KitRuntime kit;
    auto logger = Common::ULogFile::sharedInstance();
    std::atomic<bool> stop{false};
    std::atomic<int> logged{0};
    std::vector<std::thread> producers;
    for (int t = 0; t < 8; ++t) {
        producers.emplace_back([&] {
            // stop is set only after Exit has returned, so Log calls run before, during and after
            // the shutdown.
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

    // How many entries made it before the shutdown is not fixed, so the test asks only for at
    // least one and for numbers that run from 0 without a gap.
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
                // Fetched anew in each round, because any of the four threads may have disposed
                // the previous one. Another thread may also dispose it between this line and the
                // Log call, which must cope with that.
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
