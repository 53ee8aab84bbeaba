/*
 * Scalar, bit, angle, distance and direction helpers, plus random unit vectors. Several float
 * functions work on the raw bits of the number to avoid branches or a square root, so they depend
 * on the 32-bit IEEE layout. The functions with Fast in their names that measure distance or
 * direction go through InvSqrtCore and are approximate, while their counterparts use std::sqrt.
 * Apart from the random vectors, results depend on the arguments alone.
 */
#include "foundation/kit/MathLib.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/Random.h"

namespace {

constexpr float kTiny = std::numeric_limits<float>::denorm_min();
constexpr std::uint32_t kSign = 0x80000000u;

std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }
float FromBits(std::uint32_t b) { return std::bit_cast<float>(b); }

// fval, or +0 when its sign bit is set: the mask is all ones for a clear sign bit, zero otherwise.
float ZeroIfSignSet(float fval) {
    const std::uint32_t b = Bits(fval);
    // A clear sign bit gives 0 - 1, which wraps to all ones and keeps the value; a set one gives 1
    // - 1 = 0. Negative zero therefore becomes +0 as well.
    const std::uint32_t keep = (b >> 31) - 1u;
    return FromBits(b & keep);
}

// One Newton step on the magic-constant guess, in the written order.
float InvSqrtCore(float x) {
    const std::int32_t bits = std::bit_cast<std::int32_t>(x);
    // Shifting the bits halves the exponent and subtracting negates it, which is roughly a power
    // of -1/2. Only positive normal numbers give a meaningful guess.
    const float y = FromBits(0x5F375A86u - static_cast<std::uint32_t>(bits >> 1));
    // The minus sign is folded in here, so the sum below is 1.5 - 0.5 * x * y * y.
    const float half = x * -0.5f;
    const float inner = half * y;
    const float step = y * inner;
    const float sum = step + 1.5f;
    return y * sum;
}

}  // namespace

float MathLib::FastAbs(float fval) { return FromBits(Bits(fval) & ~kSign); }

float MathLib::Negate(float fval) { return FromBits(Bits(fval) ^ kSign); }

float MathLib::ClampNonnegative(float fval) { return ZeroIfSignSet(fval); }

float MathLib::Clamp01(float fval) {
    // Each subtraction mirrors the value so that one sign test serves both bounds: 1.5 gives g =
    // -0.5, cut to 0, and returns 1; -2 gives g = 1 and returns 0. Inputs far below float
    // precision at 1, such as 1e-9, come back as 0.
    const float g = 1.0f - ZeroIfSignSet(fval);
    return 1.0f - ZeroIfSignSet(g);
}

float MathLib::ClampAB(float fval, float A, float B) {
    const float range = B - A;
    // Divides by the range, so A and B must differ. For 10 to 20, an input of 25 gives t = 1 and
    // returns 20.
    const float t = Clamp01((fval - A) / range);
    return range * t + A;
}

std::int32_t MathLib::FloatToInt(float fval) {
    // The sum lands between 2^23 and 2^24, where floats are whole numbers, so the low bits hold
    // the integer with an offset of 0x400000. Rounding is to nearest, ties to even: 2.5 gives 2
    // and 3.5 gives 4. Valid from -4194304 to 4194303.
    const float shifted = fval + 12582912.0f;
    return static_cast<std::int32_t>(Bits(shifted) & 0x7FFFFFu) - 0x400000;
}

float MathLib::IntToFloat(std::int32_t ival) {
    // The same trick backwards: 0x4B400000 is the bit pattern of 12582912.0f, so adding ival steps
    // that many whole numbers from it. The range is the same.
    return FromBits(static_cast<std::uint32_t>(ival) + 0x4B400000u) - 12582912.0f;
}

// Reads the exponent field and removes its bias, which rounds down: 10 gives 3 and 0.5 gives -1.
// Meant for positive normal numbers.
std::int32_t MathLib::IntLog2(float fval) { return (std::bit_cast<std::int32_t>(fval) >> 23) - 127; }

float MathLib::InvSqrt(float x) { return InvSqrtCore(x); }

float MathLib::FastSqrt1(float fval) {
    // Zero and subnormal inputs have an empty exponent field and return 0, as the inverse root is
    // of no use for them.
    if ((Bits(fval) & 0x7F800000u) == 0) return 0.0f;
    return InvSqrtCore(fval) * fval;
}

float MathLib::FastSqrt2(float fval) {
    const std::int32_t b = static_cast<std::int32_t>(Bits(fval) & 0x7FFFFFFFu);
    // Halves the distance of the bits from those of 1.0, and so halves the exponent: 4 gives
    // exactly 2, while 2 gives 1.5. With no Newton step this is coarser than FastSqrt1, and zero
    // gives a tiny positive number.
    return std::bit_cast<float>(((b - 0x3F800000) >> 1) + 0x3F800000);
}

float MathLib::NormalizeAngle(float degree) {
    float r = std::fmod(degree, 360.0f);
    // std::fmod keeps the sign of its first argument, so -90 stays -90 and needs a turn added to
    // become 270.
    if (r < 0.0f) r = r + 360.0f;
    return r;
}

