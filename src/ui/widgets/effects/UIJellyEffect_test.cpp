/*
 * Compares the step tables with values written out here, then plays both components through
 * stepped frames. The play tests check the total duration, the scale near the end of the first
 * step and the rest at scale 1. For UIJellyEffect a second enabling must also replay the finished
 * sequence.
 */
#include "ui/widgets/effects/UIJellyEffect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "support/ScopedRuntime.h"

namespace UIJellyEffect_test {

void Step(double dt) { engine::test::CurrentTestRuntime().Step(dt); }

struct StepCase {
    UIEffectType type;
    std::vector<JellyStep> expected;
};

// Written out again instead of taken from StepsFor, so that an accidental change to the table is
// noticed.
const std::vector<JellyStep> kGeneral = {{0.98f, 0.1f}, {1, 0.1f}, {0.99f, 0.09f}, {1, 0.09f}, {1, 0.2f}};

TEST(UIJellyEffectTest, EachTypeHasItsStepTableAndTheRestUseTheGeneralOne) {
    const StepCase cases[] = {
        {UIEffectType::TitleEffect, {{0.9f, 0.09f}, {1, 0.03f}, {1.02f, 0.03f}, {1, 0.05f}, {0.99f, 0.07f}, {1, 0.12f}}},
        {UIEffectType::ButtonEffect,
         {{0.75f, 0.09f}, {1, 0.03f}, {1.12f, 0.03f}, {1, 0.05f}, {0.99f, 0.07f}, {1, 0.12f}}},
        {UIEffectType::None, kGeneral},
        {UIEffectType::UIEffect, kGeneral},
        {UIEffectType::Max, kGeneral},
    };
    for (const StepCase& c : cases) {
        const auto steps = UIJellyEffect::StepsFor(c.type);
        ASSERT_EQ(steps.size(), c.expected.size()) << static_cast<int>(c.type);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_FLOAT_EQ(steps[i].scale, c.expected[i].scale) << static_cast<int>(c.type) << " step " << i;
            EXPECT_FLOAT_EQ(steps[i].seconds, c.expected[i].seconds) << static_cast<int>(c.type) << " step " << i;
        }
    }
}

TEST(UIJellyEffectTest, PlaysOnceWithPausesAndReplaysFromTheStartOnEachEnabling) {
    engine::SceneObject* o = engine::SceneObject::Create("Jelly");
    auto* jelly = o->AddComponent<UIJellyEffect>();
    // Has to precede the first step, in which the start picks the table.
    jelly->effectType = UIEffectType::ButtonEffect;
    Step(0.001);  // started: the sequence is built and plays
    ASSERT_NE(jelly->sequence, nullptr);
    // Six steps and five pauses of 0.01 s.
    EXPECT_NEAR(jelly->sequence->Duration(), 0.39 + 0.05, 1e-4);
    Step(0.09);
    // The first button step lasts 0.09 s and ends at 0.75; the tolerance leaves room for the 0.001
    // s already stepped.
    EXPECT_NEAR(o->GetTransform()->LocalScale().x, 0.75f, 0.02f);
    // One more second, well beyond the 0.44 s the sequence lasts.
    for (int i = 0; i < 20; ++i) Step(0.05);
    EXPECT_FLOAT_EQ(o->GetTransform()->LocalScale().x, 1.0f);
    // Can still be asked after the end because the sequence does not kill itself on completion.
    EXPECT_TRUE(jelly->sequence->IsComplete());

    o->SetActive(false);
    // This enabling finds a sequence, unlike the first one, and so restarts it.
    o->SetActive(true);
    Step(0.09);
    // Shrinking again: the replay began at its first step.
    EXPECT_LT(o->GetTransform()->LocalScale().x, 0.85f);
    for (int i = 0; i < 20; ++i) Step(0.05);
    EXPECT_FLOAT_EQ(o->GetTransform()->LocalScale().x, 1.0f);
}

TEST(UITitleJellyEffectTest, PlaysItsNineStepsToRest) {
    engine::SceneObject* o = engine::SceneObject::Create("Title");
    auto* title = o->AddComponent<UITitleJellyEffect>();
    Step(0.001);
    ASSERT_NE(title->sequence, nullptr);
    EXPECT_EQ(UITitleJellyEffect::Steps().size(), 9u);
    // The nine steps add up to 1.23 s, and the eight pauses between them to 0.08 s.
    EXPECT_NEAR(title->sequence->Duration(), 1.23 + 0.08, 1e-4);
    Step(0.09);
    EXPECT_NEAR(o->GetTransform()->LocalScale().x, 0.33f, 0.05f);
    // Two seconds, enough for the 1.31 s of the whole sequence.
    for (int i = 0; i < 40; ++i) Step(0.05);
    EXPECT_FLOAT_EQ(o->GetTransform()->LocalScale().x, 1.0f);
}

}  // namespace UIJellyEffect_test
