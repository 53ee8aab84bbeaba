/*
 * Converts float colours to bytes and blends byte colours. Conversion clamps and rounds, whereas
 * blending truncates, so the two can differ by one for the same fraction.
 */
#include "engine/math/Color32.h"

#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Clamping comes first so the rounded result fits a byte: 0.5 gives 127.5, which rounds to 128.
std::uint8_t ToByte(float component) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(component) * 255.0f));
}

// Truncates like the platform's float-to-byte cast, but wraps instead of invoking undefined behaviour when
// an unclamped t pushes the value outside 0..255.
std::uint8_t LerpByte(std::uint8_t from, std::uint8_t to, float t) {
    const float value = static_cast<float>(from) + static_cast<float>(to - from) * t;
    const float truncated = value < 0.0f ? Mathf::Ceil(value) : Mathf::Floor(value);
    // The negated test also catches NaN, which fails both comparisons.
    if (!(truncated > -2147483648.0f && truncated < 2147483648.0f)) return 0;
    // Keeps the low eight bits: 0 to 255 at t = 2 gives 510, stored as 254.
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(static_cast<std::int32_t>(truncated)) & 0xFFu);
}

}  // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(Color32 a, Color32 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color32 Color32::LerpUnclamped(Color32 a, Color32 b, float t) {
    return {LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t), LerpByte(a.b, b.b, t), LerpByte(a.a, b.a, t)};
}

std::ostream& operator<<(std::ostream& os, Color32 c) {
    // Without the widening to int, the stream would print each byte as a character.
    return os << "RGBA(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ')';
}

}  // namespace engine
