#pragma once

#include <cstdint>

// The campaign map view as the PvE systems reach it: its live instance, the balloon spawn, the tutorial's
// anchor points and the exit-battle flag. The campaign map's own view fills this in; until then it drives
// the lobby's stand-in map (and records on it), so its name sits in the layer's namespace beside the
// stand-in's.
namespace pveview {

class WarMap {
public:
    // The live campaign map view, or none.
    static WarMap* Instance();

    // Spawns `count` vitality balloons on the map.
    void SpawnBalloon(std::int32_t count);
    // The tutorial's anchor points of the map have been placed.
    bool GuidePointsPlaced() const { return guidePointsPlaced; }

    // Set when a guided battle ended before the map could report the tutorial's exit-battle step.
    static inline bool isExitBattle = false;
    // Stands for the real view's placed anchors until it lands.
    static inline bool guidePointsPlaced = false;

    static void ResetStatics() {
        isExitBattle = false;
        guidePointsPlaced = false;
    }
};

}  // namespace pveview
