#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "foundation/kit/StringUtils.h"

namespace IntToString_thread_test {

// Eight threads ask for the same and for different numbers at once: the table is read-only and the cache
// is locked around each use.
TEST(KitIntToStringThreadTest, EightThreadsAtOnceGetTheRightTexts) {
    EXPECT_EQ(Common::StringUtils::IntToString(500), "500");  // the static set-up on this thread
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &wrong] {
            for (std::int32_t i = -300; i < 300; ++i) {
                const std::int32_t value = i * (t % 2 == 0 ? 1 : 7) + t;
                if (Common::StringUtils::IntToString(value) != std::to_string(value)) wrong.fetch_add(1);
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_GT(Common::StringUtils::Int2StringCacheCount(), 0);
}

}  // namespace IntToString_thread_test
