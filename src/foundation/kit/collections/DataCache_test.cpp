#include "foundation/kit/collections/DataCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/kit/Utils.h"
#include "support/foundation/kit/LogFileTestSupport.h"

namespace DataCache_test {

using Common::DataCache;
using Common::DataCacheCollectableFlag;
using Common::Utils;

// A cache on the kit's process clock, which only the test moves.
class KitDataCacheTest : public ::testing::Test {
protected:
    void SetUp() override { base_ = Utils::GetSystemTicksMS64(); }

    // Moves the clock to `seconds` after the test's start.
    void At(double seconds) {
        const std::int64_t target = base_ + static_cast<std::int64_t>(seconds * 1000.0 + 0.5);
        const std::int64_t now = Utils::GetSystemTicksMS64();
        ASSERT_GE(target, now);
        kit_.Clock().Advance(static_cast<double>(target - now) / 1000.0);
        ASSERT_EQ(Utils::GetSystemTicksMS64(), target);
    }

    kittest::KitRuntime kit_;
    std::int64_t base_ = 0;
};

// One item's life: the steps in time order, each checked.
TEST_F(KitDataCacheTest, ItemsAgeByGenerationAndGoWhenUntouchedTooLong) {
    enum Op { Add, Touch, Sweep };
    struct Step {
        double at;
        Op op;
        int expect;  // Touch: the generation after it; Sweep: the items removed
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"never touched", {{0, Add, 0}, {60, Sweep, 0}, {61, Sweep, 1}}},
        {"touched at 30 s", {{0, Add, 0}, {30, Touch, 1}, {31, Sweep, 0}, {90, Sweep, 0}, {90.001, Sweep, 1}}},
        {"touched at 61 s, swept at once", {{0, Add, 0}, {61, Touch, 2}, {62, Sweep, 0}, {181, Sweep, 0}, {182, Sweep, 1}}},
        {"touched at 61 s, first sweep late", {{0, Add, 0}, {61, Touch, 2}, {182, Sweep, 0}, {182.5, Sweep, 1}}},
        {"first touch after 10 minutes", {{0, Add, 0}, {600, Touch, 2}, {601, Touch, 3}}},  // one step per touch
        {"touched at exactly 60 s", {{0, Add, 0}, {60, Touch, 1}, {120.001, Touch, 2}}},
    };
    for (const Case& c : cases) {
        DataCache<int, std::string> cache;
        const double start = (Utils::GetSystemTicksMS64() - base_) / 1000.0 + 1;
        for (const Step& s : c.steps) {
            At(start + s.at);
            std::string value;
            switch (s.op) {
                case Add: EXPECT_TRUE(cache.Add(7, "seven")); break;
                case Touch:
                    EXPECT_TRUE(cache.TryGetValue(7, value));
                    EXPECT_EQ(value, "seven");
                    EXPECT_EQ(cache.GetGenerationCount(7), s.expect) << c.name << " at " << s.at;
                    break;
                case Sweep: EXPECT_EQ(cache.Sweep(true), s.expect) << c.name << " at " << s.at; break;
            }
        }
    }
}

TEST_F(KitDataCacheTest, NoTouchRaisesTheGenerationPastThirtyTwo) {
    DataCache<int, int> cache;
    cache.Add(1, 10);
    double t = 0;
    for (int touch = 1; touch <= 40; ++touch) {
        t += 61;
        At(t);
        EXPECT_EQ(cache.Get(1), 10);
        EXPECT_EQ(cache.GetGenerationCount(1), std::min(touch + 1, 32)) << touch;
    }
    cache.ResetGeneration();
    EXPECT_EQ(cache.GetGenerationCount(1), 1);
}

TEST_F(KitDataCacheTest, APositiveImmortalCountProtectsAnItem) {
    DataCache<int, int> cache;
    cache.Add(1, 10);
    EXPECT_TRUE(cache.IncreaseImmortalCount(1));
    EXPECT_FALSE(cache.IncreaseImmortalCount(2));
    At(200);
    EXPECT_EQ(cache.Sweep(true), 0);  // clears the mark of the increase's touch
    EXPECT_EQ(cache.Sweep(true), 0);  // held by the count
    EXPECT_TRUE(cache.DecreaseImmortalCount(1));
    EXPECT_TRUE(cache.DecreaseImmortalCount(1));  // -1; the touches at 200 s raised it to generation 3
    EXPECT_EQ(cache.GetGenerationCount(1), 3);
    EXPECT_EQ(cache.Sweep(true), 0);
    At(380);
    EXPECT_EQ(cache.Sweep(true), 0);
    At(381);
    EXPECT_EQ(cache.Sweep(true), 1);

    cache.Add(2, 20);
    cache.DecreaseImmortalCount(2);
    cache.IncreaseImmortalCount(2);  // back at 0
    EXPECT_EQ(cache.Sweep(true), 0);
    At(442);
    EXPECT_EQ(cache.Sweep(true), 1);
}

