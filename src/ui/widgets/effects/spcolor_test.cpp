/*
 * Covers the sprite colour fade together with the scripts that place, spin and time out an object.
 * The frame times are mainly quarters of a second, which floats hold exactly, so delays run down
 * to exactly 0 and the frame in which something happens is certain. Refs show whether a component
 * or object has gone.
 */
#include "ui/widgets/effects/spcolor.h"

#include <gtest/gtest.h>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Renderer.h"
#include "support/ScopedRuntime.h"
#include "ui/widgets/effects/randompose.h"

namespace spcolor_test {

void Step(double dt) { engine::test::CurrentTestRuntime().Step(dt); }

TEST(spcolorTest, KeepsTheStartColourThroughTheDelayThenReachesTheEndColour) {
    engine::SceneObject* o = engine::SceneObject::Create("Sprite");
    auto* renderer = o->AddComponent<engine::SpriteRenderer>();
    auto* fade = o->AddComponent<spcolor>();
    fade->delay = 1;
    fade->time = 2;
    fade->stcolor = engine::Color(1, 0, 0, 1);
    fade->edcolor = engine::Color(0, 0, 1, 1);
    // The four frames use up the delay of 1 s. The frame that brings it to 0 still returns without
    // fading.
    for (int i = 0; i < 4; ++i) {
        Step(0.25);
        EXPECT_EQ(renderer->color, fade->stcolor) << i;
    }
    Step(0.25);
    Step(0.25);
    Step(0.25);
    Step(0.25);
    // Half way: 1 s of the 2.
    EXPECT_NEAR(renderer->color.r, 0.5f + 0.125f, 1e-4);
    EXPECT_NEAR(renderer->color.b, 0.5f - 0.125f, 1e-4);
    for (int i = 0; i < 4; ++i) Step(0.25);
    // Exact equality holds because the end colour itself is assigned once the time runs out.
    EXPECT_EQ(renderer->color, fade->edcolor);
}

TEST(spcolorTest, RemovesItselfWithoutASpriteOrWithoutTime) {
    engine::SceneObject* bare = engine::SceneObject::Create("Bare");
    // The time keeps its default of 1 here, so the missing sprite is the sole reason for the
    // removal.
    engine::Ref<spcolor> a(bare->AddComponent<spcolor>());
    engine::SceneObject* sprite = engine::SceneObject::Create("Sprite");
    sprite->AddComponent<engine::SpriteRenderer>();
    auto* zero = sprite->AddComponent<spcolor>();
    zero->time = 0;
    engine::Ref<spcolor> b(zero);
    Step(0.1);
    Step(0.1);
    EXPECT_EQ(a.TryGet(), nullptr);
    EXPECT_EQ(b.TryGet(), nullptr);
}

TEST(autodesTest, DestroysItsObjectInTheFirstFramePastItsDelay) {
    engine::SceneObject* o = engine::SceneObject::Create("Timed");
    o->AddComponent<autodes>()->delay = 0.5f;  // 0.5 - 0.25 - 0.25 is exactly 0
    engine::Ref<engine::SceneObject> alive(o);
    Step(0.25);
    EXPECT_NE(alive.TryGet(), nullptr);
    Step(0.25);  // exactly 0: not yet below
    EXPECT_NE(alive.TryGet(), nullptr);
    Step(0.01);
    EXPECT_EQ(alive.TryGet(), nullptr);
}

TEST(randomposeTest, OffsetsWithinItsRangeAndSpinsAboutZ) {
    engine::SceneObject* o = engine::SceneObject::Create("Placed");
    o->GetTransform()->SetLocalPosition({10, 20, 5});
    auto* place = o->AddComponent<randompose>();
    place->xd = 3;
    place->yd = 1;
    auto* spin = o->AddComponent<randomRot>();
    (void)spin;
    // One step starts both scripts; the spin changes the rotation alone, so the position shows
    // just the random offset.
    Step(0.1);
    const engine::Vector3 p = o->GetTransform()->LocalPosition();
    EXPECT_LE(std::abs(p.x - 10), 3.0f);
    EXPECT_LE(std::abs(p.y - 20), 1.0f);
    EXPECT_FLOAT_EQ(p.z, 5);
    // Read after the start, whose random roll would otherwise be counted as part of the spin.
    const float before = o->GetTransform()->LocalEulerAngles().z;
    for (int i = 0; i < 4; ++i) Step(0.25);
    float turned = o->GetTransform()->LocalEulerAngles().z - before;
    // The angle may wrap past 360 on the way: from 350 to 20 the difference is -330, which becomes
    // 30.
    if (turned < 0) turned += 360;
    EXPECT_NEAR(turned, 30, 1e-2);
}

}  // namespace spcolor_test
