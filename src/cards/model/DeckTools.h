#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/DeckRecord.h"

// The values a deck record derives from its card list, and the newbie-deck name. Stateless.
class DeckTools {
public:
    // Recomputes IsUsable, Race1/Race2 with their counts and CombatPower from Deck. Cards without a
    // definition count towards the size only; a race not found keeps its old count.
    static void RecalculateDeck(DeckRecord& deck);

    // The name the server gives the deck it makes for a new player (a client setting).
    static inline std::string NewbieDeckName = "NewbieDeck00001";
    // The deck's name is the newbie-deck sentinel, compared exactly.
    static bool IsNewbieDeck(std::string_view name) { return name == NewbieDeckName; }
};
