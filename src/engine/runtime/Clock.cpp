/*
 * Reads time from the machine or from two adjustable counters, converts instants to and from
 * calendar fields in a time zone, and adds up spans of running time. The stopwatch uses just the
 * monotonic reading of its clock, so a jump of the wall clock does not change its result. Zone
 * conversions work on whole milliseconds and look up the offset by whole seconds. Both steps round
 * down, not toward zero, which keeps times before 1970 right. A null zone pointer stands for UTC
 * and skips the tz database.
 */
#include "engine/runtime/Clock.h"

#include <date/date.h>
#include <date/tz.h>

#include <algorithm>
#include <cmath>
#include <exception>

namespace engine {

namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;
using std::chrono::seconds;
using std::chrono::system_clock;

// One capped step is 1e18 ns, which fits a signed 64-bit count (about 9.2e18).
constexpr double kMaxStepSeconds = 1e9;

// Rounds toward minus infinity, where plain division rounds toward zero: -1 / 12 gives 0 with
// remainder -1, so the result is -1, while -12 / 12 stays -1. Holds for positive divisors; the
// callers pass 12 and 1000.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

system_clock::time_point FromNanos(std::int64_t nanos) {
    // The system clock's tick may be coarser than a nanosecond, so the cast is explicit and drops
    // what does not fit.
    return system_clock::time_point(std::chrono::duration_cast<system_clock::duration>(nanoseconds(nanos)));
}

}  // namespace

// The common zero point of MonotonicSeconds and TickMs.
SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

system_clock::time_point SystemClock::UtcNow() const {
    return system_clock::now();
}

double SystemClock::MonotonicSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::uint32_t SystemClock::TickMs() const {
    const auto elapsed = std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start_);
    // Narrowing an unsigned value keeps the low 32 bits, which is the promised wrap.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(elapsed.count()));
}

system_clock::time_point FakeClock::DefaultStart() {
    return system_clock::time_point(date::sys_days(date::year(2026) / date::January / 1).time_since_epoch());
}

FakeClock::FakeClock(system_clock::time_point utcStart)
    : utcNanos_(std::chrono::duration_cast<nanoseconds>(utcStart.time_since_epoch()).count()) {}

system_clock::time_point FakeClock::UtcNow() const {
    return FromNanos(utcNanos_.load());
}

double FakeClock::MonotonicSeconds() const {
    return static_cast<double>(monotonicNanos_.load()) / 1e9;
}

std::uint32_t FakeClock::TickMs() const {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(monotonicNanos_.load() / 1'000'000));
}

void FakeClock::Advance(double unscaledSeconds) {
    // Written as a negated test because comparisons with NaN are false; `unscaledSeconds <= 0`
    // would let NaN through.
    if (!(unscaledSeconds > 0)) {
        return;  // negative, zero or NaN
    }
    // The cap comes before the multiplication, so even infinity becomes 1e18 ns and llround stays
    // in range.
    const auto step = static_cast<std::int64_t>(std::llround(std::min(unscaledSeconds, kMaxStepSeconds) * 1e9));
    utcNanos_.fetch_add(step);
    monotonicNanos_.fetch_add(step);
}

void FakeClock::SetUtc(system_clock::time_point utc) {
    utcNanos_.store(std::chrono::duration_cast<nanoseconds>(utc.time_since_epoch()).count());
}

TimeZone TimeZone::Utc() {
    return TimeZone(nullptr);
}

