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
    std::int32_t Race1 = -1;
    std::int32_t Race2 = -1;
    // The server's id of the deck (the deck list's groupId): what a challenge is fought with. Run-time only:
    // neither the game data nor the save record stores it, and their codecs take no 64-bit kind in common,
    // so it stays out of the field list.
    std::int64_t GroupId = 0;

    template <class V>
    void Fields(V& v) {
        v.String("Name", Name, Pb{1});
        v.List("Deck", Deck, Pb{2});
        v.Int("Race1", Race1);
        v.Int("Race2", Race2);
    }
};
