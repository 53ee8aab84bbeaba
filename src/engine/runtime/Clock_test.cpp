/*
 * Checks the clocks, the stopwatch and the zone conversions against instants and calendar fields
 * written out by hand. A fake clock moves by exact steps, so elapsed times can be compared for
 * equality, while the machine's clock gets wide bounds. Expected instants are built with calendar
 * arithmetic that does not pass through TimeZone, so an error there cannot cancel itself out. The
 * tests of named zones need a tz database on the machine; those on UTC do not.
 */
#include "engine/runtime/Clock.h"

#include <gtest/gtest.h>

#include <date/date.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace Clock_test {

using namespace std::chrono_literals;
using std::chrono::system_clock;

// Expects a real calendar date. The time parts are simply added as durations, then cast to the
// system clock's tick.
system_clock::time_point UtcAt(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0,
                               int millisecond = 0) {
    const date::sys_days days = date::year(year) / date::month(month) / date::day(day);
    return system_clock::time_point(std::chrono::duration_cast<system_clock::duration>(
        days.time_since_epoch() + std::chrono::hours(hour) + std::chrono::minutes(minute) +
        std::chrono::seconds(second) + std::chrono::milliseconds(millisecond)));
}

// Leaves dayOfWeek and dayOfYear at their defaults, which suits input to FromLocal; use Full for a
// reading expected from ToLocal.
LocalTime LocalAt(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0) {
    LocalTime local;
    local.year = year;
    local.month = month;
    local.day = day;
    local.hour = hour;
    local.minute = minute;
    local.second = second;
    local.millisecond = millisecond;
    return local;
}

// Includes each of the nine fields; one left out here would go unchecked in ExpectLocal.
std::string Describe(const LocalTime& t) {
    return std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.day) + " " +
           std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" + std::to_string(t.second) + "." +
           std::to_string(t.millisecond) + " dow " + std::to_string(t.dayOfWeek) + " doy " +
           std::to_string(t.dayOfYear);
}

// Compares the texts, because LocalTime has no equality operator and a failure then shows both
// readings in full.
void ExpectLocal(const LocalTime& actual, const LocalTime& expected) {
    EXPECT_EQ(Describe(actual), Describe(expected));
}

LocalTime Full(int year, int month, int day, int hour, int minute, int second, int millisecond, int dayOfWeek,
               int dayOfYear) {
    LocalTime local = LocalAt(year, month, day, hour, minute, second, millisecond);
    local.dayOfWeek = dayOfWeek;
    local.dayOfYear = dayOfYear;
    return local;
}

// A missing zone is recorded as a failure, and UTC is returned so that the caller can run on
// without reading an empty optional. Further mismatches in the same test then follow from the
// missing zone.
TimeZone Zone(const std::string& name) {
    const std::optional<TimeZone> zone = TimeZone::Find(name);
    if (!zone) {
        ADD_FAILURE() << "zone " << name << " missing from the tz database";
        return TimeZone::Utc();
    }
    return *zone;
}

TEST(FakeClockTest, StartsAtTheFirstOf2026AndStandsStill) {
    const FakeClock clock;
    EXPECT_EQ(clock.UtcNow(), UtcAt(2026, 1, 1));
    // An absolute check that does not rely on UtcAt: 20454 days of 86400 s since 1970.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(clock.UtcNow().time_since_epoch()).count(),
              1767225600);
    EXPECT_EQ(clock.MonotonicSeconds(), 0.0);
    EXPECT_EQ(clock.TickMs(), 0u);
    EXPECT_EQ(clock.UtcNow(), FakeClock::DefaultStart());

    const FakeClock other(UtcAt(2030, 6, 15, 12));
    EXPECT_EQ(other.UtcNow(), UtcAt(2030, 6, 15, 12));
}

