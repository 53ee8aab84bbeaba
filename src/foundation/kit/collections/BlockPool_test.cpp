/*
 * Checks the block allocator and the pool over it through return values, free counts, statistics
 * and the byte counters. Most tests build their own allocator or pool on the stack, so free counts
 * and statistics start fresh, while the MemoryHelper counters are shared by the whole process and
 * are mostly compared as differences. The period test drives time by calling Tick by hand, so
 * nothing depends on a clock. The last test goes through the shared pool and the static
 * registries, and its exact totals need those to hold nothing from earlier tests.
 */
#include "foundation/kit/collections/BlockPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

namespace BlockPool_test {

using Common::BlockAllocator;
using Common::BlockPool;
using Common::MemoryHelper;
using IntBlock = std::shared_ptr<std::vector<std::int32_t>>;

// Builds a block outside any allocator, so a test can pick its length freely and add free blocks
// without raising TotalCreate.
IntBlock MakeBlock(std::size_t n) { return std::make_shared<std::vector<std::int32_t>>(n); }

TEST(KitBlockPoolTest, BlockSizesAndTheAllocatorsMadeForThem) {
    struct Case {
        std::int32_t request;
        std::int32_t blockSize;
        std::int32_t limit;
    };
    // Requests round up to a power of two, and the limit comes from the default table: 5 becomes 8
    // with limit 64. Sizes missing from the table get limit 1, as 5000 does after rounding to
    // 8192. Zero and negative requests share the block size 0.
    const Case cases[] = {
        {3, 4, 16},     {4, 4, 16},     {5, 8, 64},      {100, 128, 32}, {200, 256, 16}, {1000, 1024, 4},
        {4096, 4096, 2}, {5000, 8192, 1}, {1, 1, 1},       {2, 2, 1},      {0, 0, 1},      {-7, 0, 1},
    };
    for (const Case& c : cases) {
        // A new pool for each case makes this request the one that creates the allocator, so the
        // free count is the preload less the one block handed out.
        BlockPool<std::int32_t> pool;
        IntBlock block = pool.Allocate(c.request);
        ASSERT_NE(block, nullptr) << c.request;
        EXPECT_EQ(block->size(), static_cast<std::size_t>(c.blockSize)) << c.request;
        auto allocator = pool.TryGet(c.request);
        ASSERT_NE(allocator, nullptr) << c.request;
        EXPECT_EQ(allocator->maxBlockNum(), c.limit) << c.request;
        EXPECT_EQ(allocator->freeCount(), c.limit - 1) << c.request;
        EXPECT_EQ(allocator->GetStatisticsData().TotalCreate, c.limit) << c.request;
        EXPECT_EQ(allocator->poolMinCount(), c.limit) << c.request;
    }
    BlockPool<std::int32_t> pool;
    // Looking an allocator up does not create one.
    EXPECT_EQ(pool.TryGet(3), nullptr);
    EXPECT_THROW(pool.Allocate((1 << 30) + 1), engine::ArgumentRangeError);
}

TEST(KitBlockPoolTest, TheFirstAllocationPreloadsTheAllocatorAndCountsItsBytes) {
    BlockPool<engine::Vector3> pool;
    const std::int64_t before = MemoryHelper::TotalAllocated();
    auto block = pool.Allocate(100);
    auto allocator = pool.TryGet(128);
    ASSERT_NE(allocator, nullptr);
    const auto s = allocator->GetStatisticsData();
    EXPECT_EQ(s.TotalCreate, 32);
    EXPECT_EQ(s.TotalUsed, 1);
    EXPECT_EQ(s.BlockCount, 128);
    EXPECT_EQ(s.SpareMax, 32);
    // No Tick has run, so no spare counts or frames have been added up yet.
    EXPECT_EQ(s.SpareAverage, 0);
    EXPECT_EQ(s.PoolName, "Vector3");
    // All 32 preloaded blocks are charged when the allocator is made: 32 blocks of 128 elements at
    // 12 bytes are 49152 bytes. Handing one of them out adds nothing here.
    EXPECT_EQ(MemoryHelper::TotalAllocated() - before, 32 * 128 * 12);
    EXPECT_EQ(allocator->freeCount(), 31);
    // Read as an absolute value, so the saved counter must stand at zero when this test starts.
    EXPECT_EQ(MemoryHelper::TotalSaved(), 128 * 12);  // the block came from the preloaded ones
    EXPECT_EQ(pool.GetTotalSize(), 31 * (128 * 12 + static_cast<std::int32_t>(sizeof(void*))));

    // Past the preloaded blocks a new one is made and counted.
    std::vector<std::shared_ptr<std::vector<engine::Vector3>>> held;
    // Takes the 31 blocks still free, so that the next request finds the allocator empty and has
    // to make block 33.
    for (int i = 0; i < 31; ++i) held.push_back(pool.Allocate(128));
    const std::int64_t full = MemoryHelper::TotalAllocated();
    held.push_back(pool.Allocate(128));
    EXPECT_EQ(MemoryHelper::TotalAllocated() - full, 128 * 12);
    EXPECT_EQ(allocator->GetStatisticsData().TotalCreate, 33);
}

TEST(KitBlockPoolTest, FreeTakesBackOnlyPowerOfTwoBlocksOfAKnownSize) {
    BlockPool<std::int32_t> pool;
    IntBlock first = pool.Allocate(8);
    IntBlock second = pool.Allocate(8);
    const auto* secondRaw = second.get();

    IntBlock odd = MakeBlock(100);
    EXPECT_FALSE(pool.Free(odd));
    EXPECT_NE(odd, nullptr);  // kept
    // 64 is a power of two, so it passes the length check, but this pool has only an allocator for
    // 8. That is the case where the answer is false and the reference is still cleared.
    IntBlock unknown = MakeBlock(64);
    EXPECT_FALSE(pool.Free(unknown));
    EXPECT_EQ(unknown, nullptr);  // cleared
    // Length 0 does not count as a power of two here, so the block is refused before any allocator
    // is looked up and the reference stays.
    IntBlock empty = MakeBlock(0);
    EXPECT_FALSE(pool.Free(empty));
    EXPECT_NE(empty, nullptr);
    IntBlock none;
    EXPECT_FALSE(pool.Free(none));

    EXPECT_TRUE(pool.Free(first));
    EXPECT_EQ(first, nullptr);
    EXPECT_TRUE(pool.Free(second));
    EXPECT_EQ(pool.Allocate(8).get(), secondRaw);  // the block freed last comes first

    // An allocator refuses a block of another length outright.
    BlockAllocator<std::int32_t> allocator(4, 2);
    EXPECT_FALSE(allocator.Free(MakeBlock(8)));
    EXPECT_EQ(allocator.freeCount(), 2);
    EXPECT_TRUE(allocator.Free(MakeBlock(4)));
    EXPECT_EQ(allocator.GetStatisticsData().SpareMax, 3);
}

// An allocator of 4-element blocks (limit 16) holding `free` blocks in a known order, ticked once to start
// a period, then `handOuts` blocks handed out and back, and the period ended.
TEST(KitBlockPoolTest, ThePeriodEndDropsAShareOfTheOldestFreeBlocks) {
    // The drop is a share of the free count, rounded half to even and capped by the lowest free
    // count of the period. With 40 free and 38 handed out, a tenth would be 4 but the low mark of
    // 2 caps it. At or below the minimum count nothing is dropped.
    struct Case {
        std::int32_t free;
        std::int32_t handOuts;
        std::int32_t minCount;  // below 0: the allocator's own (its block limit, 16)
        std::int32_t dropped;
    };
    const Case cases[] = {
        {40, 10, -1, 4},  // lowest free 30: a tenth of 40
        {40, 38, -1, 2},  // lowest free 2
        {40, 40, -1, 0},  // ran empty
        {16, 0, -1, 0},   // at the block limit
        {25, 0, 10, 2},   // 2.5 to even
        {15, 0, 10, 2},   // 1.5 to even
    };
    for (const Case& c : cases) {
        BlockAllocator<std::int32_t> allocator(4, 16);
        if (c.minCount >= 0) allocator.Setting(60, 0.1f, c.minCount);
        // Draining first puts every block under the test's control. The list is then filled up or
        // cut to the wanted length, and freeing it in order makes index 0 the oldest. It also
        // keeps dropped blocks alive, so the pointer comparison below cannot meet a reused
        // address.
        std::vector<IntBlock> order;  // oldest first
        while (allocator.freeCount() > 0) order.push_back(allocator.Allocate());
        while (static_cast<std::int32_t>(order.size()) < c.free) order.push_back(MakeBlock(4));
        order.resize(static_cast<std::size_t>(c.free));
        for (const IntBlock& b : order) ASSERT_TRUE(allocator.Free(b));
        // The period counter starts at zero, so this first tick ends a period at once. The drain
        // left the low mark at 0, hence nothing is dropped, and a full 60 second period begins.
        allocator.Tick(1);

        std::vector<IntBlock> out;
        for (std::int32_t i = 0; i < c.handOuts; ++i) out.push_back(allocator.Allocate());
        for (IntBlock& b : out) allocator.Free(b);
        // Read after the hand-outs, because each Allocate from free blocks raises this counter;
        // the difference then shows the tick alone.
        const std::int64_t saved = MemoryHelper::TotalSaved();
        allocator.Tick(60);

        const auto s = allocator.GetStatisticsData();
        EXPECT_EQ(s.TotalDestory, c.dropped) << c.free << " free, " << c.handOuts << " handed out";
        EXPECT_EQ(allocator.freeCount(), c.free - c.dropped) << c.free;
        EXPECT_EQ(saved - MemoryHelper::TotalSaved(), c.dropped * 4 * 4) << c.free;
        EXPECT_EQ(s.FrameCount, 2u);
        // The oldest went: what is left is exactly the rest.
        std::vector<IntBlock> left;
        while (allocator.freeCount() > 0) left.push_back(allocator.Allocate());
        // Hand-outs take the newest blocks and return them to the new end, so the blocks dropped
        // are ones that stayed untouched all period.
        for (std::size_t k = 0; k < order.size(); ++k) {
            const bool present = std::find(left.begin(), left.end(), order[k]) != left.end();
            EXPECT_EQ(present, k >= static_cast<std::size_t>(c.dropped)) << c.free << " block " << k;
        }
    }
}

TEST(KitBlockPoolTest, TrimExcessCutsTheNewestDownToTheLimit) {
    BlockAllocator<std::int32_t> many(4, 64);
    // 64 preloaded and 36 added make 100 free blocks, so the trim has 36 to remove.
    for (int i = 0; i < 36; ++i) many.Free(MakeBlock(4));
    const std::int64_t allocated = MemoryHelper::TotalAllocated();
    many.TrimExcess();
    EXPECT_EQ(many.freeCount(), 64);
    EXPECT_EQ(many.GetStatisticsData().TotalDestory, 36);
    EXPECT_EQ(MemoryHelper::TotalAllocated(), allocated);

    BlockAllocator<std::int32_t> few(4, 64);
    std::vector<IntBlock> held;
    // Leaves 50 free, below the limit of 64, where the trim returns without touching anything.
    for (int i = 0; i < 14; ++i) held.push_back(few.Allocate());
    few.TrimExcess();
    EXPECT_EQ(few.freeCount(), 50);
    EXPECT_EQ(few.GetStatisticsData().TotalDestory, 0);

    // Sweep trims, unless a sweeper action replaces it.
    for (int i = 0; i < 20; ++i) few.Free(MakeBlock(4));
    int swept = 0;
    few.sweeper([&] { ++swept; });
    few.Sweep();
    EXPECT_EQ(swept, 1);
    EXPECT_EQ(few.freeCount(), 70);
    // A null action empties the sweeper, so Sweep falls back to trimming: 70 down to 64.
    few.sweeper(nullptr);
    few.Sweep();
    EXPECT_EQ(few.freeCount(), 64);
    few.DeepClear();
    EXPECT_EQ(few.freeCount(), 0);
    // A limit below 1 is replaced by the default of 2.
    EXPECT_EQ(BlockAllocator<std::int32_t>(4, 0).maxBlockNum(), 2);
}

TEST(KitBlockPoolTest, AddPoolKeepsAnExistingAllocator) {
    BlockPool<std::int32_t> pool;
    // An explicit limit overrides the default table, which would give size 8 a limit of 64.
    auto made = pool.AddPool(5, 7);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->blockSize(), 8);
    EXPECT_EQ(made->maxBlockNum(), 7);
    EXPECT_EQ(made->freeCount(), 7);
    auto again = pool.AddPool(8, 3);
    EXPECT_EQ(again, made);
    EXPECT_EQ(again->maxBlockNum(), 7);
    EXPECT_EQ(pool.Allocators().size(), 1u);

