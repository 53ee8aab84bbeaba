/*
 * Settles one unit effect at a time on a small built board and compares what came out with what
 * was expected: the returned time, the client hooks in order, the bounds of the random draws and
 * the board or hand left behind. Most cases are rows of a table, and one loop builds a new Battle
 * for each row, sets up the board, settles, then reads the recorded calls. The helpers turn those
 * recorded calls into short strings and numbers, so they have to run after settling. Separate
 * tests cover what a single row can't express: which value was drawn, and whether one step came
 * before another.
 */
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleServices.h"
#include "support/BattleServicesDouble.h"
#include "battle/EffectSettler.h"
#include "battle/HandCard.h"
#include "battle/SystemBuffs.h"
#include "battle/TriggeredEvent.h"
#include "battle/playBattleData.h"
#include "config/BattleDataEnums.h"
#include "config/DBtools.h"
#include "config/EventMod.h"
#include "config/GameDatas.h"
#include "support/BoardBuilder.h"
#include "support/EffectTestKit.h"
#include "support/RecordingBattleState.h"

namespace TriggeredEvent_UnitEffects_test {

using battle::test::BoardBuilder;
using battle::test::UnitCell;
using battle::test::RecordingBattleState;
using T = EffectType;
using R = EffectRange;
using Side = AffectedSide;
using M = RangeSelectMode;

constexpr std::int32_t kUnit = 1001;         // 2 / 3
constexpr std::int32_t kOther = 1002;        // 1 / 1
// Twinkle ids are the plain id plus 100000, here 1001 to 101001, and kTwinkleSpell follows kSpell
// the same way. The expected cards of the summon, replace and big tree cases rest on this offset.
constexpr std::int32_t kTwinkle = 101001;    // the twinkle version of kUnit
constexpr std::int32_t kSpell = 5001;
constexpr std::int32_t kTwinkleSpell = 105001;

// One complete battle. The members are initialised in the order they are declared and each is
// built on the one before it, so services, core, state and board can't be reordered.
struct Battle {
    BattleServicesDouble services;
    BattleSystemCore core{services};
    RecordingBattleState state{core};
    BoardBuilder board{state};

