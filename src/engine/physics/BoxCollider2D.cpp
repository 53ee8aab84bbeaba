/*
 * Meets rays with the plane z = 0 of the object's local space and tests 2D points against the same
 * rectangle, with both ways ending in OnRect.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/objects/Transform.h"

namespace engine {

namespace {

bool OnRect(Vector2 p, Vector2 offset, Vector2 size) {
    const float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    return p.x >= offset.x - hx && p.x <= offset.x + hx && p.y >= offset.y - hy && p.y <= offset.y + hy;
}

}  // namespace

std::optional<RaycastHit> BoxCollider2D::Raycast(const Ray& ray, float maxDistance) const {
    if (!(maxDistance >= 0)) return std::nullopt;
    Vector3 o, d;
    if (!LocalRay(ray, o, d) || d.z == 0.0f) return std::nullopt;
    // Solves o.z + t * d.z = 0: with o.z = -3 and d.z = 1, t is 3.
    const float t = -o.z / d.z;
    if (t < 0 || t > maxDistance) return std::nullopt;
    const Vector3 p = o + d * t;
    if (!OnRect({p.x, p.y}, offset, size)) return std::nullopt;
    // The face turned towards the ray.
    return Hit(t, ray, {0, 0, d.z > 0 ? -1.0f : 1.0f});
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Transform* t = GetTransform();
    if (!t) return false;
    const Matrix4x4 toLocal = t->WorldToLocal();
    // For an object turned about z alone, using its own z puts the point in the rectangle's plane.
    const Vector3 origin = toLocal.MultiplyPoint3x4({worldPoint.x, worldPoint.y, t->Position().z});
    return OnRect({origin.x, origin.y}, offset, size);
}

}  // namespace engine
