#pragma once

#include <string>

#include "config/SettingFields.h"
#include "foundation/Fields.h"

// The trigger events a unit card or a buff binds to the cells around its unit: one event name per area,
// empty for none.
#define BoundTriggerEffects_FIELDS(F)                    \
    F(String, std::string, EffectSelf1, 1)               \
    F(String, std::string, EffectSelf2, 2)               \
    F(String, std::string, EffectOtherAllies, 3)         \
    F(String, std::string, EffectAboveAndBelow, 4)       \
    F(String, std::string, EffectRowAllies, 5)           \
    F(String, std::string, EffectColumnAllies, 6)        \
    F(String, std::string, EffectCrossAllies, 7)         \
    F(String, std::string, EffectSurrounding8Allies, 8)  \
    F(String, std::string, EffectEnemies, 9)             \
    F(String, std::string, EffectOppositeRowEnemies, 10) \
    F(String, std::string, EffectWholeField, 11)
struct BoundTriggerEffects {
    SETTING_FIELDS(BoundTriggerEffects_FIELDS)
};
#undef BoundTriggerEffects_FIELDS
