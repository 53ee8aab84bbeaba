/*
 * Runs the three slot queries of LeagueOpenTimeSetting over one table of cases, each with a slot
 * set, a UTC time and the three expected answers. Helpers build the times and slot sets, and times
 * are compared as formatted text. Fixed dates are used, so the results do not depend on the day
 * the test runs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <date/date.h>

#include "config/MiscGameData.h"

namespace LeagueOpenTimeSetting_test {

using std::chrono::sys_seconds;

// A UTC date-time written as the calendar shows it.
sys_seconds At(int y, unsigned m, unsigned d, int hh, int mm, int ss = 0) {
    return sys_seconds(date::sys_days(date::year(y) / m / d)) + std::chrono::hours(hh) + std::chrono::minutes(mm) +
           std::chrono::seconds(ss);
}

// Builds a setting from (weekday, hour) pairs, 0 being Sunday, and keeps them in the order given,
// so a case can list its slots unsorted.
LeagueOpenTimeSetting Slots(std::vector<std::pair<int, int>> dayHours) {
    LeagueOpenTimeSetting s;
    // The list is made even when there are no pairs, which keeps "no slots" apart from a list that
    // is absent.
    s.OpenTimes.emplace();
    for (auto [day, hour] : dayHours) {
        auto item = std::make_shared<LeagueOpenTimeSettingItem>();
        item->OpenDay = day;
        item->OpenUtcHour = hour;
        s.OpenTimes->push_back(item);
    }
    return s;
}

// Weekday, date and time to the second, so a failed comparison shows readable times and a wrong
// weekday stands out.
std::string Text(sys_seconds t) { return date::format("%a %F %T", t); }

// 2024-06-01 is a Saturday, 06-02 a Sunday, 06-03 a Monday, 06-05 a Wednesday.
TEST(LeagueOpenTimeSetting, TheSlotQueriesOverUtcDateTimes) {
    // Saturday 22 and 23, Sunday 0, 1 and 3, listed out of order.
    const LeagueOpenTimeSetting weekend = Slots({{0, 3}, {6, 23}, {0, 0}, {6, 22}, {0, 1}});
    // Hour 22 is left out, so 20 and 21 form one run and 23 stands alone.
    const LeagueOpenTimeSetting wednesday = Slots({{3, 23}, {3, 20}, {3, 21}});
    // A lone last hour of the day: the end must be midnight, and once it has begun the next start
    // is a week later.
    const LeagueOpenTimeSetting monday = Slots({{1, 23}});
    const LeagueOpenTimeSetting none = Slots({});
    // OpenTimes is never made here; the answers must match those for the empty list.
    const LeagueOpenTimeSetting absent;
    // `slots` is a reference, so the slot sets above must outlive the table. `end` is expected
    // even where `open` is false, because the end is worked out from the hour of `t` in either
    // case.
    const struct {
        std::string name;
        const LeagueOpenTimeSetting& slots;
        sys_seconds t;
        bool open;
        sys_seconds end;
        sys_seconds next;
    } cases[] = {
        {"Saturday 22:15 runs on past midnight", weekend, At(2024, 6, 1, 22, 15), true, At(2024, 6, 2, 2, 0),
         At(2024, 6, 1, 23, 0)},
        {"Sunday 00:30 stops at the gap", weekend, At(2024, 6, 2, 0, 30), true, At(2024, 6, 2, 2, 0),
         At(2024, 6, 2, 1, 0)},
        {"Wednesday 20:40 stops at 22", wednesday, At(2024, 6, 5, 20, 40), true, At(2024, 6, 5, 22, 0),
         At(2024, 6, 5, 21, 0)},
        {"Monday 23:10 without Tuesday slots ends at midnight", monday, At(2024, 6, 3, 23, 10), true,
         At(2024, 6, 4, 0, 0), At(2024, 6, 10, 23, 0)},
        {"a slot starting exactly at t", wednesday, At(2024, 6, 5, 21, 0), true, At(2024, 6, 5, 22, 0),
         At(2024, 6, 5, 21, 0)},
        {"one second after a slot's start", wednesday, At(2024, 6, 5, 23, 0, 1), true, At(2024, 6, 6, 0, 0),
         At(2024, 6, 12, 20, 0)},
        {"outside a slot, the next hour joins the run", wednesday, At(2024, 6, 5, 22, 30), false,
         At(2024, 6, 6, 0, 0), At(2024, 6, 5, 23, 0)},
        {"no slots", none, At(2024, 6, 5, 12, 0), false, At(2024, 6, 5, 13, 0), At(2024, 6, 12, 12, 0)},
        {"slots absent from the file", absent, At(2024, 6, 5, 12, 0), false, At(2024, 6, 5, 13, 0),
         At(2024, 6, 12, 12, 0)},
    };
    for (const auto& c : cases) {
        // Adds the case's name to any failure in this pass of the loop, as the expectations below
        // are the same lines for every case.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.slots.IsOpenTime(c.t), c.open);
        EXPECT_EQ(Text(c.slots.CurrentRoundEndTime(c.t)), Text(c.end));
        EXPECT_EQ(Text(c.slots.NextRoundStartTime(c.t)), Text(c.next));
    }
}

}  // namespace LeagueOpenTimeSetting_test
