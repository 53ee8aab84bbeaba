/*
 * Checks the line view and its neighbours, the trail, mesh and sprite views, by their points,
 * refused input and world boxes. Objects are placed away from the origin where a box must show
 * that the object's position was applied. The trail test steps the runtime, since its points come
 * and go with time; the others read results straight after setting values.
 */
#include "engine/animation/LineView.h"

#include <gtest/gtest.h>

#include "engine/animation/MeshView.h"
#include "engine/animation/SpriteView.h"
#include "engine/animation/TrailView.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"
#include "support/ScopedRuntime.h"

namespace engine {
namespace LineView_test {

// Turns centre and extents into corners and compares x and y; z is not looked at.
void ExpectBox(const Bounds& b, Vector3 min, Vector3 max, const char* what) {
    const Vector3 lo = b.center - b.extents, hi = b.center + b.extents;
    EXPECT_NEAR(lo.x, min.x, 1e-4f) << what;
    EXPECT_NEAR(lo.y, min.y, 1e-4f) << what;
    EXPECT_NEAR(hi.x, max.x, 1e-4f) << what;
    EXPECT_NEAR(hi.y, max.y, 1e-4f) << what;
}

TEST(LineViewTest, PointsWidthsColoursAndBoundsInBothSpaces) {
    SceneObject* o = SceneObject::Create("Line");
    o->GetTransform()->SetPosition({10, 0, 0});
    auto* line = o->AddComponent<LineView>();
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {4, 2, 0});
    EXPECT_EQ(line->GetPosition(1), Vector3(4, 2, 0));
    EXPECT_THROW(line->SetPosition(2, {}), IndexRangeError);
    EXPECT_THROW(line->GetPosition(-1), IndexRangeError);
    EXPECT_THROW(line->SetPositionCount(-1), ArgumentRangeError);
    ExpectBox(line->bounds(), {0, 0, 0}, {4, 2, 0}, "world space");
    // The same points now count from the object at x = 10, so the box moves from 0..4 to 10..14.
    line->useWorldSpace = false;
    ExpectBox(line->bounds(), {10, 0, 0}, {14, 2, 0}, "object space");
    line->startWidth = 2;
    line->endWidth = 0;
    // White has red 1 and this end has 0, so halfway along red is 0.5.
    line->endColor = Color(0, 0, 0, 0);
    EXPECT_FLOAT_EQ(line->WidthAt(0.25f), 1.5f);
    EXPECT_FLOAT_EQ(line->ColorAt(0.5f).r, 0.5f);
    line->SetPositionCount(3);
    EXPECT_EQ(line->GetPosition(1), Vector3(4, 2, 0)) << "growing keeps the points";
    EXPECT_EQ(line->GetPosition(2), Vector3(0, 0, 0));
    // Shader values go to the line's own material copy.
    auto shared = std::make_shared<Material>();
    line->SetSharedMaterial(shared);
    line->material()->SetFloat("_OutLineW", 3);
    EXPECT_FLOAT_EQ(line->material()->GetFloat("_OutLineW"), 3.0f);
    EXPECT_NE(line->material(), shared);
}

// With 0.25 s frames and a time of 0.5 s, a point exactly 0.5 s old is still kept. After the
// fourth frame x = 2 has that age and x = 1, at 0.75 s, is gone; one more frame drops x = 2 and
// leaves two points.
TEST(LineViewTest, TrailFollowsTheObjectForItsTimeAndClears) {
    Runtime& rt = test::CurrentTestRuntime();
    SceneObject* o = SceneObject::Create("Comet");
    auto* trail = o->AddComponent<TrailView>();
    trail->time = 0.5f;
    for (int i = 1; i <= 4; ++i) {
        o->GetTransform()->SetPosition({static_cast<float>(i), 0, 0});
        rt.StepFrames(1, 0.25);
    }
    // Points of the last 0.5 s: those added at x = 2, 3 and 4.
    ASSERT_EQ(trail->positionCount(), 3);
    EXPECT_EQ(trail->GetPosition(0), Vector3(2, 0, 0));
    rt.StepFrames(1, 0.25);
    EXPECT_EQ(trail->positionCount(), 2) << "standing still adds nothing";
    // The object moves, yet no point is added for x = 9, while ageing goes on: x = 3 drops out and
    // x = 4 remains.
    trail->emitting = false;
    o->GetTransform()->SetPosition({9, 0, 0});
    rt.StepFrames(1, 0.25);
    EXPECT_EQ(trail->positionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST(LineViewTest, MeshesCheckTheirIndicesAndSpritesMeasureTheirRect) {
    auto mesh = std::make_shared<MeshData>();
    mesh->SetVertices({{0, 0, 0}, {2, 0, 0}, {0, 4, 0}});
    // Refused in turn: two indices do not make a triangle, index 3 is past the last of three
    // vertices, and one UV does not match three vertices.
    EXPECT_THROW(mesh->SetTriangles({0, 1}), ArgumentError);
    EXPECT_THROW(mesh->SetTriangles({0, 1, 3}), ArgumentError);
    EXPECT_THROW(mesh->SetUVs({{0, 0}}), ArgumentError);
    mesh->SetTriangles({0, 1, 2});
    mesh->SetColors({Color::white, Color::white, Color::white});
    // Cutting to two vertices leaves index 2 pointing at nothing and three colours for two
    // vertices, so both lists are emptied.
    mesh->SetVertices({{0, 0, 0}, {1, 1, 0}});
    EXPECT_TRUE(mesh->triangles().empty()) << "a triangle that lost a vertex goes";
    EXPECT_TRUE(mesh->colors().empty());
    SceneObject* o = SceneObject::Create("Model");
    o->GetTransform()->SetPosition({5, 5, 0});
    auto* view = o->AddComponent<MeshView>();
    view->mesh = mesh;
    ExpectBox(view->bounds(), {5, 5, 0}, {6, 6, 0}, "mesh");

    auto texture = Texture::Create(64, 64);
    auto sprite = Sprite::Create(texture, Rect(0, 0, 64, 32), Vector2(0.5f, 0.5f), 32);
    SceneObject* s = SceneObject::Create("BattleBG");
    auto* sv = s->AddComponent<SpriteView>();
    sv->sprite = sprite;
    EXPECT_EQ(sv->RectPixelSize(), Vector2(64, 32));
    // The 64 x 32 pixel rect at 32 pixels per unit is 2 x 1 units, and the pivot in the middle
    // puts half on each side of the object.
    ExpectBox(sv->bounds(), {-1, -0.5f, 0}, {1, 0.5f, 0}, "sprite over pixels per unit");
    // Setting a size replaces the one worked out from the pixels, so 4 x 4 reaches 2 units each
    // way.
    sv->size = Vector2(4, 4);
    ExpectBox(sv->bounds(), {-2, -2, 0}, {2, 2, 0}, "drawn size");
}

}  // namespace LineView_test
}  // namespace engine
