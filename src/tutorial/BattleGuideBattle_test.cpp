#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/GamePhase.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/fight/FightRecords.h"
#include "support/BattleInputDriver.h"
#include "support/tutorial/BattleGuideTestWorld.h"
#include "tutorial/BattleGuideController.h"

// The scripted battle played whole, headless: the real rules engine and battle session, the headless
// battle screen and the input driver, with the guide form's recording fake.
namespace BattleGuideBattle_test {

using battleguidetest::RecordingGuide;
using battleguidetest::Stage;

class BattleGuideControllerBattleTest : public battleguidetest::BattleGuideTest {
protected:
    bool InPhase(GamePhase phase) { return Session().State && State().CurrentPhase == phase; }
    // The first local hand card that can be paid, or -1.
    std::int32_t PayableCard() {
        const playBattleData& local = Session().LocalPlayerData();
        std::int32_t found = -1;
        for (const auto& card : local.CardInHand.Values()) {
            if (found < 0 && card && card->ActualCost() <= local.RemainingMana()) found = card->GUID;
        }
        return found;
    }
};

TEST_F(BattleGuideControllerBattleTest, TheScriptedBattlePlaysThroughTheSessionWithoutTheServer) {
    battle::test::BattleInputDriver driver(*screen, Rt());
    Stage stage;
    stage.pause = "[1001]";
    stage.lifeEnemy = 12;  // lasts beyond the opponent's three scripted rounds
    Start(stage);

    // The first update applies the participants and the board.
    driver.Frame();
    EXPECT_EQ(Session().LocalPlayerData().HandCount(), 2);
    EXPECT_EQ(Session().LocalPlayerData().Life(), 20);
    EXPECT_EQ(Session().OpponentPlayerData().Life(), 12);
    EXPECT_EQ(controller->type, BattleGuideFlow::InitDeck);
    EXPECT_TRUE(guide->reports.empty());

    // The guide's end of the opening effect (200106) makes the next update report round 1.
    controller->HasMessage(true);
    driver.Frame();
    EXPECT_EQ(guide->Count(ConditionType::RoundNStart, 1), 1);

    ASSERT_TRUE(driver.RunUntil([&] { return InPhase(GamePhase::DeployPhase); }, 600));
    ASSERT_EQ(State().RoundNumber, 1);

    // A card drop shows the card on its cell, pays its mana and starts the deploy phase.
    const std::int32_t manaBefore = Session().LocalPlayerData().RemainingMana();
    ASSERT_TRUE(driver.PlayCard(0, 0, 0)) << "guid 0 holds card 1001";
    EXPECT_EQ(guide->Count(ConditionType::DeployFinished), 1);
    driver.Frame();
    const auto shown = screen->CallsOf("ConfirmUseCard");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].args.at(0).As<std::int32_t>(), 1001);
    EXPECT_EQ(Session().LocalPlayerData().RemainingMana(), manaBefore - 1);
    EXPECT_EQ(State().CurrentPhase, GamePhase::DeployPhase);
    EXPECT_TRUE(screen->EndTurnButtonShown);

    // The strike button builds the record with the opponent's scripted move; the engine plays the round.
    const std::int32_t serial = State().CardSerial;
    EXPECT_FALSE(driver.EndTurn()) << "the battle's start withholds the strike button until the guide allows it";
    guide->canUseVorn = true;
    ASSERT_TRUE(driver.EndTurn());
    EXPECT_EQ(guide->Count(ConditionType::StrikeClick), 1);
    EXPECT_FALSE(guide->canUseVorn) << "the strike button waits for the guide again";
    driver.Frame();
    ASSERT_EQ(controller->DeployRecord->Round(), 1);
    ASSERT_EQ(controller->DeployRecord->Deploys1().size(), 1u);
    EXPECT_EQ(controller->DeployRecord->Deploys1()[0]->CardId(), 1001);
    ASSERT_EQ(controller->DeployRecord->Deploys2().size(), 1u);
    const Deploy& enemy = *controller->DeployRecord->Deploys2()[0];
    EXPECT_EQ((std::vector<std::int32_t>{enemy.CardId(), enemy.Guid(), enemy.Fighter(), enemy.X(), enemy.Y()}),
              (std::vector<std::int32_t>{1001, 1 + serial, 1, 4, 1}));
    EXPECT_EQ(controller->cardGuid, 1);

    ASSERT_TRUE(driver.RunUntil([&] { return State().RoundNumber == 2 && InPhase(GamePhase::DeployPhase); }, 3000));
    EXPECT_GE(screen->CountOf("PerformUnitDeploy"), 2u) << "both sides' cards came on the board";

    // Round 2: the opponent's script has [0], so no opponent move; a clash of unit 1001 holds the battle.
    guide->canUseVorn = true;
    const std::int32_t card = PayableCard();
    if (card >= 0) {
        ASSERT_TRUE(driver.PlayCard(card, 0, 2));
    }
    driver.Frame();
    ASSERT_TRUE(driver.EndTurn());
    driver.Frame();
    EXPECT_TRUE(controller->DeployRecord->Deploys2().empty());
    ASSERT_TRUE(driver.RunUntil([&] { return controller->IsSuspend() || State().RoundNumber > 2; }, 3000));
    ASSERT_TRUE(controller->IsSuspend()) << "unit 1001 hit the opponent's unit in round 2";
    EXPECT_GE(pauses, 1) << "the guide's pause callback ran";
    const float elapsed = State().PhaseElapsed;
    const GamePhase phase = State().CurrentPhase;
    driver.Frames(30);
    EXPECT_EQ(State().PhaseElapsed, elapsed);
    EXPECT_EQ(State().CurrentPhase, phase);
    controller->ContinueBattle();
    EXPECT_TRUE(guide->canUseVorn);
    driver.Frame();
    EXPECT_NE(State().PhaseElapsed, elapsed);

    // The rest of the battle until its end: a payable card each round, then the strike button. The
    // opponent's script runs out after round 3, so later rounds bring no opponent move.
    bool ended = false;
    bool pastScript = false;
    for (int frame = 0; frame < 60000 && !ended; ++frame) {
        if (controller->IsSuspend() || controller->IsVornSuspend() || controller->IsHurtSnspend()) {
            controller->ContinueBattle();
        }
        if (InPhase(GamePhase::DeployPhase) && !screen->WaitMaskShown) {
            guide->canUseVorn = true;
            const std::int32_t next = PayableCard();
            if (next >= 0 && Session().LocalPlayerData().RoundDeployPlan.empty()) driver.PlayCard(next, 0, 1);
            driver.Frame();
            if (driver.EndTurn()) {
                driver.Frame();  // builds and plays the round's record
                if (controller->DeployRecord->Round() > 3) {
                    pastScript = true;
                    EXPECT_TRUE(controller->DeployRecord->Deploys2().empty());
                }
            }
        }
        driver.Frame();
        ended = controller->type == BattleGuideFlow::BattleVictory || screen->IsVictorious;
    }
    ASSERT_TRUE(ended) << "the game over queues the victory";
    EXPECT_TRUE(pastScript) << "the battle outlasted the opponent's three scripted rounds";
    driver.Frames(3);
    EXPECT_TRUE(screen->IsVictorious);
    EXPECT_FALSE(controller->HasMessage());
    EXPECT_TRUE(sent.empty()) << "nothing goes to a server during the scripted battle";
}

}  // namespace BattleGuideBattle_test
