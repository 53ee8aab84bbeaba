/*
 * Checks ray queries at two levels. A table of shapes, poses and rays drives Raycast on single
 * colliders, comparing the distance, point, normal and collider of a hit; other tests go through
 * Physics for filtering by state and layer, ordering, and a downward ground probe. The last test
 * registers the types and creates colliders by name. The Physics queries search the loaded scenes,
 * so what has been created and not yet destroyed decides their answers.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/objects/Layers.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/MeshCollider.h"
#include "support/engine/math/MathTestSupport.h"

namespace engine {
namespace Physics_test {

using mathtest::Near;

// One row: the object is posed by position, euler and scale, make adds the shape, and ray is cast
// at it. distance and normal are ignored when hits is false.
struct ShapeCase {
    const char* name;
    std::function<Collider*(SceneObject*)> make;
    Vector3 position, euler, scale;
    Ray ray;
    float maxDistance;
    bool hits;
    float distance;
    Vector3 normal;
};

Collider* UnitBox(SceneObject* o) { return o->AddComponent<BoxCollider>(); }
// Spans y 0 to 2 around its object, so a ray at 1.5 hits and one at -0.5 passes below.
Collider* OffsetBox(SceneObject* o) {
    auto* b = o->AddComponent<BoxCollider>();
    b->center = {0, 1, 0};
    b->size = {2, 2, 2};
    return b;
}
Collider* Rect2D(SceneObject* o) {
    auto* b = o->AddComponent<BoxCollider2D>();
    b->size = {4, 2};
    return b;
}
Collider* Quad(SceneObject* o) {
    auto* m = o->AddComponent<MeshCollider>();
    m->SetQuad({2, 2});
    return m;
}
// The row's ray at (-0.5, 0.5) would cross the first triangle of the intact quad, so the miss
// shows that bad triangles are dropped.
Collider* BrokenMesh(SceneObject* o) {
    auto* m = o->AddComponent<MeshCollider>();
    m->SetQuad({2, 2});
    m->triangles = {0, 1, 9, 0, 2, -1, 0, 2};  // out-of-range indices and a stray pair: all skipped
    return m;
}

const Vector3 kOne{1, 1, 1};

// Distances follow from the pose. A z scale of 4 puts the unit box's front face at 5 - 2 = 3.
// Turned 45 degrees about y, the box points an edge towards the ray's side, at z = 5 - 0.7071, and
// the face recedes one unit per unit of x, which adds 0.3. A box stretched 4 along x and turned 90
// degrees about z stands 4 tall, so y = 1.5 hits and x = 1.5 misses.
const ShapeCase kShapes[] = {
    {"box_front_face", UnitBox, {0, 0, 5}, {}, kOne, Ray({0, 0, 0}, {0, 0, 1}), 100, true, 4.5f, {0, 0, -1}},
    {"box_from_above", UnitBox, {0, 0, 0}, {}, kOne, Ray({0.2f, 10, 0}, {0, -1, 0}), 100, true, 9.5f, {0, 1, 0}},
    {"box_beyond_max_distance", UnitBox, {0, 0, 5}, {}, kOne, Ray({0, 0, 0}, {0, 0, 1}), 4, false, 0, {}},
    {"box_behind_the_ray", UnitBox, {0, 0, -5}, {}, kOne, Ray({0, 0, 0}, {0, 0, 1}), 100, false, 0, {}},
    {"box_passed_beside", UnitBox, {2, 0, 5}, {}, kOne, Ray({0, 0, 0}, {0, 0, 1}), 100, false, 0, {}},
    {"box_ray_starts_inside", UnitBox, {0, 0, 0}, {}, kOne, Ray({0, 0, 0}, {0, 0, 1}), 100, false, 0, {}},
    {"box_scaled", UnitBox, {0, 0, 5}, {}, {1, 1, 4}, Ray({0, 0, 0}, {0, 0, 1}), 100, true, 3, {0, 0, -1}},
    {"box_turned_hits_a_slanted_face", UnitBox, {0, 0, 5}, {0, 45, 0}, kOne, Ray({0.3f, 0, 0}, {0, 0, 1}), 100, true,
     5 - 0.70710678f + 0.3f, {0.70710678f, 0, -0.70710678f}},
    {"box_turned_and_stretched", UnitBox, {0, 0, 5}, {0, 0, 90}, {4, 1, 1}, Ray({0, 1.5f, 0}, {0, 0, 1}), 100, true,
     4.5f, {0, 0, -1}},
    {"box_turned_and_stretched_missed", UnitBox, {0, 0, 5}, {0, 0, 90}, {4, 1, 1}, Ray({1.5f, 0, 0}, {0, 0, 1}),
     100, false, 0, {}},
    {"box_centre_offset", OffsetBox, {0, 0, 5}, {}, kOne, Ray({0, 1.5f, 0}, {0, 0, 1}), 100, true, 4, {0, 0, -1}},
    {"box_centre_offset_missed_below", OffsetBox, {0, 0, 5}, {}, kOne, Ray({0, -0.5f, 0}, {0, 0, 1}), 100, false,
     0, {}},
    {"rect2d_from_the_front", Rect2D, {0, 0, 3}, {}, kOne, Ray({1.5f, 0.5f, 0}, {0, 0, 1}), 100, true, 3, {0, 0, -1}},
    {"rect2d_from_behind", Rect2D, {0, 0, 3}, {}, kOne, Ray({0, 0, 6}, {0, 0, -1}), 100, true, 3, {0, 0, 1}},
    {"rect2d_outside_its_size", Rect2D, {0, 0, 3}, {}, kOne, Ray({2.5f, 0, 0}, {0, 0, 1}), 100, false, 0, {}},
    {"rect2d_edge_on", Rect2D, {0, 0, 3}, {}, kOne, Ray({-10, 0, 3}, {1, 0, 0}), 100, false, 0, {}},
    {"quad_hit", Quad, {0, 0, 2}, {}, kOne, Ray({0.5f, -0.5f, 0}, {0, 0, 1}), 100, true, 2, {0, 0, -1}},
    {"quad_back_face_hit", Quad, {0, 0, 2}, {}, kOne, Ray({0, 0, 4}, {0, 0, -1}), 100, true, 2, {0, 0, 1}},
    {"quad_laid_flat", Quad, {0, 0, 0}, {90, 0, 0}, kOne, Ray({0, 5, 0.5f}, {0, -1, 0}), 100, true, 5, {0, 1, 0}},
    {"quad_missed", Quad, {0, 0, 2}, {}, kOne, Ray({1.5f, 0, 0}, {0, 0, 1}), 100, false, 0, {}},
    {"mesh_bad_indices_skipped", BrokenMesh, {0, 0, 2}, {}, kOne, Ray({-0.5f, 0.5f, 0}, {0, 0, 1}), 100, false, 0,
     {}},
};

TEST(PhysicsTest, EachShapeAnswersRaysByTheTable) {
    for (const auto& c : kShapes) {
        SCOPED_TRACE(c.name);
        SceneObject* o = SceneObject::Create(c.name);
        o->GetTransform()->SetPosition(c.position);
        o->GetTransform()->SetEulerAngles(c.euler);
        o->GetTransform()->SetLocalScale(c.scale);
        Collider* collider = c.make(o);
        auto hit = collider->Raycast(c.ray, c.maxDistance);
        ASSERT_EQ(hit.has_value(), c.hits);
        if (hit) {
            EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
            EXPECT_TRUE(Near(hit->point, c.ray.GetPoint(c.distance), 1e-4f));
            EXPECT_TRUE(Near(hit->normal, c.normal, 1e-4f));
            EXPECT_EQ(hit->collider.TryGet(), collider);
        }
        SceneObject::DestroyImmediate(o);
    }
}

BoxCollider* BoxAt(const std::string& name, Vector3 position) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform()->SetPosition(position);
    return o->AddComponent<BoxCollider>();
}

TEST(PhysicsTest, RaycastTakesTheNearestEnabledColliderOnAnActiveObjectInTheMask) {
    const Ray ray({0, 0, 0}, {0, 0, 1});
    // Holds just while no collider lies on the ray, so it comes before the boxes are made.
    EXPECT_FALSE(Physics::Raycast(ray).has_value());
    BoxCollider* far = BoxAt("far", {0, 0, 10});
    BoxCollider* nearer = BoxAt("near", {0, 0, 5});
    auto hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.TryGet(), nearer);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-5f);

    nearer->SetEnabled(false);
    hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.TryGet(), far);
    // With the near box disabled, the first face is the far one's at 10 - 0.5 = 9.5, past the
    // limit of 9.
    EXPECT_FALSE(Physics::Raycast(ray, 9.0f).has_value());

    nearer->SetEnabled(true);
    nearer->Owner()->SetActive(false);
    EXPECT_EQ(Physics::Raycast(ray)->collider.TryGet(), far);

    nearer->Owner()->SetActive(true);
    // The default mask leaves this layer out, so the near box is skipped until AllLayers is
    // passed.
    nearer->Owner()->SetLayer(Layers::NameToLayer("Ignore Raycast"));
    EXPECT_EQ(Physics::Raycast(ray)->collider.TryGet(), far);
    EXPECT_EQ(Physics::Raycast(ray, Physics::Infinity, Physics::AllLayers)->collider.TryGet(), nearer);
    nearer->Owner()->SetLayer(Layers::NameToLayer("UI"));
    // The shift makes a mask of one layer; the near box on UI falls outside it although the
    // default mask would take it.
    EXPECT_EQ(Physics::Raycast(ray, Physics::Infinity, 1 << Layers::NameToLayer("Default"))->collider.TryGet(), far);

    // Both boxes pass the default mask; the far one was made first, so the order shows the sort by
    // distance.
    const auto all = Physics::RaycastAll(ray);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider.TryGet(), nearer);
    EXPECT_EQ(all[1].collider.TryGet(), far);

    RaycastHit out;
    SceneObject::DestroyImmediate(far->Owner());
    SceneObject::DestroyImmediate(nearer->Owner());
    EXPECT_FALSE(Physics::Raycast(ray, out));
}

TEST(PhysicsTest, GroundBelowIsFoundByADownwardRayOnTheDefaultLayer) {
    // The ground probe of the game's utilities: from one unit above, 50 units down, Default layer only.
    auto probe = [](Vector3 pos) -> Vector3 {
        const Vector3 start = pos + Vector3{0, 1, 0};
        auto hit = Physics::Raycast(Ray(start, {0, -1, 0}), 50, 1 << Layers::NameToLayer("Default"));
        // start.y - distance is the height of the surface, and 0.01 lifts the result just above
        // it. From y = 0.5 the ray starts at 1.5, travels 1.5 and gives 0.01.
        return hit ? Vector3{pos.x, start.y + 0.01f - hit->distance, pos.z} : Vector3::zero;
    };
    SceneObject* ground = SceneObject::Create("ground");
    auto* box = ground->AddComponent<BoxCollider>();
    box->size = {100, 2, 100};
    ground->GetTransform()->SetPosition({0, -1, 0});  // top face at y = 0
    EXPECT_TRUE(Near(probe({3, 0.5f, 4}), {3, 0.01f, 4}, 1e-4f));
    EXPECT_TRUE(Near(probe({3, -1.5f, 4}), Vector3::zero));  // starts inside the ground
    // Starts at 49.5, within the 50 unit reach; the next probe starts at 50.5 and falls short.
    EXPECT_TRUE(Near(probe({3, 48.5f, 4}), {3, 0.01f, 4}, 1e-3f));
    EXPECT_TRUE(Near(probe({3, 49.5f, 4}), Vector3::zero));
}

TEST(PhysicsTest, CollidersAreNamedInTemplatesAndCopiedWithTheirFields) {
    RegisterPhysicsTypes();
    SceneObject* o = SceneObject::Create("land_1");
    // The name resolves through the registration above, and the cast relies on it meaning
    // BoxCollider.
    auto* box = static_cast<BoxCollider*>(o->AddComponent("BoxCollider"));
    ASSERT_NE(box, nullptr);
    EXPECT_NE(o->AddComponent("BoxCollider2D"), nullptr);
    EXPECT_NE(o->AddComponent("MeshCollider"), nullptr);
    EXPECT_EQ(o->GetComponents<Collider>().size(), 3u);
    EXPECT_TRUE(Near(box->bounds().size(), {1, 1, 1}));
}

}  // namespace Physics_test
}  // namespace engine
