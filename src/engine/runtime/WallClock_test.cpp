#include "engine/runtime/WallClock.h"

#include <gtest/gtest.h>

#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"
#include "support/ScopedRuntime.h"

namespace engine {
namespace WallClock_test {

TEST(WallClock, FollowsTheFramesAndTheConfiguredZone) {
    RuntimeConfig config;
    config.timeZone = "Asia/Shanghai";
    test::ScopedRuntime rt(config);
    auto start = WallClock::UtcNow();
    EXPECT_EQ(WallClock::LocalNow().hour, 8);  // the fake clock starts at midnight UTC
    EXPECT_EQ(WallClock::Zone().Name(), "Asia/Shanghai");
    rt->RunFor(2.0);
    EXPECT_NEAR(std::chrono::duration<double>(WallClock::UtcNow() - start).count(), 2.0, 1e-3);
    EXPECT_NEAR(WallClock::TickMs(), 2000u, 2u);

    RuntimeConfig unknown;
    unknown.timeZone = "Mars/Olympus";
    test::ScopedRuntime fallback(unknown);
    EXPECT_EQ(WallClock::Zone().Name(), "UTC");
}

TEST(Random, TheSharedGeneratorIsSeededFromTheConfig) {
    RuntimeConfig config;
    config.rngSeed = 77;
    std::vector<int> first, second;
    {
        test::ScopedRuntime rt(config);
        for (int i = 0; i < 8; ++i) first.push_back(Random::Range(0, 1000));
    }
    {
        test::ScopedRuntime rt(config);
        for (int i = 0; i < 8; ++i) second.push_back(Random::Range(0, 1000));
    }
    EXPECT_EQ(first, second);
    std::string state = Random::State();
    float a = Random::Value();
    ASSERT_TRUE(Random::SetState(state));
    EXPECT_EQ(Random::Value(), a);
}

}  // namespace WallClock_test
}  // namespace engine
