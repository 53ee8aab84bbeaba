/*
 * Implements the non-constexpr members of the 2D vector, mostly by handing the work to the
 * templates in VectorMath.h that the wider vectors use too.
 */
#include "engine/math/Vector2.h"

#include <cmath>
#include <ostream>

#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"

namespace engine {

// Drops const only to share the checked lookup below; the element is returned by value, so the
// vector itself is not written.
float Vector2::operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

float& Vector2::operator[](int index) {
    static constexpr float Vector2::*kMembers[] = {&Vector2::x, &Vector2::y};
    return vectormath::Component(*this, index, kMembers, "Vector2");
}

float Vector2::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector2 Vector2::normalized() const { return vectormath::Normalized(*this); }

void Vector2::Normalize() { *this = normalized(); }

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return vectormath::MoveTowards(current, target, maxDistanceDelta);
}

float Vector2::Angle(Vector2 from, Vector2 to) { return vectormath::Angle(from, to); }

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // This is the z of the 3D cross product: right to up gives 1 * 1 - 0 * 0 = 1, hence +90
    // degrees, and up to right gives -1, hence -90.
    const float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * sign;
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    return vectormath::ClampMagnitude(vector, maxLength);
}

std::ostream& operator<<(std::ostream& os, Vector2 v) { return os << '(' << v.x << ", " << v.y << ')'; }

}  // namespace engine
