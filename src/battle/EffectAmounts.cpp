// Effect amounts: the trigger-time amount of a value source, the per-target amount, and the number of
// random picks of a range mode.

#include <algorithm>

#include "battle/BattleState.h"
#include "battle/BattlefieldUnit.h"
#include "battle/TriggeredEvent.h"
#include "battle/playBattleData.h"

namespace {

// The game's integers wrap; so do ours, through unsigned arithmetic, never by signed overflow.
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t WrapMultiply(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

std::int32_t CardCost(const BattlefieldUnit& unit) { return unit.Template ? unit.Template->Cost : 0; }

const playBattleData* PlayerOf(const BattleState& state, std::int32_t index) {
    return state.PlayerStates[static_cast<std::size_t>(index)].get();
}

std::int32_t SideDeaths(const BattleState& state, std::int32_t index) {
    return state.RoundSideDeathCounts[static_cast<std::size_t>(index)];
}

std::int32_t SideFrozen(const BattleState& state, std::int32_t index) {
    return state.SideFrozenCellCounts[static_cast<std::size_t>(index)];
}

// Units on the owner's half whose card race, offset by `offset`, equals `condition`.
std::int32_t CountRaceOnHalf(const BattleState& state, std::int32_t half, std::int32_t condition, std::int32_t offset) {
    std::int32_t count = 0;
    for (std::int32_t x = 3 * half; x < 3 * half + 3; ++x) {
        for (std::int32_t y = 0; y < BattleState::BoardRows; ++y) {
            const BattlefieldUnit* unit = state.UnitAt(x, y);
            if (unit == nullptr || !unit->Template) continue;
            if (WrapAdd(static_cast<std::int32_t>(unit->Template->Race), offset) == condition) ++count;
        }
    }
    return count;
}

// The frozen cells of the whole board, counted from the cell states themselves.
std::int32_t CountFrozenCells(const BattleState& state) {
    std::int32_t count = 0;
    for (const auto& column : state.CellStates) {
        count += static_cast<std::int32_t>(std::count(column.begin(), column.end(), CellState::Frozen));
    }
    return count;
}

}  // namespace

std::int32_t TriggeredEvent::GetParameter(const BattleState& state, const BattlefieldUnit* unit,
                                          EffectValueSource source, std::int32_t base) const {
    using S = EffectValueSource;
    const std::int32_t own = OwnerIndex();
    const std::int32_t enemy = 1 - own;
    const playBattleData* owner = OwenPlayer.get();
    const playBattleData* opponent = PlayerOf(state, enemy);
    const auto add = [base](std::int32_t value) { return WrapAdd(base, value); };
    const auto times = [base](std::int32_t value) { return WrapMultiply(base, value); };
    // Sources that read the unit give 0 without one; those that read a player count 0 without that player.
    const auto ofPlayer = [](const playBattleData* player, auto read) { return player != nullptr ? read(*player) : 0; };
    const auto attack = [](const BattlefieldUnit& u) { return std::max(0, u.Data.Attack); };
    const auto life = [](const BattlefieldUnit& u) { return std::max(0, u.Data.Life); };
    const auto cost = [](const BattlefieldUnit& u) { return std::max(0, CardCost(u)); };

    switch (source) {
        case S::Fixed:
        case S::Random:  // no draw, here or when the effect is applied
            return base;
        case S::AddAttack:
            return unit ? add(attack(*unit)) : 0;
        case S::MultiplyAttack:
            return unit ? times(attack(*unit)) : 0;
        case S::AddDamageTakenThisRound:
            return unit ? add(unit->DamageTakenThisRound) : 0;
        case S::MultiplyDamageTakenThisRound:
            return unit ? times(unit->DamageTakenThisRound) : 0;
        case S::AddLife:
            return unit ? add(life(*unit)) : 0;
        case S::MultiplyLife:
            return unit ? times(life(*unit)) : 0;
        case S::AddEnemyUnitsInRow:
            return add(CountUnitsOnHalf(state, enemy, TriggerY));
        case S::MultiplyEnemyUnitsInRow:
            return times(CountUnitsOnHalf(state, enemy, TriggerY));
        case S::AddEnemyUnitCount:
            return add(CountUnitsOnHalf(state, enemy));
        case S::MultiplyEnemyUnitCount:
            return times(CountUnitsOnHalf(state, enemy));
        case S::AddOwnUnitsInRow:
            return add(CountUnitsOnHalf(state, own, TriggerY));
        case S::MultiplyOwnUnitsInRow:
            return times(CountUnitsOnHalf(state, own, TriggerY));
        case S::AddOwnUnitCount:
            return add(CountUnitsOnHalf(state, own));
        case S::MultiplyOwnUnitCount:
            return times(CountUnitsOnHalf(state, own));
        case S::AddDamageDealtThisRound:
            return unit ? add(unit->DamageDealtThisRound) : 0;
        case S::MultiplyDamageDealtThisRound:
            return unit ? times(unit->DamageDealtThisRound) : 0;
        case S::AddKingDamageThisRound:
            return unit ? add(unit->KingDamageThisRound) : 0;
        case S::MultiplyKingDamageThisRound:
            return unit ? times(unit->KingDamageThisRound) : 0;
        case S::AddRoundEnemyDeaths:
            return add(SideDeaths(state, enemy));
        case S::MultiplyRoundEnemyDeaths:
            return times(SideDeaths(state, enemy));
        case S::AddRoundOwnDeaths:
            return add(SideDeaths(state, own));
        case S::MultiplyRoundOwnDeaths:
            return times(SideDeaths(state, own));
        case S::AddRoundDeathsBothSides:
            return add(state.RoundDeathCount);
        case S::MultiplyRoundDeathsBothSides:
            return times(state.RoundDeathCount);
        case S::AddUnitsDestroyedThisRound:
            return unit ? add(unit->UnitsDestroyedThisRound) : 0;
        case S::MultiplyUnitsDestroyedThisRound:
            return unit ? times(unit->UnitsDestroyedThisRound) : 0;
        case S::AddOwnRemainingMana:
            return add(ofPlayer(owner, [](const playBattleData& p) { return p.RemainingMana(); }));
        case S::MultiplyOwnRemainingMana:
            return times(ofPlayer(owner, [](const playBattleData& p) { return p.RemainingMana(); }));
        case S::AddOpponentRemainingMana:
            return add(ofPlayer(opponent, [](const playBattleData& p) { return p.RemainingMana(); }));
        case S::MultiplyOpponentRemainingMana:
            return times(ofPlayer(opponent, [](const playBattleData& p) { return p.RemainingMana(); }));
        case S::AddOwnHandCount:
            return add(ofPlayer(owner, [](const playBattleData& p) { return p.HandCount(); }));
        case S::MultiplyOwnHandCount:
            return times(ofPlayer(owner, [](const playBattleData& p) { return p.HandCount(); }));
        case S::AddOpponentHandCount:
            return add(ofPlayer(opponent, [](const playBattleData& p) { return p.HandCount(); }));
        case S::MultiplyOpponentHandCount:
            return times(ofPlayer(opponent, [](const playBattleData& p) { return p.HandCount(); }));
        case S::AddFrozenCellCount:
            return add(state.FrozenCellCount);
        case S::MultiplyFrozenCellCount:
            return times(state.FrozenCellCount);
        case S::AddEnemyLife:
            return add(ofPlayer(opponent, [](const playBattleData& p) { return p.Life(); }));
        case S::AddOwnLife:
            return add(ofPlayer(owner, [](const playBattleData& p) { return p.Life(); }));
        case S::AddCost:
            return unit ? add(cost(*unit)) : 0;
        case S::MultiplyCost:
            return unit ? times(cost(*unit)) : 0;
        case S::AddOwnMaxMana:
            return add(ofPlayer(owner, [](const playBattleData& p) { return p.RoundMana; }));
        case S::MultiplyOwnMaxMana:
            return times(ofPlayer(owner, [](const playBattleData& p) { return p.RoundMana; }));
        case S::AddOwnFrozenCellCount:
            return add(SideFrozen(state, own));
        case S::MultiplyOwnFrozenCellCount:
            return times(SideFrozen(state, own));
        case S::AddEnemyFrozenCellCount:
            return add(SideFrozen(state, enemy));
        case S::MultiplyEnemyFrozenCellCount:
            return times(SideFrozen(state, enemy));
        case S::AddSpellsCastThisRound:
            return add(ofPlayer(owner, [](const playBattleData& p) { return p.RoundSpellsCast; }));
        case S::MultiplySpellsCastThisRound:
            return times(ofPlayer(owner, [](const playBattleData& p) { return p.RoundSpellsCast; }));
        case S::AddEnemySpellsCastThisRound:
            return add(ofPlayer(opponent, [](const playBattleData& p) { return p.RoundSpellsCast; }));
        case S::MultiplyEnemySpellsCastThisRound:
            return times(ofPlayer(opponent, [](const playBattleData& p) { return p.RoundSpellsCast; }));
        default:
            break;
    }
    // Every other source (the target sources, the race sources and undefined values) is the race count, with
    // the race read from the condition, not from the source: bindings and data rely on this.
    const std::int32_t condition = Mod ? static_cast<std::int32_t>(Mod->Condition) : 0;
    if (condition >= 1000 && condition <= 1099) return add(CountRaceOnHalf(state, own, condition, 1000));
    if (condition >= 1100 && condition <= 1199) return times(CountRaceOnHalf(state, own, condition, 1100));
    return 0;
}

std::int32_t TriggeredEvent::GetSettleParameter(const BattlefieldUnit* unit, EffectValueSource source,
                                                std::int32_t amount, std::int32_t base) {
    using S = EffectValueSource;
    if (unit == nullptr) return amount;
    const auto capped = [](std::int32_t value) { return std::min(99, value); };
    switch (source) {
        case S::AddTargetAttack:
            return capped(WrapAdd(base, unit->Data.Attack));
        case S::AddTargetCost:
            return capped(WrapAdd(base, CardCost(*unit)));
        case S::AddTargetLife:
            return capped(WrapAdd(base, unit->Data.Life));
        case S::MultiplyTargetAttack:
            return capped(WrapMultiply(base, unit->Data.Attack));
        case S::MultiplyTargetCost:
            return capped(WrapMultiply(base, CardCost(*unit)));
        case S::MultiplyTargetLife:
            return capped(WrapMultiply(base, unit->Data.Life));
        default:
            return amount;
    }
}

std::int32_t TriggeredEvent::ComputeRandomCount(RangeSelectMode mode, const BattleState& state,
                                                std::int32_t limit) const {
    using M = RangeSelectMode;
    const std::int32_t own = OwnerIndex();
    const std::int32_t enemy = 1 - own;
    const playBattleData* owner = OwenPlayer.get();
    const playBattleData* opponent = PlayerOf(state, enemy);
    std::int32_t count = limit;
    switch (mode) {
        case M::Random1InRange:
        case M::Random2InRange:
        case M::Random3InRange:
        case M::Random4InRange:
        case M::Random5InRange:
        case M::Random6InRange:
            count = static_cast<std::int32_t>(mode);
            break;
        case M::ByEnemyUnitCount:
            count = CountUnitsOnHalf(state, enemy);
            break;
        case M::ByOwnUnitCount:
            count = CountUnitsOnHalf(state, own);
            break;
        case M::ByOpponentHandCount:
            count = opponent ? opponent->HandCount() : 0;
            break;
        case M::ByOwnRemainingMana:
            count = owner ? owner->RemainingMana() : 0;
            break;
        case M::ByOwnHandCount:
            count = owner ? owner->HandCount() : 0;
            break;
        case M::ByOwnUnitsInRow:
            count = CountUnitsOnHalf(state, own, TriggerY);
            break;
        case M::ByEnemyUnitsInRow:
            count = CountUnitsOnHalf(state, enemy, TriggerY);
            break;
        case M::ByRoundDeathsBothSides:
            count = state.RoundDeathCount;
            break;
        case M::ByRoundOwnDeaths:
            count = SideDeaths(state, own);
            break;
        case M::ByRoundEnemyDeaths:
            count = SideDeaths(state, enemy);
            break;
        case M::ByFrozenCellCount:
            count = CountFrozenCells(state);
            break;
        case M::ByTriggerUnitAttack:
            count = SubjectUnit ? SubjectUnit->Data.Attack : 0;
            break;
        default:
            break;  // AllInRange and unknown modes: the limit itself
    }
    return std::min(count, limit);
}
