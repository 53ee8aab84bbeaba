/*
 * Drives the battle screen's target effects, card flights and spell hints in a test world and
 * inspects the objects that appear under its view. The fixture registers cards and swaps the
 * resource lookup, and its destructor puts the earlier lookup back. A test calls a screen method,
 * steps the runtime by frames, then searches the object tree for the component it expects. Frame
 * counts sit on either side of a delay: 0.5 s falls between frames 14 and 16, which fits a frame
 * of about 1/30 s.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/effects/EffectToTarget.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/board/HAND_UI.h"
#include "battle_view/hooks/BattleFxScripts.h"
#include "config/GameDatas.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "support/BoardBuilder.h"
#include "support/ConsoleCapture.h"
#include "support/battle_view/BattleViewTestWorld.h"

namespace BattleUI_Sys_Effects_test {

using battle::test::BoardBuilder;
using World = battle_view::test::BattleViewWorld;

constexpr std::int32_t kUnit = 1001;
constexpr std::int32_t kSpell = 2001;

// Every component of type T below `t`, depth first.
template <class T>
void Collect(engine::Transform* t, std::vector<T*>& out) {
    // A null root yields an empty result, so callers can pass a transform without checking it
    // first.
    if (t == nullptr) return;
    // GetComponent gives one component per object, so an object adds at most one entry to the
    // list.
    if (T* c = t->Owner()->GetComponent<T>()) out.push_back(c);
    for (int i = 0; i < t->ChildCount(); ++i) Collect(t->GetChild(i), out);
}

class EffectsTest : public ::testing::Test {
public:
    EffectsTest() {
        BoardBuilder::UnitCard(kUnit, 2, 5);
        spell = BoardBuilder::SupportCard(kSpell, "");
        // Pictures for every name, and the effect templates from the catalogue.
        previous = GameDatas::SetResourceLookupHook(
            {[](const std::string& name) { return std::make_shared<engine::Sprite>(name); },
             [](const std::string& name) {
                 // The catalogue is asked for the bare name under "Templates/", so "fx_fly" in a
                 // test loads "Templates/fx_fly".
                 return engine::AssetCatalog::Current().Load<engine::Template>("Templates/" + name);
             }});
    }
    // The lookup hook outlives the fixture, so without this a later test would still resolve names
    // through these lambdas.
    ~EffectsTest() override { GameDatas::SetResourceLookupHook(previous); }

    BattleUI_Sys& Screen() { return *world.screen; }
    // The parent of the cell's landing point, which is the transform that effects aim at and card
    // flights hang from.
    engine::Transform* Anchor(std::int32_t x, std::int32_t y) {
        return world.Cell(x, y).landpoint->GetTransform()->Parent();
    }
    std::vector<EffectToTarget*> Effects() {
        std::vector<EffectToTarget*> found;
        Collect(world.view->GetTransform(), found);
        return found;
    }
    std::vector<getcardefc*> Flights() {
        std::vector<getcardefc*> found;
        Collect(world.view->GetTransform(), found);
        // Flights that exist but are inactive in the hierarchy are dropped, so a count of one
        // means one flight that is really showing.
        std::erase_if(found, [](getcardefc* f) { return !f->Owner()->ActiveInHierarchy(); });
        return found;
    }
    void Frames(int n) { world.runtime.Frames(n); }

    World world;
    std::shared_ptr<dCard_Other> spell;
    ResourceLookupHook previous;
};

// ---- Target effects ----

TEST_F(EffectsTest, AnEffectAimsAtTheBoardARowAStrikeOrACellAndFacesAwayForTheOpponent) {
    struct Row {
        const char* name;
        std::int32_t player, x, y;
        std::function<engine::Transform*(EffectsTest&)> target;  // none: refused
        float mirror;
    };
    // The pair x, y selects the target. With y = -1, x = -1 means the whole board and x = 0 or 1 a
    // side's strike; with a real row in y, x = -1 or -2 means the local or other side's row;
    // otherwise it is a cell. The mirror of -1 is expected just for the opponent's whole-board
    // effect and for the other side's strike, so the cell and row cases keep 1 even with player 1.
    const Row rows[] = {
        {"whole board, local", 0, -1, -1, [](EffectsTest& t) { return t.Screen().GlobalEffectPos.TryGet(); }, 1},
        {"whole board, opponent", 1, -1, -1, [](EffectsTest& t) { return t.Screen().GlobalEffectPos.TryGet(); }, -1},
        {"local row 1", 1, -1, 1, [](EffectsTest& t) { return t.Screen().P1Arm->RowFxPositions[1].TryGet(); }, 1},
        {"other row 2", 1, -2, 2, [](EffectsTest& t) { return t.Screen().P2Arm->RowFxPositions[2].TryGet(); }, 1},
        {"local strike", 1, 0, -1, [](EffectsTest& t) { return t.Screen().P1Arm->StrikeFxPos.TryGet(); }, 1},
        {"other strike", 0, 1, -1, [](EffectsTest& t) { return t.Screen().P2Arm->StrikeFxPos.TryGet(); }, -1},
        {"cell", 1, 4, 2, [](EffectsTest& t) { return t.Anchor(4, 2); }, 1},
        {"row beyond the anchors", 0, -1, 5, nullptr, 0},
        {"cell off the board", 0, 7, 1, nullptr, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Effects of the previous row go at once, not at the end of a frame, because the next
        // count is taken without stepping the runtime.
        for (EffectToTarget* e : Effects()) engine::SceneObject::DestroyImmediate(e->Owner());
        engine::test::ConsoleCapture console;
        // A delay of 0: the effect is there in the same frame.
        Screen().ShowTargetEffect(row.player, "fx_fly", 1, 1, row.x, row.y, 0, 0);
        const auto made = Effects();
        // An empty function marks a refused target: nothing may be created, and exactly one error
        // must be logged.
        if (!row.target) {
            EXPECT_TRUE(made.empty());
            EXPECT_EQ(console.Count(engine::LogKind::Error), 1);
            continue;
        }
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->target.TryGet(), row.target(*this));
        EXPECT_EQ(made[0]->Caster.TryGet(), Anchor(1, 1));
        EXPECT_FLOAT_EQ(made[0]->GetTransform()->LocalScale().x, row.mirror);
        EXPECT_EQ(console.Count(engine::LogKind::Error), 0);
    }
}

TEST_F(EffectsTest, ADelayedEffectWaitsAndAnEmptyOrUnknownIdShowsNothing) {
    Screen().ShowTargetEffect(0, "fx_drain", 0, 0, 3, 0, 0.3f, 0);
    // 0.3 s is about nine frames, so nothing may exist after eight and the effect must exist after
    // ten.
    Frames(8);
    EXPECT_TRUE(Effects().empty());
    Frames(2);
    ASSERT_EQ(Effects().size(), 1u);
    EXPECT_EQ(Effects()[0]->target.TryGet(), Anchor(3, 0));

    // The effect just checked must go first, or the final emptiness check would find it.
    for (EffectToTarget* e : Effects()) engine::SceneObject::DestroyImmediate(e->Owner());
    Screen().ShowTargetEffect(0, "", 0, 0, 3, 0, 0, 0);
    Screen().ShowTargetEffect(0, "no_such_effect", 0, 0, 3, 0, 0, 0);
    // The same call without the last argument has to treat an empty id alike.
    Screen().ShowTargetEffect(0, "", 0, 0, 3, 0, 0);
    Frames(1);
    EXPECT_TRUE(Effects().empty());
}

// ---- Card flights ----

TEST_F(EffectsTest, ACreatedCardWithoutATriggerCellWaitsAtTheCentreTipsForItsFlightAndVanishes) {
    Screen().CenterTipPos->SetPosition(engine::Vector3(300, 200, 0));
    Screen().ShowAbilityCreatedCard(Vect(-1, -1), kUnit, 0);
    auto flights = Flights();
    ASSERT_EQ(flights.size(), 1u);
    // The reference turns false once the object is destroyed, so it can be polled across frames
    // where a raw pointer would dangle.
    const engine::Ref<engine::SceneObject> icon(flights[0]->Owner());
    EXPECT_EQ(icon->GetTransform()->Parent(), Screen().CenterTipPos.TryGet());
    // With no trigger cell the icon starts at its destination, so it must hold still for as long
    // as it lives. These 20 frames and the 15 below make about 1.17 s, more than the 0.9 s of wait
    // and flight.
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        if (!icon) break;
        EXPECT_NEAR(icon->GetTransform()->Position().x, 300, 0.01f);
        EXPECT_NEAR(icon->GetTransform()->Position().y, 200, 0.01f);
    }
    // The template's 0.3 s wait and 0.6 s flight.
    Frames(15);
    EXPECT_FALSE(icon);
}

TEST_F(EffectsTest, ACardFromACellFliesToTheCentreTipsAndAClonedCardStartsAfterItsDelay) {
    Screen().CenterTipPos->SetPosition(engine::Vector3(300, 200, 0));
    Screen().ShowAbilityCreatedCard(Vect(4, 1), kUnit, 0);
    ASSERT_EQ(Flights().size(), 1u);
    const engine::Ref<engine::SceneObject> icon(Flights()[0]->Owner());
    EXPECT_EQ(icon->GetTransform()->Parent(), Anchor(4, 1));
    // Each frame of the flight brings it nearer the centre tips, until it is there and goes.
    const engine::Vector3 end(300, 200, 0);
    const auto distance = [&] {
        const engine::Vector3 at = icon->GetTransform()->Position();
        return engine::Vector3(at.x - end.x, at.y - end.y, 0).magnitude();
    };
    // Measured before the first frame, this is the full length of the path and the yardstick for
    // the last check.
    const float first = distance();
    float last = first;
    int nearer = 0;
    while (icon) {
        const float now = distance();
        // Equal distances are allowed because the icon stands still during its wait; what may not
        // happen is a step away from the target.
        EXPECT_LE(now, last);
        nearer += now < last ? 1 : 0;
        last = now;
        Frames(1);
    }
    // More than ten strictly shorter distances show a gradual flight, not a jump. The last
    // distance is taken one frame before the icon vanished and must be under a tenth of the whole
    // path.
    EXPECT_GT(nearer, 10);
    EXPECT_LT(last, first * 0.1f);

    Screen().ShowClonedCard(2, 2, kUnit, 0.5f);
    Frames(14);
    // The first flight has already ended in the loop above, so an empty list here speaks for the
    // cloned card alone.
    EXPECT_TRUE(Flights().empty());
    Frames(2);
    ASSERT_EQ(Flights().size(), 1u);
    EXPECT_EQ(Flights()[0]->GetTransform()->Parent(), Anchor(2, 2));
}

// ---- Spell hints ----

TEST_F(EffectsTest, ASpellHintShowsASupportCardOverTheCellFacingItsSideAndAUnitCardsHintGoesAtOnce) {
    // A scale other than 1 on the card makes the icon check below meaningful: the hint's icon must
    // stay at 1.0 and not take over 0.25.
    spell->IconScale = 0.25f;
    auto tips = [this](std::int32_t x, std::int32_t y) {
        std::vector<spellTip*> found;
        Collect(world.Cell(x, y).landpoint->GetTransform(), found);
        return found;
    };
    Screen().CreateSpellHint(spell, World::Session().LocalPlayerData(), 1, 0);
    Screen().CreateSpellHint(spell, World::Session().OpponentPlayerData(), 4, 0);
    ASSERT_EQ(tips(1, 0).size(), 1u);
    ASSERT_EQ(tips(4, 0).size(), 1u);
    EXPECT_EQ(tips(1, 0)[0]->GetTransform()->LocalScale(), engine::Vector3(1, 1, 1));
    // The opponent's hint is mirrored through a negative x scale, while y and z stay 1.
    EXPECT_EQ(tips(4, 0)[0]->GetTransform()->LocalScale(), engine::Vector3(-1, 1, 1));
    const engine::Image* icon = tips(1, 0)[0]->Icon.TryGet();
    // The lookup hook names a sprite after the name requested, so this shows that the picture was
    // asked for by card id, "2001".
    EXPECT_EQ(icon->sprite->Name(), std::to_string(kSpell));
    EXPECT_FLOAT_EQ(icon->GetTransform()->LocalScale().x, 1.0f);

    Screen().CreateSpellHint(GameDatas::Cards_Dic.at(kUnit), World::Session().LocalPlayerData(), 2, 0);
    // One frame is stepped before looking, so a hint that was created and then marked for
    // destruction has time to disappear.
    Frames(1);
    EXPECT_TRUE(tips(2, 0).empty());
}

}  // namespace BattleUI_Sys_Effects_test
