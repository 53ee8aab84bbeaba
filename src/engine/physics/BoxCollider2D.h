#pragma once

#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"

namespace engine {

// A flat rectangle in the object's local x-y plane. Rays from cameras hit it from either side, which is
// how pointers press 2D objects.
class BoxCollider2D : public Collider {
public:
    Vector2 offset;
    Vector2 size{1, 1};

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;
    Bounds bounds() const override { return WorldBox(Bounds(Vector3(offset), Vector3(size.x, size.y, 0))); }
    // Whether a world point, taken at the object's depth, lies on the rectangle (2D objects turn about z only).
    bool OverlapPoint(Vector2 worldPoint) const;
};

}  // namespace engine
