#pragma once

#include <cstdint>

#include "config/SettingFields.h"
#include "foundation/Fields.h"

// A starter pack: five card ids.
#define CardConfig_FIELDS(F)            \
    F(Int, std::int32_t, FirstCard, 1)  \
    F(Int, std::int32_t, SecondCard, 2) \
    F(Int, std::int32_t, ThirdCard, 3)  \
    F(Int, std::int32_t, FourthCard, 4) \
    F(Int, std::int32_t, FifthCard, 5)
struct CardConfig {
    SETTING_FIELDS(CardConfig_FIELDS)

    // The designers' default: card 1001 five times.
    void InitDefaultData() { FirstCard = SecondCard = ThirdCard = FourthCard = FifthCard = 1001; }
};
#undef CardConfig_FIELDS
