/*
 * Ranks two integers by comparisons alone, so no subtraction can overflow.
 */
#include "foundation/IntFunc.h"

std::int32_t IntFunc::Compare(std::int32_t x, std::int32_t y) {
    if (x == 0) return y == 0 ? 0 : -1;
    if (y == 0) return 1;
    if (x < y) return -1;
    return x == y ? 0 : 1;
}
