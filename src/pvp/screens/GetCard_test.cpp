/*
 * Plays the card reveal that follows a perfect treasury run and checks its outcome on the
 * tournament scene. A run is first recorded through OnTreasuryAllWinReward, then IsTreasuryAllWin
 * opens the reveal if the treasury counts as a complete victory. The first test steps game time
 * through the pack, the tile and the OK button back to the treasury view. The second keeps the
 * victory flag off and shows that the recorded card waits for a later call.
 */
#include "pvp/screens/GetCard.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/player/PlayerSaveData.h"
#include "cards/screens/NewCardAward.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "engine/ui/Selectable.h"
#include "support/ScopedRuntime.h"
#include "support/pvp/screens/TournamentTestFixture.h"
#include "support/ui/dialogs/MessageBoxTestSupport.h"

namespace GetCard_test {

using tournamenttest::Shown;

class GetCardTest : public tournamenttest::TournamentTest {
protected:
    // Gives null both when the bonus canvas is missing and when it holds no GetCard, so a test can
    // use the result to check that a panel is there or gone.
    static GetCard* Reveal(SceneTournament& scene) {
        engine::SceneObject* bonus = scene.canvasTournamentBonus.TryGet();
        if (bonus == nullptr) return nullptr;
        auto found = bonus->GetComponentsInChildren<GetCard>(true);
        return found.empty() ? nullptr : found.front();
    }
    // Seconds of game time in frames of 0.1 s.
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not
        // lose one: 1.1 s becomes 11 frames.
        engine::test::CurrentTestRuntime().StepFrames(static_cast<int>(s * 10 + 0.5), 0.1);
    }
};

TEST_F(GetCardTest, APerfectRunRevealsItsCardAndOkLeadsBackToTheTreasury) {
    SceneTournament* scene = Scene();
    ASSERT_NE(scene, nullptr);
    // Starting at 2 makes the later check for 3 prove that recording the reward adds exactly one
    // run.
    Player::SaveData->TreasuryPerfectRuns = 2;
    scene->OnTreasuryAllWinReward(0);
    EXPECT_TRUE(scene->GotTreasuryAllWin);
    EXPECT_EQ(Player::SaveData->TreasuryPerfectRuns, 3);
    Treasury().IsCompleteVictory = true;
    scene->IsTreasuryAllWin();
    Frames(1);
    EXPECT_FALSE(scene->GotTreasuryAllWin);
    EXPECT_EQ(scene->_GetCardID, 1024) << "a message without a card reveals the default one";
    GetCard* reveal = Reveal(*scene);
    ASSERT_NE(reveal, nullptr);
    EXPECT_TRUE(Shown(scene->canvasTournamentBonus));
    EXPECT_FALSE(scene->canvas->Owner()->ActiveInHierarchy());
    EXPECT_FALSE(lobby->GameMainCanvasObj->ActiveSelf());
    ASSERT_NE(reveal->Card.TryGet(), nullptr);
    EXPECT_EQ(reveal->Card->delay, 2.0f);
    EXPECT_TRUE(reveal->Card->NC);
    EXPECT_TRUE(reveal->IsAnimating());
    for (const auto& p : reveal->ps) {
        ASSERT_TRUE(p);
        EXPECT_LT(p->randomSeed(), engine::Particles::kSeedLimit);
    }

    // The pack opens after a second; the tile turns two seconds later and takes its own two seconds.
    ASSERT_NE(reveal->nwa.TryGet(), nullptr);
    EXPECT_EQ(reveal->nwa->CurrentState().name, "Pack");
    Seconds(1.1);
    EXPECT_EQ(reveal->nwa->CurrentState().name, "Open");
    EXPECT_TRUE(reveal->IsAnimating());
    EXPECT_FALSE(reveal->OK->Owner()->ActiveSelf());
    Seconds(2.0);
    EXPECT_FALSE(reveal->IsAnimating());
    EXPECT_TRUE(reveal->IsNextCard(reveal->Card.TryGet()));
    // About 3.1 s have passed here, while the tile needs until 1 + 2 + 2 = 5 s; the next step ends
    // near 5.2 s.
    EXPECT_FALSE(reveal->OK->Owner()->ActiveSelf()) << "OK waits for the tile's reveal";
    Seconds(2.1);
    ASSERT_TRUE(reveal->OK->Owner()->ActiveSelf());

    mbtest::Press(reveal->OK);
    Frames(1);
    EXPECT_FALSE(Reveal(*scene)) << "the panel is destroyed";
    EXPECT_TRUE(Shown(scene->imageTournament)) << "the treasury view again";
    EXPECT_TRUE(scene->canvas->Owner()->ActiveInHierarchy());
    EXPECT_TRUE(lobby->GameMainCanvasObj->ActiveSelf());
    EXPECT_EQ(SceneTournament::CurrentTournament, TournamentType::TreasuryContest);
}

TEST_F(GetCardTest, WithoutAPerfectRunNothingIsRevealed) {
    SceneTournament* scene = Scene();
    ASSERT_NE(scene, nullptr);
    scene->OnTreasuryAllWinReward(1203);
    Treasury().IsCompleteVictory = false;
    scene->IsTreasuryAllWin();
    Frames(1);
    EXPECT_EQ(Reveal(*scene), nullptr);
    EXPECT_TRUE(scene->GotTreasuryAllWin) << "the card still waits";
    Treasury().IsCompleteVictory = true;
    // The waiting card 1203 is used without a second reward call, and the panel is expected at
    // once, with no frame in between.
    scene->IsTreasuryAllWin();
    EXPECT_EQ(scene->_GetCardID, 1203);
    EXPECT_NE(Reveal(*scene), nullptr);
}

}  // namespace GetCard_test
