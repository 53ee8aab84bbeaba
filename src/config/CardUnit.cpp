#include "config/CardUnit.h"

void CardUnit::CopyTo(dCard_Unit& source) {
    // Reading the attack gives a source without UnitData the empty one the two then share.
    source.Attack();
    // Every field as the base has it (its UnitData and effects shared), then the shared ones again under
    // the twinkle id.
    dCard_Unit::operator=(source);
    CopySharedAsTwinkle(source);
}
