#pragma once

#include <cstdint>

namespace pveview {

// A campaign land's state on the world map.
enum class WorldMapState : std::int32_t {
    WorldMapLocked = 0,    // opening condition not met
    WorldMapUnlock = 1,    // free campaign, open
    WorldMapFinished = 2,  // every win counted
    WorldMapUnBuy = 3,     // open for sale, not bought
    WorldMapBuyde = 4,     // bought
};

}  // namespace pveview
