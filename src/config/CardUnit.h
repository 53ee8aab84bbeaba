#pragma once

#include "config/dCard_Unit.h"

// The twinkle (foil) copy of a unit card, registered under the base id + 100000.
struct CardUnit : dCard_Unit {
    // Fills this copy from `source`. The copy shares the source's UnitData and BoundTriggerEffects objects,
    // so its attack, life and abilities are always those of its base; a source without UnitData is given an
    // empty one first (reading its attack does that), which the two then share.
    void CopyTo(dCard_Unit& source);
};
