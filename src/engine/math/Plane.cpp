/*
 * Solves the plane equation for distance when constructing a plane, and for the length along a ray
 * in Raycast.
 */
#include "engine/math/Plane.h"

#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {

Plane::Plane(Vector3 inNormal, Vector3 inPoint) : normal(inNormal.normalized()) {
    distance = -Vector3::Dot(normal, inPoint);
}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c) : normal(Vector3::Cross(b - a, c - a).normalized()) {
    distance = -Vector3::Dot(normal, a);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction(), normal);
    const float toPlane = -Vector3::Dot(ray.origin(), normal) - distance;
    // Must precede the division by along. From y = 6 straight down to the plane y = 1, -5 / -1
    // gives 5.
    if (Mathf::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
}

std::ostream& operator<<(std::ostream& os, const Plane& plane) {
    return os << "(normal:" << plane.normal << ", distance:" << plane.distance << ')';
}

}  // namespace engine
