#include "foundation/SyncQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

namespace SyncQueue_thread_test {

// Four producers and one consumer: every item arrives once, and each producer's items keep their order.
TEST(SyncQueueThreadTest, ProducersKeepTheirOrder) {
    constexpr int kProducers = 4;
    constexpr int kItems = 5000;
    SyncQueue<std::pair<int, int>> q;
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&q, p] {
            for (int i = 0; i < kItems; ++i) q.Enqueue({p, i});
        });
    }
    std::vector<int> next(kProducers, 0);
    int received = 0;
    bool ordered = true;
    while (received < kProducers * kItems) {
        if (q.Count() == 0) {
            std::this_thread::yield();
            continue;
        }
        auto [p, i] = q.Dequeue();
        ordered = ordered && i == next[p];
        next[p] = i + 1;
        ++received;
    }
    for (auto& t : producers) t.join();
    EXPECT_TRUE(ordered);
    EXPECT_EQ(next, std::vector<int>(kProducers, kItems));
    EXPECT_EQ(q.Count(), 0);
}

}  // namespace SyncQueue_thread_test