TEST_F(KitDataCacheTest, CollectAnswersKeepTouchCollectAndBreak) {
    struct Case {
        int answer;  // for item 1; the others answer None
        int removed;
        bool firstKept;
        int removedNextSweep;  // after the others answer None too
    };
    const Case cases[] = {
        {5, 2, true, 0},   // No + Touching: kept and touched, so the next sweep keeps it too
        {10, 1, false, 2}, // Yes + BreakCollect: collected, and the sweep ends
        {9, 0, true, 3},   // No + BreakCollect: kept, and the sweep ends
        {1, 2, true, 1},   // No: kept, untouched
        {2, 3, false, 0},  // Yes
    };
    for (const Case& c : cases) {
        std::vector<int> released;
        int answer = c.answer;
        DataCache<int, int> cache(-1, nullptr, nullptr, [&](const int& v) { released.push_back(v); },
                                  [&](const int& v) {
                                      return static_cast<DataCacheCollectableFlag>(v == 1 ? answer : 0);
                                  });
        const double start = (Utils::GetSystemTicksMS64() - base_) / 1000.0 + 1;
        At(start);
        for (int k = 1; k <= 3; ++k) cache.Add(k, k);
        At(start + 61);
        EXPECT_EQ(cache.Sweep(true), c.removed) << c.answer;
        std::vector<int> keys;
        cache.ForEach([&](const int& k, const int&, std::vector<int>& into) { into.push_back(k); }, keys);
        EXPECT_EQ(std::find(keys.begin(), keys.end(), 1) != keys.end(), c.firstKept) << c.answer;
        EXPECT_EQ(static_cast<int>(released.size()), c.removed) << c.answer;
        answer = 0;
        EXPECT_EQ(cache.Sweep(true), c.removedNextSweep) << c.answer;
    }
}

TEST_F(KitDataCacheTest, SweepsAskedForRunAtMostOncePerInterval) {
    struct Case {
        int interval;
        double refusedAt;
        double allowedAt;
    };
    const Case cases[] = {{-1, 8.0, 8.001}, {0, 8.0, 8.001}, {500, 0.5, 0.501}};
    for (const Case& c : cases) {
        int looked = 0;
        DataCache<int, int> cache(c.interval, nullptr, nullptr, {}, [&](const int&) {
            ++looked;
            return DataCacheCollectableFlag::No;
        });
        const double start = (Utils::GetSystemTicksMS64() - base_) / 1000.0;
        cache.Add(1, 1);
        At(start + 100);
        cache.Sweep(true);  // clears the mark of the add
        looked = 0;
        EXPECT_EQ(cache.Sweep(false), 0);
        EXPECT_EQ(looked, 1) << c.interval;  // the first request since construction, long ago
        At(start + 100 + c.refusedAt);
        cache.Sweep(false);
        EXPECT_EQ(looked, 1) << c.interval;
        At(start + 100 + c.allowedAt);
        cache.Sweep(false);
        EXPECT_EQ(looked, 2) << c.interval;
        cache.Sweep(true);
        cache.Sweep(true);
        EXPECT_EQ(looked, 4) << c.interval;
    }
    EXPECT_EQ(Common::GcSweepingStrategy(-5).Interval(), 8000);
    EXPECT_EQ(Common::GcSweepingStrategy(1).Interval(), 1);
}

TEST_F(KitDataCacheTest, AMissedTryGetValueDoesNotSweepButAMissedGetDoes) {
    int looked = 0;
    DataCache<int, int> cache(-1, nullptr, nullptr, {}, [&](const int&) {
        ++looked;
        return DataCacheCollectableFlag::No;
    });
    cache.Add(1, 1);
    At(100);
    cache.Sweep(true);
    looked = 0;
    int value = 5;
    EXPECT_FALSE(cache.TryGetValue(2, value, true));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(looked, 0);
    EXPECT_EQ(cache.GetGenerationCount(2, true), 0);
    EXPECT_EQ(looked, 0);
    EXPECT_EQ(cache.Get(2, true), 0);
    EXPECT_EQ(looked, 1);
}

