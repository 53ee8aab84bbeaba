/*
 * Answers the league slot queries by splitting a UTC time into its midnight, weekday and hour and
 * comparing these with the weekly slots. The end of a round comes from following consecutive hours
 * in a sorted list of one day's hours, the next start from placing every slot in the week of the
 * given time. Nothing is cached and no clock is read, so the same slots and time give the same
 * answer.
 */
#include <algorithm>
#include <chrono>
#include <vector>

#include <date/date.h>

#include "config/MiscGameData.h"

namespace leagueopentimedetail {

using std::chrono::hours;
using std::chrono::sys_seconds;

// A UTC time cut down to its whole hour; the minutes and seconds are dropped.
struct Moment {
    date::sys_days midnight;
    std::int32_t weekday;  // 0 Sunday … 6 Saturday
    std::int32_t hour;
};

Moment MomentOf(sys_seconds t) {
    const date::sys_days midnight = date::floor<date::days>(t);
    return {midnight, static_cast<std::int32_t>(date::weekday(midnight).c_encoding()),
            static_cast<std::int32_t>(std::chrono::duration_cast<hours>(t - midnight).count())};
}

// The open hours of one weekday in ascending order, empty when there are none. RunEnd and the test
// for hour 0 at the front both rely on the sorting.
std::vector<std::int32_t> HoursOfDay(const LeagueOpenTimeSetting& setting, std::int32_t weekday) {
    std::vector<std::int32_t> hoursOfDay;
    if (setting.OpenTimes) {
        for (const auto& item : *setting.OpenTimes) {
            if (item && item->OpenDay == weekday) hoursOfDay.push_back(item->OpenUtcHour);
        }
    }
    std::sort(hoursOfDay.begin(), hoursOfDay.end());
    return hoursOfDay;
}

// The last hour of the run of consecutive hours that goes on from `from` in the sorted `hoursOfDay`.
std::int32_t RunEnd(const std::vector<std::int32_t>& hoursOfDay, std::int32_t from) {
    // `from` counts as part of the run whether or not it is listed. With hours 0, 1, 3 and `from`
    // 0 the result is 1, since 3 is not 1 + 1. A repeated later hour also ends the run, so the
    // hours should be distinct.
    std::int32_t last = from;
    for (std::int32_t b : hoursOfDay) {
        if (b <= from) continue;
        if (b != last + 1) break;
        last = b;
    }
    return last;
}

}  // namespace leagueopentimedetail

using namespace leagueopentimedetail;

bool LeagueOpenTimeSetting::IsOpenTime(sys_seconds t) const {
    if (!OpenTimes) return false;
    const Moment m = MomentOf(t);
    return std::any_of(OpenTimes->begin(), OpenTimes->end(), [&](const auto& item) {
        return item && item->OpenDay == m.weekday && item->OpenUtcHour == m.hour;
    });
}

sys_seconds LeagueOpenTimeSetting::CurrentRoundEndTime(sys_seconds t) const {
    const Moment m = MomentOf(t);
    // The hour of `t` is not checked for being open: with no slots at all, 12:00 gives 13:00.
    const std::int32_t last = RunEnd(HoursOfDay(*this, m.weekday), m.hour);
    const sys_seconds midnight(m.midnight);
    if (last < 23) return midnight + hours(last + 1);
    // The run reaches hour 23, so it may go on into the next day; the remainder by 7 takes
    // Saturday (6) to Sunday (0).
    const std::vector<std::int32_t> next = HoursOfDay(*this, (m.weekday + 1) % 7);
    if (!next.empty() && next.front() == 0) {
        const std::int32_t c = RunEnd(next, 0);
        // Hours are counted from the midnight that began t's day. Saturday 22:15 with Sunday hours
        // 0 and 1 has c = 1, so 24 + 1 + 1 = 26 hours, which is Sunday 02:00.
        return midnight + hours(24 + c + 1);
    }
    return midnight + hours(24);
}

sys_seconds LeagueOpenTimeSetting::NextRoundStartTime(sys_seconds t) const {
    const Moment m = MomentOf(t);
    // The Sunday midnight that begins the week of `t`, as weekday 0 is Sunday.
    const sys_seconds weekStart(m.midnight - date::days(m.weekday));
    sys_seconds best = t + date::days(7);
    if (!OpenTimes) return best;
    for (const auto& item : *OpenTimes) {
        if (!item) continue;
        sys_seconds candidate = weekStart + date::days(item->OpenDay) + hours(item->OpenUtcHour);
        // A slot already begun this week counts for next week. The comparison is strict, so a slot
        // starting exactly at `t` stays and is the answer.
        if (candidate < t) candidate += date::days(7);
        if (candidate < best) best = candidate;
    }
    return best;
}
