#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A solid box in the object's local space.
class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size{1, 1, 1};

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;
    Bounds bounds() const override { return WorldBox(Bounds(center, size)); }
};

}  // namespace engine
