#pragma once

#include <cstdint>

#include "config/SettingFields.h"
#include "foundation/Fields.h"

// A starter pack: five card ids.
struct CardConfig {
    SETTING_FIELDS(
        (Int, std::int32_t, FirstCard, 1)
        (Int, std::int32_t, SecondCard, 2)
        (Int, std::int32_t, ThirdCard, 3)
        (Int, std::int32_t, FourthCard, 4)
        (Int, std::int32_t, FifthCard, 5))

    // The designers' default: card 1001 five times.
    void InitDefaultData() { FirstCard = SecondCard = ThirdCard = FourthCard = FifthCard = 1001; }
};
