#pragma once

#include <cstdint>

// The common pair of two ints: a board cell (X column, Y row), an offset, or a (GUID, card id) pair.
struct Vect {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    constexpr Vect() = default;
    constexpr Vect(std::int32_t x, std::int32_t y) : X(x), Y(y) {}

    friend bool operator==(const Vect&, const Vect&) = default;
};
