#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/BattleDataEnums.h"
#include "config/SettingFields.h"
#include "foundation/Fields.h"

// One effect of a trigger event: what happens, where, to whom, how much, and how it is shown.
#define EffectData_FIELDS(F)                                                \
    F(Enum, EffectType, Effect, 1, EffectType::None)                        \
    F(Enum, EffectRange, Range, 2, EffectRange::TriggerCell)                \
    F(Enum, AffectedSide, Side, 3, AffectedSide::All)                       \
    F(Enum, RangeSelectMode, Mode, 4, RangeSelectMode::AllInRange)          \
    F(Enum, EffectValueSource, ValueSource, 5, EffectValueSource::Fixed)    \
    F(Int, std::int32_t, Param, 6)                                          \
    F(Enum, AttackMotion, Motion, 20, AttackMotion::None)                   \
    F(Float, float, MotionDelay, 16)                                        \
    F(String, std::string, TriggerFxId, 8)                                  \
    F(String, std::string, TargetFxId, 9)                                   \
    F(Float, float, EffectDuration, 10)                                     \
    F(Float, float, SettlePointDelay, 11)                                   \
    F(Float, float, SettlePointInterval, 12)                                \
    F(Float, float, PositionAdvanceInterval, 13)                            \
    F(Float, float, TargetFxDelay, 15)                                      \
    F(Enum, EffectPlayMode, FxPlayMode, 17, EffectPlayMode::EachTargetCell) \
    F(Bool, bool, NoTriggerHint, 18)                                        \
    F(Bool, bool, PlayFxWhenNoEffect, 19)
struct EffectData {
    SETTING_FIELDS(EffectData_FIELDS)
};
#undef EffectData_FIELDS

// A trigger event (ability) definition of Events.pb, keyed by Name. An absent effect is none.
#define EventMod_FIELDS(F)                                                           \
    F(String, std::string, Name, 1)                                                  \
    F(String, std::string, DescriptionText, 2)                                       \
    F(Int, std::int32_t, DescriptionParam, 9)                                        \
    F(Bool, bool, OneShot, 3)                                                        \
    F(Enum, AbilityTriggerTiming, TriggerTiming, 4, AbilityTriggerTiming::UnitEnter) \
    F(Int, std::int32_t, SettleOrder, 5)                                             \
    F(Enum, EffectCondition, Condition, 6, EffectCondition::None)                    \
    F(Bean, std::shared_ptr<EffectData>, EffectIfMet, 7)                             \
    F(Bean, std::shared_ptr<EffectData>, EffectIfNotMet, 8)
struct EventMod {
    SETTING_FIELDS(EventMod_FIELDS)
};
#undef EventMod_FIELDS