float MathLib::NormalizeRadian(float radian) {
    float r = std::fmod(radian, PI2);
    if (r < 0.0f) r = r + PI2;
    return r;
}

float MathLib::CalculateRatio(std::int32_t currentNum, std::int32_t fullNum) {
    if (fullNum == 0) return 0.0f;
    // Converted before dividing, or the integer division would drop the fraction: 3 of 4 gives
    // 0.75, and 7 of 5 is cut to 1.
    const float ratio = static_cast<float>(currentNum) / static_cast<float>(fullNum);
    return std::clamp(ratio, 0.0f, 1.0f);
}

std::int32_t MathLib::Abs(std::int32_t x) {
    const std::uint32_t u = static_cast<std::uint32_t>(x);
    const std::uint32_t mask = static_cast<std::uint32_t>(x >> 31);
    // For a negative x the mask is all ones, so this inverts the bits and adds one: -5 becomes 4,
    // then 5. The lowest integer has no positive counterpart and returns unchanged.
    return static_cast<std::int32_t>((u ^ mask) - mask);
}

bool MathLib::IsPowerOfTwo(std::int32_t x) {
    // Taking one away clears the lowest set bit and fills those below: 8 & 7 is 0, but 6 & 5 is 4.
    return x > 0 && (static_cast<std::uint32_t>(x) & (static_cast<std::uint32_t>(x) - 1u)) == 0;
}

std::int32_t MathLib::CeilPowerOfTwo(std::int32_t x) {
    // With OR, a logical shift gives what a sign-propagating one would: a set top bit fills downwards.
    std::uint32_t v = static_cast<std::uint32_t>(x) - 1u;
    // Copies the top set bit into every lower place, so adding one gives the next power: 5 becomes
    // 4, then 7, then 8. The one taken away beforehand keeps 8 at 8. Zero wraps round and returns
    // 0.
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<std::int32_t>(v + 1u);
}

std::int32_t MathLib::FloorPowerOfTwo(std::int32_t x) { return CeilPowerOfTwo(x) >> 1; }

std::uint32_t MathLib::Right_PowerOf2(std::uint32_t v) {
    // No 32-bit power of two reaches such a value; without this exit, result would shift out to 0
    // and the loop would never end. For v = 0 the answer is 1.
    if (v > 0x80000000u) return 0;
    std::uint32_t result = 1;
    while (result < v) result <<= 1;
    return result;
}

std::int32_t MathLib::BitCount(std::int32_t value) {
    std::uint32_t x = static_cast<std::uint32_t>(value);
    // Leaves in every pair of bits the count of its own set bits: 11 becomes 3 - 1 = 2. The next
    // lines add up the pairs, then the nibbles, then the bytes.
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    x = x + (x >> 8);
    x = x + (x >> 16);
    // The upper bytes still hold partial sums; six bits are enough for the largest count, 32.
    return static_cast<std::int32_t>(x & 0x3Fu);
}

std::int32_t MathLib::BitReverse(std::int32_t value) {
    std::uint32_t x = static_cast<std::uint32_t>(value);
    // Swaps neighbouring bits, then pairs, nibbles, bytes and halves, which together reverse all
    // 32: the value 1 moves through 2, 8, 0x80 and 0x8000 to the top bit.
    x = ((x & 0xAAAAAAAAu) >> 1) | ((x & 0x55555555u) << 1);
    x = ((x & 0xCCCCCCCCu) >> 2) | ((x & 0x33333333u) << 2);
    x = ((x & 0xF0F0F0F0u) >> 4) | ((x & 0x0F0F0F0Fu) << 4);
    x = ((x & 0xFF00FF00u) >> 8) | ((x & 0x00FF00FFu) << 8);
    x = (x >> 16) | (x << 16);
    return static_cast<std::int32_t>(x);
}

float MathLib::CalculatePitch(const engine::Vector3& dir) {
    const engine::Vector3 h = engine::Vector3(dir.x, 0.0f, dir.z).normalized();
    const engine::Vector3 n = dir.normalized();
    // Rounding can push the product of two unit vectors just past 1, where std::acos returns NaN.
    const float c = std::clamp(engine::Vector3::Dot(h, n), -1.0f, 1.0f);
    const float a = std::acos(c);
    // The arc cosine does not tell up from down. A direction 45 degrees downwards gives a, and the
    // same angle upwards gives PI2 - a.
    return n.y > 0.0f ? PI2 - a : a;
}

float MathLib::CalculateYaw(const engine::Vector3& dir) {
    const engine::Vector3 h = engine::Vector3(dir.x, 0.0f, dir.z).normalized();
    const float c = std::clamp(engine::Vector3::Dot(engine::Vector3(0.0f, 0.0f, 1.0f), h), -1.0f, 1.0f);
    const float a = std::acos(c);
    // Measured from +z towards +x: +x gives a quarter turn, and -x, with the same arc cosine,
    // gives three quarters.
    return h.x < 0.0f ? PI2 - a : a;
}

