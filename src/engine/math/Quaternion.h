#pragma once

#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

// A rotation as a unit quaternion (x, y, z imaginary, w real). `a * b` applies b first, then a, and
// `q * v` rotates the vector v. Angles in the interface are degrees, as in the scene data.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    // Index 0..3 is x, y, z, w; other indexes are a programming error and throw std::out_of_range.
    float operator[](int index) const;
    float& operator[](int index);

    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    // Turns of z degrees about z, then x about x, then y about y: Euler(x, y, z) == qy * qx * qz.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // The Euler angles of this rotation, each in [0, 360). x is kept within 90 degrees of 0, so for
    // example Euler(180, 0, 0) reads back as (0, 180, 180). At +-90 degrees of x, y and z turn about the
    // same axis and y is reported as 0.
    Vector3 eulerAngles() const;

    // A turn of angle degrees about axis (which need not be unit length); identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    void ToAngleAxis(float& angle, Vector3& axis) const;
    // Turns forward (0, 0, 1) onto `forward`, keeping the local up as close to `upwards` as possible.
    // Identity for a zero forward; when upwards is parallel to forward the shortest turn is used.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up);
    // The shortest turn taking the direction of fromDirection onto that of toDirection.
    static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The inverse rotation (the conjugate, scaled for quaternions that are not unit length).
    static Quaternion Inverse(Quaternion rotation);
    // Angle in degrees, in [0, 180], of the turn from a to b.
    static float Angle(Quaternion a, Quaternion b);
    // Spherical interpolation along the shorter arc; t is clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shorter arc: cheaper, uneven speed; t is clamped.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta, without overshooting.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // Unit length copy; identity for a (nearly) zero quaternion.
    static Quaternion Normalize(Quaternion q);
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// Composition: the result applies b first, then a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
// Rotates point (or direction) v by the unit quaternion q.
Vector3 operator*(Quaternion q, Vector3 v);
constexpr bool operator==(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

// Prints "(x, y, z, w)" for logs and test failures.
std::ostream& operator<<(std::ostream& os, Quaternion q);

}  // namespace engine