TEST(FakeClockTest, AdvanceMovesBothClocksAndSetUtcOnlyTheWallClock) {
    FakeClock clock;
    // 1.5 and 0.25 have exact binary forms, so the sums can be compared with ==.
    clock.Advance(1.5);
    clock.Advance(0.25);
    EXPECT_EQ(clock.MonotonicSeconds(), 1.75);
    EXPECT_EQ(clock.TickMs(), 1750u);
    EXPECT_EQ(clock.UtcNow(), UtcAt(2026, 1, 1, 0, 0, 1, 750));

    // Sets the wall clock back to the year before; the monotonic time must not follow, and the
    // next Advance must count from the new UTC time.
    clock.SetUtc(UtcAt(2025, 12, 31, 23));
    EXPECT_EQ(clock.UtcNow(), UtcAt(2025, 12, 31, 23));
    EXPECT_EQ(clock.MonotonicSeconds(), 1.75);
    clock.Advance(0.5);
    EXPECT_EQ(clock.UtcNow(), UtcAt(2025, 12, 31, 23, 0, 0, 500));
    EXPECT_EQ(clock.MonotonicSeconds(), 2.25);

    // Neither clock may move for these. NaN matters most, since it compares false with everything.
    for (const double ignored : {-1.0, 0.0, std::numeric_limits<double>::quiet_NaN(),
                                 -std::numeric_limits<double>::infinity()}) {
        clock.Advance(ignored);
    }
    EXPECT_EQ(clock.MonotonicSeconds(), 2.25);
    EXPECT_EQ(clock.UtcNow(), UtcAt(2025, 12, 31, 23, 0, 0, 500));
}

TEST(FakeClockTest, ManySmallStepsLandOnTheExactNanosecondSum) {
    FakeClock clock;
    for (int i = 0; i < 600; ++i) {
        clock.Advance(1.0 / 60.0);
    }
    // Each 1/60 s step rounds to 16666667 ns.
    EXPECT_EQ(clock.UtcNow() - FakeClock::DefaultStart(), std::chrono::nanoseconds(600LL * 16666667));
    // The sum is 10000000200 ns; the extra 200 ns are lost in the division to whole milliseconds.
    EXPECT_EQ(clock.TickMs(), 10000u);
}

TEST(FakeClockTest, TickMsWrapsThroughThirtyTwoBits) {
    FakeClock clock;
    // 4294967000 ms is just below the largest 32-bit value, 4294967295, so the next half second
    // crosses it.
    clock.Advance(4294967.0);
    EXPECT_EQ(clock.TickMs(), 4294967000u);
    clock.Advance(0.5);
    // 4294967500 ms is 204 past the 2^32 wrap.
    EXPECT_EQ(clock.TickMs(), 204u);
    // The monotonic seconds do not wrap with the tick.
    EXPECT_EQ(clock.MonotonicSeconds(), 4294967.5);
    clock.Advance(1e300);  // capped, no overflow
    EXPECT_GT(clock.MonotonicSeconds(), 1e9);
}

TEST(SystemClockTest, ReadsTheMachineClocks) {
    const SystemClock clock;
    const double first = clock.MonotonicSeconds();
    const double second = clock.MonotonicSeconds();
    EXPECT_GE(first, 0.0);
    EXPECT_GE(second, first);
    // The bound is wide so that a slow machine still passes; the order of the two readings is the
    // real check.
    EXPECT_LT(second, 60.0);
    EXPECT_LT(clock.TickMs(), 60000u);
    EXPECT_GT(clock.UtcNow(), UtcAt(2024, 1, 1));
    const auto utcDifference = clock.UtcNow() - system_clock::now();
    // The two reads happen at different moments and the wall clock may be adjusted between them,
    // so they need only be close.
    EXPECT_LT(std::chrono::abs(utcDifference), std::chrono::seconds(60));
}

