/*
 * Defines a four-float value type whose plain arithmetic is constexpr in the header, while
 * lengths, indexing, stepping, projection and printing are compiled in Vector4.cpp. All operations
 * treat w as an ordinary fourth component: nothing here divides by it or singles it out as a
 * homogeneous coordinate. Widening from Vector3 takes an explicit w, and narrowing back takes a
 * cast.
 */
#pragma once

#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

// Four floats: homogeneous points, shader parameters and matrix rows and columns.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // Leaves w at 0, so a caller who needs w = 1 has to pass all four values.
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    // Dropping w is a loss, so it has to be asked for.
    constexpr explicit operator Vector3() const { return {x, y, z}; }

    // Only declared here, because the type is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Vector4 zero;
    static const Vector4 one;

    // Index 0..3 is x, y, z, w; other indexes are a programming error and throw std::out_of_range.
    float operator[](int index) const;
    float& operator[](int index);

    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    float magnitude() const;
    // Includes w, so (0, 3, 4, 0) gives 25 but (0, 3, 4, 1) gives 26. Comparing squared lengths
    // avoids the square root in magnitude().
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // Unit vector in the same direction; zero when the length is 1e-5 or less.
    Vector4 normalized() const;
    void Normalize();

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b);
    // The constexpr functions declared without a body are defined below the struct, and a constant
    // expression can use them only after that point.
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t);
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t);
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static constexpr Vector4 Min(Vector4 a, Vector4 b);
    static constexpr Vector4 Max(Vector4 a, Vector4 b);
    // Zero when onNormal is (nearly) zero.
    static Vector4 Project(Vector4 vector, Vector4 onNormal);

    // The operand is a copy, so v -= v reads the old components throughout and ends at zero.
    constexpr Vector4& operator+=(Vector4 o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
    constexpr Vector4& operator-=(Vector4 o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
    constexpr Vector4& operator*=(float s) { x *= s; y *= s; z *= s; w *= s; return *this; }
    // Since s is a copy, v /= v.x divides all four components by the old x. A zero s is not caught
    // here.
    constexpr Vector4& operator/=(float s) { x /= s; y /= s; z /= s; w /= s; return *this; }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator*(float s, Vector4 v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator/(Vector4 v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
// Exact comparison: 0 equals -0, and a vector holding a NaN does not equal even itself.
constexpr bool operator==(Vector4 a, Vector4 b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

// A t outside [0, 1] extrapolates: from 0 to 10, t = 2 gives 20 and t = -1 gives -10.
constexpr Vector4 Vector4::LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}
constexpr Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
    // A NaN t fails both comparisons and passes through unclamped.
    return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
}
// Chosen per component, so the result may equal neither input: (1, 5, 0, 0) and (4, 2, 0, 0) give
// (1, 2, 0, 0). If either component is NaN, the one from b is taken.
constexpr Vector4 Vector4::Min(Vector4 a, Vector4 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
}
constexpr Vector4 Vector4::Max(Vector4 a, Vector4 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
}

// Prints "(x, y, z, w)" for logs and test failures.
std::ostream& operator<<(std::ostream& os, Vector4 v);

}  // namespace engine
