#include <cstdint>
#include <optional>

#include "battle/BattleState.h"
#include "battle/BattlefieldUnit.h"
#include "battle/EffectFrame.h"
#include "battle/TriggeredEvent.h"
#include "battle/playBattleData.h"

namespace {

using EffectFrame::ListCell;
using EffectFrame::Resists;

std::int32_t TargetAmount(const EffectContext& c, const BattlefieldUnit* unit) {
    return TriggeredEvent::GetSettleParameter(unit, c.effect.ValueSource, c.amount, c.effect.Param);
}

// Damage and MultipleDamage: every listed unit counts as an effect, even one whose amount is 0 or that resists.
void DamageUnits(EffectContext& c, bool allowRepeats) {
    EffectFrame::ForEachUnit(c, allowRepeats, [&](BattlefieldUnit* unit) {
        const float delay = ListCell(c, {unit->X, unit->Y});
        c.settlement.HadEffect = true;
        const std::int32_t amount = TargetAmount(c, unit);
        if (amount == 0 || Resists(c, unit, delay)) return;
        c.state.DamageUnit(c.Attacker(), unit, amount, delay);
    });
}

// A unit whose amount is 0 is not a target at all: it is neither listed nor counted.
void HealUnits(EffectContext& c) {
    EffectFrame::ForEachUnit(c, false, [&](BattlefieldUnit* unit) {
        const std::int32_t amount = TargetAmount(c, unit);
        if (amount == 0) return;
        const float delay = ListCell(c, {unit->X, unit->Y});
        c.settlement.HadEffect = true;
        if (Resists(c, unit, delay)) return;
        c.state.HealUnit(unit, amount, delay);
    });
}

// The unit on a cell that can still take damage: alive and not about to die.
BattlefieldUnit* LivingUnitOn(const BattleState& state, Vect cell) {
    BattlefieldUnit* unit = state.UnitAt(cell.X, cell.Y);
    return unit != nullptr && !unit->KillMark && unit->Data.Life >= 1 ? unit : nullptr;
}

// FallingDamage: a cell's living unit takes the damage, else the player of that half. Only damage dealt (or
// attempted past the amount and resistance tests) counts as an effect.
void FallingDamage(EffectContext& c) {
    EffectFrame::ForEachCell(c, false, TriggeredEvent::AnyCellStateMask, [&](Vect cell) {
        const float delay = ListCell(c, cell);
        if (BattlefieldUnit* unit = LivingUnitOn(c.state, cell)) {
            const std::int32_t amount = TargetAmount(c, unit);
            if (amount < 1 || Resists(c, unit, delay)) return;
            c.settlement.HadEffect = true;
            c.state.DamageUnit(c.Attacker(), unit, amount, delay);
            return;
        }
        if (c.amount < 1) return;
        c.settlement.HadEffect = true;
        c.state.DamagePlayer(BattleState::SideOfColumn(cell.X), c.amount, c.Attacker(), delay);
        if (c.Attacker() == nullptr) EffectFrame::CreditSpellDamage(c, c.amount, true);
    });
}

// FallingDamageAndFreeze: every listed cell counts; an amount of exactly 0 or a resisting unit spares the cell
// the freeze, and the player branch deals whatever the amount is.
void FallingDamageAndFreeze(EffectContext& c) {
    EffectFrame::ForEachCell(c, false, TriggeredEvent::AnyCellStateMask, [&](Vect cell) {
        const float delay = ListCell(c, cell);
        c.settlement.HadEffect = true;
        if (BattlefieldUnit* unit = LivingUnitOn(c.state, cell)) {
            const std::int32_t amount = TargetAmount(c, unit);
            if (amount == 0 || Resists(c, unit, delay)) return;
            c.state.DamageUnit(c.Attacker(), unit, amount, delay);
        } else {
            c.state.DamagePlayer(BattleState::SideOfColumn(cell.X), c.amount, c.Attacker(), delay);
            if (c.Attacker() == nullptr) EffectFrame::CreditSpellDamage(c, c.amount, true);
        }
        EffectFrame::FreezeCell(c.state, cell, delay);
    });
}

// The hand is read again before every pass, so n cards lose ceil(n / 2) of them: the game's own count, kept
// because the server settles it the same way.
void DiscardHandForMultipleDamage(EffectContext& c) {
    playBattleData* owner = c.Owner();
    if (owner == nullptr) return;
    const EffectData& e = c.effect;
    for (std::int32_t i = 0; i < owner->HandCount(); ++i) {
        const auto step = static_cast<float>(i);
        if (c.state.LoseRandomCards(*owner, e.SettlePointDelay + step * e.SettlePointInterval)) {
            c.settlement.HadEffect = true;
        }
        // A hit on a player has no cell.
        c.settlement.TargetCells.emplace_back(std::nullopt);
        EffectFrame::MarkPlayerSide(c, c.OpponentIndex());
        c.state.DamagePlayer(c.OpponentIndex(), c.amount, c.Attacker(), step * e.SettlePointInterval + e.TargetFxDelay);
        if (c.Attacker() == nullptr) EffectFrame::CreditSpellDamage(c, c.amount, true);
    }
}

enum class LifeCall { Heal, Damage };

// One heal or damage of `player`'s life with delay SettlePointDelay; whether it changed anything.
bool CallLife(EffectContext& c, LifeCall kind, std::int32_t player) {
    const float delay = c.effect.SettlePointDelay;
    return kind == LifeCall::Heal ? c.state.HealPlayer(player, c.amount, delay)
                                  : c.state.DamagePlayer(player, c.amount, c.Attacker(), delay);
}

// The single-call player life types: the effect is that call's, on the side it marks.
void PlayerLife(EffectContext& c, LifeCall kind, std::int32_t player) {
    c.settlement.HadEffect = CallLife(c, kind, player);
    EffectFrame::MarkPlayerSide(c, player);
}

// EnemyKingDamage, credited for a spell of either player.
void EnemyKingDamage(EffectContext& c) {
    PlayerLife(c, LifeCall::Damage, c.OpponentIndex());
    if (c.Attacker() == nullptr) EffectFrame::CreditSpellDamage(c, c.amount, false);
}

void BothKingsDamage(EffectContext& c) {
    CallLife(c, LifeCall::Damage, 1);
    c.settlement.HadEffect = CallLife(c, LifeCall::Damage, 0);
    EffectFrame::MarkPlayerSide(c, 0);
    EffectFrame::MarkPlayerSide(c, 1);
    if (c.Attacker() == nullptr) EffectFrame::CreditSpellDamage(c, c.amount, true);
}

// The drains, from one side's life into the other's: the effect is the heal's, the opponent's side is marked.
void Drain(EffectContext& c, std::int32_t damaged, std::int32_t healed) {
    CallLife(c, LifeCall::Damage, damaged);
    c.settlement.HadEffect = CallLife(c, LifeCall::Heal, healed);
    EffectFrame::MarkPlayerSide(c, c.OpponentIndex());
}

void DrainEnemyLife(EffectContext& c) {
    Drain(c, c.OpponentIndex(), c.OwnerIndex());
    if (c.Attacker() == nullptr) EffectFrame::CreditSpellDamage(c, c.amount, true);
}

// The family's steps, each with the types it settles.
constexpr EffectFamilies::Step kDamageSteps[] = {
    {{EffectType::Damage}, [](EffectContext& c) { DamageUnits(c, false); }},
    {{EffectType::MultipleDamage}, [](EffectContext& c) { DamageUnits(c, true); }},
    {{EffectType::HealUnit}, &HealUnits},
    {{EffectType::OwnKingGainLife}, [](EffectContext& c) { PlayerLife(c, LifeCall::Heal, c.OwnerIndex()); }},
    {{EffectType::EnemyKingGainLife}, [](EffectContext& c) { PlayerLife(c, LifeCall::Heal, c.OpponentIndex()); }},
    {{EffectType::OwnKingDamage}, [](EffectContext& c) { PlayerLife(c, LifeCall::Damage, c.OwnerIndex()); }},
    {{EffectType::EnemyKingDamage}, &EnemyKingDamage},
    {{EffectType::BothKingsDamage}, &BothKingsDamage},
    {{EffectType::DrainEnemyLife}, &DrainEnemyLife},
    {{EffectType::DrainOwnLife}, [](EffectContext& c) { Drain(c, c.OwnerIndex(), c.OpponentIndex()); }},
    {{EffectType::FallingDamage}, &FallingDamage},
    {{EffectType::FallingDamageAndFreeze}, &FallingDamageAndFreeze},
    {{EffectType::DiscardHandForMultipleDamage}, &DiscardHandForMultipleDamage},
};

}  // namespace

std::span<const EffectFamilies::Step> EffectFamilies::DamageSteps() { return kDamageSteps; }
