/*
 * Implements spans and calendar dates on a 64-bit count of 100-nanosecond ticks, with the date
 * library for calendar arithmetic and the engine's wall clock for time and zone. Spans built from
 * doubles pass through ScaledTicks, and date additions end in AddTicks, which guards the calendar
 * range. Zone conversions run on raw ticks in LocalToUtcTicks and UtcToLocalTicks, and their
 * results are clamped before a DateTime is built, because its constructor throws outside the
 * range. Formatting resolves a one-letter format to a full pattern, then walks that pattern one
 * run of equal letters at a time.
 */
#include "foundation/DateTime.h"

#include <date/date.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/WallClock.h"

namespace {

using std::int64_t;

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
// Sunday comes first because DayOfWeek() indexes this table directly and returns 0 for Sunday.
constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Day number of 0001-01-01 counted from 1970-01-01, which is -719162. Adding it turns a day count
// from tick zero into the library's count, and subtracting it goes the other way.
int64_t DayOneSinceUnix() {
    static const int64_t days =
        date::sys_days(date::year{1} / date::January / 1).time_since_epoch().count();
    return days;
}

// Expects ticks of zero or more: the division truncates toward zero, so a negative time would land
// on the following day.
date::year_month_day Civil(int64_t ticks) {
    const int64_t d = ticks / TimeSpan::TicksPerDay;
    return date::year_month_day(date::sys_days(date::days(DayOneSinceUnix() + d)));
}

// Rounds to whole milliseconds the way the game's span arithmetic does, then to ticks.
int64_t ScaledTicks(double value, double millisPerUnit) {
    // NaN has to be caught first, since it makes both range comparisons below false and would
    // reach the integer cast.
    if (std::isnan(value)) throw engine::ArgumentError("TimeSpan does not accept floating point Not-a-Number values.");
    // The half is added away from zero and the cast then truncates, so 1000.4 becomes 1000.9 and
    // yields 1000, while -1.5 becomes -2.0 and yields -2.
    const double millis = value * millisPerUnit + (value >= 0 ? 0.5 : -0.5);
    constexpr double kMaxMillis = static_cast<double>(std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerMillisecond);
    // Tested before the cast, because converting a double that int64_t cannot hold is undefined.
    // The limit also keeps the final multiplication in range, and infinities are rejected here
    // too.
    if (millis > kMaxMillis || millis < -kMaxMillis) throw engine::OverflowError("TimeSpan overflowed because the duration is too long.");
    return static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond;
}

// Seconds since 1970 that a system_clock time point can carry (its nanoseconds span about 292 years).
constexpr int64_t kMaxPointSeconds = 9'000'000'000;

std::chrono::system_clock::time_point PointOfUtcTicks(int64_t utcTicks) {
    // Seconds and remainder both truncate toward zero, so before 1970 both are negative or zero
    // and still add up to the right instant.
    int64_t seconds = (utcTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // Far dates are pinned to the limit instead of overflowing in the nanosecond sum; the fraction
    // of a second is still added afterwards.
    seconds = std::clamp<int64_t>(seconds, -kMaxPointSeconds, kMaxPointSeconds);
    const int64_t rest = (utcTicks - DateTime::UnixEpochTicks) % TimeSpan::TicksPerSecond;
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::seconds(seconds) +
                                                                        std::chrono::nanoseconds(rest * 100)));
}

int64_t ClampTicks(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks); }

int64_t LocalToUtcTicks(int64_t localTicks) {
    const engine::TimeZone& zone = engine::WallClock::Zone();
    const date::year_month_day ymd = Civil(localTicks);
    const int year = static_cast<int>(ymd.year());
    // These years lie well inside the clamp of PointOfUtcTicks, which reaches from about 1684 to
    // 2255.
    if (year < 1700 || year > 2200) {
        // Outside what a time point carries the zone's rules no longer change: take the nearest offset.
        const auto offset = zone.OffsetAt(PointOfUtcTicks(localTicks)).count();
        return localTicks - offset * TimeSpan::TicksPerSecond;
    }
    engine::LocalTime local;
    local.year = year;
    local.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    local.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    // Splits the time of day with integer division. For 13:45:30 there are 825 whole minutes, and
    // 825 % 60 gives 45.
    const int64_t ofDay = localTicks % TimeSpan::TicksPerDay;
    local.hour = static_cast<int>(ofDay / TimeSpan::TicksPerHour);
    local.minute = static_cast<int>(ofDay / TimeSpan::TicksPerMinute % 60);
    local.second = static_cast<int>(ofDay / TimeSpan::TicksPerSecond % 60);
    // The fields filled in above stop at whole seconds, so the remaining ticks are set aside and
    // added back after the conversion.
    const int64_t subSecond = ofDay % TimeSpan::TicksPerSecond;
    const auto point = zone.FromLocal(local);
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(point.time_since_epoch()).count();
    return DateTime::UnixEpochTicks + seconds * TimeSpan::TicksPerSecond + subSecond;
}