TEST_F(KitDataCacheTest, WritesRemovalsAndClearsRunTheReleaseCallbackOnDroppedValuesOnly) {
    std::vector<std::string> released;
    {
        DataCache<int, std::string> cache(-1, nullptr, nullptr, [&](const std::string& v) { released.push_back(v); });
        EXPECT_EQ(cache.GetFirst(), 0);
        EXPECT_EQ(cache.Count(), 0);
        EXPECT_FALSE(cache.Remove(1));
        EXPECT_TRUE(cache.Add(1, "one"));
        EXPECT_FALSE(cache.Add(1, "uno"));
        EXPECT_EQ(cache.Get(1), "one");
        EXPECT_TRUE(cache.Set(1, "eins"));  // replaced without release
        EXPECT_EQ(cache.Get(1), "eins");
        EXPECT_TRUE(cache.Set(2, "two"));
        EXPECT_TRUE(cache.Add(3, "three"));
        EXPECT_EQ(cache.GetFirst(), 1);
        EXPECT_TRUE(released.empty());

        EXPECT_TRUE(cache.Remove(2));
        EXPECT_EQ(released, std::vector<std::string>{"two"});
        EXPECT_EQ(cache.ForEachValue([](const std::string&) {}), 2);
        EXPECT_EQ(cache.ForEachValue([](const std::string& v) { return v != "eins"; }), 0);
        EXPECT_EQ(cache.ForEachItem([](const DataCache<int, std::string>::Item& i) { return i.Generation() == 1; }), 2);

        cache.Add(4, "four");
        EXPECT_EQ(cache.Clear([](const DataCache<int, std::string>::CacheValueInfo& info) {
            return info.key != 3 && info.refCount == 0 && info.generation == 1;
        }), 1);
        EXPECT_EQ(released, (std::vector<std::string>{"two", "three"}));
        cache.Clear();
        EXPECT_EQ(released, (std::vector<std::string>{"two", "three", "eins", "four"}));
        EXPECT_EQ(cache.Count(), 0);
        EXPECT_EQ(cache.GetFirst(), 0);
        cache.Add(9, "nine");
    }
    EXPECT_EQ(released.back(), "nine");  // the cache clears when it goes
}

// The kit clock is 32 bits of milliseconds: ages must come out right where it turns negative and where it
// wraps to 0.
TEST_F(KitDataCacheTest, AgesAreRightAcrossTheClocksWrap) {
    struct Case {
        std::int64_t wrapAt;  // milliseconds of the 64-bit clock where the 32-bit one jumps
        double age;
        int removed;
    };
    const Case cases[] = {
        {std::int64_t{1} << 31, 59, 0},
        {std::int64_t{1} << 31, 61, 1},
        {std::int64_t{1} << 32, 59, 0},
        {std::int64_t{1} << 32, 61, 1},
    };
    for (const Case& c : cases) {
        const std::int64_t now = Utils::GetSystemTicksMS64();
        // 30 s before the jump, however far the clock has gone.
        std::int64_t target = (now / c.wrapAt) * c.wrapAt + c.wrapAt - 30000;
        if (target < now) target += std::int64_t{1} << 32;
        At(static_cast<double>(target - base_) / 1000.0);
        DataCache<int, int> cache;
        cache.Add(1, 1);
        EXPECT_TRUE(cache.Add(2, 2));
        At(static_cast<double>(target - base_) / 1000.0 + c.age);
        EXPECT_EQ(cache.Sweep(true), 2 * c.removed) << c.wrapAt << " after " << c.age;
        cache.Clear();
    }
}

TEST(KitDataCacheLitTest, TypedReadsOfUntypedValues) {
    Common::DataCacheLit<int, std::string> cache;
    EXPECT_TRUE(cache.Add(1, "one"));
    std::string value = "stale";
    EXPECT_TRUE(cache.TryGetValue(1, value));
    EXPECT_EQ(value, "one");
    cache.Set(2, std::any(42));
    value = "stale";
    EXPECT_FALSE(cache.TryGetValue(2, value));  // another type is a miss, not a success
    EXPECT_EQ(value, "");
    EXPECT_FALSE(cache.TryGetValue(3, value));
    EXPECT_EQ(cache.GetGenerationDelta(), 60000);
}

}  // namespace DataCache_test
