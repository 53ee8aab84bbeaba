/*
 * Finds where a ray enters a box by narrowing, axis by axis in local space, one interval of ray
 * distances, then hands the entry distance and face normal to Hit for the world-space result.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <limits>

namespace engine {

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    if (!(maxDistance >= 0)) return std::nullopt;
    Vector3 o, d;
    if (!LocalRay(ray, o, d)) return std::nullopt;
    const Vector3 half{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float lo = center[axis] - half[axis], hi = center[axis] + half[axis];
        // Dividing by a zero direction could give NaN, so a ray parallel to these faces just has
        // to start between them.
        if (d[axis] == 0.0f) {
            if (o[axis] < lo || o[axis] > hi) return std::nullopt;
            continue;
        }
        float t0 = (lo - o[axis]) / d[axis];
        float t1 = (hi - o[axis]) / d[axis];
        // The ray enters through the low face when it runs up the axis.
        float sign = -1;
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1;
        }
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
            enterSign = sign;
        }
        if (t1 < leave) leave = t1;
        if (enter > leave) return std::nullopt;
    }
    // A negative enter means the ray starts inside the box or past it.
    if (enterAxis < 0 || enter < 0 || enter > maxDistance) return std::nullopt;
    Vector3 normal;
    normal[enterAxis] = enterSign;
    return Hit(enter, ray, normal);
}

}  // namespace engine
