#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The deck rules: whether one more copy of a card may enter a card list, and the add that prefers the
// twinkle copy. The building state (deckList, num, tempList) is used by the deck builder.
class CardControlTool {
public:
    // 0 the copy may be added; 1 a legendary copy of the card is already there; 2 no further owned copy
    // of this exact id; 3 three copies of the card are already there. Checked in that order. A null
    // list accepts.
    static std::int32_t AddCardCondition(const std::vector<std::int32_t>* ary, std::int32_t id);
    // Appends one copy of the card of `id`, the twinkle copy while a spare one is owned; 0 when added,
    // else the refusal code (2 for a list of 30 or more).
    static std::int32_t AddCard(std::vector<std::int32_t>* ary, std::int32_t id);

    static inline std::vector<std::int32_t> deckList;
    static inline std::int32_t num = 0;
    static inline std::vector<std::int32_t> tempList;
    static constexpr std::array<std::int32_t, 4> CostNum = {7, 6, 5, 3};

    static void ResetStatics();
};
