/*
 * Settles single effects on a small prepared board and compares four things: the returned time,
 * the client hooks in order with their numbers, the bounds of the random draws, and the resulting
 * board. Battle owns the services, core, recording state and board builder; Fx makes an effect,
 * Settle runs it, and Hooks turns the recorded calls into short strings. A table of rows drives
 * one parameterised test for the effect types, and a second table checks the spell-damage credit.
 * The remaining tests fix the shared rules of timing and presentation, and the last one the order
 * in which picks and damage alternate.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleServices.h"
#include "support/BattleServicesDouble.h"
#include "battle/CardStatsData.h"
#include "battle/EffectSettler.h"
#include "battle/GamePhase.h"
#include "battle/TriggeredEvent.h"
#include "config/BattleDataEnums.h"
#include "config/DBtools.h"
#include "config/EventMod.h"
#include "engine/console/ConsoleHub.h"
#include "foundation/FLogger.h"
#include "support/BoardBuilder.h"
#include "support/EffectTestKit.h"
#include "support/ConsoleCapture.h"
#include "support/RecordingBattleState.h"

namespace TriggeredEvent_DamageEffects_test {

using battle::test::BoardBuilder;
using battle::test::UnitCell;
using battle::test::RecordingBattleState;
using T = EffectType;
using R = EffectRange;
using Side = AffectedSide;
using M = RangeSelectMode;

// Stands on the board as 2 attack and 3 life. The expected lives count down from that 3 unless a
// row sets Life itself.
constexpr std::int32_t kUnit = 1001;     // 2 / 3
constexpr std::int32_t kSpell = 5001;    // a support card
// Fills hands only. No row puts it on the board, so a discard never changes which units an effect
// finds.
constexpr std::int32_t kDiscardCard = 1002;

// First arguments of the Logdebug calls made for the two kinds of random draw. The interleaving
// test compares them character for character, so rewording either log text means changing it here
// too.
constexpr const char* kUnitPickTag = "随机大树  ==  迭代范围内单位 == TriggeredEvent == 2605 == ";
constexpr const char* kDiscardTag = "随机弃牌  ==  获取随机数 == BattleState == 1136 == ";

// The signed-in player "P0" with card records the test makes.
class StatsServices : public BattleServicesDouble {
public:
    std::string PlayerName() const override { return "P0"; }
    CardStatisticsMap* CardStatistics() const override { return &statistics; }
    // Puts a new record in the map and hands back the same object, so a test can read its totals
    // after the settlement. Call it before settling, or the credit has no such record to land in.
    std::shared_ptr<CardStatsData> Record(std::int32_t cardId) {
        auto record = std::make_shared<CardStatsData>(cardId);
        statistics.SetItem(cardId, record);
        return record;
    }
    // Mutable because CardStatistics() is const and still has to hand out a pointer through which
    // the battle code writes.
    mutable CardStatisticsMap statistics;
};

// The member order matters: core takes services, state takes core and board takes state. C++
// builds members in declaration order and destroys them in reverse, so each one outlives those
// that refer to it.
struct Battle {
    StatsServices services;
    BattleSystemCore core{services};
    RecordingBattleState state{core};
    BoardBuilder board{state};

    // The cards are defined through static calls before any test places a unit with these ids. The
    // fixed seed makes random picks repeat from run to run.
    Battle() {
        BoardBuilder::UnitCard(kUnit, 2, 3);
        BoardBuilder::UnitCard(kDiscardCard, 1, 1);
        BoardBuilder::SupportCard(kSpell, "");
        board.Seed(11);
    }
};

// The defaults aim at the trigger cell, for both sides, with every target in range, so a row names
// only what it varies. The expected numbers rest on the timing set here: a duration of 1.0, a
// settle delay of 0.5 and 0.25 between targets.
EffectData Fx(T type, R range = R::TriggerCell, Side side = Side::All, M mode = M::AllInRange) {
    return battle::test::TimedEffect(type, range, side, mode);
}

using Origin = battle::test::EffectOrigin;

// The card id is kSpell for every origin, which is the id under which the credit test looks up its
// record. The returned time is 1.0 when there was an effect, 0.5 more if that made it positive,
// and 0.25 for each listed target: two targets give 2.0.
float Settle(Battle& b, const EffectData& effect, std::int32_t amount, const Origin& origin) {
    return battle::test::SettleEffectOnce(b.state, effect, amount, origin, kSpell);
}

// The hooks a settlement shows, in order, with their numbers; units by cell. The hint shows its key, its
// hint type and the number of highlighted cells.
std::vector<std::string> Hooks(const RecordingBattleState& state) {
    // Calls that match no branch are left out, log lines among them, so a row lists only what the
    // branches below let through.
    std::vector<std::string> out;
    for (const auto& call : state.Calls()) {
        const std::string& n = call.name;
        if (n == "ShowUnitDamaged" || n == "ShowUnitHealed") {
            // For example "ShowUnitDamaged(2, 0.5)@31" is 2 damage after 0.5 to the unit in column
            // 3, row 1.
            out.push_back(call.Text() + UnitCell(call.objects.at(0)));
        } else if (n == "ShowUnitAction") {
            // Only the name and the cell are kept; the arguments of the motion are not part of
            // what a row expects.
            out.push_back("ShowUnitAction" + UnitCell(call.objects.at(0)));
        } else if (n == "ShowEffectSettlementOnClient") {
            // Argument 3 and the last argument are enough for the rows, which therefore do not
            // depend on the others.
            out.push_back("Hint(" + call.args.at(3).ToString() + ", " + call.args.back().ToString() + ")");
        } else if (n == "ShowPlayerDamaged" || n == "ShowTargetEffectOnClient" || n == "ShowEffectOnClient" ||
                   n == "ShowFrozenCellsOnClient" || n == "DiscardHint") {
            // A player's heal comes through ShowPlayerDamaged as well, with a negative amount: a
            // gain of 3 for player 0 reads "ShowPlayerDamaged(-3, 0, ...".
            out.push_back(call.Text());
        }
    }
    return out;
}

// The bounds of the draws, in order, whatever their tag.
using battle::test::DrawBounds;

// The cell must hold a unit, since UnitAt gives null for an empty one and the result is used
// unchecked.
std::int32_t LifeOf(Battle& b, std::int32_t x, std::int32_t y) { return b.state.UnitAt(x, y)->Data.Life; }

// One settlement and what it must leave behind. The rows fill the fields by position, so a new
// field belongs at the end or has to be added to every row.
struct Row {
    const char* name;
    // Runs after both players' lives are set to 30, so a row may still change them.
    std::function<void(Battle&)> setup;
    std::function<EffectData()> effect;
    std::int32_t amount;
    // Owner, trigger cell and whether a spell is the source, in that order. An empty origin is
    // player 0 with trigger cell (2, 1), where many rows place the acting unit.
    Origin origin;
    float result;
    std::vector<std::string> hooks;
    // An empty list is also a claim: the settlement must not draw at all.
    std::vector<std::int32_t> draws;
    std::function<void(Battle&)> check;
};

// Rows without a setup need this because calling an empty std::function throws.
void Nothing(Battle&) {}

// Built on the first call, so the table is ready when the suite below asks for its size, whatever
// the order of static initialisation. In each hook list the damage, heals, resists and freezes
// come first, as they happen while targets are settled; the unit's motion, the hint and the
// effects on the board follow.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"Damage hits each enemy unit, front column first; delays by column order and listing",
         [](Battle& b) { b.board.Unit(kUnit, 2, 1).Unit(kUnit, 3, 1).Unit(kUnit, 5, 0); },
         [] { return Fx(T::Damage, R::WholeField, Side::Enemy); }, 2, {},
         // 1.0 + 0.5 + 2 targets x 0.25
         2.0f,
         {"ShowUnitDamaged(2, 0.5)@31", "ShowUnitDamaged(2, 1)@50", "ShowUnitAction@21", "Hint(EventE, 0)",
          "ShowEffectOnClient(2, 1, 0, cast)", "ShowTargetEffectOnClient(0, hit, 2, 1, 3, 1, 0)",
          "ShowTargetEffectOnClient(0, hit, 2, 1, 5, 0, 0.5)"},
         {},
         [](Battle& b) {
             // The unit in column 3 is listed first and is hit at 0.5. The one in column 5 is
             // second and two columns out, so 0.5 + 0.25 + 2 x 0.125 = 1.
             EXPECT_EQ(LifeOf(b, 3, 1), 1);
             EXPECT_EQ(LifeOf(b, 5, 0), 1);
             // The acting unit is in range of the whole field but on its owner's side, so it keeps
             // its 3 life.
             EXPECT_EQ(LifeOf(b, 2, 1), 3);
         }},
        {"Damage with a per-target amount of 0 lists the unit but deals nothing",
         [](Battle& b) { b.board.Unit(kUnit, 2, 1).Unit(kUnit, 3, 1).Set(&UnitData::Attack, 0); },
         [] {
             // The amount passed in is 5, yet a target with attack 0 gets 0 from this value
             // source. The unit still counts: 1.0 + 0.5 + 0.25 = 1.75.
             EffectData e = Fx(T::Damage, R::OppositeEnemy, Side::Enemy);
             e.ValueSource = EffectValueSource::AddTargetAttack;
             return e;
         },
         5, {}, 1.75f,
         {"ShowUnitAction@21", "Hint(EventE, 0)", "ShowEffectOnClient(2, 1, 0, cast)",
          "ShowTargetEffectOnClient(0, hit, 2, 1, 3, 1, 0)"},
         {}, [](Battle& b) { EXPECT_EQ(LifeOf(b, 3, 1), 3); }},
        {"Damage on a warded enemy: listed and counted, resists after its delay",
         [](Battle& b) { b.board.Unit(kUnit, 2, 1).Unit(kUnit, 4, 1).Set(&UnitData::Ward, 1); },
         [] { return Fx(T::Damage, R::Row, Side::Enemy); }, 2, {}, 1.75f,
         {"ShowTargetEffectOnClient(1, hexshield, 4, 1, 4, 1, 0.625)", "ShowUnitAction@21", "Hint(EventE, 0)",
          "ShowEffectOnClient(2, 1, 0, cast)", "ShowTargetEffectOnClient(0, hit, 2, 1, 4, 1, 0.125)"},
         {}, [](Battle& b) { EXPECT_EQ(LifeOf(b, 4, 1), 3); }},
        {"MultipleDamage may pick the same unit again",
         [](Battle& b) { b.board.Unit(kUnit, 2, 1).Unit(kUnit, 3, 1).Set(&UnitData::Life, 9); },
         [] { return Fx(T::MultipleDamage, R::WholeField, Side::Enemy, M::Random2InRange); }, 2, {}, 2.0f,
         {"ShowUnitDamaged(2, 0.5)@31", "ShowUnitDamaged(2, 0.75)@31", "ShowUnitAction@21", "Hint(EventE, 0)",
          "ShowEffectOnClient(2, 1, 0, cast)", "ShowTargetEffectOnClient(0, hit, 2, 1, 3, 1, 0)",
          "ShowTargetEffectOnClient(0, hit, 2, 1, 3, 1, 0.25)"},
         {1, 1}, [](Battle& b) { EXPECT_EQ(LifeOf(b, 3, 1), 5); }},
        {"HealUnit skips a unit whose amount is 0 entirely",
         [](Battle& b) {
             // Set changes the unit placed last, so the first unit keeps its attack of 2 and only
             // the second has 0. Both start at 1 life to make a heal visible.
             b.board.Unit(kUnit, 0, 0).Set(&UnitData::Life, 1).Unit(kUnit, 1, 0).Set(&UnitData::Attack, 0)
                 .Set(&UnitData::Life, 1);
         },
         [] {
             EffectData e = Fx(T::HealUnit, R::WholeField, Side::Own);
             e.ValueSource = EffectValueSource::AddTargetAttack;
             e.Param = 0;
             return e;
         },
         3, {0, {2, 1}, true}, 1.75f,
         {"ShowUnitHealed(1, 0.75)@00", "Hint(EventE, 0)", "ShowEffectOnClient(2, 1, 0, cast)",
          "ShowTargetEffectOnClient(0, hit, 2, 1, 0, 0, 0.25)"},
         {},
         [](Battle& b) {
             // The result of 1.75 holds one interval of 0.25, not two, because the skipped unit is
             // never listed. The healed unit waits 0.5 plus 2 x 0.125 for its column.
             EXPECT_EQ(LifeOf(b, 0, 0), 2);
             EXPECT_EQ(LifeOf(b, 1, 0), 1);
         }},
        {"FallingDamage on an empty cell of player 1's half hits player 1, whoever owns the effect",
         Nothing, [] { return Fx(T::FallingDamage); }, 3, {1, {4, 1}, true}, 1.75f,
         {"ShowPlayerDamaged(3, 1, 0.625, 受伤)", "Hint(EventE, 0)", "ShowEffectOnClient(4, 1, 1, cast)",
          "ShowTargetEffectOnClient(1, hit, 4, 1, 4, 1, 0.125)"},
         {}, [](Battle& b) { EXPECT_EQ(b.state.PlayerStates[1]->Life(), 27); }},
        {"FallingDamage: a unit marked to die or at 0 life counts as empty",
         [](Battle& b) {
             // Three different reasons to count as empty in one column: marked to die, at 0 life,
             // and no unit at all. Each cell passes its 1 damage to player 1, so 30 becomes 27.
             b.board.Unit(kUnit, 3, 0).Mark(&BattlefieldUnit::KillMark, true).Unit(kUnit, 3, 1).Set(&UnitData::Life, 0);
         },
         [] { return Fx(T::FallingDamage, R::Column, Side::All); }, 1, {1, {3, 1}, true}, 2.25f,
         {"ShowPlayerDamaged(1, 1, 0.5, 受伤)", "ShowPlayerDamaged(1, 1, 0.75, 受伤)", "ShowPlayerDamaged(1, 1, 1, 受伤)",
          "Hint(EventE, 0)", "ShowEffectOnClient(3, 1, 1, cast)", "ShowTargetEffectOnClient(1, hit, 3, 1, 3, 0, 0)",
          "ShowTargetEffectOnClient(1, hit, 3, 1, 3, 1, 0.25)", "ShowTargetEffectOnClient(1, hit, 3, 1, 3, 2, 0.5)"},
         {}, [](Battle& b) { EXPECT_EQ(b.state.PlayerStates[1]->Life(), 27); }},
        {"FallingDamage with amount 0 on empty cells lists them and does nothing",
         Nothing, [] { return Fx(T::FallingDamage, R::Column, Side::All); }, 0, {0, {0, 1}, false, true}, 0.75f,
         {}, {}, [](Battle& b) { EXPECT_EQ(b.state.PlayerStates[0]->Life(), 30); }},
        {"FallingDamage on a resisting unit leaves HadEffect false",
         [](Battle& b) { b.board.Unit(kUnit, 4, 1).Set(&UnitData::Veil, 1); },
         [] { return Fx(T::FallingDamage); }, 2, {0, {4, 1}, false, true}, 0.25f,
         {"ShowTargetEffectOnClient(1, hexshieldr, 4, 1, 4, 1, 0.625)"}, {},
         [](Battle& b) { EXPECT_EQ(LifeOf(b, 4, 1), 3); }},
        {"FallingDamageAndFreeze with amount 0 on empty cells freezes them",
         Nothing, [] { return Fx(T::FallingDamageAndFreeze, R::Column, Side::All); }, 0, {0, {0, 1}, true},
         2.25f,
         {"ShowFrozenCellsOnClient(0, 0, 0.75)", "ShowFrozenCellsOnClient(0, 1, 1)",
          "ShowFrozenCellsOnClient(0, 2, 1.25)", "Hint(EventE, 0)", "ShowEffectOnClient(0, 1, 0, cast)",
          "ShowTargetEffectOnClient(0, hit, 0, 1, 0, 0, 0.25)", "ShowTargetEffectOnClient(0, hit, 0, 1, 0, 1, 0.5)",
          "ShowTargetEffectOnClient(0, hit, 0, 1, 0, 2, 0.75)"},
         {},
         [](Battle& b) {
             // No damage test guards the player branch here, so an amount of 0 still reaches the
             // freeze. Column 0 adds 0.25 to the settle delay and each later cell another 0.25,
             // giving 0.75, 1 and 1.25.
             EXPECT_EQ(b.state.FrozenCellCount, 3);
             EXPECT_EQ(b.state.SideFrozenCellCounts[0], 3);
             EXPECT_EQ(b.state.PlayerStates[0]->Life(), 30);
         }},
        {"FallingDamageAndFreeze: a frozen cell only takes the damage; a resisting unit's cell stays normal",
         [](Battle& b) { b.board.Frozen(3, 0).Unit(kUnit, 3, 0).Unit(kUnit, 3, 1).Set(&UnitData::Veil, 1); },
         [] { return Fx(T::FallingDamageAndFreeze, R::Column, Side::All); }, 1, {1, {3, 2}, true}, 2.25f,
         {"ShowUnitDamaged(1, 0.5)@30", "ShowTargetEffectOnClient(1, hexshieldr, 3, 1, 3, 1, 0.75)",
          "ShowPlayerDamaged(1, 1, 1, 受伤)", "ShowFrozenCellsOnClient(3, 2, 1)", "Hint(EventE, 0)",
          "ShowEffectOnClient(3, 2, 1, cast)", "ShowTargetEffectOnClient(1, hit, 3, 2, 3, 0, 0)",
          "ShowTargetEffectOnClient(1, hit, 3, 2, 3, 1, 0.25)", "ShowTargetEffectOnClient(1, hit, 3, 2, 3, 2, 0.5)"},
         {},
         [](Battle& b) {
             // One cell was frozen beforehand and one is newly frozen. The resisting unit returns
             // before the freeze, and freezing the first cell again neither raises the count nor
             // shows a hook.
             EXPECT_EQ(b.state.FrozenCellCount, 2);
             EXPECT_EQ(b.state.SideFrozenCellCounts[1], 2);
             EXPECT_EQ(b.state.CellStateAt(3, 1), CellState::Normal);
             EXPECT_EQ(LifeOf(b, 3, 0), 2);
         }},
        {"DiscardHandForMultipleDamage with five cards discards three and hits three times",
         [](Battle& b) {
             // The loop compares its index with the shrinking hand: 0 < 5, 1 < 4 and 2 < 3 pass,
             // then 3 < 2 stops it. That is three discards, drawn from 5, 4 and 3 cards, and 3 x 2
             // damage.
             b.board.Hand(0, {kDiscardCard, kDiscardCard, kDiscardCard, kDiscardCard, kDiscardCard});
         },
         [] { return Fx(T::DiscardHandForMultipleDamage); }, 2, {0, {2, 1}, true},
         // 1.0 + 0.5 + 3 x 0.25
         2.25f,
         {"DiscardHint(0, 0.5)", "ShowPlayerDamaged(2, 1, 0, 受伤)", "DiscardHint(0, 0.75)",
          "ShowPlayerDamaged(2, 1, 0.25, 受伤)", "DiscardHint(0, 1)", "ShowPlayerDamaged(2, 1, 0.5, 受伤)",
          "Hint(EventE, 0)", "ShowEffectOnClient(2, 1, 0, cast)", "ShowTargetEffectOnClient(0, hit, 2, 1, 1, -1, 0)",
          "ShowTargetEffectOnClient(0, hit, 2, 1, 1, -1, 0.25)",
          "ShowTargetEffectOnClient(0, hit, 2, 1, 1, -1, 0.5)"},
         {5, 4, 3},
         [](Battle& b) {
             EXPECT_EQ(b.state.PlayerStates[0]->HandCount(), 2);
             EXPECT_EQ(b.state.PlayerStates[1]->Life(), 24);
         }},
        {"DiscardHandForMultipleDamage with an empty hand does nothing", Nothing,
         [] {
             // With no card the loop body never runs, so no player side is marked. The mode that
             // plays at the side's centre then has nowhere to play, and only the cast effect is
             // left.
             EffectData e = Fx(T::DiscardHandForMultipleDamage);
             e.FxPlayMode = EffectPlayMode::TargetSideCentre;
             e.PlayFxWhenNoEffect = true;
             return e;
         },
         2, {0, {2, 1}, false, true}, 1.5f, {"ShowEffectOnClient(2, 1, 0, cast)"}, {},
         [](Battle& b) { EXPECT_EQ(b.state.PlayerStates[1]->Life(), 30); }},
        {"BothKingsDamage hits player 1 before player 0", Nothing, [] { return Fx(T::BothKingsDamage); }, 4,
         {0, {2, 1}, true}, 1.5f,
         {"ShowPlayerDamaged(4, 1, 0.5, 受伤)", "ShowPlayerDamaged(4, 0, 0.5, 受伤)", "Hint(EventE, 0)",
          "ShowEffectOnClient(2, 1, 0, cast)", "ShowTargetEffectOnClient(0, hit, 2, 1, 2, 1, 0)"},
         {},
         [](Battle& b) {
             // Both calls share the same delay, so only the hook order shows that player 1 is hit
             // first. That order decides whose damage is processed first.
             EXPECT_EQ(b.state.PlayerStates[0]->Life(), 26);
             EXPECT_EQ(b.state.PlayerStates[1]->Life(), 26);
         }},
        {"DrainEnemyLife with a blocked life gain damages the opponent but has no effect",
         [](Battle& b) { b.board.Unit(kUnit, 4, 0).Set(&UnitData::EnemySideCannotGainLife, 1); },
         [] { return Fx(T::DrainEnemyLife); }, 3, {0, {2, 1}, false, true}, 0.0f,
         {"ShowPlayerDamaged(3, 1, 0.5, 受伤)"}, {},
         [](Battle& b) {
             // The effect follows the heal, so a blocked heal gives a result of 0 and no hint
             // although 3 damage was dealt. The 30 comes from the block and not from a cap, as the
             // next row heals a player from 30 to 33.
             EXPECT_EQ(b.state.PlayerStates[0]->Life(), 30);
             EXPECT_EQ(b.state.PlayerStates[1]->Life(), 27);
         }},
        {"DrainOwnLife damages the owner and heals the opponent", Nothing, [] { return Fx(T::DrainOwnLife); }, 3,
         {1, {4, 1}, true}, 1.5f,
         {"ShowPlayerDamaged(3, 1, 0.5, 受伤)", "ShowPlayerDamaged(-3, 0, 0.5, 回复)", "Hint(EventE, 0)",
          "ShowEffectOnClient(4, 1, 1, cast)", "ShowTargetEffectOnClient(1, hit, 4, 1, 4, 1, 0)"},
         {},
         [](Battle& b) {
             // The owner is player 1 here, so the sides are swapped against the row above: player
             // 1 pays the 3 and player 0 gains it.
             EXPECT_EQ(b.state.PlayerStates[0]->Life(), 33);
             EXPECT_EQ(b.state.PlayerStates[1]->Life(), 27);
         }},
        {"OwnKingGainLife of 0 has no effect", Nothing, [] { return Fx(T::OwnKingGainLife); }, 0,
         {0, {2, 1}, false, true},
         0.0f, {}, {}, [](Battle& b) { EXPECT_EQ(b.state.PlayerStates[0]->Life(), 30); }},
        {"EnemyKingGainLife heals the opponent", Nothing, [] { return Fx(T::EnemyKingGainLife); }, 2,
         {0, {2, 1}, true}, 1.5f,
         {"ShowPlayerDamaged(-2, 1, 0.5, 回复)", "Hint(EventE, 0)", "ShowEffectOnClient(2, 1, 0, cast)",
          "ShowTargetEffectOnClient(0, hit, 2, 1, 2, 1, 0)"},
         {}, [](Battle& b) { EXPECT_EQ(b.state.PlayerStates[1]->Life(), 32); }},
        {"OwnKingDamage hits the owner", Nothing, [] { return Fx(T::OwnKingDamage); }, 2, {1, {4, 1}, true}, 1.5f,
         {"ShowPlayerDamaged(2, 1, 0.5, 受伤)", "Hint(EventE, 0)", "ShowEffectOnClient(4, 1, 1, cast)",
          "ShowTargetEffectOnClient(1, hit, 4, 1, 4, 1, 0)"},
         {}, [](Battle& b) { EXPECT_EQ(b.state.PlayerStates[1]->Life(), 28); }},
    };
    return rows;
}

// The parameter is an index into Rows(), so a failing test is reported by number; the trace in the
// body adds the row's name.
class DamageEffectRows : public ::testing::TestWithParam<std::size_t> {};

TEST_P(DamageEffectRows, SettlesAsTheRowSays) {
    const Row& row = Rows()[GetParam()];
    SCOPED_TRACE(row.name);
    // Each row gets its own Battle, so units, hands, lives and the seeded random sequence never
    // carry over.
    Battle b;
    b.board.Life(0, 30).Life(1, 30);
    row.setup(b);
    const float result = Settle(b, row.effect(), row.amount, row.origin);
    // These are EXPECT checks, so one wrong value does not hide the others, and the row's own
    // check still runs.
    EXPECT_FLOAT_EQ(result, row.result);
    EXPECT_EQ(Hooks(b.state), row.hooks);
    EXPECT_EQ(DrawBounds(b.state), row.draws);
    row.check(b);
}

// The end of the range is exclusive, and it follows the table's size, so an added row is tested
// without a change here.
INSTANTIATE_TEST_SUITE_P(Rows, DamageEffectRows, ::testing::Range<std::size_t>(0, Rows().size()));

// ---- The spell-damage statistic ----

struct CreditCase {
    T type;
    std::int32_t owner;
    bool spell;
    // Expected KingDamage on the spell's record after an effect of 3.
    std::int32_t credited;
};

TEST(DamageEffectStatistics, CreditsSpellDamageToTheSignedInPlayersRecord) {
    const CreditCase cases[] = {
        // Type 16 credits for a spell of either player; 37 and 38 only for the signed-in player's own.
        {T::EnemyKingDamage, 0, true, 3},
        {T::EnemyKingDamage, 1, true, 3},
        {T::BothKingsDamage, 0, true, 3},
        {T::BothKingsDamage, 1, true, 0},
        {T::DrainEnemyLife, 0, true, 3},
        {T::DrainEnemyLife, 1, true, 0},
        {T::OwnKingDamage, 0, true, 0},
        {T::DrainOwnLife, 0, true, 0},
        {T::FallingDamage, 0, true, 3},
        {T::FallingDamage, 1, true, 0},
        {T::DiscardHandForMultipleDamage, 0, true, 3},
        // Damage by a unit is credited by DamagePlayer to the unit's own card, not here.
        {T::EnemyKingDamage, 0, false, 0},
    };
    for (const CreditCase& c : cases) {
        SCOPED_TRACE(EffectSettler::EffectTypeName(c.type) + " owner " + std::to_string(c.owner));
        Battle b;
        // One card makes DiscardHandForMultipleDamage run exactly one pass, so its credit is 3,
        // like that of the single hits. Two players at 30 survive every case.
        b.board.Life(0, 30).Life(1, 30).Hand(0, {kDiscardCard});
        // The record has to exist before Settle, and holding the pointer lets the total be read
        // afterwards.
        const auto record = b.services.Record(kSpell);
        // Columns 0 to 2 belong to player 0 and 3 to 5 to player 1, so the trigger cell lies in
        // the owner's own half.
        const Vect trigger{c.owner == 0 ? 2 : 3, 1};
        // The unit on the trigger cell becomes the attacker. The settling code credits a spell
        // only when there is no attacker, so this case expects 0.
        if (!c.spell) b.board.Unit(kUnit, trigger.X, trigger.Y);
        // FallingDamage's trigger cell is the enemy's empty cell.
        const Vect cell = c.type == T::FallingDamage ? Vect{c.owner == 0 ? 4 : 1, 1} : trigger;
        Settle(b, Fx(c.type), 3, {c.owner, cell, c.spell});
        EXPECT_EQ(record->KingDamage, c.credited);
    }
}

// ---- The frame and the presentation ----

TEST(EffectFrameRules, NoneReturnsZeroWithOnlyTheDebugLine) {
    Battle b;
    b.board.Unit(kUnit, 3, 1);
    EXPECT_EQ(Settle(b, Fx(T::None, R::WholeField), 5, {}), 0.0f);
    // Stops the test here on a different count, since the next line reads the first call.
    ASSERT_EQ(b.state.Calls().size(), 1u);
    EXPECT_EQ(b.state.Calls()[0].name, "Logdebug");
    EXPECT_EQ(LifeOf(b, 3, 1), 3);
}

TEST(EffectFrameRules, NoTriggerHintPlaysTheFxWithoutHintOrMotion) {
    Battle b;
    b.board.Unit(kUnit, 2, 1).Unit(kUnit, 3, 1);
    EffectData e = Fx(T::Damage, R::OppositeEnemy, Side::Enemy);
    e.NoTriggerHint = true;
    // The sum equals that of a settlement with the hint, so leaving out the hint and the motion
    // does not shorten the time.
    EXPECT_FLOAT_EQ(Settle(b, e, 1, {}), 1.0f + 0.5f + 0.25f);
    EXPECT_EQ(b.state.CountOf("ShowEffectSettlementOnClient"), 0u);
    EXPECT_EQ(b.state.CountOf("ShowUnitAction"), 0u);
    EXPECT_EQ(b.state.CountOf("ShowEffectOnClient"), 1u);
    EXPECT_EQ(b.state.CountOf("ShowTargetEffectOnClient"), 1u);
}

TEST(EffectFrameRules, PlayFxWhenNoEffectPlaysAtTheTriggerCell) {
    Battle b;
    b.board.Unit(kUnit, 2, 1);
    EffectData e = Fx(T::Damage, R::OppositeEnemy, Side::Enemy);
    // No enemy stands opposite, so nothing is listed: the result is 1.0 + 0.5 with no interval,
    // and the target effect waits only its own 0.375.
    e.PlayFxWhenNoEffect = true;
    e.TargetFxDelay = 0.375f;
    EXPECT_FLOAT_EQ(Settle(b, e, 1, {}), 1.5f);
    EXPECT_EQ(Hooks(b.state), (std::vector<std::string>{"ShowEffectOnClient(2, 1, 0, cast)",
                                                         "ShowTargetEffectOnClient(0, hit, 2, 1, 2, 1, 0.375)"}));
}

TEST(EffectFrameRules, ResultWithoutDurationIsTheIntervalTermOnly) {
    Battle b;
    b.board.Unit(kUnit, 3, 0).Unit(kUnit, 3, 1).Unit(kUnit, 3, 2);
    EffectData e = Fx(T::Damage, R::WholeField, Side::Enemy);
    // With no duration and no interval, three damaged units still add up to a time of 0.
    e.EffectDuration = 0;
    e.SettlePointInterval = 0;
    EXPECT_EQ(Settle(b, e, 1, {0, {2, 1}, true}), 0.0f);
    // The same three units are settled again. They had 3 life and lost 1, so all are still alive
    // to be listed, and 3 x 0.2 = 0.6.
    e.SettlePointInterval = 0.2f;
    // No 0.5: the result was not above 0 before the interval term.
    EXPECT_FLOAT_EQ(Settle(b, e, 1, {0, {2, 1}, true}), 0.6f);
}

TEST(EffectFrameRules, SpellOnItsTriggerCellShowsItsHintWhenNothingHappened) {
    Battle b;
    // The cell is empty, so no unit is damaged and no effect is played on the board, but the
    // spell's hint still takes 1.0 + 0.5.
    EXPECT_FLOAT_EQ(Settle(b, Fx(T::Damage), 2, {0, {3, 1}, true}), 1.5f);
    EXPECT_EQ(Hooks(b.state), (std::vector<std::string>{"Hint(EventE, 0)"}));
}

TEST(EffectFrameRules, ColumnFiveSettlesAsLateAsColumnZero) {
    // The column delay grows outward from the middle of the board, so the outermost column of
    // either half is two steps of 0.125 away.
    for (const std::int32_t x : {0, 5}) {
        Battle b;
        b.board.Unit(kUnit, x, 1);
        Settle(b, Fx(T::Damage, R::WholeField, Side::All), 1, {0, {2, 1}, true});
        const auto damaged = b.state.CallsOf("ShowUnitDamaged");
        ASSERT_EQ(damaged.size(), 1u);
        EXPECT_FLOAT_EQ(damaged[0].args.at(1).As<float>(), 0.5f + 2 * 0.125f);
    }
}

TEST(EffectFrameRules, TargetRowCentrePlaysOncePerHalfRow) {
    Battle b;
    // Two units share one half of row 1 and the third stands in the other half, so three targets
    // give two plays. The -1 and -2 in the expected text take the place of a column.
    b.board.Unit(kUnit, 1, 1).Unit(kUnit, 2, 1).Unit(kUnit, 4, 1);
    EffectData e = Fx(T::Damage, R::Row, Side::All);
    e.FxPlayMode = EffectPlayMode::TargetRowCentre;
    Settle(b, e, 1, {0, {2, 1}, true});
    std::vector<std::string> fx;
    for (const auto& call : b.state.CallsOf("ShowTargetEffectOnClient")) fx.push_back(call.Text());
    EXPECT_EQ(fx, (std::vector<std::string>{"ShowTargetEffectOnClient(0, hit, 2, 1, -1, 1, 0)",
                                            "ShowTargetEffectOnClient(0, hit, 2, 1, -2, 1, 0)"}));
}

// The player hits of DiscardHandForMultipleDamage have no cell: the modes that place by cell skip them.
TEST(EffectFrameRules, PlayerHitsWithoutCellsInEveryFxMode) {
    // The effects expected on the targets for one play mode; an empty list means that none is
    // played.
    struct Case {
        EffectPlayMode mode;
        std::vector<std::string> fx;
    };
    const Case cases[] = {
        {EffectPlayMode::EachTargetCell, {"ShowTargetEffectOnClient(0, hit, 2, 1, 1, -1, 0)"}},
        {EffectPlayMode::EachAffectedCell, {"ShowTargetEffectOnClient(0, hit, 2, 1, 2, 1, 0)"}},
        {EffectPlayMode::TargetRowCentre, {}},
        {EffectPlayMode::TargetColumnEachCell, {}},
        {EffectPlayMode::TargetSideCentre, {"ShowTargetEffectOnClient(0, hit, 2, 1, 1, -1, 0)"}},
        {EffectPlayMode::FieldCentre, {"ShowTargetEffectOnClient(0, hit, 2, 1, -1, -1, 0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Battle b;
        // A single card gives a single hit on the player, so each mode has at most one place to
        // play.
        b.board.Hand(0, {kDiscardCard});
        EffectData e = Fx(T::DiscardHandForMultipleDamage);
        e.FxPlayMode = c.mode;
        // The hit counts as a listed target even without a cell: 1.0 + 0.5 + 0.25.
        EXPECT_FLOAT_EQ(Settle(b, e, 1, {0, {2, 1}, true}), 1.75f);
        std::vector<std::string> fx;
        for (const auto& call : b.state.CallsOf("ShowTargetEffectOnClient")) fx.push_back(call.Text());
        EXPECT_EQ(fx, c.fx);
    }
}

TEST(EffectFrameRules, TypesWithoutStepsRunOnlyThePresentation) {
    for (const auto type : {T::Nullify, T::ReviveRoundDeadUnit, static_cast<T>(67), static_cast<T>(500)}) {
        SCOPED_TRACE(EffectSettler::EffectTypeName(type));
        // Set up before the Battle, so it is already listening while the battle is built.
        engine::test::ConsoleCapture console;
        Battle b;
        b.board.Unit(kUnit, 3, 1);
        EffectData e = Fx(type, R::WholeField, Side::All);
        // Without this flag a type that does nothing would leave no effect on the board to
        // compare.
        e.PlayFxWhenNoEffect = true;
        EXPECT_FLOAT_EQ(Settle(b, e, 3, {0, {2, 1}, true}), 1.5f);
        EXPECT_EQ(Hooks(b.state), (std::vector<std::string>{"ShowEffectOnClient(2, 1, 0, cast)",
                                                             "ShowTargetEffectOnClient(0, hit, 2, 1, 2, 1, 0)"}));
        // The unit is in range of the whole field, so its untouched 3 life shows that no step ran
        // on it.
        EXPECT_EQ(LifeOf(b, 3, 1), 3);
        EXPECT_EQ(console.Count(engine::LogKind::Error), 0);
    }
}

TEST(EffectFrameRules, HighlightCellHighlightsTheTriggerCell) {
    Battle b;
    EXPECT_FLOAT_EQ(Settle(b, Fx(T::HighlightCell), 0, {0, {1, 2}, false}), 1.5f);
    const auto hints = b.state.CallsOf("ShowEffectSettlementOnClient");
    ASSERT_EQ(hints.size(), 1u);
}

// ---- Laziness: each target is settled before the next is picked ----

// A target whose damage makes its owner discard at once, standing for a damage trigger that draws while
// the effect is still settling.
class DiscardOnDamageState : public RecordingBattleState {
public:
    using RecordingBattleState::RecordingBattleState;
    void ShowUnitDamaged(std::int32_t amount, BattlefieldUnit* target, float delay) override {
        // The base call records the damage before the discard draws. Swapping the two lines would
        // put the draw ahead of the damage in the recorded order that the test below checks.
        RecordingBattleState::ShowUnitDamaged(amount, target, delay);
        if (target->X == discardX) LoseRandomCards(*PlayerStates[1], delay);
    }
    // Matches no column, so nothing is discarded until a test sets one.
    std::int32_t discardX = -1;
};

// Both picks up front would log bounds 3 and 2 before the first damage. Settled one at a time, the
// first target's discard draws between them, and the shared random sequence is consumed in that
// order.
TEST(EffectFrameRules, RandomPicksInterleaveWithTheDrawsOfEarlierTargets) {
    StatsServices services;
    BattleSystemCore core{services};
    DiscardOnDamageState state{core};
    BoardBuilder board{state};
    BoardBuilder::UnitCard(kUnit, 2, 3);
    BoardBuilder::UnitCard(kDiscardCard, 1, 1);
    // Two picks from three units, with one discard after each, use up exactly the two cards.
    // Damage of 1 against 3 life keeps every unit alive.
    board.Seed(3).Unit(kUnit, 3, 0).Unit(kUnit, 3, 1).Unit(kUnit, 3, 2).Hand(1, {kDiscardCard, kDiscardCard});
    state.discardX = 3;
    // The event is put together by hand because Settle takes a Battle, whose state is not the
    // discarding one used here.
    auto mod = std::make_shared<EventMod>();
    mod->Name = "E";
    TriggeredEvent event;
    event.Mod = mod;
    event.OwenPlayer = state.PlayerStates[0];
    event.TriggerX = 2;
    event.TriggerY = 1;
    // Drops whatever was recorded during the setup, so the order below starts with the settlement
    // itself.
    state.Clear();
    event.SettleByEffectType(state, Fx(T::Damage, R::WholeField, Side::Enemy, M::Random2InRange), 1);

    std::vector<std::string> order;
    for (const auto& call : state.Calls()) {
        // The argument count tells the draws' log lines from other debug lines. Argument 0 is the
        // tag and argument 3 the bound, joined as tag/bound.
        if (call.name == "Logdebug" && call.args.size() == 6) {
            order.push_back(call.args[0].ToString() + "/" + call.args[3].ToString());
        } else if (call.name == "ShowUnitDamaged") {
            order.push_back("damage" + UnitCell(call.objects.at(0)));
        }
    }
    // The checks below index up to 5, so a shorter list has to end the test here.
    ASSERT_EQ(order.size(), 6u);
    EXPECT_EQ(order[0], std::string(kUnitPickTag) + "/3");
    // Only the word is compared, since which of the three units is hit depends on the seed.
    EXPECT_EQ(order[1].substr(0, 6), "damage");
    EXPECT_EQ(order[2], std::string(kDiscardTag) + "/2");
    // The bound has dropped from 3 to 2 because a unit already picked cannot be picked again by
    // Damage.
    EXPECT_EQ(order[3], std::string(kUnitPickTag) + "/2");
    EXPECT_EQ(order[4].substr(0, 6), "damage");
    EXPECT_EQ(order[5], std::string(kDiscardTag) + "/1");
    EXPECT_EQ(state.PlayerStates[1]->HandCount(), 0);
}

}  // namespace TriggeredEvent_DamageEffects_test
