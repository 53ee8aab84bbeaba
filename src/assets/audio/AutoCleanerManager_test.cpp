/*
 * Checks how the registry keys, ticks and drops cleaners. Two things must happen before a record
 * is removed: Seconds moves the engine clock on, and registry->Update gives the cleaners the
 * chance to look at it. The last test uses the real clip manager to see that its registration ends
 * with it.
 */
#include "assets/audio/AutoCleanerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "assets/audio/AudioClipManager.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"

namespace AutoCleanerManager_test {

class TickedRecord : public IAutoCleanInfo {
public:
    bool WillBeCleared() const override { return true; }
    const ObjectUsedInfo& UsedTimeInfo() const override {
        if (throws) throw std::runtime_error("bad");
        return info;
    }
    ObjectUsedInfo info;
    bool throws = false;
};
using TickedList = std::vector<std::shared_ptr<TickedRecord>>;

// Fifty frames of 0.02 s make one second, so Seconds(7) steps 350 frames.
void Seconds(int s) { engine::test::CurrentTestRuntime().StepFrames(s * 50, 0.02); }

TEST(AutoCleanerManagerTest, RegistrationIsByListIdentity) {
    auto registry = AutoCleanerManager::SharedInstance();
    TickedList first{std::make_shared<TickedRecord>()};
    TickedList twin{std::make_shared<TickedRecord>()};

    registry->AddCleaner<TickedRecord>(&first, nullptr, 5, 1);
    registry->AddCleaner<TickedRecord>(&first, nullptr, 50, 10);  // ignored: the first settings stay
    auto cleaner = std::dynamic_pointer_cast<AutoCleaner<TickedRecord>>(registry->CleanerOf(&first));
    ASSERT_NE(cleaner, nullptr);
    EXPECT_EQ(cleaner->LifeTime(), 5);
    EXPECT_EQ(cleaner->TickInterval(), 1);

    registry->AddCleaner<TickedRecord>(&twin, nullptr, 5, 1);  // equal contents, another list
    // A null list is skipped on registration without a log entry, so the count stays at 2, for
    // first and twin.
    registry->AddCleaner<TickedRecord>(nullptr, nullptr, 5, 1);
    EXPECT_EQ(registry->Count(), 2);

    engine::test::ConsoleCapture console;
    registry->RemoveCleaner<TickedRecord>(nullptr);
    EXPECT_TRUE(console.Contains("移除清理者时,参数为空!!"));
    EXPECT_EQ(registry->Count(), 2);

    // Ticking drives every cleaner; after Clear nothing is ticked.
    Seconds(7);
    // Seven seconds exceed both the life time of 5 and the interval of 1, so this single tick
    // empties both lists. The records age by the engine clock, not by the small delta passed here.
    registry->Update(0.02f);
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(twin.empty());
    registry->RemoveCleaner<TickedRecord>(&twin);
    EXPECT_FALSE(registry->HasCleaner(&twin));
    first.push_back(std::make_shared<TickedRecord>());
    registry->Clear();
    // The same wait emptied this list before; now the record stays, because Clear dropped the
    // cleaner and not because it is too young.
    Seconds(7);
    registry->Update(0.02f);
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(registry->Count(), 0);
}

TEST(AutoCleanerManagerTest, AFailingHandlerIsLoggedAndTheRegistryStaysUsable) {
    auto registry = AutoCleanerManager::SharedInstance();
    TickedList list{std::make_shared<TickedRecord>()};
    registry->AddCleaner<TickedRecord>(
        &list, [](const std::shared_ptr<TickedRecord>&) -> bool { throw std::runtime_error("handler failed"); }, 5, 1);
    engine::test::ConsoleCapture console;
    Seconds(7);
    // The registry has no catch of its own: the cleaner catches the handler's exception and logs
    // it. The record whose handler failed stays in the list.
    EXPECT_NO_THROW(registry->Update(0.02f));
    EXPECT_TRUE(console.Contains("AutoCleaner<TickedRecord>.Update() Error! handler failed"));
    EXPECT_EQ(list.size(), 1u);
    // The lock was released on the way out.
    registry->RemoveCleaner<TickedRecord>(&list);
    EXPECT_EQ(registry->Count(), 0);
}

TEST(AutoCleanerManagerTest, DroppingTheClipManagerUnregistersItsCleaner) {
    AudioClipManager& clips = AudioClipManager::SharedInstance();
    auto registry = AutoCleanerManager::SharedInstance();
    // No test code registered this list; obtaining the clip manager did. The key is the address of
    // its sweep list.
    EXPECT_TRUE(registry->HasCleaner(&clips.SweepList()));
    auto cleaner = std::dynamic_pointer_cast<AutoCleaner<AudioClipInfo>>(registry->CleanerOf(&clips.SweepList()));
    ASSERT_NE(cleaner, nullptr);
    EXPECT_EQ(cleaner->LifeTime(), 600.0f);
    EXPECT_EQ(cleaner->TickInterval(), 10.0f);

    // The clip manager and its list are gone after this line, so clips must not be used again and
    // only the registry is asked.
    AudioClipManager::ResetStatics();
    EXPECT_EQ(registry->Count(), 0);
    // Eleven seconds pass the interval of 10, so a cleaner still registered would sweep the freed
    // list on the next tick.
    Seconds(11);
    registry->Update(0.02f);  // nothing left that points at the freed list
}

}  // namespace AutoCleanerManager_test
