#pragma once

#include <cstdint>

// The avatar types; a type selects the tab of the avatar form that lists it.
enum class HeadType : std::int32_t {
    None = -1,
    AllIcon = 0,
    CardIcon = 1,
    MatchIcon = 2,
    SpecialIcon = 3,
    InitIcon = 4,
    Max = 5,
};
