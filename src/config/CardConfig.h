#pragma once

#include <cstdint>

#include "foundation/Fields.h"

// A starter pack: five card ids.
struct CardConfig {
    std::int32_t FirstCard = 0;
    std::int32_t SecondCard = 0;
    std::int32_t ThirdCard = 0;
    std::int32_t FourthCard = 0;
    std::int32_t FifthCard = 0;

    // The designers' default: card 1001 five times.
    void InitDefaultData() { FirstCard = SecondCard = ThirdCard = FourthCard = FifthCard = 1001; }

    template <class V>
    void Fields(V& v) {
        v.Int("FirstCard", FirstCard, Pb{1});
        v.Int("SecondCard", SecondCard, Pb{2});
        v.Int("ThirdCard", ThirdCard, Pb{3});
        v.Int("FourthCard", FourthCard, Pb{4});
        v.Int("FifthCard", FifthCard, Pb{5});
    }
};
