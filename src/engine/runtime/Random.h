#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

// The current runtime's shared generator (std::mt19937, seeded from the runtime's config). Streams of
// their own come from Rng::Make; the battle rules have their own generator and never use this one.
class Random {
public:
    static int Range(int lo, int hiExclusive);
    static float Range(float lo, float hiInclusive);
    static float Value();
    static Vector2 InsideUnitCircle();
    static void Seed(std::uint32_t seed);
    static std::string State();
    static bool SetState(const std::string& state);
};

}  // namespace engine
