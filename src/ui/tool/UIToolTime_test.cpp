/*
 * Checks the time texts and the weekly-match schedule against clocks that stand still. ClockAt
 * fixes the wall clock, the time zone and the countdown texts for as long as it lives, while
 * ServerAt fixes the server time from which the opening is reckoned. The match tests put their
 * slots into the shared game data, which TearDown clears again.
 */
#include "ui/tool/UITool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <date/date.h>

#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/RuntimeConfig.h"
#include "foundation/ServerClock.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/lang/LanguageTool.h"

namespace UIToolTime_test {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::system_clock;

system_clock::time_point Utc(date::year_month_day day, hours h, minutes m = minutes(0)) {
    return date::sys_days(day) + h + m;
}

std::int64_t Stamp(system_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

// A runtime whose wall clock stands at `now` in `zone`, with the countdown texts loaded.
class ClockAt {
public:
    // runtime_ is built in the initialiser list, so the clock and the zone are in place before the
    // texts are loaded. The day words start with a space because the code joins them straight to
    // the count.
    ClockAt(system_clock::time_point now, std::string zone) : runtime_(Config(now, std::move(zone))) {
        uitest::LoadLanguageTable({
            {.key = "brul_周任务倒计时1", .en = "{0}d {1}h"},
            {.key = "brul_周任务倒计时2", .en = "{0}:{1}:{2}"},
            {.key = "brul_天", .en = " days"},
            {.key = "brul_天前", .en = " days ago"},
        });
        LanguageTool::LoadingLanguage();
    }

private:
    static engine::RuntimeConfig Config(system_clock::time_point now, std::string zone) {
        engine::RuntimeConfig config;
        config.clock = std::make_shared<engine::FakeClock>(now);
        config.timeZone = std::move(zone);
        return config;
    }

    engine::test::ScopedRuntime runtime_;
};

TEST(UIToolTimeTest, SecondCountsReadAsATimeOfDay) {
    ClockAt clock(Utc(date::year(2026) / 7 / 15, hours(12)), "UTC");
    // 90061 is 86400 + 3600 + 60 + 1: the whole day drops out and 01:01:01 is left. A negative
    // count wraps back from midnight, so -1 is the last second of a day.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "00:00:00"}, {86400, "00:00:00"}, {90061, "01:01:01"}, {86399, "23:59:59"}, {-1, "23:59:59"}};
    for (const auto& [second, text] : cases) EXPECT_EQ(UITool::dateTime(second), text) << second;
}

struct CountdownCase {
    std::int64_t second;
    const char* week;
    const char* weekMatch;
};

TEST(UIToolTimeTest, CountdownsSwitchToDaysFromOneDayOn) {
    ClockAt clock(Utc(date::year(2026) / 7 / 15, hours(12)), "UTC");
    // 86399 and 86400 stand on either side of the switch. The last row is 3 * 86400 + 3659
    // seconds, of which dateWeekTime keeps the days and the hour and dateWeekMatchTime the days
    // alone.
    const CountdownCase cases[] = {
        {0, "00:00:00", "00:00:00"},
        {3661, "01:01:01", "01:01:01"},
        {86399, "23:59:59", "23:59:59"},
        {86400, "1d 00h", "1 days"},
        {172800, "2d 00h", "2 days"},
        {262800 + 59, "3d 01h", "3 days"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UITool::dateWeekTime(c.second), c.week) << c.second;
        EXPECT_EQ(UITool::dateWeekMatchTime(c.second), c.weekMatch) << c.second;
    }
}

TEST(UIToolTimeTest, LocalTimeCountsDaysBeforeTodayElseShowsTheClockTime) {
    // Tokyo keeps no daylight saving: 01:00 UTC is 10:00 local.
    const auto now = Utc(date::year(2026) / 3 / 10, hours(1));
    ClockAt clock(now, "Asia/Tokyo");
    // The local hour is 10, so a stamp up to 10 whole hours back is still today. Beyond that the
    // days are (elapsed - 10) / 24 + 1: 11 hours give 1, 50 give 2 and 227 give 10. A later stamp
    // has a negative count of hours and shows its clock time.
    const std::pair<system_clock::time_point, const char*> cases[] = {
        {now - hours(30), "1 days ago"},
        {now - hours(50), "2 days ago"},
        {now - hours(11), "1 days ago"},
        {now - hours(10), "00:00"},
        {now - hours(3) - minutes(25), "06:35"},
        {now + hours(2), "12:00"},
        {now - hours(24 * 9 + 11), "10 days ago"},
    };
    for (const auto& [stamp, text] : cases) EXPECT_EQ(UITool::localTime(Stamp(stamp)), text) << Stamp(stamp);
}

struct ZoneCase {
    const char* zone;
    system_clock::time_point now;
    std::int32_t utcHour;
    std::int32_t localHour;
};

TEST(UIToolTimeTest, UtcHoursConvertAtTodaysOffset) {
    // Berlin is two hours ahead of UTC in July and one in January, so 10 gives 12 or 11. The
    // result is an hour without a date: 23 passes midnight to 1, and Kolkata's 15:30 is cut to 15.
    const ZoneCase cases[] = {
        {"Europe/Berlin", Utc(date::year(2026) / 7 / 15, hours(9)), 10, 12},
        {"Europe/Berlin", Utc(date::year(2026) / 1 / 15, hours(9)), 10, 11},
        {"Europe/Berlin", Utc(date::year(2026) / 7 / 15, hours(9)), 23, 1},
        {"America/New_York", Utc(date::year(2026) / 7 / 15, hours(9)), 2, 22},
        {"Asia/Kolkata", Utc(date::year(2026) / 7 / 15, hours(9)), 10, 15},
        {"UTC", Utc(date::year(2026) / 7 / 15, hours(9)), 7, 7},
    };
    for (const auto& c : cases) {
        ClockAt clock(c.now, c.zone);
        EXPECT_EQ(UITool::GetUtcToLocalTimePoint(c.utcHour), c.localHour) << c.zone << " " << c.utcHour;
        EXPECT_EQ(UITool::utcDateTime, date::floor<date::days>(c.now));
    }
}

TEST(UIToolTimeTest, UtcTimeIsTodayMovedByDaysAtAWholeHour) {
    ClockAt clock(Utc(date::year(2026) / 7 / 15, hours(13), minutes(20)), "Europe/Berlin");
    // The clock's 13:20 is dropped before the days and the hour are added, and the Berlin zone has
    // no part in the result.
    const DateTime tomorrow = UITool::GetUTCTime(1, 9);
    EXPECT_EQ(tomorrow.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(tomorrow.Ticks(), DateTime(2026, 7, 16, 9, 0, 0).Ticks());
    EXPECT_EQ(UITool::GetUTCTime(-15, 0).Ticks(), DateTime(2026, 6, 30, 0, 0, 0).Ticks());
}

// The weekly match on Sunday from 14:00 through 16:xx UTC.
class WeeklyMatchTest : public testing::Test {
protected:
    // Replaces the game data with one that holds nothing but these slots, in the given order,
    // because the first and last entry bound the match. An empty argument still gives a list, just
    // one without entries.
    static void Slots(std::vector<std::pair<int, int>> slots) {
        auto data = std::make_shared<MiscGameData>();
        data->WeeklyMatchOpenTime = std::make_shared<LeagueOpenTimeSetting>();
        auto& list = data->WeeklyMatchOpenTime->OpenTimes.emplace();
        for (const auto& [day, hour] : slots) {
            auto item = std::make_shared<LeagueOpenTimeSettingItem>();
            item->OpenDay = day;
            item->OpenUtcHour = hour;
            list.push_back(item);
        }
        GameDatas::clientGameData = data;
    }
    static void ServerAt(system_clock::time_point t) {
        const auto s = static_cast<std::int32_t>(Stamp(t));
        SetServerTimeSource([s] { return s; });
    }
    void SetUp() override { Slots({{0, 14}, {0, 15}, {0, 16}}); }
    // Both are global and would otherwise carry over into the next test.
    void TearDown() override {
        GameDatas::clientGameData.reset();
        SetServerTimeSource(nullptr);
    }
};

TEST_F(WeeklyMatchTest, RankingHidesOnlyWhileTheMatchRuns) {
    // The time is cut to a whole hour before it is compared, so 16:59 counts as 16 and still hides
    // the ranking. Berlin is two hours ahead here, which shows that the UTC hour decides.
    const std::pair<system_clock::time_point, bool> cases[] = {
        {Utc(date::year(2026) / 7 / 15, hours(15)), true},                // Wednesday
        {Utc(date::year(2026) / 7 / 19, hours(13), minutes(59)), true},   // Sunday, before the first slot
        {Utc(date::year(2026) / 7 / 19, hours(14)), false},
        {Utc(date::year(2026) / 7 / 19, hours(16), minutes(59)), false},  // the last slot's hour
        {Utc(date::year(2026) / 7 / 19, hours(17)), true},
        {Utc(date::year(2026) / 7 / 20, hours(15)), true},                // Monday
    };
    for (const auto& [now, show] : cases) {
        ClockAt clock(now, "Europe/Berlin");
        EXPECT_EQ(UITool::CanShowWeeklyMatchRanking(), show) << Stamp(now);
    }
}

TEST_F(WeeklyMatchTest, OpeningIsTheComingSundayAfternoonOrAWeekLaterOnceItPassed) {
    const auto sunday = Utc(date::year(2026) / 7 / 19, hours(14));
    const auto nextSunday = Utc(date::year(2026) / 7 / 26, hours(14));
    // The result is the next Monday 00:00 UTC less ten hours. Wednesday the 15th is five days
    // before Monday the 20th, which gives Sunday the 19th at 14:00. On Sunday at 17:00 the hour is
    // past 16, so seven days are added; on Monday the next Monday is already seven days off.
    const std::pair<system_clock::time_point, system_clock::time_point> cases[] = {
        {Utc(date::year(2026) / 7 / 15, hours(12)), sunday},                    // Wednesday
        {Utc(date::year(2026) / 7 / 18, hours(23), minutes(30)), sunday},       // Saturday
        {Utc(date::year(2026) / 7 / 19, hours(10)), sunday},                    // Sunday morning
        {Utc(date::year(2026) / 7 / 19, hours(16), minutes(30)), sunday},       // during the last slot
        {Utc(date::year(2026) / 7 / 19, hours(17)), nextSunday},                // after the last slot
        {Utc(date::year(2026) / 7 / 20, hours(0)), nextSunday},                 // Monday
    };
    for (const auto& [server, opening] : cases) {
        ServerAt(server);
        EXPECT_EQ(UITool::CanShowWeeklyMatchOpenTime(), Stamp(opening)) << Stamp(server);
    }
}

TEST_F(WeeklyMatchTest, NoSlotShowsTheRankingAndAddsNoWeek) {
    for (const bool present : {false, true}) {
        if (present) {
            Slots({});
        } else {
            GameDatas::clientGameData.reset();
        }
        // With the slots in place, Sunday 15:00 would hide the ranking and 17:00 below would add a
        // week; without them neither happens.
        ClockAt clock(Utc(date::year(2026) / 7 / 19, hours(15)), "UTC");
        // Made anew in each pass, so the first pass's warning cannot satisfy the second.
        engine::test::ConsoleCapture console;
        EXPECT_TRUE(UITool::CanShowWeeklyMatchRanking());
        ServerAt(Utc(date::year(2026) / 7 / 19, hours(17)));
        EXPECT_EQ(UITool::CanShowWeeklyMatchOpenTime(), Stamp(Utc(date::year(2026) / 7 / 19, hours(14))));
        EXPECT_TRUE(console.Contains("WeeklyMatchOpenTime has no open time"));
    }
}

}  // namespace UIToolTime_test
