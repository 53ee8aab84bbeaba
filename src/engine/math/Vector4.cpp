/*
 * Implements the non-constexpr members of the 4D vector, with w counted like any other component
 * in lengths, steps and projections.
 */
#include "engine/math/Vector4.h"

#include <cmath>
#include <ostream>

#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"

namespace engine {

float Vector4::operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

float& Vector4::operator[](int index) {
    // The order of this table defines what each index means, and its size sets the upper bound
    // that Component checks, so index 3 is w and 4 throws.
    static constexpr float Vector4::*kMembers[] = {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};
    return vectormath::Component(*this, index, kMembers, "Vector4");
}

float Vector4::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector4 Vector4::normalized() const { return vectormath::Normalized(*this); }

void Vector4::Normalize() { *this = normalized(); }

float Vector4::Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    return vectormath::MoveTowards(current, target, maxDistanceDelta);
}

Vector4 Vector4::Project(Vector4 vector, Vector4 onNormal) { return vectormath::Project(vector, onNormal); }

// Takes v by value and returns the stream, so output can be chained.
std::ostream& operator<<(std::ostream& os, Vector4 v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

}  // namespace engine
