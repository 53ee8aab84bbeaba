/*
 * Runs a table of short scripts, each against a fresh clock, and compares the fire results, the
 * last interval, the time left over and the two callback counts. Scripts for TimesUp hand in their
 * own steps, while the alarm scripts move the engine's clock through Step. Since the counts are
 * read after the script ends, a callback too many or too few shows up even when the return values
 * are right.
 */
#include "foundation/Clocks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/ScopedRuntime.h"

namespace Clocks_test {

// In quarter seconds, below the engine's cap on one frame's step.
void Step(double seconds) {
    // The small slack keeps rounding in the sum from adding a step: 0.75 takes three steps. A
    // length between quarters is rounded up, so 0.6 also advances 0.75.
    for (double done = 0; done < seconds - 1e-9; done += 0.25) engine::test::CurrentTestRuntime().Step(0.25);
}

TEST(ClocksTest, Modes) {
    struct Counts {
        int pre = 0;
        int later = 0;
    };
    struct Case {
        const char* what;
        float lifeTime;
        bool ringOnce;
        // The fire results of the steps, in order.
        std::function<std::vector<bool>(Clocks&)> act;
        std::vector<bool> fired;
        float lastInterval;
        float elapsed;
        int pre;
        int later;
    };
    // Braced lists evaluate left to right, so the calls inside each vector run in the order
    // written.
    const std::vector<Case> cases = {
        {"three steps of 0.4 fire on the third", 1.0f, false,
         [](Clocks& c) { return std::vector<bool>{c.TimesUp(0.4f), c.TimesUp(0.4f), c.TimesUp(0.4f)}; },
         {false, false, true}, 1.2f, 0.2f, 0, 1},
        {"exactly the life time does not fire", 1.0f, false,
         [](Clocks& c) { return std::vector<bool>{c.TimesUp(0.5f), c.TimesUp(0.5f)}; }, {false, false}, 0.0f, 1.0f,
         0, 0},
        {"one long step fires once and carries the rest", 1.0f, false,
         [](Clocks& c) { return std::vector<bool>{c.TimesUp(2.5f), c.TimesUp(0.25f)}; }, {true, false}, 2.5f, 0.75f,
         0, 1},
        {"ring once stays quiet until the alarm is set", 1.0f, true,
         [](Clocks& c) {
             std::vector<bool> r{c.TimesUp(1.5f), c.TimesUp(1.5f), c.OverTime()};
             c.SetAlarm();
             // SetAlarm cleared the 0.5 left by the first firing; had it stayed, the last interval
             // would be 2.0 and not 1.5.
             r.push_back(c.TimesUp(1.5f));
             return r;
         },
         {true, false, false, true}, 1.5f, 0.5f, 1, 2},
        {"stop calls nothing and switches off", 1.0f, false,
         [](Clocks& c) {
             c.StopAlarm();
             return std::vector<bool>{c.TimesUp(5.0f)};
         },
         {false}, 0.0f, 0.0f, 0, 0},
        {"set to end calls the later function once", 1.0f, false,
         [](Clocks& c) {
             c.SetToEnd();
             return std::vector<bool>{c.TimesUp(5.0f), c.OverTime()};
         },
         {false, false}, 0.0f, 0.0f, 0, 1},
        {"the alarm fires once the life time has passed on the engine clock", 1.0f, false,
         [](Clocks& c) {
             // False although the switch starts on, because OverTime also needs the alarm that
             // SetAlarm raises.
             std::vector<bool> r{c.OverTime()};
             c.SetAlarm();
             Step(0.5);
             r.push_back(c.OverTime());
             Step(0.75);
             r.push_back(c.OverTime());
             r.push_back(c.OverTime());  // the start does not move, so it fires again
             return r;
         },
         {false, false, true, true}, 1.25f, 0.0f, 1, 2},
        {"a ring-once alarm fires once", 1.0f, true,
         [](Clocks& c) {
             c.SetAlarm();
             Step(1.5);
             return std::vector<bool>{c.OverTime(), c.OverTime()};
         },
         {true, false}, 1.5f, 0.0f, 1, 1},
        {"life time 0 fires on every positive step and keeps nothing", 0.0f, false,
         [](Clocks& c) { return std::vector<bool>{c.TimesUp(0.1f), c.TimesUp(0.0f), c.TimesUp(0.3f)}; },
         {true, false, true}, 0.3f, 0.0f, 0, 2},
        {"recount sets the elapsed time", 1.0f, false,
         [](Clocks& c) {
             c.ReCount(0.9f);
             return std::vector<bool>{c.TimesUp(0.2f)};
         },
         {true}, 1.1f, 0.1f, 0, 1},
    };
    for (const Case& k : cases) {
        Counts counts;
        // The callbacks hold references to counts, which is declared first and so outlives the
        // clock.
        Clocks clock(k.lifeTime, k.ringOnce, [&counts] { ++counts.pre; }, [&counts] { ++counts.later; });
        EXPECT_EQ(k.act(clock), k.fired) << k.what;
        EXPECT_NEAR(clock.LastInterval(), k.lastInterval, 1e-3) << k.what;
        // Taking the remainder with life time 0 would give infinity times 0, which is NaN.
        EXPECT_FALSE(std::isnan(clock.ElapsedTime())) << k.what;
        EXPECT_NEAR(clock.ElapsedTime(), k.elapsed, 1e-3) << k.what;
        EXPECT_EQ(counts.pre, k.pre) << k.what;
        EXPECT_EQ(counts.later, k.later) << k.what;
    }
}

}  // namespace Clocks_test
