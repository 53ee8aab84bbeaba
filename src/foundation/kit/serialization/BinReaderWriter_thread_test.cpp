#include "foundation/kit/serialization/BinReaderWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "support/foundation/kit/serialization/BinRegistryTestSupport.h"

namespace BinReaderWriter_thread_test {

// Eight threads reach their first slot together; each must find both sides completely filled.
TEST(BinReaderWriterThreadTest, FirstUseFromEightThreadsSeesAFilledTable) {
    constexpr int kThreads = 8;
    std::atomic<int> waiting{kThreads};
    std::vector<int> readers(kThreads, 0), writers(kThreads, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            waiting.fetch_sub(1);
            while (waiting.load() > 0) std::this_thread::yield();
            readers[i] = binregistrytest::FilledReaderSlots();
            writers[i] = binregistrytest::FilledWriterSlots();
        });
    }
    for (auto& t : threads) t.join();
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(readers[i], 17) << i;
        EXPECT_EQ(writers[i], 17) << i;
    }
}

}  // namespace BinReaderWriter_thread_test
