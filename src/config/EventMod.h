#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/BattleDataEnums.h"
#include "foundation/Fields.h"

// One effect of a trigger event: what happens, where, to whom, how much, and how it is shown.
struct EffectData {
    EffectType Effect = EffectType::None;
    EffectRange Range = EffectRange::TriggerCell;
    AffectedSide Side = AffectedSide::All;
    RangeSelectMode Mode = RangeSelectMode::AllInRange;
    EffectValueSource ValueSource = EffectValueSource::Fixed;
    std::int32_t Param = 0;
    AttackMotion Motion = AttackMotion::None;
    float MotionDelay = 0;
    std::string TriggerFxId;
    std::string TargetFxId;
    float EffectDuration = 0;
    float SettlePointDelay = 0;
    float SettlePointInterval = 0;
    float PositionAdvanceInterval = 0;
    float TargetFxDelay = 0;
    EffectPlayMode FxPlayMode = EffectPlayMode::EachTargetCell;
    bool NoTriggerHint = false;
    bool PlayFxWhenNoEffect = false;

    template <class V>
    void Fields(V& v) {
        v.Enum("Effect", Effect, Pb{1});
        v.Enum("Range", Range, Pb{2});
        v.Enum("Side", Side, Pb{3});
        v.Enum("Mode", Mode, Pb{4});
        v.Enum("ValueSource", ValueSource, Pb{5});
        v.Int("Param", Param, Pb{6});
        v.Enum("Motion", Motion, Pb{20});
        v.Float("MotionDelay", MotionDelay, Pb{16});
        v.String("TriggerFxId", TriggerFxId, Pb{8});
        v.String("TargetFxId", TargetFxId, Pb{9});
        v.Float("EffectDuration", EffectDuration, Pb{10});
        v.Float("SettlePointDelay", SettlePointDelay, Pb{11});
        v.Float("SettlePointInterval", SettlePointInterval, Pb{12});
        v.Float("PositionAdvanceInterval", PositionAdvanceInterval, Pb{13});
        v.Float("TargetFxDelay", TargetFxDelay, Pb{15});
        v.Enum("FxPlayMode", FxPlayMode, Pb{17});
        v.Bool("NoTriggerHint", NoTriggerHint, Pb{18});
        v.Bool("PlayFxWhenNoEffect", PlayFxWhenNoEffect, Pb{19});
    }
};

// A trigger event (ability) definition of Events.pb, keyed by Name. An absent effect is none.
struct EventMod {
    std::string Name;
    std::string DescriptionText;
    std::int32_t DescriptionParam = 0;
    bool OneShot = false;
    AbilityTriggerTiming TriggerTiming = AbilityTriggerTiming::UnitEnter;
    std::int32_t SettleOrder = 0;
    EffectCondition Condition = EffectCondition::None;
    std::shared_ptr<EffectData> EffectIfMet;
    std::shared_ptr<EffectData> EffectIfNotMet;

    template <class V>
    void Fields(V& v) {
        v.String("Name", Name, Pb{1});
        v.String("DescriptionText", DescriptionText, Pb{2});
        v.Int("DescriptionParam", DescriptionParam, Pb{9});
        v.Bool("OneShot", OneShot, Pb{3});
        v.Enum("TriggerTiming", TriggerTiming, Pb{4});
        v.Int("SettleOrder", SettleOrder, Pb{5});
        v.Enum("Condition", Condition, Pb{6});
        v.Bean("EffectIfMet", EffectIfMet, Pb{7});
        v.Bean("EffectIfNotMet", EffectIfNotMet, Pb{8});
    }
};
