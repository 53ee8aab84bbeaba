#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

// The engine's random number stream: a 32-bit Mersenne Twister (std::mt19937) with the draws the game
// uses mapped onto it by this class's own arithmetic, so a seed gives the same sequence with any
// standard library. Not thread-safe: give each thread its own stream (Make). Battle rules do not use
// this; they have their own generator.
class Rng {
public:
    // Seeded with std::mt19937's default seed (5489), so an unseeded stream is still reproducible.
    Rng() = default;
    explicit Rng(std::uint32_t seed) : engine_(seed) {}

    // An independent stream, for code that must not disturb the shared one.
    static Rng Make(std::uint32_t seed) { return Rng(seed); }
    // A seed from the operating system's entropy source, for the places that want a fresh, unpredictable
    // generator for each draw.
    static std::uint32_t FreshSeed();

    void Seed(std::uint32_t seed) { engine_.seed(seed); }

    // Uniform in [lo, hiExclusive); lo when hiExclusive <= lo. Unbiased over the whole int range.
    int Range(int lo, int hiExclusive);
    // Uniform in [lo, hiInclusive], both ends reachable; the arguments may come in either order.
    float Range(float lo, float hiInclusive);
    // Uniform in [0, 1], both ends included, on a grid of 2^24 steps.
    float Value();
    // A point inside or on the unit circle, uniform over its area.
    Vector2 InsideUnitCircle();
    // The next raw 32-bit output of the generator.
    std::uint32_t Next() { return static_cast<std::uint32_t>(engine_()); }

    // The full generator state as text, in the form the standard library streams the engine (the state
    // words, then its read position): restoring it with SetState replays the same sequence from there.
    std::string State() const;
    // Returns false, leaving the stream unchanged, when the text is not a saved state.
    bool SetState(const std::string& state);

    friend bool operator==(const Rng& a, const Rng& b) { return a.engine_ == b.engine_; }
    friend bool operator!=(const Rng& a, const Rng& b) { return !(a == b); }

private:
    std::mt19937 engine_;
};

}  // namespace engine
