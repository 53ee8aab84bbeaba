/*
 * Offers one shared view object while the lobby's map is live, and records balloon spawns on that
 * map, dropping them without it.
 */
#include "pve/views/WarMap.h"

#include <string>

#include "app/lobby/standins/PveScreens.h"

namespace pveview {

namespace {
WarMap warMapSeam;
}  // namespace

WarMap* WarMap::Instance() { return ::WarMap::Instance.TryGet() != nullptr ? &warMapSeam : nullptr; }

void WarMap::SpawnBalloon(std::int32_t count) {
    if (::WarMap* map = ::WarMap::Instance.TryGet()) map->Record("SpawnBalloon", std::to_string(count));
}

}  // namespace pveview
