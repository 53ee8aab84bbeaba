/*
 * Picks table sizes for the hash set. GetPrime scans the fixed primes first and goes on to trial
 * division through IsPrime only for requests above the last entry, 7199369.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace Common::Collections {

// Table sizes of the kit's hash set: a fixed ascending table of primes, then a true primality search.
struct HashHelpers {
    static constexpr std::int32_t primes[] = {
        3,       7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
        131,     163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
        1327,    1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
        12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
        108631,  130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
        968897,  1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369,
    };

    // Odd divisors up to and including the square root, so no odd composite passes.
    static bool IsPrime(std::int32_t candidate) {
        // Even numbers leave here, 2 as the one even prime, so the loop below can step through odd
        // divisors alone.
        if ((candidate & 1) == 0) return candidate == 2;
        if (candidate < 0) return false;
        const auto limit = static_cast<std::int32_t>(std::sqrt(static_cast<double>(candidate)));
        for (std::int32_t divisor = 3; divisor <= limit; divisor += 2) {
            if (candidate % divisor == 0) return false;
        }
        return true;
    }

    // Gives the first table prime not below min: 4 gives 7, 18 gives 23, and zero or a negative
    // gives 3. When the search finds nothing below INT32_MAX, min itself comes back.
    static std::int32_t GetPrime(std::int32_t min) {
        for (std::int32_t p : primes) {
            if (p >= min) return p;
        }
        // Setting the low bit starts the search on an odd number. The 64-bit counter keeps the
        // step of 2 from overflowing near INT32_MAX.
        for (std::int64_t i = static_cast<std::int64_t>(min) | 1; i < INT32_MAX; i += 2) {
            if (IsPrime(static_cast<std::int32_t>(i))) return static_cast<std::int32_t>(i);
        }
        return min;
    }

    static std::int32_t GetMinPrime() { return primes[0]; }
};

static_assert(sizeof(HashHelpers::primes) / sizeof(HashHelpers::primes[0]) == 72);

}  // namespace Common::Collections
