#include "engine/math/Vector2.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace engine {

float Vector2::operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

float& Vector2::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        default: throw std::out_of_range("Vector2 index out of range");
    }
}

float Vector2::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector2 Vector2::normalized() const {
    const float mag = magnitude();
    if (mag > Mathf::kNormalizeEpsilon) return *this / mag;
    return zero;
}

void Vector2::Normalize() { *this = normalized(); }

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 diff = target - current;
    const float sqrDist = diff.sqrMagnitude();
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + diff / std::sqrt(sqrDist) * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < Mathf::kAngleEpsilonSqr) return 0.0f;
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    const float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * sign;
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) return vector / std::sqrt(sqrMag) * maxLength;
    return vector;
}

std::ostream& operator<<(std::ostream& os, Vector2 v) { return os << '(' << v.x << ", " << v.y << ')'; }

}  // namespace engine
