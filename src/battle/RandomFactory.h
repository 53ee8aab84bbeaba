#pragma once

#include <cstdint>

// The battle's seeded generator: the published 48-bit linear congruential generator (multiplier
// 0x5DEECE66D, addend 11, modulus 2^48) with its published bounded draw. The server and both clients seed
// it with the round's seed and draw in the same order, so they make the same random choices.
//
// All arithmetic is on unsigned types: the product wraps modulo 2^64 before the mask, and the rejection
// test wraps through 32 bits, so no signed overflow occurs and every build draws the same values.
// Header-only and allocation-free; a reseed assigns a new generator to the session's field.
//
// NextIntCalls counts the NextInt calls made through this object, for the tests that check every draw of a
// battle is logged. A reseed (assigning another generator) replaces the state but keeps the count, so the
// session's field counts every draw of the battle; a copy starts with the count of its source. The count
// never takes part in a draw.
class RandomFactory {
public:
    static constexpr std::int64_t mask = (std::int64_t{1} << 48) - 1;
    static constexpr std::int64_t multiplier = 0x5DEECE66DLL;
    static constexpr std::int64_t addend = 0xBLL;

    explicit RandomFactory(std::int64_t seed = 0) : seed(InitialScramble(seed)) {}
    virtual ~RandomFactory() = default;
    RandomFactory(const RandomFactory&) = default;
    RandomFactory& operator=(const RandomFactory& other) {
        seed = other.seed;
        return *this;
    }

    static constexpr std::int64_t InitialScramble(std::int64_t seed) {
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(seed) ^ static_cast<std::uint64_t>(multiplier)) &
                                         static_cast<std::uint64_t>(mask));
    }

    // Advances the state and gives its top `bits` bits (1..32).
    std::int32_t Next(std::int32_t bits) {
        const std::uint64_t state = (static_cast<std::uint64_t>(seed) * static_cast<std::uint64_t>(multiplier) +
                                     static_cast<std::uint64_t>(addend)) &
                                    static_cast<std::uint64_t>(mask);
        seed = static_cast<std::int64_t>(state);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(state >> (48 - bits)));
    }

    // A value in 0..bound-1; 0 without consuming a draw when bound is below 1.
    virtual std::int32_t NextInt(std::int32_t bound) {
        ++NextIntCalls;
        if (bound < 1) return 0;
        std::int32_t r = Next(31);
        if ((bound & (bound - 1)) == 0) {
            return static_cast<std::int32_t>((static_cast<std::int64_t>(bound) * r) >> 31);
        }
        const auto ubound = static_cast<std::uint32_t>(bound);
        for (;;) {
            const std::int32_t v = r % bound;
            // r - v + (bound - 1) in 32-bit wrap-around: negative when r lies in the last, incomplete block.
            const auto sum = static_cast<std::uint32_t>(r) - static_cast<std::uint32_t>(v) + (ubound - 1u);
            if (static_cast<std::int32_t>(sum) >= 0) return v;
            r = Next(31);
        }
    }

    // The 48-bit state after the last draw.
    std::int64_t seed;
    // NextInt calls on this object, reseeds included; wraps only after 2^64 calls.
    std::uint64_t NextIntCalls = 0;
};
