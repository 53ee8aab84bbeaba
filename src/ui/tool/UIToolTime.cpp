// The tool functions for time texts (countdowns, days ago, clock times) and the weekly-match schedule.

#include <chrono>
#include <cstdio>
#include <string>

#include <date/date.h>

#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "engine/console/Console.h"
#include "engine/runtime/WallClock.h"
#include "foundation/ServerClock.h"
#include "foundation/TimeUtils.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace {

constexpr std::int64_t kDay = 86400;

std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
    const std::int64_t m = a % b;
    return m < 0 ? m + b : m;
}

std::string TwoDigits(std::int64_t value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}

// "HH", "mm" and "ss" of a second count's time of day.
struct DayClock {
    std::string hh, mm, ss;
};

DayClock ClockOf(std::int64_t second) {
    const std::int64_t inDay = FloorMod(second, kDay);
    return {TwoDigits(inDay / 3600), TwoDigits(inDay / 60 % 60), TwoDigits(inDay % 60)};
}

std::string UnderADay(std::int64_t second) {
    const DayClock c = ClockOf(second);
    return LanguageTool::GetTextByKey("brul_周任务倒计时2", c.hh, c.mm, c.ss);
}

// The first and last slot of the weekly schedule; false (with a warning) when there is none, which the
// schedule is not meant to allow but downloaded game data might.
bool WeeklySlots(LeagueOpenTimeSettingItem& first, LeagueOpenTimeSettingItem& last) {
    const auto& data = GameDatas::clientGameData;
    if (data && data->WeeklyMatchOpenTime && data->WeeklyMatchOpenTime->OpenTimes) {
        const auto& slots = *data->WeeklyMatchOpenTime->OpenTimes;
        if (!slots.empty() && slots.front() && slots.back()) {
            first = *slots.front();
            last = *slots.back();
            return true;
        }
    }
    engine::Console::Warning("WeeklyMatchOpenTime has no open time");
    return false;
}

// 0 = Sunday.
std::int32_t WeekdayOf(date::sys_days day) { return static_cast<std::int32_t>(date::weekday(day).c_encoding()); }

}  // namespace

std::string UITool::dateTime(std::int64_t second) {
    const DayClock c = ClockOf(second);
    return c.hh + ":" + c.mm + ":" + c.ss;
}

std::string UITool::dateWeekTime(std::int64_t second) {
    if (second > kDay - 1) {
        return LanguageTool::GetTextByKey("brul_周任务倒计时1", static_cast<std::int32_t>(second / kDay),
                                          ClockOf(second).hh);
    }
    return UnderADay(second);
}

std::string UITool::dateWeekMatchTime(std::int64_t second) {
    // The count is data and the day word a plain text: joined, not formatted.
    if (second > kDay - 1) return std::to_string(second / kDay) + LanguageTool::GetTextByKey("brul_天");
    return UnderADay(second);
}

std::string UITool::localTime(std::int64_t second) {
    const DateTime stamp = TimeUtils::GetTime(std::to_string(second));
    const DateTime now = DateTime::Now();
    const std::int64_t elapsedHours = (now.Ticks() - stamp.Ticks()) / TimeSpan::TicksPerHour;
    const std::int64_t hourNow = now.Hour();
    if (hourNow < elapsedHours) {
        const std::int64_t days = (elapsedHours - hourNow) / 24 + 1;
        return std::to_string(days) + LanguageTool::GetTextByKey("brul_天前");
    }
    return TwoDigits(stamp.Hour()) + ":" + TwoDigits(stamp.Minute());
}

std::int32_t UITool::GetUtcToLocalTimePoint(std::int32_t hour) {
    // Today's offset, so that a zone under daylight saving gives the hour the player sees today.
    utcDateTime = date::floor<date::days>(engine::WallClock::UtcNow());
    return engine::WallClock::Zone().ToLocal(utcDateTime + std::chrono::hours(hour)).hour;
}

DateTime UITool::GetUTCTime(std::int32_t DayDiff, std::int32_t hour) {
    const auto day = date::floor<date::days>(engine::WallClock::UtcNow()) + date::days(DayDiff);
    return DateTime(DateTime::FromTimePoint(day + std::chrono::hours(hour)).Ticks(), DateTimeKind::Unspecified);
}

bool UITool::CanShowWeeklyMatchRanking() {
    LeagueOpenTimeSettingItem first, last;
    if (!WeeklySlots(first, last)) return true;
    const auto now = engine::WallClock::UtcNow();
    const auto today = date::floor<date::days>(now);
    const auto hour = std::chrono::duration_cast<std::chrono::hours>(now - today).count();
    return WeekdayOf(today) != first.OpenDay || hour < first.OpenUtcHour || hour > last.OpenUtcHour;
}

std::int32_t UITool::CanShowWeeklyMatchOpenTime() {
    const std::int64_t s = ServerTime();
    const std::int64_t inDay = FloorMod(s, kDay);
    const std::int64_t midnight = s - inDay;
    const std::int32_t weekday = WeekdayOf(date::sys_days(date::days(midnight / kDay)));
    const std::int64_t hour = inDay / 3600;

    std::int64_t extraDays = 0;
    LeagueOpenTimeSettingItem first, last;
    if (WeeklySlots(first, last) && hour > last.OpenUtcHour && weekday == first.OpenDay) extraDays = 7;
    const std::int64_t toMonday = weekday == 0 ? 1 : 8 - weekday;
    // The coming Monday 00:00 UTC less ten hours: the Sunday 14:00 UTC before it.
    return static_cast<std::int32_t>((extraDays + toMonday) * kDay + midnight - 36000);
}
