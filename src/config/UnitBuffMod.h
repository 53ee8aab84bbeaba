#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/BattleDataEnums.h"
#include "config/BoundTriggerEffects.h"
#include "config/UnitData.h"
#include "foundation/Fields.h"

// A buff definition: a named bundle of attribute changes, possibly with trigger effects of its own. Most
// come from Buffs.pb; the built-in ones come from the battle rules (BuiltinBuffsHook).
struct UnitBuffMod {
    std::int32_t ID = 0;
    std::string Description;
    bool ExpiresAtRoundEnd = false;
    BuffTypeEnum BuffType = BuffTypeEnum::Beneficial;
    std::shared_ptr<UnitData> Data;
    std::shared_ptr<BoundTriggerEffects> AddedTriggerEffects;

    template <class V>
    void Fields(V& v) {
        v.Int("ID", ID, Pb{2});
        v.String("Description", Description, Pb{1});
        v.Bool("ExpiresAtRoundEnd", ExpiresAtRoundEnd, Pb{3});
        v.Enum("BuffType", BuffType, Pb{6});
        v.Bean("Data", Data, Pb{4});
        v.Bean("AddedTriggerEffects", AddedTriggerEffects, Pb{5});
    }
};

// The built-in buffs (UnitBuffMod.SystemBuffs), which the battle rules build and register at start-up;
// the game data adds them after the buffs of Buffs.pb.
using BuiltinBuffsHook = std::function<std::vector<std::shared_ptr<const UnitBuffMod>>()>;
