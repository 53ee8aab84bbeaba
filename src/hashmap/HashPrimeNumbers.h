#pragma once

#include <cmath>
#include <cstdint>

// Bucket counts for the map: a fixed ascending table of primes, each about 1.5 times the one before, and
// the search beyond it. The map asks ToPrime(2 * old length + 1) at every growth, so these numbers decide
// its table sizes exactly.
struct HashPrimeNumbers {
    static constexpr std::int32_t primeTbl[] = {
        11,     19,     37,     73,      109,     163,     251,     367,     557,     823,      1237,   1861,
        2777,   4177,   6247,   9371,    14057,   21089,   31627,   47431,   71143,   106721,   160073, 240101,
        360163, 540217, 810343, 1215497, 1823231, 2734867, 4102283, 6153409, 9230113, 13845163,
    };

    // Counts as prime when no odd d with 3 <= d < trunc(sqrt(x)) divides it. The strict bound lets a few
    // composites through (9, 15, 25, 35, the squares of odd primes); the table's users rely on these
    // exact answers, so they are kept.
    static bool TestPrime(std::int32_t x) {
        if ((x & 1) == 0) return x == 2;
        const double root = x < 0 ? 0.0 : std::sqrt(static_cast<double>(x));
        const std::int32_t top = static_cast<std::int32_t>(root);
        for (std::int32_t d = 3; d < top; d += 2) {
            if (x % d == 0) return false;
        }
        return true;
    }

    // Searches upward from 1 or 2 below the request; gives the request itself when the search reaches the
    // largest 32-bit value. The arithmetic wraps as 32-bit two's complement (the most negative value
    // becomes 2147483647 at once).
    static std::int32_t CalcPrime(std::int32_t x) {
        std::int32_t c = static_cast<std::int32_t>((static_cast<std::uint32_t>(x) & ~1u) - 1u);
        while (c != INT32_MAX) {
            if (TestPrime(c)) return c;
            c += 2;
        }
        return x;
    }

    static std::int32_t ToPrime(std::int32_t x) {
        for (std::int32_t p : primeTbl) {
            if (x <= p) return p;
        }
        return CalcPrime(x);
    }
};
