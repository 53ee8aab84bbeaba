/*
 * Checks SyncQueue from a single thread: item order, the copied walk, copying into a caller's
 * array, and what a failed or empty operation leaves behind. Contention between threads is not
 * exercised here.
 */
#include "foundation/SyncQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SyncQueue_test {

TEST(SyncQueueTest, FirstInFirstOut) {
    SyncQueue<std::string> q;
    EXPECT_TRUE(q.ToArray().empty());
    for (const char* s : {"a", "b", "c"}) q.Enqueue(s);
    EXPECT_EQ(q.Count(), 3);
    EXPECT_EQ(q.Peek(), "a");
    EXPECT_TRUE(q.Contains("b"));
    EXPECT_FALSE(q.Contains("z"));
    EXPECT_EQ(q.ToArray(), (std::vector<std::string>{"a", "b", "c"}));

    auto walk = q.GetEnumerator();
    q.Enqueue("d");  // the walk has its own copy
    std::vector<std::string> walked;
    while (walk.MoveNext()) walked.push_back(walk.Current());
    EXPECT_EQ(walked, (std::vector<std::string>{"a", "b", "c"}));

    EXPECT_EQ(q.Dequeue(), "a");
    EXPECT_EQ(q.Dequeue(), "b");
    std::vector<std::string> target(4, "-");
    q.CopyTo(target, 1);
    // Only "c" and "d" remain after two removals; they fill places 1 and 2, and the places around
    // them keep their "-".
    EXPECT_EQ(target, (std::vector<std::string>{"-", "c", "d", "-"}));
    q.Clear();
    EXPECT_EQ(q.Count(), 0);
}

TEST(SyncQueueTest, FailuresLeaveTheQueueUsable) {
    SyncQueue<int> q;
    EXPECT_THROW(q.Dequeue(), engine::InvalidOperationError);
    EXPECT_THROW(q.Peek(), engine::InvalidOperationError);
    q.Enqueue(1);
    q.Enqueue(2);
    std::vector<int> small(2);
    // Index 1 is within range but leaves one place for two items, hence the length error and not
    // the range error.
    EXPECT_THROW(q.CopyTo(small, 1), engine::ArgumentError);
    EXPECT_THROW(q.CopyTo(small, -1), engine::ArgumentRangeError);
    // Index 2 equals the array size and would still pass the range check, so 3 is the first index
    // too large.
    EXPECT_THROW(q.CopyTo(small, 3), engine::ArgumentRangeError);
    // CopyTo checks everything before its first write, so a refused copy leaves the target as it
    // was.
    EXPECT_EQ(small, (std::vector<int>{0, 0}));
    EXPECT_EQ(q.Dequeue(), 1);  // the lock is free after each failure
    EXPECT_EQ(q.Count(), 1);
}

TEST(SyncQueueTest, TryDequeueTakesTheHeadOrNone) {
    SyncQueue<std::string> q;
    EXPECT_EQ(q.TryDequeue(), std::nullopt);
    for (const char* s : {"a", "b"}) q.Enqueue(s);
    EXPECT_EQ(q.TryDequeue(), "a");
    EXPECT_EQ(q.TryDequeue(), "b");
    EXPECT_EQ(q.TryDequeue(), std::nullopt);
    EXPECT_EQ(q.Count(), 0);
    q.Enqueue("c");  // still usable once drained
    EXPECT_EQ(q.TryDequeue(), "c");
}

}  // namespace SyncQueue_test
