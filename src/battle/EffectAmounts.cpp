// Effect amounts: the trigger-time amount of a value source, the per-target amount, and the number of
// random picks of a range mode.

#include <algorithm>
#include <cstddef>
#include <utility>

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

// What a source reads at trigger time, seen from the event's owner.
struct SourceReading {
    const BattleState& state;
    const BattlefieldUnit* unit;
    std::int32_t own;
    std::int32_t enemy;
    const playBattleData* owner;
    const playBattleData* opponent;
    std::int32_t row;
};

using S = EffectValueSource;
using R = const SourceReading&;

// A pair of sources on one quantity: the Add form adds it to base, the Multiply form multiplies base by it
// (a source with no Multiply form names its Add form twice). A quantity of the unit gives 0 without a unit;
// one of a player counts 0 without that player.
struct SourcePair {
    S add;
    S multiply;
    bool ofUnit;
    std::int32_t (*quantity)(R);
};

constexpr bool kOfUnit = true;
constexpr bool kOfBoard = false;

constexpr SourcePair kSourcePairs[] = {
    {S::AddAttack, S::MultiplyAttack, kOfUnit, [](R r) { return std::max(0, r.unit->Data.Attack); }},
    {S::AddDamageTakenThisRound, S::MultiplyDamageTakenThisRound, kOfUnit,
     [](R r) { return r.unit->DamageTakenThisRound; }},
    {S::AddLife, S::MultiplyLife, kOfUnit, [](R r) { return std::max(0, r.unit->Data.Life); }},
    {S::AddEnemyUnitsInRow, S::MultiplyEnemyUnitsInRow, kOfBoard,
     [](R r) { return TriggeredEvent::CountUnitsOnHalf(r.state, r.enemy, r.row); }},
    {S::AddEnemyUnitCount, S::MultiplyEnemyUnitCount, kOfBoard,
     [](R r) { return TriggeredEvent::CountUnitsOnHalf(r.state, r.enemy); }},
    {S::AddOwnUnitsInRow, S::MultiplyOwnUnitsInRow, kOfBoard,
     [](R r) { return TriggeredEvent::CountUnitsOnHalf(r.state, r.own, r.row); }},
    {S::AddOwnUnitCount, S::MultiplyOwnUnitCount, kOfBoard,
     [](R r) { return TriggeredEvent::CountUnitsOnHalf(r.state, r.own); }},
    {S::AddDamageDealtThisRound, S::MultiplyDamageDealtThisRound, kOfUnit,
     [](R r) { return r.unit->DamageDealtThisRound; }},
    {S::AddKingDamageThisRound, S::MultiplyKingDamageThisRound, kOfUnit,
     [](R r) { return r.unit->KingDamageThisRound; }},
    {S::AddRoundEnemyDeaths, S::MultiplyRoundEnemyDeaths, kOfBoard, [](R r) { return SideDeaths(r.state, r.enemy); }},
    {S::AddRoundOwnDeaths, S::MultiplyRoundOwnDeaths, kOfBoard, [](R r) { return SideDeaths(r.state, r.own); }},
    {S::AddRoundDeathsBothSides, S::MultiplyRoundDeathsBothSides, kOfBoard,
     [](R r) { return r.state.RoundDeathCount; }},
    {S::AddUnitsDestroyedThisRound, S::MultiplyUnitsDestroyedThisRound, kOfUnit,
     [](R r) { return r.unit->UnitsDestroyedThisRound; }},
    {S::AddOwnRemainingMana, S::MultiplyOwnRemainingMana, kOfBoard,
     [](R r) { return r.owner ? r.owner->RemainingMana() : 0; }},
    {S::AddOpponentRemainingMana, S::MultiplyOpponentRemainingMana, kOfBoard,
     [](R r) { return r.opponent ? r.opponent->RemainingMana() : 0; }},
    {S::AddOwnHandCount, S::MultiplyOwnHandCount, kOfBoard, [](R r) { return r.owner ? r.owner->HandCount() : 0; }},
    {S::AddOpponentHandCount, S::MultiplyOpponentHandCount, kOfBoard,
     [](R r) { return r.opponent ? r.opponent->HandCount() : 0; }},
    {S::AddFrozenCellCount, S::MultiplyFrozenCellCount, kOfBoard, [](R r) { return r.state.FrozenCellCount; }},
    {S::AddEnemyLife, S::AddEnemyLife, kOfBoard, [](R r) { return r.opponent ? r.opponent->Life() : 0; }},
    {S::AddOwnLife, S::AddOwnLife, kOfBoard, [](R r) { return r.owner ? r.owner->Life() : 0; }},
    {S::AddCost, S::MultiplyCost, kOfUnit, [](R r) { return std::max(0, CardCost(*r.unit)); }},
    {S::AddOwnMaxMana, S::MultiplyOwnMaxMana, kOfBoard, [](R r) { return r.owner ? r.owner->RoundMana : 0; }},
    {S::AddOwnFrozenCellCount, S::MultiplyOwnFrozenCellCount, kOfBoard, [](R r) { return SideFrozen(r.state, r.own); }},
    {S::AddEnemyFrozenCellCount, S::MultiplyEnemyFrozenCellCount, kOfBoard,
     [](R r) { return SideFrozen(r.state, r.enemy); }},
    {S::AddSpellsCastThisRound, S::MultiplySpellsCastThisRound, kOfBoard,
     [](R r) { return r.owner ? r.owner->RoundSpellsCast : 0; }},
    {S::AddEnemySpellsCastThisRound, S::MultiplyEnemySpellsCastThisRound, kOfBoard,
     [](R r) { return r.opponent ? r.opponent->RoundSpellsCast : 0; }},
};

