#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace date {
class time_zone;
}

namespace engine {

// Where the engine reads the time. Reads are safe from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    // Seconds since the clock started; never goes back.
    virtual double MonotonicSeconds() const = 0;
    // Milliseconds since the clock started, wrapping through 32 bits (about every 49.7 days).
    virtual std::uint32_t TickMs() const = 0;
    // The runtime calls this once per frame with the frame's real (unscaled) time step. Real clocks
    // ignore it; a fake one moves by it.
    virtual void Advance(double /*unscaledSeconds*/) {}
};

// The machine's clocks: the wall clock for UTC, the steady clock for the rest.
class SystemClock : public Clock {
public:
    SystemClock();
    std::chrono::system_clock::time_point UtcNow() const override;
    double MonotonicSeconds() const override;
    std::uint32_t TickMs() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

// A clock that moves only when told to, for tests and replays.
class FakeClock : public Clock {
public:
    // 2026-01-01T00:00:00Z.
    static std::chrono::system_clock::time_point DefaultStart();

    explicit FakeClock(std::chrono::system_clock::time_point utcStart = DefaultStart());

    std::chrono::system_clock::time_point UtcNow() const override;
    double MonotonicSeconds() const override;
    std::uint32_t TickMs() const override;
    // Moves both the UTC and the monotonic time forward, to the nearest nanosecond. A negative or NaN
    // step is ignored; one step is capped at 10^9 seconds.
    void Advance(double unscaledSeconds) override;
    // Jumps the UTC time only, as a user changing the device clock would; monotonic time is untouched.
    void SetUtc(std::chrono::system_clock::time_point utc);

private:
    std::atomic<std::int64_t> utcNanos_;
    std::atomic<std::int64_t> monotonicNanos_{0};
};

// A calendar reading of an instant in some zone. dayOfWeek counts from 0 = Sunday; dayOfYear from 1.
struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfWeek = 4;
    int dayOfYear = 1;
};

// An IANA time zone from the system's tz database. Cheap to copy; the zone data it points to lives for
// the whole process.
class TimeZone {
public:
    // Works even when the system has no tz database.
    static TimeZone Utc();
    // Nullopt for a name the database does not know (or when there is no database).
    static std::optional<TimeZone> Find(const std::string& ianaName);

    std::string Name() const;
    // Local time minus UTC at that instant, daylight saving included.
    std::chrono::seconds OffsetAt(std::chrono::system_clock::time_point instant) const;
    LocalTime ToLocal(std::chrono::system_clock::time_point instant) const;
    // dayOfWeek and dayOfYear are ignored; other fields past their range carry over (month 13 is January
    // of the next year, minute 60 the next hour). A local time that occurs twice (clocks going back)
    // gives the earlier instant; one skipped by clocks going forward is moved forward by the length of
    // the gap (02:30 in a 02:00-03:00 gap reads as 03:30). Clamped to what a time_point can hold.
    std::chrono::system_clock::time_point FromLocal(const LocalTime& local) const;

private:
    explicit TimeZone(const date::time_zone* zone) : zone_(zone) {}

    const date::time_zone* zone_;  // null means UTC
};

// Measures elapsed time on a Clock (the engine's, so a fake clock drives it in tests). Not thread-safe;
// the clock must outlive it.
class Stopwatch {
public:
    explicit Stopwatch(const Clock& clock) : clock_(&clock) {}

    void Start();
    void Stop();
    // Stops and clears the elapsed time.
    void Reset();
    // Clears the elapsed time and starts again.
    void Restart();
    bool IsRunning() const { return running_; }
    double ElapsedSeconds() const;
    // Whole milliseconds, truncated.
    std::int64_t ElapsedMilliseconds() const;

private:
    const Clock* clock_;
    bool running_ = false;
    double startedAt_ = 0;
    double banked_ = 0;  // time from earlier Start/Stop spans
};

}  // namespace engine