// The result can fall outside the calendar, for example below zero near year 1 with a negative
// offset, so the caller must clamp it.
int64_t UtcToLocalTicks(int64_t utcTicks) {
    const auto offset = engine::WallClock::Zone().OffsetAt(PointOfUtcTicks(utcTicks)).count();
    return utcTicks + offset * TimeSpan::TicksPerSecond;
}

// The width is a minimum: a longer value is written whole, so 2009 padded to three digits stays
// 2009.
void Pad(std::string& out, int64_t value, int digits) { out += fmt::format("{:0{}}", value, digits); }

// The views point at string literals and stay valid after the return. An empty view means the
// letter names no standard format, which TryFormat turns into nullopt.
std::string_view StandardPattern(char c) {
    switch (c) {
        case 'd': return "MM/dd/yyyy";
        case 'D': return "dddd, dd MMMM yyyy";
        case 'f': return "dddd, dd MMMM yyyy HH:mm";
        case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g': return "MM/dd/yyyy HH:mm";
        case 'G': return "MM/dd/yyyy HH:mm:ss";
        case 'M':
        case 'm': return "MMMM dd";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't': return "HH:mm";
        case 'T': return "HH:mm:ss";
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'U': return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'y':
        case 'Y': return "yyyy MMMM";
        default: return {};
    }
}

}  // namespace

// ---- TimeSpan ----

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : ticks_((static_cast<int64_t>(hours) * 3600 + static_cast<int64_t>(minutes) * 60 + seconds) * TicksPerSecond) {}

// Parts are summed, not range-checked, so 90 minutes gives an hour and a half and parts of mixed
// sign offset each other. Each is widened to 64 bits before multiplying, since an int product of
// hours and 3600 overflows past 596523 hours.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(((static_cast<int64_t>(days) * 86400 + static_cast<int64_t>(hours) * 3600 +
               static_cast<int64_t>(minutes) * 60 + seconds) * 1000 + milliseconds) * TicksPerMillisecond) {}

