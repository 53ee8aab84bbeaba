/*
 * Table-driven tests that settle one card effect on a small prepared board and compare its outcome
 * with hand-written expectations. Each row goes through the same path: a fresh Battle is seeded,
 * the row's setup fills hands, libraries and units, Settle runs the effect once, and Hooks and
 * DrawBounds turn the recorded calls into lists that must match exactly. Random choices are made
 * predictable by searching for a seed whose first draws give the wanted picks. The standalone
 * tests at the end loop over small case lists, with a new Battle per case, for rules that span
 * several inputs. Card and buff definitions live in static game data, which each Battle fills
 * again.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleServices.h"
#include "support/BattleServicesDouble.h"
#include "battle/EffectSettler.h"
#include "battle/HandCard.h"
#include "battle/RandomFactory.h"
#include "battle/TriggeredEvent.h"
#include "config/BattleDataEnums.h"
#include "config/DBtools.h"
#include "config/EventMod.h"
#include "config/GameDatas.h"
#include "config/UnitBuffMod.h"
#include "engine/console/ConsoleHub.h"
#include "support/BoardBuilder.h"
#include "support/EffectTestKit.h"
#include "support/ConsoleCapture.h"
#include "support/RecordingBattleState.h"

namespace TriggeredEvent_CardEffects_test {

using battle::test::BoardBuilder;
using battle::test::RecordingBattleState;
using T = EffectType;
using R = EffectRange;
using Side = AffectedSide;
using M = RangeSelectMode;
using Strings = std::vector<std::string>;

constexpr std::int32_t kUnit = 1001;
// kUnit plus 100000. A subject with this card id makes gained cards come in their twinkle form,
// while kUnit leaves them as they are.
constexpr std::int32_t kTwinkleUnit = 101001;
constexpr std::int32_t kSpell = 5001;
constexpr std::int32_t kGift = 5008;
// kGift plus 100000, the id expected when a twinkle source gives kGift.
constexpr std::int32_t kTwinkleGift = 105008;
// Already above 100000, so a twinkle source gives it unchanged instead of adding the offset again.
constexpr std::int32_t kHighGift = 100500;
constexpr std::int32_t kLegendary = 4001;
constexpr std::int32_t kEpic = 4002;
constexpr std::int32_t kDear = 4003;  // cost 5
// Differs from kSpell, the source card passed to every settlement, so a found spell cannot be
// mistaken for the source in the hook texts.
constexpr std::int32_t kLibrarySpell = 5002;
constexpr std::int32_t kBuff = 777;

// A seed whose first draws give `picks` (value, bound), so a row can name the random choices it wants.
std::int64_t SeedFor(const std::vector<std::pair<std::int32_t, std::int32_t>>& picks) {
    // Tries seeds upward from 0 and returns the first match, so the same picks give the same seed
    // on each run. Two picks of bound 3 match about one seed in nine. Each further pick multiplies
    // the search by its bound, so long lists with large bounds can run past the limit.
    for (std::int64_t seed = 0; seed < 100000; ++seed) {
        // A new generator per seed, because the picks describe the draws from the very start of
        // the sequence.
        RandomFactory random(seed);
        bool all = true;
        for (const auto& [value, bound] : picks) {
            // The draws must be made in list order with the same bounds as the effect uses, since
            // both the bound and the number of earlier draws affect the value.
            if (random.NextInt(bound) != value) {
                all = false;
                break;
            }
        }
        if (all) return seed;
    }
    // Throwing makes the row fail with a clear reason instead of running it on a seed that does
    // not give its picks.
    throw std::logic_error("no seed gives these picks");
}

// One self-contained battle for a single settlement. The members are built in declaration order
// and each takes a reference to the one before it, so they must not be reordered.
struct Battle {
    BattleServicesDouble services;
    BattleSystemCore core{services};
    RecordingBattleState state{core};
    BoardBuilder board{state};

    Battle() {
        // Attack 2 is the base for the buff checks: 3 after kBuff is applied, still 2 when it is
        // not.
        BoardBuilder::UnitCard(kUnit, 2, 3);
        BoardBuilder::UnitCard(kTwinkleUnit, 3, 4);
        // Id 1 is small enough to equal a random pick, which the row about removing the id equal
        // to the pick depends on.
        BoardBuilder::UnitCard(1, 1, 1);
        for (const std::int32_t id : {3001, 1002, 2005}) BoardBuilder::UnitCard(id, 1, 1);
        BoardBuilder::UnitCard(kLegendary, 1, 1)->Rarity = CardRarity::Legendary;
        BoardBuilder::UnitCard(kEpic, 1, 1)->Rarity = CardRarity::Epic;
        // The last argument is the cost. At 5 it satisfies the cost search with amount 3, while
        // 1002 in the same library does not.
        BoardBuilder::UnitCard(kDear, 1, 1, RaceEnum::Empire, 5);
        for (const std::int32_t id : {kSpell, kGift, kTwinkleGift, kHighGift, kLibrarySpell}) {
            BoardBuilder::SupportCard(id, "");
        }
        auto buff = std::make_shared<UnitBuffMod>();
        buff->ID = kBuff;
        // This text is what the ability hint must show for each buffed unit, so the rows look for
        // B777.
        buff->Description = "B777";
        buff->Data = std::make_shared<UnitData>();
        buff->Data->Attack = 1;
        // The dictionary is static and outlives this Battle, so the entry is replaced by a fresh
        // one each time rather than added.
        GameDatas::Buffs_Dic[kBuff] = buff;
    }

    playBattleData& P(std::int32_t i) { return board.Player(i); }
    // A player who draws at random from `library`, its deck too.
    void RandomLibrary(std::int32_t player, std::vector<std::int32_t> library) {
        board.Deck(player, library).Library(player, library);
        // With this flag the draw picks by random index, so rows using this helper list a bound in
        // their draws. OrderedLibrary leaves it unset and its rows expect no random draws.
        P(player).RandomDraw = true;
    }
    // A player who draws its deck in order; the library only gates the draws.
    void OrderedLibrary(std::int32_t player, std::vector<std::int32_t> library) {
        board.Deck(player, library).Library(player, library);
    }
    // Ids in the iteration order of the hand, so comparisons also check the order in which cards
    // arrived.
    std::vector<std::int32_t> HandIds(std::int32_t player) {
        std::vector<std::int32_t> ids;
        for (const auto& pair : P(player).CardInHand) ids.push_back(pair.Value->ID);
        return ids;
    }
};

// The defaults aim at the trigger cell alone, which suits effects that act on players and hands.
// Rows that need units as targets pass a range and side themselves.
EffectData Fx(T type, R range = R::TriggerCell, Side side = Side::All, M mode = M::AllInRange) {
    return battle::test::TimedEffect(type, range, side, mode);
}

// Card effects read Mode as a plain number, such as copies to give or cards to change, so the cast
// may produce a value that is not a named RangeSelectMode. The effect is taken by value and the
// caller's copy stays as it was.
EffectData WithMode(EffectData e, std::int32_t mode) {
    e.Mode = static_cast<M>(mode);
    return e;
}

enum class From { Spell, Unit, Bare };

// The defaults describe player 0 casting a spell at (2, 1), so a row can write {} for the common
// case.
struct Origin {
    std::int32_t owner = 0;
    Vect trigger{2, 1};
    // Spell: the support card, no subject. Unit: the unit on the trigger cell and its card. Bare: neither.
    From from = From::Spell;
};

// Settles the effect once and returns the float that rows compare with their result field. kSpell
// is passed whatever the source is, and the source kind decides whether there is a support card or
// a subject.
float Settle(Battle& b, const EffectData& effect, std::int32_t amount, const Origin& origin) {
    using battle::test::EffectSource;
    const EffectSource source = origin.from == From::Spell  ? EffectSource::Spell
                                : origin.from == From::Unit ? EffectSource::Unit
                                                            : EffectSource::Bare;
    return battle::test::SettleEffectOnce(b.state, effect, amount, origin.owner, origin.trigger, source, kSpell);
}

// The hooks of a settlement in order. A gained card shows as Gain(player, card id, delay, display), with a
// "*" when it came exposed.
Strings Hooks(const RecordingBattleState& state) {
    // Calls that match none of the names below are dropped without notice. A hook that rows should
    // check has to be added here, and then every row that triggers it needs the new text.
    Strings out;
    for (const auto& call : state.Calls()) {
        const std::string& n = call.name;
        if (n == "ShowCardGainedOnClient") {
            // The recorder keeps an untyped pointer, so the cast relies on this hook storing a
            // HandCard first. The card must still exist when the calls are read, after the
            // settlement.
            const auto* card = static_cast<const HandCard*>(call.objects.at(0));
            out.push_back("Gain(" + call.args.at(0).ToString() + ", " + std::to_string(card->ID) + ", " +
                          call.args.at(1).ToString() + ", " + call.args.at(2).ToString() + ")" +
                          (card->Exposed ? "*" : ""));
        } else if (n == "ShowUnitAction") {
            const auto* unit = static_cast<const BattlefieldUnit*>(call.objects.at(0));
            // The coordinates are joined without a separator, so (2, 1) reads as 21, which is
            // clear only while both are single digits.
            out.push_back("ShowUnitAction@" + std::to_string(unit->X) + std::to_string(unit->Y));
        } else if (n == "ShowEffectSettlementOnClient") {
            // Keeps just the fourth and the last argument, so a change in the others does not show
            // up in any row.
            out.push_back("Hint(" + call.args.at(3).ToString() + ", " + call.args.back().ToString() + ")");
        } else if (n == "ShowAbilityCreatedCard" || n == "DiscardHint" || n == "ShowExposedCardOnClient" ||
                   n == "ShowPassiveAbilityHintOnClient" || n == "ShowPlayerDamaged" ||
                   n == "ShowTargetEffectOnClient" || n == "ShowEffectOnClient") {
            out.push_back(call.Text());
        }
    }
    return out;
}

using battle::test::DrawBounds;

// Counts log calls, not occurrences: the break leaves the argument loop at the first match, so a
// call whose text appears in two arguments still adds one.
std::size_t LinesWith(const RecordingBattleState& state, const std::string& text) {
    std::size_t n = 0;
    for (const auto& call : state.CallsOf("Logdebug")) {
        for (const auto& part : call.args) {
            if (part.ToString().find(text) != std::string::npos) {
                ++n;
                break;
            }
        }
    }
    return n;
}

// What the presentation shows after an effect with no target cells: ability hint, trigger fx and the target
// fx at the trigger cell (player 0 at (2, 1), player 1 at (3, 1)).
Strings Shown(Strings steps, std::int32_t owner = 0, bool unit = false) {
    // Takes the steps by value and appends the closing presentation, so a row lists only what its
    // effect adds in front. The trailing 0 is the target fx delay, so rows with a TargetFxDelay or
    // a side-centre mode write their hooks out in full.
    const std::string o = std::to_string(owner);
    const std::string x = owner == 0 ? "2" : "3";
    // The acting unit is shown before the hint, so the order of these pushes is part of the
    // expectation.
    if (unit) steps.push_back("ShowUnitAction@" + x + "1");
    steps.push_back("Hint(EventE, 0)");
    steps.push_back("ShowEffectOnClient(" + x + ", 1, " + o + ", cast)");
    steps.push_back("ShowTargetEffectOnClient(" + o + ", hit, " + x + ", 1, " + x + ", 1, 0)");
    return steps;
}

using Picks = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Rows are filled by position, so a new field belongs at the end, or every row has to be adjusted.
struct Row {
    const char* name;
    std::function<void(Battle&)> setup;
    // A function rather than a value, so each test builds its own EffectData when it runs, not
    // when the table is created.
    std::function<EffectData()> effect;
    std::int32_t amount;
    Origin origin;
    // The (value, bound) pairs the first draws must give. When empty, the fixed seed 11 is used
    // and the row must not depend on which card is chosen.
    Picks picks;
    float result;
    Strings hooks;
    // The bounds of the random draws in order. {3, 3} means the pool kept its size between picks,
    // {2, 1} that it shrank. A bound of 1 is still listed, because a draw is made even with a
    // single candidate.
    std::vector<std::int32_t> draws;
    std::function<void(Battle&)> check;
};

void Nothing(Battle&) {}
void UnitOnTrigger(Battle& b) { b.board.Unit(kUnit, 2, 1); }

// Plays the target fx at the centre of a player's side instead of on cells. In the hook texts such
// a mark has the player index as x and -1 as y, so "0, -1" is player 0's side.
EffectData SideCentre(EffectData e, bool fxWhenNoEffect) {
    e.FxPlayMode = EffectPlayMode::TargetSideCentre;
    e.PlayFxWhenNoEffect = fxWhenNoEffect;
    return e;
}

const std::vector<Row>& Rows() {
    // Built once on first use, so the table is ready whenever the suite asks for its size, and the
    // reference stays valid for the whole run.
    static const std::vector<Row> rows = {
        // ---- Draws and refills ----
        {"SelfDraw draws amount cards for the owner", [](Battle& b) { b.OrderedLibrary(0, {3001, 1002, 2005}); },
         [] { return Fx(T::SelfDraw); }, 2, {}, {}, 1.5f,
         Shown({"Gain(0, 3001, 0.5, 1)", "Gain(0, 1002, 0.5, 1)"}), {},
         [](Battle& b) { EXPECT_EQ(b.HandIds(0), (std::vector<std::int32_t>{3001, 1002})); }},
        {"SelfDraw from an empty library has no effect",
         [](Battle& b) {
             b.RandomLibrary(0, {3001});
             // Empties the library while the deck keeps its card, so the case covers a player who
             // has run out of cards.
             b.P(0).CardInLib.clear();
         },
         [] { return Fx(T::SelfDraw); }, 2, {0, {2, 1}, From::Bare}, {}, 0.0f, {}, {},
         [](Battle& b) { EXPECT_EQ(b.P(0).HandCount(), 0); }},
        {"OpponentDraw draws at random from the opponent's library",
         [](Battle& b) { b.RandomLibrary(1, {3001, 1002}); }, [] { return Fx(T::OpponentDraw); }, 1, {},
         {{1, 2}}, 1.5f, Shown({"Gain(1, 1002, 0.5, 1)"}), {2},
         [](Battle& b) { EXPECT_EQ(b.P(1).CardInLib, (std::vector<std::int32_t>{3001})); }},
        {"BothDraw: the owner draws first, then the opponent",
         [](Battle& b) {
             // Player 0 is filled first although player 1 owns the effect, so the expected order,
             // 2005 and then 3001, comes from ownership and not from setup.
             b.OrderedLibrary(0, {3001});
             b.OrderedLibrary(1, {2005});
         },
         [] { return Fx(T::BothDraw); }, 1, {1, {3, 1}}, {}, 1.5f,
         Shown({"Gain(1, 2005, 0.5, 1)", "Gain(0, 3001, 0.5, 1)"}, 1), {}, Nothing},
        {"BothDraw marks both sides even when only one player draws",
         [](Battle& b) { b.OrderedLibrary(1, {2005}); }, [] { return SideCentre(Fx(T::BothDraw), false); }, 1, {},
         {}, 1.5f,
         {"Gain(1, 2005, 0.5, 1)", "Hint(EventE, 0)", "ShowEffectOnClient(2, 1, 0, cast)",
          "ShowTargetEffectOnClient(0, hit, 2, 1, 0, -1, 0)", "ShowTargetEffectOnClient(0, hit, 2, 1, 1, -1, 0)"},
         {}, Nothing},
        {"RefillHandToX with amount 4 and four cards in hand does nothing and marks no side",
         [](Battle& b) {
             b.OrderedLibrary(0, {3001});
             // Four cards held against an amount of 4 leaves nothing to draw, although the library
             // still has a card.
             b.board.Hand(0, {1002, 1002, 1002, 1002});
         },
         [] { return SideCentre(Fx(T::RefillHandToX), true); }, 4, {0, {2, 1}, From::Bare}, {}, 1.5f,
         {"ShowEffectOnClient(2, 1, 0, cast)"}, {}, [](Battle& b) { EXPECT_EQ(b.P(0).HandCount(), 4); }},
        {"RefillHandToX draws the missing cards and marks the owner's side",
         [](Battle& b) {
             b.OrderedLibrary(0, {3001, 2005, 1});
             // One card held and an amount of 3 means two draws: 3001 and 2005 come in library
             // order and id 1 stays behind.
             b.board.Hand(0, {1002});
         },
         [] { return SideCentre(Fx(T::RefillHandToX), false); }, 3, {0, {2, 1}, From::Bare}, {}, 1.5f,
         {"Gain(0, 3001, 0.5, 1)", "Gain(0, 2005, 0.5, 1)", "Hint(EventE, 0)", "ShowEffectOnClient(2, 1, 0, cast)",
          "ShowTargetEffectOnClient(0, hit, 2, 1, 0, -1, 0)"},
         {}, [](Battle& b) { EXPECT_EQ(b.P(0).HandCount(), 3); }},
        {"DrawFromOpponentLibrary copies random cards of the opponent's deck at once",
         [](Battle& b) { b.RandomLibrary(1, {3001, 1002, 2005}); }, [] { return Fx(T::DrawFromOpponentLibrary); },
         2, {}, {{2, 3}, {0, 3}}, 1.5f, Shown({"Gain(0, 2005, 0, 1)", "Gain(0, 3001, 0, 1)"}), {3, 3},
         [](Battle& b) { EXPECT_EQ(b.P(1).CardInLib.size(), 3u); }},

        // ---- Fixed cards ----
        {"SelfGainFixedCard with Mode 3 gives three exposed copies, each shown leaving the unit", UnitOnTrigger,
         [] {
             EffectData e = WithMode(Fx(T::SelfGainFixedCard), 3);
             e.Param = kGift;
             return e;
         },
         0, {0, {2, 1}, From::Unit}, {}, 1.5f,
         Shown({"Gain(0, 5008, 1.5, 2)*", "ShowAbilityCreatedCard(2, 1, 5008, 0.5)", "Gain(0, 5008, 1.5, 2)*",
                "ShowAbilityCreatedCard(2, 1, 5008, 0.5)", "Gain(0, 5008, 1.5, 2)*",
                "ShowAbilityCreatedCard(2, 1, 5008, 0.5)"},
               0, true),
         {}, [](Battle& b) { EXPECT_EQ(b.P(0).HandCount(), 3); }},
        {"SelfGainFixedCard from a spell gives the card without the created-card presentation", Nothing,
         [] {
             EffectData e = Fx(T::SelfGainFixedCard);
             e.Param = kGift;
             return e;
         },
         0, {}, {}, 1.5f, Shown({"Gain(0, 5008, 1.5, 2)*"}), {}, Nothing},
        {"OpponentGainFixedCard: the last copy decides, a refused copy shows nothing",
         [](Battle& b) {
             // With one card held and a limit of 2, the first copy fits and the second is refused.
             // The result is 0 because the last attempt failed, even though one card was gained.
             b.board.Unit(kUnit, 2, 1).Hand(1, {1002}).PlayerField(1, &playBattleData::MaxHandCount, 2);
         },
         [] {
             EffectData e = WithMode(Fx(T::OpponentGainFixedCard), 2);
             e.Param = kGift;
             return e;
         },
         0, {0, {2, 1}, From::Unit}, {}, 0.0f, {"Gain(1, 5008, 1.5, 2)*", "ShowAbilityCreatedCard(2, 1, 5008, 0.5)"},
         {}, [](Battle& b) { EXPECT_EQ(b.P(1).HandCount(), 2); }},

        // ---- Random discards ----
        {"SelfDiscardRandom with amount 3 staggers by 0.2 s and still calls on the emptied hand",
         [](Battle& b) { b.board.Hand(0, {1002, 2005}); }, [] { return Fx(T::SelfDiscardRandom); }, 3, {}, {},
         1.5f, Shown({"DiscardHint(0, 0.5)", "DiscardHint(0, 0.7)"}), {2, 1},
         [](Battle& b) {
             EXPECT_EQ(b.P(0).HandCount(), 0);
             // Two cards and an amount of 3: the first two calls discard with bounds 2 and 1, and
             // the third finds the hand empty and logs this line once.
             EXPECT_EQ(LinesWith(b.state, "：没有手牌，无法弃牌"), 1u);
         }},
        {"OpponentDiscardRandom with amount 0 marks the opponent's side and discards nothing",
         [](Battle& b) { b.board.Hand(1, {1002}); },
         [] { return SideCentre(Fx(T::OpponentDiscardRandom), true); }, 0, {0, {2, 1}, From::Bare}, {}, 1.5f,
         {"ShowEffectOnClient(2, 1, 0, cast)", "ShowTargetEffectOnClient(0, hit, 2, 1, 1, -1, 0)"}, {},
         [](Battle& b) { EXPECT_EQ(b.P(1).HandCount(), 1); }},

        // ---- Copies of the opponent's hand ----
        {"TakeOpponentHandCard against 3001, 1002, 2005 with picks 1 and 1 gives 2005 twice",
         [](Battle& b) { b.board.Hand(1, {3001, 1002, 2005}); },
         [] { return SideCentre(Fx(T::TakeOpponentHandCard), false); }, 2, {}, {{1, 3}, {1, 3}}, 1.5f,
         {"Gain(0, 2005, 0.5, 2)", "Gain(0, 2005, 0.5, 2)", "Hint(EventE, 0)", "ShowEffectOnClient(2, 1, 0, cast)",
          "ShowTargetEffectOnClient(0, hit, 2, 1, 1, -1, 0)"},
         {3, 3},
         [](Battle& b) {
             EXPECT_EQ(b.HandIds(0), (std::vector<std::int32_t>{2005, 2005}));
             // The opponent still holds three cards, since the effect hands out copies.
             EXPECT_EQ(b.P(1).HandCount(), 3);
         }},
        {"TakeOpponentHandCard removes the id equal to the pick, not the picked entry",
         [](Battle& b) { b.board.Hand(1, {2005, 1}); }, [] { return Fx(T::TakeOpponentHandCard); }, 2, {},
         {{1, 2}, {0, 1}}, 1.5f, Shown({"Gain(0, 2005, 0.5, 2)", "Gain(0, 2005, 0.5, 2)"}), {2, 1}, Nothing},
        {"TakeOpponentHandCard from an empty hand says so and does nothing", Nothing,
         [] { return Fx(T::TakeOpponentHandCard); }, 2, {0, {2, 1}, From::Bare}, {}, 0.0f, {}, {},
         [](Battle& b) { EXPECT_EQ(LinesWith(b.state, "：无手牌，无法从其获得"), 1u); }},
        {"TakeOpponentHandCard with amount 0 draws nothing", [](Battle& b) { b.board.Hand(1, {1002}); },
         [] { return Fx(T::TakeOpponentHandCard); }, 0, {0, {2, 1}, From::Bare}, {}, 0.0f, {}, {}, Nothing},

        // ---- Reveals and costs ----
        {"ExposeOwnHandCards reveals amount of the owner's cards",
         [](Battle& b) { b.board.Hand(0, {1002, 2005}); }, [] { return Fx(T::ExposeOwnHandCards); }, 1, {},
         {{1, 2}}, 1.5f, Shown({"ShowExposedCardOnClient(1, 0.5)"}), {2},
         [](Battle& b) { EXPECT_TRUE(b.P(0).CardInHand.Item(1)->Exposed); }},
        {"InsightOpponentHandCards reveals at most what the opponent holds",
         [](Battle& b) { b.board.Hand(1, {1002}); }, [] { return Fx(T::InsightOpponentHandCards); }, 5, {}, {},
         1.5f, Shown({"ShowExposedCardOnClient(0, 0.5)"}), {1}, Nothing},
        {"InsightAndAdjustCost with Mode 0 reveals and changes every opponent card",
         [](Battle& b) { b.board.Hand(1, {1002, 2005}); }, [] { return Fx(T::InsightAndAdjustCost); }, -1, {},
         {{0, 2}, {0, 1}}, 1.5f, Shown({"ShowExposedCardOnClient(0, 0.5)", "ShowExposedCardOnClient(1, 0.5)"}),
         {2, 1},
         [](Battle& b) {
             // Hand entries are keyed from 0 in the order they were dealt, so 0 is 1002 and 1 is
             // 2005.
             for (const std::int32_t guid : {0, 1}) {
                 EXPECT_EQ(b.P(1).CardInHand.Item(guid)->PermanentCostModifier, -1);
                 EXPECT_TRUE(b.P(1).CardInHand.Item(guid)->Exposed);
             }
         }},
        {"ExposeAndAdjustCost works on the owner's hand, Mode cards",
         [](Battle& b) { b.board.Hand(0, {1002, 2005}); },
         [] { return WithMode(Fx(T::ExposeAndAdjustCost), 1); }, 2, {}, {{1, 2}}, 1.5f,
         Shown({"ShowExposedCardOnClient(1, 0.5)"}), {2},
         [](Battle& b) {
             EXPECT_EQ(b.P(0).CardInHand.Item(1)->PermanentCostModifier, 2);
             // Mode 1 changes a single card. The pick of 1 out of 2 selects key 1, so key 0 must
             // keep its cost.
             EXPECT_EQ(b.P(0).CardInHand.Item(0)->PermanentCostModifier, 0);
         }},
        {"AdjustEnemyCardCosts with a negative Mode changes none",
         [](Battle& b) { b.board.Hand(1, {1002}); }, [] { return WithMode(Fx(T::AdjustEnemyCardCosts), -1); }, 1,
         {0, {2, 1}, From::Bare}, {}, 0.0f, {}, {},
         [](Battle& b) { EXPECT_EQ(b.P(1).CardInHand.Item(0)->PermanentCostModifier, 0); }},
        {"AdjustOwnCardCosts with Mode 2 changes two cards without revealing them",
         [](Battle& b) { b.board.Hand(0, {1002, 2005, 3001}); },
         [] { return WithMode(Fx(T::AdjustOwnCardCosts), 2); }, -2, {}, {}, 1.5f, Shown({}), {3, 2},
         [](Battle& b) {
             // No picks are given, so which two cards change is left open. The sum holds either
             // way: two cards at -2 give -4.
             std::int32_t total = 0;
             for (const auto& pair : b.P(0).CardInHand) {
                 total += pair.Value->PermanentCostModifier;
                 EXPECT_FALSE(pair.Value->Exposed);
             }
             EXPECT_EQ(total, -4);
         }},

        // ---- Searches ----
        {"SearchLegendaryCard moves the legendary card into the hand",
         [](Battle& b) { b.RandomLibrary(0, {1002, kLegendary}); }, [] { return Fx(T::SearchLegendaryCard); }, 0,
         {}, {}, 1.5f, Shown({"Gain(0, 4001, 0.5, 1)", "ShowAbilityCreatedCard(2, 1, 4001, 0.5)"}), {1},
         [](Battle& b) { EXPECT_EQ(b.P(0).CardInLib, (std::vector<std::int32_t>{1002})); }},
        {"SearchLegendaryCard without a legendary card draws one card",
         [](Battle& b) { b.RandomLibrary(0, {1002}); }, [] { return Fx(T::SearchLegendaryCard); }, 0, {}, {},
         1.5f, Shown({"Gain(0, 1002, 0.5, 1)"}), {1}, Nothing},
        {"SearchSpellElseGainCard shows the found spell after TargetFxDelay",
         [](Battle& b) { b.RandomLibrary(0, {1002, kLibrarySpell}); },
         [] {
             EffectData e = Fx(T::SearchSpellElseGainCard);
             // The same delay must appear in both the created-card hook and the target fx, which
             // is why this row does not use Shown.
             e.TargetFxDelay = 0.375f;
             return e;
         },
         0, {}, {}, 1.5f,
         {"Gain(0, 5002, 0.5, 1)", "ShowAbilityCreatedCard(2, 1, 5002, 0.375)", "Hint(EventE, 0)",
          "ShowEffectOnClient(2, 1, 0, cast)", "ShowTargetEffectOnClient(0, hit, 2, 1, 2, 1, 0.375)"},
         {1}, Nothing},
        {"SearchSpellElseGainCard without a subject gives Param unchanged; serial 0 counts as no effect",
         [](Battle& b) { b.RandomLibrary(0, {1002}); },
         [] {
             EffectData e = Fx(T::SearchSpellElseGainCard);
             // The library holds no spell, so the search falls back to giving this card id. On a
             // fresh battle the gift gets serial 0, and the cast and target fx are then absent
             // from the hooks.
             e.Param = kGift;
             return e;
         },
         0, {}, {}, 1.5f, {"Gain(0, 5008, 0.5, 2)", "Hint(EventE, 0)"}, {},
         [](Battle& b) { EXPECT_EQ(b.HandIds(0), (std::vector<std::int32_t>{kGift})); }},
        {"SearchSpellElseGainCard from a twinkle subject gives the twinkle card",
         [](Battle& b) {
             b.RandomLibrary(0, {1002});
             // Starting the serial at 5 keeps the gift away from serial 0, so unlike the row
             // before, the full presentation is expected.
             b.board.Counter(&BattleState::CardSerial, 5).Unit(kTwinkleUnit, 2, 1);
         },
         [] {
             EffectData e = Fx(T::SearchSpellElseGainCard);
             e.Param = kGift;
             return e;
         },
         0, {0, {2, 1}, From::Unit}, {}, 1.5f, Shown({"Gain(0, 105008, 0.5, 2)"}, 0, true), {}, Nothing},
        {"SearchCostAboveNElseGainLife finds a card of cost at least amount",
         [](Battle& b) { b.RandomLibrary(0, {1002, kDear}); }, [] { return Fx(T::SearchCostAboveNElseGainLife); },
         3, {}, {}, 1.5f, Shown({"Gain(0, 4003, 0.5, 1)", "ShowAbilityCreatedCard(2, 1, 4003, 0)"}), {1}, Nothing},
        {"SearchCostAboveNElseGainLife heals the owner by amount when nothing costs enough",
         [](Battle& b) { b.RandomLibrary(0, {1002}); }, [] { return Fx(T::SearchCostAboveNElseGainLife); }, 3, {},
         {}, 1.5f, Shown({"ShowPlayerDamaged(-3, 0, 0.5, 回复)"}), {},
         [](Battle& b) { EXPECT_EQ(b.P(0).Life(), 33); }},
        {"SearchEpicCard finds the epic card", [](Battle& b) { b.RandomLibrary(0, {kEpic, 1002}); },
         [] { return Fx(T::SearchEpicCard); }, 0, {}, {}, 1.5f,
         Shown({"Gain(0, 4002, 0.5, 1)", "ShowAbilityCreatedCard(2, 1, 4002, 0.5)"}), {1}, Nothing},
        {"SearchEpicCard without an epic card buffs the targets and shows the buff's description",
         [](Battle& b) {
             b.RandomLibrary(0, {1002});
             // Ward applies to the unit placed last, at (4, 1). Targets are handled by rising x,
             // with delays of 0.5, 0.875 and 1.25, so the warded unit comes second even though it
             // is placed third.
             b.board.Unit(kUnit, 3, 1).Unit(kUnit, 5, 0).Unit(kUnit, 4, 1).Set(&UnitData::Ward, 1);
         },
         [] {
             EffectData e = Fx(T::SearchEpicCard, R::WholeField, Side::Enemy);
             // In this fallback Param is a buff id, while in the spell search it is a card id.
             e.Param = kBuff;
             e.FxPlayMode = EffectPlayMode::TargetSideCentre;
             return e;
         },
         0, {}, {}, 2.25f,
         {"ShowPassiveAbilityHintOnClient(3, 1, B777, 0.5)", "ShowTargetEffectOnClient(1, hexshield, 4, 1, 4, 1, 0.875)",
          "ShowPassiveAbilityHintOnClient(5, 0, B777, 1.25)", "Hint(EventE, 0)", "ShowEffectOnClient(2, 1, 0, cast)",
          "ShowTargetEffectOnClient(0, hit, 2, 1, 0, -1, 0)", "ShowTargetEffectOnClient(0, hit, 2, 1, 1, -1, 0)"},
         {},
         [](Battle& b) {
             // The buff adds 1 to the base attack of 2. The warded unit at (4, 1) shows the shield
             // fx and stays at 2.
             EXPECT_EQ(b.state.UnitAt(3, 1)->Data.Attack, 3);
             EXPECT_EQ(b.state.UnitAt(5, 0)->Data.Attack, 3);
             EXPECT_EQ(b.state.UnitAt(4, 1)->Data.Attack, 2);
         }},
    };
    return rows;
}

// The parameter is an index into Rows(), so inserting a row renumbers the tests after it.
class CardEffectRows : public ::testing::TestWithParam<std::size_t> {};

TEST_P(CardEffectRows, SettlesAsTheRowSays) {
    const Row& row = Rows()[GetParam()];
    SCOPED_TRACE(row.name);
    Battle b;
    // Seeding comes before setup, and the picks count from the first draw after it, so a setup
    // must not draw random numbers itself. The life of 30 is the base for the healing row, where 3
    // points give 33.
    b.board.Life(0, 30).Life(1, 30).Seed(row.picks.empty() ? 11 : SeedFor(row.picks));
    row.setup(b);
    const float result = Settle(b, row.effect(), row.amount, row.origin);
    EXPECT_FLOAT_EQ(result, row.result);
    // Whole lists are compared, so a missing, extra or reordered hook fails the row.
    EXPECT_EQ(Hooks(b.state), row.hooks);
    EXPECT_EQ(DrawBounds(b.state), row.draws);
    row.check(b);
}

// The end of the range is exclusive, so the last index is the last row.
INSTANTIATE_TEST_SUITE_P(Rows, CardEffectRows, ::testing::Range<std::size_t>(0, Rows().size()));

TEST(CardEffects, FixedCardCopiesFollowModeTwoToSixOnly) {
    // Tests both edges of the copy range: 2 and 6 give that many copies, while 0, 1 and 7 fall
    // back to a single one.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 1}, {1, 1}, {2, 2}, {6, 6}, {7, 1}};
    for (const auto& [mode, copies] : cases) {
        SCOPED_TRACE(mode);
        Battle b;
        EffectData e = WithMode(Fx(T::SelfGainFixedCard), mode);
        e.Param = kGift;
        Settle(b, e, 0, {});
        EXPECT_EQ(b.P(0).HandCount(), copies);
        // Each copy is announced by its own call, so the hook count has to match the hand count.
        EXPECT_EQ(b.state.CountOf("ShowCardGainedOnClient"), static_cast<std::size_t>(copies));
    }
}

TEST(CardEffects, TwinkleSourcesGiveTwinkleCopiesOfBaseIds) {
    struct Case {
        std::int32_t sourceCard;
        std::int32_t param;
        std::int32_t given;
    };
    const Case cases[] = {
        {kTwinkleUnit, kGift, kTwinkleGift},
        {kTwinkleUnit, kHighGift, kHighGift},
        {kUnit, kGift, kGift},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        Battle b;
        b.board.Unit(c.sourceCard, 2, 1);
        EffectData e = Fx(T::SelfGainFixedCard);
        e.Param = c.param;
        Settle(b, e, 0, {0, {2, 1}, From::Unit});
        // The braces build a vector holding one id. Parentheses would build a vector of that many
        // zeros.
        EXPECT_EQ(b.HandIds(0), std::vector<std::int32_t>{c.given});
        const auto created = b.state.CallsOf("ShowAbilityCreatedCard");
        // An ASSERT rather than an EXPECT, because the next line indexes the first call. A failure
        // here also ends the remaining cases.
        ASSERT_EQ(created.size(), 1u);
        EXPECT_EQ(created[0].args.at(2).As<std::int32_t>(), c.given);
    }
}

// A buff id the data lacks: the units still count, but nothing is applied and no hint reads the missing
// definition.
TEST(CardEffects, SearchEpicFallbackWithAnUnknownBuffAppliesNothing) {
    // Declared before the Battle, so console output is captured from its construction until after
    // its destruction.
    engine::test::ConsoleCapture console;
    Battle b;
    b.RandomLibrary(0, {1002});
    b.board.Unit(kUnit, 3, 1);
    EffectData e = Fx(T::SearchEpicCard, R::WholeField, Side::Enemy);
    // Must stay absent from the static buff dictionary, which is shared by the tests in this
    // program.
    e.Param = 999;
    // The time is above 0 because the unit is counted as a target even though no buff reaches it.
    EXPECT_FLOAT_EQ(Settle(b, e, 0, {}), 1.75f);
    EXPECT_EQ(b.state.CountOf("ShowPassiveAbilityHintOnClient"), 0u);
    EXPECT_EQ(b.state.CountOf("UpdateUnitDisplay"), 0u);
    EXPECT_EQ(b.state.UnitAt(3, 1)->Data.Attack, 2);
    EXPECT_TRUE(console.Contains("999", engine::LogKind::Error));
}

TEST(CardEffects, EveryCardTypeIsSettledWithoutTheMissingFamilyError) {
    // The list is written by hand, so a new card effect type is covered only once it is added
    // here.
    const T types[] = {T::SelfDraw, T::SelfGainFixedCard, T::SelfDiscardRandom, T::OpponentDraw,
                       T::OpponentGainFixedCard, T::OpponentDiscardRandom, T::BothDraw, T::TakeOpponentHandCard,
                       T::DrawFromOpponentLibrary, T::RefillHandToX, T::ExposeOwnHandCards,
                       T::InsightOpponentHandCards, T::SearchLegendaryCard, T::SearchSpellElseGainCard,
                       T::SearchCostAboveNElseGainLife, T::InsightAndAdjustCost, T::ExposeAndAdjustCost,
                       T::AdjustEnemyCardCosts, T::AdjustOwnCardCosts, T::SearchEpicCard};
    for (const T type : types) {
        SCOPED_TRACE(EffectSettler::EffectTypeName(type));
        engine::test::ConsoleCapture console;
        Battle b;
        // Holds an epic, a legendary and a spell card so those searches succeed. SearchEpicCard in
        // particular must find its card, because its fallback would read Param, a card id here, as
        // a buff id.
        b.RandomLibrary(0, {1002, kEpic, kLegendary, kLibrarySpell});
        b.RandomLibrary(1, {1002});
        // One card on each side gives the discard, reveal, copy and cost effects something to act
        // on. With an amount of 2, RefillHandToX still has one card to draw.
        b.board.Hand(0, {1002}).Hand(1, {2005});
        EffectData e = Fx(type);
        e.Param = kGift;
        Settle(b, e, 2, {0, {2, 1}, From::Bare});
        EXPECT_EQ(console.Count(engine::LogKind::Error), 0);
        // Every one of these does something on this board.
        EXPECT_EQ(b.state.CountOf("ShowEffectOnClient"), 1u);
    }
}

}  // namespace TriggeredEvent_CardEffects_test
