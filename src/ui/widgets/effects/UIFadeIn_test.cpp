/*
 * Checks both fade directions by stepping the runtime with fixed frame times and reading the alpha
 * of the group the component made. The default rate of 4 alpha per second gives a full fade of
 * 0.25 s, from which the expected values follow.
 */
#include "ui/widgets/effects/UIFadeIn.h"

#include <gtest/gtest.h>

#include "engine/objects/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "support/ScopedRuntime.h"

namespace UIFadeIn_test {

void Step(double dt) { engine::test::CurrentTestRuntime().Step(dt); }

struct FadeCase {
    std::int32_t type;
    float startAlpha;
    bool interactable;
    float endAlpha;
};

TEST(UIFadeInTest, FadesInAndOutInAQuarterSecondWithOneGroup) {
    const FadeCase cases[] = {{0, 0, true, 1}, {1, 1, false, 0}};
    for (const FadeCase& c : cases) {
        engine::SceneObject* o = engine::SceneObject::Create("Fade");
        auto* fade = o->AddComponent<UIFadeIn>();
        // Set before the first step, because the start reads the type to choose the first alpha
        // and the pointer flags.
        fade->fadeInType = c.type;
        Step(0.1);
        engine::FadeGroup* g = fade->group.TryGet();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->interactable, c.interactable) << c.type;
        EXPECT_EQ(g->blocksPointer, c.interactable) << c.type;
        // 0.1 s of 0.25 s so far (the start came in the first frame's step).
        EXPECT_NEAR(g->alpha, c.startAlpha + (c.endAlpha - c.startAlpha) * 0.4f, 1e-4) << c.type;
        Step(0.1);
        // Fading in, the alpha goes 0.4, 0.8, then 1 instead of 1.2; fading out it goes 0.6, 0.2,
        // then 0.
        Step(0.1);
        EXPECT_FLOAT_EQ(g->alpha, c.endAlpha) << c.type;
        o->SetActive(false);
        o->SetActive(true);
        Step(0.01);
        // The second enabling runs AddGroup again, which must find the group it already holds.
        EXPECT_EQ(o->GetComponents<engine::FadeGroup>().size(), 1u) << c.type;
    }
}

TEST(UIFadeInTest, DisabledMidFadeStartsAgainFromZero) {
    engine::SceneObject* o = engine::SceneObject::Create("Fade");
    auto* fade = o->AddComponent<UIFadeIn>();
    Step(0.1);
    ASSERT_NEAR(fade->group->alpha, 0.4f, 1e-4);
    fade->isFadein = true;
    Step(0.1);
    EXPECT_NEAR(fade->group->alpha, 0.4f, 1e-4);  // paused
    o->SetActive(false);
    EXPECT_FALSE(fade->isFadein);
    EXPECT_FLOAT_EQ(fade->group->alpha, 0);
    o->SetActive(true);
    Step(0.05);
    // 0.05 s at 4 per second, counted from 0 and not from the 0.4 reached before.
    EXPECT_NEAR(fade->group->alpha, 0.2f, 1e-4);
}

}  // namespace UIFadeIn_test