// The second argument is the length of the unit in milliseconds: 1.5 hours becomes 5,400,000 ms,
// or 54,000,000,000 ticks.
TimeSpan TimeSpan::FromDays(double value) { return TimeSpan(ScaledTicks(value, 86'400'000.0)); }
TimeSpan TimeSpan::FromHours(double value) { return TimeSpan(ScaledTicks(value, 3'600'000.0)); }
TimeSpan TimeSpan::FromMinutes(double value) { return TimeSpan(ScaledTicks(value, 60'000.0)); }
TimeSpan TimeSpan::FromSeconds(double value) { return TimeSpan(ScaledTicks(value, 1000.0)); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return TimeSpan(ScaledTicks(value, 1.0)); }

std::string TimeSpan::ToString() const {
    std::string out;
    // Work on the magnitude in unsigned form so the most negative span has one too.
    std::uint64_t t = ticks_ < 0 ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    if (ticks_ < 0) out += '-';
    const std::uint64_t days = t / TicksPerDay;
    t %= TicksPerDay;
    // The day part and the fraction appear only when nonzero, so 59 seconds prints as 00:00:59.
    // Hours stay below 24 because whole days were taken out above.
    if (days) out += fmt::format("{}.", days);
    out += fmt::format("{:02}:{:02}:{:02}", t / TicksPerHour, t / TicksPerMinute % 60, t / TicksPerSecond % 60);
    if (const std::uint64_t frac = t % TicksPerSecond) out += fmt::format(".{:07}", frac);
    return out;
}

// ---- DateTime ----

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        throw engine::ArgumentRangeError("ticks", "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        throw engine::ArgumentRangeError("year", "Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    const date::year_month_day ymd{date::year{year}, date::month{static_cast<unsigned>(month)},
                                   date::day{static_cast<unsigned>(std::max(day, 0))}};
    if (day < 1 || !ymd.ok()) {
        throw engine::ArgumentRangeError("day", "Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw engine::ArgumentRangeError("hour", "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    if (millisecond < 0 || millisecond > 999) throw engine::ArgumentRangeError("millisecond");
    // For 1970-01-01 this is 0 + 719162 days, which times TicksPerDay equals UnixEpochTicks.
    const int64_t days = date::sys_days(ymd).time_since_epoch().count() - DayOneSinceUnix();
    ticks_ = days * TimeSpan::TicksPerDay + TimeSpan(0, hour, minute, second, millisecond).Ticks();
}

// Anything finer than a tick is cut toward zero, so -150 ns becomes -1 tick.
DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point utc) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(utc.time_since_epoch()).count();
    return DateTime(UnixEpochTicks + ns / 100, DateTimeKind::Utc);
}

DateTime DateTime::UtcNow() { return FromTimePoint(engine::WallClock::UtcNow()); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

int DateTime::Year() const { return static_cast<int>(Civil(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Civil(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil(ticks_).day())); }

// The difference from 1 January counts from zero, hence the added one: 29 February is 59 days
// later and gives 60.
int DateTime::DayOfYear() const {
    const date::year_month_day ymd = Civil(ticks_);
    const auto first = date::sys_days(ymd.year() / date::January / 1);
    return static_cast<int>((date::sys_days(ymd) - first).count()) + 1;
}

// Near the ends of the calendar the clamp replaces a throw, so midnight of 0001-01-01 in a zone
// ahead of UTC yields tick zero and does not convert back to the same local time.
DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(ClampTicks(LocalToUtcTicks(ticks_)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ClampTicks(UtcToLocalTicks(ticks_)), DateTimeKind::Local);
}

// An instant more than 9,000,000,000 seconds from 1970 comes back pinned near that limit, so it
// does not survive a round trip.
std::chrono::system_clock::time_point DateTime::ToTimePoint() const { return PointOfUtcTicks(ToUniversalTime().ticks_); }

DateTime DateTime::Add(TimeSpan span) const { return AddTicks(span.Ticks()); }

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Both tests compare against the room left, so the sum is formed only once it is known to fit.
    // With ticks_ at 100, adding -101 throws because -101 is less than -100.
    if ((ticks > 0 && ticks > MaxTicks - ticks_) || (ticks < 0 && ticks < -ticks_)) {
        throw engine::ArgumentRangeError("value", "The added or subtracted value results in an un-representable DateTime.");
    }
    return DateTime(ticks_ + ticks, kind_);
}

// These go through the rounding factories, so adding 0.0004 seconds changes nothing. A NaN raises
// ArgumentError and a huge value OverflowError before the calendar check is reached.
DateTime DateTime::AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
DateTime DateTime::AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
DateTime DateTime::AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
DateTime DateTime::AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
DateTime DateTime::AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }

// Dereferencing is sound because "G" has a pattern and that pattern contains nothing that can
// fail.
std::string DateTime::ToString() const { return *TryFormat("G"); }

std::string DateTime::ToString(std::string_view format) const {
    if (auto text = TryFormat(format)) return *std::move(text);
    throw engine::FormatError();
}

std::optional<std::string> DateTime::TryFormat(std::string_view format) const {
    if (format.empty()) format = "G";
    // A single letter is looked up as a standard format, never as a custom one: "H" alone fails,
    // while "HH" prints the hour.
    if (format.size() == 1) {
        format = StandardPattern(format[0]);
        if (format.empty()) return std::nullopt;
    }
    const date::year_month_day ymd = Civil(ticks_);
    const int year = static_cast<int>(ymd.year());
    const int month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    const int day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    const int hour = Hour();
    const int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;

    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Counts the repeats of this character. Cases that consume a different length overwrite
        // run, which must stay at least 1 for the loop to advance.
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        switch (c) {
            case 'y':
                // For 2009, "y" gives 9, "yy" gives 09 and "yyyy" gives 2009.
                if (run <= 2) {
                    Pad(out, year % 100, static_cast<int>(run));
                } else {
                    Pad(out, year, static_cast<int>(run));
                }
                break;
            case 'M':
                if (run <= 2) {
                    Pad(out, month, static_cast<int>(run));
                } else {
                    const std::string_view name = kMonthNames[month - 1];
                    out += run == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'd':
                if (run <= 2) {
                    Pad(out, day, static_cast<int>(run));
                } else {
                    const std::string_view name = kDayNames[DayOfWeek()];
                    out += run == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'H':
                // Unlike the year, longer runs are capped at two digits, so "HHHH" still prints
                // 13.
                Pad(out, hour, static_cast<int>(std::min<std::size_t>(run, 2)));
                break;
            case 'h':
                // Midnight and noon both print as 12, and 13 prints as 1.
                Pad(out, hour % 12 == 0 ? 12 : hour % 12, static_cast<int>(std::min<std::size_t>(run, 2)));
                break;
            case 'm':
                Pad(out, Minute(), static_cast<int>(std::min<std::size_t>(run, 2)));
                break;
            case 's':
                Pad(out, Second(), static_cast<int>(std::min<std::size_t>(run, 2)));
                break;
            case 't':
                out += run == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
                break;
            case 'f':
            case 'F': {
                // A tick is the seventh decimal of a second, so there are no further digits to
                // print.
                if (run > 7) return std::nullopt;
                int64_t scaled = fraction;
                // Drops the digits not asked for without rounding. At 5 ms the fraction is 50,000;
                // "fff" divides four times, leaving 5, which is padded to 005.
                for (std::size_t k = run; k < 7; ++k) scaled /= 10;
                std::string digits = fmt::format("{:0{}}", scaled, run);
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                }
                out += digits;
                break;
            }
            case '\'':
            case '"': {
                // Searching from the next character lets an empty pair of quotes match and print
                // nothing. The quoted text is copied as it stands, so a backslash inside is
                // literal.
                const std::size_t close = format.find(c, i + 1);
                if (close == std::string_view::npos) return std::nullopt;
                out += format.substr(i + 1, close - i - 1);
                run = close - i + 1;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) return std::nullopt;
                out += format[i + 1];
                // Skips the backslash and the escaped character, replacing the counted run, so two
                // backslashes print one.
                run = 2;
                break;
            default:
                out += c;
                // Advances one character at a time, so repeated literals are all copied.
                run = 1;
                break;
        }
        i += run;
    }
    return out;
}
