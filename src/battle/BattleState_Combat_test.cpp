/*
 * Checks the combat rules on small boards, comparing life, counters, debug lines and display calls
 * with the expected ones. Each battle is a CombatBattle, which joins fake services, a core that
 * records AI states, a recording battle state and a board builder. Tests place units and bind
 * named abilities, call a rule, then read back the recorded calls in order. Expected texts are
 * compared whole, so a change of wording, of argument order or of the order of steps in the rules
 * shows up here.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleServices.h"
#include "support/BattleServicesDouble.h"
#include "battle/BattleState.h"
#include "battle/BattleSystemCore.h"
#include "battle/CardStatsData.h"
#include "battle/RandomFactory.h"
#include "battle/TriggeredEvent.h"
#include "config/BattleDataEnums.h"
#include "foundation/FLogger.h"
#include "support/BoardBuilder.h"
#include "support/RecordingBattleState.h"

namespace BattleState_Combat_test {

using battle::test::BoardBuilder;
using battle::test::RecordingBattleState;
using Timing = AbilityTriggerTiming;
using Attribute = std::int32_t UnitData::*;

// A tutorial guide under the test's control: `running` and `attackId` decide when a hit should
// pause it, and `suspends` keeps every pause request.
class FakeGuide : public BattleGuideDouble {
public:
    bool IsBattleGuide() const override { return running; }
    std::int32_t ManaInitValue() const override { return 0; }
    std::int32_t AttackID() const override { return attackId; }
    void SetSuspend(bool suspend) override { suspends.push_back(suspend); }

    bool running = true;
    std::int32_t attackId = 0;
    std::vector<bool> suspends;
};

// The app around the rules: the signed-in player's card records, the animation mode, a fixed clock and the
// tutorial, all set by the test.
class FakeServices : public BattleServicesDouble {
public:
    CardStatisticsMap* CardStatistics() const override { return &statistics; }
    bool IsSkeletonAnimation() const override { return skeleton; }
    std::int32_t LocalMilliseconds() const override { return millisecond; }
    BattleGuideHook* GuideController() const override { return guide; }

    // A record for a card id, so the rules have one to add to.
    std::shared_ptr<CardStatsData> Record(std::int32_t cardId) {
        // The map and the test share this object, so what the rules add to it can be read through
        // the returned pointer.
        auto record = std::make_shared<CardStatsData>(cardId);
        statistics.SetItem(cardId, record);
        return record;
    }

    // CardStatistics is const but returns a pointer that allows changes, so the map has to be
    // mutable.
    mutable CardStatisticsMap statistics;
    bool skeleton = false;
    // When both players are out of life, the deciding draw is expected to be seeded with this
    // number.
    std::int32_t millisecond = 0;
    BattleGuideHook* guide = nullptr;
};

// Keeps the AI states as plain numbers, and checks at each call that the text sent along is empty.
class RecordingCore : public BattleSystemCore {
public:
    using BattleSystemCore::BattleSystemCore;
    void TriggerAIState(AIState state, const std::string& content) override {
        aiStates.push_back(static_cast<std::int32_t>(state));
        EXPECT_EQ(content, "");
    }
    std::vector<std::int32_t> aiStates;
};

struct CombatBattle {
    CombatBattle() {
        // Both players start at 20, the base for the life totals expected in the tests unless a
        // test sets its own.
        board.Life(0, 20).Life(1, 20);
        board.Player(0).Name = "P0";
        board.Player(1).Name = "P1";
    }

    // The order of these four members matters: each later one is built on a reference to the one
    // before it.
    FakeServices services;
    RecordingCore core{services};
    RecordingBattleState state{core};
    BoardBuilder board{state};

    // Every debug line, its parts joined by "|" so that the split into parts is pinned too.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& call : state.CallsOf("Logdebug")) {
            std::string line;
            // Example: a hit logged as name, column, row and numbers reads "U1101|(x|3|y|1|)
            // 受到伤害|4|=|2|/|5".
            for (std::size_t i = 0; i < call.args.size(); ++i) line += (i == 0 ? "" : "|") + call.args[i].ToString();
            lines.push_back(line);
        }
        return lines;
    }
    // The hooks called, in order, without the debug lines.
    std::vector<std::string> Hooks() const {
        // An entry is the call's name with its arguments, such as "ShowUnitAction(2, 0)", so the
        // comparison covers arguments as well as order.
        std::vector<std::string> hooks;
        for (const auto& call : state.Calls()) {
            if (call.name != "Logdebug") hooks.push_back(call.Text());
        }
        return hooks;
    }
    // "card@x,y:event" for every ability fired, in order, read from the firing lines.
    std::vector<std::string> Fired() const {
        std::vector<std::string> fired;
        for (const auto& call : state.CallsOf("Logdebug")) {
            // A firing line is known by its seven parts and the fixed sixth one. The count is
            // tested first so that index 5 exists. Parts 0, 2, 4 and 6 are the unit's name,
            // column, row and event.
            if (call.args.size() == 7 && call.args[5].ToString() == ")，触发异能：") {
                fired.push_back(call.args[0].ToString() + "@" + call.args[2].ToString() + "," +
                                call.args[4].ToString() + ":" + call.args[6].ToString());
            }
        }
        return fired;
    }
    // Places a unit of a fresh card with the given attack, life and attributes.
    BattlefieldUnit* Place(std::int32_t cardId, std::int32_t x, std::int32_t y, std::int32_t attack,
                           std::int32_t life, const std::vector<std::pair<Attribute, std::int32_t>>& attributes = {}) {
        // The card is registered before the unit that names it. Attack and life are then set on
        // the unit too, so cases with 0 or negative values start from exactly those numbers.
        BoardBuilder::UnitCard(cardId, attack, life);
        board.Unit(cardId, x, y).Set(&UnitData::Attack, attack).Set(&UnitData::Life, life);
        // Set has no unit argument and works on the unit placed last, so the attributes must go in
        // before another unit is placed.
        for (const auto& [attribute, value] : attributes) board.Set(attribute, value);
        return board.Last();
    }
    // Binds a one-event ability of `timing` on the unit's cell, named after the timing.
    void Listen(BattlefieldUnit* unit, Timing timing, const std::string& name) {
        // The event is registered first, then bound by name to the cell. The same name comes back
        // after the colon in Fired.
        BoardBuilder::Event(name, timing, 1);
        board.Binding(unit->X, unit->Y, name, nullptr);
    }
};

// ---- Attacks ----

struct UnitSpec {
    // Fields are in the order the tables use: {3, 1, 1, 3, ...} is column 3, row 1, attack 1, life
    // 3.
    std::int32_t x;
    std::int32_t y;
    std::int32_t attack;
    std::int32_t life;
    std::vector<std::pair<Attribute, std::int32_t>> attributes;
};

struct AttackCase {
    const char* name;
    UnitSpec attacker;
    // Units of the attacker's enemy; then units of its own side.
    std::vector<UnitSpec> enemies;
    std::vector<UnitSpec> allies;
    // This list and enemyMarks need one entry per enemy, in the order of `enemies`, because the
    // test reads them by the same index.
    std::vector<std::int32_t> enemyLives;
    std::vector<bool> enemyMarks;
    // The three lives after the attack. The attacker's differs from its start only when it was
    // struck back.
    std::int32_t attackerLife;
    std::int32_t enemyPlayerLife;
    std::int32_t ownPlayerLife;
};

TEST(UnitAttackTest, KeywordTable) {
    // The last row shows the mirrored direction: from column 3 an attack of 5 meets column 2
    // first, then column 1, takes 2 from each, and the remaining 1 brings player 0 to 19. The
    // doubler row deals 5 and heals 10, from 20 to 30.
    const std::vector<AttackCase> cases = {
        {"attack armour 2 and life 3 take all 5, nothing tramples",
         {2, 1, 5, 5, {{&UnitData::Trample, 1}}}, {{3, 1, 1, 3, {{&UnitData::AttackArmor, 2}}}}, {},
         {0}, {true}, 5, 20, 20},
        {"trample carries the excess to the unit behind",
         {2, 1, 5, 5, {{&UnitData::Trample, 1}}}, {{3, 1, 1, 2, {}}, {4, 1, 1, 10, {}}}, {},
         {0, 7}, {true, false}, 5, 20, 20},
        {"trample carries the excess to the player",
         {2, 1, 5, 5, {{&UnitData::Trample, 1}}}, {{3, 1, 1, 2, {}}}, {}, {0}, {true}, 5, 17, 20},
        {"attack armour 6 absorbs an attack of 5 and stops the trample",
         {2, 1, 5, 5, {{&UnitData::Trample, 1}}}, {{3, 1, 1, 4, {{&UnitData::AttackArmor, 6}}}}, {},
         {4}, {false}, 5, 20, 20},
        {"armour 2 resists a hit of 2", {2, 1, 2, 5, {}}, {{3, 1, 1, 4, {{&UnitData::Armor, 2}}}}, {},
         {4}, {false}, 5, 20, 20},
        {"armour 2 lets 1 of a hit of 3 through", {2, 1, 3, 5, {}}, {{3, 1, 1, 4, {{&UnitData::Armor, 2}}}}, {},
         {3}, {false}, 5, 20, 20},
        {"deathtouch marks through armour", {2, 1, 2, 5, {{&UnitData::Deathtouch, 1}}},
         {{3, 1, 1, 4, {{&UnitData::Armor, 5}}}}, {}, {4}, {true}, 5, 20, 20},
        {"a counter-strike of 4 against attack armour 1 deals 3",
         {2, 1, 1, 5, {{&UnitData::AttackArmor, 1}}}, {{3, 1, 4, 9, {{&UnitData::CounterWhenDamaged, 1}}}}, {},
         {8}, {false}, 2, 20, 20},
        {"a counter-strike of 4 against attack armour 4 deals nothing",
         {2, 1, 1, 5, {{&UnitData::AttackArmor, 4}}}, {{3, 1, 4, 9, {{&UnitData::CounterWhenDamaged, 1}}}}, {},
         {8}, {false}, 5, 20, 20},
        {"extra damage 2 to the player gives 5", {2, 1, 3, 5, {{&UnitData::ExtraDamageToKing, 2}}}, {}, {},
         {}, {}, 5, 15, 20},
        {"extra damage 100 doubles the attack against the player",
         {2, 1, 3, 5, {{&UnitData::ExtraDamageToKing, 100}}}, {}, {}, {}, {}, 5, 14, 20},
        {"lifelink heals the owner by the damage to the player", {2, 1, 5, 5, {{&UnitData::Lifelink, 1}}}, {}, {},
         {}, {}, 5, 15, 25},
        {"lifelink with a doubler heals twice", {2, 1, 5, 5, {{&UnitData::Lifelink, 1}}}, {},
         {{0, 0, 0, 1, {{&UnitData::DoubleLifeGain, 1}}}}, {}, {}, 5, 15, 30},
        {"lifelink with an enemy blocker heals nothing", {2, 1, 5, 5, {{&UnitData::Lifelink, 1}}},
         {{5, 2, 0, 1, {{&UnitData::EnemySideCannotGainLife, 1}}}}, {}, {1}, {false}, 5, 15, 20},
        {"lifelink with an own blocker heals nothing", {2, 1, 5, 5, {{&UnitData::Lifelink, 1}}}, {},
         {{1, 0, 0, 1, {{&UnitData::OwnSideCannotGainLife, 1}}}}, {}, {}, 5, 15, 20},
        {"lifelink does not heal for damage to a unit", {2, 1, 5, 5, {{&UnitData::Lifelink, 1}}},
         {{4, 1, 1, 9, {}}}, {}, {4}, {false}, 5, 20, 20},
        {"pierce passes over the units", {2, 1, 4, 5, {{&UnitData::Pierce, 1}}}, {{3, 1, 1, 2, {}}}, {},
         {2}, {false}, 5, 16, 20},
        {"an ethereal unit is no target", {2, 1, 4, 5, {}}, {{3, 1, 1, 2, {{&UnitData::Ethereal, 1}}}, {5, 1, 1, 9, {}}},
         {}, {2, 5}, {false, false}, 5, 20, 20},
        {"other rows are not in the way", {2, 1, 4, 5, {}}, {{3, 0, 1, 2, {}}, {3, 2, 1, 2, {}}}, {},
         {2, 2}, {false, false}, 5, 16, 20},
        {"a garrison does not attack", {2, 1, 4, 5, {{&UnitData::Garrison, 1}}}, {}, {}, {}, {}, 5, 20, 20},
        {"attack 0 does not attack", {2, 1, 0, 5, {}}, {}, {}, {}, {}, 5, 20, 20},
        {"a player-1 unit attacks towards column 0", {3, 1, 5, 5, {{&UnitData::Trample, 1}}},
         {{1, 1, 1, 2, {}}, {2, 1, 1, 2, {}}}, {}, {0, 0}, {true, true}, 5, 19, 20},
    };
    for (const AttackCase& c : cases) {
        SCOPED_TRACE(c.name);
        CombatBattle battle;
        // Every unit gets its own card id, so registering one card cannot touch the values of
        // another unit's card.
        std::int32_t nextId = 1001;
        const auto place = [&](const UnitSpec& shape) {
            return battle.Place(nextId++, shape.x, shape.y, shape.attack, shape.life, shape.attributes);
        };
        // The attacker is placed first, then the enemies, whose pointers are kept for the checks,
        // then the allies, which matter only through their attributes.
        BattlefieldUnit* attacker = place(c.attacker);
        std::vector<BattlefieldUnit*> enemies;
        for (const UnitSpec& shape : c.enemies) enemies.push_back(place(shape));
        for (const UnitSpec& shape : c.allies) place(shape);
        // The attacker may stand on either side, so the expected player lives are tied to its
        // owner and not to player 0.
        const std::int32_t own = attacker->OwnerIndex();

        // The deaths are not settled in this test, so a killed enemy shows as a mark and not as an
        // empty cell.
        battle.state.UnitAttack(attacker);

        for (std::size_t i = 0; i < enemies.size(); ++i) {
            EXPECT_EQ(enemies[i]->Data.Life, c.enemyLives[i]) << "enemy " << i;
            EXPECT_EQ(enemies[i]->KillMark, c.enemyMarks[i]) << "enemy " << i;
            // Deaths wait for the settlement: every unit still stands.
            EXPECT_EQ(battle.state.UnitAt(enemies[i]->X, enemies[i]->Y), enemies[i]);
        }
        EXPECT_EQ(attacker->Data.Life, c.attackerLife);
        EXPECT_EQ(battle.board.Player(1 - own).Life(), c.enemyPlayerLife);
        EXPECT_EQ(battle.board.Player(own).Life(), c.ownPlayerLife);
    }
}

TEST(UnitAttackTest, HooksAndLinesInOrder) {
    // Both animation modes must give the same calls and lines; only the delay differs.
    for (const bool skeleton : {false, true}) {
        SCOPED_TRACE(skeleton);
        CombatBattle battle;
        battle.services.skeleton = skeleton;
        const std::string d = skeleton ? "0.05" : "0.5";
        // The numbers: 5 points against attack armour 1 and life 9 let 4 through and leave life 5.
        // The counter-strike of 2 against armour 1 deals 1, so the attacker goes from 5 to 4.
        BattlefieldUnit* attacker =
            battle.Place(1001, 2, 1, 5, 5, {{&UnitData::Deathtouch, 1}, {&UnitData::AttackArmor, 1}});
        BattlefieldUnit* target =
            battle.Place(1101, 3, 1, 2, 9, {{&UnitData::AttackArmor, 1}, {&UnitData::CounterWhenDamaged, 1}});

        battle.state.UnitAttack(attacker);

        EXPECT_EQ(battle.state.BasicAttackDelay, skeleton ? 0.05f : 0.5f);
        // The order to keep: the attack motion, the armour effect, the damage, the deathtouch
        // effect, then the counter-strike with its own armour effect and damage.
        EXPECT_EQ(battle.Hooks(), (std::vector<std::string>{
                                      "ShowUnitAction(2, 0)",
                                      "ShowTargetEffectOnClient(1, hujia, 3, 1, 3, 1, " + d + ")",
                                      "ShowUnitDamaged(4, " + d + ")",
                                      "ShowTargetEffectOnClient(0, deathtouch, 2, 1, 3, 1, " + d + ")",
                                      "ShowTargetEffectOnClient(0, hujia, 2, 1, 2, 1, " + d + ")",
                                      "ShowUnitDamaged(1, " + d + ")",
                                  }));
        // The attack line gives both units as they were before the hit; the two damage lines give
        // attack and life after it.
        EXPECT_EQ(battle.Lines(), (std::vector<std::string>{
                                      "U1001|(|5|/|5|)  攻击对面单位：|U1101|(|2|/|9|)",
                                      "U1101|(x|3|y|1|)  受到伤害|4|=|2|/|5",
                                      "U1001|(x|2|y|1|)  受到伤害|1|=|5|/|4",
                                  }));
        // Marked with life 5 left, so the mark comes from deathtouch. That is also why no line
        // about being destroyed is expected above.
        EXPECT_TRUE(target->KillMark);
        EXPECT_EQ(target->Data.Life, 5);
    }
}

TEST(UnitAttackTest, TrampleAndPlayerLines) {
    CombatBattle battle;
    // Attack 5 takes 2 life from the unit and leaves 3. With extra 2 the player loses 5, from 20
    // to 15, and lifelink gives the owner the same 5, up to 25.
    BattlefieldUnit* attacker = battle.Place(1001, 2, 1, 5, 5,
                                             {{&UnitData::Trample, 1}, {&UnitData::ExtraDamageToKing, 2},
                                              {&UnitData::Lifelink, 1}});
    battle.Place(1101, 3, 1, 1, 2);

    battle.state.UnitAttack(attacker);

    EXPECT_EQ(battle.Lines(), (std::vector<std::string>{
                                  "U1001|(|5|/|5|)  攻击对面单位：|U1101|(|1|/|2|)",
                                  "U1101|(x|3|y|1|)  受到伤害|2|=|1|/|0",
                                  "U1101|(x|3|y|1|)  标记被消灭",
                                  "U1001|  践踏，剩余攻击力=|3",
                                  "U1001|(x|2|y|1|)(|5|/|5|)  攻击玩家",
                                  "U1001|  对玩家额外伤害=|2",
                                  "P1|：受伤|5| =|15",
                                  "U1001|  回命",
                                  "P0|：获得生命:|5|  剩余：|25",
                              }));
    // The attack motion appears once per strike, so twice here, while the trample hint comes a
    // single time after the last strike.
    EXPECT_EQ(battle.Hooks(), (std::vector<std::string>{
                                  "ShowUnitAction(2, 0)",
                                  "ShowUnitDamaged(2, 0.5)",
                                  "ShowUnitAction(2, 0)",
                                  "ShowPassiveAbilityHintOnClient(2, 1, 头顶提示_对玩家伤害, 0.5, 2)",
                                  "ShowPlayerDamaged(5, 1, 0.5, 受伤)",
                                  "ShowTargetEffectOnClient(0, lifelink, 2, 1, 2, 1, 0.5)",
                                  "ShowPlayerDamaged(-5, 0, 0.5, 回复)",
                                  "ShowPassiveAbilityHintOnClient(2, 1, 头顶提示_践踏, 0)",
                              }));
}

TEST(UnitAttackTest, PierceShowsItsHint) {
    CombatBattle battle;
    BattlefieldUnit* attacker = battle.Place(1001, 2, 1, 3, 5, {{&UnitData::Pierce, 1}});
    battle.state.UnitAttack(attacker);
    ASSERT_FALSE(battle.Hooks().empty());
    // The pierce hint must come before the attack motion, hence the check of the first call only.
    EXPECT_EQ(battle.Hooks().front(), "ShowPassiveAbilityHintOnClient(2, 1, 头顶提示_穿透, 0)");
    // The full attack of 3 reaches the player: 20 - 3.
    EXPECT_EQ(battle.board.Player(1).Life(), 17);
}

TEST(UnitAttackTest, AbsentOrLeftAttackerDoesNothing) {
    CombatBattle battle;
    BattlefieldUnit* attacker = battle.Place(1001, 2, 1, 3, 5);
    battle.state.UnitAttack(nullptr);
    // Empties the cell while the unit keeps its own coordinates, just as it is for a unit that has
    // left the board.
    battle.state.SetUnitAt(2, 1, nullptr);
    battle.state.UnitAttack(attacker);
    // Neither call may leave a trace, not even a debug line.
    EXPECT_TRUE(battle.state.Calls().empty());
    EXPECT_EQ(battle.board.Player(1).Life(), 20);
}

// ---- Damage to units ----

TEST(DamageUnitTest, CountersAndArmour) {
    struct Case {
        const char* name;
        bool withSource;
        bool sourceIsNew;
        // Armor and the immunity are set on the target in every row; 0 switches them off.
        std::int32_t armor;
        std::int32_t immune;
        std::int32_t damage;
        std::int32_t life;
        // The damage expected to land after Armor, and 0 when the hit is turned away. The counter
        // checks all build on it.
        std::int32_t dealt;
        std::vector<std::string> lines;
    };
    // The target starts at life 10. With Armor 2 a hit of 3 lands as 1 and leaves 9; with Armor 3
    // it is resisted whole and the line names the full 3.
    const std::vector<Case> cases = {
        {"a new source", true, true, 0, 0, 3, 7, 3, {"U1101|(x|3|y|1|)  受到伤害|3|=|1|/|7"}},
        {"an old source", true, false, 0, 0, 3, 7, 3, {"U1101|(x|3|y|1|)  受到伤害|3|=|1|/|7"}},
        {"no source", false, false, 0, 0, 3, 7, 3, {"U1101|(x|3|y|1|)  受到伤害|3|=|1|/|7"}},
        {"armour takes its share", true, true, 2, 0, 3, 9, 1, {"U1101|(x|3|y|1|)  受到伤害|1|=|1|/|9"}},
        {"armour resists", true, true, 3, 0, 3, 10, 0, {"U1101|(x|3|y|1|)  受到伤害|3|被护甲抵抗|3"}},
        {"immune to a new unit", true, true, 0, 1, 3, 10, 0, {"U1101|(x|3|y|1|)  受到伤害|3|免疫新单位伤害"}},
        {"immune, but the source is old", true, false, 0, 1, 3, 7, 3, {"U1101|(x|3|y|1|)  受到伤害|3|=|1|/|7"}},
        {"immune without a source", false, false, 0, 1, 3, 7, 3, {"U1101|(x|3|y|1|)  受到伤害|3|=|1|/|7"}},
        {"zero damage", true, true, 0, 0, 0, 10, 0, {}},
        {"negative damage", true, true, 0, 0, -4, 10, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CombatBattle battle;
        // Placed even in the rows without a source, so that its counters can be checked to stay at
        // 0.
        BattlefieldUnit* source = battle.Place(1001, 2, 1, 1, 5);
        source->IsNewUnit = c.sourceIsNew;
        BattlefieldUnit* target =
            battle.Place(1101, 3, 1, 1, 10, {{&UnitData::Armor, c.armor}, {&UnitData::ImmuneToNewUnitDamage, c.immune}});

        battle.state.DamageUnit(c.withSource ? source : nullptr, target, c.damage, 0.25f);

        EXPECT_EQ(target->Data.Life, c.life);
        EXPECT_EQ(target->DamageTakenThisRound, c.dealt);
        EXPECT_EQ(battle.Lines(), c.lines);
        // The source gets credit only if it was passed in and something landed.
        const bool credited = c.withSource && c.dealt > 0;
        EXPECT_EQ(source->DamageDealtThisRound, credited ? c.dealt : 0);
        EXPECT_EQ(source->UnitDamageDealtThisRound, credited ? c.dealt : 0);
        EXPECT_EQ(target->DamagedByThisRound, credited ? std::vector<BattlefieldUnit*>{source}
                                                       : std::vector<BattlefieldUnit*>{});
        // Counted on the target only for a source that is still new, in contrast to
        // DamageTakenThisRound above, which counts every source and also none.
        EXPECT_EQ(target->NewUnitDamageTakenThisRound, credited && c.sourceIsNew ? c.dealt : 0);
        EXPECT_EQ(battle.state.CountOf("ShowUnitDamaged"), c.dealt > 0 ? 1u : 0u);
        // The largest hit is 3 against life 10, so no row may mark the target.
        EXPECT_FALSE(target->KillMark);
    }
}

TEST(DamageUnitTest, HintsOfResistedDamage) {
    CombatBattle battle;
    // IsNewUnit is not set here; the immunity hint below depends on a freshly placed unit counting
    // as new.
    BattlefieldUnit* source = battle.Place(1001, 2, 1, 1, 5);
    BattlefieldUnit* armoured = battle.Place(1101, 3, 1, 1, 10, {{&UnitData::Armor, 2}});
    BattlefieldUnit* immune = battle.Place(1102, 3, 2, 1, 10, {{&UnitData::ImmuneToNewUnitDamage, 1}});
    // Damage equal to Armor is still resisted whole. The two calls use different delays to show
    // that each hint carries the delay of its own call.
    battle.state.DamageUnit(source, armoured, 2, 0.25f);
    battle.state.DamageUnit(source, immune, 4, 0.75f);
    EXPECT_EQ(battle.Hooks(), (std::vector<std::string>{
                                  "ShowPassiveAbilityHintOnClient(3, 1, 头顶提示_护甲抵抗, 0.25, 2)",
                                  "ShowPassiveAbilityHintOnClient(3, 2, 头顶提示_免疫新单位伤害, 0.75)",
                              }));
}

TEST(DamageUnitTest, SurvivorFiresDamagedAndTheDyingIsMarked) {
    CombatBattle battle;
    BattlefieldUnit* target = battle.Place(1101, 3, 1, 1, 5);
    battle.Listen(target, Timing::UnitDamaged, "hurt");

    // Life 5 falls to 3, so the unit survives and its ability fires.
    battle.state.DamageUnit(nullptr, target, 2, 0);
    EXPECT_EQ(battle.Fired(), std::vector<std::string>{"U1101@3,1:hurt"});
    EXPECT_FALSE(target->KillMark);

    // Drops the calls recorded so far, so the checks below see only the second hit.
    battle.state.Clear();
    // Life 3 less 7 gives -4. The ability is still bound, but a dying unit must not fire it.
    battle.state.DamageUnit(nullptr, target, 7, 0);
    EXPECT_TRUE(battle.Fired().empty());
    EXPECT_TRUE(target->KillMark);
    EXPECT_EQ(target->Data.Life, -4);  // life goes below 0
    EXPECT_EQ(battle.Lines(), (std::vector<std::string>{"U1101|(x|3|y|1|)  受到伤害|7|=|1|/|-4", "U1101|(x|3|y|1|)  标记被消灭"}));
}

TEST(DamageUnitTest, TutorialAttackerPausesTheGuide) {
    CombatBattle battle;
    FakeGuide guide;
    // The guide is matched by card id, so only the first unit below is the tutorial's attacker.
    guide.attackId = 1001;
    battle.services.guide = &guide;
    BattlefieldUnit* tutorialUnit = battle.Place(1001, 2, 1, 1, 5);
    BattlefieldUnit* other = battle.Place(1002, 2, 2, 1, 5);
    // Life 50 keeps the target far from death through all the hits of 1.
    BattlefieldUnit* target = battle.Place(1101, 3, 1, 1, 50);

    battle.state.DamageUnit(other, target, 1, 0);
    battle.state.DamageUnit(nullptr, target, 1, 0);
    // Neither a unit of another card nor damage without a source may pause the guide.
    EXPECT_TRUE(guide.suspends.empty());
    battle.state.DamageUnit(tutorialUnit, target, 1, 0);
    EXPECT_EQ(guide.suspends, std::vector<bool>{true});
    // With the guide no longer running, the same attacker adds no second pause.
    guide.running = false;
    battle.state.DamageUnit(tutorialUnit, target, 1, 0);
    EXPECT_EQ(guide.suspends.size(), 1u);
}

// ---- Players ----

TEST(PlayerDamageTest, TriggersOwnSideFirstAndTellsTheOpponentsChatter) {
    struct Case {
        const char* name;
        std::int32_t player;
        bool withSource;
        std::vector<std::string> fired;
        // Enum values as RecordingCore stores them: 2 when the unit hits the opposing player, 3
        // when it hits its own, and nothing without a source.
        std::vector<std::int32_t> aiStates;
        // Expected both on the unit and in the card record; it stays 0 when the unit hits its own
        // player.
        std::int32_t kingDamage;
    };
    const std::vector<Case> cases = {
        {"enemy player hit by a unit", 1, true,
         {"U1101@3,0:own", "U1102@5,2:own", "U1001@0,1:enemy", "U1002@2,0:enemy"}, {2}, 4},
        {"own player hit by a unit", 0, true,
         {"U1001@0,1:own", "U1002@2,0:own", "U1101@3,0:enemy", "U1102@5,2:enemy"}, {3}, 0},
        {"no source", 1, false, {"U1101@3,0:own", "U1102@5,2:own", "U1001@0,1:enemy", "U1002@2,0:enemy"}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CombatBattle battle;
        // Only the source's card has a record here, so the sum can come from no other unit.
        const auto record = battle.services.Record(1002);
        // Placed out of board order on purpose: 1102 comes first here but must fire after 1101, so
        // the firing order follows the columns and not the placing.
        std::vector<BattlefieldUnit*> units = {battle.Place(1102, 5, 2, 1, 1), battle.Place(1002, 2, 0, 1, 1),
                                               battle.Place(1101, 3, 0, 1, 1), battle.Place(1001, 0, 1, 1, 1)};
        // Every unit listens to both timings, so a trigger sent to the wrong side would appear in
        // the fired list.
        for (BattlefieldUnit* unit : units) {
            battle.Listen(unit, Timing::UnitOwnKingDamaged, "own");
            battle.Listen(unit, Timing::UnitEnemyKingDamaged, "enemy");
            battle.Listen(unit, Timing::UnitOwnKingGainsLife, "ownGain");  // must not fire
        }
        // The second unit placed is card 1002 at column 2, row 0, the one whose record was made
        // above.
        BattlefieldUnit* source = units[1];

        EXPECT_TRUE(battle.state.DamagePlayer(c.player, 4, c.withSource ? source : nullptr, 0.5f));

        EXPECT_EQ(battle.Fired(), c.fired);
        EXPECT_EQ(battle.core.aiStates, c.aiStates);
        EXPECT_EQ(battle.board.Player(c.player).Life(), 16);
        EXPECT_EQ(battle.board.Player(c.player).LastRoundDamageTaken, 4);
        EXPECT_EQ(source->DamageDealtThisRound, c.withSource ? 4 : 0);
        EXPECT_EQ(source->KingDamageThisRound, c.kingDamage);
        EXPECT_EQ(record->KingDamage, c.kingDamage);
        // The injury line is the last one because DamagePlayer logs after the triggers.
        EXPECT_EQ(battle.Lines().back(), "P" + std::to_string(c.player) + "|：受伤|4| =|16");
        EXPECT_EQ(battle.Hooks(), std::vector<std::string>{"ShowPlayerDamaged(4, " + std::to_string(c.player) +
                                                           ", 0.5, 受伤)"});
    }
}

TEST(PlayerDamageTest, ZeroDamageChangesNothingAndLifeGoesBelowZero) {
    CombatBattle battle;
    BattlefieldUnit* source = battle.Place(1001, 0, 1, 1, 1);
    // Damage 0 returns false before anything happens: no counter, no AI state, no call.
    EXPECT_FALSE(battle.state.DamagePlayer(1, 0, source, 0));
    EXPECT_TRUE(battle.state.Calls().empty());
    EXPECT_TRUE(battle.core.aiStates.empty());
    EXPECT_EQ(source->DamageDealtThisRound, 0);

    EXPECT_TRUE(battle.state.DamagePlayer(1, 25, source, 0));
    // Life is not held at 0: 20 - 25 is -5.
    EXPECT_EQ(battle.board.Player(1).Life(), -5);
    EXPECT_EQ(battle.state.CountOf("GameOver"), 0u);  // the settlement decides
    // Indexes outside 0 and 1 are refused with false, on either end of the range.
    EXPECT_FALSE(battle.state.DamagePlayer(2, 3, source, 0));
    EXPECT_FALSE(battle.state.DamagePlayer(-1, 3, source, 0));
}

TEST(PlayerHealTest, TriggersOwnSideFirstWithDoublerAndBlockers) {
    struct Case {
        const char* name;
        std::vector<std::pair<Attribute, std::int32_t>> ownAttributes;
        std::vector<std::pair<Attribute, std::int32_t>> enemyAttributes;
        // Adds another own unit with the doubler, to show that two of them still double once.
        bool secondOwnDoubler;
        std::int32_t amount;
        // When false, the life must stay at 20 and no call may be recorded.
        bool healed;
        std::int32_t life;
    };
    // Plain healing of 5 gives 25 and a doubler gives 30. The rows with one side's attribute on
    // the other side show which side each attribute counts for.
    const std::vector<Case> cases = {
        {"plain", {}, {}, false, 5, true, 25},
        {"a doubler", {{&UnitData::DoubleLifeGain, 1}}, {}, false, 5, true, 30},
        {"two doublers double once", {{&UnitData::DoubleLifeGain, 1}}, {}, true, 5, true, 30},
        {"an enemy doubler does not count", {}, {{&UnitData::DoubleLifeGain, 1}}, false, 5, true, 25},
        {"own blocker", {{&UnitData::OwnSideCannotGainLife, 1}}, {}, false, 5, false, 20},
        {"enemy blocker", {}, {{&UnitData::EnemySideCannotGainLife, 1}}, false, 5, false, 20},
        {"blocker beats doubler", {{&UnitData::DoubleLifeGain, 1}}, {{&UnitData::EnemySideCannotGainLife, 1}}, false,
         5, false, 20},
        {"enemy's own-side blocker does not count", {}, {{&UnitData::OwnSideCannotGainLife, 1}}, false, 5, true, 25},
        {"zero", {}, {}, false, 0, false, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CombatBattle battle;
        // The enemy is placed before the own unit, so the own side firing first cannot come from
        // the order of placing.
        BattlefieldUnit* enemy = battle.Place(1101, 4, 1, 1, 1, c.enemyAttributes);
        BattlefieldUnit* own = battle.Place(1001, 1, 1, 1, 1, c.ownAttributes);
        for (BattlefieldUnit* unit : {enemy, own}) {
            battle.Listen(unit, Timing::UnitOwnKingGainsLife, "own");
            battle.Listen(unit, Timing::UnitEnemyKingGainsLife, "enemy");
        }
        // Gets no abilities, so the expected fired list is the same for every row that heals.
        if (c.secondOwnDoubler) battle.Place(1002, 0, 0, 1, 1, {{&UnitData::DoubleLifeGain, 1}});

        EXPECT_EQ(battle.state.HealPlayer(0, c.amount, 0.5f), c.healed);
        EXPECT_EQ(battle.board.Player(0).Life(), c.life);
        if (c.healed) {
            // The gain after doubling: for life 30 it is 10, and the display gets -10.
            const std::int32_t gained = c.life - 20;
            // The line and the display come before the triggers.
            EXPECT_EQ(battle.Lines().front(),
                      "P0|：获得生命:|" + std::to_string(gained) + "|  剩余：|" + std::to_string(c.life));
            EXPECT_EQ(battle.Hooks(), std::vector<std::string>{"ShowPlayerDamaged(-" + std::to_string(gained) +
                                                               ", 0, 0.5, 回复)"});
            EXPECT_EQ(battle.Fired(), (std::vector<std::string>{"U1001@1,1:own", "U1101@4,1:enemy"}));
        } else {
            // A blocked gain and a gain of 0 are both silent, without a line or a display call.
            EXPECT_TRUE(battle.state.Calls().empty());
        }
    }
}

// ---- Healing and swapping units ----

TEST(UnitLifeTest, HealRaisesOnlyUpwards) {
    CombatBattle battle;
    BattlefieldUnit* unit = battle.Place(1001, 1, 1, 2, 5);
    // A value below the present life and one equal to it are both refused, as is a null unit; the
    // unit stays at 5.
    EXPECT_FALSE(battle.state.HealUnit(unit, 3, 0));
    EXPECT_FALSE(battle.state.HealUnit(unit, 5, 0));
    EXPECT_FALSE(battle.state.HealUnit(nullptr, 5, 0));
    EXPECT_EQ(unit->Data.Life, 5);
    EXPECT_TRUE(battle.state.Calls().empty());

    EXPECT_TRUE(battle.state.HealUnit(unit, 8, 0.5f));
    EXPECT_EQ(unit->Data.Life, 8);
    EXPECT_EQ(battle.Lines(), std::vector<std::string>{"U1001|(x|1|y|1|)  回复生命至|8"});
    // The display gets the difference, 8 - 5 = 3, while the debug line gives the life reached.
    EXPECT_EQ(battle.Hooks(), std::vector<std::string>{"ShowUnitHealed(3, 0.5)"});
}

TEST(UnitLifeTest, SwapAttackAndLife) {
    struct Case {
        std::int32_t attack, life, newAttack, newLife;
    };
    // Columns are attack, life, new attack, new life. Attack -2 and 0 both become life 1, while
    // life 0 passes over to attack unchanged.
    for (const Case& c : {Case{0, 4, 4, 1}, Case{3, 7, 7, 3}, Case{5, 0, 0, 5}, Case{-2, 3, 3, 1}}) {
        SCOPED_TRACE(std::to_string(c.attack) + "/" + std::to_string(c.life));
        CombatBattle battle;
        BattlefieldUnit* unit = battle.Place(1001, 1, 1, c.attack, c.life);
        battle.state.SwapAttackAndLife(unit, 0.5f);
        EXPECT_EQ(unit->Data.Attack, c.newAttack);
        EXPECT_EQ(unit->Data.Life, c.newLife);
        EXPECT_EQ(battle.Lines(), std::vector<std::string>{"U1001|  切换攻防=|" + std::to_string(c.newAttack) + "|/|" +
                                                           std::to_string(c.newLife)});
        EXPECT_EQ(battle.Hooks(), std::vector<std::string>{"UpdateUnitDisplay(0.5)"});
    }
}

// ---- Deaths ----

TEST(UnitDeathTest, TwoAllyDeathsFireEachSurvivorsTimingsTwiceInOrder) {
    CombatBattle battle;
    // The two dying units cover both reasons: this one has life 5 but is marked, the next one has
    // life 0 and no mark.
    BattlefieldUnit* marked = battle.Place(1001, 0, 0, 1, 5);
    marked->KillMark = true;
    BattlefieldUnit* lifeless = battle.Place(1002, 1, 1, 1, 0);
    BattlefieldUnit* ally = battle.Place(1003, 2, 2, 1, 5);
    BattlefieldUnit* enemy = battle.Place(1101, 4, 0, 1, 5);
    // Both survivors listen to all three timings, so the ally must stay silent on the enemy timing
    // and the enemy on the ally timing.
    for (BattlefieldUnit* unit : {ally, enemy}) {
        battle.Listen(unit, Timing::UnitOtherUnitDies, "unit");
        battle.Listen(unit, Timing::UnitOtherAllyDies, "ally");
        battle.Listen(unit, Timing::UnitOtherEnemyDies, "enemy");
    }

    EXPECT_TRUE(battle.state.SettleUnitDeaths());

    // Each death fires the general timing and then the one for its side, and the pair repeats per
    // death. All of a unit's firings come before those of the next unit in board order.
    EXPECT_EQ(battle.Fired(), (std::vector<std::string>{
                                  "U1003@2,2:unit", "U1003@2,2:ally", "U1003@2,2:unit", "U1003@2,2:ally",
                                  "U1101@4,0:unit", "U1101@4,0:enemy", "U1101@4,0:unit", "U1101@4,0:enemy",
                              }));
    const std::vector<std::string> lines = battle.Lines();
    // Only the presence of the two death lines is checked, since other lines are logged around
    // them.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "U1001|(x|0|y|0|)  死亡"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "U1002|(x|1|y|1|)  死亡"), lines.end());
    EXPECT_EQ(battle.state.UnitAt(0, 0), nullptr);
    EXPECT_EQ(battle.state.UnitAt(1, 1), nullptr);
    EXPECT_EQ(battle.state.UnitAt(2, 2), ally);
    EXPECT_EQ(battle.state.RoundDeathCount, 2);
    EXPECT_EQ(battle.state.TotalDeathCount, 2);
    EXPECT_EQ(battle.state.RoundSideDeathCounts, (std::array<std::int32_t, 2>{2, 0}));
    // The ids follow the sweep by column: 1001 from column 0, then 1002 from column 1.
    EXPECT_EQ(battle.state.RoundSideDeadUnits[0], (std::vector<std::int32_t>{1001, 1002}));
    // Side 1 lost nobody, so its list was never made; that differs from an empty list.
    EXPECT_FALSE(battle.state.RoundSideDeadUnits[1].has_value());
    // The marked unit still had life 5 when it was removed, so the 0 shows that dying clears it.
    EXPECT_EQ(marked->Data.Life, 0);
    EXPECT_TRUE(marked->HasLeft && lifeless->HasLeft);

    battle.state.Clear();
    EXPECT_FALSE(battle.state.SettleUnitDeaths());  // nobody left to die
    EXPECT_TRUE(battle.state.Calls().empty());
}

TEST(UnitDeathTest, DeathTriggerFirstThenCreditsThenLeaveAndHints) {
    CombatBattle battle;
    const auto killerRecord = battle.services.Record(1001);
    const auto otherRecord = battle.services.Record(1002);
    BattlefieldUnit* killer = battle.Place(1001, 2, 1, 1, 5);
    BattlefieldUnit* helper = battle.Place(1002, 2, 0, 1, 5);
    BattlefieldUnit* dying = battle.Place(1101, 3, 1, 1, 5);
    battle.Listen(dying, Timing::UnitDeath, "lastWords");
    // The killer hit it twice, the helper once.
    dying->DamagedByThisRound = {killer, helper, killer};
    // An id already in the list shows that a death is added at the end and does not replace the
    // list.
    battle.state.RoundSideDeadUnits[1] = std::vector<std::int32_t>{1105};

    // Called directly and not through the settlement, so the timings for other units' deaths play
    // no part.
    battle.state.UnitDie(dying);

    EXPECT_EQ(battle.Fired(), std::vector<std::string>{"U1101@3,1:lastWords"});
    // The event of the dying unit's ability is still held after the unit has left its cell.
    EXPECT_EQ(battle.state.TriggeredEvents.size(), 1u);
    // Two entries in the hit list give two credits, on the unit and in the record alike; the
    // helper's single entry gives one.
    EXPECT_EQ(killer->UnitsDestroyedThisRound, 2);
    EXPECT_EQ(helper->UnitsDestroyedThisRound, 1);
    EXPECT_EQ(killerRecord->KillCount, 2);
    EXPECT_EQ(otherRecord->KillCount, 1);
    EXPECT_EQ(battle.state.RoundSideDeadUnits[1], (std::vector<std::int32_t>{1105, 1101}));
    EXPECT_EQ(battle.state.RoundSideDeathCounts[1], 1);
    EXPECT_EQ(battle.state.UnitAt(3, 1), nullptr);
    EXPECT_EQ(dying->Data.Life, 0);
    EXPECT_EQ(dying->X, 3);  // a unit that left keeps its cell

    std::vector<std::string> hooks;
    for (const auto& call : battle.state.Calls()) {
        // Picks out the three calls of the leaving itself, so their order is checked apart from
        // what else was recorded.
        if (call.name == "ShowUnitLeave" || call.name == "ShowEffectSettlementOnClient" ||
            call.name == "ShowDeathHandling") {
            hooks.push_back(call.Text());
        }
    }
    EXPECT_EQ(hooks, (std::vector<std::string>{
                         "ShowUnitLeave(0, 0)",
                         "ShowEffectSettlementOnClient(3, 1, 1, 异能提示_阵亡, 0, 0.5, 2)",
                         "ShowDeathHandling()",
                     }));
}

TEST(UnitDeathTest, UnitsWithoutRecordsAddNoRecords) {
    CombatBattle battle;
    // Attack 9 against life 1 kills for certain, so the credit on the unit rises although no card
    // has a record.
    BattlefieldUnit* killer = battle.Place(1001, 2, 1, 9, 5);
    battle.Place(1101, 3, 1, 1, 1);
    battle.state.UnitAttack(killer);
    battle.state.SettleUnitDeaths();
    EXPECT_EQ(killer->UnitsDestroyedThisRound, 1);
    // A missing record is passed over; the lookups must not add one to the map.
    EXPECT_EQ(battle.services.statistics.Count(), 0);
}

TEST(UnitDeathTest, AKilledUnitLeavesAtTheNextSettlementWithItsWait) {
    CombatBattle battle;
    BattlefieldUnit* attacker = battle.Place(1001, 2, 1, 3, 5);
    // Attack 3 against life 3 brings it to exactly 0, which is enough for the mark.
    BattlefieldUnit* target = battle.Place(1101, 3, 1, 3, 3);
    battle.state.UnitAttack(attacker);
    // The killed unit still stands and still strikes back.
    ASSERT_EQ(battle.state.UnitAt(3, 1), target);
    battle.state.UnitAttack(target);
    // The marked unit's own attack of 3 lands: 5 - 3 = 2.
    EXPECT_EQ(attacker->Data.Life, 2);

    std::vector<float> waits;
    // Going through the sequence runs the settlement to its end, and each value is a wait it asks
    // for.
    for (const float wait : battle.state.SettleEffects()) waits.push_back(wait);

    // One death asks for a single wait of half a second.
    EXPECT_EQ(waits, std::vector<float>{0.5f});
    EXPECT_TRUE(battle.state.LastSettlementSettledAny);
    EXPECT_EQ(battle.state.UnitAt(3, 1), nullptr);
    EXPECT_EQ(battle.state.UnitAt(2, 1), attacker);
    EXPECT_EQ(attacker->UnitsDestroyedThisRound, 1);
}

// ---- The battle decided by combat ----

TEST(CombatResultTest, LivesAtZeroEndTheBattleAtTheSettlement) {
    struct Case {
        const char* name;
        // The life of player 0; player 1 starts at 3 in every row and loses exactly that.
        std::int32_t ownLife;
        std::int32_t millisecond;
        // True when both lives are at 0 or below, so the result is a random draw.
        bool coin;
    };
    for (const Case& c : {Case{"one life gone", 20, 0, false}, Case{"both lives gone", 0, 123, true},
                          Case{"both lives gone, another clock", -3, 998, true}}) {
        SCOPED_TRACE(c.name);
        CombatBattle battle;
        battle.services.millisecond = c.millisecond;
        // Replaces the 20 lives from the constructor.
        battle.board.Life(0, c.ownLife).Life(1, 3);
        // The battle's own generator gets 77, while the expected draw below is seeded from the
        // clock, so a draw from the wrong generator would not go unnoticed by design of its seed.
        battle.board.Seed(77);
        BattlefieldUnit* attacker = battle.Place(1001, 2, 1, 3, 5);

        battle.state.UnitAttack(attacker);
        // The attack has brought player 1 to 0, but the battle must not end before the settlement.
        EXPECT_EQ(battle.state.CountOf("GameOver"), 0u);
        // The body is empty because the waits do not matter here; the loop is needed to run the
        // settlement through.
        for ([[maybe_unused]] const float delay : battle.state.SettleEffects()) {
        }

        ASSERT_EQ(battle.state.CountOf("GameOver"), 1u);
        // With only player 1 out of life the first number is 0. With both out it is NextInt(2), so
        // 0 or 1, from a generator seeded with the fake clock.
        std::string expected = "GameOver(0, 2)";
        if (c.coin) {
            RandomFactory clockSeeded(c.millisecond);
            expected = "GameOver(" + std::to_string(clockSeeded.NextInt(2)) + ", 6)";
        }
        EXPECT_EQ(battle.state.CallsOf("GameOver")[0].Text(), expected);
        EXPECT_EQ(battle.state.CurrentPhase, GamePhase::BattleEndPhase);
    }
}

// ---- Revival ----

TEST(ReviveTest, RevivesRandomDeadUnitsOfTheSideOnTheCell) {
    // Must be the same text as the tag in the rules, as it is compared with the start of the
    // draw's log line.
    constexpr const char* kTag = "复活本轮死亡单位  ==  获取随机数 == BattleState == 1674 == ";
    CombatBattle battle;
    // The cards have to exist, because an id without a card places nothing.
    for (const std::int32_t id : {1001, 1002, 1003}) BoardBuilder::UnitCard(id, 1, 2);
    battle.board.RoundDeaths(0, {1001, 1002, 1003}).Seed(9);
    // A copy taken after seeding foretells the draw without moving the battle's own generator on.
    RandomFactory expected = battle.core.randomFactory;
    // The bound is 3 because three ids are in the list.
    const std::int32_t i = expected.NextInt(3);

    EXPECT_EQ(battle.state.ReviveRoundDeadUnits(1, 0, 0.5f, 1, 2), 1);

    BattlefieldUnit* revived = battle.state.UnitAt(1, 2);
    ASSERT_NE(revived, nullptr);
    const std::vector<std::int32_t> ids = {1001, 1002, 1003};
    EXPECT_EQ(revived->ID, ids[static_cast<std::size_t>(i)]);
    std::vector<std::int32_t> rest = ids;
    // Removing the same index from the known ids gives the list expected afterwards, with the
    // others in their old order.
    rest.erase(rest.begin() + i);
    EXPECT_EQ(battle.state.RoundSideDeadUnits[0], rest);
    const std::vector<std::string> lines = battle.Lines();
    ASSERT_FALSE(lines.empty());
    // The line ends with the seed after the draw, which is why the copy's seed is read after its
    // own NextInt.
    EXPECT_EQ(lines.front(), std::string(kTag) + "|" + std::to_string(i) + "| == bound == |3| == seed == |" + std::to_string(expected.seed));

    // Asked for more than are left: every one comes back once, then the list is empty.
    EXPECT_EQ(battle.state.ReviveRoundDeadUnits(5, 0, 0, 0, 0), 2);
    // The side still has a list, now without ids, so it can be dereferenced here.
    EXPECT_TRUE(battle.state.RoundSideDeadUnits[0]->empty());
    EXPECT_EQ(battle.state.ReviveRoundDeadUnits(1, 0, 0, 0, 1), 0);
}

TEST(ReviveTest, SidesOutsideTheBoardAndEmptyListsHaveNoCandidates) {
    CombatBattle battle;
    BoardBuilder::UnitCard(1001, 1, 2);
    battle.board.RoundDeaths(0, {1001}).RoundDeaths(1, {1001});
    // Kept for comparison: a single draw would change it.
    const std::int64_t seed = battle.core.randomFactory.seed;
    // These sides must be turned away before they are used as an index, although both real sides
    // have candidates.
    for (const std::int32_t side : {-1, 2, 7, -100}) {
        SCOPED_TRACE(side);
        EXPECT_EQ(battle.state.ReviveRoundDeadUnits(3, side, 0, 1, 1), 0);
    }
    // A valid side with a candidate, but a count of 0, so the loop never starts.
    EXPECT_EQ(battle.state.ReviveRoundDeadUnits(0, 0, 0, 1, 1), 0);
    EXPECT_EQ(battle.core.randomFactory.seed, seed);  // no draw
    EXPECT_TRUE(battle.state.Calls().empty());

    // A new battle has had no deaths, so side 1 has no list, which is another case than an empty
    // one.
    CombatBattle fresh;
    EXPECT_EQ(fresh.state.ReviveRoundDeadUnits(2, 1, 0, 4, 1), 0);  // no list at all
    EXPECT_TRUE(fresh.state.Calls().empty());
}

TEST(ReviveTest, AnUnknownCardIdIsDroppedAndNotCounted) {
    CombatBattle battle;
    // No card is registered for this id, so it can be drawn but not placed.
    battle.board.RoundDeaths(1, {987654});
    EXPECT_EQ(battle.state.ReviveRoundDeadUnits(1, 1, 0, 4, 1), 0);
    // The failed attempt still used up the id, so a later revival cannot draw it again.
    EXPECT_TRUE(battle.state.RoundSideDeadUnits[1]->empty());
    EXPECT_EQ(battle.state.UnitAt(4, 1), nullptr);
    EXPECT_EQ(battle.state.CountOf("ShowSpawnedUnit"), 0u);
}

}  // namespace BattleState_Combat_test
