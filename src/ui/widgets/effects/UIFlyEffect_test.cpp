/*
 * Flies an icon through stepped frames and checks its path, its landing point, the pop scales and
 * the moment of the callback. The fixture makes the component move its own object, so the icon
 * that flies is also the one destroyed at the end. Recorder notes the tag and the position at the
 * call, and a Ref tells whether the object still exists.
 */
#include "ui/widgets/effects/UIFlyEffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "foundation/Root.h"
#include "support/ScopedRuntime.h"

namespace UIFlyEffect_test {

void Step(double dt) { engine::test::CurrentTestRuntime().Step(dt); }

class UIFlyEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root comes first because Init takes its routine host from there and starts no flight
        // without one.
        Root::Initialize();
        Step(0.1);
        icon = engine::SceneObject::Create("Icon");
        fly = icon->AddComponent<UIFlyEffect>();
        fly->obj = icon;
        fly->flytime = 0.5f;
        alive = icon;
    }

    Callback<std::int32_t> Recorder() {
        return Callback<std::int32_t>([this](std::int32_t v) {
            calls.push_back(v);
            // The position can be read here because Pop makes the callback before it destroys the
            // object.
            landedAtCall = icon->GetTransform()->Position();
        });
    }

    engine::SceneObject* icon = nullptr;
    UIFlyEffect* fly = nullptr;
    // Checked in place of the raw icon pointer, which does not turn null when the object is
    // destroyed.
    engine::Ref<engine::SceneObject> alive;
    std::vector<std::int32_t> calls;
    engine::Vector3 landedAtCall;
};

TEST_F(UIFlyEffectTest, WithoutPopCallsBackInTheLandingFrameAndGoesWithoutGrowing) {
    fly->isBoon = false;
    fly->Init({0, 0}, {100, 40}, 0, Recorder(), 7);
    bool movedBetween = false;
    int frames = 0;
    // The limit of 100 frames lets a flight that never lands fail the test instead of hanging it.
    while (calls.empty() && frames < 100) {
        Step(0.1);
        ++frames;
        if (!calls.empty()) break;
        const engine::Vector3 p = icon->GetTransform()->Position();
        // On the way: strictly between the ends, on the straight line.
        EXPECT_GT(p.x, 0);
        EXPECT_LT(p.x, 100);
        // The end point (100, 40) gives a slope of 40 / 100 = 0.4.
        EXPECT_NEAR(p.y, p.x * 0.4f, 1e-3);
        movedBetween = true;
    }
    ASSERT_EQ(calls, std::vector<std::int32_t>{7});
    EXPECT_TRUE(movedBetween);
    EXPECT_FLOAT_EQ(landedAtCall.x, 100);
    EXPECT_FLOAT_EQ(landedAtCall.y, 40);
    // No pop: destroyed at the end of the frame that called back, at its original scale.
    EXPECT_EQ(alive.TryGet(), nullptr);
}

TEST_F(UIFlyEffectTest, AFlightTimeOfZeroLandsAtOnce) {
    fly->isBoon = false;
    fly->flytime = 0;
    fly->Init({5, 5}, {60, -20}, 0, Recorder(), 3);
    // No step comes between Init and this check: with no flight time and no pop, neither routine
    // reaches a wait, so the callback runs inside Init.
    ASSERT_EQ(calls, std::vector<std::int32_t>{3});
    EXPECT_FALSE(std::isnan(landedAtCall.x));
    EXPECT_FLOAT_EQ(landedAtCall.x, 60);
    EXPECT_FLOAT_EQ(landedAtCall.y, -20);
}

TEST_F(UIFlyEffectTest, WithoutACallbackPopsThenGoes) {
    fly->flytime = 0.2f;
    fly->Init({0, 0}, {10, 10}, 0, {}, 0);
    std::vector<float> popScales;
    for (int i = 0; i < 40 && alive.TryGet(); ++i) {
        Step(0.05);
        if (engine::SceneObject* o = alive.TryGet()) {
            const float s = o->GetTransform()->LocalScale().x;
            // Scale 1 marks the frames before the pop; none of the four expected pop scales equals
            // it.
            if (s != 1.0f) popScales.push_back(s);
        }
    }
    EXPECT_EQ(alive.TryGet(), nullptr);
    // 0.2 growing by 1 per 0.2 s, frame by frame, until 0.2 s have passed; the last frame's scale stays.
    ASSERT_EQ(popScales.size(), 4u);
    const float expected[] = {0.2f, 0.45f, 0.7f, 0.95f};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(popScales[i], expected[i], 1e-3) << i;
}

TEST_F(UIFlyEffectTest, SwitchingTheIconOffDoesNotStopTheFlight) {
    fly->isBoon = false;
    fly->Init({0, 0}, {10, 0}, 0, Recorder(), 1);
    // Set after Init, so the flight is already under way on the root's host when its icon goes
    // inactive.
    icon->SetActive(false);
    for (int i = 0; i < 20 && calls.empty(); ++i) Step(0.1);
    EXPECT_EQ(calls, std::vector<std::int32_t>{1});
}

}  // namespace UIFlyEffect_test
