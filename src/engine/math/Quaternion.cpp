#include "engine/math/Quaternion.h"

#include <cmath>
#include <ostream>

#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"

namespace engine {
namespace {

// Dot products of unit quaternions this close to 1 are treated as the same rotation.
constexpr float kSameRotationDot = 1.0f - 1e-6f;
// Below this length a vector has no usable direction.
constexpr float kDirectionEpsilon = 1e-5f;
// Below this cosine of x (x within about 6e-5 degrees of +-90) y and z share an axis.
constexpr float kGimbalCos = 1e-6f;

// Angle in degrees brought into [0, 360).
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative angle rounds up to exactly 360 when wrapped; -0 is reported as 0.
    if (wrapped >= 360.0f || wrapped == 0.0f) wrapped = 0.0f;
    return wrapped;
}

constexpr Quaternion Conjugate(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

// Quaternion of a rotation matrix given by its columns (each a unit vector, mutually perpendicular).
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    // Element (row r, column c) of the matrix whose columns are right, up, forward.
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Divide by the largest of the four candidates for numerical stability.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;  // 4w
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;  // 4x
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;  // 4y
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;  // 4z
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

// Any unit vector perpendicular to the unit vector n.
Vector3 PerpendicularForLookRotation(Vector3 n) {
    const Vector3 candidate = Mathf::Abs(n.x) < 0.9f ? Vector3::right : Vector3::up;
    return Vector3::Cross(n, candidate).normalized();
}

}  // namespace

float Quaternion::operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

float& Quaternion::operator[](int index) {
    static constexpr float Quaternion::*kMembers[] = {&Quaternion::x, &Quaternion::y, &Quaternion::z, &Quaternion::w};
    return vectormath::Component(*this, index, kMembers, "Quaternion");
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * Mathf::Deg2Rad * 0.5f;
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = Normalize(*this);
    // For R = Ry * Rx * Rz: R12 = -sin(x), R02 = sin(y)cos(x), R22 = cos(y)cos(x).
    const float r12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float r02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    // cos(x) from the hypotenuse rather than asin(sin x): asin loses most of its precision near 90 degrees.
    const float cosX = std::sqrt(r02 * r02 + r22 * r22);
    const float ex = std::atan2(-r12, cosX);
    const float ey = cosX > kGimbalCos ? std::atan2(r02, r22) : 0.0f;
    // Take z from what is left once x and y are undone, so any error in y (large near the gimbal) is
    // absorbed into z and the three angles still rebuild this rotation.
    const Quaternion undoX{-std::sin(ex * 0.5f), 0.0f, 0.0f, std::cos(ex * 0.5f)};
    const Quaternion undoY{0.0f, -std::sin(ey * 0.5f), 0.0f, std::cos(ey * 0.5f)};
    const Quaternion rz = undoX * undoY * q;
    const float ez = 2.0f * std::atan2(rz.z, rz.w);
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const float mag = axis.magnitude();
    if (mag < kDirectionEpsilon) return identity;
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const Vector3 v = axis * (std::sin(half) / mag);
    return {v.x, v.y, v.z, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    // Report the short way round, with angle in [0, 180].
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    angle = 2.0f * std::acos(Mathf::Min(q.w, 1.0f)) * Mathf::Rad2Deg;
    const Vector3 v{q.x, q.y, q.z};
    const float mag = v.magnitude();
    axis = mag > kDirectionEpsilon ? v / mag : Vector3::right;
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero) return identity;
    const Vector3 r = Vector3::Cross(upwards, f);
    const float rMag = r.magnitude();
    if (rMag < kDirectionEpsilon) return FromToRotation(Vector3::forward, f);
    const Vector3 right = r / rMag;
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    const Vector3 from = fromDirection.normalized();
    const Vector3 to = toDirection.normalized();
    if (from == Vector3::zero || to == Vector3::zero) return identity;
    const float cosine = Vector3::Dot(from, to);
    if (cosine < -1.0f + 1e-6f) {
        // Opposite: half a turn about any perpendicular axis.
        const Vector3 axis = PerpendicularForLookRotation(from);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // The quaternion (from x to, 1 + cos) is twice the half-way rotation; normalising fixes the scale.
    const Vector3 c = Vector3::Cross(from, to);
    return Normalize({c.x, c.y, c.z, 1.0f + cosine});
}

Quaternion Quaternion::Inverse(Quaternion rotation) {
    const float sqrNorm = Dot(rotation, rotation);
    if (sqrNorm == 0.0f) return identity;
    const Quaternion c = Conjugate(rotation);
    return {c.x / sqrNorm, c.y / sqrNorm, c.z / sqrNorm, c.w / sqrNorm};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    if (dot > kSameRotationDot) return 0.0f;
    return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Dot(a, b);
    // q and -q are the same rotation; flip b so the path takes the shorter arc.
    if (cosine < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float wa = 1.0f - t;
    float wb = t;
    // Nearly equal: sin(angle) is too small to divide by, and a straight line is just as good.
    if (cosine < kSameRotationDot) {
        const float angle = std::acos(Mathf::Min(cosine, 1.0f));
        const float sinAngle = std::sin(angle);
        wa = std::sin((1.0f - t) * angle) / sinAngle;
        wb = std::sin(t * angle) / sinAngle;
    }
    return Normalize({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    const float s = 1.0f - t;
    return Normalize({s * a.x + t * b.x, s * a.y + t * b.y, s * a.z + t * b.z, s * a.w + t * b.w});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Land exactly on the target once it is within reach, so callers can compare against it.
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float mag = std::sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon) return identity;
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Vector3 operator*(Quaternion q, Vector3 v) {
    // v + w*t + u x t with t = 2 (u x v): the expansion of q v q* for a unit q, without building a matrix.
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

std::ostream& operator<<(std::ostream& os, Quaternion q) {
    return os << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace engine
