#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A triangle mesh in the object's local space: vertices and three indices per triangle. Rays hit both
// faces of a triangle. Triangles with an index outside the vertices are skipped.
class MeshCollider : public Collider {
public:
    std::vector<Vector3> vertices;
    std::vector<std::int32_t> triangles;

    // Two triangles making the unit quad of the x-y plane, as a flat land or button face.
    void SetQuad(Vector2 size);

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;
    Bounds bounds() const override;
};

}  // namespace engine
