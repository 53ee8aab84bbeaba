#pragma once

#include <chrono>
#include <cstdint>

#include "engine/runtime/Clock.h"

namespace engine {

// Wall-clock readings of the current runtime's clock and time zone. Safe from any thread. Logic that
// measures how long something took should use the monotonic clock (Time::RealSinceStartup), which does
// not jump at midnight or when the clock is set.
class WallClock {
public:
    static std::chrono::system_clock::time_point UtcNow();
    // Now in the configured time zone.
    static LocalTime LocalNow();
    // Milliseconds since the clock started, wrapping at 32 bits.
    static std::uint32_t TickMs();
    static const TimeZone& Zone();
};

}  // namespace engine
