/*
 * Checks the sweeper through its public calls: when Tick reaches the pools, in which order they
 * are swept, what the sizes add up to, and that the byte counters hold 64 bits. Pools here are
 * plain lambdas that record their calls in local variables, so each check reads what the sweeper
 * did and not how.
 */
#include "foundation/kit/collections/SimplePoolSweeper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/StaticResets.h"
#include "foundation/kit/collections/BlockPool.h"

namespace SimplePoolSweeper_test {

using Common::MemoryHelper;
using Common::SimplePoolSweeper;

TEST(KitPoolSweeperTest, TicksEveryPoolOnceASecondWithOneSecondAndDropsTheOverrun) {
    struct Case {
        std::vector<float> frames;
        std::vector<int> tickedAtCall;  // 1-based
    };
    // With 0.4 s frames the time left goes 0.6, 0.2, -0.2, so the third call ticks and the sixth
    // does again. With 0.5 s frames it reaches exactly 0 on the second call, which counts as run
    // out.
    const Case cases[] = {
        {{0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f}, {3, 6}},
        {{2.5f}, {1}},
        {{2.5f, 0.4f, 0.4f, 0.4f}, {1, 4}},  // the 1.5 s overrun of the first call is not carried over
        {{0.5f, 0.5f, 0.5f, 0.5f}, {2, 4}},
        {{0.0f, 0.0f}, {}},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh registry with a full second left; the former case's lambda also
        // refers to locals that are gone.
        engine::StaticResets::ResetAll();
        std::vector<float> given;
        std::vector<int> calls;
        int call = 0;
        SimplePoolSweeper::Register([] {}, [] { return 0; }, [&](float dt) {
            given.push_back(dt);
            calls.push_back(call);
        });
        for (float dt : c.frames) {
            ++call;
            SimplePoolSweeper::Tick(dt);
        }
        EXPECT_EQ(calls, c.tickedAtCall) << c.frames.size() << " frames of " << c.frames[0];
        EXPECT_EQ(given, std::vector<float>(c.tickedAtCall.size(), 1.0f));
    }
}

TEST(KitPoolSweeperTest, SweepsAndTotalsInRegistrationOrderAndTheFiveBlockPoolsComeFirst) {
    std::vector<std::string> order;
    SimplePoolSweeper::Register([&] { order.push_back("a"); }, [] { return 7; }, [](float) {});
    SimplePoolSweeper::Register([&] { order.push_back("b"); }, [] { return 35; }, [](float) {});
    // The set-up made the five shared block pools, each registered before the pools above.
    EXPECT_EQ(SimplePoolSweeper::Count(), 7u);

    // Block pools hold nothing free until one of their allocators is made.
    EXPECT_EQ(SimplePoolSweeper::GetTotalSize(), 42);
    EXPECT_EQ(MemoryHelper::GetTotalSize(), 42);
    auto block = Common::BlockPool<std::int32_t>::sharedInstance().Allocate(3);  // a 4-element allocator, 15 free
    // With 8-byte pointers this is 15 * (16 + 8) = 360 bytes, so the total becomes 402.
    const std::int32_t blockBytes = 15 * (4 * 4 + static_cast<std::int32_t>(sizeof(void*)));
    EXPECT_EQ(SimplePoolSweeper::GetTotalSize(), 42 + blockBytes);

    SimplePoolSweeper::Sweep();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
}

TEST(KitPoolSweeperTest, MemoryCountersAreSixtyFourBitsAndStartAtZero) {
    EXPECT_EQ(MemoryHelper::TotalAllocated(), 0);
    EXPECT_EQ(MemoryHelper::TotalSaved(), 0);
    // 3 * 2^33 is 25,769,803,776, which 32 bits could not hold.
    MemoryHelper::TotalAllocated(std::int64_t{3} << 33);
    MemoryHelper::TotalSaved(-5);
    EXPECT_EQ(MemoryHelper::TotalAllocated(), std::int64_t{3} << 33);
    EXPECT_EQ(MemoryHelper::TotalSaved(), -5);
}

}  // namespace SimplePoolSweeper_test
