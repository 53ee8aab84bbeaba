#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Fields.h"

// A deck: its name and card ids. The game data stores only those two (the starter deck); the player's
// decks add the fields that are not stored, which have no Pb number.
struct DeckRecord {
    std::string Name;
    std::vector<std::int32_t> Deck;
    // The server's id of the deck.
    std::int64_t GroupId = 0;
    // Derived by the deck recalculation: enough cards to be used, the two races (-1 none) with their
    // counts, and the combat power.
    bool IsUsable = false;
    std::int32_t Race1 = -1;
    std::int32_t Race2 = -1;
    std::int32_t Race1Num = 0;
    std::int32_t Race2Num = 0;
    std::int32_t CombatPower = 0;
    // The recommended deck it was made from; 0 none.
    std::int32_t recommedId = 0;

    template <class V>
    void Fields(V& v) {
        v.String("Name", Name, Pb{1});
        v.List("Deck", Deck, Pb{2});
        v.Int64("GroupId", GroupId);
        v.Bool("IsUsable", IsUsable);
        v.Int("Race1", Race1);
        v.Int("Race2", Race2);
        v.Int("Race1Num", Race1Num);
        v.Int("Race2Num", Race2Num);
        v.Int("CombatPower", CombatPower);
        v.Int("recommedId", recommedId);
    }
};
