#pragma once

#include <cstdint>
#include <iosfwd>

#include "engine/math/Color.h"

namespace engine {

// An RGBA colour in bytes, as stored in textures and data files. Converts implicitly to and from Color.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Each component is clamped to [0, 1] and scaled to 0..255, rounding halves to even.
    Color32(Color c);  // NOLINT(google-explicit-constructor)
    constexpr operator Color() const {  // NOLINT(google-explicit-constructor)
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // t is clamped to [0, 1]; each component is truncated towards a.
    static Color32 Lerp(Color32 a, Color32 b, float t);
    static Color32 LerpUnclamped(Color32 a, Color32 b, float t);
};

constexpr bool operator==(Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

// Prints "RGBA(r, g, b, a)" with byte values, for logs and test failures.
std::ostream& operator<<(std::ostream& os, Color32 c);

}  // namespace engine
