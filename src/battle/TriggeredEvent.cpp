/*
 * Reduces an event's owner to index 0 or 1, and counts the occupied cells of a board half by
 * probing each one through the battle state.
 */
#include "battle/TriggeredEvent.h"

#include "battle/BattleState.h"
#include "battle/playBattleData.h"

std::int32_t TriggeredEvent::OwnerIndex() const { return OwenPlayer && OwenPlayer->Index == 1 ? 1 : 0; }

std::int32_t TriggeredEvent::CountUnitsOnHalf(const BattleState& state, std::int32_t half, std::int32_t row) {
    if (half != 0 && half != 1) return 0;
    std::int32_t count = 0;
    for (std::int32_t x = 3 * half; x < 3 * half + 3; ++x) {
        for (std::int32_t y = 0; y < BattleState::BoardRows; ++y) {
            // A row off the board matches no y, so the count stays 0 without a separate range
            // check.
            if (row != WholeHalf && y != row) continue;
            if (state.UnitAt(x, y) != nullptr) ++count;
        }
    }
    return count;
}