    Battle() {
        RegisterBattleStatics();
        GameDatas::AddSystemBuffs();
        BoardBuilder::UnitCard(kUnit, 2, 3);
        BoardBuilder::UnitCard(kOther, 1, 1);
        BoardBuilder::UnitCard(kTwinkle, 2, 3);
        // The row that replaces a twinkle unit with kOther ends on card 101002, so that version
        // has to be in the card table as well.
        BoardBuilder::UnitCard(kOther + 100000, 1, 1);
        // GrowIntoBigTree may draw any of these cards and may raise the drawn one to its twinkle
        // version, so both ids of each tree are registered.
        for (const std::int32_t id : TriggeredEvent::BigTreeCards) {
            BoardBuilder::UnitCard(id, 0, 5);
            BoardBuilder::UnitCard(id + 100000, 0, 5);
        }
        BoardBuilder::SupportCard(kSpell, "");
        BoardBuilder::SupportCard(kTwinkleSpell, "");
        // A fixed seed makes the draws repeat from run to run. A test that needs other draws calls
        // Seed again after construction.
        board.Seed(11);
    }
};

// The defaults aim at all enemies on the whole field, which suits most rows. Rows that work on a
// single cell pass TriggerCell and Side::All instead.
EffectData Fx(T type, R range = R::WholeField, Side side = Side::Enemy, M mode = M::AllInRange) {
    return battle::test::TimedEffect(type, range, side, mode);
}

// Who causes the effect and from where. A default Origin is player 0's unit on cell (2, 1), so a
// row using it has to place a unit there.
struct Origin {
    std::int32_t owner = 0;
    Vect trigger{2, 1};
    // A spell card (no subject); 0: the unit on the trigger cell is the subject.
    std::int32_t spell = 0;
};

// Player 0 casts from (0, 0), a cell the rows using it leave empty. That is why their cast and
// target hooks carry 0, 0 as the source.
constexpr Origin kSpellAt00{0, {0, 0}, kSpell};

// Returns the time the settlement takes. The expected values add up as 0.25 for each listed cell
// plus 1.5 when a hint is shown: two destroyed enemies give 2.0, a lone warded one that Destroy
// can't mark gives 0.25, and a summon onto an occupied cell gives 1.5.
float Settle(Battle& b, const EffectData& effect, std::int32_t amount, const Origin& origin) {
    using battle::test::EffectSource;
    return battle::test::SettleEffectOnce(b.state, effect, amount, origin.owner, origin.trigger,
                                          origin.spell != 0 ? EffectSource::Spell : EffectSource::Unit, origin.spell);
}

// The hooks the rows check, in order; units by the cell they stand on (or last stood on) after settling.
std::vector<std::string> Hooks(const RecordingBattleState& state) {
    std::vector<std::string> out;
    for (const auto& call : state.Calls()) {
        const std::string& n = call.name;
        // The cell is read from the unit itself when this runs, not when the hook was called. A
        // unit moved from (1, 1) to (1, 2) is therefore reported as @12, even though its leave
        // hook came first.
        if (n == "ShowUnitDamaged" || n == "ShowUnitLeave" || n == "ShowUnitCopiedToHand") {
            out.push_back(call.Text() + UnitCell(call.objects.at(0)));
        } else if (n == "ShowEffectSettlementOnClient") {
            // Keeps just the fourth and the last argument of the settlement hint; the rows don't
            // compare the others.
            out.push_back("Hint(" + call.args.at(3).ToString() + ", " + call.args.back().ToString() + ")");
        } else if (n == "ShowEffectOnClient" || n == "ShowTargetEffectOnClient" ||
                   n == "ShowPassiveAbilityHintOnClient") {
            out.push_back(call.Text());
        } else if (n == "ShowCardGainedOnClient") {
            // Keeps the first two arguments, the receiving player and the delay, so "Gain(1, 1.9)"
            // is a card for player 1 at 1.9 s.
            out.push_back("Gain(" + call.args.at(0).ToString() + ", " + call.args.at(1).ToString() + ")");
        }
    }
    return out;
}

// One random draw as it was logged: the value picked and the exclusive upper bound it was picked
// under.
struct Draw {
    std::int32_t value;
    std::int32_t bound;
};

std::vector<Draw> Draws(const RecordingBattleState& state) {
    std::vector<Draw> draws;
    for (const auto& call : state.CallsOf("Logdebug")) {
        // The kill, sacrifice and veil lines also have six arguments, but their third is the x
        // coordinate, so the count alone can't tell them from a draw. The word "bound" does, and
        // testing the size first keeps the index in range.
        if (call.args.size() == 6 && call.args[2].ToString().find("bound") != std::string::npos) {
            draws.push_back({call.args[1].As<std::int32_t>(), call.args[3].As<std::int32_t>()});
        }
    }
    return draws;
}

// The bounds follow from how many candidates the board offers, while the values depend on the
// seed. The rows can therefore state bounds without knowing the generator.
std::vector<std::int32_t> Bounds(const RecordingBattleState& state) {
    std::vector<std::int32_t> bounds;
    for (const Draw& d : Draws(state)) bounds.push_back(d.bound);
    return bounds;
}

// Searches the joined text of a line, in which the arguments are separated by ", ". A piece that
// spans several arguments must contain those separators, as in "(x, 3, y, 1, )".
bool Logged(const RecordingBattleState& state, const std::string& piece) {
    for (const auto& call : state.CallsOf("Logdebug")) {
        if (call.Text().find(piece) != std::string::npos) return true;
    }
    return false;
}

// An empty cell gives 0, so a check can compare ids without testing for a unit first.
std::int32_t IdAt(Battle& b, std::int32_t x, std::int32_t y) {
    const BattlefieldUnit* unit = b.state.UnitAt(x, y);
    return unit == nullptr ? 0 : unit->Template->ID;
}

// The hand by ascending GUID.
std::vector<std::shared_ptr<HandCard>> HandOf(Battle& b, std::int32_t player) {
    std::vector<std::pair<std::int32_t, std::shared_ptr<HandCard>>> pairs;
    for (const auto& pair : b.board.Player(player).CardInHand) pairs.emplace_back(pair.Key, pair.Value);
    // Sorting by key frees the expected hands from the container's iteration order.
    std::sort(pairs.begin(), pairs.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    std::vector<std::shared_ptr<HandCard>> cards;
    for (auto& pair : pairs) cards.push_back(pair.second);
    return cards;
}

std::vector<std::int32_t> HandIds(Battle& b, std::int32_t player) {
    std::vector<std::int32_t> ids;
    for (const auto& card : HandOf(b, player)) ids.push_back(card->ID);
    return ids;
}

// One case of the table. Its setup runs on a new Battle, effect builds the data to settle, and
// check looks at the state left afterwards.
struct Row {
    const char* name;
    std::function<void(Battle&)> setup;
    std::function<EffectData()> effect;
    // The revive rows pass 1, the number of dead units to bring back; the other rows pass 0.
    std::int32_t amount;
    Origin origin;
    float result;
    std::vector<std::string> hooks;
    // Expected bounds, not drawn values. An empty list means that no draw may happen at all.
    std::vector<std::int32_t> draws;
    std::function<void(Battle&)> check;
};

// Counts separate entries, so a buff applied twice has to be in the list twice to give 2. Null
// entries count as none.
std::int32_t CountBuff(const BattlefieldUnit* unit, std::int32_t id) {
    std::int32_t n = 0;
    for (const auto& buff : unit->Buffs) n += buff && buff->ID == id ? 1 : 0;
    return n;
}

// Built on the first call and kept from then on. The rows hold functions instead of battles, so
// nothing carries over from one case to the next.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"ReturnToHand gives an enemy unit back to the enemy, exposed, 1.4 s after it leaves",
         [](Battle& b) { b.board.Unit(kTwinkle, 3, 1); }, [] { return Fx(T::ReturnToHand); }, 0, kSpellAt00,
         1.75f,
         {"ShowUnitLeave(0.5, 2)@31", "Gain(1, 1.9)", "Hint(EventE, 0)", "ShowEffectOnClient(0, 0, 0, cast)",
          "ShowTargetEffectOnClient(0, hit, 0, 0, 3, 1, 0)"},
         {},
         [](Battle& b) {
             // The unit leaves at 0.5 and the card follows 1.4 s later, hence the gain at 1.9. It
             // goes to player 1, the unit's own player, and keeps the twinkle id.
             EXPECT_EQ(b.state.UnitAt(3, 1), nullptr);
             EXPECT_EQ(HandIds(b, 1), std::vector<std::int32_t>{kTwinkle});
             EXPECT_TRUE(HandOf(b, 1).front()->Exposed);
             EXPECT_TRUE(HandIds(b, 0).empty());
         }},
        {"StealUnitToHand gives an enemy unit to the effect's owner",
         [](Battle& b) { b.board.Unit(kUnit, 3, 1); }, [] { return Fx(T::StealUnitToHand); }, 0, kSpellAt00, 1.75f,
         {"ShowUnitLeave(0.5, 2)@31", "Gain(0, 1.9)", "Hint(EventE, 0)", "ShowEffectOnClient(0, 0, 0, cast)",
          "ShowTargetEffectOnClient(0, hit, 0, 0, 3, 1, 0)"},
         {},
         [](Battle& b) {
             // The timing matches ReturnToHand, but the receiver is now the effect's owner, player
             // 0.
             EXPECT_EQ(b.state.UnitAt(3, 1), nullptr);
             EXPECT_EQ(HandIds(b, 0), std::vector<std::int32_t>{kUnit});
             EXPECT_TRUE(HandIds(b, 1).empty());
         }},
        {"ReturnToHand into a full hand: the unit has left all the same",
         [](Battle& b) { b.board.Unit(kUnit, 3, 1).PlayerField(1, &playBattleData::MaxHandCount, 0); },
         [] { return Fx(T::ReturnToHand); }, 0, kSpellAt00, 1.75f,
         {"ShowUnitLeave(0.5, 2)@31", "Hint(EventE, 0)", "ShowEffectOnClient(0, 0, 0, cast)",
          "ShowTargetEffectOnClient(0, hit, 0, 0, 3, 1, 0)"},
         {},
         [](Battle& b) {
             // A hand limit of 0 makes the hand full from the start. UnitLeave runs before the
             // card is offered, so the cell is empty and no Gain hook appears.
             EXPECT_EQ(b.state.UnitAt(3, 1), nullptr);
             EXPECT_TRUE(HandIds(b, 1).empty());
         }},
        {"ReturnToHand on a warded unit: it stays, yet counts as an effect",
         [](Battle& b) { b.board.Unit(kUnit, 3, 1).Set(&UnitData::Ward, 1); }, [] { return Fx(T::ReturnToHand); }, 0,
         kSpellAt00, 1.75f,
         {"ShowTargetEffectOnClient(1, hexshield, 3, 1, 3, 1, 0.5)", "Hint(EventE, 0)",
          "ShowEffectOnClient(0, 0, 0, cast)", "ShowTargetEffectOnClient(0, hit, 0, 0, 3, 1, 0)"},
         {},
         [](Battle& b) {
             // The effect is counted before resistance is tested, so the hint and target fx still
             // play and the time is 1.75. Destroy counts after that test, which is why its warded
             // row gives 0.25.
             EXPECT_EQ(IdAt(b, 3, 1), kUnit);
             EXPECT_TRUE(HandIds(b, 1).empty());
         }},
        {"StealUnitToField moves the enemy to the owner's mirrored cell",
         [](Battle& b) { b.board.Unit(kUnit, 3, 1); }, [] { return Fx(T::StealUnitToField); }, 0, kSpellAt00, 1.75f,
         {"Hint(EventE, 0)", "ShowEffectOnClient(0, 0, 0, cast)", "ShowTargetEffectOnClient(0, hit, 0, 0, 3, 1, 0)"},
         {},
         [](Battle& b) {
             // The row is kept and the column is mirrored across the middle of the board, from 3
             // to 2.
             EXPECT_EQ(b.state.UnitAt(3, 1), nullptr);
             EXPECT_EQ(IdAt(b, 2, 1), kUnit);
         }},
        {"Destroy marks each enemy, writes its line and shows a 0 damage at its delay",
         [](Battle& b) { b.board.Unit(kUnit, 3, 1).Unit(kOther, 5, 2); }, [] { return Fx(T::Destroy); }, 0,
         kSpellAt00, 2.0f,
         {"ShowUnitDamaged(0, 0.5)@31", "ShowUnitDamaged(0, 1)@52", "Hint(EventE, 0)",
          "ShowEffectOnClient(0, 0, 0, cast)", "ShowTargetEffectOnClient(0, hit, 0, 0, 3, 1, 0)",
          "ShowTargetEffectOnClient(0, hit, 0, 0, 5, 2, 0.5)"},
         {},
         [](Battle& b) {
             // Destroy sets the mark without taking the unit off, so both can still be found on
             // their cells after settling. The second one's delay is its target fx delay of 0.5
             // plus the settle point of 0.5.
             EXPECT_TRUE(b.state.UnitAt(3, 1)->KillMark);
             EXPECT_TRUE(b.state.UnitAt(5, 2)->KillMark);
             EXPECT_TRUE(Logged(b.state, "U1001, (x, 3, y, 1, )标记消灭"));
         }},
        {"Destroy on a warded unit lists it, marks nothing and shows no hint",
         [](Battle& b) { b.board.Unit(kUnit, 3, 1).Set(&UnitData::Ward, 1); }, [] { return Fx(T::Destroy); }, 0,
         kSpellAt00, 0.25f, {"ShowTargetEffectOnClient(1, hexshield, 3, 1, 3, 1, 0.5)"}, {},
         [](Battle& b) { EXPECT_FALSE(b.state.UnitAt(3, 1)->KillMark); }},
        {"CopyTargetToField clones the enemy onto the owner's mirrored cell",
         [](Battle& b) { b.board.Unit(kUnit, 3, 1); }, [] { return Fx(T::CopyTargetToField); }, 0, kSpellAt00, 1.75f,
         {"Hint(EventE, 0)", "ShowEffectOnClient(0, 0, 0, cast)", "ShowTargetEffectOnClient(0, hit, 0, 0, 3, 1, 0)"},
         {},
         [](Battle& b) {
             EXPECT_EQ(IdAt(b, 3, 1), kUnit);
             EXPECT_EQ(IdAt(b, 2, 1), kUnit);
         }},
        {"CopyTargetToHand gives each card 2 s after that unit's delay and shows the copy at the delay",
         [](Battle& b) { b.board.Unit(kUnit, 3, 1).Unit(kTwinkle, 4, 0); }, [] { return Fx(T::CopyTargetToHand); },
         0, kSpellAt00, 2.0f,
         {"Gain(0, 2.5)", "ShowUnitCopiedToHand(0.5)@31", "Gain(0, 2.875)", "ShowUnitCopiedToHand(0.875)@40",
          "Hint(EventE, 0)", "ShowEffectOnClient(0, 0, 0, cast)", "ShowTargetEffectOnClient(0, hit, 0, 0, 3, 1, 0)",
          "ShowTargetEffectOnClient(0, hit, 0, 0, 4, 0, 0.375)"},
         {},
         [](Battle& b) {
             // Each gain is 2 s after its own unit's delay: 0.5 becomes 2.5 and 0.875 becomes
             // 2.875. The gain hook precedes the copy hook because the card is given first.
             EXPECT_EQ(HandIds(b, 0), (std::vector<std::int32_t>{kUnit, kTwinkle}));
             EXPECT_EQ(IdAt(b, 3, 1), kUnit);
         }},
        {"IllusionVanish takes the unit off with the illusion presentation",
         [](Battle& b) { b.board.Unit(kUnit, 3, 1); }, [] { return Fx(T::IllusionVanish); }, 0, kSpellAt00, 1.75f,
         {"ShowUnitLeave(0.5, 4)@31", "Hint(EventE, 0)", "ShowEffectOnClient(0, 0, 0, cast)",
          "ShowTargetEffectOnClient(0, hit, 0, 0, 3, 1, 0)"},
         {}, [](Battle& b) { EXPECT_EQ(b.state.UnitAt(3, 1), nullptr); }},
        {"SacrificeAdjacent marks the neighbour, plays the trigger fx on it, then destroys the targets",
         [](Battle& b) { b.board.Unit(kUnit, 2, 1).Unit(kOther, 2, 0).Unit(kUnit, 3, 1); },
         [] { return Fx(T::SacrificeAdjacent); }, 0, {}, 1.75f,
         {"ShowUnitDamaged(0, 0.5)@20", "ShowEffectOnClient(2, 0, 0, cast)", "ShowUnitDamaged(0, 0.5)@31",
          "Hint(EventE, 0)", "ShowTargetEffectOnClient(0, hit, 2, 1, 3, 1, 0)"},
         // A single candidate is taken without a draw.
         {},
         [](Battle& b) {
             // The enemy on (3, 1) also touches the subject, but the sacrifice is limited to the
             // own side, which leaves (2, 0) as the one candidate. The sacrifice adds nothing to
             // the time: 1.75 covers the single listed target.
             EXPECT_TRUE(b.state.UnitAt(2, 0)->KillMark);
             EXPECT_TRUE(b.state.UnitAt(3, 1)->KillMark);
             EXPECT_FALSE(b.state.UnitAt(2, 1)->KillMark);
             EXPECT_TRUE(Logged(b.state, "U1002, (x, 2, y, 0, )牺牲"));
         }},
        {"SacrificeAdjacent with only a veiled neighbour does nothing",
         [](Battle& b) { b.board.Unit(kUnit, 2, 1).Unit(kOther, 2, 0).Set(&UnitData::Veil, 1).Unit(kUnit, 3, 1); },
         [] { return Fx(T::SacrificeAdjacent); }, 0, {}, 0.0f, {}, {},
         [](Battle& b) {
             // The veiled neighbour is skipped, so the destroy phase never starts. No target is
             // listed, and the time is 0.0.
             EXPECT_FALSE(b.state.UnitAt(2, 0)->KillMark);
             EXPECT_FALSE(b.state.UnitAt(3, 1)->KillMark);
         }},
        {"SacrificeAdjacent without a neighbour does nothing",
         [](Battle& b) { b.board.Unit(kUnit, 2, 1).Unit(kUnit, 3, 1); }, [] { return Fx(T::SacrificeAdjacent); }, 0,
         {}, 0.0f, {}, {}, [](Battle& b) { EXPECT_FALSE(b.state.UnitAt(3, 1)->KillMark); }},
        {"SummonUnit from a twinkle spell summons the twinkle card; a target fx means no overhead hint",
         [](Battle&) {},
         [] {
             EffectData e = Fx(T::SummonUnit, R::TriggerCell, Side::All);
             // Param names the plain card 1001; the twinkle spell as reference raises it to
             // 101001.
             e.Param = kUnit;
             return e;
         },
         0, {0, {1, 2}, kTwinkleSpell}, 1.75f,
         {"Hint(EventE, 1)", "ShowEffectOnClient(1, 2, 0, cast)", "ShowTargetEffectOnClient(0, hit, 1, 2, 1, 2, 0.125)"},
         {}, [](Battle& b) { EXPECT_EQ(IdAt(b, 1, 2), kTwinkle); }},
        {"SummonUnit without a target fx shows the summon hint at the cell's delay",
         [](Battle&) {},
         [] {
             EffectData e = Fx(T::SummonUnit, R::TriggerCell, Side::All);
             e.Param = kUnit;
             // The overhead hint replaces a target fx, so clearing the id brings it out. Its delay
             // is the cell's 0.125 plus the settle point of 0.5.
             e.TargetFxId.clear();
             return e;
         },
         0, {0, {1, 2}, kSpell}, 1.75f,
         {"ShowPassiveAbilityHintOnClient(1, 2, 头顶提示_召唤, 0.625)", "Hint(EventE, 1)",
          "ShowEffectOnClient(1, 2, 0, cast)", "ShowTargetEffectOnClient(0, , 1, 2, 1, 2, 0.125)"},
         {}, [](Battle& b) { EXPECT_EQ(IdAt(b, 1, 2), kUnit); }},
        {"SummonUnit on an occupied cell does nothing",
         [](Battle& b) { b.board.Unit(kOther, 1, 2); },
         [] {
             EffectData e = Fx(T::SummonUnit, R::TriggerCell, Side::All);
             e.Param = kUnit;
             return e;
         },
         0, {0, {1, 2}, kSpell}, 1.5f, {"Hint(EventE, 1)"}, {}, [](Battle& b) { EXPECT_EQ(IdAt(b, 1, 2), kOther); }},
        {"ReviveRoundDeadAlly brings back an own unit of this round onto the cell",
         [](Battle& b) { b.board.RoundDeaths(0, {kOther}).RoundDeaths(1, {kUnit}); },
         [] { return Fx(T::ReviveRoundDeadAlly, R::TriggerCell, Side::All); }, 1, {0, {1, 2}, kSpell}, 1.75f,
         {"Hint(EventE, 1)", "ShowEffectOnClient(1, 2, 0, cast)", "ShowTargetEffectOnClient(0, hit, 1, 2, 1, 2, 0.125)"},
         {1}, [](Battle& b) { EXPECT_EQ(IdAt(b, 1, 2), kOther); }},
        {"ReviveRoundDeadEnemy brings back the opponent's dead",
         [](Battle& b) { b.board.RoundDeaths(0, {kOther}).RoundDeaths(1, {kUnit}); },
         [] { return Fx(T::ReviveRoundDeadEnemy, R::TriggerCell, Side::All); }, 1, {0, {1, 2}, kSpell}, 1.75f,
         {"Hint(EventE, 1)", "ShowEffectOnClient(1, 2, 0, cast)", "ShowTargetEffectOnClient(0, hit, 1, 2, 1, 2, 0.125)"},
         {1}, [](Battle& b) { EXPECT_EQ(IdAt(b, 1, 2), kUnit); }},
        {"A revive with nobody dead lists the cell but has no effect",
         [](Battle&) {}, [] { return Fx(T::ReviveRoundDeadAlly, R::TriggerCell, Side::All); }, 1,
         {0, {1, 2}, kSpell}, 1.75f, {"Hint(EventE, 1)"}, {}, [](Battle& b) { EXPECT_EQ(b.state.UnitAt(1, 2), nullptr); }},
        {"ReplaceUnit gives the new unit one inheritance buff per point of the old unit's inheritance",
         [](Battle& b) { b.board.Unit(kUnit, 3, 1).Set(&UnitData::Inheritance, 2); },
         [] {
             // An inheritance of 2 on the old unit means two ApplyBuff calls on its successor.
             EffectData e = Fx(T::ReplaceUnit);
             e.Param = kOther;
             return e;
         },
         0, kSpellAt00, 1.75f,
         {"ShowUnitLeave(0.5, 1)@31", "Hint(EventE, 0)", "ShowEffectOnClient(0, 0, 0, cast)",
          "ShowTargetEffectOnClient(0, hit, 0, 0, 3, 1, 0)"},
         {},
         [](Battle& b) {
             // This has to be an assertion that stops the check, since the next line dereferences
             // the unit on that cell.
             ASSERT_EQ(IdAt(b, 3, 1), kOther);
             EXPECT_EQ(CountBuff(b.state.UnitAt(3, 1), SystemBuffIds::Inheritance), 2);
         }},
        {"ReplaceUnit on a twinkle unit makes the twinkle card; a warded target stays and still counts",
         [](Battle& b) { b.board.Unit(kTwinkle, 3, 1).Unit(kUnit, 4, 1).Set(&UnitData::Ward, 1); },
         [] {
             EffectData e = Fx(T::ReplaceUnit);
             e.Param = kOther;
             return e;
         },
         0, kSpellAt00, 2.0f,
         {"ShowUnitLeave(0.5, 1)@31", "ShowTargetEffectOnClient(1, hexshield, 4, 1, 4, 1, 0.875)", "Hint(EventE, 0)",
          "ShowEffectOnClient(0, 0, 0, cast)", "ShowTargetEffectOnClient(0, hit, 0, 0, 3, 1, 0)",
          "ShowTargetEffectOnClient(0, hit, 0, 0, 4, 1, 0.375)"},
         {},
         [](Battle& b) {
             // The replaced unit was a twinkle, so 1002 becomes 101002. The warded unit on (4, 1)
             // stays as it was but is still listed, which makes the time 1.5 plus twice 0.25.
             EXPECT_EQ(IdAt(b, 3, 1), kOther + 100000);
             EXPECT_EQ(IdAt(b, 4, 1), kUnit);
         }},
        {"SwapAdjacent with no neighbour lists the unit but shows no hint",
         [](Battle& b) { b.board.Unit(kUnit, 4, 1); }, [] { return Fx(T::SwapAdjacent); }, 0, kSpellAt00, 0.25f, {},
         {}, [](Battle& b) { EXPECT_EQ(IdAt(b, 4, 1), kUnit); }},
        {"SwapAdjacent swaps the unit with its neighbour",
         [](Battle& b) { b.board.Unit(kUnit, 4, 1).Unit(kOther, 5, 1); },
         [] { return Fx(T::SwapAdjacent, R::OppositeEnemy); }, 0, {}, 1.75f,
         {"Hint(EventE, 0)", "ShowEffectOnClient(2, 1, 0, cast)", "ShowTargetEffectOnClient(0, hit, 2, 1, 4, 1, 0.125)"},
         {},
         [](Battle& b) {
             // The unit on (2, 1) faces the enemy on (4, 1), whose one neighbour is on (5, 1), so
             // the two trade cells.
             EXPECT_EQ(IdAt(b, 4, 1), kOther);
             EXPECT_EQ(IdAt(b, 5, 1), kUnit);
         }},
        {"MoveToRowWithoutEnemies moves within the column to the only free row without enemies",
         [](Battle& b) { b.board.Unit(kUnit, 1, 1).Unit(kOther, 1, 0).Unit(kOther, 4, 1); },
         [] { return Fx(T::MoveToRowWithoutEnemies, R::TriggerCell, Side::All); }, 0, {0, {1, 1}, 0}, 1.5f,
         // No target cell is listed: the target fx plays at the trigger cell.
         {"ShowUnitLeave(0, 1)@12", "Hint(EventE, 1)", "ShowEffectOnClient(1, 1, 0, cast)",
          "ShowTargetEffectOnClient(0, hit, 1, 1, 1, 1, 0)"},
         {1},
         [](Battle& b) {
             // The enemy on (4, 1) rules out row 1, leaving rows 0 and 2. In column 1, row 0 is
             // taken by kOther, so row 2 is the single candidate and the draw has bound 1.
             EXPECT_EQ(IdAt(b, 1, 2), kUnit);
             EXPECT_EQ(b.state.UnitAt(1, 1), nullptr);
         }},
        {"MoveToRowWithoutEnemies does nothing when the unit's own row has no enemies",
         [](Battle& b) { b.board.Unit(kUnit, 1, 1).Unit(kOther, 4, 0); },
         [] { return Fx(T::MoveToRowWithoutEnemies, R::TriggerCell, Side::All); }, 0, {0, {1, 1}, 0}, 0.0f, {}, {},
         [](Battle& b) { EXPECT_EQ(IdAt(b, 1, 1), kUnit); }},
        {"MoveToRandomRow for a veiled unit writes the veil line and makes no draw",
         [](Battle& b) { b.board.Unit(kUnit, 1, 1).Set(&UnitData::Veil, 1); },
         [] { return Fx(T::MoveToRandomRow, R::TriggerCell, Side::All); }, 0, {0, {1, 1}, 0}, 0.0f, {}, {},
         [](Battle& b) {
             // The veil is tested before the rows are gathered, so the log line is written and the
             // generator isn't touched.
             EXPECT_EQ(IdAt(b, 1, 1), kUnit);
             EXPECT_TRUE(Logged(b.state, "U1001, (x, 1, y, 1, )帷幕抵抗"));
         }},
        {"MoveToRandomRow with the other rows full does nothing",
         [](Battle& b) {
             b.board.Unit(kUnit, 1, 1);
             // Columns 0 to 2 are player 0's half. With rows 0 and 2 filled and the unit's own row
             // excluded, no candidate is left to draw from.
             for (const std::int32_t y : {0, 2}) {
                 for (std::int32_t x = 0; x < 3; ++x) b.board.Unit(kOther, x, y);
             }
         },
         [] { return Fx(T::MoveToRandomRow, R::TriggerCell, Side::All); }, 0, {0, {1, 1}, 0}, 0.0f, {}, {},
         [](Battle& b) { EXPECT_EQ(IdAt(b, 1, 1), kUnit); }},
    };
    return rows;
}

