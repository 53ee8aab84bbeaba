#pragma once

#include <memory>
#include <vector>

#include "battle/HandCard.h"
#include "battle/playBattleData.h"

// The player's hand cards in slot order, copied out, so that a walk over them is not disturbed by a hook that
// changes the hand on the way.
inline std::vector<std::shared_ptr<HandCard>> HandSnapshot(const playBattleData& player) {
    std::vector<std::shared_ptr<HandCard>> cards;
    for (const auto& pair : player.CardInHand) {
        if (pair.Value) cards.push_back(pair.Value);
    }
    return cards;
}
