#pragma once

#include <string>

#include "config/SettingFields.h"
#include "foundation/Fields.h"

// The trigger events a unit card or a buff binds to the cells around its unit: one event name per area,
// empty for none.
SETTING_RECORD(BoundTriggerEffects,
    (String, std::string, EffectSelf1, 1)
    (String, std::string, EffectSelf2, 2)
    (String, std::string, EffectOtherAllies, 3)
    (String, std::string, EffectAboveAndBelow, 4)
    (String, std::string, EffectRowAllies, 5)
    (String, std::string, EffectColumnAllies, 6)
    (String, std::string, EffectCrossAllies, 7)
    (String, std::string, EffectSurrounding8Allies, 8)
    (String, std::string, EffectEnemies, 9)
    (String, std::string, EffectOppositeRowEnemies, 10)
    (String, std::string, EffectWholeField, 11));
