/*
 * Checks the phase machine and the round start on a real BattleState whose client hooks are
 * recorded as named calls. PhaseBattle wires fake services, a counting screen and two ten-card
 * decks together; each test sets the fields it needs, calls AdvanceTime, OnStartRound or a single
 * step, and then compares state, recorded calls and log lines. The clash tests put small routines
 * of their own into unitproc, so that waits and failures can be followed frame by frame. Most
 * frame times are binary fractions such as 0.25, which keeps sums exact at the boundaries under
 * test.
 */
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleRuleError.h"
#include "battle/BattleScreenHook.h"
#include "battle/BattleServices.h"
#include "support/BattleServicesDouble.h"
#include "battle/BattleState.h"
#include "battle/RandomFactory.h"
#include "support/BoardBuilder.h"
#include "support/ConsoleCapture.h"
#include "support/RecordingBattleState.h"

namespace BattleState_Phases_test {

using battle::test::BoardBuilder;
using battle::test::RecordingBattleState;
using Call = RecordingBattleState::Call;

// Stands in for the tutorial controller: running decides whether the battle treats it as active,
// and manaInit feeds the tutorial's mana formula.
class FakeGuide : public BattleGuideDouble {
public:
    bool IsBattleGuide() const override { return running; }
    std::int32_t ManaInitValue() const override { return manaInit; }
    std::int32_t AttackID() const override { return 0; }
    void SetSuspend(bool /*suspend*/) override {}

    bool running = true;
    std::int32_t manaInit = 3;
};

class FakeServices : public BattleServicesDouble {
public:
    std::int32_t LocalMilliseconds() const override { return milliseconds; }
    BattleGuideHook* GuideController() const override { return guide; }

    // The round-limit tie-break seeds its generator from this value, so a fixed number makes the
    // winner reproducible.
    std::int32_t milliseconds = 437;
    // Null by default, so a battle has no tutorial unless a test points this at a FakeGuide that
    // outlives the calls.
    BattleGuideHook* guide = nullptr;
};

class RecordingScreen : public BattleScreenHook {
public:
    void onChangeCard() override { ++changeCardCalls; }
    int changeCardCalls = 0;
};

// A battle over fake services and a screen that records the card-change confirmation.
struct PhaseBattle {
    PhaseBattle() {
        core.uiSys = &screen;
        // The decks below refer to cards by ID, so cards 1 to 20 are set up first. The two decks
        // share no ID.
        for (std::int32_t id = 1; id <= 20; ++id) BoardBuilder::UnitCard(id, 1, 1);
        const std::vector<std::int32_t> deck0 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        const std::vector<std::int32_t> deck1 = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
        board.Deck(0, deck0).Library(0, deck0).Deck(1, deck1).Library(1, deck1);
        board.Player(0).RandomDraw = true;
        board.Player(1).RandomDraw = true;
    }

    playBattleData& P(std::int32_t i) const { return board.Player(i); }

