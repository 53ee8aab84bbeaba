#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A length of time in 100-nanosecond ticks.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 600'000'000;
    static constexpr std::int64_t TicksPerHour = 36'000'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    // Rounded to the nearest millisecond, as the game's clock code expects; OverflowError out of range.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);

    constexpr std::int64_t Ticks() const { return ticks_; }
    // The parts, each truncated toward zero and carrying the sign of the span.
    int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;

    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ + b.ticks_); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ - b.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

private:
    std::int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

// A date and time of day: 100-nanosecond ticks from 0001-01-01 00:00 in the proleptic Gregorian calendar,
// and a kind. Local times belong to the zone the device facts name; conversions use that zone's rules at
// the instant concerned, historical offsets and daylight saving included. Comparison and subtraction go
// by ticks and ignore the kind.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // ArgumentRangeError for ticks outside 0 to MaxTicks.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // ArgumentRangeError for a part outside its range.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // The engine's wall clock.
    static DateTime UtcNow();
    // UtcNow in the local zone.
    static DateTime Now();
    // 1970-01-01 00:00 UTC.
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    static DateTime FromTimePoint(std::chrono::system_clock::time_point utc);

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    // 0 = Sunday.
    int DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }
    int DayOfYear() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // A UTC time stays; a local or unspecified one is read as local.
    DateTime ToUniversalTime() const;
    // A local time stays; a UTC or unspecified one is read as UTC.
    DateTime ToLocalTime() const;
    // The instant, reading an unspecified time as local.
    std::chrono::system_clock::time_point ToTimePoint() const;

    // ArgumentRangeError when the result leaves the calendar.
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;

    // "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    // A date pattern (below); FormatError when it is malformed.
    std::string ToString(std::string_view format) const;
    // Nullopt for a malformed pattern. Patterns: yyyy yy y, MM M (MMM and MMMM: English month names),
    // dd d (ddd and dddd: English day names), HH H, hh h, mm m, ss s, f to fffffff, F to FFFFFFF (trailing
    // zeros dropped), tt t (AM/PM), quoted literals ('…' or "…") and \ escapes; other characters are
    // literal. A one-letter format is a standard one: d D f F g G M m s t T u U y Y.
    std::optional<std::string> TryFormat(std::string_view format) const;

    friend DateTime operator+(const DateTime& d, TimeSpan s) { return d.Add(s); }
    friend DateTime operator-(const DateTime& d, TimeSpan s) { return d.Add(-s); }
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return TimeSpan(a.ticks_ - b.ticks_); }
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};