TEST(StopwatchTest, MeasuresOnlyWhileRunning) {
    FakeClock clock;
    Stopwatch watch(clock);
    EXPECT_FALSE(watch.IsRunning());
    clock.Advance(5);
    EXPECT_EQ(watch.ElapsedSeconds(), 0.0);

    watch.Start();
    EXPECT_TRUE(watch.IsRunning());
    clock.Advance(1.5);
    EXPECT_EQ(watch.ElapsedSeconds(), 1.5);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1500);
    watch.Start();  // already running: keeps its start
    clock.Advance(0.5);
    watch.Stop();
    EXPECT_FALSE(watch.IsRunning());
    clock.Advance(10);
    // 1.5 s before the repeated Start and 0.5 s after it; the 10 s after Stop do not count.
    EXPECT_EQ(watch.ElapsedSeconds(), 2.0);

    watch.Start();
    clock.Advance(0.25);
    // A new span adds to the 2.0 s already banked.
    EXPECT_EQ(watch.ElapsedSeconds(), 2.25);

    watch.Reset();
    EXPECT_FALSE(watch.IsRunning());
    EXPECT_EQ(watch.ElapsedSeconds(), 0.0);
    // Reset also stops the watch, so this second must not be measured.
    clock.Advance(1);
    EXPECT_EQ(watch.ElapsedSeconds(), 0.0);

    watch.Start();
    clock.Advance(3);
    // Drops the 3 s in progress without a Stop first, and keeps running.
    watch.Restart();
    EXPECT_TRUE(watch.IsRunning());
    EXPECT_EQ(watch.ElapsedSeconds(), 0.0);
    clock.Advance(0.75);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 750);
}

TEST(StopwatchTest, MillisecondsTruncateWithoutFloatingPointShortfall) {
    FakeClock clock;
    Stopwatch watch(clock);
    watch.Start();
    // 0.1 and 0.2 have no exact binary form, so a plain truncation of their sum could fall just
    // below 300 ms.
    clock.Advance(0.1);
    clock.Advance(0.2);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 300);
    // 300.9 ms must still read as 300: only the noise below a microsecond is rounded, and the
    // milliseconds are cut.
    clock.Advance(0.0009);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 300);
    // Completes the millisecond: 301000 microseconds give 301.
    clock.Advance(0.0001);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 301);
}

TEST(TimeZoneTest, UtcNeedsNoDatabase) {
    const TimeZone utc = TimeZone::Utc();
    EXPECT_EQ(utc.Name(), "UTC");
    EXPECT_EQ(utc.OffsetAt(UtcAt(2026, 7, 1)), 0s);
    // Leap day, last millisecond, a Thursday.
    ExpectLocal(utc.ToLocal(UtcAt(2024, 2, 29, 23, 59, 59, 999)), Full(2024, 2, 29, 23, 59, 59, 999, 4, 60));
    // Before 1970 the fields still floor correctly: a Wednesday, day 365.
    ExpectLocal(utc.ToLocal(UtcAt(1969, 12, 31, 23, 59, 59, 500)), Full(1969, 12, 31, 23, 59, 59, 500, 3, 365));
    EXPECT_EQ(utc.FromLocal(LocalAt(2026, 1, 1)), UtcAt(2026, 1, 1));
}

