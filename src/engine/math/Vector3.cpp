#include "engine/math/Vector3.h"

#include <cmath>
#include <ostream>

#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"

namespace engine {
namespace {

// How close the cosine of two directions must come to +-1 to treat them as parallel.
constexpr float kParallelEpsilon = 1e-6f;

// Any unit vector perpendicular to the unit vector n.
Vector3 AnyPerpendicular(Vector3 n) {
    // Build from the two largest components so the result never degenerates.
    if (Mathf::Abs(n.z) > 0.70710678f) {
        const float k = 1.0f / std::sqrt(n.y * n.y + n.z * n.z);
        return {0.0f, -n.z * k, n.y * k};
    }
    const float k = 1.0f / std::sqrt(n.x * n.x + n.y * n.y);
    return {-n.y * k, n.x * k, 0.0f};
}

// Turns v about the unit axis by angle radians. The callers pass an axis perpendicular to v, where
// Rodrigues' formula loses its last term.
Vector3 RotatePerpendicular(Vector3 v, Vector3 axis, float radians) {
    return v * std::cos(radians) + Vector3::Cross(axis, v) * std::sin(radians);
}

// Changes a length from `from` towards `to` by at most maxDelta.
float ClampedMove(float from, float to, float maxDelta) {
    const float delta = to - from;
    if (delta > 0.0f) return from + Mathf::Min(delta, maxDelta);
    return from - Mathf::Min(-delta, maxDelta);
}

}  // namespace

float Vector3::operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

float& Vector3::operator[](int index) {
    static constexpr float Vector3::*kMembers[] = {&Vector3::x, &Vector3::y, &Vector3::z};
    return vectormath::Component(*this, index, kMembers, "Vector3");
}

float Vector3::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector3 Vector3::normalized() const { return vectormath::Normalized(*this); }

void Vector3::Normalize() { *this = normalized(); }

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return vectormath::MoveTowards(current, target, maxDistanceDelta);
}

float Vector3::Angle(Vector3 from, Vector3 to) { return vectormath::Angle(from, to); }

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    return vectormath::ClampMagnitude(vector, maxLength);
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) { return vectormath::Project(vector, onNormal); }

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    const float sqrMag = Dot(planeNormal, planeNormal);
    if (sqrMag < Mathf::Epsilon) return vector;
    return vector - planeNormal * (Dot(vector, planeNormal) / sqrMag);
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float aMag = a.magnitude();
    const float bMag = b.magnitude();
    // Without a direction at either end there is nothing to turn: fall back to a straight line.
    if (aMag < Mathf::kNormalizeEpsilon || bMag < Mathf::kNormalizeEpsilon) return LerpUnclamped(a, b, t);

    const float length = Mathf::LerpUnclamped(aMag, bMag, t);
    const Vector3 aDir = a / aMag;
    const float cosine = Dot(a, b) / (aMag * bMag);
    if (cosine > 1.0f - kParallelEpsilon) return LerpUnclamped(a, b, t);
    if (cosine < -1.0f + kParallelEpsilon) {
        // Opposite directions: every great circle joins them, so pick any.
        return RotatePerpendicular(aDir, AnyPerpendicular(aDir), Mathf::PI * t) * length;
    }
    const Vector3 axis = Cross(a, b).normalized();
    return RotatePerpendicular(aDir, axis, std::acos(cosine) * t) * length;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    const float currentMag = current.magnitude();
    const float targetMag = target.magnitude();
    if (currentMag < Mathf::kNormalizeEpsilon || targetMag < Mathf::kNormalizeEpsilon) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const Vector3 currentDir = current / currentMag;
    const Vector3 targetDir = target / targetMag;
    const float cosine = Dot(currentDir, targetDir);
    if (cosine > 1.0f - kParallelEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);

    const float length = ClampedMove(currentMag, targetMag, maxMagnitudeDelta);
    const float step = Mathf::Min(maxRadiansDelta, std::acos(Mathf::Max(cosine, -1.0f)));
    // Opposite directions: every great circle joins them, so pick any.
    const Vector3 axis =
        cosine < -1.0f + kParallelEpsilon ? AnyPerpendicular(currentDir) : Cross(currentDir, targetDir).normalized();
    return RotatePerpendicular(currentDir, axis, step) * length;
}

std::ostream& operator<<(std::ostream& os, Vector3 v) { return os << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }

}  // namespace engine
