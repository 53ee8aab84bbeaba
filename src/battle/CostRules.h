#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "config/BattleDataEnums.h"

class BattleState;
class playBattleData;

// The cost rules of hand cards: one row per CostModifierType value, read for each hand card when the hand's
// costs are adjusted at a round start. A rule reads the hand's player (own), the other player (enemy) and
// the board, and gives the card's new CostModifier, or none to leave it: the per-round and per-spell rules
// (1-3) change the modifier elsewhere. The race rules give 0 unless an own unit of the race stands on the
// board. Values wrap in 32 bits like the game's integers.
class CostRules {
public:
    // `enemy` is none while the other player's record does not exist yet; it then counts as all zeros.
    using Rule = std::optional<std::int32_t> (*)(const BattleState& state, const playBattleData& own,
                                                 const playBattleData* enemy);
    struct Entry {
        CostModifierType type;
        std::string_view name;
        Rule rule;
    };

    static constexpr std::size_t Count = 43;

    // Indexed by the CostModifierType value.
    static const std::array<Entry, Count>& Table();

    // The new CostModifier for a card of rule `type` in `own`'s hand; none for rules 0-3 and for values the
    // table does not know (data from a newer client), which leave the card as it is.
    static std::optional<std::int32_t> ModifierFor(CostModifierType type, const BattleState& state,
                                                   const playBattleData& own);

    // A unit of `race` whose owner is player `playerIndex` stands on the board.
    static bool ControlsRace(const BattleState& state, std::int32_t playerIndex, RaceEnum race);
};
