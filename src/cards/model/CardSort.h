#pragma once

#include <cstdint>

#include "cards/model/CardSystem.h"

class CardInfo;

// The order of the collection: cost ascending, training cards last, rarity descending, race descending,
// base id descending, and of one base card the normal copy before its twinkle copy. Absent first.
class CardSortFunc {
public:
    CardSortFunc() = default;
    std::int32_t Compare(const CardInfo* x, const CardInfo* y) const;
};

// The order of the deck summary: as the collection's up to race, then id descending.
class CardTwinkleSortFunc {
public:
    CardTwinkleSortFunc() = default;
    std::int32_t Compare(const CardSystem::CardInCardGroup* x, const CardSystem::CardInCardGroup* y) const;
};

// An order of card ids: ids without definition last, training last, rarity descending, race ascending,
// units before support cards, cost ascending, id descending.
class CardSort {
public:
    CardSort() = default;
    std::int32_t Compare(std::int32_t x, std::int32_t y) const;
};
