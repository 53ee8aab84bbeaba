/*
 * Runs the clash coroutines of BattleState against a recording state and checks which units
 * strike, in what order, and which waits come out. The tests go from the inside out: FindFrontUnit
 * alone, then UnitActions for one row, then the whole ClashProcess, either drained directly or
 * driven by AdvanceTime. Placed units or planned deployments form the input; the call log of the
 * state, the names kept by the settler and the yielded floats form the result. A settler has to be
 * attached to the state before a routine is resumed, and it supplies the delays and side effects
 * that a test scripts for named events.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleServices.h"
#include "battle/BattleState.h"
#include "battle/HandCard.h"
#include "battle/SystemBuffs.h"
#include "config/BattleDataEnums.h"
#include "config/DBtools.h"
#include "config/GameDatas.h"
#include "config/UnitBuffMod.h"
#include "engine/routines/Generator.h"
#include "support/BattleTestDoubles.h"
#include "support/BoardBuilder.h"
#include "support/RecordingBattleState.h"

namespace BattleState_Clash_test {

using battle::test::BoardBuilder;
using battle::test::RecordingBattleState;
using battle::test::RecordingSettler;
using battle::test::TestBattle;
using Timing = AbilityTriggerTiming;

// Tests register this card with BoardBuilder::UnitCard before placing units of it.
constexpr std::int32_t kPlain = 1001;
constexpr std::int32_t kRow = 1;

// A unit placed for a row test; attributes left at 0 keep the card's.
struct UnitSpec {
    // Has no default, so a spec names its column. Columns 0 to 2 are searched by the left side
    // from 2 down, columns 3 to 5 by the right side from 3 up.
    std::int32_t x;
    // Above 0 by default, because the row search passes over units whose attack is 0 or less.
    std::int32_t attack = 2;
    std::int32_t life = 10;
    // From 1 up the unit stays on the board but is never picked as an attacker.
    std::int32_t garrison = 0;
    std::int32_t firstStrike = 0;
    // Attacks on top of the first. With 1, the count after the first attack is 1, which is not
    // greater than 1, so the search stays on the column; after the second it is 2 and the search
    // moves on.
    std::int32_t extraAttacks = 0;
    // Starting value of the round's counter; a 1 stands for an attack made in the first-strike
    // pass, so the normal pass can be tested without running the other one.
    std::int32_t attacksThisRound = 0;
};

class ClashTest : public testing::Test {
protected:
    ClashTest() {
        BoardBuilder::UnitCard(kPlain, 2, 10);
        state.effectSettler = &settler;
    }

    // The returned pointer is used after the routine has run, even for a unit that has left the
    // board by then, as in the test that reads HasLeft.
    BattlefieldUnit* Place(const UnitSpec& shape, std::int32_t y = kRow) {
        board.Unit(kPlain, shape.x, y)
            .Set(&UnitData::Attack, shape.attack)
            .Set(&UnitData::Life, shape.life)
            .Set(&UnitData::Garrison, shape.garrison)
            .Set(&UnitData::FirstStrike, shape.firstStrike)
            .Set(&UnitData::ExtraAttackCount, shape.extraAttacks)
            .Mark(&BattlefieldUnit::AttacksThisRound, shape.attacksThisRound);
        return board.Last();
    }

    // Resumes the routine until it ends and ignores the waits, so no time has to pass. The
    // generator is taken by value and is destroyed on return. A routine held by a tutorial answer
    // that stays true would never end here, which is why the pause test resumes its row by hand.
    static std::vector<float> Drain(engine::Generator<float> routine) {
        std::vector<float> values;
        while (routine.Next()) values.push_back(routine.Current());
        return values;
    }

    // The columns of the units that struck, in order (one entry per attack).
    std::vector<std::int32_t> AttackerColumns() const {
        // Reads X from the recorded unit pointers at the time of this call, not at the time of the
        // strike. Units that died still report their column, as the test with the killed left unit
        // relies on.
        std::vector<std::int32_t> columns;
        for (const auto& call : state.CallsOf("ShowUnitAction")) {
            columns.push_back(static_cast<const BattlefieldUnit*>(call.objects.at(0))->X);
        }
        return columns;
    }

    // Has to stay above state and board: members are initialised in declaration order, and both
    // references are bound to parts of it.
    TestBattle battle;
    RecordingBattleState& state = battle.state;
    BoardBuilder& board = battle.board;
    RecordingSettler settler;
};

// ---- The row search ----

struct FrontCase {
    const char* name;
    std::vector<UnitSpec> units;
    bool firstStrike;
    std::int32_t column;
    // Inclusive: the search still looks at this column.
    std::int32_t lastColumn;
    std::int32_t step;
    std::int32_t foundColumn;  // -99: none
    // The column of the found unit, or one step past lastColumn when there is none: 5 + 1 = 6 on
    // the right, 0 - 1 = -1 on the left. UnitActions keeps this value, so its next search on that
    // side ends without looking at a cell.
    std::int32_t endColumn;
};

// In "attack 0 skipped" the search starts at 3, passes over the unit with attack 0, finds column 4
// empty and returns column 5. The cases cover both directions, both passes and both outcomes,
// since the returned column matters even when no unit is found.
TEST_F(ClashTest, FrontUnitSearchTakesTheFirstUnitAllowedInThePass) {
    const FrontCase cases[] = {
        {"garrison skipped", {{.x = 3, .garrison = 1}, {.x = 4}}, false, 3, 5, 1, 4, 4},
        {"attack 0 skipped", {{.x = 3, .attack = 0}, {.x = 5}}, false, 3, 5, 1, 5, 5},
        {"left side searches down", {{.x = 2, .garrison = 1}, {.x = 0}}, false, 2, 0, -1, 0, 0},
        {"nothing on the left", {{.x = 2, .garrison = 1}, {.x = 1, .attack = 0}}, false, 2, 0, -1, -99, -1},
        {"nothing on the right", {{.x = 4, .attack = -1}}, false, 3, 5, 1, -99, 6},
        {"first-strike pass takes only first strikers", {{.x = 3}, {.x = 4, .firstStrike = 1}}, true, 3, 5, 1, 4, 4},
        {"first-strike pass without one", {{.x = 3}, {.x = 4}}, true, 3, 5, 1, -99, 6},
        {"normal pass skips a first striker that attacked",
         {{.x = 3, .firstStrike = 1, .attacksThisRound = 1}, {.x = 4}},
         false,
         3,
         5,
         1,
         4,
         4},
        {"normal pass takes a first striker that did not attack", {{.x = 3, .firstStrike = 1}}, false, 3, 5, 1, 3, 3},
        {"normal pass takes a plain unit however often it attacked",
         {{.x = 2, .attacksThisRound = 2}},
         false,
         2,
         0,
         -1,
         2,
         2},
        {"the search starts at the given column", {{.x = 3}, {.x = 5}}, false, 4, 5, 1, 5, 5},
    };
    for (const FrontCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new battle for each case, so that units of the case before do not stand in the row.
        TestBattle local;
        BoardBuilder::UnitCard(kPlain, 2, 10);
        // A unit on another row never counts.
        local.board.Unit(kPlain, 3, 0);
        // Life and extra attacks are left out because FindFrontUnit does not read them.
        for (const UnitSpec& shape : c.units) {
            local.board.Unit(kPlain, shape.x, kRow)
                .Set(&UnitData::Attack, shape.attack)
                .Set(&UnitData::Garrison, shape.garrison)
                .Set(&UnitData::FirstStrike, shape.firstStrike)
                .Mark(&BattlefieldUnit::AttacksThisRound, shape.attacksThisRound);
        }
        const BattleState::FrontUnit found =
            local.state.FindFrontUnit(kRow, c.firstStrike, c.column, c.lastColumn, c.step);
        if (c.foundColumn == -99) {
            EXPECT_EQ(found.unit, nullptr);
        } else {
            // Compares addresses, so the unit has to be the very one on that cell and not just one
            // with equal attributes.
            EXPECT_EQ(found.unit, local.state.UnitAt(c.foundColumn, kRow));
        }
        EXPECT_EQ(found.column, c.endColumn);
    }
}

// ---- The attacks of one row ----

struct RowCase {
    const char* name;
    std::vector<UnitSpec> units;
    bool firstStrike;
    std::vector<std::int32_t> attackers;  // columns, in striking order
    // One value per exchange, not per attack: units 4 and 1 striking in the same exchange give a
    // single 1.
    std::vector<float> yields;
};

// In "extra attack" both units strike once; the right count 1 exceeds 0 and its search moves to 5,
// while the left count 1 does not exceed 1 and stays at 2. The second round finds nothing on the
// right, and the left unit strikes alone, which gives 4, 2, 2 and two waits.
TEST_F(ClashTest, RowAttacksRunInTheFixedOrder) {
    const RowCase cases[] = {
        // The right search moves past column 4 after one attack; the left unit has a second one.
        {"extra attack", {{.x = 4}, {.x = 2, .extraAttacks = 1}}, false, {4, 2, 2}, {1, 1}},
        {"garrison and attack 0 skipped",
         {{.x = 3, .garrison = 1}, {.x = 4}, {.x = 2, .attack = 0}, {.x = 1}},
         false,
         {4, 1},
         {1}},
        {"only the right side", {{.x = 5}}, false, {5}, {1}},
        {"first-strike pass", {{.x = 3, .firstStrike = 1}, {.x = 2}}, true, {3}, {1}},
        {"normal pass after it", {{.x = 3, .firstStrike = 1, .attacksThisRound = 1}, {.x = 2}}, false, {2}, {1}},
        {"an empty row", {}, false, {}, {}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestBattle local;
        BoardBuilder::UnitCard(kPlain, 2, 10);
        RecordingSettler localSettler;
        local.state.effectSettler = &localSettler;
        for (const UnitSpec& shape : c.units) {
            local.board.Unit(kPlain, shape.x, kRow)
                .Set(&UnitData::Attack, shape.attack)
                .Set(&UnitData::Life, shape.life)
                .Set(&UnitData::Garrison, shape.garrison)
                .Set(&UnitData::FirstStrike, shape.firstStrike)
                .Set(&UnitData::ExtraAttackCount, shape.extraAttacks)
                .Mark(&BattlefieldUnit::AttacksThisRound, shape.attacksThisRound);
        }
        // Calls the row routine without ClashProcess around it, so the values come out plain and
        // nobody writes them to PhaseElapsed; that is the work of AsWaits.
        const std::vector<float> yields = Drain(local.state.UnitActions(kRow, c.firstStrike));
        std::vector<std::int32_t> attackers;
        for (const auto& call : local.state.CallsOf("ShowUnitAction")) {
            attackers.push_back(static_cast<const BattlefieldUnit*>(call.objects.at(0))->X);
        }
        EXPECT_EQ(attackers, c.attackers);
        EXPECT_EQ(yields, c.yields);
        // The first-strike hint comes once per first striker, on its first attack of the first-strike pass.
        EXPECT_EQ(local.state.CountOf("ShowPassiveAbilityHintOnClient"), c.firstStrike ? c.attackers.size() : 0u);
    }
}

// The right unit deals 5 to a unit with 1 life, yet the left one still deals its 3, so the right
// unit ends at 10 - 3 = 7. This holds as long as deaths are settled after both strikes and the
// animation wait.
TEST_F(ClashTest, TheLeftUnitStrikesBackAfterTheRightOneHasKilledIt) {
    BattlefieldUnit* right = Place({.x = 3, .attack = 5, .life = 10});
    BattlefieldUnit* left = Place({.x = 2, .attack = 3, .life = 1});

    const std::vector<float> yields = Drain(state.UnitActions(kRow, false));

    EXPECT_EQ(AttackerColumns(), (std::vector<std::int32_t>{3, 2}));
    EXPECT_EQ(right->Data.Life, 7);
    // The death was settled after the exchange: the left unit is off the board and the row ended.
    EXPECT_TRUE(left->HasLeft);
    EXPECT_EQ(state.UnitAt(2, kRow), nullptr);
    // Guards front(), which is undefined on an empty vector. Just the first wait is pinned, that
    // of the exchange; what the settlement of the death yields afterwards is left open.
    ASSERT_FALSE(yields.empty());
    EXPECT_EQ(yields.front(), 1.0f);
}

// The hint needs an attack count of exactly 1, so it depends on CountAttack running before Strike.
// The text also pins the order of the arguments: column 4, then row 1.
TEST_F(ClashTest, FirstStrikeHintNamesTheStrikersCell) {
    Place({.x = 4, .firstStrike = 1});
    Drain(state.UnitActions(kRow, true));
    const auto hints = state.CallsOf("ShowPassiveAbilityHintOnClient");
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].Text(), "ShowPassiveAbilityHintOnClient(4, 1, 头顶提示_先攻, 0)");
}

// A before-attack effect that settled something makes the row search again before anyone strikes; the
// flags keep the effects from firing a second time. With nothing settled the found units strike at once.
TEST_F(ClashTest, SettledBeforeAttackEffectMakesTheRowSearchAgain) {
    struct Case {
        const char* name;
        bool retreat;  // the effect takes the right front unit off the board
        std::vector<std::int32_t> attackers;
        std::vector<float> yields;
    };
    // When the front unit retreats, the 0.4 is the delay of Brace; the search then starts again at
    // column 3, finds the unit at 4 and lets it strike with the left one. When the row is
    // unchanged, the same search finds column 3 again, and the unit at 4 strikes alone afterwards
    // because the left side has used its attack.
    const Case cases[] = {
        // The unit behind strikes at once, with the left unit.
        {"front unit retreats", true, {4, 2}, {0.4f, 1}},
        // The front unit strikes first; the unit behind it has its turn in the next exchange.
        {"row unchanged", false, {3, 2, 4}, {0.4f, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBattle local;
        RecordingSettler localSettler;
        local.state.effectSettler = &localSettler;
        auto guard = BoardBuilder::UnitCard(2001, 2, 10);
        BoardBuilder::Event("Brace", Timing::UnitBeforeAttack, 1, EffectType::Damage, 1);
        // Bound to the card of the front unit alone, so the other two units set their flags
        // without settling anything and do not cause a further search.
        BoardBuilder::Bind(*guard, &BoundTriggerEffects::EffectSelf1, "Brace");
        BoardBuilder::UnitCard(kPlain, 2, 10);
        localSettler.delays["Brace"] = 0.4f;
        BattlefieldUnit* front = local.board.Unit(2001, 3, kRow).Last();
        BattlefieldUnit* behind = local.board.Unit(kPlain, 4, kRow).Last();
        BattlefieldUnit* left = local.board.Unit(kPlain, 2, kRow).Last();
        if (c.retreat) {
            // Runs while Brace is being settled, between the first search and the strike. It
            // captures the unit's pointer, so the unit has to be placed before the action is set.
            localSettler.actions["Brace"] = [front](BattleState& s, TriggeredEvent&) {
                s.UnitLeave(front, UnitLeaveDisplayEnum::None, 0);
            };
        }

        const std::vector<float> yields = Drain(local.state.UnitActions(kRow, false));

        std::vector<std::int32_t> attackers;
        for (const auto& call : local.state.CallsOf("ShowUnitAction")) {
            attackers.push_back(static_cast<const BattlefieldUnit*>(call.objects.at(0))->X);
        }
        EXPECT_EQ(attackers, c.attackers);
        // A single entry, although the unchanged row finds the front unit twice:
        // BeforeAttackAbilityFired blocks the second trigger.
        EXPECT_EQ(localSettler.Names(), std::vector<std::string>{"Brace"});
        EXPECT_EQ(yields, c.yields);
        EXPECT_TRUE(front->BeforeAttackAbilityFired);
        EXPECT_TRUE(left->BeforeAttackAbilityFired);
        // The unit behind is flagged in both cases, once the search reaches it: after the retreat,
        // or in the second exchange.
        EXPECT_TRUE(behind->BeforeAttackAbilityFired);
    }
}

// The routine asks again on each resume, so the answer can be switched between two calls of Next.
// While it is true, each resume yields 0 and nobody strikes; the first resume after the switch
// carries out the exchange and yields its 1.
TEST_F(ClashTest, TutorialPauseHoldsTheExchangeFrameByFrame) {
    Place({.x = 3});
    Place({.x = 2});
    state.PreAttackTutorialAnswer = true;
    engine::Generator<float> row = state.UnitActions(kRow, false);
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(row.Next());
        EXPECT_EQ(row.Current(), 0.0f);
    }
    // The units have not struck, but their attacks are already counted, because CountAttack runs
    // before the pause.
    EXPECT_EQ(state.CountOf("ShowUnitAction"), 0u);
    state.PreAttackTutorialAnswer = false;
    ASSERT_TRUE(row.Next());
    EXPECT_EQ(row.Current(), 1.0f);
    EXPECT_EQ(AttackerColumns(), (std::vector<std::int32_t>{3, 2}));
}

// ---- The clash routine ----

// Runs the routine directly and gives every wait it set (the yielded value, checked against PhaseElapsed).
std::vector<float> RunClash(BattleState& state) {
    std::vector<float> waits;
    engine::Generator<float> clash = state.ClashProcess();
    while (clash.Next()) {
        const float wait = clash.Current();
        // Holds for a yielded 0 just when PhaseElapsed is already 0, since the step without
        // deployments yields 0 without writing the field. A caller with no deployment therefore
        // has to start at 0 and have no burned card, whose -1 would still be there; nothing here
        // advances the time.
        EXPECT_EQ(state.PhaseElapsed, -wait);
        waits.push_back(wait);
    }
    return waits;
}

// A scripted round: both players burn, one unit each, a before-attack effect on player 1's unit and, when
// `effects`, an entering and a round-end effect on player 0's.
struct ScriptedRound {
    // The events are registered in both variants, but Arrive and Dusk do nothing until they are
    // bound to a card. Attack 1 against life 5 lets both units survive their one exchange, so they
    // can still be looked up on the board afterwards.
    explicit ScriptedRound(bool effects) {
        battle.state.effectSettler = &settler;
        auto left = BoardBuilder::UnitCard(2001, 1, 5);
        auto right = BoardBuilder::UnitCard(2002, 1, 5);
        BoardBuilder::UnitCard(2101, 3, 3);
        BoardBuilder::UnitCard(2102, 4, 4);
        BoardBuilder::Event("Brace", Timing::UnitBeforeAttack, 1, EffectType::Damage, 1);
        BoardBuilder::Event("Arrive", Timing::UnitEnter, 1, EffectType::Damage, 1);
        BoardBuilder::Event("Dusk", Timing::UnitRoundEnd, 1, EffectType::Damage, 1);
        BoardBuilder::Bind(*right, &BoundTriggerEffects::EffectSelf1, "Brace");
        if (effects) {
            BoardBuilder::Bind(*left, &BoundTriggerEffects::EffectSelf1, "Arrive");
            BoardBuilder::Bind(*left, &BoundTriggerEffects::EffectSelf2, "Dusk");
        }
        // A delay of 0 adds no wait of its own: Arrive shows up in the waits solely through the
        // 0.7 that follows a settlement in which something was settled.
        settler.delays = {{"Brace", 0.4f}, {"Arrive", 0.0f}, {"Dusk", 0.6f}};
        // These are plans, not placed units; ExecuteDeployments puts them on the board, which is
        // what brings the 1.3 wait and the entering triggers.
        battle.board.Plan(0, 2001, 2, 1, true, 11).Plan(1, 2002, 3, 1, true, 12);
        battle.board.Player(0).RoundBurnedCard = std::make_shared<HandCard>(21, DBtools::GetCardMod(2101), false);
        battle.board.Player(1).RoundBurnedCard = std::make_shared<HandCard>(22, DBtools::GetCardMod(2102), false);
        battle.state.CurrentPhase = GamePhase::ClashAnimationPhase;
    }

    TestBattle battle;
    RecordingSettler settler;
};

// Without the two effects three waits drop out: the 0.7 after entering, the 0.6 delay of Dusk and
// the last 1. The latter two settlements have nothing to settle then, while Brace still gives its
// 0.4.
TEST(ClashProcessTest, WaitsOfAScriptedRound) {
    struct Case {
        const char* name;
        bool effects;
        std::vector<float> waits;
        std::vector<std::string> settled;
    };
    const Case cases[] = {
        // burns, deployment, entering settled, clash strike, before-attack delay, exchange, round-end delay,
        // round-end settled
        {"with entering and round-end effects",
         true,
         {1, 1, 1.3f, 0.7f, 1, 0.4f, 1, 0.6f, 1},
         {"Arrive", "Brace", "Dusk"}},
        {"with the before-attack effect only", false, {1, 1, 1.3f, 1, 0.4f, 1}, {"Brace"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRound round(c.effects);
        RecordingBattleState& state = round.battle.state;

        EXPECT_EQ(RunClash(state), c.waits);

        EXPECT_EQ(round.settler.Names(), c.settled);
        const auto burns = state.CallsOf("ShowBurnCardOnClient");
        ASSERT_EQ(burns.size(), 2u);
        EXPECT_EQ(burns[0].Text(), "ShowBurnCardOnClient(0, 2101)");
        EXPECT_EQ(burns[1].Text(), "ShowBurnCardOnClient(1, 2102)");
        EXPECT_NE(state.UnitAt(2, 1), nullptr);
        EXPECT_NE(state.UnitAt(3, 1), nullptr);
        EXPECT_EQ(state.CountOf("StrikeClashAnimation"), 1u);
        EXPECT_EQ(state.CountOf("HandleUnitPhaseEnd"), 1u);
        EXPECT_EQ(state.CurrentPhase, GamePhase::ClashEndPhase);
        // The routine resets the field on its way out, so the negative value of the last wait does
        // not carry over into the next phase.
        EXPECT_EQ(state.PhaseElapsed, 0.0f);
    }
}

// A wait lasts for whole frames of 0.25 s, rounded up: 1 s takes 4, 1.3 s takes 6 and 0.7 s takes
// 3. The time by which a wait is overrun is dropped, because PhaseElapsed is set and not reduced:
// after 1.3 s it stands at 0.2, and carrying that over would cut the 0.7 s to 2 frames.
TEST(ClashProcessTest, WaitsHoldTheRoutineForWholeFramesOfThePhaseMachine) {
    ScriptedRound round(true);
    RecordingBattleState& state = round.battle.state;
    state.CurrentPhase = GamePhase::ClashStartPhase;
    state.PhaseElapsed = 0;

    // The frame on which each hook call and each settlement happened.
    std::vector<int> callFrames;
    std::vector<int> settleFrames;
    int frame = 0;
    // The limit turns a routine that never finishes into a failed assertion below instead of an
    // endless loop.
    while (state.CurrentPhase != GamePhase::ClashEndPhase && frame < 200) {
        ++frame;
        state.AdvanceTime(0.25f, 0.25f, 10);
        // resize fills just the new entries with the current frame and leaves the older ones
        // alone, so entry i is the frame on which call i was recorded. With frames 2 and 6 noted,
        // a third call on frame 10 gives 2, 6, 10.
        callFrames.resize(state.Calls().size(), frame);
        settleFrames.resize(round.settler.calls.size(), frame);
    }
    ASSERT_EQ(state.CurrentPhase, GamePhase::ClashEndPhase);
    ASSERT_TRUE(state.unitproc.has_value());

    // Counts from 0. The counter goes up just for calls with a matching name, because && does not
    // evaluate its right side otherwise.
    const auto frameOf = [&](const std::string& name, std::size_t nth) {
        std::size_t seen = 0;
        for (std::size_t i = 0; i < state.Calls().size(); ++i) {
            if (state.Calls()[i].name == name && seen++ == nth) return callFrames[i];
        }
        // ADD_FAILURE instead of an ASSERT macro, which would need a function returning void. The
        // test goes on with -1.
        ADD_FAILURE() << name << " #" << nth << " was not called";
        return -1;
    };
    const int firstBurn = frameOf("ShowBurnCardOnClient", 0);
    EXPECT_EQ(firstBurn, 2);  // the routine is made on the first frame and first resumed on the next
    EXPECT_EQ(frameOf("ShowBurnCardOnClient", 1) - firstBurn, 4);                      // 1 s
    EXPECT_EQ(frameOf("ShowSpawnedUnit", 0) - frameOf("ShowBurnCardOnClient", 1), 4);  // 1 s
    ASSERT_EQ(round.settler.Names().at(0), "Arrive");
    EXPECT_EQ(settleFrames.at(0) - frameOf("ShowSpawnedUnit", 0), 6);       // 1.3 s
    EXPECT_EQ(frameOf("StrikeClashAnimation", 0) - settleFrames.at(0), 3);  // 0.7 s
}

// Resumed by hand because RunClash expects PhaseElapsed to match the yielded value, and here the
// 0.5 has to stay as it was.
TEST(ClashProcessTest, WithNothingPlacedTheRoutineGoesOnAtTheNextFrame) {
    TestBattle battle;
    RecordingSettler settler;
    battle.state.effectSettler = &settler;
    battle.state.CurrentPhase = GamePhase::ClashAnimationPhase;
    battle.state.PhaseElapsed = 0.5f;  // time left over from the start of the phase
    engine::Generator<float> clash = battle.state.ClashProcess();
    ASSERT_TRUE(clash.Next());
    EXPECT_EQ(clash.Current(), 0.0f);
    // Unlike the real waits, this yield leaves the phase time alone, so the leftover does not have
    // to be waited off.
    EXPECT_EQ(battle.state.PhaseElapsed, 0.5f);
    EXPECT_EQ(battle.state.CountOf("StrikeClashAnimation"), 0u);
    // The entering settlement has nothing to yield, so this one resume runs through it and stops
    // after the clash strike.
    ASSERT_TRUE(clash.Next());
    EXPECT_EQ(battle.state.CountOf("StrikeClashAnimation"), 1u);
}

class ClashEndTest : public ClashTest {
protected:
    ClashEndTest() {
        RegisterBattleStatics();
        GameDatas::AddSystemBuffs();
        state.CurrentPhase = GamePhase::ClashAnimationPhase;
    }

    static std::int32_t CountBuffs(const BattlefieldUnit& unit, std::int32_t id) {
        // Buffs with the same ID count separately, and empty entries are passed over.
        return static_cast<std::int32_t>(std::count_if(unit.Buffs.begin(), unit.Buffs.end(),
                                                       [id](const auto& buff) { return buff && buff->ID == id; }));
    }
};

// Garrison 1 keeps all three units from attacking, so no exchange adds a wait. The WinterGod unit
// gets a different buff from the plain one, and the unit on the cell that is not frozen gets none.
TEST_F(ClashEndTest, UnitsOnFrozenCellsGetTheFreezeBuffAtEveryClashEnd) {
    BoardBuilder::UnitCard(3001, 1, 5, RaceEnum::WinterGod);
    BattlefieldUnit* plain = board.Unit(kPlain, 1, 0).Set(&UnitData::Garrison, 1).Last();
    BattlefieldUnit* winter = board.Unit(3001, 4, 2).Set(&UnitData::Garrison, 1).Last();
    BattlefieldUnit* free = board.Unit(kPlain, 0, 0).Set(&UnitData::Garrison, 1).Last();
    board.Frozen(1, 0).Frozen(4, 2);

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // The run before left the phase at ClashEndPhase. It also left PhaseElapsed at 0, which
        // the check in RunClash needs for the first wait of this round.
        state.CurrentPhase = GamePhase::ClashAnimationPhase;
        // next frame, clash strike, freeze tip
        EXPECT_EQ(RunClash(state), (std::vector<float>{0, 1, 1}));
        // The count equals the round number: the buffs pile up, and the cells stay frozen from one
        // clash to the next.
        EXPECT_EQ(CountBuffs(*plain, 200000100), round);
        EXPECT_EQ(CountBuffs(*winter, 200000101), round);
        EXPECT_EQ(CountBuffs(*winter, 200000100), 0);
        EXPECT_TRUE(free->Buffs.empty());
        const auto tips = state.CallsOf("ShowCenterTipOnClient");
        ASSERT_EQ(tips.size(), static_cast<std::size_t>(round));
        EXPECT_EQ(tips.back().Text(), "ShowCenterTipOnClient(brul_战场提示_冰封生效阶段提示)");
    }
}

// Round-long buffs go at the end of the clash, attribute changes and bindings included; a battle decided in
// the clash ends the routine before the expiry.
TEST_F(ClashEndTest, RoundLongBuffsExpireUnlessTheBattleEndsInTheClash) {
    struct Case {
        const char* name;
        // The buffed unit deals 2 + 3 = 5. A life of 20 drops to 15 and the clash goes on; a life
        // of 2 drops to -3 and the battle is decided.
        std::int32_t enemyLife;
        bool expired;
    };
    const Case cases[] = {
        {"clash played out", 20, true},
        {"battle decided", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBattle local;
        RecordingSettler localSettler;
        local.state.effectSettler = &localSettler;
        local.state.CurrentPhase = GamePhase::ClashAnimationPhase;
        auto card = BoardBuilder::UnitCard(2001, 2, 5);
        BoardBuilder::Event("Rally", Timing::UnitEnter, 1, EffectType::Damage, 1);
        BoardBuilder::Event("Echo", Timing::UnitAfterAttack, 1, EffectType::Damage, 1);
        BoardBuilder::Event("Dusk", Timing::UnitRoundEnd, 1, EffectType::Damage, 1);
        BoardBuilder::Bind(*card, &BoundTriggerEffects::EffectSelf1, "Rally");
        BoardBuilder::Bind(*card, &BoundTriggerEffects::EffectSelf2, "Dusk");

        // Carries an attribute change and a binding, so the expiry has to take back both: the
        // attack through RemoveUnitBuff, the binding through RegisterTriggerEvent with false.
        auto roundLong = std::make_shared<UnitBuffMod>();
        roundLong->ID = 7001;
        roundLong->ExpiresAtRoundEnd = true;
        roundLong->Data = std::make_shared<UnitData>();
        roundLong->Data->Attack = 3;
        roundLong->AddedTriggerEffects = std::make_shared<BoundTriggerEffects>();
        roundLong->AddedTriggerEffects->EffectSelf1 = "Echo";
        // The control: ExpiresAtRoundEnd is not set, so this buff and its 1 life have to outlast
        // the clash in both cases.
        auto lasting = std::make_shared<UnitBuffMod>();
        lasting->ID = 7002;
        lasting->Data = std::make_shared<UnitData>();
        lasting->Data->Life = 1;

        local.board.Life(1, c.enemyLife).Plan(0, 2001, 2, 1, true, 11);
        // The entering effect buffs the new unit, as an ability would during the clash.
        localSettler.actions["Rally"] = [roundLong, lasting](BattleState& s, TriggeredEvent&) {
            s.ApplyBuff(s.UnitAt(2, 1), roundLong, 0);
            s.ApplyBuff(s.UnitAt(2, 1), lasting, 0);
        };

        RunClash(local.state);

        BattlefieldUnit* unit = local.state.UnitAt(2, 1);
        ASSERT_NE(unit, nullptr);
        // It struck the undefended player with the buffed attack; its after-attack binding fires only while
        // the battle goes on, and the round-end effects only in a clash played out.
        EXPECT_EQ(local.board.Player(1).Life(), c.enemyLife - 5);
        // Dusk comes before the expiry, so a round-long buff still counts while round-end effects
        // are settled.
        EXPECT_EQ(localSettler.Names(),
                  c.expired ? (std::vector<std::string>{"Rally", "Echo", "Dusk"}) : std::vector<std::string>{"Rally"});
        EXPECT_EQ(CountBuffs(*unit, 7001), c.expired ? 0 : 1);
        EXPECT_EQ(CountBuffs(*unit, 7002), 1);
        // 5 with the buff, back to the card's 2 once it has expired. Life is 5 + 1 = 6 either way.
        EXPECT_EQ(unit->Data.Attack, c.expired ? 2 : 5);
        EXPECT_EQ(unit->Data.Life, 6);
        const auto* bindings = local.state.ContainerAt(2, 1)->Find(Timing::UnitAfterAttack);
        EXPECT_EQ(bindings != nullptr && !bindings->empty(), !c.expired);
        EXPECT_EQ(local.state.CurrentPhase, c.expired ? GamePhase::ClashEndPhase : GamePhase::BattleEndPhase);
        EXPECT_EQ(local.state.CountOf("HandleUnitPhaseEnd"), c.expired ? 1u : 0u);
        EXPECT_EQ(local.state.CountOf("StrikeClashAnimation"), 1u);
    }
}

// A settlement that decides the battle ends the routine at once, wherever it happens: no later step runs,
// and the machine is left at phase 90 instead of 80.
TEST_F(ClashEndTest, ADecidedBattleEndsTheRoutineAtOnce) {
    enum class Stage { Entering, FirstStrikeRow, RoundEnd };
    struct Case {
        const char* name;
        Stage stage;
        std::vector<float> waits;
        std::size_t attacks;
    };
    // The waits show where the routine stopped. Entering ends right after the 1.3 of the
    // deployment; the first-strike case has the 0 of the next frame, the clash strike and one
    // exchange; the round-end case has no exchange and stops before the freeze tip.
    const Case cases[] = {
        {"entering settlement", Stage::Entering, {1.3f}, 0},
        {"first row of the first-strike pass", Stage::FirstStrikeRow, {0, 1, 1}, 1},
        {"round-end settlement", Stage::RoundEnd, {0, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBattle local;
        RecordingSettler localSettler;
        local.state.effectSettler = &localSettler;
        local.state.CurrentPhase = GamePhase::ClashAnimationPhase;
        auto card = BoardBuilder::UnitCard(2001, 5, 5);
        BoardBuilder::Event("Arrive", Timing::UnitEnter, 1, EffectType::Damage, 1);
        BoardBuilder::Event("Dusk", Timing::UnitRoundEnd, 1, EffectType::Damage, 1);
        const auto finish = [](BattleState& s, TriggeredEvent&) { s.PlayerStates[1]->SetLife(0); };
        // Less than the attack of 5, so a single strike at the player decides the battle.
        local.board.Life(1, 3);
        switch (c.stage) {
            case Stage::Entering:
                BoardBuilder::Bind(*card, &BoundTriggerEffects::EffectSelf1, "Arrive");
                localSettler.actions["Arrive"] = finish;
                local.board.Plan(0, 2001, 2, 1, true, 11);
                break;
            case Stage::FirstStrikeRow:
                local.board.Unit(2001, 2, 0).Set(&UnitData::FirstStrike, 1);
                local.board.Unit(2001, 2, 1);  // would strike in the normal pass
                break;
            case Stage::RoundEnd:
                BoardBuilder::Bind(*card, &BoundTriggerEffects::EffectSelf1, "Dusk");
                localSettler.actions["Dusk"] = finish;
                // Without the garrison this unit would strike the player in the normal pass and
                // decide the battle before the round end.
                local.board.Unit(2001, 1, 0).Set(&UnitData::Garrison, 1);
                // With a unit on a frozen cell the freeze tip would be due, which gives the later
                // check for 0 tips its meaning.
                local.board.Frozen(1, 0);
                break;
        }

        EXPECT_EQ(RunClash(local.state), c.waits);

        EXPECT_EQ(local.state.CurrentPhase, GamePhase::BattleEndPhase);
        const auto gameOver = local.state.CallsOf("GameOver");
        ASSERT_EQ(gameOver.size(), 1u);
        EXPECT_EQ(gameOver[0].Text(), "GameOver(0, 2)");
        EXPECT_EQ(local.state.CountOf("StrikeClashAnimation"), c.stage == Stage::Entering ? 0u : 1u);
        EXPECT_EQ(local.state.CountOf("ShowUnitAction"), c.attacks);
        EXPECT_EQ(local.state.CountOf("ShowCenterTipOnClient"), 0u);  // no freeze after a decision
        EXPECT_EQ(local.state.CountOf("HandleUnitPhaseEnd"), 0u);
    }
}

}  // namespace BattleState_Clash_test