// Each row gets its own Battle, and the calls are read after Settle because the hook strings use
// the units' final cells. The comparisons don't stop the loop, so one failing row doesn't hide the
// rest.
TEST(UnitEffects, EachTypeOnItsBoard) {
    for (const Row& row : Rows()) {
        // Adds the row's name to a failure message, which would otherwise point at the same loop
        // line for all rows.
        SCOPED_TRACE(row.name);
        Battle b;
        row.setup(b);
        EXPECT_FLOAT_EQ(Settle(b, row.effect(), row.amount, row.origin), row.result);
        EXPECT_EQ(Hooks(b.state), row.hooks);
        EXPECT_EQ(Bounds(b.state), row.draws);
        row.check(b);
    }
}

// Row 1 (the unit's own) is left out; the candidates are listed 0, 2, 1, so a draw of 0 is row 0 and 1 is row 2.
TEST(UnitEffects, MoveToRandomRowPicksAmongRowsZeroThenTwo) {
    // Tries up to 64 seeds and stops once both row draws have come up, so both sides of the
    // candidate order are checked without relying on what a particular seed gives.
    bool seen[2] = {false, false};
    for (std::int64_t seed = 1; seed <= 64 && !(seen[0] && seen[1]); ++seed) {
        Battle b;
        b.board.Unit(kUnit, 1, 1).Seed(seed * 7919);
        const float result = Settle(b, Fx(T::MoveToRandomRow, R::TriggerCell, Side::All), 0, {0, {1, 1}, 0});
        EXPECT_FLOAT_EQ(result, 1.5f);
        const std::vector<Draw> draws = Draws(b.state);
        // Stops here unless there are exactly two draws, the row and then the column, since both
        // are indexed below.
        ASSERT_EQ(draws.size(), 2u);
        // Two candidates remain, rows 0 and 2, and then three free columns in the chosen row.
        EXPECT_EQ(draws[0].bound, 2);
        EXPECT_EQ(draws[1].bound, 3);
        const std::int32_t row = draws[0].value == 0 ? 0 : 2;
        seen[draws[0].value] = true;
        EXPECT_EQ(b.state.UnitAt(1, 1), nullptr);
        // FindRandomEmptyCellInRow lists the empty columns in order; the whole row is free.
        EXPECT_EQ(IdAt(b, draws[1].value, row), kUnit);
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

// The drawn big tree, raised to its twinkle version for a twinkle unit; the draw comes after the leave.
TEST(UnitEffects, GrowIntoBigTreeMakesTheTwinkleVersionOfTheDrawnTree) {
    // Runs the same case from a plain and a twinkle unit. The reference is the unit that left, so
    // this choice alone decides which version of the tree appears.
    for (const std::int32_t source : {kUnit, kTwinkle}) {
        SCOPED_TRACE(source);
        Battle b;
        b.board.Unit(source, 3, 1).Set(&UnitData::Inheritance, 1);
        EXPECT_FLOAT_EQ(Settle(b, Fx(T::GrowIntoBigTree), 0, kSpellAt00), 1.75f);
        const std::vector<Draw> draws = Draws(b.state);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].bound, 7);
        // The logged value is the index into BigTreeCards, so the expected tree comes from the
        // draw itself and holds for any seed.
        const std::int32_t tree = TriggeredEvent::BigTreeCards[static_cast<std::size_t>(draws[0].value)];
        ASSERT_EQ(IdAt(b, 3, 1), source == kTwinkle ? tree + 100000 : tree);
        EXPECT_EQ(CountBuff(b.state.UnitAt(3, 1), SystemBuffIds::Inheritance), 1);
        // Positions in the recorded call list, used to show that the unit leaves before the tree
        // is drawn. If no draw line is found, draw stays 0 and the comparison fails.
        std::size_t leave = 0;
        std::size_t draw = 0;
        const auto& calls = b.state.Calls();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].name == "ShowUnitLeave") leave = i;
            if (calls[i].name == "Logdebug" && calls[i].Text().find("随机大树  ==  获取随机数") != std::string::npos) {
                draw = i;
            }
        }
        EXPECT_LT(leave, draw);
    }
}

