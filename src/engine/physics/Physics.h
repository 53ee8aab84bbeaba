#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"

namespace engine {

// Ray queries over the colliders of the loaded scenes. Headless there is no simulation: only enabled
// colliders on active objects, on a layer of the mask, are tested, shape by shape.
class Physics {
public:
    // Every layer but "Ignore Raycast" (2).
    static constexpr std::int32_t DefaultRaycastLayers = ~(1 << 2);
    static constexpr std::int32_t AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit; among equally near ones, the collider found first in scene order.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                             std::int32_t layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        std::int32_t layerMask = DefaultRaycastLayers);
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                             std::int32_t layerMask = DefaultRaycastLayers) {
        return Raycast(Ray(origin, direction), maxDistance, layerMask);
    }
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              std::int32_t layerMask = DefaultRaycastLayers);
};

// Registers the colliders with the type registry and the template tables of the current runtime
// ("Collider", "BoxCollider", "BoxCollider2D", "MeshCollider").
void RegisterPhysicsTypes();

}  // namespace engine
