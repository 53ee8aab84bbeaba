#pragma once

#include <cstdint>

// One sign-in reward as the screens may list it: the reward id and its amount.
struct SignAward {
    std::int32_t Id = 0;
    std::int32_t Num = 0;
};
