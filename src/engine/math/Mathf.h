#pragma once

#include <limits>

// Scalar helpers shared by the value types. Everything is single precision, as the game computes it.
namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI * 2.0f / 360.0f;
inline constexpr float Rad2Deg = 1.0f / Deg2Rad;
// The smallest positive float (a denormal); Approximately builds its absolute tolerance from it.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
// Below this length a vector has no usable direction.
inline constexpr float kNormalizeEpsilon = 1e-5f;
// Below this product of squared lengths an angle is meaningless.
inline constexpr float kAngleEpsilonSqr = 1e-15f;

constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
// Abs of INT32_MIN wraps to itself instead of overflowing.
constexpr int Abs(int value) { return value < 0 ? static_cast<int>(0u - static_cast<unsigned>(value)) : value; }

constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
constexpr int Min(int a, int b) { return a < b ? a : b; }
constexpr int Max(int a, int b) { return a > b ? a : b; }

constexpr float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
constexpr int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// 1 for zero and positive values, -1 otherwise.
constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}
// Steps current towards target by at most maxDelta, never overshooting. A negative maxDelta moves away.
constexpr float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
// Hermite interpolation between from and to, with t clamped to [0, 1].
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Equal within a relative 1e-6, or within a tiny absolute margin near zero.
constexpr bool Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Sqrt(float f);
float Pow(float f, float p);
float Sin(float radians);
float Cos(float radians);
float Tan(float radians);
float Asin(float f);
float Acos(float f);
float Atan(float f);
float Atan2(float y, float x);
float Floor(float f);
float Ceil(float f);
// Rounds halves to the even neighbour: 0.5 -> 0, 1.5 -> 2, -2.5 -> -2.
float Round(float f);

// The integer conversions give INT32_MIN for NaN and for results outside the int range, which is what the
// platform's truncating conversion produces, instead of undefined behaviour.
int RoundToInt(float f);
int FloorToInt(float f);
int CeilToInt(float f);

// Wraps t into [0, length): Repeat(-1, 3) == 2.
float Repeat(float t, float length);
// Bounces t between 0 and length: 0 .. length .. 0 .. length. Negative t mirrors around 0.
float PingPong(float t, float length);
// Shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
// Lerp that takes the short way round 360 degrees.
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

}  // namespace engine::Mathf