// The target sources, read from the target unit at settlement.
struct TargetPair {
    S add;
    S multiply;
    std::int32_t (*quantity)(const BattlefieldUnit&);
};

constexpr TargetPair kTargetPairs[] = {
    {S::AddTargetAttack, S::MultiplyTargetAttack, [](const BattlefieldUnit& u) { return u.Data.Attack; }},
    {S::AddTargetCost, S::MultiplyTargetCost, [](const BattlefieldUnit& u) { return CardCost(u); }},
    {S::AddTargetLife, S::MultiplyTargetLife, [](const BattlefieldUnit& u) { return u.Data.Life; }},
};

// The pair of `pairs` that `source` belongs to, or none.
template <class Pair, std::size_t N>
const Pair* PairOf(const Pair (&pairs)[N], S source) {
    for (const Pair& pair : pairs) {
        if (source == pair.add || source == pair.multiply) return &pair;
    }
    return nullptr;
}

// base with the pair's quantity added or multiplied in, as `source` names.
template <class Pair>
std::int32_t Apply(const Pair& pair, S source, std::int32_t base, std::int32_t value) {
    return source == pair.add ? WrapAdd(base, value) : WrapMultiply(base, value);
}

SourceReading ReadingOf(const TriggeredEvent& event, const BattleState& state, const BattlefieldUnit* unit) {
    const std::int32_t own = event.OwnerIndex();
    return {state, unit, own, 1 - own, event.OwenPlayer.get(), PlayerOf(state, 1 - own), event.TriggerY};
}

}  // namespace

std::int32_t TriggeredEvent::GetParameter(const BattleState& state, const BattlefieldUnit* unit,
                                          EffectValueSource source, std::int32_t base) const {
    // Fixed and Random (no draw, here or when the effect is applied) keep base.
    if (source == S::Fixed || source == S::Random) return base;
    if (const SourcePair* pair = PairOf(kSourcePairs, source)) {
        if (pair->ofUnit && unit == nullptr) return 0;
        return Apply(*pair, source, base, pair->quantity(ReadingOf(*this, state, unit)));
    }
    const std::int32_t own = OwnerIndex();
    // Every other source (the target sources, the race sources and undefined values) is the race count, with
    // the race read from the condition, not from the source: bindings and data rely on this.
    const std::int32_t condition = Mod ? static_cast<std::int32_t>(Mod->Condition) : 0;
    if (condition >= 1000 && condition <= 1099) return WrapAdd(base, CountRaceOnHalf(state, own, condition, 1000));
    if (condition >= 1100 && condition <= 1199) return WrapMultiply(base, CountRaceOnHalf(state, own, condition, 1100));
    return 0;
}

std::int32_t TriggeredEvent::GetSettleParameter(const BattlefieldUnit* unit, EffectValueSource source,
                                                std::int32_t amount, std::int32_t base) {
    const TargetPair* pair = PairOf(kTargetPairs, source);
    if (unit == nullptr || pair == nullptr) return amount;
    return std::min(99, Apply(*pair, source, base, pair->quantity(*unit)));
}

std::int32_t TriggeredEvent::ComputeRandomCount(RangeSelectMode mode, const BattleState& state,
                                                std::int32_t limit) const {
    using M = RangeSelectMode;
    // The modes that count what a value source reads.
    static constexpr std::pair<M, S> kCountsOfSources[] = {
        {M::ByEnemyUnitCount, S::AddEnemyUnitCount},       {M::ByOwnUnitCount, S::AddOwnUnitCount},
        {M::ByOpponentHandCount, S::AddOpponentHandCount}, {M::ByOwnRemainingMana, S::AddOwnRemainingMana},
        {M::ByOwnHandCount, S::AddOwnHandCount},           {M::ByOwnUnitsInRow, S::AddOwnUnitsInRow},
        {M::ByEnemyUnitsInRow, S::AddEnemyUnitsInRow},     {M::ByRoundDeathsBothSides, S::AddRoundDeathsBothSides},
        {M::ByRoundOwnDeaths, S::AddRoundOwnDeaths},       {M::ByRoundEnemyDeaths, S::AddRoundEnemyDeaths},
    };
    std::int32_t count = limit;  // AllInRange and unknown modes: the limit itself
    switch (mode) {
        case M::Random1InRange:
        case M::Random2InRange:
        case M::Random3InRange:
        case M::Random4InRange:
        case M::Random5InRange:
        case M::Random6InRange:
            count = static_cast<std::int32_t>(mode);
            break;
        case M::ByFrozenCellCount:
            count = CountFrozenCells(state);
            break;
        case M::ByTriggerUnitAttack:
            count = SubjectUnit ? SubjectUnit->Data.Attack : 0;
            break;
        default:
            for (const auto& [counting, source] : kCountsOfSources) {
                if (counting == mode) count = PairOf(kSourcePairs, source)->quantity(ReadingOf(*this, state, nullptr));
            }
            break;
    }
    return std::min(count, limit);
}
