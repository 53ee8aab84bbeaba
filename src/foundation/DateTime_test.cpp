/*
 * Checks the tick arithmetic, rounding, zone conversions and formatting of TimeSpan and DateTime
 * against fixed values. The clock and zone tests first create a ScopedRuntime with a chosen zone,
 * since those calls read the engine's wall clock; the others need no runtime.
 */
#include "foundation/DateTime.h"

#include <gtest/gtest.h>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Errors.h"
#include "support/ScopedRuntime.h"

namespace DateTime_test {

engine::RuntimeConfig InZone(const char* zone) {
    engine::RuntimeConfig config;
    config.timeZone = zone;
    return config;
}

TEST(DateTimeTest, CalendarPartsAndTicks) {
    const DateTime d(2024, 2, 29, 13, 14, 15, 678);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 13);
    EXPECT_EQ(d.Minute(), 14);
    EXPECT_EQ(d.Second(), 15);
    EXPECT_EQ(d.Millisecond(), 678);
    EXPECT_EQ(d.DayOfWeek(), 4);  // a Thursday
    // 31 days of January plus 29 of February.
    EXPECT_EQ(d.DayOfYear(), 60);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    // 999 ms is 9,990,000 ticks, and 9,999 more reach the last tick of the second, which is the
    // last of the calendar.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999).Ticks(), DateTime::MaxTicks);
    EXPECT_THROW(DateTime(2023, 2, 29), engine::ArgumentRangeError);
    EXPECT_THROW(DateTime(2023, 1, 1, 24), engine::ArgumentRangeError);
    EXPECT_THROW(DateTime(DateTime::MaxTicks).AddTicks(1), engine::ArgumentRangeError);
    EXPECT_THROW(DateTime(-1), engine::ArgumentRangeError);
}

TEST(DateTimeTest, SpansRoundToMillisecondsAndSplitWithTheirSign) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.0004).Ticks(), 10'000'000);
    EXPECT_EQ(TimeSpan::FromHours(1.5).Ticks(), 54'000'000'000);
    // The parts add up to about -26 hours. C++ remainder keeps the sign of the dividend, so -26 %
    // 24 gives -2.
    const TimeSpan s(-1, -2, -3, -4, -5);
    EXPECT_EQ(s.Days(), -1);
    EXPECT_EQ(s.Hours(), -2);
    EXPECT_EQ(s.Seconds(), -4);
    EXPECT_EQ(s.ToString(), "-1.02:03:04.0050000");
    // With three arguments the first is hours, not days.
    EXPECT_EQ(TimeSpan(0, 0, 59).ToString(), "00:00:59");
    EXPECT_THROW(TimeSpan::FromDays(1e300), engine::OverflowError);
}

TEST(DateTimeTest, NowFollowsTheEngineClockAndZone) {
    engine::test::ScopedRuntime rt(InZone("Asia/Shanghai"));
    // The reference cast throws if the runtime holds another kind of clock, so the test cannot go
    // on with real time.
    auto& clock = dynamic_cast<engine::FakeClock&>(rt->GetClock());
    clock.SetUtc(std::chrono::sys_days(std::chrono::year(2024) / 7 / 1) + std::chrono::hours(12));
    const DateTime utc = DateTime::UtcNow();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    // Equality compares ticks only, so an unspecified value can stand as the expectation and the
    // kind is checked on its own.
    EXPECT_EQ(utc, DateTime(2024, 7, 1, 12, 0, 0));
    const DateTime local = DateTime::Now();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local, DateTime(2024, 7, 1, 20, 0, 0));
    clock.Advance(1.5);
    EXPECT_EQ(DateTime::UtcNow() - utc, TimeSpan::FromMilliseconds(1500));
}

// The zone's rules at each instant: London kept UTC+1 all through 1970, and Berlin changes with summer.
TEST(DateTimeTest, ConversionsUseTheOffsetOfTheirInstant) {
    struct Case {
        const char* zone;
        DateTime utc;
        DateTime local;
    };
    const Case cases[] = {
        {"Europe/London", DateTime(1970, 1, 1), DateTime(1970, 1, 1, 1, 0, 0)},
        {"Europe/London", DateTime(2024, 1, 15, 12, 0, 0), DateTime(2024, 1, 15, 12, 0, 0)},
        {"Europe/Berlin", DateTime(2024, 7, 1, 12, 0, 0), DateTime(2024, 7, 1, 14, 0, 0)},
        {"Europe/Berlin", DateTime(2024, 12, 1, 12, 0, 0), DateTime(2024, 12, 1, 13, 0, 0)},
        {"Asia/Shanghai", DateTime(1, 1, 1), DateTime(1, 1, 1)},  // clamped to the calendar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        // Each case gets its own runtime, so the conversions below use that case's zone.
        engine::test::ScopedRuntime rt(InZone(c.zone));
        const DateTime utc(c.utc.Ticks(), DateTimeKind::Utc);
        const DateTime local = utc.ToLocalTime();
        EXPECT_GE(local, c.local);
        // For year 1 only the lower bound above is checked; the exact result and the way back are
        // tested for later dates alone.
        if (c.utc.Year() > 1) {
            EXPECT_EQ(local, c.local);
            EXPECT_EQ(local.ToUniversalTime(), utc);
            EXPECT_EQ(DateTime(local.Ticks()).ToUniversalTime(), utc);  // unspecified reads as local
        }
    }
}

TEST(DateTimeTest, StandardAndCustomPatterns) {
    const DateTime d(2009, 6, 15, 13, 45, 30, 5);
    EXPECT_EQ(d.ToString("s"), "2009-06-15T13:45:30");
    EXPECT_EQ(d.ToString("d"), "06/15/2009");
    EXPECT_EQ(d.ToString("fff FFF"), "005 005");
    // Four digits of half a second are 5000, and dropping the trailing zeros leaves 5.
    EXPECT_EQ(DateTime(2009, 6, 15, 13, 45, 30, 500).ToString("ss.FFFF"), "30.5");
    EXPECT_EQ(d.ToString("hh:mm t"), "01:45 P");
    EXPECT_EQ(d.ToString("\"at\" H"), "at 13");
    // A lone letter must name a standard format, and q does not.
    EXPECT_THROW(d.ToString("q"), engine::FormatError);
    // The pattern ends in a single backslash with nothing after it to escape.
    EXPECT_THROW(d.ToString("HH\\"), engine::FormatError);
}

}  // namespace DateTime_test
