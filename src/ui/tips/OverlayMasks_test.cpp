#include "ui/tips/OverlayMasks.h"

#include <gtest/gtest.h>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "support/ScopedRuntime.h"
#include "support/ui/UiTestFixtures.h"

namespace OverlayMasks_test {

// Tenths of a second.
void Frames(int n) { engine::test::CurrentTestRuntime().StepFrames(n, 0.1); }

class OverlayMasksTest : public testing::Test {
protected:
    void SetUp() override { uitest::UseRepoResources(); }
};

TEST_F(OverlayMasksTest, WaitmaskHidesItselfAfterFiveSecondsEachTimeItIsShown) {
    engine::SceneObject* o = engine::SceneObject::CreateUi("Mask");
    o->AddComponent<waitmask>();
    for (int round = 0; round < 2; ++round) {
        Frames(49);
        EXPECT_TRUE(o->ActiveSelf()) << round;
        Frames(2);
        EXPECT_FALSE(o->ActiveSelf()) << round;
        o->SetActive(true);  // enabling again starts the five seconds anew
    }
}

TEST_F(OverlayMasksTest, FadeMaskRemovesItsObjectAfterOneSecond) {
    engine::SceneObject* o = engine::SceneObject::CreateUi("Fade");
    o->AddComponent<UIFadeMaskForm>();
    engine::Ref<engine::SceneObject> handle(o);
    Frames(9);
    EXPECT_NE(handle.TryGet(), nullptr);
    Frames(2);
    EXPECT_EQ(handle.TryGet(), nullptr);
}

TEST_F(OverlayMasksTest, TipShowPulsesWithoutEndAndRestartsWhenEnabled) {
    engine::SceneObject* o = engine::SceneObject::CreateUi("Icon");
    o->AddComponent<engine::Image>();
    auto* pulse = o->AddComponent<TipShow>();
    auto scaleX = [o] { return o->GetTransform()->LocalScale().x; };
    Frames(1);
    EXPECT_NE(pulse->m_Image.TryGet(), nullptr);
    // One pulse lasts 2.8 s: 0.5 s still, grown to 1.8 at 0.8 s, back to 1 at 1.3 s, still until 2.8 s.
    for (int loop = 0; loop < 3; ++loop) {
        Frames(loop == 0 ? 3 : 4);  // 0.4 s into the loop (the first frame is counted above)
        EXPECT_FLOAT_EQ(scaleX(), 1.0f) << loop;
        Frames(4);  // 0.8 s
        EXPECT_NEAR(scaleX(), 1.8f, 1e-3f) << loop;
        Frames(20);  // 2.8 s
        EXPECT_NEAR(scaleX(), 1.0f, 1e-3f) << loop;
    }
    Frames(10);  // mid-loop
    o->SetActive(false);
    o->SetActive(true);
    Frames(4);  // restarted: still within the opening interval
    EXPECT_NEAR(scaleX(), 1.0f, 1e-3f);
    Frames(4);
    EXPECT_NEAR(scaleX(), 1.8f, 1e-3f);
}

}  // namespace OverlayMasks_test
