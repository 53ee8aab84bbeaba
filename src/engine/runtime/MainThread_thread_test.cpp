/*
 * Checks that work and log lines from other threads reach the main thread only when a frame is
 * stepped, and that a runtime that has quit refuses posts. The tests join their workers before
 * calling Step, so what was queued is known by then and plain variables touched on the main thread
 * need no lock.
 */
#include "engine/runtime/MainThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/console/Console.h"
#include "support/ConsoleCapture.h"
#include "engine/runtime/PlatformMessages.h"
#include "engine/runtime/Runtime.h"
#include "support/ScopedRuntime.h"

namespace engine {
namespace MainThread_thread_test {

TEST(MainThreadThreads, PostsFromWorkersRunOnTheMainThreadAtTheNextFrame) {
    auto& rt = test::CurrentTestRuntime();
    const auto mainId = std::this_thread::get_id();
    std::vector<int> ran;  // touched only on the main thread
    // Counts workers that IsCurrent wrongly takes for the main thread, so it must stay 0.
    std::atomic<int> refusedOffThread{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&ran, mainId, t, &refusedOffThread] {
            if (MainThread::IsCurrent()) refusedOffThread.fetch_add(1);
            for (int i = 0; i < 50; ++i) {
                MainThread::Post([&ran, mainId, t, i] {
                    EXPECT_EQ(std::this_thread::get_id(), mainId);
                    // Packs worker and post number into one value: worker 2's post 7 is 2007, and
                    // 2007 / 1000 and 2007 % 1000 give them back.
                    ran.push_back(t * 1000 + i);
                });
            }
        });
    }
    for (auto& w : workers) w.join();
    EXPECT_TRUE(ran.empty());
    rt.Step(1.0 / 30);
    ASSERT_EQ(ran.size(), 200u);
    EXPECT_EQ(refusedOffThread.load(), 0);
    // Each worker's posts keep their order.
    for (int t = 0; t < 4; ++t) {
        int last = -1;
        for (int v : ran) {
            if (v / 1000 != t) continue;
            EXPECT_GT(v % 1000, last);
            last = v % 1000;
        }
    }
}

TEST(MainThreadThreads, LogsFromWorkersReachBothKindsOfReceiver) {
    auto& rt = test::CurrentTestRuntime();
    std::atomic<int> threaded{0};
    int onMain = 0;
    const auto mainId = std::this_thread::get_id();
    int a = Console::OnMessageThreaded([&threaded](const std::string& text, const std::string&, LogKind) {
        if (text == "from a worker") threaded.fetch_add(1);
    });
    int b = Console::OnMessage([&onMain, mainId](const std::string& text, const std::string&, LogKind) {
        EXPECT_EQ(std::this_thread::get_id(), mainId);
        // The text is compared because the message to "Nobody" also logs a warning during the
        // step, which must not be counted.
        if (text == "from a worker") ++onMain;
    });
    std::thread worker([] {
        Console::Log("from a worker");
        PlatformMessages::Send("Nobody", "OnSdk", "x");
    });
    worker.join();
    EXPECT_EQ(threaded.load(), 1);
    // The threaded receiver has already run on the worker, while this one waits for the next
    // frame.
    EXPECT_EQ(onMain, 0);
    rt.Step(1.0 / 30);
    EXPECT_EQ(onMain, 1);
    Console::RemoveReceiver(a);
    Console::RemoveReceiver(b);
}

TEST(MainThreadThreads, PostsAfterTheRuntimeIsGoneAreDropped) {
    std::atomic<bool> accepted{true};
    {
        test::ScopedRuntime inner;
        inner->Quit();
        inner->Step(1.0 / 30);
        // The worker must finish while `inner` is in scope, as it is that runtime's closed queue
        // that refuses the post.
        std::thread late([&accepted] { accepted = MainThread::Post([] {}); });
        late.join();
    }
    EXPECT_FALSE(accepted.load());
}

}  // namespace MainThread_thread_test
}  // namespace engine
