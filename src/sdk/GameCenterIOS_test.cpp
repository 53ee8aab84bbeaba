/*
 * Checks through the log that the game centre component reports a failed sign-in at start and a
 * failure for each report.
 */
#include "sdk/GameCenterIOS.h"

#include "engine/objects/SceneObject.h"
#include "support/sdk/SdkTestSupport.h"

namespace GameCenterIOS_test {

using GameCenterIOSTest = sdktest::SdkTest;

TEST_F(GameCenterIOSTest, TheSignInFailsAtStartAndEveryReportLogsItsFailure) {
    auto* centre = engine::SceneObject::Create("GameCenter")->AddComponent<GameCenterIOS>();
    EXPECT_FALSE(Logged("Authenticated failed!")) << "the sign-in runs at start, not at creation";
    // One frame lets OnStarted run; adding the component alone does not.
    Frames(1);
    EXPECT_TRUE(Logged("Authenticated failed!"));
    EXPECT_FALSE(Logged("Authenticated, checking achievements"));
    centre->ReportAchievement("first_win", 100.0f);
    centre->ReportScore(1200, "season");
    EXPECT_TRUE(Logged("Failed to report achievement!"));
    EXPECT_TRUE(Logged("Failed to report score!"));
    // Rules out a success line alongside the expected failures.
    EXPECT_FALSE(Logged("successfully"));
}

}  // namespace GameCenterIOS_test
