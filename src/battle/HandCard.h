#pragma once

#include <cstdint>
#include <memory>

#include "config/dCard.h"

// A card in a player's hand: its definition, its serial number (GUID, the key in CardInHand) and the cost
// changes the cost rules put on it.
class HandCard {
public:
    HandCard(std::int32_t guid, std::shared_ptr<const dCard> templateCard, bool exposed);

    // The template's cost plus both modifiers, never below 0 (a card without template costs its modifiers).
    std::int32_t ActualCost() const;

    std::shared_ptr<const dCard> Template;
    std::int32_t ID = 0;
    std::int32_t GUID = 0;
    // Shown to the opponent.
    bool Exposed = false;
    std::int32_t CostModifier = 0;
    std::int32_t PermanentCostModifier = 0;
};
