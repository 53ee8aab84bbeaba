/*
 * Works out the new cost modifier of a hand card from the two players' records and the board. A
 * constant table holds one plain function per rule, and ModifierFor checks the rule's value, finds
 * the other player's record and calls the row. The functions only read the battle and keep nothing
 * between calls, so a result replaces the old modifier instead of adding to it. Three macros write
 * the rows, and a compile-time check ties their order to the enum values.
 */
#include "battle/CostRules.h"

#include "battle/BattleState.h"
#include "battle/playBattleData.h"

namespace {

using Result = std::optional<std::int32_t>;

// The game's integers wrap; the sums are taken wide and cut back to 32 bits (well defined since C++20).
std::int32_t Wrap(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

// These readers widen to 64 bits before any sign change or subtraction, so an extreme value cannot
// overflow ahead of Wrap. A missing record reads as 0, which the rule for both players' deaths
// also needs, as it takes the two records straight from the state.
std::int64_t Life(const playBattleData* p) { return p ? p->Life() : 0; }
std::int64_t Hand(const playBattleData* p) { return p ? p->HandCount() : 0; }
// Reads the player's running counter; only the race rules look at the cells themselves.
std::int64_t Units(const playBattleData* p) { return p ? p->UnitCount : 0; }
std::int64_t Deaths(const playBattleData* p) { return p ? p->LastRoundDeaths : 0; }
std::int64_t Damage(const playBattleData* p) { return p ? p->LastRoundDamageTaken : 0; }

// Race and amount are template arguments so that each row is an ordinary function pointer, as the
// table requires. Without a matching unit the result is 0 and not none: a card at -2 must go back
// to 0 once the unit has left.
template <RaceEnum race, std::int32_t amount>
Result RaceRule(const BattleState& state, const playBattleData& own, const playBattleData*) {
    return CostRules::ControlsRace(state, own.Index, race) ? -amount : 0;
}

// None tells the caller to keep the modifier. A 0 here would wipe out what the per-round and
// per-spell rules have built up.
Result Unchanged(const BattleState&, const playBattleData&, const playBattleData*) { return std::nullopt; }

// Makes the enum value and the printed name from the same word, so they cannot drift apart. The
// lambda captures nothing, which lets it convert to a function pointer.
#define RULE(type, expression)                                                                        \
    CostRules::Entry {                                                                                \
        CostModifierType::type, #type,                                                                \
            [](const BattleState& state [[maybe_unused]], const playBattleData& own [[maybe_unused]], \
               const playBattleData* enemy [[maybe_unused]]) -> Result { return Wrap(expression); }   \
    }
#define KEEP(type) \
    CostRules::Entry { CostModifierType::type, #type, &Unchanged }
// The amount is written as a positive number; RaceRule turns it into a reduction.
#define RACE(type, race, amount) \
    CostRules::Entry { CostModifierType::type, #type, &RaceRule<RaceEnum::race, amount> }

constexpr std::array<CostRules::Entry, CostRules::Count> kTable = {{
    KEEP(Normal),
    KEEP(MinusOnePerRound),
    KEEP(PlusOnePerRound),
    KEEP(MinusOnePerSpellResolved),
    RULE(MinusLastRoundDeaths, -(Deaths(state.PlayerStates[0].get()) + Deaths(state.PlayerStates[1].get()))),
    RULE(MinusLastRoundOwnDeaths, -Deaths(&own)),
    RULE(MinusLastRoundEnemyDeaths, -Deaths(enemy)),
    RULE(MinusOwnUnitCount, -Units(&own)),
    RULE(MinusEnemyUnitCount, -Units(enemy)),
    RULE(PlusOwnUnitCount, Units(&own)),
    RULE(PlusEnemyUnitCount, Units(enemy)),
    RULE(MinusOwnLife, -Life(&own)),
    RULE(MinusEnemyLife, -Life(enemy)),
    RULE(PlusEnemyLife, Life(enemy)),
    RULE(PlusOwnLife, Life(&own)),
    RULE(MinusOwnHandSize, -Hand(&own)),
    RULE(MinusEnemyHandSize, -Hand(enemy)),
    RULE(PlusEnemyHandSize, Hand(enemy)),
    RULE(PlusOwnHandSize, Hand(&own)),
    RULE(PlusLifeDifference, Life(&own) - Life(enemy)),
    RULE(MinusLifeDifference, Life(enemy) - Life(&own)),
    RULE(PlusHandSizeDifference, Hand(&own) - Hand(enemy)),
    RULE(MinusHandSizeDifference, Hand(enemy) - Hand(&own)),
    RULE(MinusUnitCountDifference, Units(enemy) - Units(&own)),
    RULE(PlusUnitCountDifference, Units(&own) - Units(enemy)),
    RULE(MinusFrozenCount, -std::int64_t{state.FrozenCellCount}),
    RULE(PlusFrozenCount, std::int64_t{state.FrozenCellCount}),
    RULE(MinusLastRoundOwnDamage, -Damage(&own)),
    RULE(MinusLastRoundEnemyDamage, -Damage(enemy)),
    RACE(ControlEmpireUnitMinus1, Empire, 1),
    RACE(ControlEmpireUnitMinus2, Empire, 2),
    RACE(ControlStoneUnitMinus1, Stone, 1),
    RACE(ControlStoneUnitMinus2, Stone, 2),
    RACE(ControlZenUnitMinus1, Zen, 1),
    RACE(ControlZenUnitMinus2, Zen, 2),
    RACE(ControlWinterGodUnitMinus1, WinterGod, 1),
    RACE(ControlWinterGodUnitMinus2, WinterGod, 2),
    RACE(ControlSecretUnitMinus1, Secret, 1),
    RACE(ControlSecretUnitMinus2, Secret, 2),
    RACE(ControlParadiseUnitMinus1, Paradise, 1),
    RACE(ControlParadiseUnitMinus2, Paradise, 2),
    RACE(ControlAbyssUnitMinus1, Abyss, 1),
    RACE(ControlAbyssUnitMinus2, Abyss, 2),
}};

#undef RULE
#undef KEEP
#undef RACE

// The rows stand at their own values, so the table is indexed by the rule.
constexpr bool RowsInOrder(const std::array<CostRules::Entry, CostRules::Count>& table) {
    // Compares each row's own value with its index. A missing last row would be filled with zeros,
    // so its value 0 would not match index 42 and the check would fail as well.
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (static_cast<std::size_t>(table[i].type) != i) return false;
    }
    return true;
}
static_assert(RowsInOrder(kTable));

}  // namespace

const std::array<CostRules::Entry, CostRules::Count>& CostRules::Table() { return kTable; }

std::optional<std::int32_t> CostRules::ModifierFor(CostModifierType type, const BattleState& state,
                                                   const playBattleData& own) {
    // Data may carry a number that no enumerator has. Signed comparison catches -1 in the first
    // test and 43 in the second, before the table is indexed.
    const auto index = static_cast<std::int64_t>(type);
    if (index < 0 || index >= static_cast<std::int64_t>(Count)) return std::nullopt;
    const playBattleData* enemy = nullptr;
    // 1 - Index swaps 0 and 1. With another index the enemy stays none, so the player array is not
    // read out of bounds.
    if (own.Index == 0 || own.Index == 1) enemy = state.PlayerStates[static_cast<std::size_t>(1 - own.Index)].get();
    return kTable[static_cast<std::size_t>(index)].rule(state, own, enemy);
}

// Scans the cells column by column and stops at the first match, since one unit is enough for the
// rule.
bool CostRules::ControlsRace(const BattleState& state, std::int32_t playerIndex, RaceEnum race) {
    for (std::int32_t x = 0; x < BattleState::BoardColumns; ++x) {
        for (std::int32_t y = 0; y < BattleState::BoardRows; ++y) {
            const BattlefieldUnit* unit = state.UnitAt(x, y);
            // The template is tested before its race is read: a unit made from something other
            // than a unit card has none and matches no race.
            if (unit != nullptr && unit->OwnerIndex() == playerIndex && unit->Template &&
                unit->Template->Race == race) {
                return true;
            }
        }
    }
    return false;
}
