#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/BattleDataEnums.h"
#include "config/SettingFields.h"
#include "foundation/Fields.h"

// One effect of a trigger event: what happens, where, to whom, how much, and how it is shown.
SETTING_RECORD(EffectData,
    (Enum, EffectType, Effect, 1, EffectType::None)
    (Enum, EffectRange, Range, 2, EffectRange::TriggerCell)
    (Enum, AffectedSide, Side, 3, AffectedSide::All)
    (Enum, RangeSelectMode, Mode, 4, RangeSelectMode::AllInRange)
    (Enum, EffectValueSource, ValueSource, 5, EffectValueSource::Fixed)
    (Int, std::int32_t, Param, 6)
    (Enum, AttackMotion, Motion, 20, AttackMotion::None)
    (Float, float, MotionDelay, 16)
    (String, std::string, TriggerFxId, 8)
    (String, std::string, TargetFxId, 9)
    (Float, float, EffectDuration, 10)
    (Float, float, SettlePointDelay, 11)
    (Float, float, SettlePointInterval, 12)
    (Float, float, PositionAdvanceInterval, 13)
    (Float, float, TargetFxDelay, 15)
    (Enum, EffectPlayMode, FxPlayMode, 17, EffectPlayMode::EachTargetCell)
    (Bool, bool, NoTriggerHint, 18)
    (Bool, bool, PlayFxWhenNoEffect, 19));

// A trigger event (ability) definition of Events.pb, keyed by Name. An absent effect is none.
SETTING_RECORD(EventMod,
    (String, std::string, Name, 1)
    (String, std::string, DescriptionText, 2)
    (Int, std::int32_t, DescriptionParam, 9)
    (Bool, bool, OneShot, 3)
    (Enum, AbilityTriggerTiming, TriggerTiming, 4, AbilityTriggerTiming::UnitEnter)
    (Int, std::int32_t, SettleOrder, 5)
    (Enum, EffectCondition, Condition, 6, EffectCondition::None)
    (Bean, std::shared_ptr<EffectData>, EffectIfMet, 7)
    (Bean, std::shared_ptr<EffectData>, EffectIfNotMet, 8));
