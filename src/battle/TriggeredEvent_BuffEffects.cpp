#include <cstdint>
#include <memory>
#include <string>

#include "battle/BattleState.h"
#include "battle/BattlefieldUnit.h"
#include "battle/EffectFrame.h"
#include "battle/SystemBuffs.h"
#include "battle/TriggeredEvent.h"
#include "config/DBtools.h"
#include "config/UnitBuffMod.h"
#include "config/dCard.h"
#include "foundation/FLogger.h"

namespace {

using EffectFrame::ListCell;
using EffectFrame::Resists;

// The inheritance buffs land on the unit while the dying unit's fx is still playing.
constexpr float kInheritanceBuffDelay = 1.9f;

// Lists the unit as a target and counts it as an effect; gives its target delay.
float ListUnit(EffectContext& c, const BattlefieldUnit* unit) {
    const float delay = ListCell(c, {unit->X, unit->Y});
    c.settlement.HadEffect = true;
    return delay;
}

// Looked up at every application: the buff table may change between battles, never within one.
std::shared_ptr<const UnitBuffMod> BuffById(std::int32_t id) {
    std::shared_ptr<const UnitBuffMod> buff = DBtools::GetBuffMod(id);
    if (!buff) FLogger::LogError("EffectSettler: no buff " + std::to_string(id));
    return buff;
}

// The effect's own buff (its Param) on the unit, then the buff's hint above it. A missing buff puts nothing
// on the unit and shows no hint: there is no definition to read the hint from.
void ApplyParamBuff(EffectContext& c, BattlefieldUnit* unit, float delay) {
    const std::shared_ptr<const UnitBuffMod> buff = BuffById(c.effect.Param);
    if (!buff) return;
    c.state.ApplyBuff(unit, buff, delay);
    if (!buff->Description.empty()) {
        c.state.ShowPassiveAbilityHintOnClient(unit->X, unit->Y, "Buff" + std::to_string(buff->ID), delay,
                                               FLogger::Args());
    }
}

void AddBuff(EffectContext& c) {
    EffectFrame::ForEachUnit(c, false, [&](BattlefieldUnit* unit) {
        const float delay = ListUnit(c, unit);
        if (Resists(c, unit, delay)) return;
        ApplyParamBuff(c, unit, delay);
    });
}

// The built-in buff that one point of a stat type stands for.
std::int32_t StatBuffId(EffectType type) {
    switch (type) {
        case EffectType::AddAttack: return SystemBuffIds::AttackUp;
        case EffectType::AddLife: return SystemBuffIds::LifeUp;
        case EffectType::AddAttackAndLife: return SystemBuffIds::AttackAndLifeUp;
        case EffectType::AddTemporaryAttack: return SystemBuffIds::TemporaryAttackUp;
        case EffectType::ReduceAttack: return SystemBuffIds::AttackDown;
        case EffectType::ReduceLife: return SystemBuffIds::LifeDown;
        case EffectType::ReduceAttackAndLife: return SystemBuffIds::AttackAndLifeDown;
        case EffectType::ReduceTemporaryAttack: return SystemBuffIds::TemporaryAttackDown;
        case EffectType::AddArmor: return SystemBuffIds::AttackArmorUp;
        default: return 0;
    }
}

// One buff instance per point, so each point can be removed on its own. A unit whose amount is 0 is not a
// target at all; a negative amount lists the unit and applies nothing.
void ChangeStat(EffectContext& c) {
    const std::int32_t buffId = StatBuffId(c.effect.Effect);
    EffectFrame::ForEachUnit(c, false, [&](BattlefieldUnit* unit) {
        const std::int32_t points =
            TriggeredEvent::GetSettleParameter(unit, c.effect.ValueSource, c.amount, c.effect.Param);
        if (points == 0) return;
        const float delay = ListUnit(c, unit);
        if (Resists(c, unit, delay)) return;
        for (std::int32_t i = 0; i < points; ++i) {
            const std::shared_ptr<const UnitBuffMod> buff = BuffById(buffId);
            if (!buff) return;
            c.state.ApplyBuff(unit, buff, delay);
        }
    });
}

// Normal cells only, empty or not; nothing resists a freeze.
void Freeze(EffectContext& c) {
    EffectFrame::ForEachCell(c, false, TriggeredEvent::NormalCellStateMask, [&](Vect cell) {
        const float delay = ListCell(c, cell);
        c.settlement.HadEffect = true;
        EffectFrame::FreezeCell(c.state, cell, delay);
    });
}

// A resisting unit keeps its cell unfrozen too.
void AddBuffAndFreeze(EffectContext& c) {
    EffectFrame::ForEachUnit(c, false, [&](BattlefieldUnit* unit) {
        const float delay = ListUnit(c, unit);
        if (Resists(c, unit, delay)) return;
        ApplyParamBuff(c, unit, delay);
        EffectFrame::FreezeCell(c.state, {unit->X, unit->Y}, delay);
    });
}

bool IsWinterGod(const BattlefieldUnit& unit) {
    return unit.Template && unit.Template->Race == RaceEnum::WinterGod;
}

// The cell freezes before the race and resistance tests, so WinterGod and resisting units stand on ice too.
void FreezeBuffExceptWinterGod(EffectContext& c) {
    EffectFrame::ForEachCell(c, false, TriggeredEvent::AnyCellStateMask, [&](Vect cell) {
        const float delay = ListCell(c, cell);
        c.settlement.HadEffect = true;
        EffectFrame::FreezeCell(c.state, cell, delay);
        BattlefieldUnit* unit = c.state.UnitAt(cell.X, cell.Y);
        if (unit == nullptr || IsWinterGod(*unit) || Resists(c, unit, delay)) return;
        ApplyParamBuff(c, unit, delay);
    });
}

// No resistance and no target delay: the heir always inherits, and fires its own inheritance abilities,
// which are queued and settled later.
void Inheritance(EffectContext& c) {
    EffectFrame::ForEachUnit(c, false, [&](BattlefieldUnit* unit) {
        ListUnit(c, unit);
        for (std::int32_t i = 0; i < c.effect.Param; ++i) {
            const std::shared_ptr<const UnitBuffMod> buff = BuffById(SystemBuffIds::Inheritance);
            if (!buff) break;
            c.state.ApplyBuff(unit, buff, kInheritanceBuffDelay);
        }
        if (unit->Data.Silence <= 0) c.state.TriggerUnitAbility(unit, AbilityTriggerTiming::UnitGainsInheritance);
        c.state.ShowTargetEffectOnClient(unit->OwnerIndex(), "chuan", c.event.TriggerX, c.event.TriggerY, unit->X,
                                         unit->Y, 0);
    });
}

// The family's steps, each with the types it settles.
constexpr EffectFamilies::Step kBuffSteps[] = {
    {{EffectType::AddBuff}, &AddBuff},
    {{EffectType::AddAttack, EffectType::AddLife, EffectType::AddAttackAndLife, EffectType::AddTemporaryAttack,
      EffectType::ReduceAttack, EffectType::ReduceLife, EffectType::ReduceAttackAndLife,
      EffectType::ReduceTemporaryAttack, EffectType::AddArmor},
     &ChangeStat},
    {{EffectType::Freeze}, &Freeze},
    {{EffectType::AddBuffAndFreeze}, &AddBuffAndFreeze},
    {{EffectType::FreezeBuffExceptWinterGod}, &FreezeBuffExceptWinterGod},
    {{EffectType::Inheritance}, &Inheritance},
};

}  // namespace

std::span<const EffectFamilies::Step> EffectFamilies::BuffSteps() { return kBuffSteps; }
