#pragma once

#include <string>

#include "foundation/Fields.h"

// The trigger events a unit card or a buff binds to the cells around its unit: one event name per area,
// empty for none.
struct BoundTriggerEffects {
    std::string EffectSelf1;
    std::string EffectSelf2;
    std::string EffectOtherAllies;
    std::string EffectAboveAndBelow;
    std::string EffectRowAllies;
    std::string EffectColumnAllies;
    std::string EffectCrossAllies;
    std::string EffectSurrounding8Allies;
    std::string EffectEnemies;
    std::string EffectOppositeRowEnemies;
    std::string EffectWholeField;

    template <class V>
    void Fields(V& v) {
        v.String("EffectSelf1", EffectSelf1, Pb{1});
        v.String("EffectSelf2", EffectSelf2, Pb{2});
        v.String("EffectOtherAllies", EffectOtherAllies, Pb{3});
        v.String("EffectAboveAndBelow", EffectAboveAndBelow, Pb{4});
        v.String("EffectRowAllies", EffectRowAllies, Pb{5});
        v.String("EffectColumnAllies", EffectColumnAllies, Pb{6});
        v.String("EffectCrossAllies", EffectCrossAllies, Pb{7});
        v.String("EffectSurrounding8Allies", EffectSurrounding8Allies, Pb{8});
        v.String("EffectEnemies", EffectEnemies, Pb{9});
        v.String("EffectOppositeRowEnemies", EffectOppositeRowEnemies, Pb{10});
        v.String("EffectWholeField", EffectWholeField, Pb{11});
    }
};
