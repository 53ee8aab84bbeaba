/*
 * Carries rays into a collider's local space and hits back out to world space, so a shape need
 * only solve its own geometry: LocalRay comes first, and Hit turns the distance found into the
 * result.
 */
#include "engine/physics/Collider.h"

#include "engine/objects/Transform.h"

namespace engine {

bool Collider::LocalRay(const Ray& ray, Vector3& origin, Vector3& direction) const {
    const Transform* t = GetTransform();
    if (!t) return false;
    const Matrix4x4 toLocal = t->WorldToLocal();
    if (toLocal == Matrix4x4::zero) return false;
    origin = toLocal.MultiplyPoint3x4(ray.origin());
    // Must stay unnormalized: with a z scale of 4, a unit z direction becomes 0.25 long, and the
    // 0.75 local units from -1.25 to -0.5 still give a distance of 3.
    direction = toLocal.MultiplyVector(ray.direction());
    return direction.sqrMagnitude() > 0;
}

Vector3 Collider::WorldPoint(Vector3 local) const {
    const Transform* t = GetTransform();
    return t ? t->LocalToWorld().MultiplyPoint3x4(local) : local;
}

Vector3 Collider::WorldNormal(Vector3 localNormal) const {
    const Transform* t = GetTransform();
    if (!t) return localNormal;
    // Normals go through the inverse transpose, so they stay upright under uneven scale.
    return t->WorldToLocal().transpose().MultiplyVector(localNormal).normalized();
}

Bounds Collider::WorldBox(const Bounds& local) const {
    const Transform* t = GetTransform();
    return t ? TransformedBounds(t->LocalToWorld(), local) : local;
}

RaycastHit Collider::Hit(float distance, const Ray& ray, Vector3 localNormal) const {
    RaycastHit hit;
    hit.collider = Ref<Collider>(const_cast<Collider*>(this));
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = WorldNormal(localNormal);
    return hit;
}

}  // namespace engine
