/*
 * Tests the life-time rule of ObjectUsedInfo and the AutoCleaner that applies it to a list. Time
 * is the engine clock, moved by Seconds, so each test decides exactly when a record expires and
 * when the cleaner's interval has passed. CleanRecord stands in for a managed record that can
 * refuse clearing or throw.
 */
#include "foundation/kit/AutoCleaner.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/Time.h"
#include "foundation/kit/ObjectUsedInfo.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"

namespace AutoCleaner_test {

void Seconds(double s) {
    // Frames last 0.02 s, 50 to the second, so 1.1 s is 55 frames; adding 0.5 rounds to nearest
    // instead of letting the cast drop a frame.
    const int frames = static_cast<int>(s * 50 + 0.5);
    engine::test::CurrentTestRuntime().StepFrames(frames, 0.02);
}

TEST(ObjectUsedInfoTest, LifeTimeGrowsWithTheMeanUseSpanUpToTwice) {
    // Never used: the base life time, measured from time 0.
    ObjectUsedInfo fresh;
    EXPECT_TRUE(fresh.CheckLiftTime(10.5f, 10));
    // The limit is strict: a record aged exactly its life time is not yet due.
    EXPECT_FALSE(fresh.CheckLiftTime(10.0f, 10));

    // First use at 100, last release at 160, 3 uses: min(10 + 20, 20) = 20.
    ObjectUsedInfo used;
    used.SetUsedFirstTime(100);
    used.SetUsedLastTime(160);
    used.SetUsedTimes(3);
    // The age counts from the first use, not the last release: 121 - 100 = 21 is past 20, while
    // 120 gives exactly 20.
    EXPECT_TRUE(used.CheckLiftTime(121, 10));
    EXPECT_FALSE(used.CheckLiftTime(120, 10));

    // Below the cap the mean span adds: first 100, last 112, 3 uses: 10 + 4 = 14.
    ObjectUsedInfo short_;
    short_.SetUsedFirstTime(100);
    short_.SetUsedLastTime(112);
    short_.SetUsedTimes(3);
    EXPECT_TRUE(short_.CheckLiftTime(114.5f, 10));
    EXPECT_FALSE(short_.CheckLiftTime(114, 10));
}

TEST(ObjectUsedInfoTest, UsesCountFromTheEngineClockAndNeverGoBelowZero) {
    ObjectUsedInfo info;
    // An EndUsed with no matching BeginUsed must leave the count at 0, not -1.
    info.EndUsed();
    EXPECT_EQ(info.RefCount(), 0);

    // Moves the clock off 0 so that a recorded first use differs from the unused value.
    Seconds(2);
    info.BeginUsed();
    const float first = info.UsedFirstTime();
    EXPECT_NEAR(first, engine::Time::Now(), 1e-4);
    EXPECT_GT(first, 0);
    Seconds(1);
    info.BeginUsed();
    EXPECT_EQ(info.UsedFirstTime(), first);  // the second use does not move it
    EXPECT_EQ(info.UsedTimes(), 2);
    EXPECT_EQ(info.RefCount(), 2);
    Seconds(1);
    info.EndUsed();
    EXPECT_NEAR(info.UsedLastTime(), engine::Time::Now(), 1e-4);
    info.EndUsed();
    info.EndUsed();
    EXPECT_EQ(info.RefCount(), 0);
}

// A record whose use statistics say it expired long ago (never used, first-use time 0).
class CleanRecord : public IAutoCleanInfo {
public:
    explicit CleanRecord(std::string n, bool clearable = true) : name(std::move(n)), clearable_(clearable) {}
    bool WillBeCleared() const override { return clearable_; }
    const ObjectUsedInfo& UsedTimeInfo() const override {
        // Lets a test fail the cleaner in the middle of its walk, after WillBeCleared has already
        // agreed.
        if (throws) throw std::runtime_error("broken record " + name);
        return info_;
    }
    std::string name;
    bool throws = false;

private:
    bool clearable_;
    ObjectUsedInfo info_;
};

using Records = std::vector<std::shared_ptr<CleanRecord>>;

std::vector<std::string> Names(const Records& list) {
    std::vector<std::string> out;
    for (const auto& r : list) out.push_back(r->name);
    return out;
}

TEST(AutoCleanerTest, RemovesOneExpiredRecordPerIntervalNearestTheEndFirst) {
    Records list{std::make_shared<CleanRecord>("a"), std::make_shared<CleanRecord>("b"),
                 std::make_shared<CleanRecord>("c")};
    // With no handler a due record is removed without asking. The life time of 0.5 is shorter than
    // the interval of 1.0, so the records are already due at the first pass.
    AutoCleaner<CleanRecord> cleaner(&list, nullptr, 0.5f, 1.0f);
    // The counter is static and shared by the cleaners of this record type, so the test compares a
    // difference.
    const int before = AutoCleaner<CleanRecord>::DeleteItemCount();

    cleaner.Update(0);  // time 0: not past the first interval
    EXPECT_EQ(list.size(), 3u);

    // Each step of 1.1 s just clears the interval: passes run near 1.1, 2.2 and 3.3, each more
    // than 1.0 after the last.
    Seconds(1.1);
    cleaner.Update(0);
    cleaner.Update(0);  // the same interval: nothing more
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b"}));
    Seconds(1.1);
    cleaner.Update(0);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a"}));
    Seconds(1.1);
    cleaner.Update(0);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(AutoCleaner<CleanRecord>::DeleteItemCount() - before, 3);

    cleaner.Destory();
    list.push_back(std::make_shared<CleanRecord>("late"));
    // The interval has passed again, so only the dropped list pointer can be what stops the
    // removal.
    Seconds(1.1);
    cleaner.Update(0);
    EXPECT_EQ(list.size(), 1u);  // no list after Destory
}

TEST(AutoCleanerTest, ARefusingHandlerKeepsItsRecordAndTheWalkGoesOn) {
    Records list{std::make_shared<CleanRecord>("a"), std::make_shared<CleanRecord>("in use", false),
                 std::make_shared<CleanRecord>("kept")};
    std::vector<std::string> asked;
    AutoCleaner<CleanRecord> cleaner(
        &list,
        [&](const std::shared_ptr<CleanRecord>& r) {
            asked.push_back(r->name);
            return r->name != "kept";
        },
        0.5f, 1.0f);
    Seconds(1.1);
    cleaner.Update(0);
    // The walk goes from the end: "kept" is asked and refuses, "in use" is skipped without being
    // asked, and "a" is then removed.
    EXPECT_EQ(asked, (std::vector<std::string>{"kept", "a"}));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"in use", "kept"}));
}

TEST(AutoCleanerTest, AFailingRecordIsLoggedWithTheTypeNameAndTheNextPassRuns) {
    auto broken = std::make_shared<CleanRecord>("b");
    // The broken record is last, so it is visited first; its exception ends the pass before "a" is
    // reached, and both records stay.
    broken->throws = true;
    Records list{std::make_shared<CleanRecord>("a"), broken};
    AutoCleaner<CleanRecord> cleaner(&list, nullptr, 0.5f, 1.0f);
    engine::test::ConsoleCapture console;
    Seconds(1.1);
    EXPECT_NO_THROW(cleaner.Update(0));
    EXPECT_TRUE(console.Contains("AutoCleaner<CleanRecord>.Update() Error! broken record b")) << console.Size();
    EXPECT_EQ(list.size(), 2u);

    broken->throws = false;
    // The failed pass already used up its interval, because the refresh time is stored before the
    // walk, so the clock must move again.
    Seconds(1.1);
    cleaner.Update(0);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a"}));
}

}  // namespace AutoCleaner_test
