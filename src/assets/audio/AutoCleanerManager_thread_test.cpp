/*
 * Stresses the registry's lock: two workers keep adding and removing cleaners while the main
 * thread ticks whatever is registered at that moment. Each worker removes all it added, so the
 * registry must be empty once both have joined.
 */
#include "assets/audio/AutoCleanerManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace AutoCleanerManager_thread_test {

class SharedRecord : public IAutoCleanInfo {
public:
    bool WillBeCleared() const override { return true; }
    const ObjectUsedInfo& UsedTimeInfo() const override { return info; }
    ObjectUsedInfo info;
};
using SharedList = std::vector<std::shared_ptr<SharedRecord>>;

TEST(AutoCleanerManagerThreadTest, TwoThreadsRegisterAndRemoveWhileTheMainThreadTicks) {
    auto registry = AutoCleanerManager::SharedInstance();
    constexpr int kLists = 40;
    constexpr int kRounds = 50;
    // Each worker owns its lists; the registry only keys and ticks them (their records never expire here,
    // as the engine clock does not move).
    std::vector<SharedList> lists(2 * kLists);
    std::atomic<int> finished{0};
    // Offset 0 covers lists 0 to 39 and offset 40 covers 40 to 79, so the workers share no key.
    // The vector has its full size beforehand, which keeps the addresses used as keys from moving.
    auto work = [&](int offset) {
        for (int round = 0; round < kRounds; ++round) {
            for (int i = 0; i < kLists; ++i) {
                registry->AddCleaner<SharedRecord>(&lists[static_cast<std::size_t>(offset + i)], nullptr, 600, 10);
            }
            for (int i = 0; i < kLists; ++i) {
                registry->RemoveCleaner<SharedRecord>(&lists[static_cast<std::size_t>(offset + i)]);
            }
        }
        finished.fetch_add(1);
    };
    std::thread a(work, 0);
    std::thread b(work, kLists);
    int ticks = 0;
    // The cap on ticks ends the loop even when the workers are slow; the joins below still wait
    // for them.
    while (finished.load() < 2 && ticks < 1000000) {
        registry->Update(0.02f);
        ++ticks;
    }
    a.join();
    b.join();
    EXPECT_EQ(registry->Count(), 0);
    registry->AddCleaner<SharedRecord>(&lists[0], nullptr, 600, 10);
    EXPECT_EQ(registry->Count(), 1);
}

}  // namespace AutoCleanerManager_thread_test
