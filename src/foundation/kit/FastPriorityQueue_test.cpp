#include "foundation/kit/FastPriorityQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace FastPriorityQueue_test {

using Common::FastPriorityQueue;

struct Task : Common::FastPriorityQueueNode<Task> {
    explicit Task(std::string n) : name(std::move(n)) {}
    std::string name;
};
using TaskPtr = std::shared_ptr<Task>;
using Queue = FastPriorityQueue<Task>;

TaskPtr Make(const std::string& name) { return std::make_shared<Task>(name); }

std::string DrainNames(Queue& q) {
    std::string out;
    while (q.Count() > 0) {
        EXPECT_TRUE(q.IsValidQueue());
        out += q.Dequeue()->name;
    }
    return out;
}

TEST(KitFastPriorityQueueTest, DequeuesByPriorityThenByEnqueueOrder) {
    struct Case {
        std::vector<std::pair<std::string, int>> nodes;
        std::string order;
    };
    const Case cases[] = {
        {{{"A", 5}, {"B", 3}, {"C", 5}, {"D", 1}}, "DBAC"},
        {{{"A", 2}, {"B", 2}, {"C", 2}, {"D", 2}, {"E", 2}}, "ABCDE"},
        {{{"A", 5}, {"B", 4}, {"C", 3}, {"D", 2}, {"E", 1}}, "EDCBA"},
        {{{"A", 0}, {"B", -3}, {"C", 7}, {"D", -3}, {"E", 7}, {"F", 0}, {"G", -10}}, "GBDAFCE"},
    };
    for (const Case& c : cases) {
        Queue q(static_cast<std::int32_t>(c.nodes.size()));
        for (const auto& [name, priority] : c.nodes) q.Enqueue(Make(name), priority);
        EXPECT_EQ(q.First()->name, std::string(1, c.order[0]));
        EXPECT_EQ(DrainNames(q), c.order);
        EXPECT_EQ(q.First(), nullptr);
    }
}

TEST(KitFastPriorityQueueTest, AQueuedNodeIsNotEnqueuedAgainAndGrowthDoublesTheSize) {
    Queue q(2, true);
    auto a = Make("A");
    auto b = Make("B");
    q.Enqueue(a, 5);
    q.Enqueue(b, 3);
    q.Enqueue(a, 1);  // already queued: nothing changes
    EXPECT_EQ(a->Priority(), 5);
    EXPECT_EQ(q.Count(), 2);
    EXPECT_EQ(q.First(), b);
    EXPECT_EQ(q.MaxSize(), 2);
    q.Enqueue(Make("C"), 4);
    EXPECT_EQ(q.MaxSize(), 4);
    EXPECT_EQ(DrainNames(q), "BCA");
    EXPECT_THROW(q.Enqueue(nullptr, 1), engine::ArgumentNullError);
}

TEST(KitFastPriorityQueueTest, UpdatePriorityReplacesOnlyQueuedNodes) {
    Queue q(4);
    auto a = Make("A");
    auto b = Make("B");
    auto c = Make("C");
    auto loose = Make("L");
    q.Enqueue(a, 1);
    q.Enqueue(b, 2);
    q.Enqueue(c, 3);
    loose->Priority(9);
    EXPECT_FALSE(q.UpdatePriority(loose, 0));
    EXPECT_EQ(loose->Priority(), 9);
    EXPECT_TRUE(q.UpdatePriority(c, 0));
    EXPECT_TRUE(q.UpdatePriority(a, 5));
    EXPECT_TRUE(q.IsValidQueue());
    EXPECT_EQ(DrainNames(q), "CBA");
}

TEST(KitFastPriorityQueueTest, ClearAndRemoveLeaveNodesReadyForAnotherQueue) {
    Queue q(3);
    std::vector<TaskPtr> nodes{Make("A"), Make("B"), Make("C")};
    for (int i = 0; i < 3; ++i) q.Enqueue(nodes[static_cast<std::size_t>(i)], i);
    std::string seen;
    for (const TaskPtr& n : q) seen += n->name;
    EXPECT_EQ(seen, "ABC");  // array order
    q.Clear();
    EXPECT_EQ(q.Count(), 0);
    for (const TaskPtr& n : nodes) {
        EXPECT_EQ(n->QueueIndex(), -1);
        EXPECT_FALSE(q.Contains(n));
    }
    for (int i = 0; i < 3; ++i) q.Enqueue(nodes[static_cast<std::size_t>(i)], 10 - i);
    EXPECT_EQ(q.Count(), 3);
    EXPECT_TRUE(q.Contains(nodes[0]));

    // The last of the array: taken out, nothing re-placed.
    TaskPtr last;  // B: C rose over it to the top
    for (const TaskPtr& n : nodes) {
        if (n->QueueIndex() == 3) last = n;
    }
    ASSERT_EQ(last, nodes[1]);
    const auto firstBefore = q.First();
    q.Remove(last);
    EXPECT_FALSE(q.Contains(last));
    EXPECT_EQ(last->QueueIndex(), -1);
    EXPECT_EQ(q.First(), firstBefore);
    q.Remove(last);  // in no queue: nothing
    EXPECT_EQ(q.Count(), 2);

    // The first of three: the other two stay in order.
    q.Enqueue(last, 0);
    q.Remove(q.First());
    EXPECT_TRUE(q.IsValidQueue());
    EXPECT_EQ(DrainNames(q), "CA");
}

TEST(KitFastPriorityQueueTest, FullAndEmptyQueuesFailWithoutChange) {
    Queue fixed(2);
    fixed.Enqueue(Make("A"), 1);
    fixed.Enqueue(Make("B"), 2);
    auto extra = Make("C");
    EXPECT_THROW(fixed.Enqueue(extra, 0), engine::IndexRangeError);
    EXPECT_EQ(extra->QueueIndex(), -1);
    EXPECT_EQ(extra->Priority(), 0);
    EXPECT_EQ(fixed.Count(), 2);
    EXPECT_EQ(DrainNames(fixed), "AB");

    EXPECT_THROW(fixed.Dequeue(), engine::InvalidOperationError);
    EXPECT_EQ(fixed.Count(), 0);
    fixed.Enqueue(extra, 4);
    EXPECT_EQ(fixed.Dequeue(), extra);

    Queue none(0, true);  // twice 0 is 0
    EXPECT_THROW(none.Enqueue(Make("A"), 1), engine::IndexRangeError);
    EXPECT_EQ(none.Count(), 0);

    Queue small(4);
    small.Enqueue(Make("A"), 1);
    small.Enqueue(Make("B"), 1);
    EXPECT_THROW(small.Resize(1), engine::ArgumentRangeError);
    small.Resize(2);
    EXPECT_EQ(small.MaxSize(), 2);
    EXPECT_EQ(DrainNames(small), "AB");
}

TEST(KitFastPriorityQueueTest, UpdateTaskPriorityGoesThroughTheOwnerQueue) {
    Queue q(4);
    auto a = Make("A");
    auto b = Make("B");
    q.Enqueue(a, 1);
    q.Enqueue(b, 2);
    b->UpdateTaskPriority(b);  // no owner: nothing
    EXPECT_EQ(q.First(), a);
    b->Owner(&q);
    b->Priority(0);
    b->UpdateTaskPriority(b);
    EXPECT_EQ(q.First(), b);
    EXPECT_EQ(b->Owner(), &q);
}

}  // namespace FastPriorityQueue_test
