/*
 * Implements the queries and growth of an axis-aligned box stored as centre and half-size. Most
 * operations first derive the low and high corners, work on each axis separately, and, when they
 * change the box, write the corners back through SetMinMax. The ray test narrows one parameter
 * range over the three axes, and the point distance builds on the closest point.
 */
#include "engine/math/Bounds.h"

#include <ostream>

#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

bool Bounds::Contains(Vector3 point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

// Both new corners are computed from the old box before SetMinMax, which takes them by value,
// changes any field.
void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

void Bounds::Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }

void Bounds::Expand(Vector3 amount) { extents += amount * 0.5f; }

// The boxes meet only if their ranges overlap on all three axes; a gap on a single axis is enough
// to separate them.
bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min(), hi = max();
    const Vector3 otherLo = other.min(), otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
           hi.z >= otherLo.z;
}

bool Bounds::IntersectRay(const Ray& ray) const {
    float distance = 0.0f;
    return IntersectRay(ray, distance);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test: clip the ray's parameter range against each pair of parallel faces in turn.
    const Vector3 lo = min(), hi = max();
    const Vector3 origin = ray.origin(), direction = ray.direction();
    // Starting at 0 rather than minus infinity drops crossings behind the origin and makes a ray
    // that starts inside report 0.
    float tNear = 0.0f;
    float tFar = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = direction[axis];
        // Handled apart because dividing by zero would give NaN for an origin lying exactly on a
        // face.
        if (d == 0.0f) {
            // Parallel to this slab: inside it for the whole ray, or never.
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        // A negative direction component reaches the high face first, so the pair is put in entry,
        // exit order.
        if (t0 > t1) {
            const float swap = t0;
            t0 = t1;
            t1 = swap;
        }
        tNear = Mathf::Max(tNear, t0);
        tFar = Mathf::Min(tFar, t1);
        if (tNear > tFar) return false;
    }
    // Written only on a hit; a miss leaves the caller's value as it was. The unit is the length of
    // the ray's direction.
    distance = tNear;
    return true;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    const Vector3 lo = min(), hi = max();
    return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y), Mathf::Clamp(point.z, lo.z, hi.z)};
}

float Bounds::SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }

std::ostream& operator<<(std::ostream& os, const Bounds& bounds) {
    return os << "Center: " << bounds.center << ", Extents: " << bounds.extents;
}

Bounds TransformedBounds(const Matrix4x4& m, const Bounds& local) {
    const Vector3 lo = local.min(), hi = local.max();
    // Seeded with the first corner at zero size, so the result does not stretch to include the
    // world origin.
    Bounds out(m.MultiplyPoint3x4(lo), Vector3::zero);
    for (int i = 1; i < 8; ++i) {
        // Bits 0, 1 and 2 of `i` choose the high side on x, y and z: 5 takes high x, low y, high
        // z.
        out.Encapsulate(m.MultiplyPoint3x4({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
    }
    return out;
}

}  // namespace engine