    // Declaration order matters: core is built from services, state from core and board from
    // state, and members are constructed in this order and destroyed in reverse.
    FakeServices services;
    RecordingScreen screen;
    BattleSystemCore core{services};
    RecordingBattleState state{core};
    BoardBuilder board{state};
};

// Leaves out debug lines and the per-card cost refresh, whose number depends on the hand, so that
// the order of the remaining hooks can be compared directly.
std::vector<std::string> Names(const RecordingBattleState& state) {
    std::vector<std::string> names;
    for (const Call& call : state.Calls()) {
        if (call.name != "Logdebug" && call.name != "UpdateHandCostsOnClient") names.push_back(call.name);
    }
    return names;
}

// A debug line as the battle log joins it: every part followed by two spaces.
std::string Line(std::initializer_list<std::string> parts) {
    std::string line;
    for (const std::string& part : parts) line += part + "  ";
    return line;
}

// Joins the recorded arguments with the logger's own Combine and wants the whole line to match,
// trailing spaces included, not just a part of it.
bool HasLogLine(const RecordingBattleState& state, const std::string& joined) {
    for (const Call& call : state.CallsOf("Logdebug")) {
        if (FLogger::Combine(FLogger::Args(call.args.data(), call.args.size())) == joined) return true;
    }
    return false;
}

// ---- The per-frame machine ----

TEST(PhaseMachine, FewPveBattlesSkipTheCardChangeAndDealTheHandsOnTheFirstFrame) {
    PhaseBattle b;
    b.P(0).InitialHandCount = 3;
    b.P(1).InitialHandCount = 4;
    b.state.CurrentPhase = GamePhase::BattleStartPhase;
    b.state.PhaseElapsed = 5;

    // Two battles fought is the highest count that still skips the card change. PhaseElapsed goes
    // from 5 to 5.1 and is then reset, while the round clock keeps its 0.2.
    b.state.AdvanceTime(0.1f, 0.2f, 2);
    EXPECT_EQ(b.state.CurrentPhase, GamePhase::CardChangePhase);
    EXPECT_FALSE(b.state.HasCardChangePhase);
    EXPECT_EQ(b.state.PhaseElapsed, 0.0f);
    EXPECT_FLOAT_EQ(b.state.RoundElapsed, 0.2f);
    EXPECT_EQ(b.P(0).HandCount(), 3);
    EXPECT_EQ(b.P(1).HandCount(), 4);
    EXPECT_EQ(b.P(0).RemainingMana(), 0);  // no mana at the battle start
    EXPECT_EQ(b.state.CountOf("HandleBattleStartPhase"), 1u);
    EXPECT_EQ(b.state.CountOf("ShowManaRestoredOnClient"), 0u);

    // The second frame only moves the phase on; a hand still at 3 shows that the supply did not
    // run twice.
    b.state.AdvanceTime(0.1f, 0.1f, 2);
    EXPECT_EQ(b.state.CurrentPhase, GamePhase::RoundStartPhase);
    EXPECT_EQ(b.P(0).HandCount(), 3);
    b.state.AdvanceTime(0.1f, 0.1f, 2);
    EXPECT_EQ(b.state.CurrentPhase, GamePhase::RoundStartPhase);  // waits for the server's round start
}

TEST(PhaseMachine, CardChangeCountsDownThenConfirmsOnEveryFrameAfterTheTimeRunsOut) {
    PhaseBattle b;
    b.state.CurrentPhase = GamePhase::BattleStartPhase;
    // Three battles is the first count that leaves HasCardChangePhase as it was.
    b.state.AdvanceTime(0.25f, 0.25f, 3);
    ASSERT_EQ(b.state.CurrentPhase, GamePhase::CardChangePhase);
    ASSERT_TRUE(b.state.HasCardChangePhase);

    b.state.CardChangeTimeLeft = 0.5f;
    b.state.AdvanceTime(0.25f, 0.25f, 3);  // 0.25 left
    b.state.AdvanceTime(0.25f, 0.25f, 3);  // 0: not yet below
    EXPECT_EQ(b.state.CountOf("HandleCardChangePhase"), 2u);
    EXPECT_EQ(b.screen.changeCardCalls, 0);
    // Each of these frames takes the countdown from 0 to -0.25, sets it back to 0 and confirms,
    // hence three calls and no further handler call.
    for (int frame = 0; frame < 3; ++frame) b.state.AdvanceTime(0.25f, 0.25f, 3);
    EXPECT_EQ(b.screen.changeCardCalls, 3);
    EXPECT_EQ(b.state.CountOf("HandleCardChangePhase"), 2u);
    EXPECT_EQ(b.state.CardChangeTimeLeft, 0.0f);
    EXPECT_EQ(b.state.CurrentPhase, GamePhase::CardChangePhase);

    // Without a screen the confirmation is simply absent.
    b.core.uiSys = nullptr;
    b.state.AdvanceTime(0.25f, 0.25f, 3);
    EXPECT_EQ(b.screen.changeCardCalls, 3);

    // Clearing the flag in the middle of the phase is enough to leave it, even with the time
    // already run out.
    b.state.HasCardChangePhase = false;
    b.state.AdvanceTime(0.25f, 0.25f, 3);
    EXPECT_EQ(b.state.CurrentPhase, GamePhase::RoundStartPhase);
}

TEST(PhaseMachine, TheTutorialGoesFromBattleStartStraightToDeploy) {
    PhaseBattle b;
    FakeGuide guide;
    b.services.guide = &guide;
    b.state.CurrentPhase = GamePhase::BattleStartPhase;
    b.state.PhaseElapsed = 2;
    // The clock goes from 2 to 2.5 rather than to 0, because the tutorial branch leaves before the
    // reset.
    b.state.AdvanceTime(0.5f, 0.5f, 3);
    EXPECT_EQ(b.state.CurrentPhase, GamePhase::DeployPhase);
    EXPECT_FLOAT_EQ(b.state.PhaseElapsed, 2.5f);  // nothing else happens
    EXPECT_EQ(b.P(0).HandCount(), 0);
    EXPECT_TRUE(Names(b.state).empty());

    // A controller whose tutorial is not running changes nothing.
    guide.running = false;
    b.state.CurrentPhase = GamePhase::BattleStartPhase;
    // With the tutorial stopped, the same start takes the ordinary way through the card change.
    b.state.AdvanceTime(0.5f, 0.5f, 3);
    EXPECT_EQ(b.state.CurrentPhase, GamePhase::CardChangePhase);
}

TEST(PhaseMachine, EachPhaseRunsItsHandler) {
    struct Case {
        GamePhase phase;
        const char* handler;  // none: no hook
    };
    // The last three rows run no hook: one phase waits for the server, the other two values fall
    // to the default branch. 77 is cast in to reach that branch with a value that is not one of
    // the named phases.
    const Case cases[] = {
        {GamePhase::WaitForPlayersPhase, "HandleWaitingForPlayersPhase"},
        {GamePhase::DeployPhase, "HandleDeployPhase"},
        {GamePhase::OwnDeployDoneWaitingPhase, "HandleOwnDeployDonePhase"},
        {GamePhase::BattleEndPhase, "HandleBattleEndPhase"},
        {GamePhase::RoundStartPhase, nullptr},
        {GamePhase::RoomClosedPhase, nullptr},
        {static_cast<GamePhase>(77), nullptr},
    };
    for (const Case& c : cases) {
        PhaseBattle b;
        b.state.CurrentPhase = c.phase;
        // Two frames show that a handler runs on each frame and leaves the phase alone. The clocks
        // grow separately: 2 x 0.125 gives 0.25 for the phase and 2 x 0.5 gives 1 for the round.
        b.state.AdvanceTime(0.125f, 0.5f, 5);
        b.state.AdvanceTime(0.125f, 0.5f, 5);
        const std::vector<std::string> expected =
            c.handler ? std::vector<std::string>{c.handler, c.handler} : std::vector<std::string>{};
        EXPECT_EQ(Names(b.state), expected) << static_cast<int>(c.phase);
        EXPECT_EQ(b.state.CurrentPhase, c.phase);
        EXPECT_FLOAT_EQ(b.state.PhaseElapsed, 0.25f);
        EXPECT_FLOAT_EQ(b.state.RoundElapsed, 1.0f);
    }
    // The two frame times differ, so the recorded 0.125 proves that the handler receives the game
    // time and not the real time.
    PhaseBattle b;
    b.state.CurrentPhase = GamePhase::WaitForPlayersPhase;
    b.state.AdvanceTime(0.125f, 0.5f, 5);
    EXPECT_EQ(b.state.CallsOf("HandleWaitingForPlayersPhase").at(0).Text(), "HandleWaitingForPlayersPhase(0.125)");
}

// ---- The clash routine as the machine steps it ----

// Records each resume and waits the given seconds before the next.
engine::Generator<float> WaitingRoutine(BattleState* state, std::vector<float> waits, std::vector<int>* resumedAt,
                                        const int* frame) {
    // The body first runs at the first step, not at creation. The waits are held by value, so they
    // survive each suspension; state, resumedAt and frame are pointers and must outlive the
    // routine.
    for (float wait : waits) {
        resumedAt->push_back(*frame);
        // The wait is stored as negative elapsed time. The machine watches PhaseElapsed and
        // ignores the yielded value.
        state->PhaseElapsed = -wait;
        co_yield wait;
    }
    // One more resume follows the last wait, so n waits give n + 1 recorded frames.
    resumedAt->push_back(*frame);
    state->PhaseElapsed = 0;
    state->CurrentPhase = GamePhase::ClashEndPhase;
}

// The first step succeeds and the second throws, so the failure comes from a routine that was
// already under way.
engine::Generator<float> FailingRoutine(BattleState* state) {
    state->PhaseElapsed = 0;
    co_yield 0.0f;
    throw BattleRuleError("GUID 7 is already in the hand");
}

TEST(PhaseMachine, TheClashIsSteppedOnlyOnceItsWaitHasPassed) {
    PhaseBattle b;
    std::vector<int> resumedAt;
    int frame = 0;
    b.state.CurrentPhase = GamePhase::ClashAnimationPhase;
    // Frame 1 resumes and sets -1; frames 2 to 5 bring it to 0 and resume. Then -1.3 needs six
    // frames, reaching 0.2 on frame 11, and the wait of 0 resumes on frame 12, where the routine
    // ends the phase.
    b.state.unitproc.emplace(WaitingRoutine(&b.state, {1.0f, 1.3f, 0.0f}, &resumedAt, &frame));
    // The cap of 20 stops the loop if the routine never reaches its end. The routine reads this
    // same counter through its pointer.
    for (frame = 1; frame <= 20 && b.state.CurrentPhase == GamePhase::ClashAnimationPhase; ++frame) {
        b.state.AdvanceTime(0.25f, 0.25f, 5);
    }
    // A 1 s wait holds the routine for 4 frames, 1.3 s for 6, a wait of 0 continues at the next frame.
    EXPECT_EQ(resumedAt, (std::vector<int>{1, 5, 11, 12}));
    EXPECT_EQ(b.state.CurrentPhase, GamePhase::ClashEndPhase);
    EXPECT_TRUE(b.state.unitproc.has_value());  // kept until phase 80 drops it
}

// Uses the battle's own clash routine instead of a test one, from its creation to the phase change
// it makes itself.
TEST(PhaseMachine, ClashStartMakesTheRoutineAndTheNextFramesStepIt) {
    PhaseBattle b;
    b.state.CurrentPhase = GamePhase::ClashStartPhase;
    b.state.AdvanceTime(0.25f, 0.25f, 5);
    EXPECT_EQ(b.state.CurrentPhase, GamePhase::ClashAnimationPhase);
    ASSERT_TRUE(b.state.unitproc.has_value());
    EXPECT_EQ(b.state.CountOf("StrikeClashAnimation"), 0u);  // made, not yet stepped
    // An empty board plays through to the clash end.
    for (int frame = 0; frame < 200 && b.state.CurrentPhase == GamePhase::ClashAnimationPhase; ++frame) {
        b.state.AdvanceTime(0.25f, 0.25f, 5);
    }
    EXPECT_EQ(b.state.CurrentPhase, GamePhase::ClashEndPhase);
    // Exactly one call each: the routine neither restarts nor repeats its steps while it is
    // resumed frame after frame.
    EXPECT_EQ(b.state.CountOf("StrikeClashAnimation"), 1u);
    EXPECT_EQ(b.state.CountOf("HandleUnitPhaseEnd"), 1u);
}

TEST(PhaseMachine, TheClashEndHandlerRunsEveryFrameAfterOneSecondUntilReset) {
    PhaseBattle b;
    std::vector<int> resumedAt;
    int frame = 0;
    b.state.CurrentPhase = GamePhase::ClashEndPhase;
    // This routine is never stepped. It only fills unitproc, so that the test can see when the
    // machine drops it.
    b.state.unitproc.emplace(WaitingRoutine(&b.state, {}, &resumedAt, &frame));
    b.state.PhaseElapsed = 0;
    // Three frames reach 0.75, still short of the second the phase waits.
    for (int i = 0; i < 3; ++i) b.state.AdvanceTime(0.25f, 0.25f, 5);
    EXPECT_EQ(b.state.CountOf("HandleClashEndPhase"), 0u);
    EXPECT_TRUE(b.state.unitproc.has_value());
    // The sum is exactly 1, which already counts as reached.
    b.state.AdvanceTime(0.25f, 0.25f, 5);  // 1 s
    EXPECT_EQ(b.state.CountOf("HandleClashEndPhase"), 1u);
    EXPECT_FALSE(b.state.unitproc.has_value());
    b.state.AdvanceTime(0.25f, 0.25f, 5);
    b.state.AdvanceTime(0.25f, 0.25f, 5);
    EXPECT_EQ(b.state.CountOf("HandleClashEndPhase"), 3u);
    b.state.PhaseElapsed = 0;  // as the client does after its call
    // The clock restarts at 0.25, so the handler pauses again although the phase is unchanged.
    b.state.AdvanceTime(0.25f, 0.25f, 5);
    EXPECT_EQ(b.state.CountOf("HandleClashEndPhase"), 3u);
}

TEST(PhaseMachine, AFailingClashStepIsLoggedAndTheRoutineDropped) {
    PhaseBattle b;
    engine::test::ConsoleCapture console;
    b.state.CurrentPhase = GamePhase::ClashAnimationPhase;
    b.state.unitproc.emplace(FailingRoutine(&b.state));
    // Reaches the routine's yield without trouble, so it is still held afterwards.
    b.state.AdvanceTime(0.25f, 0.25f, 5);
    ASSERT_TRUE(b.state.unitproc.has_value());
    // The throw happens in this step. The frame has to return normally, drop the routine and leave
    // the message in both the battle log and the error console.
    EXPECT_NO_THROW(b.state.AdvanceTime(0.25f, 0.25f, 5));
    EXPECT_FALSE(b.state.unitproc.has_value());
    EXPECT_TRUE(HasLogLine(b.state, Line({"战斗过程异常  ==  中止本回合战斗流程 == ", "GUID 7 is already in the hand"})));
    EXPECT_TRUE(console.Contains("GUID 7 is already in the hand", engine::LogKind::Error));
    // The battle waits for the server: nothing more runs in phase 70.
    b.state.AdvanceTime(0.25f, 0.25f, 5);
    EXPECT_EQ(b.state.CurrentPhase, GamePhase::ClashAnimationPhase);
}

// ---- Round start and supply ----

TEST(RoundStart, BelowTheLimitSuppliesAndOpensTheDeployPhase) {
    PhaseBattle b;
    // Starts from round 1, so the call opens round 2, whose base mana is 2 + 1 = 3. The clocks and
    // the deploy time begin at other values to show that they are overwritten.
    b.state.RoundNumber = 1;
    b.state.RoundTimeLimit = 30;
    b.state.DeployTimeLeft = 3;
    b.state.RoundElapsed = 12;
    b.state.PhaseElapsed = 7;
    b.state.CurrentPhase = GamePhase::ClashEndPhase;
    b.state.OnStartRound();

    EXPECT_EQ(b.state.RoundNumber, 2);
    EXPECT_EQ(b.state.RoundElapsed, 0.0f);
    EXPECT_EQ(b.state.DeployTimeLeft, 30.0f);
    EXPECT_EQ(b.state.CurrentPhase, GamePhase::DeployPhase);
    EXPECT_EQ(b.state.PhaseElapsed, 0.0f);
    EXPECT_FALSE(b.state.HasCardChangePhase);
    // The first log line carries the number before the increase, 1, while the supply line below
    // already has 2.
    const Call& first = b.state.Calls().at(0);
    EXPECT_EQ(FLogger::Combine(FLogger::Args(first.args.data(), first.args.size())),
              Line({"收到   开始回合阶段消息   处理前回合数", "1"}));
    EXPECT_TRUE(HasLogLine(b.state, Line({"2", "回合开始补给"})));
    EXPECT_TRUE(HasLogLine(b.state, Line({"P0", "：回复法力：", "3"})));
    EXPECT_TRUE(HasLogLine(b.state, Line({"P1", "：回复法力：", "3"})));
    const std::vector<std::string> names = Names(b.state);
    ASSERT_FALSE(names.empty());
    // The client's round-start hook comes last, after supply, mana and phase are all in place.
    EXPECT_EQ(names.back(), "HandleRoundStartPhase");
    // Players are supplied in slot order, so player 0's mana is shown first.
    EXPECT_EQ(b.state.CallsOf("ShowManaRestoredOnClient").at(0).Text(), "ShowManaRestoredOnClient(0, 3)");
    EXPECT_EQ(b.state.CallsOf("ShowManaRestoredOnClient").at(1).Text(), "ShowManaRestoredOnClient(1, 3)");
}

TEST(RoundStart, CardsAndManaByRound) {
    struct Case {
        std::int32_t round;  // after the start
        std::int32_t maxMana;
        std::int32_t cards;
        std::int32_t mana;
    };
    // The mana column is min(maxMana, round + 1): round 7 gives 8, rounds 8 and 11 both give 9,
    // and a cap of 4 holds round 5 at 4. Round 1 is the only row without a card.
    const Case cases[] = {
        {1, 9, 0, 2}, {2, 9, 1, 3}, {7, 9, 1, 8}, {8, 9, 1, 9}, {11, 9, 1, 9}, {5, 4, 1, 4},
    };
    for (const Case& c : cases) {
        PhaseBattle b;
        // One below the wanted round, because OnStartRound raises the number before it supplies.
        b.state.RoundNumber = c.round - 1;
        b.P(0).MaxMana = c.maxMana;
        // Leftover mana must be replaced and not added to, so 17 may not show up in any result.
        b.P(0).mana = 17;
        b.P(0).DeployDone = true;
        b.state.OnStartRound();
        EXPECT_EQ(b.P(0).HandCount(), c.cards) << c.round;
        // The cap was set for player 0 only, so player 1 is compared by cards and not by mana.
        EXPECT_EQ(b.P(1).HandCount(), c.cards) << c.round;
        EXPECT_EQ(b.P(0).RemainingMana(), c.mana) << c.round;
        EXPECT_EQ(b.P(0).RoundMana, c.mana) << c.round;
        EXPECT_FALSE(b.P(0).DeployDone);
    }
}

TEST(RoundStart, ExtraManaOfTheBoard) {
    struct Case {
        const char* name;
        std::int32_t x;
        std::int32_t own;
        std::int32_t enemy;
        std::int32_t silence;
        std::int32_t mana;       // player 0 in round 1 (2 before the bonus)
        bool shown;
    };
    // Column 1 holds player 0's unit and column 4 player 1's. Each row starts from min(MaxMana, 2)
    // = 2: a penalty of -1 leaves 1, and -5 would give -3 but is raised to 0.
    const Case cases[] = {
        {"own bonus", 1, 2, 0, 0, 4, true},
        {"own bonus, silenced", 1, 2, 0, 1, 2, false},
        {"the enemy's own bonus is not ours", 4, 2, 0, 0, 2, false},
        {"enemy penalty", 4, 0, -1, 0, 1, true},
        {"never below 0", 4, 0, -5, 0, 0, true},
        {"own unit's enemy value is not ours", 1, 0, -1, 0, 2, false},
    };
    for (const Case& c : cases) {
        PhaseBattle b;
        BoardBuilder::UnitCard(500, 1, 1);
        b.board.Unit(500, c.x, 2)
            .Set(&UnitData::OwnExtraMana, c.own)
            .Set(&UnitData::EnemyExtraMana, c.enemy)
            .Set(&UnitData::Silence, c.silence);
        // Called directly, without a round start, so that no draw or cost change can affect the
        // result.
        b.state.RestoreRoundMana(1, b.P(0));
        EXPECT_EQ(b.P(0).RemainingMana(), c.mana) << c.name;
        const auto shown = b.state.CallsOf("ShowExtraManaOnClient");
        ASSERT_EQ(shown.size(), c.shown ? 1u : 0u) << c.name;
        if (c.shown) {
            // Player 0 sees the enemy value for a unit beyond column 2 and the own value
            // otherwise. The amount shown is the unit's raw value, -5 for the clamped row, not
            // what was actually taken off.
            const std::int32_t amount = c.x > 2 ? c.enemy : c.own;
            EXPECT_EQ(shown[0].Text(), "ShowExtraManaOnClient(0, " + std::to_string(amount) + ", " +
                                           std::to_string(c.x) + ", 2)")
                << c.name;
        }
    }
}

TEST(RoundStart, TheTutorialSetsItsOwnMana) {
    PhaseBattle b;
    FakeGuide guide;
    guide.manaInit = 3;
    b.services.guide = &guide;
    BoardBuilder::UnitCard(500, 1, 1);
    // The bonus of 2 is there to be ignored: the tutorial's formula replaces the sum that contains
    // it.
    b.board.Unit(500, 1, 0).Set(&UnitData::OwnExtraMana, 2);
    b.state.RestoreRoundMana(4, b.P(0));
    EXPECT_EQ(b.P(0).RemainingMana(), 6);  // round + 3 - 1, the bonus ignored
    EXPECT_EQ(b.P(0).RoundMana, 6);
}

TEST(RoundStart, PerRoundCostRulesMoveTheModifierAtEveryStart) {
    PhaseBattle b;
    // On the card template CostModifier names a rule; on the card in hand, read further down, the
    // same name is a running number.
    BoardBuilder::UnitCard(600, 1, 1, RaceEnum::Empire, 5)->CostModifier = CostModifierType::PlusOnePerRound;
    BoardBuilder::UnitCard(601, 1, 1, RaceEnum::Empire, 5)->CostModifier = CostModifierType::MinusOnePerRound;
    b.board.Hand(0, {600, 601, 1});
    // These are rounds 1 to 3. All three cards are in hand before the first one, so each rule
    // applies three times.
    for (int i = 0; i < 3; ++i) b.state.OnStartRound();
    std::int32_t plus = 0;
    std::int32_t minus = 0;
    std::int32_t plain = 0;
    // Rounds 2 and 3 draw more cards into the hand, so the cards are found by ID and not by
    // position.
    for (const auto& pair : b.P(0).CardInHand) {
        if (pair.Value->ID == 600) plus = pair.Value->CostModifier;
        if (pair.Value->ID == 601) minus = pair.Value->CostModifier;
        if (pair.Value->ID == 1) plain = pair.Value->CostModifier;
    }
    EXPECT_EQ(plus, 3);
    EXPECT_EQ(minus, -3);
    EXPECT_EQ(plain, 0);
}

TEST(RoundStart, TheRoundLimitEndsTheBattleWithoutSupply) {
    struct Case {
        std::int32_t life0;
        std::int32_t life1;
        std::int32_t winner;  // -1: the clock's coin
        GameOverReason reason;
    };
    // The higher life wins outright; only equal lives go to the draw, and that case reports a
    // reason of its own.
    const Case cases[] = {
        {10, 7, 0, GameOverReason::RoundLimit},
        {3, 8, 1, GameOverReason::RoundLimit},
        {6, 6, -1, GameOverReason::RoundLimitDrawRandomWinner},
    };
    for (const Case& c : cases) {
        PhaseBattle b;
        // The seed of 99 should leave no trace in the tie, because the tie-break replaces the
        // generator before it draws.
        b.board.Life(0, c.life0).Life(1, c.life1).Seed(99);
        b.state.RoundNumber = 11;
        b.state.CurrentPhase = GamePhase::ClashEndPhase;
        b.state.OnStartRound();
        EXPECT_EQ(b.state.RoundNumber, 12);
        const auto over = b.state.CallsOf("GameOver");
        ASSERT_EQ(over.size(), 1u);
        std::int32_t winner = c.winner;
        if (winner < 0) {
            // Repeats the tie-break with the fake clock's 437. Matching seeds after one draw show
            // that the battle reseeded from the clock and drew exactly once.
            RandomFactory coin(437);
            winner = coin.NextInt(2);
            EXPECT_EQ(b.core.randomFactory.seed, coin.seed);
            EXPECT_TRUE(HasLogLine(b.state, Line({"游戏结束原因.回合数平局随机胜负  ==  获取随机数 ===  BattleState  301  == ",
                                                  std::to_string(winner), " == bound == ", "2", " == seed == ",
                                                  std::to_string(coin.seed)})));
        }
        EXPECT_EQ(over[0].Text(), "GameOver(" + std::to_string(winner) + ", " +
                                      std::to_string(static_cast<int>(c.reason)) + ")");
        EXPECT_EQ(b.state.CurrentPhase, GamePhase::BattleEndPhase);
        // Empty hands, no mana shown and no round-start hook: the limit is checked before any
        // supply.
        EXPECT_EQ(b.P(0).HandCount(), 0);
        EXPECT_EQ(b.state.CountOf("ShowManaRestoredOnClient"), 0u);
        EXPECT_EQ(b.state.CountOf("HandleRoundStartPhase"), 0u);
    }
    // Another millisecond draws from another generator.
    PhaseBattle b;
    // A negative clock value is seeded by its absolute value, so -12 has to match a generator
    // built with 12.
    b.services.milliseconds = -12;
    b.board.Life(0, 6).Life(1, 6);
    b.state.RoundNumber = 11;
    b.state.OnStartRound();
    RandomFactory coin(12);
    coin.NextInt(2);
    EXPECT_EQ(b.core.randomFactory.seed, coin.seed);
}

TEST(RoundStart, ClearRoundStatisticsResetsTheRoundCountersButNotTheKillMark) {
    PhaseBattle b;
    BoardBuilder::UnitCard(500, 1, 1);
    // Every counter gets a nonzero value first, so a field that is not reset shows up below. The
    // two dead units on side 1 become that player's LastRoundDeaths of 2.
    b.board.Unit(500, 2, 1)
        .Mark(&BattlefieldUnit::UnitDamageDealtThisRound, 3)
        .Mark(&BattlefieldUnit::DamageDealtThisRound, 4)
        .Mark(&BattlefieldUnit::KingDamageThisRound, 5)
        .Mark(&BattlefieldUnit::NewUnitDamageTakenThisRound, 6)
        .Mark(&BattlefieldUnit::DamageTakenThisRound, 7)
        .Mark(&BattlefieldUnit::UnitsDestroyedThisRound, 8)
        .Mark(&BattlefieldUnit::AttacksThisRound, 2)
        .Mark(&BattlefieldUnit::BeforeAttackAbilityFired, true)
        .Mark(&BattlefieldUnit::KillMark, true)
        .RoundDeaths(1, {11, 12});
    BattlefieldUnit* unit = b.board.Last();
    // The unit is listed as its own attacker merely to make the list non-empty.
    unit->DamagedByThisRound.push_back(unit);
    b.P(0).RoundBurnedCard = std::make_shared<HandCard>(40, nullptr, false);
    // This value is not among the things the reset touches, so it must still be 9 afterwards.
    b.P(1).LastRoundDamageTaken = 9;

    b.state.ClearRoundStatistics();
    EXPECT_EQ(b.state.RoundDeathCount, 0);
    EXPECT_EQ(b.P(0).LastRoundDeaths, 0);
    EXPECT_EQ(b.P(1).LastRoundDeaths, 2);
    EXPECT_EQ(b.state.RoundSideDeathCounts[1], 0);
    // The lists must exist and be empty; an optional without a value would not do.
    ASSERT_TRUE(b.state.RoundSideDeadUnits[0].has_value());
    ASSERT_TRUE(b.state.RoundSideDeadUnits[1].has_value());
    EXPECT_TRUE(b.state.RoundSideDeadUnits[1]->empty());
    EXPECT_EQ(b.P(0).RoundBurnedCard, nullptr);
    EXPECT_EQ(b.P(1).LastRoundDamageTaken, 9);
    // All the marks were positive, so a sum of 0 means that no counter was left over.
    EXPECT_EQ(unit->UnitDamageDealtThisRound + unit->DamageDealtThisRound + unit->KingDamageThisRound +
                  unit->NewUnitDamageTakenThisRound + unit->DamageTakenThisRound + unit->UnitsDestroyedThisRound +
                  unit->AttacksThisRound,
              0);
    EXPECT_FALSE(unit->IsNewUnit);
    EXPECT_FALSE(unit->BeforeAttackAbilityFired);
    EXPECT_TRUE(unit->DamagedByThisRound.empty());
    EXPECT_TRUE(unit->KillMark);
}

TEST(RoundStart, AReplayClearsTheStatisticsAtTheBattleStart) {
    PhaseBattle b;
    b.board.RoundDeaths(0, {3});
    b.state.IsReplay = true;
    b.state.CurrentPhase = GamePhase::BattleStartPhase;
    // A replay clears during the battle-start frame, before the supply: the one death recorded for
    // side 0 moves to LastRoundDeaths and the round's count starts at 0.
    b.state.AdvanceTime(0.1f, 0.1f, 5);
    EXPECT_EQ(b.P(0).LastRoundDeaths, 1);
    EXPECT_EQ(b.state.RoundDeathCount, 0);
}

}  // namespace BattleState_Phases_test
