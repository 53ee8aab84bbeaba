/*
 * Checks that presentation hooks called on the client battle state end in the right change on a
 * real battle screen. A long table pairs a hook call with a check and runs row after row on one
 * shared world, so rows use their own GUIDs and cells, compare against counts taken beforehand, or
 * undo what they changed. The later tests call the screen directly for gained and lost cards and
 * for a board cleared and rebuilt. Evidence comes from the object tree, from the calls the screen
 * records and from the animator log, which is restarted before a row or a clearing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/battle_view/BattleViewTestWorld.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/board/HAND_UI.h"
#include "battle_view/hand/manafly.h"
#include "battle_view/hooks/BattleFxScripts.h"
#include "battle_view/hooks/EventUIItemCtrl.h"
#include "assets/effects/EffectToTarget.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/templates/Template.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/lang/LanguageTool.h"
#include "engine/animation/AnimatorLog.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "config/GameDatas.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Text.h"
#include "protocol/fight/FightRecords.h"
#include "support/BoardBuilder.h"
#include "support/ConsoleCapture.h"

namespace BattleUI_Sys_Hooks_test {

using battle::test::BoardBuilder;
using World = battle_view::test::BattleViewWorld;

constexpr std::int32_t kUnit = 1001;  // attack 2, life 5

// Every component of type T below `t`, depth first.
template <class T>
void Collect(engine::Transform* t, std::vector<T*>& out) {
    if (t == nullptr) return;
    if (T* c = t->Owner()->GetComponent<T>()) out.push_back(c);
    // A parent is listed before its children and siblings in their order, so the last entry is the
    // one latest in the tree; the banner checks rely on this when they take back().
    for (int i = 0; i < t->ChildCount(); ++i) Collect(t->GetChild(i), out);
}

// Holds the world and the helpers that turn screen state into lists a check can compare. The
// language table and cards are set up before a test; the resource lookup is replaced only on
// request.
class HookViewTest : public ::testing::Test {
public:
    void SetUp() override {
        BoardBuilder::UnitCard(kUnit, 2, 5);
        BoardBuilder::UnitCard(7, 1, 1);
        // The {0} is filled from the hook's parameter, so key "brul_守护" with "2" reads "Ward 2".
        uitest::LoadLanguageTable({{.key = "brul_守护", .en = "Ward {0}"},
                                   {.key = "brul_异能提示_我方烧卡", .en = "Own burn"},
                                   {.key = BattleUI_Sys::kChangeCountdownKey, .en = "Change: {0} s"}});
        LanguageTool::LoadingLanguage();
    }
    void TearDown() override {
        // Restores the lookup only if it was replaced; otherwise previousLookup is still
        // default-constructed and would overwrite the real one.
        if (lookupSet) GameDatas::SetResourceLookupHook(previousLookup);
    }
    // The effect templates from the catalogue (the target effect rows).
    void UseEffectTemplates() {
        // A second replacement would store this fixture's own lambdas as the previous lookup, and
        // TearDown would then put those back. Two rows call this, so the guard is needed.
        if (lookupSet) return;
        lookupSet = true;
        previousLookup = GameDatas::SetResourceLookupHook(
            {[](const std::string& name) { return std::make_shared<engine::Sprite>(name); },
             [](const std::string& name) {
                 return engine::AssetCatalog::Current().Load<engine::Template>("Templates/" + name);
             }});
    }
    template <class T>
    std::vector<T*> Under(engine::Transform* root, bool activeOnly = true) {
        std::vector<T*> found;
        Collect(root, found);
        // Inactive objects are filtered out by default. Passing false counts them too, which makes
        // an emptiness check stricter.
        if (activeOnly) std::erase_if(found, [](T* c) { return !c->Owner()->ActiveInHierarchy(); });
        return found;
    }
    // The live ability banners, with their texts.
    std::vector<EventUIItemCtrl*> Banners() {
        std::vector<EventUIItemCtrl*> found = Under<EventUIItemCtrl>(world.view->GetTransform());
        // A banner without a vanish target is not counted, so such an object in the tree does not
        // disturb the counts.
        std::erase_if(found, [](EventUIItemCtrl* b) { return !b->VanishTarget; });
        return found;
    }
    // Copies of `name` beside the announcement anchor (the cells' numbers and texts).
    std::vector<engine::SceneObject*> Popped(const std::string& name) {
        // The search covers direct children of the anchor's parent only, and the name must match
        // exactly with the "(Clone)" suffix, so the template itself is not counted.
        engine::Transform* layer = Screen().AnnouncementPos->Parent();
        std::vector<engine::SceneObject*> found;
        for (int i = 0; i < layer->ChildCount(); ++i) {
            engine::SceneObject* child = layer->GetChild(i)->Owner();
            if (child->Name() == name + "(Clone)") found.push_back(child);
        }
        return found;
    }
    static std::string TextOf(const engine::SceneObject* o) {
        // The true includes inactive children, so the text is found even while its object is
        // hidden.
        return o->GetComponentInChildren<engine::Text>(true)->GetText();
    }
    engine::Transform* Anchor(std::int32_t x, std::int32_t y) { return world.Cell(x, y).landpoint->GetTransform()->Parent(); }
    std::vector<std::string> CellLines(std::int32_t x, std::int32_t y) {
        return engine::test::AnimatorLog::Active()->Lines(world.Cell(x, y).MotionAnimator.TryGet());
    }
    static BattleSystem& Session() { return World::Session(); }
    static BattleStateClient& Client() { return *Session().State; }
    BattleUI_Sys& Screen() { return *world.screen; }
    std::shared_ptr<HandCard> Card(std::int32_t guid, std::int32_t cardId = kUnit) {
        auto card = std::make_shared<HandCard>(guid, GameDatas::Cards_Dic.at(cardId), false);
        // The id is set besides the card data because GUID and card id are separate numbers; a
        // test below uses GUID 9 with card id 7.
        card->ID = cardId;
        return card;
    }
    BattlefieldUnit* Place(std::int32_t x, std::int32_t y) {
        // The unit enters through the rules' own respawn, with 5 life, so its cell view reacts as
        // well. That leaves traces in the animator log, and tests that need a quiet log clear it
        // afterwards.
        return BattleScreenRules::RespawnUnit(*Session().State, RespawnFighter{kUnit, x, y, 5, {}, {}});
    }
    // The cells whose unit was hidden ("hide" played on the landing point) since the log started, in order.
    std::vector<const BattleCell*> Hidden() {
        std::vector<const BattleCell*> cells;
        for (const auto& entry : engine::test::AnimatorLog::Active()->Entries()) {
            if (entry.line != "Play hide") continue;
            for (std::int32_t x = 0; x < CellGrid::kColumns; ++x) {
                for (std::int32_t y = 0; y < CellGrid::kRows; ++y) {
                    // The log knows animators, not cells, so the hidden cell is found by comparing
                    // its motion animator with the entry's. The outer loop follows the log, which
                    // keeps the result in the order of hiding and not in grid order.
                    if (world.Cell(x, y).MotionAnimator == entry.animator) cells.push_back(&world.Cell(x, y));
                }
            }
        }
        return cells;
    }
    static int MoveCopies(BattleCell& cell) {
        engine::Transform* parent = cell.landpoint->GetTransform()->Parent();
        int n = 0;
        // Flying copies are recognised by name among the siblings of the landing point, so the
        // count covers this one cell.
        for (int i = 0; i < parent->ChildCount(); ++i) n += parent->GetChild(i)->Owner()->Name() == "UnitMoveCopy" ? 1 : 0;
        return n;
    }
    // What side `side`'s strike animator was told since the log started.
    std::vector<std::string> ArmLines(std::size_t side) {
        return engine::test::AnimatorLog::Active()->Lines(Screen().ArmAnimator[side].TryGet());
    }
    std::size_t Called(const std::string& prefix) const {
        std::size_t n = 0;
        // rfind with position 0 tests for a prefix without searching further. A call may thus be
        // named with or without its arguments.
        for (const auto& call : world.screen->calls) n += call.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // Builds a snapshot record of a unit. Each buff pair is a buff id and how often it applies, so
    // {501, 2} means buff 501 twice; tes lists the ids of effects that have already fired.
    static std::shared_ptr<BaseFighter> Fighter(std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t hp,
                                                std::vector<std::pair<std::int32_t, std::int32_t>> buffs = {},
                                                std::vector<std::int32_t> tes = {}) {
        auto f = std::make_shared<BaseFighter>();
        f->Id(id);
        f->X(x);
        f->Y(y);
        f->Hp(hp);
        for (const auto& [key, value] : buffs) {
            auto pair = std::make_shared<HashMapBean>();
            pair->Key(key);
            pair->Value(value);
            f->Buffs().push_back(pair);
        }
        f->Tes(std::move(tes));
        return f;
    }

    World world;
    ResourceLookupHook previousLookup;
    bool lookupSet = false;
    // What the previous step of a row saw, for its check.
    std::size_t seen = 0;
    BattlefieldUnit* unit = nullptr;
};

// ---- Each hook through the client state, checked on the real screen ----

struct HookRow {
    // Shown through SCOPED_TRACE, so a failure inside a lambda names its row.
    const char* name;
    std::function<void(HookViewTest&)> call;
    std::function<void(HookViewTest&)> check;
};

// The rows share one world and run in the order written. A new row needs a free GUID and cell, or
// a count taken beforehand, and has to reset phase or replay flags it touches.
TEST_F(HookViewTest, EachHookReachesItsViewOnTheRealScreen) {
    using T = HookViewTest;
    const HookRow rows[] = {
        {"ShowCardGainedOnClient local", [](T& t) {
             t.Client().ShowCardGainedOnClient(0, t.Card(5), 0.2f, BattleState::CardGainDisplayEnum::FromLibrary);
         },
         [](T& t) {
             BattleUI_HandCard* view = t.Screen().HandView(5, 0);
             // A failed ASSERT leaves this lambda only; the loop then goes on with the next row.
             ASSERT_NE(view, nullptr);
             EXPECT_EQ(view->GetTransform()->Parent(), t.Screen().HandCardsZone.TryGet());
             EXPECT_EQ(view->GetTransform()->LocalPosition(), engine::Vector3(0, -10, 0));
         }},
        {"ShowCardGainedOnClient opponent", [](T& t) {
             t.Client().ShowCardGainedOnClient(1, t.Card(6), 0, BattleState::CardGainDisplayEnum::AppearDirectly);
         },
         [](T& t) {
             BattleUI_HandCard* view = t.Screen().HandView(6, 1);
             ASSERT_NE(view, nullptr);
             EXPECT_EQ(view->GetTransform()->Parent(), t.Screen().EnHandCardsZone.TryGet());
             // The two sides have separate maps, so a GUID gained by the opponent must not turn up
             // in the own hand.
             EXPECT_EQ(t.Screen().HandView(6, 0), nullptr);
         }},
        {"ShowHandCardLossOnClient", [](T& t) {
             // The card is gained in the same row, because losing a GUID that was never there
             // would pass the check as well.
             t.Client().ShowCardGainedOnClient(1, t.Card(8), 0, BattleState::CardGainDisplayEnum::AppearDirectly);
             t.Client().ShowHandCardLossOnClient(t.Session().OpponentPlayerData(), 8,
                                                 BattleState::CardLossDisplayEnum::Instant, 0);
         },
         [](T& t) { EXPECT_EQ(t.Screen().HandView(8, 1), nullptr); }},
        {"ShowPlayerDamaged opponent, any kind", [](T& t) { t.Client().ShowPlayerDamaged(3, 1, 0, "whatever"); },
         [](T& t) {
             // The number pops under the announcement anchor, at the opponent's avatar.
             engine::Transform* pos = t.Screen().AnnouncementPos.TryGet();
             ASSERT_GT(pos->ChildCount(), 0);
             // The number is taken as the anchor's last child, since a newly added one goes to the
             // end.
             engine::Transform* pop = pos->GetChild(pos->ChildCount() - 1);
             EXPECT_EQ(pop->Owner()->GetComponentInChildren<engine::Text>(true)->GetText(), "-3");
             EXPECT_LT((pop->Position() - t.Screen().P2Arm->KingPos->Position()).magnitude(), 0.01f);
         }},
        {"ShowSpawnedUnit", [](T& t) {
             t.Client().ShowSpawnedUnit(kUnit, 2, 1, 0, BattleState::UnitSpawnDisplayEnum::Instant);
         },
         [](T& t) {
             // The cell takes the unit at the call and shows it at once.
             EXPECT_EQ(t.world.Cell(2, 1).TwinkleID(), kUnit);
             // No frame has been stepped, so the picture must already be set when the hook
             // returns.
             EXPECT_NE(t.world.Cell(2, 1).DeployUnitUi->sprite, nullptr);
         }},
        {"ShowMindControl", [](T& t) { t.Client().ShowMindControl(t.Place(1, 1), 4, 1, 0.5f); },
         [](T& t) {
             // The new cell and the unit's cell each get a flying copy at once.
             EXPECT_EQ(MoveCopies(t.world.Cell(4, 1)), 1);
             EXPECT_EQ(MoveCopies(t.world.Cell(1, 1)), 1);
         }},
        {"ShowSpellUseHintOnClient own", [](T& t) {
             t.Client().ShowSpellUseHintOnClient(GameDatas::Cards_Dic.at(kUnit), t.Session().LocalPlayerData(), 2, 1, 1.0f);
         },
         [](T& t) {
             EXPECT_EQ(t.Called("ShowCardTip 1001 -1.000000 0.000000"), 1u);
             EXPECT_EQ(t.Called("CloseCardTip"), 0u);
             // One second is about 30 frames, enough for the tip to close by itself; the check
             // before it makes sure it was not closed at once.
             t.world.runtime.Frames(30);
             EXPECT_EQ(t.Called("CloseCardTip"), 1u);
         }},
        {"ShowManaRestoredOnClient", [](T& t) { t.Client().ShowManaRestoredOnClient(0, 6); },
         [](T& t) { EXPECT_EQ(t.Screen().RoundMaxMana, 6); }},
        {"ShowExtraManaOnClient", [](T& t) { t.Client().ShowExtraManaOnClient(1, 1, 3, 0); },
         [](T& t) {
             engine::Transform* parent = t.Screen().EnManaNum->GetTransform()->Parent();
             int balls = 0;
             for (int i = 0; i < parent->ChildCount(); ++i) {
                 // A mana ball is recognised by its manafly component, since the parent holds
                 // other children such as the mana number.
                 balls += parent->GetChild(i)->Owner()->GetComponent<manafly>() != nullptr ? 1 : 0;
             }
             EXPECT_EQ(balls, 1);
         }},
        {"UpdateHandCostsOnClient own", [](T& t) {
             t.Client().ShowCardGainedOnClient(0, t.Card(12), 0, BattleState::CardGainDisplayEnum::AppearDirectly);
             // A second card object with the same GUID 12 stands for the changed card. The view
             // must be found by GUID and show "3" with the modifier of 2 included.
             auto dearer = t.Card(12);
             dearer->CostModifier = 2;
             t.Client().UpdateHandCostsOnClient(t.Session().LocalPlayerData(), dearer);
         },
         [](T& t) { EXPECT_EQ(t.Screen().HandView(12, 0)->Cost->GetText(), "3"); }},
        {"ShowUnitLeave", [](T& t) { t.Client().ShowUnitLeave(t.Place(5, 0), 0, UnitLeaveDisplayEnum::System); },
         [](T& t) {
             EXPECT_EQ(t.world.Cell(5, 0).TwinkleID(), 0);
             EXPECT_FALSE(t.world.Cell(5, 0).HasUnit);
             // The log was started for this row, so the list also shows that no other cell was
             // hidden.
             EXPECT_EQ(t.Hidden(), (std::vector<const BattleCell*>{&t.world.Cell(5, 0)}));
         }},
        {"StrikeClashAnimation", [](T& t) { t.Client().StrikeClashAnimation(); },
         [](T& t) {
             // Comparing whole lists demands exactly one command on each arm, so a repeated or
             // extra command fails too.
             for (std::size_t side = 0; side < 2; ++side) EXPECT_EQ(t.ArmLines(side), (std::vector<std::string>{"SetBool 撞击中 true"}));
         }},
        {"HandleUnitPhaseEnd", [](T& t) { t.Client().HandleUnitPhaseEnd(); },
         [](T& t) {
             for (std::size_t side = 0; side < 2; ++side) EXPECT_EQ(t.ArmLines(side), (std::vector<std::string>{"SetBool 撞击中 false"}));
         }},
        {"ShowCenterTipOnClient", [](T& t) {
             // Zeroed first so that the 0.6 found afterwards must come from this hook.
             t.Screen().TipInterval = 0;
             t.Client().ShowCenterTipOnClient("brul_tip", {});
         },
         [](T& t) { EXPECT_FLOAT_EQ(t.Screen().TipInterval, 0.6f); }},
        {"GameOver in a replay", [](T& t) {
             t.Client().IsReplay = true;
             // The mask is shrunk to nothing beforehand; otherwise a scale of 1 afterwards would
             // prove nothing.
             t.Screen().videoMask->SetLocalScale(engine::Vector3(0, 0, 0));
             t.Client().GameOver(1, GameOverReason::PlayerHpZero);
         },
         [](T& t) {
             // The loser's strike breaks and the end-of-replay mask shows; the winner's strike stays.
             const std::vector<std::string> loser = t.ArmLines(0);
             EXPECT_NE(std::find(loser.begin(), loser.end(), "Play vornDeadshake"), loser.end());
             EXPECT_TRUE(t.ArmLines(1).empty());
             EXPECT_EQ(t.Screen().videoMask->LocalScale(), engine::Vector3(1, 1, 1));
             EXPECT_EQ(t.Client().CurrentPhase, GamePhase::BattleEndPhase);
             EXPECT_TRUE(t.Client().IsVictoryOrDefeat);
             // Later rows need an ordinary running battle: with the replay flag left on, a later
             // gain would use the replay hands. The checks above are EXPECTs, so a failure does
             // not skip this reset.
             t.Client().IsReplay = false;
             t.Client().IsVictoryOrDefeat = false;
             t.Client().CurrentPhase = GamePhase::DeployPhase;
         }},
        {"UpdateUnitDisplay", [](T& t) { t.Client().UpdateUnitDisplay(t.Place(3, 2), 0.2f); },
         [](T& t) {
             // The delay of 0.2 s is about six frames, so ten leave the cell time to write its
             // life.
             t.world.runtime.Frames(10);
             EXPECT_EQ(t.world.Cell(3, 2).HPtext->GetText(), "5");
         }},
        {"ShowUnitDamaged", [](T& t) {
             t.unit = t.Place(2, 0);
             // Counted after the unit is placed and before it is hurt, so anything popping up at
             // placement is not taken for damage.
             t.seen = t.Popped("DamTemplate").size();
             t.Client().ShowUnitDamaged(3, t.unit, 0.2f);
         },
         [](T& t) {
             // The cell's red number, negated, after the settle delay.
             t.world.runtime.Frames(5);
             EXPECT_EQ(t.Popped("DamTemplate").size(), t.seen);
             t.world.runtime.Frames(2);
             const auto numbers = t.Popped("DamTemplate");
             ASSERT_EQ(numbers.size(), t.seen + 1);
             EXPECT_EQ(TextOf(numbers.back()), "-3");
             EXPECT_EQ(engine::Color32(numbers.back()->GetComponentInChildren<engine::Text>(true)->color),
                       engine::Color32(255, 0, 0, 255));
         }},
        {"ShowUnitHealed", [](T& t) {
             t.unit = t.Place(4, 1);
             t.seen = t.Popped("DamTemplate").size();
             // A heal of 0 and a null unit come first and must leave nothing, so the single number
             // found can only be the +2.
             t.Client().ShowUnitHealed(t.unit, 0, 0);
             t.Client().ShowUnitHealed(nullptr, 4, 0);
             t.Client().ShowUnitHealed(t.unit, 2, 0);
         },
         [](T& t) {
             // Only the given unit's non-zero heal: one green number.
             const auto numbers = t.Popped("DamTemplate");
             ASSERT_EQ(numbers.size(), t.seen + 1);
             EXPECT_EQ(TextOf(numbers.back()), "+2");
             EXPECT_EQ(engine::Color32(numbers.back()->GetComponentInChildren<engine::Text>(true)->color),
                       engine::Color32(0, 255, 0, 255));
         }},
        {"ShowUnitAction", [](T& t) {
             t.unit = t.Place(1, 2);
             // The unit's own entry has played out.
             t.world.runtime.Frames(10);
             // Without this the entry animation would already be in the list that has to be empty
             // after 14 frames.
             engine::test::AnimatorLog::Active()->Clear();
             t.Client().ShowUnitAction(t.unit, AttackMotion::NormalAttack, 0.5f);
         },
         [](T& t) {
             t.world.runtime.Frames(14);
             // Half a second is about 15 frames: silence at 14 and the trigger at 16 bracket the
             // delay.
             EXPECT_TRUE(t.CellLines(1, 2).empty());
             t.world.runtime.Frames(2);
             EXPECT_EQ(t.CellLines(1, 2), (std::vector<std::string>{"SetTrigger ATK"}));
         }},
        {"ShowFrozenCellsOnClient", [](T& t) {
             // The ground change has to be off beforehand, or finding it on later would say
             // nothing about the hook.
             ASSERT_FALSE(t.world.Cell(3, 1).GroundChange->Owner()->ActiveSelf());
             t.Client().ShowFrozenCellsOnClient(3, 1, 0);
         },
         [](T& t) {
             EXPECT_TRUE(t.world.Cell(3, 1).GroundChange->Owner()->ActiveSelf());
             // A neighbour in the same column stays unchanged, so just the named cell is frozen.
             EXPECT_FALSE(t.world.Cell(3, 0).GroundChange->Owner()->ActiveSelf());
         }},
        {"ShowExposedCardOnClient opponent", [](T& t) {
             t.Client().ShowCardGainedOnClient(1, t.Card(21), 0, BattleState::CardGainDisplayEnum::AppearDirectly);
             t.Client().ShowExposedCardOnClient(21, t.Session().OpponentPlayerData(), 0.3f);
         },
         [](T& t) {
             BattleUI_HandCard* view = t.Screen().HandView(21, 1);
             ASSERT_NE(view, nullptr);
             // Without this check an empty list would let the loop over the insight parts pass
             // without testing anything.
             ASSERT_FALSE(view->ShowWhenInsighted.empty());
             EXPECT_FALSE(view->Insight);
             t.world.runtime.Frames(10);
             // After ten frames the 0.3 s are over; the card is revealed by the delay, not by the
             // call.
             EXPECT_TRUE(view->Insight);
             for (const auto& part : view->ShowWhenInsighted) EXPECT_TRUE(part->ActiveSelf());
         }},
        {"ShowUnitCopiedToHand", [](T& t) {
             t.seen = t.Under<getcardefc>(t.world.view->GetTransform()).size();
             t.Client().ShowUnitCopiedToHand(t.Place(2, 2), 0.5f);
         },
         [](T& t) {
             // The copy flies from the unit's cell once the delay is over.
             t.world.runtime.Frames(14);
             // The count before the delay covers the whole view, so a flight starting early from
             // any other place would be noticed too.
             EXPECT_EQ(t.Under<getcardefc>(t.world.view->GetTransform()).size(), t.seen);
             t.world.runtime.Frames(2);
             // Now just the unit's anchor is searched. No earlier row starts a flight from cell
             // (2, 2), so exactly one is expected.
             const auto flights = t.Under<getcardefc>(t.Anchor(2, 2));
             ASSERT_EQ(flights.size(), 1u);
         }},
        {"ShowAbilityCreatedCard", [](T& t) { t.Client().ShowAbilityCreatedCard(Vect(4, 1), kUnit, 0); },
         [](T& t) { EXPECT_EQ(t.Under<getcardefc>(t.Anchor(4, 1)).size(), 1u); }},
        {"ShowBurnCardOnClient own", [](T& t) {
             t.seen = t.Banners().size();
             t.Client().ShowBurnCardOnClient(0, kUnit);
         },
         [](T& t) {
             // The own side's banner in the shared area, bound for the own column.
             const auto banners = t.Banners();
             ASSERT_EQ(banners.size(), t.seen + 1);
             const EventUIItemCtrl& banner = *banners.back();
             EXPECT_EQ(banner.DescriptionArea->GetText(), "Own burn");
             EXPECT_EQ(banner.VanishTarget.TryGet(), t.Screen().OwnTriggerEffectInfoArea.TryGet());
             EXPECT_EQ(banner.Type, BattleState::AbilityHintType::BurnCard);
             EXPECT_EQ(banner.GetTransform()->Parent(), t.Screen().TriggerEffectInfoArea.TryGet());
             EXPECT_EQ(banner.RelatedCard->ID, kUnit);
         }},
        {"DiscardHint opponent", [](T& t) {
             t.seen = t.Banners().size();
             t.Client().DiscardHint(1, 0.5f, GameDatas::Cards_Dic.at(kUnit));
         },
         [](T& t) {
             t.world.runtime.Frames(14);
             EXPECT_EQ(t.Banners().size(), t.seen);
             t.world.runtime.Frames(2);
             const auto banners = t.Banners();
             ASSERT_EQ(banners.size(), t.seen + 1);
             EXPECT_EQ(banners.back()->VanishTarget.TryGet(), t.Screen().EnemyTriggerEffectInfoArea.TryGet());
             EXPECT_EQ(banners.back()->Type, BattleState::AbilityHintType::Discard);
         }},
        {"ShowEffectSettlementOnClient own unit", [](T& t) {
             // The unit is needed because the check expects the trigger cell to blink.
             t.Place(1, 1);
             t.seen = t.Banners().size();
             t.Client().ShowEffectSettlementOnClient(1, 1, 0, "守护", "2", 1.5f, GameDatas::Cards_Dic.at(kUnit),
                                                     {Vect(4, 1)}, BattleState::AbilityHintType::Harmful);
         },
         [](T& t) {
             // The trigger unit blinks, the affected cell shows the threat zone, and the banner starts at the
             // trigger cell with the text of "brul_" + key.
             EXPECT_TRUE(t.world.Cell(1, 1).Blinking);
             EXPECT_TRUE(t.world.Cell(4, 1).cellZone->Enabled());
             // The cell above in the same column was not named as affected, so its threat zone
             // must stay off.
             EXPECT_FALSE(t.world.Cell(4, 0).cellZone->Enabled());
             const auto banners = t.Banners();
             ASSERT_EQ(banners.size(), t.seen + 1);
             const EventUIItemCtrl& banner = *banners.back();
             EXPECT_EQ(banner.DescriptionArea->GetText(), "Ward 2");
             // The banner keeps both the trigger cell and the affected cells, which lets it be
             // traced back to the board.
             EXPECT_EQ(banner.TriggerPosition, std::optional<Vect>(Vect(1, 1)));
             EXPECT_EQ(banner.AffectedPositions, (std::vector<Vect>{Vect(4, 1)}));
             EXPECT_EQ(banner.VanishTarget.TryGet(), t.Screen().OwnTriggerEffectInfoArea.TryGet());
         }},
        {"ShowTargetEffectOnClient", [](T& t) {
             // The replaced lookup stays in force for the rows after this one, until TearDown.
             t.UseEffectTemplates();
             t.Client().ShowTargetEffectOnClient(0, "fx_fly", 1, 1, 4, 2, 0.3f);
         },
         [](T& t) {
             t.world.runtime.Frames(8);
             // Inactive objects count here, so an effect that was made early and merely hidden
             // would fail the check.
             EXPECT_TRUE(t.Under<EffectToTarget>(t.world.view->GetTransform(), false).empty());
             t.world.runtime.Frames(2);
             const auto effects = t.Under<EffectToTarget>(t.world.view->GetTransform(), false);
             ASSERT_EQ(effects.size(), 1u);
             EXPECT_EQ(effects[0]->target.TryGet(), t.Anchor(4, 2));
             EXPECT_EQ(effects[0]->Caster.TryGet(), t.Anchor(1, 1));
             // The next row expects exactly one effect in the whole view and steps no frame first,
             // so this one must go immediately.
             engine::SceneObject::DestroyImmediate(effects[0]->Owner());
         }},
        {"ShowEffectOnClient", [](T& t) {
             t.UseEffectTemplates();
             t.Client().ShowEffectOnClient(2, 0, 1, "fx_fly");
         },
         [](T& t) {
             // On the trigger cell itself, at once.
             const auto effects = t.Under<EffectToTarget>(t.world.view->GetTransform(), false);
             ASSERT_EQ(effects.size(), 1u);
             // Target and caster are the same anchor: the hook is given one cell and uses it for
             // both ends.
             EXPECT_EQ(effects[0]->target.TryGet(), t.Anchor(2, 0));
             EXPECT_EQ(effects[0]->Caster.TryGet(), t.Anchor(2, 0));
             engine::SceneObject::DestroyImmediate(effects[0]->Owner());
         }},
        {"ShowPassiveAbilityHintOnClient", [](T& t) {
             t.seen = t.Popped("TextPopTemplate").size();
             // Here the parameter arrives as a boxed number, not as text, and must still fill {0}
             // to give "Ward 2".
             const engine::Boxed args[] = {engine::Boxed(2)};
             t.Client().ShowPassiveAbilityHintOnClient(4, 2, "守护", 0.5f, args);
         },
         [](T& t) {
             t.world.runtime.Frames(14);
             EXPECT_EQ(t.Popped("TextPopTemplate").size(), t.seen);
             t.world.runtime.Frames(2);
             const auto texts = t.Popped("TextPopTemplate");
             ASSERT_EQ(texts.size(), t.seen + 1);
             EXPECT_EQ(TextOf(texts.back()), "Ward 2");
             EXPECT_EQ(texts.back()->GetTransform()->Position(), t.world.Cell(4, 2).landpoint->GetTransform()->Position());
         }},
        {"ShowDeathHandling", [](T& t) {
             t.unit = t.Place(0, 1);
             // Cleared after the placement, so the fade-out found below belongs to the death and
             // not to the unit's entry.
             engine::test::AnimatorLog::Active()->Clear();
             t.Client().ShowDeathHandling(t.unit);
         },
         [](T& t) {
             // The template's death display (fade-out) at once, the unit gone from the cell.
             EXPECT_FALSE(t.world.Cell(0, 1).HasUnit);
             EXPECT_EQ(t.world.Cell(0, 1).TwinkleID(), 0);
             const auto lines = t.CellLines(0, 1);
             EXPECT_NE(std::find(lines.begin(), lines.end(), "Play UnitDisp"), lines.end());
         }},
        {"HandleCardChangePhase", [](T& t) {
             // Phase, flag and time are set before the call, because the panel and its countdown
             // are built from them.
             t.Screen().m_isPVP = true;
             t.Client().CurrentPhase = GamePhase::CardChangePhase;
             t.Client().HasCardChangePhase = true;
             t.Client().CardChangeTimeLeft = 12.5f;
             t.Client().HandleCardChangePhase();
         },
         [](T& t) {
             // The panel opens with the hand moved away, the prompt counting the whole seconds left.
             EXPECT_TRUE(t.Screen().m_ChangeCardPanel->ActiveSelf());
             EXPECT_EQ(t.Screen().HandCardsZone->LocalPosition(), engine::Vector3(5000, 0, 0));
             // 12.5 s reads "12 s": the fraction is cut off, not rounded up.
             EXPECT_EQ(t.Screen().changeCardTime->GetText(), "Change: 12 s");
             t.Screen().HideCardChangePanel();
             // The hand zone was pushed 5000 aside for the panel and is moved back by hand, along
             // with the phase, so the world is left usable.
             t.Screen().HandCardsZone->SetLocalPosition(engine::Vector3(0, 0, 0));
             t.Client().CurrentPhase = GamePhase::DeployPhase;
         }},
    };
    for (const HookRow& row : rows) {
        SCOPED_TRACE(row.name);
        Screen().calls.clear();
        // Recorded calls and animator lines are both emptied for a row, which is what allows exact
        // comparisons and counts in the checks.
        engine::test::AnimatorLog::Start().Clear();
        row.call(*this);
        row.check(*this);
    }
}

// ---- Cards gained ----

TEST_F(HookViewTest, InTheCardChangeALocalGainAlsoFillsThePanelWhileAnOpponentGainOnlyAddsItsView) {
    // The phase is what sends a local gain into the panel as well; in other phases a gain just
    // adds its view.
    Session().State->CurrentPhase = GamePhase::CardChangePhase;
    Screen().ShowCardGained(0, Card(5), BattleState::CardGainDisplayEnum::FromLibrary, 0);
    Screen().ShowCardGained(1, Card(6), BattleState::CardGainDisplayEnum::FromLibrary, 0);
    // The list holds GUIDs. The opponent's 6 is missing from it although its view exists.
    EXPECT_EQ(Screen().changeCards, (std::vector<std::int32_t>{5}));
    EXPECT_NE(Screen().HandView(5, 0), nullptr);
    EXPECT_NE(Screen().HandView(6, 1), nullptr);
}

TEST_F(HookViewTest, InAReplayEachPlayersCardsAreLocalStyleViewsUnderItsReplayHand) {
    Session().State->IsReplay = true;
    // Player 1 comes first, so the result cannot depend on the order in which the hands are
    // filled.
    Screen().ShowCardGained(1, Card(5), BattleState::CardGainDisplayEnum::FromLibrary, 0);
    Screen().ShowCardGained(0, Card(6), BattleState::CardGainDisplayEnum::FromLibrary, 0);
    BattleUI_HandCard* second = Screen().HandView(5, 1);
    BattleUI_HandCard* first = Screen().HandView(6, 0);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, nullptr);
    // Player index and replay hand index are the same here: player 1's card hangs under zone 1.
    EXPECT_EQ(second->GetTransform()->Parent(), Screen().replayHandZone[1].TryGet());
    EXPECT_EQ(first->GetTransform()->Parent(), Screen().replayHandZone[0].TryGet());
    // The local-style view carries the unit picture the opponent's lacks.
    EXPECT_TRUE(second->UnitSprite);
    EXPECT_TRUE(Screen().isAddCard);
}

TEST_F(HookViewTest, GainsAreKeyedByGuidOnlySoACardIdEqualToAnotherGuidTakesNothingAndARepeatLeavesOneView) {
    // Card id 7 equals the guid of the first card.
    Screen().ShowCardGained(0, Card(7), BattleState::CardGainDisplayEnum::AppearDirectly, 0);
    // Kept as a reference to show later that this very view survived, not just that GUID 7 still
    // has one.
    const engine::Ref<BattleUI_HandCard> seven(Screen().HandView(7, 0));
    // GUID 9 with card id 7: if views were looked up by card id, this gain would take the place of
    // the first card.
    Screen().ShowCardGained(0, Card(9, 7), BattleState::CardGainDisplayEnum::AppearDirectly, 0);
    EXPECT_EQ(Screen().HandView(7, 0), seven.TryGet());
    EXPECT_NE(Screen().HandView(9, 0), nullptr);
    EXPECT_NE(Screen().HandView(9, 0), seven.TryGet());

    // A second gain of guid 9 replaces its view; the old one goes.
    const engine::Ref<BattleUI_HandCard> old(Screen().HandView(9, 0));
    Screen().ShowCardGained(0, Card(9, 7), BattleState::CardGainDisplayEnum::AppearDirectly, 0);
    // The replaced view is given a frame to disappear before it is tested and the zone's children
    // are counted.
    world.runtime.Frames(1);
    EXPECT_FALSE(old);
    EXPECT_NE(Screen().HandView(9, 0), nullptr);
    EXPECT_EQ(Screen().MyHandCards.Count(), 2);
    // The children are counted besides the map, because an old view left behind would show in the
    // zone and not in the map.
    EXPECT_EQ(Screen().HandCardsZone->ChildCount(), 2);
}

TEST_F(HookViewTest, LosingAnUnknownGuidChangesNothing) {
    Screen().ShowCardGained(0, Card(5), BattleState::CardGainDisplayEnum::AppearDirectly, 0);
    Screen().LoseCard(99, 0, 0, 0);
    // The GUID exists, but in the own map, while player 1 leads to the opponent's; the own view
    // must survive.
    Screen().LoseCard(5, 1, 0, 0);
    EXPECT_NE(Screen().HandView(5, 0), nullptr);
    EXPECT_EQ(Screen().MyHandCards.Count(), 1);
}

// ---- The board emptied and rebuilt ----

TEST_F(HookViewTest, ClearingAnEmptyBoardClearsBannersPlansAndHandViewsOnly) {
    // The deployment is requested through the real path, so the player gets mana and holds the
    // card in hand data as well as in the view.
    Session().LocalPlayerData().SetRemainingMana(5);
    Screen().ShowCardGained(0, Card(5), BattleState::CardGainDisplayEnum::AppearDirectly, 0);
    Session().LocalPlayerData().CardInHand.SetItem(5, Card(5));
    Screen().RequestDeployCard(engine::Ref<BattleUI_HandCard>(Screen().HandView(5, 0)), 1, 1);
    // Makes sure there is a plan to clear; otherwise the later emptiness check could pass without
    // one.
    ASSERT_EQ(Session().LocalPlayerData().RoundDeployPlan.size(), 1u);
    for (auto* area : {&Screen().OwnTriggerEffectInfoArea, &Screen().EnemyTriggerEffectInfoArea}) {
        engine::SceneObject* banner = engine::SceneObject::Create("banner");
        // Plain objects are enough as banners, since the column is cleared of all its children
        // whatever they are.
        banner->GetTransform()->SetParent((*area)->GetTransform(), false);
    }
    engine::test::AnimatorLog::Start();
    Screen().ClearBattlefield();
    // Destroyed children leave the tree by the next frame, so the counts are taken after it.
    world.runtime.Frames(1);
    EXPECT_EQ(Screen().OwnTriggerEffectInfoArea->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(Screen().EnemyTriggerEffectInfoArea->GetTransform()->ChildCount(), 0);
    EXPECT_TRUE(Session().LocalPlayerData().RoundDeployPlan.empty());
    EXPECT_EQ(Screen().MyHandCards.Count(), 0);
    EXPECT_FALSE(world.Cell(1, 1).DeployedUnitHandCard);
    // A planned card is not a unit on the board, so taking it back must not play the hide
    // animation.
    EXPECT_TRUE(Hidden().empty());
}

TEST_F(HookViewTest, ClearingTakesEveryUnitOffSilentlyColumnByColumn) {
    // Placed with the higher column first. The expected order below is (0, 2) before (3, 0), so it
    // must come from the scan over the columns and not from the order of placement.
    Place(3, 0);
    Place(0, 2);
    // The entry animations play out first, then the log is emptied, so that what follows belongs
    // to the clearing.
    world.runtime.Frames(10);
    engine::test::AnimatorLog::Start().Clear();
    Screen().ClearBattlefield();
    EXPECT_EQ(Session().State->UnitAt(3, 0), nullptr);
    EXPECT_EQ(Session().State->UnitAt(0, 2), nullptr);
    // System leaves, column by column.
    EXPECT_EQ(Hidden(), (std::vector<const BattleCell*>{&world.Cell(0, 2), &world.Cell(3, 0)}));
}

TEST_F(HookViewTest, RespawnRebuildsFromTheSnapshotAndBoundsWhatTheServerCounts) {
    auto buff = std::make_shared<UnitBuffMod>();
    buff->ID = 501;
    buff->Data = std::make_shared<UnitData>();
    // One application adds 1 attack and 2 life, so the attack shows how often the buff was
    // applied.
    buff->Data->Attack = 1;
    buff->Data->Life = 2;
    GameDatas::Buffs_Dic[501] = buff;
    // A bound small enough for the huge count to exceed it visibly and quickly.
    Screen().MaxBuffApplications = 50;
    struct Case {
        const char* name;
        std::shared_ptr<BaseFighter> fighter;
        // Tells whether a unit must stand at (1, 0) afterwards; for refused fighters the attack,
        // buff and event values are not looked at.
        bool stands;
        std::int32_t attack;
        std::size_t buffs;
        std::vector<std::string> events;
        int errors;
    };
    // The card has 2 attack. Two applications give 2 + 2 = 4, and the huge count stops at 50 and
    // gives 2 + 50 = 52. Life stays 3 in both, although the buffs alone would add 4 or 100.
    const Case cases[] = {
        {"a buff counted 0 applies nothing", Fighter(kUnit, 1, 0, 3, {{501, 0}}), true, 2, 0, {}, 0},
        {"life is the snapshot's whatever the buffs add", Fighter(kUnit, 1, 0, 3, {{501, 2}}), true, 4, 2, {}, 0},
        {"fired effects as decimal texts", Fighter(kUnit, 1, 0, 3, {}, {3, 40}), true, 2, 0, {"3", "40"}, 0},
        {"a huge count is cut to the bound", Fighter(kUnit, 1, 0, 3, {{501, 1000000000}}), true, 52, 50, {}, 1},
        {"off the board", Fighter(kUnit, 9, 1, 3), false, 0, 0, {}, 1},
        {"an unknown card", Fighter(4242, 1, 0, 3), false, 0, 0, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases that stand all use cell (1, 0), so the unit of the previous case has to be
        // gone first.
        Screen().ClearBattlefield();
        // Capturing starts after the clearing, so the error count covers the rebuild alone.
        engine::test::ConsoleCapture capture;
        Screen().RespawnUnits({c.fighter});
        // A cut writes exactly its one line; a skipped fighter at least the rules' own.
        if (c.errors == 0 || c.stands) {
            EXPECT_EQ(capture.Count(engine::LogKind::Error), c.errors);
        } else {
            EXPECT_GE(capture.Count(engine::LogKind::Error), c.errors);
        }
        // The same cell is read even for the fighter sent to column 9, which must not have been
        // moved onto the board.
        BattlefieldUnit* unit = Session().State->UnitAt(1, 0);
        ASSERT_EQ(unit != nullptr, c.stands);
        if (unit == nullptr) continue;
        EXPECT_EQ(unit->Data.Life, 3);
        EXPECT_EQ(unit->Data.Attack, c.attack);
        EXPECT_EQ(unit->Buffs.size(), c.buffs);
        // The ids 3 and 40 come back as the texts "3" and "40", in the order of the snapshot.
        EXPECT_EQ(unit->TriggeredEvents, c.events);
        // The cell shows the final numbers 0.2 s after the snapshot.
        world.runtime.Frames(8);
        // Eight frames are past the 0.2 s, and the cell must show the snapshot's life and the
        // attack with its buffs.
        EXPECT_EQ(world.Cell(1, 0).HPtext->GetText(), "3");
        EXPECT_EQ(world.Cell(1, 0).ATKtext->GetText(), std::to_string(c.attack));
    }
    // The buff table is shared, so the entry is taken out again and later tests do not find buff
    // 501.
    GameDatas::Buffs_Dic.erase(501);
}

}  // namespace BattleUI_Sys_Hooks_test
