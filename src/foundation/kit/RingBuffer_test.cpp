/*
 * Checks the ring's storage layout, clamping and resizing by feeding it consecutively numbered
 * bytes, so a lost, repeated or misplaced byte shows up as a wrong number. A small driver replays
 * scripted writes and reads and records what came out; the tests then inspect head, tail and raw
 * positions, or call the ring directly for sizes that differ from the span length.
 */
#include "foundation/kit/RingBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/runtime/Errors.h"

namespace RingBuffer_test {

using Common::RingBuffer;

// Writes of numbered bytes (1, 2, 3 ... across all writes) and reads.
struct Op {
    // True writes n new bytes; false asks to read n.
    bool write;
    std::int32_t n;
};

struct Driver {
    explicit Driver(std::int32_t capacity) : ring(capacity) {}

    RingBuffer ring;
    // Carries on across Run calls, so a second script continues the numbering of the first.
    std::uint8_t next = 1;
    std::vector<std::uint8_t> readOut;

    void Run(const std::vector<Op>& ops) {
        for (const Op& op : ops) {
            if (op.write) {
                std::vector<std::uint8_t> bytes(static_cast<std::size_t>(op.n));
                for (auto& b : bytes) b = next++;
                ring.Write(bytes, op.n);
            } else {
                std::vector<std::uint8_t> into(static_cast<std::size_t>(op.n));
                const std::int32_t got = ring.Read(into, op.n);
                // Appends only the bytes actually delivered; a short read leaves the rest of the
                // vector at zero.
                readOut.insert(readOut.end(), into.begin(), into.begin() + got);
            }
        }
    }
};

// Both ends are included, and a start past the end gives an empty vector, which the drained cases
// below rely on: Seq(9, 8) for eight bytes written and read.
std::vector<std::uint8_t> Seq(int from, int to) {
    std::vector<std::uint8_t> v;
    for (int i = from; i <= to; ++i) v.push_back(static_cast<std::uint8_t>(i));
    return v;
}

TEST(KitRingBufferTest, LayoutsAfterWritesAndReads) {
    struct Case {
        std::int32_t capacity;
        std::vector<Op> ops;
        // The capacity after growth, if any: 10 bytes into 8 give 12, and 1 byte into 0 gives 4.
        std::int32_t finalCapacity;
        std::int32_t count;
        std::int32_t head;
        std::int32_t tail;
        std::vector<std::pair<std::int32_t, int>> raw;  // storage position -> byte
    };
    const Case cases[] = {
        // Wraps: 2 bytes to positions 6 and 7, 3 to 0 to 2.
        {8, {{true, 6}, {false, 4}, {true, 5}}, 8, 7, 4, 3, {{6, 7}, {7, 8}, {0, 9}, {1, 10}, {2, 11}, {4, 5}}},
        {8, {{true, 10}}, 12, 10, 0, 10, {{0, 1}, {9, 10}}},
        {8, {{true, 8}}, 8, 8, 0, 0, {{0, 1}, {7, 8}}},
        {8, {{true, 8}, {false, 8}}, 8, 0, 0, 0, {}},
        {8, {{true, 5}, {false, 5}, {true, 3}}, 8, 3, 0, 3, {{0, 6}, {2, 8}}},  // emptied: back at 0
        // Full after a wrap, then one more byte: grown, oldest first at the start.
        {4, {{true, 3}, {false, 2}, {true, 3}, {true, 1}}, 8, 5, 0, 5, {{0, 3}, {1, 4}, {2, 5}, {3, 6}, {4, 7}}},
        {0, {{true, 1}}, 4, 1, 0, 1, {{0, 1}}},
    };
    for (const Case& c : cases) {
        Driver d(c.capacity);
        d.Run(c.ops);
        EXPECT_EQ(d.ring.Capacity(), c.finalCapacity) << c.capacity << " / " << c.ops.size();
        EXPECT_EQ(d.ring.Count(), c.count) << c.capacity << " / " << c.ops.size();
        EXPECT_EQ(d.ring.FreeCount(), c.finalCapacity - c.count);
        EXPECT_EQ(d.ring.Head(), c.head) << c.capacity << " / " << c.ops.size();
        EXPECT_EQ(d.ring.Tail(), c.tail) << c.capacity << " / " << c.ops.size();
        for (const auto& [position, byte] : c.raw) {
            EXPECT_EQ(d.ring.RawAt(position), byte) << "position " << position;
        }
        // The indexer counts from the oldest byte, and reading everything gives the bytes in order.
        const int firstUnread = static_cast<int>(d.readOut.size()) + 1;
        // Skipped for an empty ring, where index 0 would show an old byte rather than a stored
        // one.
        if (c.count > 0) {
            EXPECT_EQ(d.ring[0], firstUnread);
        }
        // Drains the ring last, since this moves head and tail back to 0 and would spoil the
        // layout checks above.
        std::vector<std::uint8_t> rest(static_cast<std::size_t>(c.count));
        EXPECT_EQ(d.ring.Read(rest, c.count), c.count);
        EXPECT_EQ(rest, Seq(firstUnread, firstUnread + c.count - 1));
        EXPECT_EQ(d.ring.Head(), 0);
        EXPECT_EQ(d.ring.Tail(), 0);
    }
}

TEST(KitRingBufferTest, ReadsStopAtTheDestinationAndTheCount) {
    Driver d(8);
    d.Run({{true, 6}});
    std::vector<std::uint8_t> three(3);
    // Five are requested and six stored, but the destination holds three, so bytes 4 to 6 stay for
    // the next read.
    EXPECT_EQ(d.ring.Read(three, 5), 3);
    EXPECT_EQ(three, Seq(1, 3));
    std::vector<std::uint8_t> many(10);
    EXPECT_EQ(d.ring.Read(many, 10), 3);
    EXPECT_EQ(d.ring.Read(many, 10), 0);
    // Writes 7 to 10 into the emptied ring; dropping three leaves only 10.
    d.Run({{true, 4}});
    d.ring.Clear(3);
    EXPECT_EQ(d.ring.Count(), 1);
    EXPECT_EQ(d.ring[0], 10);
    d.ring.Clear();
    EXPECT_EQ(d.ring.Count(), 0);
    EXPECT_THROW(d.ring.Read(many, -1), engine::ArgumentRangeError);
    EXPECT_THROW(d.ring.Write(many, -1), engine::ArgumentRangeError);
    // With head 0 and capacity 8, indexes 8 to 15 wrap to positions 0 to 7, so 16 is the first one
    // to throw.
    EXPECT_THROW((void)d.ring[16], engine::IndexRangeError);
    EXPECT_THROW((void)d.ring[-1], engine::IndexRangeError);
    // A write takes no more than the source holds.
    d.ring.Write(three, 100);
    EXPECT_EQ(d.ring.Count(), 3);
}

TEST(KitRingBufferTest, CapacityChangesKeepExactlyTheStoredBytes) {
    // An empty ring shrunk: nothing is copied out of range.
    RingBuffer empty(64);
    empty.Capacity(4);
    EXPECT_EQ(empty.Capacity(), 4);
    EXPECT_EQ(empty.Count(), 0);
    std::vector<std::uint8_t> bytes{1, 2, 3, 4};
    // Four bytes fill the shrunk ring exactly, so it must not grow.
    empty.Write(bytes, 4);
    EXPECT_EQ(empty.Capacity(), 4);

    // A full ring (head == tail) shrunk to its count, and a wrapped one shrunk and grown.
    Driver d(8);
    d.Run({{true, 6}, {false, 4}, {true, 5}});  // 5 to 11, wrapped
    // Head is 4 and the bytes wrap at this point. Shrinking to the count of 7 straightens them
    // out, and the tail becomes 7 % 7 = 0.
    d.ring.Capacity(7);
    EXPECT_EQ(d.ring.Head(), 0);
    EXPECT_EQ(d.ring.Tail(), 0);
    for (std::int32_t i = 0; i < 7; ++i) EXPECT_EQ(d.ring.RawAt(i), 5 + i);
    // One below the count is refused, and the throw comes before anything is changed, so the steps
    // after it still find all 7 bytes.
    EXPECT_THROW(d.ring.Capacity(6), engine::ArgumentRangeError);
    d.ring.Capacity(20);
    // In the larger storage the same 7 bytes no longer reach the end, so the tail is 7 % 20 = 7.
    EXPECT_EQ(d.ring.Tail(), 7);
    std::vector<std::uint8_t> all(7);
    EXPECT_EQ(d.ring.Read(all, 7), 7);
    EXPECT_EQ(all, Seq(5, 11));
    EXPECT_THROW(RingBuffer(-1), engine::ArgumentRangeError);
}

}  // namespace RingBuffer_test
