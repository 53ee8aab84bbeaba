/*
 * Converts dates and spans to a number plus a unit and back without losing a tick. Dates are
 * counted from the Unix epoch, spans from zero. The extremes are stored as a marker, 1 or -1 with
 * the MinMax unit, instead of a count. Converting back throws OlderTimeError for an unknown unit,
 * a bad marker or a value out of range.
 */
#include "net/older/OlderTime.h"

#include <limits>
#include <string>
#include <utility>

namespace {

// Ordered from coarse to fine because the first exact divisor wins. The last entry, 1, divides
// everything, so a unit is always found.
constexpr std::pair<std::int64_t, OlderTime::Scale> kOlderTimeUnits[] = {
    {TimeSpan::TicksPerDay, OlderTime::Days},
    {TimeSpan::TicksPerHour, OlderTime::Hours},
    {TimeSpan::TicksPerMinute, OlderTime::Minutes},
    {TimeSpan::TicksPerSecond, OlderTime::Seconds},
    {TimeSpan::TicksPerMillisecond, OlderTime::Milliseconds},
    {1, OlderTime::Ticks},
};

// Zero divides by the first entry and becomes 0 days. Negative counts work too: minus 90 minutes
// fails days and hours and becomes -90 minutes.
std::shared_ptr<OlderTime> OlderTimeOfTicks(std::int64_t ticks) {
    auto made = std::make_shared<OlderTime>();
    for (const auto& [per, scale] : kOlderTimeUnits) {
        if (ticks % per == 0) {
            made->value = ticks / per;
            made->scale = scale;
            break;
        }
    }
    return made;
}

std::int64_t OlderTimeTicksPer(std::int32_t scale) {
    for (const auto& [per, s] : kOlderTimeUnits) {
        if (s == scale) return per;
    }
    throw OlderTimeError("unknown time scale " + std::to_string(scale));
}

// value * per, refused when it leaves [lowest, highest], checked before multiplying.
std::int64_t OlderTimeScaled(std::int64_t value, std::int64_t per, std::int64_t lowest, std::int64_t highest) {
    // Division truncates toward zero, so both limits round inward and the product of an accepted
    // value cannot overflow.
    if (value < lowest / per || value > highest / per) {
        throw OlderTimeError("time value " + std::to_string(value) + " is out of range");
    }
    return value * per;
}

}  // namespace

std::shared_ptr<OlderTime> OlderTime::FromDateTime(const DateTime& time) {
    if (time.Ticks() == 0 || time.Ticks() == DateTime::MaxTicks) {
        auto made = std::make_shared<OlderTime>();
        made->value = time.Ticks() == 0 ? -1 : 1;
        made->scale = MinMax;
        return made;
    }
    return OlderTimeOfTicks(time.Ticks() - DateTime::UnixEpochTicks);
}

std::shared_ptr<OlderTime> OlderTime::FromTimeSpan(TimeSpan span) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    if (span.Ticks() == lowest || span.Ticks() == highest) {
        auto made = std::make_shared<OlderTime>();
        made->value = span.Ticks() == lowest ? -1 : 1;
        made->scale = MinMax;
        return made;
    }
    return OlderTimeOfTicks(span.Ticks());
}

DateTime OlderTime::ToDateTime() const {
    if (scale == MinMax) {
        if (value == -1) return DateTime(0);
        if (value == 1) return DateTime(DateTime::MaxTicks);
        throw OlderTimeError("extreme time marker with value " + std::to_string(value));
    }
    // The limits are offsets from the epoch, so adding it back lands between 0 and MaxTicks.
    const std::int64_t ticks = OlderTimeScaled(value, OlderTimeTicksPer(scale), -DateTime::UnixEpochTicks,
                                               DateTime::MaxTicks - DateTime::UnixEpochTicks);
    return DateTime(ticks + DateTime::UnixEpochTicks);
}

// The marker here means the ends of the 64-bit range, not the first and last date, so a value must
// be read back as the kind it was made from.
TimeSpan OlderTime::ToTimeSpan() const {
    if (scale == MinMax) {
        if (value == -1) return TimeSpan(std::numeric_limits<std::int64_t>::min());
        if (value == 1) return TimeSpan(std::numeric_limits<std::int64_t>::max());
        throw OlderTimeError("extreme time marker with value " + std::to_string(value));
    }
    return TimeSpan(OlderTimeScaled(value, OlderTimeTicksPer(scale), std::numeric_limits<std::int64_t>::min(),
                                    std::numeric_limits<std::int64_t>::max()));
}
