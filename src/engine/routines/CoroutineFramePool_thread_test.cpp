#include "engine/routines/CoroutineFramePool.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/routines/Generator.h"

namespace engine {
namespace CoroutineFramePool_thread_test {

// Not inlined, so clang cannot move the frame into the caller's stack frame.
[[gnu::noinline]] Generator<int> Range(int from, int to) {
    for (int i = from; i < to; ++i) co_yield i;
}

int Sum(Generator<int> gen) {
    int sum = 0;
    for (int value : gen) sum += value;
    return sum;
}

// The active pool belongs to the thread that installed it: other threads keep the global heap or their own
// pool, so pools need no locking.
TEST(CoroutineFramePoolThreads, EachThreadSeesOnlyItsOwnScope) {
    CoroutineFramePool mainPool;
    CoroutineFramePool::Scope scope(mainPool);

    constexpr int kThreads = 4;
    std::vector<CoroutineFramePool*> seenActive(kThreads, &mainPool);
    std::vector<std::size_t> ownAllocations(kThreads, 0);
    std::vector<int> sums(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &seenActive, &ownAllocations, &sums] {
            seenActive[t] = CoroutineFramePool::Active();
            int sum = Sum(Range(0, 10));  // global heap on this thread
            if (t % 2 == 0) {
                CoroutineFramePool own;
                CoroutineFramePool::Scope ownScope(own);
                for (int i = 0; i < 50; ++i) sum += Sum(Range(0, 10));
                ownAllocations[t] = own.Allocations();
            }
            sums[t] = sum;
        });
    }
    const int mainSum = Sum(Range(0, 10));
    for (std::thread& thread : threads) thread.join();

    EXPECT_EQ(mainSum, 45);
    EXPECT_EQ(mainPool.Allocations(), 1u);
    EXPECT_EQ(mainPool.Outstanding(), 0u);
    for (int t = 0; t < kThreads; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(seenActive[t], nullptr);
        EXPECT_EQ(ownAllocations[t], t % 2 == 0 ? 50u : 0u);
        EXPECT_EQ(sums[t], t % 2 == 0 ? 45 * 51 : 45);
    }
}

}  // namespace CoroutineFramePool_thread_test
}  // namespace engine