engine::Vector2 MathLib::GetDirection(const engine::Vector2& start, const engine::Vector2& end) {
    const engine::Vector2 d(end.x - start.x, end.y - start.y);
    const float s = d.x * d.x + d.y * d.y;
    // Coinciding points would divide by zero. The stand-by direction is not of unit length, so
    // callers cannot rely on the length being 1 in this case.
    if (s <= kTiny) return {1.0f, 1.0f};
    const float inv = 1.0f / std::sqrt(s);
    return {d.x * inv, d.y * inv};
}

engine::Vector3 MathLib::GetDirection(const engine::Vector3& start, const engine::Vector3& end) {
    const engine::Vector3 d(end.x - start.x, end.y - start.y, end.z - start.z);
    const float s = d.x * d.x + d.y * d.y + d.z * d.z;
    if (s <= kTiny) return {1.0f, 1.0f, 1.0f};
    const float inv = 1.0f / std::sqrt(s);
    return {d.x * inv, d.y * inv, d.z * inv};
}

engine::Vector2 MathLib::GetDirectionFast(const engine::Vector2& start, const engine::Vector2& end) {
    const engine::Vector2 d(end.x - start.x, end.y - start.y);
    const float s = d.x * d.x + d.y * d.y;
    if (s <= kTiny) return {1.0f, 1.0f};
    // The length is only close to 1, because the inverse root is approximate.
    const float inv = InvSqrtCore(s);
    return {d.x * inv, d.y * inv};
}

engine::Vector3 MathLib::GetDirectionFast(const engine::Vector3& start, const engine::Vector3& end) {
    const engine::Vector3 d(end.x - start.x, end.y - start.y, end.z - start.z);
    const float s = d.x * d.x + d.y * d.y + d.z * d.z;
    if (s <= kTiny) return {1.0f, 1.0f, 1.0f};
    const float inv = InvSqrtCore(s);
    return {d.x * inv, d.y * inv, d.z * inv};
}

engine::Vector3 MathLib::GetDirection_XOZ(const engine::Vector3& start, const engine::Vector3& end) {
    const engine::Vector3 d(end.x - start.x, 0.0f, end.z - start.z);
    const float s = d.x * d.x + d.y * d.y + d.z * d.z;
    // Points straight above one another also end here, since height is ignored. Unlike in
    // GetDirection, this fallback has unit length.
    if (s <= kTiny) return {-1.0f, 0.0f, 0.0f};
    const float inv = 1.0f / std::sqrt(s);
    return {d.x * inv, d.y * inv, d.z * inv};
}

engine::Vector3 MathLib::GetDirection_XOZ_Fast(const engine::Vector3& start, const engine::Vector3& end) {
    const engine::Vector3 d(end.x - start.x, 0.0f, end.z - start.z);
    const float s = d.x * d.x + d.y * d.y + d.z * d.z;
    if (s <= kTiny) return {-1.0f, 0.0f, 0.0f};
    const float inv = InvSqrtCore(s);
    return {d.x * inv, d.y * inv, d.z * inv};
}

float MathLib::GetDistanceSq(const engine::Vector2& start, const engine::Vector2& end) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    return dx * dx + dy * dy;
}

float MathLib::GetDistanceSq(const engine::Vector3& start, const engine::Vector3& end) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    const float dz = end.z - start.z;
    return dx * dx + dy * dy + dz * dz;
}

float MathLib::GetDistanceSq_XOZ(const engine::Vector3& start, const engine::Vector3& end) {
    const float dx = end.x - start.x;
    const float dz = end.z - start.z;
    return dx * dx + dz * dz;
}

float MathLib::GetDistance(const engine::Vector2& start, const engine::Vector2& end) {
    return std::sqrt(GetDistanceSq(start, end));
}
float MathLib::GetDistance(const engine::Vector3& start, const engine::Vector3& end) {
    return std::sqrt(GetDistanceSq(start, end));
}
float MathLib::GetDistanceFast(const engine::Vector2& start, const engine::Vector2& end) {
    // FastSqrt1 returns exactly 0 for coinciding points.
    return FastSqrt1(GetDistanceSq(start, end));
}
float MathLib::GetDistanceFast(const engine::Vector3& start, const engine::Vector3& end) {
    return FastSqrt1(GetDistanceSq(start, end));
}
float MathLib::GetDistance_XOZ(const engine::Vector3& start, const engine::Vector3& end) {
    return std::sqrt(GetDistanceSq_XOZ(start, end));
}
float MathLib::GetDistance_XOZ_Fast(const engine::Vector3& start, const engine::Vector3& end) {
    return FastSqrt1(GetDistanceSq_XOZ(start, end));
}

engine::Vector3 MathLib::RandomVector3() {
    // Separate statements fix the order of the draws; as constructor arguments in parentheses they
    // could be evaluated in any order, and one seed could give different vectors.
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(-1.0f, 1.0f);
    const float z = engine::Random::Range(-1.0f, 1.0f);
    return engine::Vector3(x, y, z).normalized();
}

engine::Vector2 MathLib::RandomVector2() {
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(-1.0f, 1.0f);
    return engine::Vector2(x, y).normalized();
}
