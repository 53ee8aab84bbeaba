#include "foundation/kit/collections/SyncHashtable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace SyncHashtable_thread_test {

namespace cc = Common::Collections;
using engine::Boxed;

// One thread writes, growing and shrinking the host, while three read and walk it through the wrapper. Every
// value seen must be the one written for its key: a read that raced a growth would see a torn slot (and
// ThreadSanitizer reports the race itself).
TEST(SyncHashtableThreadTest, ReadsAndWalksTakeTheHostsLock) {
    cc::Hashtable host;
    auto sync = cc::Hashtable::Synchronized(&host);
    constexpr std::int32_t kKeys = 400;
    std::atomic<bool> done{false};
    std::atomic<std::int32_t> wrongValues{0};
    std::atomic<std::int64_t> reads{0};

    std::thread writer([&] {
        for (std::int32_t round = 0; round < 3; ++round) {
            for (std::int32_t k = 0; k < kKeys; ++k) sync->SetItem(Boxed(k), Boxed(std::to_string(k)));
            for (std::int32_t k = 0; k < kKeys; k += 2) sync->Remove(Boxed(k));
        }
        done = true;
    });

    std::vector<std::thread> readers;
    for (std::int32_t r = 0; r < 3; ++r) {
        readers.emplace_back([&, r] {
            do {
                for (std::int32_t k = r; k < kKeys; k += 7) {
                    const Boxed v = sync->Item(Boxed(k));
                    if (!v.IsNull() && v.As<std::string>() != std::to_string(k)) ++wrongValues;
                    if (sync->Contains(Boxed(k)) && sync->Count() == 0) ++wrongValues;
                    ++reads;
                }
                auto walk = sync->GetEnumerator();
                while (walk->MoveNext()) {
                    const auto entry = walk->Entry();
                    if (entry.Value.As<std::string>() != std::to_string(entry.Key.As<std::int32_t>())) ++wrongValues;
                }
            } while (!done);
        });
    }
    writer.join();
    for (auto& t : readers) t.join();

    EXPECT_EQ(wrongValues.load(), 0);
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(host.Count(), kKeys / 2);
    for (std::int32_t k = 1; k < kKeys; k += 2) EXPECT_EQ(host.Item(Boxed(k)).As<std::string>(), std::to_string(k));
}

}  // namespace SyncHashtable_thread_test
