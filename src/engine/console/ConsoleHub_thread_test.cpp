/*
 * Runs a ConsoleHub under many logging threads and checks that no message is lost, repeated or
 * reordered within its thread. Each text carries its thread and index, so the order can be rebuilt
 * from what receivers heard. Messages reach one kind of receiver through the main thread's
 * DeliverQueued calls, the other without them. Further tests cover a receiver that logs from
 * inside its own call and replacing the current hub while others log.
 */
#include "engine/console/ConsoleHub.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "support/ConsoleCapture.h"

namespace engine {
using test::ConsoleCapture;
namespace ConsoleHub_thread_test {

constexpr int kThreads = 8;
constexpr int kPerThread = 200;

std::string TextOf(int thread, int index) {
    // Built by appending: GCC 12 at -O3 gives a false -Wrestrict on "literal" + std::string.
    std::string text = "t";
    text += std::to_string(thread);
    text += ':';
    text += std::to_string(index);
    return text;
}

// Every message from every thread arrives once, and each thread's messages keep their order.
void ExpectEachOnceInThreadOrder(const std::vector<std::string>& texts) {
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(kThreads * kPerThread));
    std::map<int, int> nextIndex;
    for (const std::string& text : texts) {
        // For "t3:17" the colon is at 2, so substr(1, 1) gives thread 3 and the rest gives index
        // 17.
        const std::size_t colon = text.find(':');
        ASSERT_NE(colon, std::string::npos) << text;
        const int thread = std::stoi(text.substr(1, colon - 1));
        const int index = std::stoi(text.substr(colon + 1));
        EXPECT_EQ(index, nextIndex[thread]) << text;
        // Continues from the index just seen, so one gap is reported once and not again for each
        // later message.
        nextIndex[thread] = index + 1;
    }
    // A thread with no messages has no map entry, so the loop below could not notice it.
    ASSERT_EQ(nextIndex.size(), static_cast<std::size_t>(kThreads));
    for (const auto& [thread, next] : nextIndex) {
        EXPECT_EQ(next, kPerThread) << "thread " << thread;
    }
}

TEST(ConsoleHubThreadTest, ConcurrentLogsReachEveryReceiverExactlyOnce) {
    ConsoleHub hub;
    hub.SetStderrEcho(false);
    ConsoleCapture capture(hub);
    std::vector<std::string> mainHeard;
    // mainHeard needs no lock as long as this runs on the main thread, which the expectation
    // checks.
    hub.OnMessage([&](const std::string& text, const std::string&, LogKind) {
        EXPECT_TRUE(hub.IsMainThread());
        mainHeard.push_back(text);
    });
    // Receivers that come and go while the others log must not disturb delivery.
    std::atomic<bool> stop{false};
    std::thread churn([&] {
        while (!stop.load()) {
            const int id = hub.OnMessageThreaded([](const std::string&, const std::string&, LogKind) {});
            hub.RemoveReceiver(id);
        }
    });

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&hub, t] {
            // Indexes 0, 50, 100 and 150 are errors: four per thread, 32 in all.
            for (int i = 0; i < kPerThread; ++i) {
                // Some errors too, so stack capture runs on several threads at once.
                hub.Log(i % 50 == 0 ? LogKind::Error : LogKind::Log, TextOf(t, i));
            }
        });
    }
    // The main thread drains while the workers are still logging.
    std::size_t drains = 0;
    while (capture.Size() < static_cast<std::size_t>(kThreads * kPerThread)) {
        hub.DeliverQueued();
        ++drains;
        std::this_thread::yield();
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Stopped only after the workers have joined, so receivers keep changing during all of the
    // logging.
    stop.store(true);
    churn.join();
    // Messages queued after the loop's last drain would otherwise be missing from mainHeard.
    hub.DeliverQueued();

    std::vector<std::string> threadedHeard;
    for (const ConsoleCapture::Entry& entry : capture.Entries()) {
        threadedHeard.push_back(entry.text);
        EXPECT_EQ(entry.kind == LogKind::Error, !entry.stack.empty()) << entry.text;
    }
    ExpectEachOnceInThreadOrder(threadedHeard);
    ExpectEachOnceInThreadOrder(mainHeard);
    EXPECT_GT(drains, 0u);
}

TEST(ConsoleHubThreadTest, ReceiverThatLogsOnWorkerThreadsDoesNotRecurse) {
    ConsoleHub hub;
    hub.SetStderrEcho(false);
    std::atomic<int> calls{0};
    hub.OnMessageThreaded([&](const std::string& text, const std::string&, LogKind) {
        calls.fetch_add(1);
        hub.Warning("echo of " + text);
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&hub, t] {
            for (int i = 0; i < 20; ++i) {
                hub.Log(TextOf(t, i));
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // 8 * 20 = 160 calls, one per worker message; an echoed warning that reached the receiver
    // again would raise the count.
    EXPECT_EQ(calls.load(), kThreads * 20);
}

TEST(ConsoleHubThreadTest, CurrentCanBeSwappedWhileOtherThreadsLog) {
    // Current is shared by the whole process, so the earlier hub is kept and put back at the end.
    const std::shared_ptr<ConsoleHub> before = ConsoleHub::Current();
    auto first = std::make_shared<ConsoleHub>();
    auto second = std::make_shared<ConsoleHub>();
    first->SetStderrEcho(false);
    second->SetStderrEcho(false);
    ConsoleCapture firstCapture(*first);
    ConsoleCapture secondCapture(*second);
    ConsoleHub::SetCurrent(first);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i) {
                // The local shared_ptr keeps the hub alive through Log even if Current is swapped
                // meanwhile.
                if (std::shared_ptr<ConsoleHub> hub = ConsoleHub::Current()) {
                    hub->Log(TextOf(t, i));
                }
            }
        });
    }
    ConsoleHub::SetCurrent(second);
    for (std::thread& thread : threads) {
        thread.join();
    }
    // How the messages split depends on timing, so only the sum, 4 * 100, is fixed.
    EXPECT_EQ(firstCapture.Size() + secondCapture.Size(), 400u);
    ConsoleHub::SetCurrent(before);
}

}  // namespace ConsoleHub_thread_test
}  // namespace engine
