#include "foundation/kit/collections/GlobalBuffer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace GlobalBuffer_thread_test {

using Buffers = Common::GlobalBuffer<std::int32_t>;

// Eight threads take and give back buffers at once: no buffer is ever held by two of them, and the spare
// stack ends within its bound with only emptied, given-back buffers.
TEST(KitGlobalBufferThreadTest, GetAndDisposeFromEightThreadsStayConsistent) {
    (void)Buffers::SpareCount();  // set the element type up on this thread
    std::atomic<int> overlaps{0};
    std::vector<std::thread> threads;
    for (std::int32_t id = 0; id < 8; ++id) {
        threads.emplace_back([id, &overlaps] {
            for (int round = 0; round < 500; ++round) {
                auto a = Buffers::Get();
                auto b = Buffers::Get();
                if (a == b || !a->empty() || !b->empty()) overlaps.fetch_add(1);
                for (int k = 0; k < 8; ++k) {
                    a->push_back(id);
                    b->push_back(-id - 1);
                }
                for (std::int32_t v : *a) {
                    if (v != id) overlaps.fetch_add(1);
                }
                for (std::int32_t v : *b) {
                    if (v != -id - 1) overlaps.fetch_add(1);
                }
                b->Dispose();
                a->Dispose();
                if (round % 50 == 0) (void)Buffers::GetTotalMemoryUsed();
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(overlaps.load(), 0);
    const std::int32_t spare = Buffers::SpareCount();
    EXPECT_GE(spare, 2);
    EXPECT_LE(spare, 16);
    std::vector<std::shared_ptr<Buffers>> taken;
    for (std::int32_t i = 0; i < spare; ++i) {
        taken.push_back(Buffers::Get());
        EXPECT_TRUE(taken.back()->empty());
    }
    for (std::size_t i = 0; i < taken.size(); ++i) {
        for (std::size_t j = i + 1; j < taken.size(); ++j) EXPECT_NE(taken[i], taken[j]);
    }
}

}  // namespace GlobalBuffer_thread_test
