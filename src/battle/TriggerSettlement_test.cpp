/*
 * Checks how abilities are queued, ordered and settled, and how a finished game is decided. Most
 * tests define events and cards by name, set up a board, fire or queue something and then drain
 * SettleEffects, comparing the yielded delays and the recorded calls. A recording settler stands
 * in for the effect rules, so these tests see which effect was chosen, with what amount, cell and
 * subject, without its consequences. Client calls and log lines are read back from the state,
 * which makes the wording and argument order of some log calls part of what is tested. The last
 * tests use fresh battles without the shared fixture.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleServices.h"
#include "support/BattleServicesDouble.h"
#include "battle/BattleState.h"
#include "battle/EffectSettler.h"
#include "battle/TriggeredEvent.h"
#include "config/DBtools.h"
#include "foundation/FieldEquality.h"
#include "support/BattleTestDoubles.h"
#include "support/BoardBuilder.h"
#include "support/ConsoleCapture.h"
#include "support/RecordingBattleState.h"

namespace TriggerSettlement_test {

using battle::test::BoardBuilder;
using battle::test::RecordingBattleState;
using battle::test::RecordingSettler;
using battle::test::ScriptedDeathsState;
using Timing = AbilityTriggerTiming;

// Effects other than None and HighlightCell end in the recorder, which notes the call, runs an
// action scripted for the event's name and answers with the delay scripted for it. Death
// settlement is scripted as well, so a test decides when units die.
class TriggerSettlementTest : public testing::Test {
protected:
    TriggerSettlementTest() { state.effectSettler = &settler; }

    // Runs a settlement to its end and gives the delays it yielded.
    std::vector<float> Settle() {
        // Nothing really waits: the loop resumes the generator at once and keeps the seconds it
        // asked for. Delays of 0 are not yielded and so do not appear.
        std::vector<float> delays;
        for (const float delay : state.SettleEffects()) delays.push_back(delay);
        return delays;
    }

    // Queues an event of a defined name for player 0 at (x, y), without a card or subject.
    std::shared_ptr<TriggeredEvent> Queue(const std::string& name, std::int32_t x = 0, std::int32_t y = 0) {
        // The name must have been defined before, since an event without a definition is refused
        // and the list would stay as it was. With no subject given, the event takes the unit on
        // its cell when it settles.
        auto event = std::make_shared<TriggeredEvent>(DBtools::GetEventMod(name), x, y, state.PlayerStates[0],
                                                      nullptr, nullptr);
        state.AddTriggeredEffect(event);
        return event;
    }

    // The names of the events queued through TriggerEffect, in firing order, read from their log lines.
    std::vector<std::string> FiredNames() const {
        std::vector<std::string> names;
        for (const auto& call : state.CallsOf("Logdebug")) {
            // TriggerEffect logs seven arguments, with the fixed text at index 5 and the event
            // name at index 6. The inheritance line has six and is therefore not counted. A change
            // to that log call has to be repeated here.
            if (call.args.size() == 7 && call.args[5].ToString() == ")，触发异能：") {
                names.push_back(call.args[6].ToString());
            }
        }
        return names;
    }

    // Empties the board, its bindings, the pending list, the plans and the records, for the next row of a table.
    void ResetBoard() {
        // Definitions of cards and events, hands, lives and the settler's scripted delays and
        // actions are left alone, so a table row that depends on one of them must set it itself.
        for (std::int32_t x = 0; x < BattleState::BoardColumns; ++x) {
            for (std::int32_t y = 0; y < BattleState::BoardRows; ++y) {
                state.SetUnitAt(x, y, nullptr);
                // Bindings lie on cells and not in units, so removing the units alone would let
                // bindings from an earlier row fire in the next.
                for (auto& list : state.ContainerAt(x, y)->Dic) list.clear();
            }
        }
        state.TriggeredEvents.clear();
        for (const auto& player : state.PlayerStates) {
            player->RoundDeployPlan.clear();
            player->UnitCount = 0;
        }
        state.Clear();
        settler.calls.clear();
    }

    // Names come in list order, ascending by settle order. Settlement takes the list from the
    // back, so it would run through them in reverse.
    std::vector<std::string> PendingNames() const {
        std::vector<std::string> names;
        for (const auto& event : state.TriggeredEvents) names.push_back(event->Mod->Name);
        return names;
    }

    // The order of these members matters: the state is built on the core and the board on the
    // state, so each must be declared after what it uses.
    BattleSystemCore core;
    ScriptedDeathsState state{core};
    BoardBuilder board{state};
    RecordingSettler settler;
};

// ---- The pending list ----

TEST_F(TriggerSettlementTest, InsertionKeepsOrdersAscendingWithTheNewestFirstAmongEquals) {
    // After a5, b3 and c5 the list reads b3, c5, a5: c5 goes in front of the older a5. Then d7
    // goes to the end, e3 in front of b3, f9 to the end and g0 to the front.
    const std::vector<std::pair<std::string, std::int32_t>> inserted = {
        {"a5", 5}, {"b3", 3}, {"c5", 5}, {"d7", 7}, {"e3", 3}, {"f9", 9}, {"g0", 0}};
    for (const auto& [name, order] : inserted) {
        BoardBuilder::Event(name, Timing::UnitEnter, order);
        Queue(name);
    }
    EXPECT_EQ(PendingNames(), (std::vector<std::string>{"g0", "e3", "b3", "c5", "a5", "d7", "f9"}));
}

// Two order-5 events A, B settle A then B; events queued while A settles come after B, whatever their order,
// and each settled event leaves the list by identity.
TEST_F(TriggerSettlementTest, GroupsSettleHighestOrderFirstAndOldestFirstWithinAGroup) {
    BoardBuilder::Event("A", Timing::UnitEnter, 5, EffectType::Damage);
    BoardBuilder::Event("B", Timing::UnitEnter, 5, EffectType::Damage);
    BoardBuilder::Event("C7", Timing::UnitEnter, 7, EffectType::Damage);
    BoardBuilder::Event("D1", Timing::UnitEnter, 1, EffectType::Damage);
    BoardBuilder::Event("Low", Timing::UnitEnter, 2, EffectType::Damage);
    // The list starts as Low, B, A, and A and B form the first group. C7 and D1 are queued while A
    // settles; despite its higher order C7 waits for B, and then Low of order 2 precedes D1 of
    // order 1.
    Queue("Low");
    Queue("A");
    Queue("B");
    // The action runs while A is still in the list, and C7 lands behind it at the end. Removing
    // the last entry instead of searching for A would drop C7 unsettled.
    settler.actions["A"] = [this](BattleState&, TriggeredEvent&) {
        Queue("C7");
        Queue("D1");
    };
    settler.delays = {{"A", 0.5f}, {"B", 0.0f}, {"C7", 2.0f}, {"Low", 0.25f}};

    // B has a delay of 0 and D1 has none scripted, so neither adds a wait to the three listed.
    EXPECT_EQ(Settle(), (std::vector<float>{0.5f, 2.0f, 0.25f}));
    EXPECT_EQ(settler.Names(), (std::vector<std::string>{"A", "B", "C7", "Low", "D1"}));
    EXPECT_TRUE(state.TriggeredEvents.empty());
    EXPECT_TRUE(state.LastSettlementSettledAny);
    // Deaths are settled only before the first group and once the list is empty.
    EXPECT_EQ(state.deathSettlements, 2);
}

TEST_F(TriggerSettlementTest, AmountsAreTakenWhenTheGroupStarts) {
    BoardBuilder::UnitCard(1001, 3, 5);
    board.Unit(1001, 1, 1);
    BattlefieldUnit* unit = board.Last();
    for (const char* name : {"First", "Second"}) {
        BoardBuilder::Event(name, Timing::UnitEnter, 5, EffectType::Damage)->EffectIfMet->ValueSource =
            EffectValueSource::AddAttack;
    }
    // Its lower order puts this event in a group of its own, whose amounts are recorded after
    // First has changed the attack.
    BoardBuilder::Event("Later", Timing::UnitEnter, 1, EffectType::Damage)->EffectIfMet->ValueSource =
        EffectValueSource::AddAttack;
    Queue("Later", 1, 1);
    Queue("First", 1, 1);
    Queue("Second", 1, 1);
    // First raises the attack from 3 to 40 while Second, of the same group, has yet to settle.
    settler.actions["First"] = [unit](BattleState&, TriggeredEvent&) { unit->Data.Attack = 40; };

    Settle();
    ASSERT_EQ(settler.Names(), (std::vector<std::string>{"First", "Second", "Later"}));
    EXPECT_EQ(settler.calls[0].amount, 3);
    EXPECT_EQ(settler.calls[1].amount, 3);  // recorded before First raised the attack
    EXPECT_EQ(settler.calls[2].amount, 40);
}

TEST_F(TriggerSettlementTest, AComputedAmountOfAHundredIsCappedButAFixedOneIsNot) {
    BoardBuilder::UnitCard(1001, 3, 5);
    board.Unit(1001, 0, 0);
    auto fixed = BoardBuilder::Event("Fixed", Timing::UnitEnter, 1, EffectType::Damage, 150);
    auto multiplied = BoardBuilder::Event("Times", Timing::UnitEnter, 1, EffectType::Damage, 50);
    multiplied->EffectIfMet->ValueSource = EffectValueSource::MultiplyAttack;
    auto justBelow = BoardBuilder::Event("Below", Timing::UnitEnter, 1, EffectType::Damage, 33);
    justBelow->EffectIfMet->ValueSource = EffectValueSource::MultiplyAttack;

    // The event is never queued. Calling RecordTriggerData directly lets one event take each
    // definition in turn, as every call overwrites the earlier amounts.
    TriggeredEvent event(fixed, 0, 0, state.PlayerStates[0], nullptr, nullptr);
    event.RecordTriggerData(state);
    EXPECT_EQ(event.AmountIfMet, 150);
    EXPECT_EQ(event.AmountIfNotMet, 0);
    event.Mod = multiplied;
    event.RecordTriggerData(state);
    // 50 x 3 gives 150, which differs from Param 50 and is therefore cut to 99.
    EXPECT_EQ(event.AmountIfMet, 99);
    event.Mod = justBelow;
    event.RecordTriggerData(state);
    EXPECT_EQ(event.AmountIfMet, 99);  // 33 x 3
    BoardBuilder::Event("Little", Timing::UnitEnter, 1, EffectType::Damage, 32)->EffectIfMet->ValueSource =
        EffectValueSource::MultiplyAttack;
    event.Mod = DBtools::GetEventMod("Little");
    event.RecordTriggerData(state);
    // 32 x 3 stays under the limit, which shows that the amount is really calculated and 99 is not
    // just the answer for any multiplying effect.
    EXPECT_EQ(event.AmountIfMet, 96);
}

TEST_F(TriggerSettlementTest, NothingPendingAndNoDeathEndsWithoutADelay) {
    EXPECT_TRUE(Settle().empty());
    EXPECT_FALSE(state.LastSettlementSettledAny);
    // Even with an empty list deaths are settled twice: once on entry and once after the loop over
    // the events has found nothing to do.
    EXPECT_EQ(state.deathSettlements, 2);
    EXPECT_EQ(state.CountOf("GameOver"), 0u);
}

TEST_F(TriggerSettlementTest, DeathsWaitHalfASecondAndTheirEventsSettleAfterThem) {
    BoardBuilder::Event("A", Timing::UnitEnter, 5, EffectType::Damage);
    BoardBuilder::Event("Mourn", Timing::UnitOtherAllyDies, 3, EffectType::Damage);
    Queue("A");
    settler.delays = {{"A", 1.5f}, {"Mourn", 0.75f}};
    // The first answer gives the 0.5 before A, and the second the 0.5 after A's 1.5. Mourn, queued
    // by that second death, sends the loop round again for 0.75, and the third answer ends it.
    state.deathAnswers = {true, true, false};
    // The actions pair up with the death settlements by position; the null entry means that the
    // first one reports deaths without queueing anything.
    state.deathActions = {nullptr, [this](BattleState&) { Queue("Mourn"); }};

    EXPECT_EQ(Settle(), (std::vector<float>{0.5f, 1.5f, 0.5f, 0.75f}));
    EXPECT_EQ(settler.Names(), (std::vector<std::string>{"A", "Mourn"}));
    EXPECT_EQ(state.deathSettlements, 3);
    EXPECT_TRUE(state.LastSettlementSettledAny);
}

TEST_F(TriggerSettlementTest, ADeathAloneCountsAsSettled) {
    state.deathAnswers = {true};
    // A single wait shows that after the one scripted answer the next death settlement reports
    // nothing.
    EXPECT_EQ(Settle(), (std::vector<float>{0.5f}));
    EXPECT_TRUE(state.LastSettlementSettledAny);
}

TEST_F(TriggerSettlementTest, ADecidedGameEndsTheSettlementBeforeAnyEvent) {
    BoardBuilder::Event("A", Timing::UnitEnter, 5, EffectType::Damage);
    Queue("A");
    // Player 0 has no life left before the settlement starts, so the result is found right after
    // the first look for deaths, and A is left pending.
    board.Life(0, 0);
    EXPECT_TRUE(Settle().empty());
    EXPECT_TRUE(settler.calls.empty());
    EXPECT_EQ(state.TriggeredEvents.size(), 1u);
    EXPECT_EQ(state.CurrentPhase, GamePhase::BattleEndPhase);
}

TEST_F(TriggerSettlementTest, AGameDecidedByAnEffectEndsAfterTheListEmpties) {
    BoardBuilder::Event("Kill", Timing::UnitEnter, 5, EffectType::EnemyKingDamage);
    BoardBuilder::Event("After", Timing::UnitEnter, 1, EffectType::Damage);
    Queue("After");
    Queue("Kill");
    // Player 1's life drops to 0 in the first group, yet After, of lower order, still settles
    // before the result is looked at.
    settler.actions["Kill"] = [this](BattleState&, TriggeredEvent&) { board.Life(1, 0); };
    Settle();
    // The result is not tested between groups.
    EXPECT_EQ(settler.Names(), (std::vector<std::string>{"Kill", "After"}));
    ASSERT_EQ(state.CountOf("GameOver"), 1u);
    // The first argument is the winner: player 0, since player 1 lost the last life.
    EXPECT_EQ(state.CallsOf("GameOver")[0].Text(), "GameOver(0, 2)");
}

// ---- One event ----

struct SpellHintCase {
    const char* label;
    CardType cardType;
    // The delay scripted for the settler, in place of one worked out from the effect.
    float settled;
    bool noTriggerHint;
    // What the whole settlement yields; an empty list means that it ends without waiting.
    std::vector<float> yielded;
    std::vector<float> hints;  // durations of ShowSpellUseHintOnClient
};

TEST_F(TriggerSettlementTest, ASpellEffectWithNoTimeStillWaitsForItsHint) {
    // The rows separate the two conditions for a hint: the card must be a support card and the
    // effect must not suppress it. A scripted 0 becomes 1 second only when both hold, while a
    // scripted 2.5 is kept with or without the hint.
    const std::vector<SpellHintCase> cases = {
        {"spell, no time", CardType::Support, 0.0f, false, {1.0f}, {1.0f}},
        {"spell, timed", CardType::Support, 2.5f, false, {2.5f}, {2.5f}},
        {"spell, no hint", CardType::Support, 0.0f, true, {}, {}},
        {"spell, timed, no hint", CardType::Support, 2.5f, true, {2.5f}, {}},
        {"unit card", CardType::Unit, 0.0f, false, {}, {}},
    };
    const auto spell = BoardBuilder::SupportCard(2001, "Bolt");
    const auto unitCard = BoardBuilder::UnitCard(1001, 1, 1);
    for (const SpellHintCase& c : cases) {
        SCOPED_TRACE(c.label);
        state.Clear();
        settler.calls.clear();
        // The flag belongs to the definition, so each row sets it before the event is created from
        // that definition.
        BoardBuilder::Event("Bolt", Timing::SpellEnter, 5, EffectType::Damage)->EffectIfMet->NoTriggerHint =
            c.noTriggerHint;
        settler.delays["Bolt"] = c.settled;
        const std::shared_ptr<const dCard> card = c.cardType == CardType::Support
                                                      ? std::shared_ptr<const dCard>(spell)
                                                      : std::shared_ptr<const dCard>(unitCard);
        state.AddTriggeredEffect(std::make_shared<TriggeredEvent>(DBtools::GetEventMod("Bolt"), 4, 2,
                                                                  state.PlayerStates[1], card, nullptr));
        EXPECT_EQ(Settle(), c.yielded);
        std::vector<float> hints;
        for (const auto& call : state.CallsOf("ShowSpellUseHintOnClient")) {
            // Card and player are compared by address, so an equal copy would not pass.
            EXPECT_EQ(call.objects, (std::vector<const void*>{card.get(), state.PlayerStates[1].get()}));
            // The first 31 characters cover the call's name and the cell (4, 2). The duration is
            // compared as a number below, independent of how it is printed.
            EXPECT_EQ(call.Text().substr(0, 31), "ShowSpellUseHintOnClient(4, 2, ");
            hints.push_back(call.args[2].As<float>());
        }
        EXPECT_EQ(hints, c.hints);
    }
}

TEST_F(TriggerSettlementTest, TheConditionChoosesTheEffectAndItsAmount) {
    // The two branches differ in type and amount, Damage with 4 and HealUnit with 7, so taking the
    // effect from one and the amount from the other would be noticed.
    auto event = BoardBuilder::Event("Either", Timing::UnitEnter, 5, EffectType::Damage, 4);
    event->EffectIfNotMet->Effect = EffectType::HealUnit;
    event->EffectIfNotMet->Param = 7;
    const std::vector<std::pair<EffectCondition, EffectType>> cases = {
        {EffectCondition::None, EffectType::Damage},
        {static_cast<EffectCondition>(1015), EffectType::HealUnit},  // never met
    };
    for (const auto& [condition, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(condition));
        settler.calls.clear();
        // The definition is altered in place, and the event queued next picks the condition up
        // through its name.
        event->Condition = condition;
        Queue("Either");
        Settle();
        ASSERT_EQ(settler.calls.size(), 1u);
        EXPECT_EQ(settler.calls[0].effect, expected);
        EXPECT_EQ(settler.calls[0].amount, expected == EffectType::Damage ? 4 : 7);
    }
}

TEST_F(TriggerSettlementTest, AnEventFollowsItsSubjectOrTakesTheUnitOnItsCell) {
    BoardBuilder::UnitCard(1001, 1, 1);
    BoardBuilder::Event("Go", Timing::UnitEnter, 5, EffectType::Damage);
    board.Unit(1001, 1, 1);
    BattlefieldUnit* mover = board.Last();
    board.Unit(1001, 4, 0);
    BattlefieldUnit* stander = board.Last();
    // The three events share one order and settle in the order they were queued: the mover's, the
    // one for the occupied cell, then the one off the board.
    state.AddTriggeredEffect(std::make_shared<TriggeredEvent>(DBtools::GetEventMod("Go"), 1, 1,
                                                              state.PlayerStates[0], mover->Template, mover));
    Queue("Go", 4, 0);     // no subject: takes the unit standing there
    Queue("Go", 40, -3);   // off the board (server coordinates): no subject
    // The move is made by hand after the event was queued. X and Y must be changed along with the
    // cell, because SettleEffect reads the new position from the unit itself.
    state.SetUnitAt(1, 1, nullptr);
    mover->X = 2;
    mover->Y = 0;
    state.SetUnitAt(2, 0, mover);

    Settle();
    ASSERT_EQ(settler.calls.size(), 3u);
    EXPECT_EQ(settler.calls[0].cell, Vect(2, 0));
    EXPECT_EQ(settler.calls[0].subject, mover);
    EXPECT_EQ(settler.calls[1].cell, Vect(4, 0));
    EXPECT_EQ(settler.calls[1].subject, stander);
    // With no unit to follow, the event keeps the coordinates it was created with.
    EXPECT_EQ(settler.calls[2].cell, Vect(40, -3));
    EXPECT_EQ(settler.calls[2].subject, nullptr);
}

TEST_F(TriggerSettlementTest, NoneAndHighlightCellAreSettledWithoutTheEffectTypes) {
    auto none = BoardBuilder::Event("Quiet", Timing::UnitEnter, 5, EffectType::None);
    none->EffectIfMet->EffectDuration = 3.0f;  // None shows nothing and takes no time
    auto highlight = BoardBuilder::Event("Look", Timing::UnitEnter, 4, EffectType::HighlightCell);
    highlight->EffectIfMet->EffectDuration = 1.25f;
    highlight->EffectIfMet->TriggerFxId = "fx_t";
    highlight->EffectIfMet->TargetFxId = "fx_g";
    highlight->DescriptionParam = 6;
    Queue("Look", 3, 2);
    Queue("Quiet", 1, 0);

    // The highlight's duration of 1.25 plus the half second that Present adds; None contributes no
    // wait although its duration is set to 3.
    EXPECT_EQ(Settle(), (std::vector<float>{1.75f}));
    EXPECT_TRUE(settler.calls.empty());
    std::vector<std::string> lines;
    for (const auto& call : state.CallsOf("Logdebug")) {
        // Filtering by the first argument picks out the line that TriggeredEvent writes for each
        // settled effect. Quiet comes first because its order of 5 is above Look's 4.
        if (!call.args.empty() && call.args[0].ToString() == "结算异能:") {
            lines.push_back(FLogger::Combine(FLogger::Args(call.args)));
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"结算异能:  Quiet  ，类型：  None  ", "结算异能:  Look  ，类型：  HighlightCell  "}));
    ASSERT_EQ(state.CountOf("ShowEffectSettlementOnClient"), 1u);
    EXPECT_EQ(state.CallsOf("ShowEffectSettlementOnClient")[0].Text(),
              "ShowEffectSettlementOnClient(3, 2, 0, EventLook, 6, 2.25, 3, 2, 0)");
    ASSERT_EQ(state.CountOf("ShowEffectOnClient"), 1u);
    EXPECT_EQ(state.CallsOf("ShowEffectOnClient")[0].Text(), "ShowEffectOnClient(3, 2, 0, fx_t)");
    // No target was acted on, so the target fx plays once on the trigger cell.
    ASSERT_EQ(state.CountOf("ShowTargetEffectOnClient"), 1u);
    EXPECT_EQ(state.CallsOf("ShowTargetEffectOnClient")[0].Text(), "ShowTargetEffectOnClient(0, fx_g, 3, 2, 3, 2, 0)");
}

struct FxCase {
    // Selects where the target fx plays; the remaining fields describe the settlement handed to
    // Present and the calls it should cause.
    EffectPlayMode mode;
    // When set, the settlement has no target cells, no hint cells and no side marked as hit, which
    // exercises the fallback to the trigger cell.
    bool emptyLists;
    std::int32_t triggerX;
    // The arguments of the expected calls, in order. In the last five places stand the trigger
    // cell, the cell to play on and the delay.
    std::vector<std::string> targetFx;
};

// The presentation every type shares: where the target fx plays for each play mode, and the final wait.
TEST_F(TriggerSettlementTest, PresentationPlacesTheTargetFxByPlayMode) {
    // The cell delays fit 0.1, plus 0.5 per earlier list entry, plus 0.2 per column away from the
    // middle of the board. Target (1, 2), third in the list and one column out, gives 0.1 + 1.0 +
    // 0.2 = 1.3; hint (5, 2), second and two columns out, gives 0.1 + 0.5 + 0.4 = 1.
    const std::vector<FxCase> cases = {
        {EffectPlayMode::EachTargetCell, false, 2,
         {"(0, tfx, 2, 1, 4, 1, 0.3)", "(0, tfx, 2, 1, 0, -1, 0.6)", "(0, tfx, 2, 1, 1, -1, 0.6)",
          "(0, tfx, 2, 1, 1, 2, 1.3)"}},
        {EffectPlayMode::EachTargetCell, true, 2, {"(0, tfx, 2, 1, 2, 1, 0.1)"}},
        {EffectPlayMode::EachAffectedCell, false, 2, {"(0, tfx, 2, 1, 0, 0, 0.5)", "(0, tfx, 2, 1, 5, 2, 1)"}},
        {EffectPlayMode::TargetRowCentre, false, 2, {"(0, tfx, 2, 1, -1, 2, 0.1)", "(0, tfx, 2, 1, -2, 1, 0.1)"}},
        {EffectPlayMode::TargetRowCentre, true, 4, {"(0, tfx, 4, 1, -2, 1, 0.1)"}},
        {EffectPlayMode::TargetColumnEachCell, false, 2,
         {"(0, tfx, 2, 1, 4, 0, 0.1)", "(0, tfx, 2, 1, 4, 1, 0.1)", "(0, tfx, 2, 1, 4, 2, 0.1)"}},
        {EffectPlayMode::TargetSideCentre, false, 2, {"(0, tfx, 2, 1, 0, -1, 0.1)", "(0, tfx, 2, 1, 1, -1, 0.1)"}},
        {EffectPlayMode::FieldCentre, false, 2, {"(0, tfx, 2, 1, -1, -1, 0.1)"}},
        {static_cast<EffectPlayMode>(9), false, 2, {}},
    };
    auto mod = BoardBuilder::Event("Show", Timing::UnitEnter, 5, EffectType::Damage);
    // A copy, so the fx settings below do not touch the stored definition that the event still
    // refers to.
    EffectData effect = *mod->EffectIfMet;
    effect.TargetFxId = "tfx";
    effect.TargetFxDelay = 0.1f;
    effect.PositionAdvanceInterval = 0.2f;
    effect.SettlePointInterval = 0.5f;
    effect.EffectDuration = 1.0f;
    for (const FxCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        state.Clear();
        effect.FxPlayMode = c.mode;
        TriggeredEvent event(mod, c.triggerX, 1, state.PlayerStates[0], nullptr, nullptr);
        EffectSettlement settlement;
        settlement.HadEffect = true;
        if (!c.emptyLists) {
            // The middle entry names no cell. Its turn plays on the two sides marked as hit
            // instead, at 0.1 + 0.5 = 0.6, and it still counts as an entry for the timing of the
            // next.
            settlement.TargetCells = {Vect(4, 1), std::nullopt, Vect(1, 2)};
            settlement.HintCells = {Vect(0, 0), Vect(5, 2)};
            // Both sides are marked, so modes that play per side show two calls; in the expected
            // text they appear as (0, -1) and (1, -1).
            settlement.LeftSideHit = true;
            settlement.RightSideHit = true;
        }
        // Present is called directly, without queue or settler, so a row tests nothing but the
        // presentation.
        const float result = EffectSettler::Present(state, effect, event, settlement);
        std::vector<std::string> targetFx;
        for (const auto& call : state.CallsOf("ShowTargetEffectOnClient")) {
            targetFx.push_back(call.Text().substr(std::string("ShowTargetEffectOnClient").size()));
        }
        // With the row mode, targets (4, 1) and (1, 2) give (-2, 1) and (-1, 2), the left side's
        // row first. The column mode covers the three rows of the first target's column 4 and
        // leaves out column 1. A mode outside the known ones plays no target fx.
        EXPECT_EQ(targetFx, c.targetFx);
        // The duration, half a second once it is above 0, and the interval per target cell.
        EXPECT_FLOAT_EQ(result, c.emptyLists ? 1.5f : 3.0f);
        EXPECT_EQ(state.CountOf("ShowEffectSettlementOnClient"), 1u);
    }
}

TEST_F(TriggerSettlementTest, PresentationOfNothingDoneShowsOnlyASpellsHint) {
    const auto spell = BoardBuilder::SupportCard(2001, "Show");
    auto mod = BoardBuilder::Event("Show", Timing::SpellEnter, 5, EffectType::Damage);
    EffectData effect = *mod->EffectIfMet;
    effect.EffectDuration = 0.75f;
    for (const bool fromSpell : {true, false}) {
        SCOPED_TRACE(fromSpell);
        state.Clear();
        TriggeredEvent event(mod, 1, 1, state.PlayerStates[0], fromSpell ? spell : nullptr, nullptr);
        // HadEffect is left at its default, so the settlement counts as having done nothing.
        EffectSettlement settlement;
        // For a spell the duration still counts, 0.75 + 0.5 = 1.25, and the settlement is shown
        // once; without a spell card there is neither wait nor display.
        EXPECT_FLOAT_EQ(EffectSettler::Present(state, effect, event, settlement), fromSpell ? 1.25f : 0.0f);
        EXPECT_EQ(state.CountOf("ShowEffectSettlementOnClient"), fromSpell ? 1u : 0u);
        EXPECT_EQ(state.CountOf("ShowEffectOnClient"), 0u);
    }
}

TEST_F(TriggerSettlementTest, OtherTypesGoToTheRulesSettlerWhenNoneIsSet) {
    // Undoes what the fixture set up, so that Settler() falls back to the shared rules and the
    // damage is really dealt.
    state.effectSettler = nullptr;
    BoardBuilder::Event("Hit", Timing::UnitEnter, 5, EffectType::Damage, 2);
    BoardBuilder::UnitCard(1001, 1, 5);
    board.Unit(1001, 3, 1);
    Queue("Hit", 3, 1);
    // Created before the settlement, so that an error logged while the rules run would be counted.
    engine::test::ConsoleCapture console;
    Settle();
    // The rules' own settlement dealt the damage.
    EXPECT_EQ(board.At(3, 1)->Data.Life, 3);
    EXPECT_EQ(console.Count(engine::LogKind::Error), 0);
    EXPECT_TRUE(state.TriggeredEvents.empty());
}

// ---- Firing units ----

TEST_F(TriggerSettlementTest, BindingsFireForTheUnitOnTheCellWithThatUnitsPlayerCellAndCard) {
    BoardBuilder::Event("Cheer", Timing::UnitEnter, 5, EffectType::AddAttack);
    auto lead = BoardBuilder::UnitCard(1001, 1, 1);
    // The card is bound before its unit is placed, because placing the unit is what puts the
    // binding on the cells.
    BoardBuilder::Bind(*lead, &BoundTriggerEffects::EffectWholeField, "Cheer");
    BoardBuilder::UnitCard(1002, 1, 1);
    board.Unit(1001, 1, 1);
    BattlefieldUnit* owner = board.Last();
    board.Unit(1002, 4, 2);
    BattlefieldUnit* enemy = board.Last();

    state.TriggerUnitAbility(enemy, Timing::UnitEnter);
    state.TriggerUnitAbility(enemy, Timing::UnitDeath);  // no binding of that timing
    state.TriggerUnitAbility(owner, Timing::UnitEnter);  // a whole-field binding skips its own cell
    ASSERT_EQ(state.TriggeredEvents.size(), 1u);
    const TriggeredEvent& event = *state.TriggeredEvents[0];
    // The binding comes from player 0's unit, but the event belongs to player 1, whose unit stands
    // on the cell and triggered it.
    EXPECT_EQ(event.OwenPlayer, state.PlayerStates[1]);
    EXPECT_EQ(Vect(event.TriggerX, event.TriggerY), Vect(4, 2));
    EXPECT_EQ(event.RelatedCard.get(), enemy->Template.get());
    EXPECT_EQ(event.SubjectUnit, enemy);
    EXPECT_EQ(FiredNames(), (std::vector<std::string>{"Cheer"}));
    // In the joined text each argument is followed by two spaces, which accounts for the gaps and
    // the trailing blanks.
    EXPECT_EQ(FLogger::Combine(FLogger::Args(state.CallsOf("Logdebug")[0].args)),
              "U1002  (x  4  y  2  )，触发异能：  Cheer  ");
}

TEST_F(TriggerSettlementTest, AOneShotBindingFiresOnceForItsOwnerAcrossUnits) {
    BoardBuilder::Event("Once", Timing::UnitEnter, 5, EffectType::AddAttack)->OneShot = true;
    BoardBuilder::Event("Every", Timing::UnitEnter, 5, EffectType::AddAttack);
    BoardBuilder::UnitCard(1001, 1, 1);
    board.Unit(1001, 0, 0);
    BattlefieldUnit* owner = board.Last();
    board.Unit(1001, 0, 1);
    BattlefieldUnit* first = board.Last();
    board.Unit(1001, 1, 0);
    BattlefieldUnit* second = board.Last();
    for (const Vect cell : {Vect(0, 1), Vect(1, 0)}) {
        // Both cells carry the same owner's bindings, so a one-shot used up on the first cell must
        // also be silent on the second.
        board.Binding(cell.X, cell.Y, "Once", owner).Binding(cell.X, cell.Y, "Every", owner);
    }
    board.Binding(0, 1, "Once", nullptr);  // without an owner there is no record: it fires every time

    state.TriggerUnitAbility(first, Timing::UnitEnter);
    state.TriggerUnitAbility(second, Timing::UnitEnter);
    state.TriggerUnitAbility(first, Timing::UnitEnter);
    // The first unit fires Once, Every and the ownerless Once. The second fires Every alone, as
    // the owner's Once is used up. The first unit's second turn gives Every and the ownerless Once
    // again.
    EXPECT_EQ(FiredNames(), (std::vector<std::string>{"Once", "Every", "Once", "Every", "Every", "Once"}));
    EXPECT_EQ(owner->TriggeredEvents, (std::vector<std::string>{"Once"}));
    EXPECT_TRUE(first->TriggeredEvents.empty());
    // The record is the owner's, the event the trigger unit's.
    EXPECT_EQ(state.TriggeredEvents.back()->SubjectUnit, first);
}

struct DeathCase {
    const char* label;
    std::int32_t silence;
    std::int32_t inheritance;
    // Compared with the pending list after that has been reversed, so the names read in the order
    // they would settle.
    std::vector<std::string> pending;  // in list order
};

TEST_F(TriggerSettlementTest, ADyingUnitPassesItsInheritanceUnlessSilenced) {
    // Silence blocks both parts at once: the inheritance event and the unit's own death binding.
    // Without inheritance the binding fires alone.
    const std::vector<DeathCase> cases = {
        {"inheritance", 0, 2, {"LastWords", "传承"}},
        {"silenced with inheritance", 1, 2, {}},
        {"no inheritance", 0, 0, {"LastWords"}},
    };
    BoardBuilder::Event("LastWords", Timing::UnitDeath, 20, EffectType::Damage);
    auto card = BoardBuilder::UnitCard(1001, 1, 1);
    BoardBuilder::Bind(*card, &BoundTriggerEffects::EffectSelf1, "LastWords");
    for (const DeathCase& c : cases) {
        SCOPED_TRACE(c.label);
        ResetBoard();
        board.Unit(1001, 2, 1).Set(&UnitData::Silence, c.silence).Set(&UnitData::Inheritance, c.inheritance);
        state.TriggerUnitAbility(board.Last(), Timing::UnitDeath);
        // 15 settles after 20: the inheritance event stands first.
        std::vector<std::string> pending = PendingNames();
        // The list holds 15 before 20; turning it round puts LastWords, the first to settle, at
        // the front.
        std::reverse(pending.begin(), pending.end());
        EXPECT_EQ(pending, c.pending);
    }
}

TEST_F(TriggerSettlementTest, TheInheritanceEventCarriesExactlyItsFields) {
    BoardBuilder::UnitCard(1001, 1, 1);
    board.Unit(1001, 4, 1).Set(&UnitData::Inheritance, 3);
    BattlefieldUnit* unit = board.Last();
    state.TriggerUnitAbility(unit, Timing::UnitDeath);
    ASSERT_EQ(state.TriggeredEvents.size(), 1u);
    const TriggeredEvent& event = *state.TriggeredEvents[0];

    // Fields not set here keep their defaults and are compared too. OneShot, Condition,
    // ValueSource and FxPlayMode are among them, so changing one of those defaults would also show
    // up as a difference.
    EventMod expected;
    expected.Name = "传承";
    expected.DescriptionText = "异能提示_传承";
    // The level of 3 appears twice, in the description and in the effect's Param below.
    expected.DescriptionParam = 3;
    expected.SettleOrder = 15;
    expected.EffectIfMet = std::make_shared<EffectData>();
    expected.EffectIfMet->Effect = EffectType::Inheritance;
    expected.EffectIfMet->Range = EffectRange::Cross;
    expected.EffectIfMet->Side = AffectedSide::Own;
    expected.EffectIfMet->Mode = RangeSelectMode::Random1InRange;
    expected.EffectIfMet->Param = 3;
    expected.EffectIfMet->EffectDuration = 2.1f;
    expected.EffectIfMet->SettlePointDelay = 1.0f;
    expected.EffectIfNotMet = std::make_shared<EffectData>();
    // An empty text means that no field differs; otherwise the failure message carries the
    // difference.
    EXPECT_EQ(FieldDiff(expected, *event.Mod), "");
    EXPECT_EQ(Vect(event.TriggerX, event.TriggerY), Vect(4, 1));
    EXPECT_EQ(event.OwenPlayer, state.PlayerStates[1]);
    EXPECT_EQ(event.SubjectUnit, unit);
    EXPECT_EQ(event.RelatedCard.get(), unit->Template.get());
    ASSERT_EQ(state.CountOf("Logdebug"), 1u);
    EXPECT_EQ(FLogger::Combine(FLogger::Args(state.Calls()[0].args)), "U1001  x  4  y  1    触发传承  ");
}

TEST_F(TriggerSettlementTest, TriggerAbilitiesVisitsTheBoardColumnByColumn) {
    BoardBuilder::Event("Hello", Timing::UnitRoundEnd, 5, EffectType::AddAttack);
    auto card = BoardBuilder::UnitCard(1001, 1, 1);
    BoardBuilder::Bind(*card, &BoundTriggerEffects::EffectSelf1, "Hello");
    // The units are placed in an order unlike the expected one, so the result can only come from
    // the way the board is scanned.
    for (const Vect cell : {Vect(5, 0), Vect(0, 2), Vect(0, 1), Vect(3, 1)}) board.Unit(1001, cell.X, cell.Y);
    // A silenced unit with the same binding, whose cell must be missing from the result.
    board.Unit(1001, 2, 2).Set(&UnitData::Silence, 1);
    state.TriggerAbilities(Timing::UnitRoundEnd);
    std::vector<Vect> cells;
    for (const auto& call : state.CallsOf("Logdebug")) {
        // Arguments 2 and 4 of the firing line are the column and the row.
        cells.emplace_back(call.args[2].As<std::int32_t>(), call.args[4].As<std::int32_t>());
    }
    EXPECT_EQ(cells, (std::vector<Vect>{{0, 1}, {0, 2}, {3, 1}, {5, 0}}));
}

TEST_F(TriggerSettlementTest, UnknownOrEmptyNamesFireNothing) {
    BoardBuilder::UnitCard(1001, 1, 1);
    board.Unit(1001, 0, 0);
    state.TriggerEffect(state.PlayerStates[0], "", 0, 0, board.Last()->Template);
    state.TriggerEffect(state.PlayerStates[0], "NoSuchEvent", 0, 0, board.Last()->Template);
    EXPECT_TRUE(state.TriggeredEvents.empty());
    // The firing line is written only after the definition has been found, so neither call leaves
    // one.
    EXPECT_EQ(state.CountOf("Logdebug"), 0u);
}

// ---- Spells ----

struct MultiCastCase {
    const char* label;
    // Player 0 casts in every row, so column 1 is the caster's side and column 4 the opponent's.
    std::int32_t doubleCastColumn;  // of the DoubleCast unit
    std::int32_t silence;
    std::vector<std::string> fired;
};

TEST_F(TriggerSettlementTest, DoubleCastQueuesBothEffectsTwice) {
    const std::vector<MultiCastCase> cases = {
        {"own unit", 1, 0, {"E1", "E2", "E1", "E2"}},
        {"own silenced unit", 1, 1, {"E1", "E2"}},
        {"enemy unit", 4, 0, {"E1", "E2"}},
    };
    BoardBuilder::Event("E1", Timing::SpellEnter, 5, EffectType::Damage);
    BoardBuilder::Event("E2", Timing::SpellEnter, 5, EffectType::Damage);
    BoardBuilder::SupportCard(2001, "E1", "E2");
    BoardBuilder::UnitCard(1001, 1, 1);
    for (const MultiCastCase& c : cases) {
        SCOPED_TRACE(c.label);
        ResetBoard();
        board.Unit(1001, c.doubleCastColumn, 0).Set(&UnitData::DoubleCast, 1).Set(&UnitData::Silence, c.silence);
        board.Plan(0, 2001, 4, 1);
        state.TriggerSpells(Timing::SpellEnter);
        // The order E1, E2, E1, E2 shows that the pair is repeated as a whole, not each effect
        // doubled in place.
        EXPECT_EQ(FiredNames(), c.fired);
        EXPECT_TRUE(state.PlayerStates[0]->RoundDeployPlan.empty());
        for (const auto& event : state.TriggeredEvents) {
            EXPECT_EQ(Vect(event->TriggerX, event->TriggerY), Vect(4, 1));
            EXPECT_EQ(event->SubjectUnit, nullptr);  // a spell has no subject, even on an occupied cell
        }
    }
}

struct SpellTimingCase {
    const char* label;
    bool resolveAtRoundEnd;
    Timing timing;
    bool fires;
};

TEST_F(TriggerSettlementTest, ASpellResolvesOnlyAtItsOwnTimingAndWaitsInThePlanOtherwise) {
    const std::vector<SpellTimingCase> cases = {
        {"enter spell at enter", false, Timing::SpellEnter, true},
        {"enter spell at round end", false, Timing::SpellRoundEnd, false},
        {"round-end spell at enter", true, Timing::SpellEnter, false},
        {"round-end spell at round end", true, Timing::SpellRoundEnd, true},
    };
    // The event is declared for SpellEnter but is fired at the round end too: the card's flag
    // decides when a spell resolves, not the timing of its event.
    BoardBuilder::Event("E1", Timing::SpellEnter, 5, EffectType::Damage);
    for (const SpellTimingCase& c : cases) {
        SCOPED_TRACE(c.label);
        ResetBoard();
        BoardBuilder::SupportCard(2001, "E1", "", c.resolveAtRoundEnd);
        // One unit entry stands before two spells, so a correct clean-up leaves exactly the first
        // entry.
        board.Plan(1, 1001, 0, 0, true).Plan(1, 2001, 1, 2).Plan(1, 2001, 2, 2);
        state.TriggerSpells(c.timing);
        const auto& plan = state.PlayerStates[1]->RoundDeployPlan;
        // Each spell has an empty second effect, so two spells give two events.
        EXPECT_EQ(state.TriggeredEvents.size(), c.fires ? 2u : 0u);
        // Unit plans are left for the deployment; spells leave the plan when they resolve.
        EXPECT_EQ(plan.size(), c.fires ? 1u : 3u);
        EXPECT_TRUE(plan.front().IsUnit);
        if (c.fires) {
            const auto lines = state.CallsOf("Logdebug");
            // The closing line of a resolved spell names the timing in words, which covers the
            // name lookup as well.
            EXPECT_EQ(FLogger::Combine(FLogger::Args(lines.back().args)),
                      std::string("P1  ") + (c.timing == Timing::SpellEnter ? "SpellEnter" : "SpellRoundEnd") +
                          "  ，触发：  S2001  ");
        }
    }
}

TEST_F(TriggerSettlementTest, ARoundEndSpellStaysInThePlanThroughSpellEnter) {
    BoardBuilder::Event("Late", Timing::SpellRoundEnd, 5, EffectType::Damage);
    BoardBuilder::SupportCard(2001, "Late", "", true);
    board.Plan(0, 2001, 3, 1);
    // At this timing the spell must be passed over without being marked, otherwise the second call
    // would find the plan empty.
    state.TriggerSpells(Timing::SpellEnter);
    EXPECT_TRUE(state.TriggeredEvents.empty());
    ASSERT_EQ(state.PlayerStates[0]->RoundDeployPlan.size(), 1u);
    state.TriggerSpells(Timing::SpellRoundEnd);
    EXPECT_EQ(FiredNames(), (std::vector<std::string>{"Late"}));
    EXPECT_TRUE(state.PlayerStates[0]->RoundDeployPlan.empty());
}

TEST_F(TriggerSettlementTest, ResolvingASpellLowersTheCostsThatCountSpells) {
    BoardBuilder::Event("E1", Timing::SpellEnter, 5, EffectType::Damage);
    BoardBuilder::SupportCard(2001, "E1");
    BoardBuilder::UnitCard(1001, 1, 1)->CostModifier = CostModifierType::MinusOnePerSpellResolved;
    BoardBuilder::UnitCard(1002, 1, 1)->CostModifier = CostModifierType::MinusOnePerRound;
    // Hand cards get consecutive keys across both players: 0 and 1 for player 0, then 2 for player
    // 1.
    board.Hand(0, {1001, 1002}).Hand(1, {1001});
    board.Plan(0, 2001, 4, 0).Plan(0, 2001, 4, 1);
    state.TriggerSpells(Timing::SpellEnter);
    // Two spells resolve, each taking one off. The second card counts rounds and the third lies in
    // the opponent's hand, so both stay at 0.
    EXPECT_EQ(state.PlayerStates[0]->CardInHand.Item(0)->CostModifier, -2);
    EXPECT_EQ(state.PlayerStates[0]->CardInHand.Item(1)->CostModifier, 0);
    EXPECT_EQ(state.PlayerStates[1]->CardInHand.Item(2)->CostModifier, 0);
    // Every hand card of the caster is refreshed once per spell.
    EXPECT_EQ(state.CountOf("UpdateHandCostsOnClient"), 4u);
}

struct ReturnOrderCase {
    const char* label;
    std::string effect1;
    std::string effect2;
    std::int32_t order;
};

TEST_F(TriggerSettlementTest, TheSpellReturnEventTakesItsOrderFromTheSpellsEvents) {
    BoardBuilder::Event("E1", Timing::SpellEnter, 4);
    BoardBuilder::Event("E2", Timing::SpellEnter, 6);
    // An empty or unknown first name passes the choice on to the second event, giving 6 instead of
    // 4. The default of 99 remains when neither name yields a definition.
    const std::vector<ReturnOrderCase> cases = {
        {"first event", "E1", "E2", 4},
        {"second event", "", "E2", 6},
        {"no event", "", "", 99},
        {"unknown first event", "Missing", "E2", 6},
    };
    for (const ReturnOrderCase& c : cases) {
        SCOPED_TRACE(c.label);
        const auto card = BoardBuilder::SupportCard(2007, c.effect1, c.effect2);
        // The method is static and needs only the card, so no spell has to be cast.
        const auto mod = BattleState::CreateReturnEffectFromSpell(*card);
        EXPECT_EQ(mod->SettleOrder, c.order);
        EXPECT_EQ(mod->Name, "");
        EXPECT_EQ(mod->Condition, EffectCondition::None);
        ASSERT_TRUE(mod->EffectIfMet && mod->EffectIfNotMet);
        EXPECT_EQ(mod->EffectIfMet->Effect, EffectType::SelfGainFixedCard);
        EXPECT_EQ(mod->EffectIfMet->ValueSource, EffectValueSource::Fixed);
        EXPECT_EQ(mod->EffectIfMet->Param, 2007);
        EXPECT_TRUE(mod->EffectIfMet->NoTriggerHint);
        EXPECT_FLOAT_EQ(mod->EffectIfMet->EffectDuration, 0.5f);
        EXPECT_EQ(mod->EffectIfNotMet->Effect, EffectType::None);
    }
}

TEST_F(TriggerSettlementTest, ASpellReturnsThroughTheFirstReturningUnitOfItsCaster) {
    BoardBuilder::Event("E1", Timing::SpellEnter, 5, EffectType::Damage);
    BoardBuilder::SupportCard(2001, "E1");
    BoardBuilder::UnitCard(1001, 1, 1);
    board.Unit(1001, 4, 0).Set(&UnitData::ReturnsToHandAfterSpell, 1);  // the enemy's
    board.Unit(1001, 1, 2).Set(&UnitData::ReturnsToHandAfterSpell, 1).Set(&UnitData::Silence, 1);
    BattlefieldUnit* returner = board.Last();  // silence is not tested
    // This unit also returns spells, but the search goes by column before row, so (1, 2) is found
    // ahead of (2, 0).
    board.Unit(1001, 2, 0).Set(&UnitData::ReturnsToHandAfterSpell, 1);
    board.Plan(0, 2001, 5, 1);
    state.TriggerSpells(Timing::SpellEnter);

    ASSERT_EQ(state.TriggeredEvents.size(), 2u);
    // E1 and the return share order 5, so the newer return stands in front and settles after the
    // spell's effect.
    const TriggeredEvent& back = *state.TriggeredEvents[0];  // the newest of the two order-5 events
    EXPECT_EQ(back.Mod->EffectIfMet->Effect, EffectType::SelfGainFixedCard);
    EXPECT_EQ(back.SubjectUnit, returner);
    // The cell is the one the spell was aimed at, not the returning unit's, even though that unit
    // is the subject.
    EXPECT_EQ(Vect(back.TriggerX, back.TriggerY), Vect(5, 1));
    EXPECT_EQ(back.OwenPlayer, state.PlayerStates[0]);
    EXPECT_EQ(back.RelatedCard->ID, 2001);
    bool logged = false;
    for (const auto& call : state.CallsOf("Logdebug")) logged = logged || call.Text() == "Logdebug(触发法术释放后回手)";
    EXPECT_TRUE(logged);
}

TEST_F(TriggerSettlementTest, APlanCardThatIsNoSpellIsSkippedWithAnErrorAndCleared) {
    BoardBuilder::Event("E1", Timing::SpellEnter, 5, EffectType::Damage);
    BoardBuilder::SupportCard(2001, "E1");
    BoardBuilder::UnitCard(1001, 1, 1);
    // An id with no card, a unit card entered as a spell, and a proper spell aimed off the board.
    // The third must still resolve after the two rejected ones.
    board.Plan(0, 777777, 1, 1).Plan(0, 1001, 1, 1).Plan(0, 2001, 9, -4);
    engine::test::ConsoleCapture console;
    state.TriggerSpells(Timing::SpellEnter);
    EXPECT_TRUE(console.Contains("777777", engine::LogKind::Error));
    EXPECT_TRUE(console.Contains("plan card 1001", engine::LogKind::Error));
    // Rejected entries leave the plan as well; if they stayed, each later call would report them
    // again.
    EXPECT_TRUE(state.PlayerStates[0]->RoundDeployPlan.empty());
    EXPECT_EQ(FiredNames(), (std::vector<std::string>{"E1"}));
    // The good spell's cell is off the board: it settles with no subject and no board read goes wrong.
    Settle();
    ASSERT_EQ(settler.calls.size(), 1u);
    EXPECT_EQ(settler.calls[0].cell, Vect(9, -4));
    EXPECT_EQ(settler.calls[0].subject, nullptr);
}

// ---- The test board itself, which the rules' tables stand on ----

TEST(BoardBuilderTest, BuildsThePositionWithoutRunningAnyRule) {
    battle::test::TestBattle battle;
    BoardBuilder::Event("Near", Timing::UnitEnter, 5);
    auto card = BoardBuilder::UnitCard(1001, 2, 3, RaceEnum::Zen);
    // The binding reaches the cells above and below the unit, so a unit on (4, 1) puts it on (4,
    // 0) and (4, 2).
    BoardBuilder::Bind(*card, &BoundTriggerEffects::EffectAboveAndBelow, "Near");
    battle.board.Counter(&BattleState::CardSerial, 10)
        .Unit(1001, 4, 1)
        .Set(&UnitData::Attack, 7)
        .Mark(&BattlefieldUnit::KillMark, true)
        .Mark(&BattlefieldUnit::DamageTakenThisRound, 2)
        .Hand(1, {1001, 1001})
        .Frozen(2, 0)
        .Frozen(2, 0)
        .Frozen(5, 2)
        .RoundDeaths(0, {1001, 1001})
        .Seed(9);
    BattlefieldUnit* unit = battle.board.At(4, 1);
    ASSERT_EQ(unit, battle.board.Last());
    EXPECT_FALSE(unit->HasLeft);
    EXPECT_EQ(unit->Data.Attack, 7);
    EXPECT_EQ(unit->Data.Life, 3);
    EXPECT_TRUE(unit->KillMark);
    EXPECT_EQ(unit->DamageTakenThisRound, 2);
    EXPECT_EQ(battle.state.PlayerStates[1]->UnitCount, 1);
    EXPECT_EQ(battle.state.ContainerAt(4, 0)->Find(Timing::UnitEnter)->size(), 1u);
    EXPECT_EQ(battle.state.ContainerAt(4, 2)->Find(Timing::UnitEnter)->size(), 1u);
    EXPECT_EQ(battle.state.PlayerStates[1]->CardInHand.Keys().size(), 2u);
    // The serial was set to 10, so the two hand cards take 10 and 11 and the next free number is
    // 12.
    EXPECT_EQ(battle.state.PlayerStates[1]->CardInHand.Item(11)->ID, 1001);
    EXPECT_EQ(battle.state.CardSerial, 12);
    // Cell (2, 0) is frozen twice but counted once; together with (5, 2) that makes one frozen
    // cell per side.
    EXPECT_EQ(battle.state.FrozenCellCount, 2);
    EXPECT_EQ(battle.state.SideFrozenCellCounts, (std::array<std::int32_t, 2>{1, 1}));
    EXPECT_EQ(battle.state.RoundDeathCount, 2);
    EXPECT_EQ(battle.core.randomFactory.seed, RandomFactory(9).seed);
    // No recorded call at all means that the position was set up without going through the
    // recorded battle operations.
    EXPECT_TRUE(battle.state.Calls().empty());
    // A card id without a definition and a column beyond the board are refused with an exception,
    // so a mistake in a test's setup does not go unnoticed.
    EXPECT_THROW(battle.board.Unit(424242, 0, 0), std::invalid_argument);
    EXPECT_THROW(battle.board.Unit(1001, 6, 0), std::invalid_argument);
}

// ---- The game result ----

class FixedMillisecond : public BattleServicesDouble {
public:
    explicit FixedMillisecond(std::int32_t ms) : ms_(ms) {}
    // The tie-break seeds its generator from this value, so fixing it makes the draw repeatable.
    std::int32_t LocalMilliseconds() const override { return ms_; }

private:
    std::int32_t ms_;
};

struct ResultCase {
    std::int32_t life0;
    std::int32_t life1;
    bool decided;
    // Stays empty where the game goes on, matching the empty text used when no call was recorded.
    std::string gameOver;
};

TEST(SettleGameResultTest, ALifeAtZeroGivesTheOtherPlayerTheWin) {
    const std::vector<ResultCase> cases = {
        {0, 5, true, "GameOver(1, 2)"},  {5, 0, true, "GameOver(0, 2)"}, {-3, 1, true, "GameOver(1, 2)"},
        {1, -7, true, "GameOver(0, 2)"}, {5, 5, false, ""},              {1, 1, false, ""},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.life0 << " / " << c.life1);
        // A new battle for each row, so the end of one game has no effect on the next.
        battle::test::TestBattle battle;
        battle.board.Seed(5).Life(0, c.life0).Life(1, c.life1);
        EXPECT_EQ(battle.state.SettleGameResult(), c.decided);
        const auto calls = battle.state.CallsOf("GameOver");
        EXPECT_EQ(calls.empty() ? std::string() : calls[0].Text(), c.gameOver);
        EXPECT_EQ(battle.state.CountOf("Logdebug"), 0u);  // no draw
        // The seed is still the one set above, which shows that a clear result neither draws a
        // number nor replaces the generator.
        EXPECT_EQ(battle.core.randomFactory.seed, RandomFactory(5).seed);
    }
}

TEST(SettleGameResultTest, BothLivesGoneDrawTheWinnerFromTheClocksMillisecond) {
    // Must match the tag in the settlement code character for character, since the whole log line
    // is compared below.
    constexpr const char* kTag = "游戏结束原因.平局随机胜负  ==  获取随机数 == BattleState == 2125 == ";
    for (const std::int32_t ms : {0, 123, 998}) {
        SCOPED_TRACE(ms);
        FixedMillisecond clock(ms);
        BattleSystemCore core(clock);
        // Starts from another seed than any of the tested milliseconds, so the comparison at the
        // end can tell whether the generator was replaced.
        core.randomFactory = RandomFactory(42);
        RecordingBattleState state(core);
        BoardBuilder board(state);
        board.Life(0, 0).Life(1, -2);

        // Repeats the expected steps on a separate generator: seed with the millisecond, then draw
        // once below 2.
        RandomFactory expected(ms);
        const std::int32_t winner = expected.NextInt(2);
        EXPECT_TRUE(state.SettleGameResult());
        ASSERT_EQ(state.CountOf("GameOver"), 1u);
        EXPECT_EQ(state.CallsOf("GameOver")[0].Text(), "GameOver(" + std::to_string(winner) + ", 6)");
        // Equal seeds after one draw on each side also mean that the tie-break drew exactly once.
        EXPECT_EQ(core.randomFactory.seed, expected.seed);  // the session's generator was replaced
        ASSERT_EQ(state.CountOf("Logdebug"), 1u);
        // The seed in the line is the one after the draw, because expected has already drawn when
        // its seed is printed.
        EXPECT_EQ(FLogger::Combine(FLogger::Args(state.CallsOf("Logdebug")[0].args)),
                  std::string(kTag) + "  " + std::to_string(winner) + "   == bound == " + "  2   == seed == " + "  " +
                      std::to_string(expected.seed) + "  ");
    }
}

}  // namespace TriggerSettlement_test
