/*
 * Checks how buffers pass between Get, Dispose and the spare stacks, and how GlobalBufferHelper
 * sums and clears those stacks. The stacks are static, one per element type, and outlive a test,
 * so the exact counts and capacities expected here hold when the stacks a test uses start out
 * empty. Pointer comparisons tell a reused buffer from a new one, which works because local
 * handles keep the compared buffers alive.
 */
#include "foundation/kit/collections/GlobalBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace GlobalBuffer_test {

using Common::GlobalBuffer;
using Common::GlobalBufferHelper;

struct Sample {
    std::int32_t a = 0;
    double b = 0;
};
using Ints = GlobalBuffer<std::int32_t>;
using Samples = GlobalBuffer<Sample>;

TEST(KitGlobalBufferTest, GetHandsOutTheBufferGivenBackLast) {
    auto first = Ints::Get();
    auto second = Ints::Get();
    auto third = Ints::Get();
    ASSERT_NE(first, second);
    first->push_back(1);
    first->Dispose();
    second->Dispose();
    third->push_back(3);
    third->Dispose();
    EXPECT_TRUE(third->IsDisposed());

    auto again = Ints::Get();
    EXPECT_EQ(again, third);
    EXPECT_FALSE(again->IsDisposed());
    EXPECT_TRUE(again->empty());
    // The temporary handle is dropped without Dispose, so second does not go back on the stack and
    // the next Get reaches first.
    EXPECT_EQ(Ints::Get(), second);
    EXPECT_EQ(Ints::Get(), first);
    EXPECT_NE(Ints::Get(), first);  // the stack is empty: a new one
}

TEST(KitGlobalBufferTest, OnlyTheFirstBufferOnAnEmptyStackKeepsAsLargeCapacity) {
    auto big = Samples::Get();
    big->reserve(1000);
    auto other = Samples::Get();
    other->reserve(1000);
    auto small = Samples::Get();
    small->reserve(10);

    big->Dispose();
    EXPECT_EQ(big->capacity(), 1000u);
    // big is already stacked, so this capacity of 1000 is over the limit of 256 and is cut. small
    // is below the limit and keeps its 10.
    other->Dispose();
    EXPECT_EQ(other->capacity(), 256u);
    small->Dispose();
    EXPECT_EQ(small->capacity(), 10u);
    EXPECT_EQ(Samples::GetTotalMemoryUsed(), (1000 + 256 + 10) * static_cast<std::int32_t>(sizeof(Sample)));
}

TEST(KitGlobalBufferTest, TheStackKeepsSixteenAndAGivenBackBufferOnce) {
    std::vector<std::shared_ptr<Ints>> buffers;
    // Capacities run from 10 to 26, so the byte total shows which buffers were kept.
    for (int i = 0; i < 17; ++i) {
        buffers.push_back(Ints::Get());
        buffers.back()->reserve(static_cast<std::size_t>(10 + i));
    }
    buffers[0]->Dispose();
    buffers[0]->Dispose();  // twice: stacked once
    EXPECT_EQ(Ints::SpareCount(), 1);
    for (int i = 1; i < 17; ++i) buffers[static_cast<std::size_t>(i)]->Dispose();
    EXPECT_EQ(Ints::SpareCount(), 16);
    std::int32_t kept = 0;
    // 10 to 25 sum to 280, or 1120 bytes. The 26 of the last buffer is absent because the stack
    // was full.
    for (int i = 0; i < 16; ++i) kept += 10 + i;
    EXPECT_EQ(Ints::GetTotalMemoryUsed(), kept * 4);

    // The seventeenth was dropped: sixteen come back, then new ones.
    std::vector<std::shared_ptr<Ints>> again;
    for (int i = 0; i < 16; ++i) again.push_back(Ints::Get());
    EXPECT_EQ(std::count(again.begin(), again.end(), buffers[16]), 0);
    EXPECT_EQ(std::count(again.begin(), again.end(), buffers[0]), 1);
}

TEST(KitGlobalBufferTest, TheHelperReportsAndClearsEveryElementType) {
    auto sample = Samples::Get();
    sample->reserve(4);
    auto ints = Ints::Get();
    ints->reserve(8);
    auto copy = ints->ToList();
    EXPECT_TRUE(copy.empty());
    ints->push_back(5);
    ints->push_back(6);
    EXPECT_EQ(ints->ToList(), (std::vector<std::int32_t>{5, 6}));
    sample->Dispose();
    ints->Dispose();

    std::vector<engine::TypeOfFn> types;
    GlobalBufferHelper::GetAllTypes(&types);
    EXPECT_NE(std::find(types.begin(), types.end(), &engine::TypeOf<Sample>), types.end());
    EXPECT_NE(std::find(types.begin(), types.end(), &engine::TypeOf<std::int32_t>), types.end());
    GlobalBufferHelper::GetAllTypes(nullptr);

    EXPECT_EQ(GlobalBufferHelper::GetTotalMemoryUsed(), Samples::GetTotalMemoryUsed() + Ints::GetTotalMemoryUsed());
    // ints still has capacity 8 after two elements, so it counts as 32 bytes: the total follows
    // capacity, not contents.
    EXPECT_EQ(GlobalBufferHelper::GetTotalMemoryUsed(), 4 * static_cast<std::int32_t>(sizeof(Sample)) + 8 * 4);
    GlobalBufferHelper::Clear();
    EXPECT_EQ(GlobalBufferHelper::GetTotalMemoryUsed(), 0);
    EXPECT_EQ(Samples::SpareCount(), 0);
}

}  // namespace GlobalBuffer_test
