#include "engine/runtime/WallClock.h"

#include "engine/runtime/World.h"

namespace engine {

std::chrono::system_clock::time_point WallClock::UtcNow() { return detail::CurrentWorld().clock->UtcNow(); }

LocalTime WallClock::LocalNow() {
    auto& w = detail::CurrentWorld();
    return w.zone->ToLocal(w.clock->UtcNow());
}

std::uint32_t WallClock::TickMs() { return detail::CurrentWorld().clock->TickMs(); }

const TimeZone& WallClock::Zone() { return *detail::CurrentWorld().zone; }

}  // namespace engine
