#include "engine/math/Vector4.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace engine {

float Vector4::operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

float& Vector4::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Vector4 index out of range");
    }
}

float Vector4::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector4 Vector4::normalized() const {
    const float mag = magnitude();
    if (mag > Mathf::kNormalizeEpsilon) return *this / mag;
    return zero;
}

void Vector4::Normalize() { *this = normalized(); }

float Vector4::Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 diff = target - current;
    const float sqrDist = diff.sqrMagnitude();
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + diff / std::sqrt(sqrDist) * maxDistanceDelta;
}

Vector4 Vector4::Project(Vector4 vector, Vector4 onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero;
    return onNormal * (Dot(vector, onNormal) / sqrMag);
}

std::ostream& operator<<(std::ostream& os, Vector4 v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

}  // namespace engine
