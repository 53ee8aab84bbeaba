#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "battle/BattleState.h"
#include "battle/BattlefieldUnit.h"
#include "battle/EffectSettler.h"
#include "battle/TriggeredEvent.h"
#include "battle/Vect.h"
#include "config/BattleDataEnums.h"
#include "config/EventMod.h"

// One call of an effect type: what it was given and the working state it builds up. The family files
// settle their types on it; the presentation reads it afterwards.
struct EffectContext {
    BattleState& state;
    const EffectData& effect;
    // The event's amount for the branch being settled, recorded when the event's group started settling.
    std::int32_t amount;
    TriggeredEvent& event;
    EffectSettlement& settlement;

    // The owner's and the opponent's index and players (an event without an owner acts for player 0).
    std::int32_t OwnerIndex() const { return event.OwnerIndex(); }
    std::int32_t OpponentIndex() const { return 1 - event.OwnerIndex(); }
    playBattleData* Owner() const { return Player(OwnerIndex()); }
    playBattleData* Opponent() const { return Player(OpponentIndex()); }
    playBattleData* Player(std::int32_t index) const;
    // The attacker of damage the effect deals: the subject unit, none for a spell.
    BattlefieldUnit* Attacker() const { return event.SubjectUnit; }
};

// What every effect type shares: listing targets, their delays, resistance, the card-identity rule and the
// spell-damage statistic, and the unit and cell loops over the lazy range sequences.
namespace EffectFrame {

// SettlePointDelay + order(x) * PositionAdvanceInterval + (listed - 1) * SettlePointInterval, in single
// precision and in this order, because the clash waits on the exact values; `listed` counts the target itself.
float TargetDelay(const EffectData& effect, std::int32_t x, std::size_t listed);

// Appends the cell to TargetCells and sets its side flag; gives the cell's target delay.
float ListCell(EffectContext& c, Vect cell);
// Marks the side of a player hit (player 0 is the left half).
void MarkPlayerSide(EffectContext& c, std::int32_t playerIndex);

// Whether the unit resists the effect (it is then left alone); shows its resistance after `delay`.
bool Resists(EffectContext& c, BattlefieldUnit* unit, float delay);

// The id of a card made from `param` with a reference card or unit of id `referenceId`: a twinkle reference
// (id 100001 or above) makes the twinkle version of a base id, anything else keeps `param`.
std::int32_t CardIdFor(std::int32_t param, std::int32_t referenceId);

// A spell's damage to a player credited to the signed-in player's record of the spell card: only for an
// event without a subject unit, only when the record exists, and with `ownerTest` only when the owner is the
// signed-in player (by name). The record is not battle state.
void CreditSpellDamage(EffectContext& c, std::int32_t damage, bool ownerTest);

// The freeze of one cell: nothing when it is frozen already; otherwise it becomes Frozen, the counters grow,
// a line is written and the frozen cell is shown after `delay`. No unit is needed and nothing resists it.
void FreezeCell(BattleState& state, Vect cell, float delay);

// The unit loop: each unit the effect's range, side and mode reach, settled completely by `settle` before the
// sequence is asked for the next, so random picks interleave with whatever settling a target draws.
template <class Settle>
void ForEachUnit(EffectContext& c, bool allowRepeats, Settle&& settle) {
    auto units = c.event.EnumerateUnitsInRange(c.effect.Range, c.effect.Side, c.effect.Mode, c.state,
                                               c.settlement.HintCells, allowRepeats);
    for (BattlefieldUnit* unit : units) {
        if (unit != nullptr) settle(unit);
    }
}

// The cell loop, lazily as above; `emptyOnly` and `cellStateMask` as EnumerateCellsInRange takes them.
template <class Settle>
void ForEachCell(EffectContext& c, bool emptyOnly, std::int32_t cellStateMask, Settle&& settle) {
    auto cells = c.event.EnumerateCellsInRange(c.effect.Range, c.effect.Side, c.effect.Mode, c.state, emptyOnly,
                                               c.settlement.HintCells, cellStateMask);
    for (const Vect cell : cells) settle(cell);
}

}  // namespace EffectFrame

// The families' step tables the dispatch reads: each lists the types its file settles, each type once.
namespace EffectFamilies {

// One step and the types it settles; the list ends at the first None (a step serves nine types at the most).
struct Step {
    std::array<EffectType, 9> types;
    void (*settle)(EffectContext&);
};

// Damage, MultipleDamage, HealUnit, the player life types, the falling damage types and
// DiscardHandForMultipleDamage.
std::span<const Step> DamageSteps();

// The draws, fixed cards, discards, hand copies, reveals, cost changes and library searches.
std::span<const Step> CardSteps();

// AddBuff, the stat types and AddArmor, Freeze, AddBuffAndFreeze, FreezeBuffExceptWinterGod and Inheritance.
std::span<const Step> BuffSteps();

// ReturnToHand, the steals, Destroy, the copies, IllusionVanish and SacrificeAdjacent; SummonUnit, the revives,
// ReplaceUnit, GrowIntoBigTree, SwapAdjacent and the two moves.
std::span<const Step> UnitSteps();

}  // namespace EffectFamilies
