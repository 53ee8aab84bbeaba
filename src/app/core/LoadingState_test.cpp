/*
 * Runs the loading bar through its static calls and checks the fill after a number of frames. One
 * test follows the simulation to its end, the other overrides it with a fixed value and then
 * closes the bar.
 */
#include "app/core/LoadingState.h"

#include "engine/objects/SceneObject.h"
#include "support/app/AppTestFixture.h"

namespace LoadingState_test {

using apptest::AppTest;

class LoadingStateTest : public AppTest {};

TEST_F(LoadingStateTest, SimulationCreepsUpToSevenTenthsThenStops) {
    LoadingState::Open();
    LoadingState* bar = LoadingState::Instance.TryGet();
    ASSERT_NE(bar, nullptr);
    LoadingState::Open();  // a second open finds "LoadingRoot"
    EXPECT_EQ(LoadingState::Instance.TryGet(), bar);
    EXPECT_FLOAT_EQ(bar->Fill(), 0.0f);
    LoadingState::StartSimulate();
    EXPECT_NEAR(bar->Fill(), 0.02f, 1e-6);  // the first step runs at once
    Frames(7);                              // just past 0.2 s
    EXPECT_NEAR(bar->Fill(), 0.04f, 1e-6);
    // About 35 steps of 0.02 reach 0.7, so the repeats need some 7 s. The upper bound below allows
    // one extra step for float rounding.
    Frames(30 * 20);
    EXPECT_GE(bar->Fill(), 0.7f - 1e-6);
    EXPECT_LT(bar->Fill(), 0.7f + 0.02f);
    EXPECT_FALSE(bar->IsInvoking("SimulationSlider"));
}

TEST_F(LoadingStateTest, UpdateStateStopsTheSimulationAndCloseDestroysTheRoot) {
    LoadingState::Open();
    LoadingState* bar = LoadingState::Instance.TryGet();
    ASSERT_NE(bar, nullptr);
    LoadingState::StartSimulate();
    LoadingState::UpdateState(0.5f);
    // Long enough for a repeat to fall due, which must not overwrite 0.5.
    Frames(12);
    EXPECT_FLOAT_EQ(bar->Fill(), 0.5f);
    LoadingState::Close();
    EXPECT_EQ(LoadingState::Instance.TryGet(), nullptr);
    // The root is looked up a frame later, whereas Instance is already null when Close returns.
    Frames(1);
    EXPECT_EQ(engine::SceneObject::Find("LoadingRoot"), nullptr);
    LoadingState::UpdateState(0.9f);  // without an instance: nothing
}

}  // namespace LoadingState_test
