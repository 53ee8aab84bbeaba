/*
 * Tests the ring queue by content and by storage. Public calls build a state, then Internals reads
 * capacity, tail and raw cells, so a wrong wrap shows up even where the visible order happens to
 * be right. ExpectKitQueueOrder is the shared check: it compares the forward and backward walks
 * with one expected list, oldest first. The expected numbers follow from the growth rule in
 * Enqueue, at least 4 cells and then doubling, so changing that rule means recomputing them.
 */
#include "foundation/kit/collections/Queue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/kit/collections/CollectionInternals.h"
#include "support/foundation/kit/collections/CollectionsTestSupport.h"

namespace Queue_test {

namespace gen = Common::Collections::Generic;
using collectionstest::Failure;
using collectionstest::FailureOf;
using Internals = Common::Collections::detail::CollectionInternals;
using TextQueue = gen::Queue<std::string>;

// The loop tests the iterator itself. Comparing with End() would never stop it: after the last
// element the iterator keeps a ring index, while End() holds -1.
std::vector<std::string> KitQueueForward(const TextQueue& q) {
    std::vector<std::string> seen;
    for (auto it = q.Begin(); it; it.Next()) seen.push_back(it.Value());
    return seen;
}

std::vector<std::string> KitQueueBackward(const TextQueue& q) {
    std::vector<std::string> seen;
    for (auto it = q.RBegin(); it; it.Next()) seen.push_back(it.Value());
    return seen;
}

// The same order through every walk of one direction.
void ExpectKitQueueOrder(const TextQueue& q, const std::vector<std::string>& oldestFirst) {
    EXPECT_EQ(KitQueueForward(q), oldestFirst);
    // ForEach computes its cell indexes in Walk, apart from the iterators, while ToArray goes
    // through CopyTo and so through Begin(). Checking each of them catches wrap arithmetic that is
    // wrong in just one place.
    std::vector<std::string> each;
    q.ForEach([&](const std::string& s) { each.push_back(s); });
    EXPECT_EQ(each, oldestFirst);
    EXPECT_EQ(q.ToArray(), oldestFirst);
    const std::vector<std::string> newestFirst(oldestFirst.rbegin(), oldestFirst.rend());
    EXPECT_EQ(KitQueueBackward(q), newestFirst);
    each.clear();
    q.Reversed_ForEach([&](const std::string& s) { each.push_back(s); });
    EXPECT_EQ(each, newestFirst);
}

TEST(KitQueueStorageTest, GrowthAndTrim) {
    TextQueue q;
    EXPECT_EQ(Internals::Capacity(q), 0);
    q.Enqueue("1");
    EXPECT_EQ(Internals::Capacity(q), 4);
    for (const char* s : {"2", "3", "4"}) q.Enqueue(s);
    EXPECT_EQ(Internals::Capacity(q), 4);
    // The fifth element finds size 4 equal to capacity 4, so the storage grows to max(4 * 2, 4) =
    // 8 and the elements move to cells 0 to 3 first.
    q.Enqueue("5");
    EXPECT_EQ(Internals::Capacity(q), 8);
    ExpectKitQueueOrder(q, {"1", "2", "3", "4", "5"});

    // TrimExcess compares the count with 4 * 0.9 = 3.6. Holding 3 shrinks to 3 and leaves the tail
    // equal to the capacity, so the next Enqueue must grow to 6 before it stores. Holding 4 is not
    // below 3.6, so the capacity stays 4 and then doubles to 8. Holding 0 shrinks to no storage at
    // all, and the minimum of 4 applies again.
    struct Case {
        std::int32_t held, capacityAfterTrim, capacityAfterEnqueue;
    } cases[] = {{3, 3, 6}, {4, 4, 8}, {0, 0, 4}};
    for (const auto& c : cases) {
        TextQueue t(4);
        for (std::int32_t i = 0; i < c.held; ++i) t.Enqueue(std::to_string(i));
        t.TrimExcess();
        EXPECT_EQ(Internals::Capacity(t), c.capacityAfterTrim) << c.held;
        t.Enqueue("x");
        EXPECT_EQ(Internals::Capacity(t), c.capacityAfterEnqueue) << c.held;
        EXPECT_EQ(t.Last(), "x");
        EXPECT_EQ(t.Count(), c.held + 1);
    }

    EXPECT_EQ(FailureOf([] { TextQueue bad(-1); }), (Failure{"ArgumentRange", collectionstest::kRangeText, "count"}));
    // The cast gives the null a pointer type from which the constructor template can deduce its
    // range; a bare nullptr would not compile.
    EXPECT_EQ(FailureOf([] { TextQueue bad(static_cast<const std::vector<std::string>*>(nullptr)); }).param,
              "collection");
    const std::vector<std::string> source{"a", "b", "c"};
    TextQueue copied(source);
    // A vector knows its size, so the storage is set to 3 up front and filling it exactly causes
    // no growth.
    EXPECT_EQ(Internals::Capacity(copied), 3);
    ExpectKitQueueOrder(copied, source);
}

TEST(KitQueueChangeTest, BothEndsAndEmptyQueue) {
    TextQueue q;
    for (const char* s : {"A", "B", "C"}) q.Enqueue(s);
    // A, B and C lie in cells 0, 1 and 2. Taking one from each end leaves head 1 and tail 2, so
    // First, Last and Peek all read cell 1.
    EXPECT_EQ(q.DequeueEnd(), "C");
    EXPECT_EQ(q.Dequeue(), "A");
    EXPECT_EQ(q.Count(), 1);
    EXPECT_EQ(q.First(), "B");
    EXPECT_EQ(q.Last(), "B");
    EXPECT_EQ(q.Peek(), "B");
    // Dequeue clears the cell it takes; DequeueEnd leaves its cell as it was.
    EXPECT_EQ(Internals::Storage(q)[0], "");
    EXPECT_EQ(Internals::Storage(q)[2], "C");

    TextQueue empty;
    EXPECT_EQ(empty.First(), "");
    EXPECT_EQ(empty.Last(), "");
    // First and Last answer an empty queue with a default value, whereas Peek, Dequeue and
    // DequeueEnd fail. This queue has no storage either, so the size check has to come before any
    // modulo by the capacity.
    const Failure noElement{"InvalidOperation", collectionstest::kStateText, ""};
    EXPECT_EQ(FailureOf([&] { empty.Peek(); }), noElement);
    EXPECT_EQ(FailureOf([&] { empty.Dequeue(); }), noElement);
    EXPECT_EQ(FailureOf([&] { empty.DequeueEnd(); }), noElement);
    EXPECT_TRUE(empty.Begin() == empty.End());
    EXPECT_FALSE(static_cast<bool>(empty.Begin()));
    EXPECT_TRUE(empty.RBegin() == empty.REnd());
    ExpectKitQueueOrder(empty, {});

    // Clear resets the whole storage, not just the live elements, so the "C" left behind in cell 2
    // goes too. The capacity is kept.
    q.Clear();
    EXPECT_EQ(q.Count(), 0);
    EXPECT_EQ(Internals::Capacity(q), 4);
    for (const auto& cell : Internals::Storage(q)) EXPECT_EQ(cell, "");
}

TEST(KitQueueWalkTest, IteratorsAndWrapping) {
    TextQueue two;
    two.Enqueue("old");
    two.Enqueue("new");
    auto it = two.Begin();
    EXPECT_EQ(it.Value(), "old");
    EXPECT_EQ(it.Next().Value(), "new");
    // This second step leaves i at 2, equal to the size, and index at 2, whereas End() has index
    // -1.
    it.Next();
    EXPECT_FALSE(static_cast<bool>(it));
    EXPECT_TRUE(it != two.End());  // stepped past the end, yet not the end iterator
    EXPECT_EQ(it.Value(), "");
    EXPECT_FALSE(it.Equals(two.End()));
    EXPECT_TRUE(it.Equals(it));

    TextQueue abc;
    for (const char* s : {"A", "B", "C"}) abc.Enqueue(s);
    EXPECT_EQ(KitQueueBackward(abc), (std::vector<std::string>{"C", "B", "A"}));

    // Wrap the ring so the tail comes round to 0, then take the newest from the last cell.
    TextQueue ring;
    // The four values fill cells 0 to 3 and bring the tail back to 0. After two removals, "5" and
    // "6" go into cells 0 and 1; after a third, "7" goes into cell 2. The oldest element, "4", is
    // then in cell 3, so every walk has to cross the end of the array.
    for (const char* s : {"1", "2", "3", "4"}) ring.Enqueue(s);
    ring.Dequeue();
    ring.Dequeue();
    ring.Enqueue("5");
    ring.Enqueue("6");
    ring.Dequeue();
    ring.Enqueue("7");  // capacity 4, head 3, tail 3
    ASSERT_EQ(Internals::Capacity(ring), 4);
    ExpectKitQueueOrder(ring, {"4", "5", "6", "7"});
    // These two take "7" from cell 2 and "6" from cell 1. Then "5" comes from cell 0, and with the
    // tail at 0 the newest cell is (4 + 0 - 1) % 4 = 3, which holds "4"; the tail wraps to 3
    // instead of going negative.
    ring.DequeueEnd();
    ring.DequeueEnd();
    ASSERT_EQ(Internals::Tail(ring), 1);
    EXPECT_EQ(ring.DequeueEnd(), "5");
    ASSERT_EQ(Internals::Tail(ring), 0);
    EXPECT_EQ(ring.DequeueEnd(), "4");
    EXPECT_EQ(Internals::Tail(ring), 3);
    EXPECT_EQ(ring.Count(), 0);
    // The emptied ring still has head and tail at 3, so "8" lands in cell 3 and "9" and "10" in
    // cells 0 and 1, without growth.
    for (const char* s : {"8", "9", "10"}) ring.Enqueue(s);
    ASSERT_EQ(Internals::Capacity(ring), 4);
    ExpectKitQueueOrder(ring, {"8", "9", "10"});
    EXPECT_EQ(ring.First(), "8");
    EXPECT_EQ(ring.Last(), "10");
    EXPECT_TRUE(ring.Contains("9"));
    EXPECT_FALSE(ring.Contains("5"));

    std::vector<std::string> out(4, "-");
    ring.CopyTo(out, 1);
    EXPECT_EQ(out, (std::vector<std::string>{"-", "8", "9", "10"}));
    // Two slots for three elements: the copy fails at "10", with "8" and "9" already written.
    std::vector<std::string> shortOut(2, "-");
    EXPECT_EQ(FailureOf([&] { ring.CopyTo(shortOut, 0); }).kind, "IndexRange");
    EXPECT_EQ(shortOut, (std::vector<std::string>{"8", "9"}));
}

// Unused cells hold null pointers too, three of them after the first Enqueue, so this passes only
// if Contains looks at live elements and not at the whole storage.
TEST(KitQueueWalkTest, ContainsNullOnlyWithANullQueued) {
    gen::Queue<std::shared_ptr<int>> q;
    const auto one = std::make_shared<int>(1);
    q.Enqueue(one);
    EXPECT_FALSE(q.Contains(nullptr));
    EXPECT_TRUE(q.Contains(one));
    q.Enqueue(nullptr);
    EXPECT_TRUE(q.Contains(nullptr));
    q.DequeueEnd();
    EXPECT_FALSE(q.Contains(nullptr));
}

}  // namespace Queue_test