// The sacrifice is picked before any pick of the targets.
TEST(UnitEffects, SacrificePickComesBeforeTheTargetPicks) {
    Battle b;
    b.board.Unit(kUnit, 2, 1).Unit(kOther, 2, 0).Unit(kOther, 2, 2).Unit(kUnit, 3, 1).Unit(kUnit, 4, 0);
    Settle(b, Fx(T::SacrificeAdjacent, R::WholeField, Side::Enemy, M::Random1InRange), 0, {});
    // The first 2 stands for the own neighbours on (2, 0) and (2, 2), the second for the enemies
    // on (3, 1) and (4, 0). Had the adjacent enemy counted as a possible sacrifice, the first
    // bound would be 3.
    EXPECT_EQ(Bounds(b.state), (std::vector<std::int32_t>{2, 2}));
    // Which unit is hit depends on the seed, so the marks are counted on each side: exactly one
    // neighbour and exactly one enemy.
    const std::int32_t marked = (b.state.UnitAt(2, 0)->KillMark ? 1 : 0) + (b.state.UnitAt(2, 2)->KillMark ? 1 : 0);
    EXPECT_EQ(marked, 1);
    const std::int32_t destroyed = (b.state.UnitAt(3, 1)->KillMark ? 1 : 0) + (b.state.UnitAt(4, 0)->KillMark ? 1 : 0);
    EXPECT_EQ(destroyed, 1);
}

}  // namespace TriggeredEvent_UnitEffects_test
