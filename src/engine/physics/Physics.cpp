/*
 * Answers world ray queries by asking each eligible collider in turn, with no spatial index, so
 * the cost grows with the number of colliders. EachCandidate decides which colliders take part;
 * the queries differ in whether they keep the nearest hit or collect and sort the hits.
 * RegisterPhysicsTypes makes the collider classes and their fields known by name to the current
 * runtime and must run before components are added by those names.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/objects/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"

namespace engine {

namespace {

template <class F>
void EachCandidate(std::int32_t layerMask, F&& visit) {
    for (Collider* c : SceneObject::FindComponents<Collider>(false)) {
        if (!c->Enabled() || c->IsDestroyPending()) continue;
        const int layer = c->Owner()->Layer();
        // The unsigned shift keeps layer 31 well defined; layers must lie in 0 to 31. Layer 2
        // gives the value 4, a bit the default mask lacks.
        if ((static_cast<std::uint32_t>(layerMask) & (1u << layer)) == 0) continue;
        visit(*c);
    }
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::int32_t layerMask) {
    std::optional<RaycastHit> best;
    EachCandidate(layerMask, [&](const Collider& c) {
        auto hit = c.Raycast(ray, maxDistance);
        // The strict comparison is what leaves the first one found in place on a tie.
        if (hit && (!best || hit->distance < best->distance)) best = std::move(hit);
    });
    return best;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::int32_t layerMask) {
    auto found = Raycast(ray, maxDistance, layerMask);
    // A miss leaves the caller's hit untouched.
    if (!found) return false;
    hit = std::move(*found);
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::int32_t layerMask) {
    std::vector<RaycastHit> out;
    EachCandidate(layerMask, [&](const Collider& c) {
        if (auto hit = c.Raycast(ray, maxDistance)) out.push_back(std::move(*hit));
    });
    // Stable, so equal distances keep the order in which the colliders were found.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return out;
}

void RegisterPhysicsTypes() {
    auto& types = TypeRegistry::Current();
    types.Register<Collider>("Collider", "Engine.Collider");
    types.Register<BoxCollider>("BoxCollider", "Engine.BoxCollider").Base<Collider>();
    types.Register<BoxCollider2D>("BoxCollider2D", "Engine.BoxCollider2D").Base<Collider>();
    types.Register<MeshCollider>("MeshCollider", "Engine.MeshCollider").Base<Collider>();
    TemplateTypes::Of<Collider>().Field("isTrigger", &Collider::isTrigger);
    TEMPLATE_FIELDS(TemplateTypes::Of<BoxCollider>(), BoxCollider, center, size);
    TEMPLATE_FIELDS(TemplateTypes::Of<MeshCollider>(), MeshCollider, vertices, triangles);
    TEMPLATE_FIELDS(TemplateTypes::Of<BoxCollider2D>(), BoxCollider2D, offset, size);
}

}  // namespace engine