TEST(TimeZoneTest, OffsetsThroughTheYear) {
    struct Case {
        const char* zone;
        system_clock::time_point at;
        std::chrono::seconds offset;
    };
    // The paired Berlin rows stand one second before a change and exactly on it, so the new offset
    // must apply from the very instant of the change. New York covers a negative offset and
    // Kolkata one that is not a whole hour.
    const std::vector<Case> cases = {
        {"Asia/Shanghai", UtcAt(2026, 1, 15), 8h},
        {"Asia/Shanghai", UtcAt(2026, 7, 15), 8h},
        {"Europe/Berlin", UtcAt(2026, 1, 15), 1h},
        {"Europe/Berlin", UtcAt(2026, 7, 15), 2h},
        // Berlin switches at 01:00 UTC on 29 March and 25 October 2026.
        {"Europe/Berlin", UtcAt(2026, 3, 29, 0, 59, 59), 1h},
        {"Europe/Berlin", UtcAt(2026, 3, 29, 1), 2h},
        {"Europe/Berlin", UtcAt(2026, 10, 25, 0, 59, 59), 2h},
        {"Europe/Berlin", UtcAt(2026, 10, 25, 1), 1h},
        {"America/New_York", UtcAt(2026, 1, 15), -5h},
        {"Asia/Kolkata", UtcAt(2026, 1, 15), 5h + 30min},
        {"UTC", UtcAt(2026, 7, 15), 0h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        // The "UTC" row is looked up by name too, so it tests the database entry and not the
        // built-in TimeZone::Utc().
        const TimeZone zone = Zone(c.zone);
        EXPECT_EQ(zone.Name(), c.zone);
        EXPECT_EQ(zone.OffsetAt(c.at), c.offset);
    }
}

TEST(TimeZoneTest, ShanghaiHasNoDaylightSaving) {
    const TimeZone shanghai = Zone("Asia/Shanghai");
    for (unsigned month = 1; month <= 12; ++month) {
        EXPECT_EQ(shanghai.OffsetAt(UtcAt(2026, month, 1)), 8h) << month;
    }
    // 2026-07-01 16:30 UTC is 00:30 on 2 July in Shanghai, a Thursday, day 183.
    ExpectLocal(shanghai.ToLocal(UtcAt(2026, 7, 1, 16, 30, 0, 250)), Full(2026, 7, 2, 0, 30, 0, 250, 4, 183));
    EXPECT_EQ(shanghai.FromLocal(LocalAt(2026, 7, 2, 0, 30, 0, 250)), UtcAt(2026, 7, 1, 16, 30, 0, 250));
}

TEST(TimeZoneTest, FromLocalInvertsToLocal) {
    // Covers an instant before 1970, the last millisecond of a second, and Berlin's two changes in
    // 2026.
    const std::vector<system_clock::time_point> instants = {
        UtcAt(2026, 1, 1), UtcAt(2026, 3, 29, 1), UtcAt(2026, 6, 30, 23, 59, 59, 999), UtcAt(2026, 10, 25, 1, 30),
        UtcAt(1999, 12, 31, 20), UtcAt(1960, 5, 5, 5, 5, 5, 5),
    };
    // Lord Howe shifts its clocks by half an hour, so an assumed one-hour shift would show up
    // here.
    for (const char* name : {"Europe/Berlin", "Asia/Shanghai", "America/New_York", "Australia/Lord_Howe"}) {
        const TimeZone zone = Zone(name);
        for (const system_clock::time_point instant : instants) {
            SCOPED_TRACE(std::string(name) + " " + Describe(zone.ToLocal(instant)));
            // 2026-10-25 01:30 UTC is the second 02:30 in Berlin, which FromLocal resolves to the first.
            if (std::string(name) == "Europe/Berlin" && instant == UtcAt(2026, 10, 25, 1, 30)) {
                continue;
            }
            EXPECT_EQ(zone.FromLocal(zone.ToLocal(instant)), instant);
        }
    }
}

TEST(TimeZoneTest, SkippedAndRepeatedLocalTimesAroundBerlinsChanges) {
    const TimeZone berlin = Zone("Europe/Berlin");
    struct Case {
        const char* what;
        LocalTime local;
        system_clock::time_point utc;
    };
    // A skipped time uses the offset from before the gap: 02:30 minus 1 h is 01:30 UTC, and 02:00
    // lands on the same instant as 03:00. A repeated time uses the summer offset: 02:30 minus 2 h
    // is 00:30 UTC.
    const std::vector<Case> cases = {
        {"just before the spring gap", LocalAt(2026, 3, 29, 1, 59, 59), UtcAt(2026, 3, 29, 0, 59, 59)},
        {"start of the gap", LocalAt(2026, 3, 29, 2, 0), UtcAt(2026, 3, 29, 1, 0)},
        {"inside the gap moves forward an hour", LocalAt(2026, 3, 29, 2, 30), UtcAt(2026, 3, 29, 1, 30)},
        {"first time after the gap", LocalAt(2026, 3, 29, 3, 0), UtcAt(2026, 3, 29, 1, 0)},
        {"repeated hour takes the earlier", LocalAt(2026, 10, 25, 2, 30), UtcAt(2026, 10, 25, 0, 30)},
        {"start of the repeated hour", LocalAt(2026, 10, 25, 2, 0), UtcAt(2026, 10, 25, 0, 0)},
        {"after the repeated hour", LocalAt(2026, 10, 25, 3, 0), UtcAt(2026, 10, 25, 2, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(berlin.FromLocal(c.local), c.utc);
    }
    // The moved-forward time reads back as 03:30 summer time.
    ExpectLocal(berlin.ToLocal(berlin.FromLocal(LocalAt(2026, 3, 29, 2, 30))), Full(2026, 3, 29, 3, 30, 0, 0, 0, 88));
    // Both instants of the repeated 02:30 read as 02:30.
    ExpectLocal(berlin.ToLocal(UtcAt(2026, 10, 25, 0, 30)), Full(2026, 10, 25, 2, 30, 0, 0, 0, 298));
    // One UTC hour later, but the offset has dropped from 2 h to 1 h, so the fields are the same.
    ExpectLocal(berlin.ToLocal(UtcAt(2026, 10, 25, 1, 30)), Full(2026, 10, 25, 2, 30, 0, 0, 0, 298));
}

TEST(TimeZoneTest, FromLocalCarriesFieldsPastTheirRange) {
    // UTC keeps zone changes out, so the carrying alone is tested.
    const TimeZone utc = TimeZone::Utc();
    struct Case {
        const char* what;
        LocalTime local;
        system_clock::time_point utc;
    };
    // Months carry into the year first, then days and times are added to the first of that month.
    // Day 0 of March is thus one day before 1 March, 28 February in 2026, and second -1 goes back
    // into the old year.
    const std::vector<Case> cases = {
        {"month 13", LocalAt(2025, 13, 1), UtcAt(2026, 1, 1)},
        {"month 0", LocalAt(2026, 0, 15), UtcAt(2025, 12, 15)},
        {"day 32", LocalAt(2026, 1, 32), UtcAt(2026, 2, 1)},
        {"day 0", LocalAt(2026, 3, 0), UtcAt(2026, 2, 28)},
        {"hour 24", LocalAt(2026, 12, 31, 24), UtcAt(2027, 1, 1)},
        {"minute 60", LocalAt(2026, 1, 1, 10, 60), UtcAt(2026, 1, 1, 11)},
        {"negative second", LocalAt(2026, 1, 1, 0, 0, -1), UtcAt(2025, 12, 31, 23, 59, 59)},
        {"millisecond 1500", LocalAt(2026, 1, 1, 0, 0, 0, 1500), UtcAt(2026, 1, 1, 0, 0, 1, 500)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utc.FromLocal(c.local), c.utc);
    }
    // dayOfWeek and dayOfYear are outputs only.
    LocalTime noisy = LocalAt(2026, 1, 1);
    // Both values are wrong for 1 January 2026, a Thursday and day 1, so using either would change
    // the result.
    noisy.dayOfWeek = 6;
    noisy.dayOfYear = 200;
    EXPECT_EQ(utc.FromLocal(noisy), UtcAt(2026, 1, 1));
}

TEST(TimeZoneTest, FromLocalClampsToTheTimePointRange) {
    const TimeZone berlin = Zone("Europe/Berlin");
    // The year is first cut to 30000, then the result to the limit of a time_point.
    const auto far = berlin.FromLocal(LocalAt(100000, 1, 1));
    const auto past = berlin.FromLocal(LocalAt(-100000, 1, 1));
    // With a nanosecond tick a time_point reaches from September 1677 to April 2262. Both bounds
    // lie just inside, so UtcAt can still build them.
    EXPECT_GT(far, UtcAt(2262, 1, 1));
    EXPECT_LT(past, UtcAt(1678, 1, 1));
    const int huge = std::numeric_limits<int>::max();
    // Month, day and hour are at the int limit together. The days alone come to about 1.9e17 ms,
    // which the 64-bit sum holds before the clamp.
    const auto extreme = TimeZone::Utc().FromLocal(LocalAt(2026, huge, huge, huge));
    EXPECT_GT(extreme, UtcAt(2262, 1, 1));
}

TEST(TimeZoneTest, UnknownZonesAreNotFound) {
    // A bare region, paths, an empty name and a trailing space: each must give an empty result and
    // not an exception.
    for (const char* name :
         {"Mars/Olympus_Mons", "", "Europe", "../../etc/passwd", "/etc/localtime", "Asia/Shanghai "}) {
        EXPECT_FALSE(TimeZone::Find(name).has_value()) << "'" << name << "'";
    }
}

}  // namespace Clock_test
}  // namespace engine
