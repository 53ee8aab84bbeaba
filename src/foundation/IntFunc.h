#pragma once

#include <cstdint>

// The game's integer comparer: zeros come before every other value, the rest in ascending order.
class IntFunc {
public:
    // Negative, zero or positive.
    static std::int32_t Compare(std::int32_t x, std::int32_t y);
    // Compare(x, y) < 0: a strict weak order for std::sort.
    static bool Less(std::int32_t x, std::int32_t y) { return Compare(x, y) < 0; }
    bool operator()(std::int32_t x, std::int32_t y) const { return Less(x, y); }
};
