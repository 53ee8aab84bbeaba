#pragma once

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"

// The steps the float vectors (and the colour and quaternion indexers) share, written once over the type:
// V has the members named in its call, sqrMagnitude(), magnitude(), Dot, zero and the arithmetic operators.
namespace engine::vectormath {

// The member at `index` in `members`; other indexes throw std::out_of_range("<typeName> index out of range").
template <class V, std::size_t N>
float& Component(V& value, int index, float V::*const (&members)[N], const char* typeName) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) {
        throw std::out_of_range(std::string(typeName) + " index out of range");
    }
    return value.*members[index];
}

template <class V>
V Normalized(V v) {
    const float mag = v.magnitude();
    if (mag > Mathf::kNormalizeEpsilon) return v / mag;
    return V::zero;
}

template <class V>
V MoveTowards(V current, V target, float maxDistanceDelta) {
    const V diff = target - current;
    const float sqrDist = diff.sqrMagnitude();
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + diff / std::sqrt(sqrDist) * maxDistanceDelta;
}

template <class V>
float Angle(V from, V to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < Mathf::kAngleEpsilonSqr) return 0.0f;
    const float cosine = Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

template <class V>
V ClampMagnitude(V vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) return vector / std::sqrt(sqrMag) * maxLength;
    return vector;
}

template <class V>
V Project(V vector, V onNormal) {
    const float sqrMag = V::Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return V::zero;
    return onNormal * (V::Dot(vector, onNormal) / sqrMag);
}

}  // namespace engine::vectormath