std::optional<TimeZone> TimeZone::Find(const std::string& ianaName) {
    try {
        // Throws for an unknown name; the catch below turns that into nullopt.
        const date::time_zone* zone = date::locate_zone(ianaName);
        // Loads the zone's rules now, so a broken zone file is refused here rather than failing later.
        (void)zone->get_info(date::sys_seconds{});
        return TimeZone(zone);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string TimeZone::Name() const {
    return zone_ ? std::string(zone_->name()) : std::string("UTC");
}

seconds TimeZone::OffsetAt(system_clock::time_point instant) const {
    if (!zone_) {
        return seconds(0);
    }
    // Floors so that an instant half a second before 1970 belongs to second -1, not 0; otherwise
    // it could get the offset from the wrong side of a change.
    return zone_->get_info(date::floor<seconds>(instant)).offset;
}

LocalTime TimeZone::ToLocal(system_clock::time_point instant) const {
    // Milliseconds first: adding the offset to a nanosecond time_point near its limits would overflow.
    const milliseconds utcMs = date::floor<milliseconds>(instant.time_since_epoch());
    const date::local_time<milliseconds> local(utcMs + OffsetAt(instant));
    // Flooring keeps the time of day non-negative: -500 ms falls on day -1 and leaves 86399500 ms,
    // which reads as 23:59:59.500.
    const date::local_days dayStart = date::floor<date::days>(local);
    const date::year_month_day ymd(dayStart);
    const date::hh_mm_ss<milliseconds> timeOfDay(local - dayStart);

    LocalTime out;
    out.year = static_cast<int>(ymd.year());
    out.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    out.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    out.hour = static_cast<int>(timeOfDay.hours().count());
    out.minute = static_cast<int>(timeOfDay.minutes().count());
    out.second = static_cast<int>(timeOfDay.seconds().count());
    out.millisecond = static_cast<int>(timeOfDay.subseconds().count());
    out.dayOfWeek = static_cast<int>(date::weekday(dayStart).c_encoding());
    // 1 January is 0 days from itself, hence the 1 added.
    out.dayOfYear = static_cast<int>((dayStart - date::local_days(ymd.year() / date::January / 1)).count()) + 1;
    return out;
}

system_clock::time_point TimeZone::FromLocal(const LocalTime& local) const {
    // Months carry into years; the year is kept inside what the calendar types represent.
    const std::int64_t months =
        static_cast<std::int64_t>(local.year) * 12 + (static_cast<std::int64_t>(local.month) - 1);
    const std::int64_t year = std::clamp<std::int64_t>(FloorDiv(months, 12), -30000, 30000);
    // Uses the unclamped quotient, so the month stays within 1 to 12 even when the year was
    // clamped. Month 0 of 2026 gives 24311 months: year 2025, remainder 11, month 12.
    const auto month = static_cast<unsigned>(months - FloorDiv(months, 12) * 12 + 1);
    const date::local_days monthStart(date::year(static_cast<int>(year)) / date::month(month) / 1);

    constexpr std::int64_t kMsPerDay = 86'400'000;
    // Day and time are plain distances from the first of the month, so out-of-range values carry
    // by addition: 32 January is 31 days on, 1 February. Each product is computed in 64 bits, so
    // large int fields do not overflow.
    const std::int64_t localMs = static_cast<std::int64_t>(monthStart.time_since_epoch().count()) * kMsPerDay +
                                 (static_cast<std::int64_t>(local.day) - 1) * kMsPerDay +
                                 static_cast<std::int64_t>(local.hour) * 3'600'000 +
                                 static_cast<std::int64_t>(local.minute) * 60'000 +
                                 static_cast<std::int64_t>(local.second) * 1'000 + local.millisecond;

    std::int64_t offsetMs = 0;
    if (zone_) {
        const date::local_seconds localSeconds{seconds(FloorDiv(localMs, 1000))};
        const date::local_info info = zone_->get_info(localSeconds);
        // For all three results `first` is the one wanted: the only one, the earlier of two, or the offset
        // in force before a gap, which moves a skipped time forward by the gap's length.
        offsetMs = std::chrono::duration_cast<milliseconds>(info.first.offset).count();
    }

    constexpr auto kMin = std::chrono::duration_cast<milliseconds>(system_clock::duration::min()).count();
    constexpr auto kMax = std::chrono::duration_cast<milliseconds>(system_clock::duration::max()).count();
    // Clamped while still in milliseconds, because the conversion to the clock's finer tick could
    // overflow.
    const std::int64_t utcMs = std::clamp<std::int64_t>(localMs - offsetMs, kMin, kMax);
    return system_clock::time_point(std::chrono::duration_cast<system_clock::duration>(milliseconds(utcMs)));
}

void Stopwatch::Start() {
    if (!running_) {
        startedAt_ = clock_->MonotonicSeconds();
        running_ = true;
    }
}

void Stopwatch::Stop() {
    if (running_) {
        banked_ += clock_->MonotonicSeconds() - startedAt_;
        running_ = false;
    }
}

// startedAt_ may stay stale: it is not read while stopped, and both Start and Restart set it.
void Stopwatch::Reset() {
    running_ = false;
    banked_ = 0;
}

// Sets a new start even while running, where Start would keep the old one.
void Stopwatch::Restart() {
    banked_ = 0;
    startedAt_ = clock_->MonotonicSeconds();
    running_ = true;
}

double Stopwatch::ElapsedSeconds() const {
    return banked_ + (running_ ? clock_->MonotonicSeconds() - startedAt_ : 0.0);
}

std::int64_t Stopwatch::ElapsedMilliseconds() const {
    // Through whole microseconds first, so 0.3 s of float sums still reads as 300 ms rather than 299.
    return std::llround(ElapsedSeconds() * 1e6) / 1000;
}

}  // namespace engine
