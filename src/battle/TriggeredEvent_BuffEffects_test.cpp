/*
 * Settles one buff or freeze effect at a time on a small seeded board and compares what the
 * recording state saw with a written expectation. Battle builds the card and buff tables and the
 * board, Fx describes the effect, Settle runs it, and Hooks reduces the recorded calls to short
 * strings in call order. The table in Rows drives the parameterised test; two further tests cover
 * the stat types and an unknown buff id. The card and buff tables are static, so they outlive a
 * Battle, and its constructor writes the entries again before a board is set up.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleServices.h"
#include "support/BattleServicesDouble.h"
#include "battle/EffectSettler.h"
#include "battle/SystemBuffs.h"
#include "battle/TriggeredEvent.h"
#include "config/BattleDataEnums.h"
#include "config/BoundTriggerEffects.h"
#include "config/DBtools.h"
#include "config/EventMod.h"
#include "config/GameDatas.h"
#include "config/UnitBuffMod.h"
#include "engine/console/ConsoleHub.h"
#include "support/BoardBuilder.h"
#include "support/EffectTestKit.h"
#include "support/ConsoleCapture.h"
#include "support/RecordingBattleState.h"

namespace TriggeredEvent_BuffEffects_test {

using battle::test::BoardBuilder;
using battle::test::UnitCell;
using battle::test::RecordingBattleState;
using T = EffectType;
using R = EffectRange;
using Side = AffectedSide;
using M = RangeSelectMode;

constexpr std::int32_t kUnit = 1001;      // 2 / 3
// Shares its 2 / 3 with kUnit, so in the WinterGod row only the race can explain a difference in
// treatment.
constexpr std::int32_t kWinter = 1002;    // 2 / 3, WinterGod
constexpr std::int32_t kHeir = 1003;      // 2 / 3, fires "Heir" when it inherits
constexpr std::int32_t kSpell = 5001;     // a support card
constexpr std::int32_t kBuff = 300;       // attack +2, with a hint
// The empty description is what matters here: the buff is applied and updates the display, but no
// passive hint may follow.
constexpr std::int32_t kQuietBuff = 301;  // attack +1, without a hint
// Deliberately left out of the buff table, so a lookup of this id gives null and writes the error
// line.
constexpr std::int32_t kNoBuff = 999;

// Puts the buff in the static table that the effect's id lookup reads, replacing an entry with the
// same id. Only Attack is set, so a unit's other stats must come out unchanged.
void DefineBuff(std::int32_t id, std::int32_t attack, const std::string& description) {
    auto buff = std::make_shared<UnitBuffMod>();
    buff->ID = id;
    buff->Description = description;
    buff->Data = std::make_shared<UnitData>();
    buff->Data->Attack = attack;
    GameDatas::Buffs_Dic[id] = buff;
}

struct Battle {
    // The order of these four members matters: core is built from services, state from core and
    // board from state. C++ constructs members in declaration order and destroys them in reverse,
    // so moving one up would hand it a member that does not exist yet.
    BattleServicesDouble services;
    BattleSystemCore core{services};
    RecordingBattleState state{core};
    BoardBuilder board{state};

    Battle() {
        BoardBuilder::UnitCard(kUnit, 2, 3);
        BoardBuilder::UnitCard(kWinter, 2, 3, RaceEnum::WinterGod);
        // The card is kept because the event defined next is bound to it by name; this is the
        // ability the Inheritance rows expect to see queued, or held back by silence.
        const auto heir = BoardBuilder::UnitCard(kHeir, 2, 3);
        BoardBuilder::Event("Heir", AbilityTriggerTiming::UnitGainsInheritance, 1, T::None);
        BoardBuilder::Bind(*heir, &BoundTriggerEffects::EffectSelf1, "Heir");
        BoardBuilder::SupportCard(kSpell, "");
        // The stat types and Inheritance look their buffs up by built-in id. Without these entries
        // the lookup would give null and those rows would see targets but no buffs.
        for (const auto& buff : SystemBuffs()) GameDatas::Buffs_Dic[buff->ID] = buff;
        DefineBuff(kBuff, 2, "B300");
        DefineBuff(kQuietBuff, 1, "");
        // A fixed seed keeps a run repeatable should an effect draw a random number. The rows of
        // the table all expect an empty draw list.
        board.Seed(11);
    }
};

// The defaults aim at the trigger cell, on both sides, taking everything in range. What param
// means depends on the type: AddBuff and the buffing freezes read it as a buff id, Inheritance as
// the number of buffs to give.
EffectData Fx(T type, R range = R::TriggerCell, Side side = Side::All, M mode = M::AllInRange,
              std::int32_t param = 0) {
    // The timing comes from TimedEffect, not from the caller, so the rows can share one sum: 1.0 +
    // 0.5 + 0.25 per target, which is 1.75 for one target.
    return battle::test::TimedEffect(type, range, side, mode, param);
}

using Origin = battle::test::EffectOrigin;

// The amount travels beside the effect and not inside it: stat types turn it into points, while
// the AddBuff rows pass 0 and still buff. The returned float is the settlement's length, 0 when
// nothing was listed.
float Settle(Battle& b, const EffectData& effect, std::int32_t amount, const Origin& origin) {
    return battle::test::SettleEffectOnce(b.state, effect, amount, origin, kSpell);
}

// The hooks a settlement shows, in order; a buff applied shows as the unit's display update with its delay.
std::vector<std::string> Hooks(const RecordingBattleState& state) {
    // Calls whose names are not matched below, such as Logdebug, are left out, so a row need not
    // spell them out. Order is kept, which lets a row prove that a buff lands before its cell
    // freezes.
    std::vector<std::string> out;
    for (const auto& call : state.Calls()) {
        const std::string& n = call.name;
        // The delay comes first and the unit's cell last: "Display(0.625)@11" is a display update
        // at 0.625 for the unit at x 1, y 1.
        if (n == "UpdateUnitDisplay") {
            out.push_back("Display(" + call.args.at(0).ToString() + ")" + UnitCell(call.objects.at(0)));
        } else if (n == "ShowUnitAction") {
            out.push_back("ShowUnitAction" + UnitCell(call.objects.at(0)));
        } else if (n == "ShowEffectSettlementOnClient") {
            // Only two of the arguments are kept. The last one is the hint kind: 1 in the AddBuff
            // and stat rows, 0 in the rows that freeze or hand on inheritance.
            out.push_back("Hint(" + call.args.at(3).ToString() + ", " + call.args.back().ToString() + ")");
        } else if (n == "ShowPassiveAbilityHintOnClient" || n == "ShowTargetEffectOnClient" ||
                   n == "ShowEffectOnClient" || n == "ShowFrozenCellsOnClient") {
            out.push_back(call.Text());
        }
    }
    return out;
}

using battle::test::DrawBounds;

// Counts instances, not distinct buffs, so three points of AddAttack give 3. The cell must hold a
// unit, since the result of UnitAt is dereferenced without a test.
std::size_t BuffCount(Battle& b, std::int32_t x, std::int32_t y, std::int32_t id) {
    std::size_t count = 0;
    for (const auto& buff : b.state.UnitAt(x, y)->Buffs) count += buff->ID == id ? 1 : 0;
    return count;
}

// Counts the log arguments that contain the "cell was frozen" text. A cell that was already frozen
// adds nothing, which tells a real freeze apart from a cell that was merely listed.
std::size_t FreezeLines(const RecordingBattleState& state) {
    std::size_t lines = 0;
    for (const auto& call : state.CallsOf("Logdebug")) {
        for (const auto& arg : call.args) lines += arg.ToString().find("格子被冰封") != std::string::npos ? 1 : 0;
    }
    return lines;
}

// One settlement and what must come of it. The parts that need a board are functions, so they run
// inside the test on that test's own Battle and not while the table is being built.
struct Row {
    const char* name;
    std::function<void(Battle&)> setup;
    std::function<EffectData()> effect;
    std::int32_t amount;
    // Left as {}, the trigger is the unit at (2, 1), so rows doing that place a unit there and
    // expect ShowUnitAction@21. Rows that give an origin expect no unit action.
    Origin origin;
    float result;
    // Compared whole and in order, so an extra, missing or moved call fails the row. An empty list
    // claims that none of the hooks kept by Hooks was called.
    std::vector<std::string> hooks;
    std::vector<std::int32_t> draws;
    std::function<void(Battle&)> check;
};

// Built on the first call and then shared by test registration and the test body. In these rows x
// 1 and 2 lie on side 0, x 3 and 4 on side 1. A target's buff or freeze comes 0.5 after its hit
// effect, as in 0.625 against 0.125; Inheritance differs, with its buffs fixed at 1.9.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"AddBuff buffs each own unit and shows the buff's hint at the target delay",
         [](Battle& b) { b.board.Unit(kUnit, 1, 1).Unit(kUnit, 2, 0); },
         [] { return Fx(T::AddBuff, R::WholeField, Side::Own, M::AllInRange, kBuff); }, 0, {0, {2, 1}, true},
         // 1.0 + 0.5 + 2 targets x 0.25
         2.0f,
         {"Display(0.625)@11", "ShowPassiveAbilityHintOnClient(1, 1, Buff300, 0.625)", "Display(0.75)@20",
          "ShowPassiveAbilityHintOnClient(2, 0, Buff300, 0.75)", "Hint(EventE, 1)",
          "ShowEffectOnClient(2, 1, 0, cast)", "ShowTargetEffectOnClient(0, hit, 2, 1, 1, 1, 0.125)",
          "ShowTargetEffectOnClient(0, hit, 2, 1, 2, 0, 0.25)"},
         {},
         [](Battle& b) {
             // The card's attack 2 plus the buff's 2 gives 4.
             EXPECT_EQ(b.state.UnitAt(1, 1)->Data.Attack, 4);
             EXPECT_EQ(BuffCount(b, 2, 0, kBuff), 1u);
         }},
        {"AddBuff with a buff without description shows no buff hint",
         [](Battle& b) { b.board.Unit(kUnit, 2, 1).Unit(kUnit, 3, 1); },
         [] { return Fx(T::AddBuff, R::OppositeEnemy, Side::Enemy, M::AllInRange, kQuietBuff); }, 0, {}, 1.75f,
         {"Display(0.5)@31", "ShowUnitAction@21", "Hint(EventE, 1)", "ShowEffectOnClient(2, 1, 0, cast)",
          "ShowTargetEffectOnClient(0, hit, 2, 1, 3, 1, 0)"},
         {}, [](Battle& b) { EXPECT_EQ(b.state.UnitAt(3, 1)->Data.Attack, 3); }},
        {"AddBuff on a warded enemy: listed and counted, no buff",
         [](Battle& b) { b.board.Unit(kUnit, 2, 1).Unit(kUnit, 3, 1).Set(&UnitData::Ward, 1); },
         [] { return Fx(T::AddBuff, R::OppositeEnemy, Side::Enemy, M::AllInRange, kBuff); }, 0, {}, 1.75f,
         {"ShowTargetEffectOnClient(1, hexshield, 3, 1, 3, 1, 0.5)", "ShowUnitAction@21", "Hint(EventE, 1)",
          "ShowEffectOnClient(2, 1, 0, cast)", "ShowTargetEffectOnClient(0, hit, 2, 1, 3, 1, 0)"},
         {}, [](Battle& b) { EXPECT_EQ(BuffCount(b, 3, 1, kBuff), 0u); }},
        {"AddAttack with a per-target amount of 3 puts three instances on the unit",
         [](Battle& b) { b.board.Unit(kUnit, 2, 1).Unit(kUnit, 3, 1); },
         [] { return Fx(T::AddAttack, R::OppositeEnemy, Side::Enemy); }, 3, {}, 1.75f,
         {"Display(0.5)@31", "Display(0.5)@31", "Display(0.5)@31", "ShowUnitAction@21", "Hint(EventE, 1)",
          "ShowEffectOnClient(2, 1, 0, cast)", "ShowTargetEffectOnClient(0, hit, 2, 1, 3, 1, 0)"},
         {},
         [](Battle& b) {
             // The count by id and the total size together show three AttackUp instances and
             // nothing else; attack goes 2 + 3 = 5.
             EXPECT_EQ(BuffCount(b, 3, 1, SystemBuffIds::AttackUp), 3u);
             EXPECT_EQ(b.state.UnitAt(3, 1)->Buffs.size(), 3u);
             EXPECT_EQ(b.state.UnitAt(3, 1)->Data.Attack, 5);
         }},
        {"ReduceAttack with a negative amount lists the unit and applies nothing",
         [](Battle& b) { b.board.Unit(kUnit, 2, 1).Unit(kUnit, 3, 1); },
         [] { return Fx(T::ReduceAttack, R::OppositeEnemy, Side::Enemy); }, -2, {}, 1.75f,
         {"ShowUnitAction@21", "Hint(EventE, 1)", "ShowEffectOnClient(2, 1, 0, cast)",
          "ShowTargetEffectOnClient(0, hit, 2, 1, 3, 1, 0)"},
         {},
         [](Battle& b) {
             // With -2 points the loop that applies buffs never starts, yet the unit was listed
             // before it. That is why the row still expects 1.75 and a hit effect.
             EXPECT_TRUE(b.state.UnitAt(3, 1)->Buffs.empty());
             EXPECT_EQ(b.state.UnitAt(3, 1)->Data.Attack, 2);
         }},
        {"A stat type whose amount is 0 for every unit lists nothing and shows nothing",
         [](Battle& b) { b.board.Unit(kUnit, 3, 0).Unit(kUnit, 4, 2); },
         [] { return Fx(T::AddLife, R::WholeField, Side::Enemy); }, 0, {0, {2, 1}, false, true}, 0.0f, {}, {},
         [](Battle& b) { EXPECT_TRUE(b.state.UnitAt(3, 0)->Buffs.empty()); }},
        {"Freeze freezes the normal cells of a column, empty or occupied, and skips frozen ones",
         [](Battle& b) { b.board.Frozen(3, 0).Unit(kUnit, 3, 2); },
         [] { return Fx(T::Freeze, R::Column, Side::All); }, 0, {1, {3, 1}, true},
         // 1.0 + 0.5 + 2 targets x 0.25
         2.0f,
         {"ShowFrozenCellsOnClient(3, 1, 0.5)", "ShowFrozenCellsOnClient(3, 2, 0.75)", "Hint(EventE, 0)",
          "ShowEffectOnClient(3, 1, 1, cast)", "ShowTargetEffectOnClient(1, hit, 3, 1, 3, 1, 0)",
          "ShowTargetEffectOnClient(1, hit, 3, 1, 3, 2, 0.25)"},
         {},
         [](Battle& b) {
             // The cell frozen during setup counts too: 1 before plus 2 from the effect gives 3.
             // All of them lie at x 3, so side 1 holds the whole count, while only the two new
             // ones wrote a log line.
             EXPECT_EQ(b.state.FrozenCellCount, 3);
             EXPECT_EQ(b.state.SideFrozenCellCounts[1], 3);
             EXPECT_EQ(b.state.SideFrozenCellCounts[0], 0);
             EXPECT_EQ(b.state.CellStateAt(3, 1), CellState::Frozen);
             EXPECT_EQ(FreezeLines(b.state), 2u);
         }},
        {"Freeze on a range without normal cells lists nothing and has no effect",
         [](Battle& b) { b.board.Frozen(1, 1); }, [] { return Fx(T::Freeze); }, 0, {0, {1, 1}, false, true}, 0.0f,
         {}, {}, [](Battle& b) { EXPECT_EQ(b.state.FrozenCellCount, 1); }},
        {"AddBuffAndFreeze buffs the unit, shows its hint, then freezes its cell",
         [](Battle& b) { b.board.Unit(kUnit, 2, 1).Unit(kUnit, 3, 1); },
         [] { return Fx(T::AddBuffAndFreeze, R::OppositeEnemy, Side::Enemy, M::AllInRange, kBuff); }, 0, {},
         1.75f,
         {"Display(0.5)@31", "ShowPassiveAbilityHintOnClient(3, 1, Buff300, 0.5)",
          "ShowFrozenCellsOnClient(3, 1, 0.5)", "ShowUnitAction@21", "Hint(EventE, 0)",
          "ShowEffectOnClient(2, 1, 0, cast)", "ShowTargetEffectOnClient(0, hit, 2, 1, 3, 1, 0)"},
         {},
         [](Battle& b) {
             // Both halves must arrive: attack 2 + 2 = 4, and one frozen cell counted once in the
             // total and once for side 1.
             EXPECT_EQ(b.state.UnitAt(3, 1)->Data.Attack, 4);
             EXPECT_EQ(b.state.CellStateAt(3, 1), CellState::Frozen);
             EXPECT_EQ(b.state.FrozenCellCount, 1);
             EXPECT_EQ(b.state.SideFrozenCellCounts[1], 1);
         }},
        {"AddBuffAndFreeze on a resisting unit neither buffs it nor freezes its cell",
         [](Battle& b) { b.board.Unit(kUnit, 2, 1).Unit(kUnit, 3, 1).Set(&UnitData::Veil, 1); },
         [] { return Fx(T::AddBuffAndFreeze, R::OppositeEnemy, Side::Enemy, M::AllInRange, kBuff); }, 0, {},
         1.75f,
         {"ShowTargetEffectOnClient(1, hexshieldr, 3, 1, 3, 1, 0.5)", "ShowUnitAction@21", "Hint(EventE, 0)",
          "ShowEffectOnClient(2, 1, 0, cast)", "ShowTargetEffectOnClient(0, hit, 2, 1, 3, 1, 0)"},
         {},
         [](Battle& b) {
             // The resistance test returns before the buff and the freeze, so the cell's state and
             // the counter must both be untouched.
             EXPECT_EQ(BuffCount(b, 3, 1, kBuff), 0u);
             EXPECT_EQ(b.state.CellStateAt(3, 1), CellState::Normal);
             EXPECT_EQ(b.state.FrozenCellCount, 0);
         }},
        {"FreezeBuffExceptWinterGod freezes the cells of a WinterGod and a resisting unit and buffs neither",
         [](Battle& b) {
             // Set acts on the unit placed just before it, so the veil belongs to the unit at (3,
             // 1). The column then holds a WinterGod, a resisting unit and a plain one.
             b.board.Unit(kWinter, 3, 0).Unit(kUnit, 3, 1).Set(&UnitData::Veil, 1).Unit(kUnit, 3, 2);
         },
         [] { return Fx(T::FreezeBuffExceptWinterGod, R::Column, Side::All, M::AllInRange, kBuff); }, 0,
         {0, {3, 1}, true},
         // 1.0 + 0.5 + 3 targets x 0.25
         2.25f,
         {"ShowFrozenCellsOnClient(3, 0, 0.5)", "ShowFrozenCellsOnClient(3, 1, 0.75)",
          "ShowTargetEffectOnClient(1, hexshieldr, 3, 1, 3, 1, 0.75)", "ShowFrozenCellsOnClient(3, 2, 1)",
          "Display(1)@32", "ShowPassiveAbilityHintOnClient(3, 2, Buff300, 1)", "Hint(EventE, 0)",
          "ShowEffectOnClient(3, 1, 0, cast)", "ShowTargetEffectOnClient(0, hit, 3, 1, 3, 0, 0)",
          "ShowTargetEffectOnClient(0, hit, 3, 1, 3, 1, 0.25)", "ShowTargetEffectOnClient(0, hit, 3, 1, 3, 2, 0.5)"},
         {},
         [](Battle& b) {
             // The three cells freeze whoever stands on them; only the buff is selective. Race
             // stops it at (3, 0), the veil at (3, 1), and the plain unit at (3, 2) gets its one
             // instance.
             EXPECT_EQ(BuffCount(b, 3, 0, kBuff), 0u);
             EXPECT_EQ(BuffCount(b, 3, 1, kBuff), 0u);
             EXPECT_EQ(BuffCount(b, 3, 2, kBuff), 1u);
             EXPECT_EQ(b.state.FrozenCellCount, 3);
             EXPECT_EQ(b.state.SideFrozenCellCounts[1], 3);
         }},
        {"FreezeBuffExceptWinterGod on a frozen empty cell lists it but changes no counter and writes no line",
         [](Battle& b) { b.board.Frozen(4, 1); },
         [] { return Fx(T::FreezeBuffExceptWinterGod, R::TriggerCell, Side::All, M::AllInRange, kBuff); }, 0,
         {0, {4, 1}, true}, 1.75f,
         {"Hint(EventE, 0)", "ShowEffectOnClient(4, 1, 0, cast)", "ShowTargetEffectOnClient(0, hit, 4, 1, 4, 1, 0.125)"},
         {},
         [](Battle& b) {
             // The counters still hold the 1 from setup. The cell is a target all the same, hence
             // 1.75 and a hit effect in the expectation.
             EXPECT_EQ(b.state.FrozenCellCount, 1);
             EXPECT_EQ(b.state.SideFrozenCellCounts[1], 1);
             EXPECT_EQ(FreezeLines(b.state), 0u);
         }},
        {"Inheritance with Param 2 on a silenced unit: two buffs at 1.9 s, nothing fired, chuan without delay",
         [](Battle& b) { b.board.Unit(kHeir, 1, 0).Set(&UnitData::Silence, 1); },
         [] { return Fx(T::Inheritance, R::Column, Side::Own, M::Random1InRange, 2); }, 0,
         {0, {1, 1}, false, true}, 1.75f,
         // A silenced unit's buff also drops its assist buffs, which updates its display once more.
         {"Display(1.9)@10", "Display(1.9)@10", "Display(1.9)@10", "Display(1.9)@10",
          "ShowTargetEffectOnClient(0, chuan, 1, 1, 1, 0, 0)", "Hint(EventE, 0)", "ShowEffectOnClient(1, 1, 0, cast)",
          "ShowTargetEffectOnClient(0, hit, 1, 1, 1, 0, 0.125)"},
         // A single candidate is taken without a draw.
         {},
         [](Battle& b) {
             // Each of the two buffs adds 1 life, 3 + 2 = 5. Silence blocks the ability and not
             // the buffs, so the queue of triggered events stays empty.
             EXPECT_EQ(BuffCount(b, 1, 0, SystemBuffIds::Inheritance), 2u);
             EXPECT_EQ(b.state.UnitAt(1, 0)->Data.Life, 5);
             EXPECT_TRUE(b.state.TriggeredEvents.empty());
         }},
        {"Inheritance on an unsilenced unit fires its inheritance ability",
         [](Battle& b) { b.board.Unit(kHeir, 1, 0); },
         [] { return Fx(T::Inheritance, R::Column, Side::Own, M::Random1InRange, 1); }, 0,
         {0, {1, 1}, false, true}, 1.75f,
         {"Display(1.9)@10", "ShowTargetEffectOnClient(0, chuan, 1, 1, 1, 0, 0)", "Hint(EventE, 0)",
          "ShowEffectOnClient(1, 1, 0, cast)", "ShowTargetEffectOnClient(0, hit, 1, 1, 1, 0, 0.125)"},
         {},
         [](Battle& b) {
             EXPECT_EQ(b.state.UnitAt(1, 0)->Data.Inheritance, 1);
             // Guards the index on the next line. Inside this lambda a failed ASSERT leaves only
             // the check, not the whole test. The event is still waiting in the queue, as settling
             // Inheritance queues it without running it.
             ASSERT_EQ(b.state.TriggeredEvents.size(), 1u);
             EXPECT_EQ(b.state.TriggeredEvents[0]->Mod->Name, "Heir");
         }},
    };
    return rows;
}

class BuffEffectRows : public ::testing::TestWithParam<std::size_t> {};

// The parameter is an index into Rows, so the trace carries the row's name into a failure message.
// The comparisons are non-fatal, and one run can therefore report a wrong length, wrong hooks and
// wrong state together.
TEST_P(BuffEffectRows, SettlesAsTheRowSays) {
    const Row& row = Rows()[GetParam()];
    SCOPED_TRACE(row.name);
    Battle b;
    row.setup(b);
    const float result = Settle(b, row.effect(), row.amount, row.origin);
    EXPECT_FLOAT_EQ(result, row.result);
    EXPECT_EQ(Hooks(b.state), row.hooks);
    EXPECT_EQ(DrawBounds(b.state), row.draws);
    row.check(b);
}

// The range excludes its end, so indices run from 0 to size - 1 and a new row is picked up without
// a change here.
INSTANTIATE_TEST_SUITE_P(Rows, BuffEffectRows, ::testing::Range<std::size_t>(0, Rows().size()));

// Every stat type puts one instance of its own built-in buff per point, all with the Beneficial hint.
TEST(StatEffects, EachTypeAppliesItsBuffOncePerPoint) {
    // The stats are those expected after two points on a 4 / 5 unit.
    struct Case {
        T type;
        std::int32_t buffId;
        std::int32_t attack;
        std::int32_t life;
        std::int32_t attackArmor;
    };
    // Two points move a stat by two: AddAttack gives 4 + 2 = 6, ReduceLife 5 - 2 = 3. AddArmor
    // leaves 4 / 5 alone and shows up in AttackArmor. Temporary attack changes the number just as
    // the lasting kind does; only the buff id tells them apart.
    const Case cases[] = {
        {T::AddAttack, SystemBuffIds::AttackUp, 6, 5, 0},
        {T::AddLife, SystemBuffIds::LifeUp, 4, 7, 0},
        {T::AddAttackAndLife, SystemBuffIds::AttackAndLifeUp, 6, 7, 0},
        {T::AddTemporaryAttack, SystemBuffIds::TemporaryAttackUp, 6, 5, 0},
        {T::ReduceAttack, SystemBuffIds::AttackDown, 2, 5, 0},
        {T::ReduceLife, SystemBuffIds::LifeDown, 4, 3, 0},
        {T::ReduceAttackAndLife, SystemBuffIds::AttackAndLifeDown, 2, 3, 0},
        {T::ReduceTemporaryAttack, SystemBuffIds::TemporaryAttackDown, 2, 5, 0},
        {T::AddArmor, SystemBuffIds::AttackArmorUp, 4, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EffectSettler::EffectTypeName(c.type));
        Battle b;
        // A 4 / 5 card keeps both stats above 0 after losing two points; the 2 / 3 card would drop
        // to 0 attack.
        BoardBuilder::UnitCard(2001, 4, 5);
        b.board.Unit(kUnit, 2, 1).Unit(2001, 3, 1);
        EXPECT_FLOAT_EQ(Settle(b, Fx(c.type, R::OppositeEnemy, Side::Enemy), 2, {}), 1.75f);
        const BattlefieldUnit* unit = b.state.UnitAt(3, 1);
        EXPECT_EQ(BuffCount(b, 3, 1, c.buffId), 2u);
        EXPECT_EQ(unit->Buffs.size(), 2u);
        EXPECT_EQ(unit->Data.Attack, c.attack);
        EXPECT_EQ(unit->Data.Life, c.life);
        EXPECT_EQ(unit->Data.AttackArmor, c.attackArmor);
        const auto hints = b.state.CallsOf("ShowEffectSettlementOnClient");
        ASSERT_EQ(hints.size(), 1u);
        // The hint is 1 for the Reduce types too, although they weaken their target.
        EXPECT_EQ(hints[0].args.back().ToString(), "1");
        EXPECT_EQ(b.state.CountOf("ShowPassiveAbilityHintOnClient"), 0u);
    }
}

// A Param that names no buff: the unit is still a target (and the cell still freezes), but nothing is put
// on it, no hint reads a definition that is not there, and an error line names the id.
TEST(BuffEffects, MissingBuffAppliesNothingAndSaysWhich) {
    // These three types share the step that looks up Param as a buff id, so a missing id must end
    // the same way in all of them.
    for (const T type : {T::AddBuff, T::AddBuffAndFreeze, T::FreezeBuffExceptWinterGod}) {
        SCOPED_TRACE(EffectSettler::EffectTypeName(type));
        // Has to exist before the effect is settled, or the error line would be written with
        // nothing capturing it.
        engine::test::ConsoleCapture console;
        Battle b;
        b.board.Unit(kUnit, 2, 1).Unit(kUnit, 3, 1);
        // FreezeBuffExceptWinterGod is aimed straight at (3, 1) through the trigger cell; the
        // other two reach the same unit as the enemy opposite (2, 1).
        const R range = type == T::FreezeBuffExceptWinterGod ? R::TriggerCell : R::OppositeEnemy;
        const Origin origin = type == T::FreezeBuffExceptWinterGod ? Origin{0, {3, 1}, true} : Origin{};
        EXPECT_FLOAT_EQ(Settle(b, Fx(type, range, Side::Enemy, M::AllInRange, kNoBuff), 0, origin), 1.75f);
        EXPECT_TRUE(b.state.UnitAt(3, 1)->Buffs.empty());
        EXPECT_EQ(b.state.CountOf("ShowPassiveAbilityHintOnClient"), 0u);
        EXPECT_EQ(b.state.CountOf("UpdateUnitDisplay"), 0u);
        EXPECT_TRUE(console.Contains(std::to_string(kNoBuff), engine::LogKind::Error));
        // The freeze does not depend on the buff lookup, so the two freezing types still leave ice
        // under the unit.
        const bool freezes = type != T::AddBuff;
        EXPECT_EQ(b.state.CellStateAt(3, 1), freezes ? CellState::Frozen : CellState::Normal);
    }
}

}  // namespace TriggeredEvent_BuffEffects_test
