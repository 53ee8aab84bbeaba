/*
 * Drives the controller through a whole scripted stage and compares what it builds, holds and runs
 * with fixed expectations. A test starts a stage, sets the round or phase it needs, calls the
 * controller as the battle would, and lets updates pass. Results are read from the controller's
 * public state, the calls recorded by the screen, the reports collected by the guide and the lines
 * in the log. Several tests are tables of cases, and each case there begins with Fresh so that
 * nothing carries over.
 */
#include "tutorial/BattleGuideController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/GamePhase.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/fight/FightRecords.h"
#include "protocol/records/PlayerRecords.h"
#include "support/tutorial/BattleGuideTestWorld.h"
#include "ui/lang/LanguageTool.h"

namespace BattleGuideController_test {

using battleguidetest::RecordingGuide;
using battleguidetest::Stage;

// Adds two readers that flatten nested data into plain lists, so a single comparison covers a
// whole hand or a whole script.
class BattleGuideControllerTest : public battleguidetest::BattleGuideTest {
public:
    // Gives one (card id, guid) pair per card, so a test sees both which slots were skipped and
    // which positions the rest kept.
    std::vector<std::pair<std::int32_t, std::int32_t>> Hand(const std::shared_ptr<BoxerRoundInfo>& boxer) const {
        std::vector<std::pair<std::int32_t, std::int32_t>> hand;
        for (const auto& card : boxer->CardsInHand()) hand.emplace_back(card->Id(), card->Guid());
        return hand;
    }
    // Gives three numbers per move, id, x and y, in round order. It reads keys from 0 up to the
    // count, which relies on the controller leaving no gaps in them.
    std::vector<std::int32_t> Moves() const {
        std::vector<std::int32_t> out;
        for (std::int32_t k = 0; k < controller->EnemyVect.Count(); ++k) {
            for (const EnemyV& move : controller->EnemyVect.Item(k)) {
                out.insert(out.end(), {move.id, move.v.X, move.v.Y});
            }
        }
        return out;
    }
};

// ---- Stage parsing and the opening board ----

TEST_F(BattleGuideControllerTest, StageCellsBuildTheParticipantsAndTheBoard) {
    using Check = std::function<void(BattleGuideControllerTest&)>;
    // edit changes the stage before it is started and check looks at the result. The lambdas
    // capture nothing and get the test object as an argument, so the table can be built once
    // before the loop.
    struct Case {
        const char* name;
        std::function<void(Stage&)> edit;
        Check check;
    };
    const std::vector<Case> cases = {
        {"empty hand slots are skipped and keep their positions as guids",
         [](Stage& s) { s.hand = "[0, 1001, 0, 1002]"; },
         [](BattleGuideControllerTest& t) {
             // Slots 0 and 2 hold 0 and are dropped; the cards at 1 and 3 keep those numbers as
             // guids instead of being counted 0 and 1.
             EXPECT_EQ(t.Hand(t.controller->battleState->Boxer1()),
                       (std::vector<std::pair<std::int32_t, std::int32_t>>{{1001, 1}, {1002, 3}}));
             EXPECT_EQ(t.controller->pcd->Boxer1()->CardNum(), 0) << "the first value is an empty slot";
         }},
        {"an opponent entry of 0 neither fills the library nor moves; one or three values place the card",
         [](Stage& s) { s.enemy = "[[0], [1001], [1002, 1, 2]]"; },
         [](BattleGuideControllerTest& t) {
             // The 0 of the first round is missing from the library, while Moves below still lists
             // it as a round.
             EXPECT_EQ(t.controller->battleState->Boxer2()->Cards(), (std::vector<std::int32_t>{1001, 1002}));
             EXPECT_EQ(t.controller->battleState->Boxer2()->CardsInLib(), (std::vector<std::int32_t>{1001, 1002}));
             // Reads as three rounds: nothing, card 1001 without a cell, and card 1002 at (1, 2).
             EXPECT_EQ(t.Moves(), (std::vector<std::int32_t>{0, -1, -1, 1001, -1, -1, 1002, 1, 2}));
         }},
        {"the library, the lives, the mana and the fixed opening",
         [](Stage&) {},
         [](BattleGuideControllerTest& t) {
             const auto& board = *t.controller->battleState;
             EXPECT_EQ(board.Boxer1()->Cards(), (std::vector<std::int32_t>{1001, 1002, 1001, 1002}));
             EXPECT_EQ(board.Boxer1()->CardsInLib(), board.Boxer1()->Cards());
             EXPECT_EQ(board.Boxer1()->Hp(), 20);
             EXPECT_EQ(board.Boxer2()->Hp(), 6);
             // Both sides draw their mana from the one power value of the stage, as do
             // ManaInitValue and the screen's limit further down.
             EXPECT_EQ(board.Boxer1()->Mana(), 2);
             EXPECT_EQ(board.Boxer2()->Mana(), 2);
             EXPECT_EQ(board.Seed(), BattleGuideController::kSeed);
             EXPECT_EQ(board.FightStep(), static_cast<std::int32_t>(GamePhase::BattleStartPhase));
             // The session has not reached round 2 yet, so the opening falls back to 1.
             EXPECT_EQ(board.Round(), 1);
             EXPECT_EQ(board.Index(), 0);
             EXPECT_TRUE(board.Areas().empty());
             ASSERT_EQ(board.Fighters().size(), 1u);
             EXPECT_EQ(board.Fighters()[0]->Id(), 1001);
             EXPECT_EQ(board.Fighters()[0]->Hp(), 2) << "the life of the card's info";
             EXPECT_EQ(t.controller->ManaInitValue(), 2);
             EXPECT_EQ(t.screen->RoundMaxMana, 2);
             EXPECT_EQ(t.State().CardSerial, 4) << "raised by the library's size";
             EXPECT_FALSE(t.State().HasCardChangePhase);
             // The first listed pause unit is in place before any clash has happened.
             EXPECT_EQ(t.controller->AttackID(), 1001);
             EXPECT_TRUE(t.controller->HasMessage());
         }},
        {"the participants",
         [](Stage&) {},
         [](BattleGuideControllerTest& t) {
             const BoxerInfo& own = *t.controller->pcd->Boxer1();
             EXPECT_EQ(own.BoxerId(), 7001001);
             EXPECT_EQ(own.ShowInfo()->Name(), "Ann");
             EXPECT_EQ(own.ShowInfo()->Country(), 0);
             EXPECT_EQ(own.Ai(), 0);
             // Unlike the first case, the hand here starts with a card, so the number is 1.
             EXPECT_EQ(own.CardNum(), 1);
             const BoxerInfo& enemy = *t.controller->pcd->Boxer2();
             EXPECT_EQ(enemy.BoxerId(), 0);
             EXPECT_EQ(enemy.ShowInfo()->Name(), LanguageTool::GetTextByKey("brul_guide_enemy"));
             EXPECT_EQ(enemy.ShowInfo()->Country(), -1);
             EXPECT_EQ(enemy.ShowInfo()->Head(), 1);
             EXPECT_EQ(enemy.Ai(), 1);
             EXPECT_EQ(enemy.CardNum(), 0) << "the opponent's first hand slot is empty";
             // The opening step is chosen but has not run, because no update has passed.
             EXPECT_EQ(t.controller->type, BattleGuideFlow::BattleStart);
         }},
        {"a library cell that is not JSON is logged and read as empty; the rest builds",
         [](Stage& s) { s.library = "1001, 1002"; },
         [](BattleGuideControllerTest& t) {
             // Without brackets the text is not a JSON array. The search text holds both the row
             // and the column, so a complaint about another column would not count.
             EXPECT_EQ(t.Lines("10000_1 列 our_card"), 1);
             EXPECT_TRUE(t.controller->battleState->Boxer1()->Cards().empty());
             // The hand comes from its own cell and is not affected by the refused library.
             EXPECT_EQ(t.Hand(t.controller->battleState->Boxer1()).size(), 2u);
             // An empty library adds nothing to the serial, where the default stage brings it to
             // 4.
             EXPECT_EQ(t.State().CardSerial, 0);
         }},
        {"a board entry shorter than three values is skipped with its line",
         [](Stage& s) { s.board = "[[1001, 1], [1002, 2, 1]]"; },
         [](BattleGuideControllerTest& t) {
             EXPECT_EQ(t.Lines("10000_1 列 initial_hand_our"), 1);
             ASSERT_EQ(t.controller->battleState->Fighters().size(), 1u);
             const BaseFighter& unit = *t.controller->battleState->Fighters()[0];
             EXPECT_EQ((std::vector<std::int32_t>{unit.Id(), unit.X(), unit.Y(), unit.Hp()}),
                       (std::vector<std::int32_t>{1002, 2, 1, 4}));
         }},
        {"an opponent entry of two values is logged and its round moves nothing",
         [](Stage& s) { s.enemy = "[[1001, 3], [1002, 1, 0]]"; },
         [](BattleGuideControllerTest& t) {
             EXPECT_EQ(t.Lines("10000_1 列 sequence_enemy"), 1);
             // The refused entry stays as round 1 with no card. Had it been dropped, card 1002
             // would move in round 1 instead of round 2.
             EXPECT_EQ(t.Moves(), (std::vector<std::int32_t>{0, -1, -1, 1002, 1, 0}));
             EXPECT_EQ(t.controller->battleState->Boxer2()->Cards(), (std::vector<std::int32_t>{1002}));
         }},
        {"a unit whose card does not exist is skipped with a warning",
         [](Stage& s) { s.board = "[[999999, 1, 1], [1001, 0, 2]]"; },
         [](BattleGuideControllerTest& t) {
             // This entry has the right shape and passes the parser; it fails only when the board
             // is built and the card is looked up.
             EXPECT_EQ(t.Lines("没有卡牌 999999"), 1);
             ASSERT_EQ(t.controller->battleState->Fighters().size(), 1u);
             EXPECT_EQ(t.controller->battleState->Fighters()[0]->Id(), 1001);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs a new world, because the log counts and the card serial would add up
        // over the table.
        Fresh();
        Stage stage;
        c.edit(stage);
        Start(stage);
        EXPECT_TRUE(controller->IsBattleGuide());
        c.check(*this);
    }
}

TEST_F(BattleGuideControllerTest, AMissingStageLogsTwiceAndBuildsNothing) {
    // The first line comes from the failed lookup, the second from the board call, which finds no
    // bean.
    controller->SetGuideStageBean("10000_9", [] {});
    controller->InitialBattlefieldDeploy();
    EXPECT_EQ(Lines(BattleGuideController::kStageMissing), 2);
    EXPECT_FALSE(controller->IsBattleGuide());
    // The message object exists but was never filled, which shows that the board call stopped
    // before building anything.
    EXPECT_EQ(controller->battleState->Boxer1(), nullptr);
    EXPECT_EQ(controller->type, BattleGuideFlow::None);
}

// ---- Pauses ----

TEST_F(BattleGuideControllerTest, PausesHoldByRoundAndByTheGuidesPermission) {
    // Selects which of the three hold methods a case calls.
    enum class Clash { Unit, Strike, Hurt };
    struct Case {
        const char* name;
        std::string pause;
        std::int32_t round;
        Clash clash;
        bool canPause;
        bool holds;
        // A plain pointer lets a case say "no report" with null, apart from any real text.
        const char* report;  // none: nothing reported
        std::int32_t attackAfter;
    };
    // These strings must outlive the table, since the cases keep only pointers to their
    // characters.
    const std::string unit = RecordingGuide::Report(ConditionType::UnitClash);
    const std::string strike = RecordingGuide::Report(ConditionType::StrikeClash);
    const std::string hurt = RecordingGuide::Report(ConditionType::PlayerLosesHp);
    const std::vector<Case> cases = {
        {"a listed unit's clash in round 2 holds and names the next unit", "[7001, 7002]", 2, Clash::Unit, true, true,
         unit.c_str(), 7002},
        {"a unit clash in round 1 is reported but does not hold", "[7001, 7002]", 1, Clash::Unit, true, false,
         unit.c_str(), 7002},
        {"with one listed unit the same unit pauses again", "[7001]", 2, Clash::Unit, true, true, unit.c_str(), 7001},
        {"the strike clash in round 2 is reported but does not hold", "[7001]", 2, Clash::Strike, true, false,
         strike.c_str(), 7001},
        {"the strike clash holds in round 1", "[7001]", 1, Clash::Strike, true, true, strike.c_str(), 7001},
        {"the strike clash holds in round 3", "[7001]", 3, Clash::Strike, true, true, strike.c_str(), 7001},
        {"a strike clash while the step may not pause only logs", "[7001]", 1, Clash::Strike, false, false, nullptr,
         7001},
        {"lost life is reported and holds", "[7001]", 2, Clash::Hurt, true, true, hurt.c_str(), 7001},
        {"lost life while the step may not pause does nothing", "[7001]", 1, Clash::Hurt, false, false, nullptr, 7001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Stage stage;
        stage.pause = c.pause;
        Start(stage);
        // Set after the start and before the clash, because the hold methods read the round at the
        // moment they are called.
        State().RoundNumber = c.round;
        // Only the strike and the hurt hold ask for this permission; SetSuspend does not look at
        // it.
        guide->canPause = c.canPause;
        switch (c.clash) {
            case Clash::Unit: controller->SetSuspend(true); break;
            case Clash::Strike: controller->SetVornSuspend(true); break;
            case Clash::Hurt: controller->SetHurtSnspend(true); break;
        }
        // Any of the flags counts. A case calls one method only, so the flag that is up is the one
        // under test.
        const bool held = controller->IsSuspend() || controller->IsVornSuspend() || controller->IsHurtSnspend();
        EXPECT_EQ(held, c.holds);
        // Compares the whole list, so a second report or one of the wrong kind fails as well.
        EXPECT_EQ(guide->reports, c.report ? std::vector<std::string>{c.report} : std::vector<std::string>{});
        // Only the unit clash moves on to another unit, and only when the list holds more than
        // one.
        EXPECT_EQ(controller->AttackID(), c.attackAfter);
        // The callback is expected in round 1 too, where the unit clash does not hold the battle.
        EXPECT_EQ(pauses, c.clash == Clash::Unit ? 1 : 0) << "a unit clash runs the guide's pause callback";
    }
}

TEST_F(BattleGuideControllerTest, EachListedUnitPausesOnceInListOrder) {
    Stage stage;
    stage.pause = "[7001, 7002, 7003]";
    Start(stage);
    State().RoundNumber = 2;
    std::vector<std::int32_t> attackers;
    // Four clashes for three units, so the last one goes past the end of the list.
    for (int clash = 0; clash < 4; ++clash) {
        controller->SetSuspend(true);
        attackers.push_back(controller->AttackID());
    }
    // 7001 is missing because it was current before the first clash. The index then reads 7002 and
    // 7003, and from 3 on the last unit stays.
    EXPECT_EQ(attackers, (std::vector<std::int32_t>{7002, 7003, 7003, 7003}));
}

TEST_F(BattleGuideControllerTest, TheRoundOneStrikeHoldShowsTheThreatAreaAndStopsTheClockUntilContinued) {
    Start();
    // Lets the opening step run first, so the frames counted later contain nothing but the hold.
    Tick();
    State().RoundNumber = 1;
    State().CurrentPhase = GamePhase::DeployPhase;
    // Starts from false so that the change made by ContinueBattle can be seen.
    guide->canUseVorn = false;
    controller->SetVornSuspend(true);
    ASSERT_TRUE(controller->IsVornSuspend());
    // Drops the calls of the opening; what is counted afterwards belongs to the held frames.
    screen->ClearCalls();
    // Remembered to prove first that the clock stood still and later that it moved on.
    const float elapsed = State().PhaseElapsed;
    Tick(3);
    const auto shown = screen->CallsOf("ShowCardThreatArea");
    ASSERT_EQ(shown.size(), 3u) << "every frame of the hold";
    // The card number is the controller's threat card, and the last argument is the local player's
    // index.
    EXPECT_EQ(shown[0].Text(), "ShowCardThreatArea(2, 0, 1002, " + std::to_string(Session().LocalPlayerIndex) + ")");
    EXPECT_EQ(State().PhaseElapsed, elapsed) << "the battle clock stands still";
    // One line for each of the three held frames.
    EXPECT_EQ(Lines("暂停了   IsSuspend   "), 3);

    controller->ContinueBattle();
    EXPECT_EQ(screen->CountOf("ClearThreatRangeDisplay"), 1u);
    EXPECT_TRUE(guide->canUseVorn);
    EXPECT_FALSE(controller->IsVornSuspend());
    screen->ClearCalls();
    Tick(2);
    EXPECT_EQ(screen->CountOf("ShowCardThreatArea"), 0u);
    // The two frames after continuing reach the clock step again.
    EXPECT_GT(State().PhaseElapsed, elapsed);
}

TEST_F(BattleGuideControllerTest, WithoutTheThreatCardTheHoldShowsNothingAndWarnsOnce) {
    Start();
    Tick();
    State().RoundNumber = 1;
    // Cleared after the start, because building the opening board looks the card up and would set
    // it again.
    controller->dcard = nullptr;
    controller->SetVornSuspend(true);
    Tick(4);
    EXPECT_EQ(screen->CountOf("ShowCardThreatArea"), 0u);
    // Four held frames give one line: the first sets the warned flag, and the others stay silent.
    EXPECT_EQ(Lines("不显示威胁范围"), 1);
}

// ---- The pending action ----

TEST_F(BattleGuideControllerTest, EachPendingActionRunsOnTheNextUpdate) {
    // phase and reason prepare the battle before the step runs; typeAfter and messageAfter tell
    // whether the step was used up or is still waiting.
    struct Case {
        const char* name;
        BattleGuideFlow type;
        GamePhase phase;
        GameOverReason reason;
        BattleGuideFlow typeAfter;
        bool messageAfter;
        std::function<void(BattleGuideControllerTest&)> check;
    };
    const std::vector<Case> cases = {
        {"none keeps waiting", BattleGuideFlow::None, GamePhase::DeployPhase, GameOverReason::PlayerNotEntered,
         BattleGuideFlow::None, true,
         [](BattleGuideControllerTest& t) { EXPECT_TRUE(t.guide->reports.empty()); }},
        {"the opening deck reports round 1", BattleGuideFlow::InitDeck, GamePhase::DeployPhase,
         GameOverReason::PlayerNotEntered, BattleGuideFlow::None, false,
         [](BattleGuideControllerTest& t) {
             // The number 1 in the report is the round given to the guide for the opening deck.
             EXPECT_EQ(t.guide->reports, (std::vector<std::string>{RecordingGuide::Report(ConditionType::RoundNStart, 1)}));
         }},
        {"the victory in phase 10 leaves the battle", BattleGuideFlow::BattleVictory, GamePhase::WaitForPlayersPhase,
         GameOverReason::PlayerNotEntered, BattleGuideFlow::BattleVictory, false,
         [](BattleGuideControllerTest& t) {
             EXPECT_EQ(t.screen->CountOf("ReturnToMenu"), 1u);
             // The screen only records the call and is still there afterwards, so the controller
             // goes on to mark the victory.
             EXPECT_TRUE(t.screen->IsVictorious);
         }},
        {"the victory elsewhere stays, and a disconnect ends the battle", BattleGuideFlow::BattleVictory,
         GamePhase::DeployPhase, GameOverReason::OpponentDisconnected, BattleGuideFlow::BattleVictory, false,
         [](BattleGuideControllerTest& t) {
             EXPECT_EQ(t.screen->CountOf("ReturnToMenu"), 0u);
             EXPECT_TRUE(t.screen->IsVictorious);
             // Both end reasons in the controller's test lead to this phase; the last case shows
             // that another reason leaves it alone.
             EXPECT_EQ(t.State().CurrentPhase, GamePhase::BattleEndPhase);
         }},
        {"the victory after a surrender ends the battle", BattleGuideFlow::BattleVictory, GamePhase::DeployPhase,
         GameOverReason::PlayerSurrendered, BattleGuideFlow::BattleVictory, false,
         [](BattleGuideControllerTest& t) { EXPECT_EQ(t.State().CurrentPhase, GamePhase::BattleEndPhase); }},
        {"the victory for another reason keeps the phase", BattleGuideFlow::BattleVictory, GamePhase::DeployPhase,
         GameOverReason::PlayerHpZero, BattleGuideFlow::BattleVictory, false,
         [](BattleGuideControllerTest& t) { EXPECT_EQ(t.State().CurrentPhase, GamePhase::DeployPhase); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Start();
        // Uses up the opening step, so the next update runs only the step of the case.
        Tick();
        // The opening may have reported something; the case must see its own reports only.
        guide->reports.clear();
        State().CurrentPhase = c.phase;
        screen->EndReason = c.reason;
        screen->ClearCalls();
        controller->SetPendingStep(c.type, true);
        Tick();
        EXPECT_EQ(controller->type, c.typeAfter);
        EXPECT_EQ(controller->HasMessage(), c.messageAfter);
        // The mask is lowered before the step is looked at, so this holds for the empty step too.
        EXPECT_FALSE(screen->WaitMaskShown);
        c.check(*this);
    }
}

TEST_F(BattleGuideControllerTest, TheFirstUpdateAppliesTheParticipantsAndTheBoard) {
    Start();
    Tick();
    // The next step is stored but not started: it waits until the message flag is raised again.
    EXPECT_EQ(controller->type, BattleGuideFlow::InitDeck);
    EXPECT_FALSE(controller->HasMessage());
    EXPECT_EQ(Session().LocalPlayerIndex, 0);
    EXPECT_EQ(Session().LocalPlayerData().HandCount(), 2);
    // The opponent holds one card although its CardNum is 0, as that value looks only at the first
    // slot.
    EXPECT_EQ(Session().OpponentPlayerData().HandCount(), 1);
    EXPECT_EQ(Session().LocalPlayerData().Life(), 20);
    EXPECT_EQ(Session().OpponentPlayerData().Life(), 6);
    EXPECT_EQ(screen->CountOf("RespawnUnits"), 1u);
    EXPECT_TRUE(sent.empty());
}

TEST_F(BattleGuideControllerTest, OnlyTheLastOfTwoCardDropsBeforeAnUpdateIsShown) {
    Start();
    Tick();
    State().CurrentPhase = GamePhase::DeployPhase;
    // Both drops happen between two updates, so the second overwrites the first in the
    // controller's single plan.
    controller->UasCard(DeployEntry{1001, 0, 1, 1, 0, 1});
    controller->UasCard(DeployEntry{1002, 2, 1, 2, 0, 1});
    screen->ClearCalls();
    Tick();
    const auto shown = screen->CallsOf("ConfirmUseCard");
    ASSERT_EQ(shown.size(), 1u);
    // The first argument carries the card's id, and 1002 is the later drop.
    EXPECT_EQ(shown[0].args.at(0).As<std::int32_t>(), 1002);
    // Showing a card does not end the turn: the phase and the button change only with the end-turn
    // step.
    EXPECT_EQ(State().CurrentPhase, GamePhase::DeployPhase);
    EXPECT_TRUE(screen->EndTurnButtonShown);
}

TEST_F(BattleGuideControllerTest, AFrameOverHalfASecondIsLogged) {
    Start();
    double now = 0;
    // Each reading moves the time on by 0.3. The start reads 0.3 and the first check 0.6, which is
    // 0.3 elapsed; the second check reads 0.9, and 0.6 elapsed is over the limit.
    BattleGuideController::Stopwatch = [&now] { return now += 0.3; };
    Tick();
    EXPECT_GE(Lines("战斗指引帧耗时过长"), 1);
    console->Clear();
    // A clock that stands still gives 0 elapsed at every check.
    BattleGuideController::Stopwatch = [] { return 5.0; };
    // A pending step makes the second frame run the message part as well, so its checkpoint is
    // tested with real work before it.
    controller->SetPendingStep(BattleGuideFlow::InitDeck, true);
    Tick();
    EXPECT_EQ(Lines("战斗指引帧耗时过长"), 0);
}

TEST_F(BattleGuideControllerTest, NothingRunsWithoutAScreenOrABattle) {
    Start();
    // With the screen gone but the battle state still present, only the first half of the guard is
    // tested.
    screen.reset();
    controller->OnUpdate(0.1f);
    EXPECT_EQ(controller->type, BattleGuideFlow::BattleStart) << "no screen: the opening waits";
    EXPECT_TRUE(controller->HasMessage());
    OpenScreen();
    // Now the other half: a screen is open again, but there is no battle state.
    Session().State.reset();
    controller->OnUpdate(0.1f);
    EXPECT_EQ(controller->type, BattleGuideFlow::BattleStart) << "no battle state: nothing runs";
    // The update left before its first call to the screen, even before lowering the wait mask.
    EXPECT_TRUE(screen->Calls().empty());
}

TEST_F(BattleGuideControllerTest, TheSessionsInitialisationClearsTheController) {
    Start();
    // Round 2 is the one in which a unit clash holds, so there is a raised flag to be cleared.
    State().RoundNumber = 2;
    controller->SetSuspend(true);
    ASSERT_TRUE(controller->IsSuspend());
    // The controller is not called directly here; the session's own start-up has to reach its
    // ClearData.
    Session().Initialization();
    EXPECT_FALSE(controller->IsBattleGuide());
    EXPECT_FALSE(controller->IsSuspend());
    EXPECT_FALSE(controller->HasMessage());
    EXPECT_EQ(controller->type, BattleGuideFlow::None);
    EXPECT_EQ(controller->AttackID(), 0);
    EXPECT_EQ(controller->guideBean, nullptr);
    // The scripted moves go as well, so no later round can find a card of the old stage.
    EXPECT_EQ(controller->EnemyVect.Count(), 0);
}

}  // namespace BattleGuideController_test
