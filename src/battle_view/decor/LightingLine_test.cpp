/*
 * Runs a LightingLine on a real LineView for a few frames and reads the results back from the
 * view's material and points.
 */
#include "battle_view/decor/LightingLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/LineView.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "support/ScopedRuntime.h"

namespace LightingLine_test {

TEST(LightingLineTest, StepsTheTextureThroughThirdsOnceAFrameBetweenItsEnds) {
    engine::test::ScopedRuntime runtime;
    engine::SceneObject* a = engine::SceneObject::Create("A");
    a->GetTransform()->SetPosition(engine::Vector3(1, 2, 3));
    engine::SceneObject* b = engine::SceneObject::Create("B");
    b->GetTransform()->SetPosition(engine::Vector3(-4, 0, 5));
    engine::SceneObject* o = engine::SceneObject::Create("Bolt");
    auto* view = o->AddComponent<engine::LineView>();
    // The bolt's own ma stays empty, so this also covers the fallback to the line's material; the
    // view needs it before the first frame starts the bolt.
    view->SetMaterial(std::make_shared<engine::Material>());
    auto* bolt = o->AddComponent<LightingLine>();
    bolt->line = view;
    bolt->stpos = a;
    bolt->edpos = b;
    // The counter is raised before it is written, so the first frame shows a third and the third
    // frame wraps to 0.
    const std::vector<float> texoff = {0.33333f, 0.66666f, 0.0f, 0.33333f, 0.66666f};
    for (std::size_t i = 0; i < texoff.size(); ++i) {
        runtime->StepFrames(1, 0.1);
        const std::shared_ptr<engine::Material> m = view->material();
        EXPECT_NEAR(m->GetFloat("_texoff"), texoff[i], 1e-5f) << "frame " << i;
        // Each frame of 0.1 s adds 0.1 × 4 = 0.4, so the fifth frame reads 2.0.
        EXPECT_NEAR(m->GetFloat("_long"), 0.4f * static_cast<float>(i + 1), 1e-4f) << "frame " << i;
    }
    ASSERT_EQ(view->positionCount(), 2);
    EXPECT_EQ(view->GetPosition(0), engine::Vector3(1, 2, 3));
    EXPECT_EQ(view->GetPosition(1), engine::Vector3(-4, 0, 5));
    // The ends stay where they were placed.
    a->GetTransform()->SetPosition(engine::Vector3(9, 9, 9));
    // Another frame runs after the move, so an end that followed its object would show up here.
    runtime->StepFrames(1, 0.1);
    EXPECT_EQ(view->GetPosition(0), engine::Vector3(1, 2, 3));
}

}  // namespace LightingLine_test
