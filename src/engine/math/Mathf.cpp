#include "engine/math/Mathf.h"

#include <climits>
#include <cmath>

namespace engine::Mathf {
namespace {

// Converts an already integral float, refusing what an int cannot hold.
int ToInt(float integral) {
    // 2^31 is exactly representable; every float below it and at or above -2^31 fits an int.
    if (!(integral >= -2147483648.0f && integral < 2147483648.0f)) return INT_MIN;
    return static_cast<int>(integral);
}

}  // namespace

float Sqrt(float f) { return std::sqrt(f); }
float Pow(float f, float p) { return std::pow(f, p); }
float Sin(float radians) { return std::sin(radians); }
float Cos(float radians) { return std::cos(radians); }
float Tan(float radians) { return std::tan(radians); }
float Asin(float f) { return std::asin(f); }
float Acos(float f) { return std::acos(f); }
float Atan(float f) { return std::atan(f); }
float Atan2(float y, float x) { return std::atan2(y, x); }
float Floor(float f) { return std::floor(f); }
float Ceil(float f) { return std::ceil(f); }

float Round(float f) {
    // Done by hand rather than with nearbyint so the result never depends on the current rounding mode.
    // f - floor(f) is exact for every float, so the half test is exact too.
    const float floor = std::floor(f);
    const float diff = f - floor;
    if (diff < 0.5f) return floor;
    if (diff > 0.5f) return floor + 1.0f;
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

int RoundToInt(float f) { return ToInt(Round(f)); }
int FloorToInt(float f) { return ToInt(std::floor(f)); }
int CeilToInt(float f) { return ToInt(std::ceil(f)); }

float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

}  // namespace engine::Mathf
