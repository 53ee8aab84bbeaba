#pragma once

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {

class Collider;

// Where a ray met a collider. `distance` runs along the ray from its origin, in world units.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

// A shape that rays can hit and pointers can press. Only enabled colliders on active objects take part.
// A ray that starts inside a solid shape does not hit it.
class Collider : public Component {
public:
    bool isTrigger = false;

    // The nearest hit along the ray within maxDistance, in world space.
    virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const = 0;
    // The world box around the shape.
    virtual Bounds bounds() const = 0;

protected:
    // The ray in the object's local space. The local direction keeps the world scale, so the distance
    // parameter along it is the world distance; false when the transform is singular.
    bool LocalRay(const Ray& ray, Vector3& origin, Vector3& direction) const;
    // A local point or normal back in world space.
    Vector3 WorldPoint(Vector3 local) const;
    Vector3 WorldNormal(Vector3 localNormal) const;
    // The world box of a local box.
    Bounds WorldBox(const Bounds& local) const;
    RaycastHit Hit(float distance, const Ray& ray, Vector3 localNormal) const;
};

}  // namespace engine