    // Settings pass to every allocator.
    pool.AddPool(16, 1);
    // Reaches the allocators that exist now; one created later starts with its own block limit as
    // the minimum count.
    pool.Setting(60, 0.1f, 0);
    for (const auto& a : pool.Allocators()) EXPECT_EQ(a->poolMinCount(), 0);
}

TEST(KitBlockPoolTest, TheSharedPoolsAreSweptTickedAndCountedThroughTheRegistries) {
    auto& shared = BlockPool<std::int32_t>::sharedInstance();
    EXPECT_EQ(Common::SimplePoolSweeper::Count(), 5u);
    // The limit of 2 holds only if the shared pool has no allocator for size 4 yet; an existing
    // one would come back with its own limit.
    auto allocator = shared.AddPool(4, 2);
    for (int i = 0; i < 5; ++i) {
        IntBlock extra = MakeBlock(4);
        EXPECT_TRUE(shared.Free(extra));
    }
    EXPECT_EQ(allocator->freeCount(), 7);
    EXPECT_EQ(Common::SimplePoolStatistics::GetTotalSpareCount(), 7);
    EXPECT_NE(Common::SimplePoolStatistics::GetPoolsInfo().find("Int32 count = 2\n"), std::string::npos);

    Common::SimplePoolSweeper::Tick(1.0f);
    EXPECT_EQ(allocator->GetStatisticsData().FrameCount, 1u);
    // The sweep goes from the registry through the shared pool to the allocator, which trims 7
    // free blocks to its limit of 2.
    Common::SimplePoolSweeper::Sweep();
    EXPECT_EQ(allocator->freeCount(), 2);
}

}  // namespace BlockPool_test
