// The hash-function event of the string hash generators changes from several threads while the owner's
// thread keeps asking for numbers.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "foundation/StringHashGen.h"
#include "foundation/kit/StringHashGen.h"

namespace StringHashGen_thread_test {

using HashString = Common::HashStringEvent::HashString;

constexpr int kHashEventThreads = 4;
constexpr int kHashersPerThread = 64;

// Adds, then (once all are in) removes, distinct hashers from four threads; the caller's thread asks for
// numbers the whole time. No change may be lost: all are in at the middle, none is left at the end.
template <class Gen>
void RunConcurrentHasherChanges(Gen& gen, Common::HashStringEvent& event) {
    event -= HashString(&Gen::DefaultHashString);
    ASSERT_EQ(event.Count(), 0u);

    std::latch added(kHashEventThreads);
    std::latch removeNow(1);
    std::atomic<int> removed{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kHashEventThreads; ++t) {
        threads.emplace_back([&, t] {
            std::vector<HashString> mine;
            for (int i = 0; i < kHashersPerThread; ++i) {
                const std::uint32_t answer = static_cast<std::uint32_t>(t * 1000 + i);
                mine.emplace_back([answer](const std::string&) { return answer; });
                event += mine.back();
            }
            added.count_down();
            removeNow.wait();
            // Out of the order they were added in, so removals hit the middle of the list too.
            for (int i = kHashersPerThread - 1; i >= 0; i -= 2) event -= mine[static_cast<std::size_t>(i)];
            for (int i = 0; i < kHashersPerThread; i += 2) event -= mine[static_cast<std::size_t>(i)];
            removed.fetch_add(1);
        });
    }

    int asked = 0;
    auto ask = [&] {
        std::uint32_t value = 0;
        EXPECT_TRUE(gen.GetValue("s" + std::to_string(asked++), value));
    };
    while (!added.try_wait()) ask();
    EXPECT_EQ(event.Count(), static_cast<std::size_t>(kHashEventThreads * kHashersPerThread));
    removeNow.count_down();
    while (removed.load() < kHashEventThreads) ask();
    for (auto& th : threads) th.join();
    ask();
    EXPECT_EQ(event.Count(), 0u);
    // With the list empty again the default hash answers.
    std::uint32_t value = 0;
    ASSERT_TRUE(gen.GetValue("abc-fresh", value));
    EXPECT_EQ(value, Gen::DefaultHashString("abc-fresh"));
}

TEST(StringHashGenThreadTest, ConcurrentHasherChangesAreNeitherLostNorTorn) {
    Common::StringHashGen kit(0xFFFFFFFFu);
    RunConcurrentHasherChanges(kit, kit.m_hasher);
    StringHashGen game(0xFFFFFFFFu);
    RunConcurrentHasherChanges(game, game._hasher);
}

}  // namespace StringHashGen_thread_test
