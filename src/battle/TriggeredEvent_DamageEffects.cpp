#include <cstdint>
#include <optional>

#include "battle/BattleState.h"
#include "battle/BattlefieldUnit.h"
#include "battle/EffectFrame.h"
#include "battle/TriggeredEvent.h"
#include "battle/playBattleData.h"
#include "foundation/FLogger.h"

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

// The player life types: one or two calls with delay SettlePointDelay, the effect taken from the named call.
void PlayerLife(EffectContext& c) {
    const std::int32_t owner = c.OwnerIndex();
    const std::int32_t opponent = c.OpponentIndex();
    const float delay = c.effect.SettlePointDelay;
    const auto call = [&](LifeCall kind, std::int32_t player) {
        return kind == LifeCall::Heal ? c.state.HealPlayer(player, c.amount, delay)
                                      : c.state.DamagePlayer(player, c.amount, c.Attacker(), delay);
    };
    EffectSettlement& s = c.settlement;
    switch (c.effect.Effect) {
        case EffectType::OwnKingGainLife:
            s.HadEffect = call(LifeCall::Heal, owner);
            EffectFrame::MarkPlayerSide(c, owner);
            break;
        case EffectType::EnemyKingGainLife:
            s.HadEffect = call(LifeCall::Heal, opponent);
            EffectFrame::MarkPlayerSide(c, opponent);
            break;
        case EffectType::OwnKingDamage:
            s.HadEffect = call(LifeCall::Damage, owner);
            EffectFrame::MarkPlayerSide(c, owner);
            break;
        case EffectType::EnemyKingDamage:
            s.HadEffect = call(LifeCall::Damage, opponent);
            EffectFrame::MarkPlayerSide(c, opponent);
            // Credited for a spell of either player.
            if (c.Attacker() == nullptr) EffectFrame::CreditSpellDamage(c, c.amount, false);
            break;
        case EffectType::BothKingsDamage:
            call(LifeCall::Damage, 1);
            s.HadEffect = call(LifeCall::Damage, 0);
            EffectFrame::MarkPlayerSide(c, 0);
            EffectFrame::MarkPlayerSide(c, 1);
            if (c.Attacker() == nullptr) EffectFrame::CreditSpellDamage(c, c.amount, true);
            break;
        case EffectType::DrainEnemyLife:
            call(LifeCall::Damage, opponent);
            s.HadEffect = call(LifeCall::Heal, owner);
            EffectFrame::MarkPlayerSide(c, opponent);
            if (c.Attacker() == nullptr) EffectFrame::CreditSpellDamage(c, c.amount, true);
            break;
        case EffectType::DrainOwnLife:
            call(LifeCall::Damage, owner);
            s.HadEffect = call(LifeCall::Heal, opponent);
            EffectFrame::MarkPlayerSide(c, opponent);
            break;
        default:
            break;
    }
}

}  // namespace

void EffectFamilies::SettleDamageEffect(EffectContext& c) {
    switch (c.effect.Effect) {
        case EffectType::Damage:
            DamageUnits(c, false);
            break;
        case EffectType::MultipleDamage:
            DamageUnits(c, true);
            break;
        case EffectType::HealUnit:
            HealUnits(c);
            break;
        case EffectType::OwnKingGainLife:
        case EffectType::EnemyKingGainLife:
        case EffectType::OwnKingDamage:
        case EffectType::EnemyKingDamage:
        case EffectType::BothKingsDamage:
        case EffectType::DrainEnemyLife:
        case EffectType::DrainOwnLife:
            PlayerLife(c);
            break;
        case EffectType::FallingDamage:
            FallingDamage(c);
            break;
        case EffectType::FallingDamageAndFreeze:
            FallingDamageAndFreeze(c);
            break;
        case EffectType::DiscardHandForMultipleDamage:
            DiscardHandForMultipleDamage(c);
            break;
        default:
            FLogger::LogError("EffectSettler: " + EffectSettler::EffectTypeName(c.effect.Effect) +
                              " is not a damage or life effect");
            break;
    }
}
