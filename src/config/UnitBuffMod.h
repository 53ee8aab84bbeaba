#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/BattleDataEnums.h"
#include "config/BoundTriggerEffects.h"
#include "config/UnitData.h"
#include "config/SettingFields.h"
#include "foundation/Fields.h"

// A buff definition: a named bundle of attribute changes, possibly with trigger effects of its own. Most
// come from Buffs.pb; the built-in ones come from the battle rules (BuiltinBuffsHook).
SETTING_RECORD(UnitBuffMod,
    (Int, std::int32_t, ID, 2)
    (String, std::string, Description, 1)
    (Bool, bool, ExpiresAtRoundEnd, 3)
    (Enum, BuffTypeEnum, BuffType, 6, BuffTypeEnum::Beneficial)
    (Bean, std::shared_ptr<UnitData>, Data, 4)
    (Bean, std::shared_ptr<BoundTriggerEffects>, AddedTriggerEffects, 5));

// The built-in buffs (UnitBuffMod.SystemBuffs), which the battle rules build and register at start-up;
// the game data adds them after the buffs of Buffs.pb.
using BuiltinBuffsHook = std::function<std::vector<std::shared_ptr<const UnitBuffMod>>()>;
