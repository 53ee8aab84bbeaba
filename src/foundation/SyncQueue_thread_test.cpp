/*
 * Runs SyncQueue under real contention, once with many producers and once with many consumers.
 * Each test joins its threads before reading the final results, so the expectations run on the
 * main thread alone.
 */
#include "foundation/SyncQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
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
        // The producer number is captured by value because the loop variable changes while the
        // threads run; the queue is shared by reference and outlives the joins.
        producers.emplace_back([&q, p] {
            for (int i = 0; i < kItems; ++i) q.Enqueue({p, i});
        });
    }
    std::vector<int> next(kProducers, 0);
    int received = 0;
    bool ordered = true;
    while (received < kProducers * kItems) {
        // Only this thread removes items, so a count above zero cannot fall before Dequeue, which
        // therefore does not throw.
        if (q.Count() == 0) {
            std::this_thread::yield();
            continue;
        }
        auto [p, i] = q.Dequeue();
        // next[p] is the index expected from producer p; a lost, repeated or reordered item breaks
        // the match.
        ordered = ordered && i == next[p];
        next[p] = i + 1;
        ++received;
    }
    for (auto& t : producers) t.join();
    EXPECT_TRUE(ordered);
    EXPECT_EQ(next, std::vector<int>(kProducers, kItems));
    EXPECT_EQ(q.Count(), 0);
}

// Four consumers draining one queue through TryDequeue: every item is taken exactly once.
TEST(SyncQueueThreadTest, ConsumersTakeEachItemOnce) {
    constexpr int kConsumers = 4;
    constexpr int kItems = 20000;
    SyncQueue<int> q;
    // The queue is filled before any consumer starts, so an empty result from TryDequeue means
    // drained and a consumer can stop.
    for (int i = 0; i < kItems; ++i) q.Enqueue(i);
    std::vector<std::vector<int>> taken(kConsumers);
    std::vector<std::thread> consumers;
    for (int c = 0; c < kConsumers; ++c) {
        // Each thread appends to its own vector, which needs no lock because the outer vector is
        // not resized meanwhile.
        consumers.emplace_back([&q, &mine = taken[static_cast<std::size_t>(c)]] {
            while (auto item = q.TryDequeue()) mine.push_back(*item);
        });
    }
    for (auto& t : consumers) t.join();
    std::vector<int> all;
    for (const auto& mine : taken) {
        EXPECT_TRUE(std::is_sorted(mine.begin(), mine.end()));  // each consumer sees the queue's order
        all.insert(all.end(), mine.begin(), mine.end());
    }
    std::sort(all.begin(), all.end());
    std::vector<int> expected(kItems);
    std::iota(expected.begin(), expected.end(), 0);
    // Comparing with 0 to 19999 exposes both missing and duplicated items.
    EXPECT_EQ(all, expected);
    EXPECT_EQ(q.Count(), 0);
}

}  // namespace SyncQueue_thread_test
