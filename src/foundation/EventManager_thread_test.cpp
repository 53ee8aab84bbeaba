/*
 * Broadcasts one key from a second thread while the main thread keeps changing that key's handler
 * list, then checks that no beat was lost. The reconnect handler stays registered throughout, so
 * each broadcast must find a listener and run it exactly once.
 */
#include "foundation/EventManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "foundation/UIEventDefine.h"

namespace EventManager_thread_test {

// Stands for the reconnect system: its heartbeat handler only sets a flag.
struct Reconnect {
    std::atomic<int> heartbeats{0};
    void OnHeart() { heartbeats.fetch_add(1, std::memory_order_relaxed); }
};

struct Screen {
    void OnEvent() {}
};

// The heartbeat broadcasts from the network thread while the main thread registers and unregisters.
TEST(EventManagerThreadTest, HeartbeatBroadcastsFromAnotherThread) {
    EventManager& bus = EventManager::Instance();
    Reconnect reconnect;
    bus.RegisterEventHandle(UIEventDefine::UIHeartTesting, Callback<>(&reconnect, &Reconnect::OnHeart));

    constexpr int kBeats = 2000;
    std::atomic<bool> done{false};
    int listened = 0;
    std::thread network([&] {
        // Only this thread writes the plain int; the main thread reads it after join, which orders
        // the accesses.
        for (int i = 0; i < kBeats; ++i) listened += bus.Broadcast(UIEventDefine::UIHeartTesting) ? 1 : 0;
        done = true;
    });

    std::vector<Screen> screens(16);
    int rounds = 0;
    // Runs until the beats are finished, but at least 50 rounds even if the other thread ends
    // early.
    while (!done || rounds < 50) {
        for (Screen& s : screens) bus.RegisterEventHandle(UIEventDefine::UIHeartTesting, Callback<>(&s, &Screen::OnEvent));
        for (Screen& s : screens) bus.RegisterEventHandle(UIEventDefine::UIRefreshBook, Callback<>(&s, &Screen::OnEvent));
        bus.Broadcast(UIEventDefine::UIRefreshBook);
        for (Screen& s : screens) bus.UnRegisterEventHandle(UIEventDefine::UIHeartTesting, Callback<>(&s, &Screen::OnEvent));
        // In the other rounds the list persists, and registering the same screens again adds
        // nothing.
        if (rounds % 10 == 0) bus.UnRegisterType(UIEventDefine::UIRefreshBook);
        ++rounds;
    }
    network.join();

    EXPECT_EQ(listened, kBeats);
    EXPECT_EQ(reconnect.heartbeats.load(), kBeats);
    // Each round removes the screens it added to this key, so only the reconnect handler remains.
    EXPECT_EQ(bus.HandlerCount(UIEventDefine::UIHeartTesting), 1u);
}

}  // namespace EventManager_thread_test
