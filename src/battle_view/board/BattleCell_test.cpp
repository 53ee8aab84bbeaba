/*
 * Tests one board cell inside a complete battle view: its numbers and sprite or skeletal model,
 * support marks, keyword icons, popped text and pointer gestures. Build makes the world that the
 * fixture's helpers reach into, and tests then act on a cell and compare its parts, the animator
 * log and the calls recorded by the screen. Plans come from hand cards, while Place puts resolved
 * units on the board through the battle rules. Skeletal mode is a global switch, and its tests
 * drop the world first, since their tables must exist before the view and outlast it.
 */
#include "battle_view/board/BattleCell.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/player/Player.h"
#include "assets/models/SkeletonModel.h"
#include "assets/models/SkeletonModelMgr.h"
#include "battle/BattleScreenRules.h"
#include "battle/BattleServices.h"
#include "battle/BattlefieldUnit.h"
#include "battle/GamePhase.h"
#include "battle/playBattleData.h"
#include "battle_view/board/AbiIconZone.h"
#include "battle_view/board/HAND_UI.h"
#include "battle_view/hand/BattleUI_HandCard.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battle_view/screens/BattleViewTemplate.h"
#include "battlesession/BattleAIChat.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "config/GameDatas.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorLog.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonState.h"
#include "engine/animation/SkeletonView.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/SkeletonData.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/RuntimeConfig.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/ui/Text.h"
#include "support/BoardBuilder.h"
#include "support/ConsoleCapture.h"
#include "support/EffectTestWorld.h"
#include "support/ScopedRuntime.h"
#include "support/TableFileWriter.h"
#include "support/battle_view/BattleViewTestWorld.h"

namespace BattleCell_test {

using battle::test::BoardBuilder;

constexpr std::int32_t kUnit = 1001;        // attack 2, life 5
constexpr std::int32_t kSpriteless = 1002;  // a unit card whose picture is missing
constexpr std::int32_t kSupport = 2001;

// The shipped battle view; kSpriteless has no picture.
// Public: the case tables act on it.
class CellViewTest : public ::testing::Test {
public:
    void SetUp() override { Build(engine::RuntimeConfig{}); }
    // The flag is global, so it is put back here even when a skeletal test stops early.
    void TearDown() override {
        world.reset();
        GameCenter::IsSkeletonAnimation = false;
    }

    void Build(engine::RuntimeConfig config) {
        // The old world has to go before the new one is made; assigning directly would build the
        // second while the first still stood. Cells, hand cards and other pointers taken before a
        // Build are stale after it.
        world.reset();
        world = std::make_unique<World>(config, nullptr, std::set<std::string>{std::to_string(kSpriteless)});
        screen = world->screen;
        runtime = &world->runtime;
        unitCard = BoardBuilder::UnitCard(kUnit, 2, 5);
        BoardBuilder::UnitCard(kSpriteless, 1, 1);
        supportCard = BoardBuilder::SupportCard(kSupport, "");
    }

    static BattleSystem& Session() { return World::Session(); }
    BattleCell& Cell(std::int32_t x, std::int32_t y) { return world->Cell(x, y); }
    // The guid tells apart two hand cards of the same card, as in the test that plans the support
    // card several times.
    engine::Ref<BattleUI_HandCard> Hand(std::shared_ptr<const dCard> card, std::int32_t guid) {
        return world->Hand(std::move(card), guid);
    }
    // A unit of the rules on board cell [x, y] with the given live numbers, shown by the cell.
    BattlefieldUnit& Place(std::int32_t x, std::int32_t y, std::int32_t life, std::int32_t attack) {
        BattlefieldUnit* unit =
            BattleScreenRules::RespawnUnit(*Session().State, RespawnFighter{kUnit, x, y, life, {}, {}});
        EXPECT_NE(unit, nullptr);
        // The respawn shows the unit through the screen; its own delayed refresh settles first.
        runtime->Frames(30);
        // The respawn takes a life but no attack, so both live numbers are set on the record
        // afterwards and need a refresh of their own. Place(1, 0, 3, 4) gives life 3 and attack 4
        // against the card's 5 and 2.
        unit->Data.Life = life;
        unit->Data.Attack = attack;
        Cell(x, y).UpdateHpDisplay();
        // What the respawn made the screen record is dropped, so tests compare only their own
        // calls.
        screen->calls.clear();
        return *unit;
    }

    static std::string Label(const engine::Ref<engine::Text>& text) { return text->GetText(); }
    static engine::Color32 Colour(const engine::Ref<engine::Text>& text) { return text->color; }
    static float Material(BattleCell& cell, const std::string& property) {
        return cell.DeployUnitUi->material()->GetFloat(property);
    }
    static std::vector<std::string> Played(BattleCell& cell) {
        // Callers start the log first, and get only the lines of this cell's motion animator.
        return engine::test::AnimatorLog::Active()->Lines(cell.MotionAnimator.TryGet());
    }

    using World = battle_view::test::BattleViewWorld;
    std::unique_ptr<World> world;
    // This and screen are borrowed from world: Build renews them, and they dangle once a test
    // resets world without building again.
    engine::test::ScopedRuntime* runtime = nullptr;
    BattleUI_Sys* screen = nullptr;
    std::shared_ptr<dCard_Unit> unitCard;
    std::shared_ptr<dCard_Other> supportCard;
};

// ---- Display ----

TEST_F(CellViewTest, ACellStartsEmptyWithItsPartsFromTheTemplate) {
    BattleCell& cell = Cell(1, 0);
    // An ASSERT, because the lines below reach through these parts.
    ASSERT_TRUE(cell.DeployUnitUi && cell.MotionAnimator && cell.blink && cell.AbilityIcons);
    EXPECT_FALSE(cell.HPUI->ActiveSelf());
    EXPECT_FALSE(cell.ATKUI->ActiveSelf());
    EXPECT_FALSE(cell.GroundChange->Owner()->ActiveSelf());
    EXPECT_EQ(cell.DeployUnitUi->sprite, nullptr);
    EXPECT_EQ(Material(cell, "_Light"), 0);
    // The sprite's material is the cell's own copy.
    EXPECT_NE(cell.DeployUnitUi->material(), Cell(2, 0).DeployUnitUi->material());
}

struct DisplayCase {
    const char* name;
    // The cell comes in as an argument because the world is rebuilt for each case, after the table
    // has been made; no case may capture one.
    std::function<void(CellViewTest&, BattleCell&)> act;
    std::function<void(CellViewTest&, BattleCell&)> check;
};

TEST_F(CellViewTest, WhatTheCellShows) {
    using T = CellViewTest;
    const engine::Color32 lowered(240, 109, 109, 255), raised(116, 242, 132, 255), white(255, 255, 255, 255);
    const DisplayCase cases[] = {
        {"a plan shows the card's printed numbers in white at full alpha",
         [](T& t, BattleCell& c) { c.CreateDeployCardUi(t.Hand(t.unitCard, 7)); },
         [&](T&, BattleCell& c) {
             EXPECT_TRUE(c.HPUI->ActiveSelf());
             EXPECT_EQ(Label(c.HPtext), "5");
             EXPECT_EQ(Label(c.ATKtext), "2");
             EXPECT_EQ(Colour(c.HPtext), white);
             EXPECT_EQ(Colour(c.ATKtext), white);
             EXPECT_EQ(Material(c, "_Alpha"), 1);
             // A plan is not a unit: HasUnit stays false, unlike in the cases that use Place.
             EXPECT_FALSE(c.HasUnit);
             ASSERT_NE(c.DeployUnitUi->sprite, nullptr);
             EXPECT_EQ(c.DeployUnitUi->sprite->Path(), std::to_string(kUnit));
             // The two shares differ, 5 / 50 = 0.1 against 5 / 100 = 0.05, so a mix-up of width
             // and height would fail.
             EXPECT_FLOAT_EQ(Material(c, "_OutLineW"), 5.0f / 50);
             EXPECT_FLOAT_EQ(Material(c, "_OutLineH"), 5.0f / 100);
             EXPECT_EQ(Played(c), (std::vector<std::string>{"Play bushu"}));
         }},
        {"a lowered life and a raised attack are coloured against the template",
         [](T& t, BattleCell&) { t.Place(1, 0, 3, 4); },
         [&](T&, BattleCell& c) {
             EXPECT_TRUE(c.HasUnit);
             // 3 is below the card's life of 5, and 4 is above its attack of 2.
             EXPECT_EQ(Label(c.HPtext), "3");
             EXPECT_EQ(Colour(c.HPtext), lowered);
             EXPECT_EQ(Label(c.ATKtext), "4");
             EXPECT_EQ(Colour(c.ATKtext), raised);
             EXPECT_EQ(Played(c), (std::vector<std::string>{"Play UnitHighLightOff"}));
         }},
        {"a raised life and a lowered attack", [](T& t, BattleCell&) { t.Place(1, 0, 7, 1); },
         [&](T&, BattleCell& c) {
             // The mirror image, with life 7 over 5 and attack 1 under 2, so the colour follows
             // the direction of the change and not the kind of number.
             EXPECT_EQ(Label(c.HPtext), "7");
             EXPECT_EQ(Colour(c.HPtext), raised);
             EXPECT_EQ(Colour(c.ATKtext), lowered);
         }},
        {"an ethereal unit is drawn at half alpha",
         [](T& t, BattleCell& c) {
             // Place has already refreshed the cell, so a change made to the record afterwards
             // needs the refresh on the next line.
             t.Place(1, 0, 5, 2).Data.Ethereal = 1;
             c.UpdateHpDisplay();
         },
         [&](T&, BattleCell& c) { EXPECT_EQ(Material(c, "_Alpha"), 0.5f); }},
        {"twinkle id 100000 is no twinkle copy",
         [](T& t, BattleCell& c) {
             // The id is set before the plan is shown. This case and the next stand on either side
             // of the limit, 100000 and 100001.
             c.SetTwinkleID(100000);
             c.CreateDeployCardUi(t.Hand(t.unitCard, 7));
         },
         [&](T&, BattleCell& c) {
             EXPECT_EQ(Material(c, "_Light"), 0);
             EXPECT_EQ(c.TwinkleEffect->GetTransform()->LocalScale().x, 1);
         }},
        {"twinkle id 100001 sparkles",
         [](T& t, BattleCell& c) {
             c.SetTwinkleID(100001);
             c.CreateDeployCardUi(t.Hand(t.unitCard, 7));
         },
         [&](T&, BattleCell& c) {
             EXPECT_EQ(Material(c, "_Light"), 0.5f);
             EXPECT_FLOAT_EQ(c.TwinkleEffect->GetTransform()->LocalScale().x, 0.3f);
         }},
        {"a missing picture clears the sprite and keeps the outline",
         [](T& t, BattleCell& c) {
             // The first plan gives the cell a sprite and an outline, so the null sprite checked
             // below was cleared and the outline was kept.
             c.CreateDeployCardUi(t.Hand(t.unitCard, 7));
             c.CreateDeployCardUi(t.Hand(BoardBuilder::UnitCard(kSpriteless, 1, 1), 8));
         },
         [&](T&, BattleCell& c) {
             EXPECT_EQ(c.DeployUnitUi->sprite, nullptr);
             EXPECT_FLOAT_EQ(Material(c, "_OutLineW"), 5.0f / 50);
         }},
        {"a picked-up plan plays cancel",
         [](T& t, BattleCell& c) {
             c.CreateDeployCardUi(t.Hand(t.unitCard, 7));
             c.SetIsRedeployingUnit(true);
             // The repeated call changes nothing: a single cancel is logged.
             c.SetIsRedeployingUnit(true);
         },
         [&](T&, BattleCell& c) {
             EXPECT_EQ(Played(c), (std::vector<std::string>{"Play bushu", "Play cancel"}));
         }},
        {"withdrawing the plan empties the cell",
         [](T& t, BattleCell& c) {
             auto hand = t.Hand(t.unitCard, 7);
             c.CreateDeployCardUi(hand);
             c.CancelDeploy(hand);
         },
         [&](T&, BattleCell& c) {
             EXPECT_EQ(c.DeployedUnit, nullptr);
             EXPECT_FALSE(c.HPUI->ActiveSelf());
             EXPECT_EQ(c.DeployUnitUi->sprite, nullptr);
         }},
    };
    for (const DisplayCase& k : cases) {
        SCOPED_TRACE(k.name);
        Build(engine::RuntimeConfig{});
        // Started after Build, so nothing that plays while the view is built gets into the
        // compared lines.
        engine::test::AnimatorLog::Start();
        k.act(*this, Cell(1, 0));
        k.check(*this, Cell(1, 0));
    }
}

TEST_F(CellViewTest, DelayedNumberUpdatesFollowTheSettleDelay) {
    BattleCell& cell = Cell(1, 0);
    BattlefieldUnit& unit = Place(1, 0, 5, 2);
    // Only the record changes; the label keeps 5 until a refresh reads it.
    unit.Data.Life = 1;
    // A delay of -91 leaves the old number standing when the call returns, while -90 updates it
    // within the call.
    cell.DelayUpdateHpDisplay(-91);
    EXPECT_EQ(Label(cell.HPtext), "5");
    cell.DelayUpdateHpDisplay(-90);
    EXPECT_EQ(Label(cell.HPtext), "1");
    unit.Data.Life = 4;
    // Half a second falls between the two checks: the label is still 1 after 10 frames and 4 after
    // 20.
    cell.DelayUpdateHpDisplay(0.5f);
    runtime->Frames(10);
    EXPECT_EQ(Label(cell.HPtext), "1");
    runtime->Frames(10);
    EXPECT_EQ(Label(cell.HPtext), "4");
}

TEST_F(CellViewTest, OnlyAChangedNumberOfTheSameUnitPulses) {
    BattleCell& cell = Cell(1, 0);
    const auto hpScale = [&] { return cell.HPUI->GetTransform()->LocalScale().x; };
    const auto atkScale = [&] { return cell.ATKUI->GetTransform()->LocalScale().x; };
    // Neither this refresh nor the next may pulse: one has no earlier number of this unit to
    // compare with, the other finds no change. A scale of 1 means untouched.
    BattlefieldUnit& unit = Place(1, 0, 5, 2);  // the first refresh of a new unit
    cell.UpdateHpDisplay();                     // nothing changed
    EXPECT_EQ(hpScale(), 1);
    EXPECT_EQ(atkScale(), 1);
    unit.Data.Life = 4;
    cell.UpdateHpDisplay();
    // The pulse sets the scale itself, so a started one reads 0.012 at once and 0.006 ten frames
    // later. The attack did not change and stays at 1.
    EXPECT_FLOAT_EQ(hpScale(), 0.012f);
    EXPECT_EQ(atkScale(), 1);
    runtime->Frames(10);
    EXPECT_FLOAT_EQ(hpScale(), 0.006f);
}

TEST_F(CellViewTest, SupportMarksStackOnTheCellWithTheLatestFirstAndGoBackOnCancel) {
    BattleCell& cell = Cell(1, 0);
    auto first = Hand(supportCard, 7);
    auto second = Hand(supportCard, 8);
    cell.CreateDeployCardUi(first);
    cell.CreateDeployCardUi(second);
    engine::Transform* area = cell.DeployedAuxCardArea->GetTransform();
    ASSERT_EQ(area->ChildCount(), 2);
    // The newest mark becomes child 0 and pushes the older one back.
    EXPECT_EQ(area->GetChild(0), second->DeployMarkUi.TryGet());
    EXPECT_EQ(area->GetChild(1), first->DeployMarkUi.TryGet());
    EXPECT_FLOAT_EQ(second->DeployMarkUi->LocalScale().x, 1.2f);
    EXPECT_EQ(second->DeployCell.TryGet(), &cell);
    EXPECT_EQ(cell.OtherCard, second);
    // Withdrawing the older card sends its mark home to the hand card at scale 0 and leaves the
    // preview with the newer one.
    cell.CancelDeploy(first);
    EXPECT_EQ(first->DeployCell.TryGet(), nullptr);
    EXPECT_EQ(first->DeployMarkUi->Parent(), first->GetTransform());
    EXPECT_EQ(first->DeployMarkUi->LocalScale().x, 0);
    EXPECT_EQ(cell.OtherCard, second);

    // The newest card leaving hands the preview to the one still planned here; the last leaves none.
    cell.CreateDeployCardUi(first);
    auto third = Hand(supportCard, 9);
    cell.CreateDeployCardUi(third);
    // The plans now stand in the order second, first, third, as first was planned again.
    // Withdrawing third must give the preview to first, the latest one left, and not to second.
    cell.CancelDeploy(third);
    EXPECT_EQ(cell.OtherCard, first);
    cell.CancelDeploy(first);
    EXPECT_EQ(cell.OtherCard, second);
    cell.CancelDeploy(second);
    EXPECT_TRUE(cell.OtherCard.IsNull());
}

TEST_F(CellViewTest, TheKeywordIconsAnimateOnlyChangesOfTheSameRecord) {
    AbiIconZone& icons = *Cell(1, 0).AbilityIcons;
    engine::test::AnimatorLog::Start();
    UnitData data;
    data.Attack = 0;
    data.Silence = 1;
    icons.Refresh(data);
    EXPECT_TRUE(icons.Silence->ActiveSelf());
    EXPECT_TRUE(icons.Garrison->ActiveSelf());  // no attack guards the cell
    EXPECT_FALSE(icons.Ward->ActiveSelf());
    data.Silence = 0;
    // Attack going from 0 to 1 is what takes the garrison icon away.
    data.Attack = 1;
    icons.Refresh(data);
    EXPECT_FALSE(icons.Silence->ActiveSelf());
    EXPECT_FALSE(icons.Garrison->ActiveSelf());
    // The log has run since before the first refresh, so a single entry proves that only the later
    // change was animated. The trigger fires for a keyword that is lost, here silence going from 1
    // to 0.
    EXPECT_EQ(engine::test::AnimatorLog::Active()->Lines(icons.GainSilence.TryGet()),
              (std::vector<std::string>{"SetTrigger BANG"}));
    EXPECT_EQ(engine::test::AnimatorLog::Active()->Lines(icons.GainGarrison.TryGet()),
              (std::vector<std::string>{"SetTrigger BANG"}));
    // The same change arriving with another record is taken silently.
    UnitData other = data;
    other.Silence = 1;
    engine::test::AnimatorLog::Active()->Clear();
    icons.Refresh(other);
    EXPECT_TRUE(icons.Silence->ActiveSelf());
    EXPECT_TRUE(engine::test::AnimatorLog::Active()->Lines().empty());
    // After Hide the next refresh is silent too.
    icons.Hide();
    EXPECT_FALSE(icons.Silence->ActiveSelf());
    icons.Refresh(other);
    EXPECT_TRUE(engine::test::AnimatorLog::Active()->Lines().empty());
}

TEST_F(CellViewTest, PoppedTextFloatsOverTheCellAfterItsDelay) {
    BattleCell& cell = Cell(4, 2);
    // A distinctive position, so a copy left at some default place cannot pass.
    cell.landpoint->GetTransform()->SetPosition(engine::Vector3(12, 34, 0));
    // Copies go beside the announcement anchor.
    engine::Transform* layer = screen->AnnouncementPos->Parent();
    // Counted first, since the layer already holds other children such as the anchor. The new copy
    // is then the child at this index.
    const int before = layer->ChildCount();
    screen->PopText(4, 2, "Ward", 0.5f);
    // This one has no delay, so any copy it made would already show in the count after 10 frames.
    screen->PopText(9, 9, "off the board", 0);
    runtime->Frames(10);
    EXPECT_EQ(layer->ChildCount(), before);
    runtime->Frames(10);
    ASSERT_EQ(layer->ChildCount(), before + 1);
    const engine::SceneObject* pop = layer->GetChild(before)->Owner();
    EXPECT_EQ(pop->Name(), "TextPopTemplate(Clone)");
    EXPECT_TRUE(pop->ActiveSelf());
    EXPECT_EQ(pop->GetTransform()->Position(), engine::Vector3(12, 34, 0));
    const engine::Text* label = pop->GetComponentInChildren<engine::Text>(true);
    EXPECT_EQ(label->GetText(), "Ward");
    EXPECT_EQ(engine::Color32(label->color), engine::Color32(255, 255, 255, 255));
}

// Skeletal mode: a t_cardaction row for kUnit whose model template cannot be found, none for kSpriteless.
TEST_F(CellViewTest, InSkeletalModeAPlanWithoutAModelShowsNoModel) {
    // The tables' runtime goes under the view's.
    world.reset();
    engine::test::TableFolders tables;
    ASSERT_EQ(tables.LoadSample("t_cardaction", nlohmann::json::parse(R"({"version": 1, "rows": [
      {"id": 1001, "card_type": 1, "skeleton_id": "Missing", "sfx_nAMe": "", "scaling": 5000,
       "scaling_interface": 10000, "attack_sound": "", "self_buff": "", "skill_vfx": "", "skill_vfx_type": 0,
       "skill_sound": "", "play_speed": 100, "offsetpoint": []}]})")),
              "");
    Build(engine::RuntimeConfig{});
    // Has to be on before the first plan is shown, as the cell then looks for a model and leaves
    // the sprite empty.
    GameCenter::IsSkeletonAnimation = true;
    engine::test::ConsoleCapture console;
    engine::test::AnimatorLog::Start();
    // A row whose model fails: one error line, and the refresh stops before the landing state.
    BattleCell& failing = Cell(1, 0);
    failing.CreateDeployCardUi(Hand(unitCard, 7));
    EXPECT_TRUE(console.Contains("战场卡牌动画创建失败 === 1001"));
    EXPECT_TRUE(failing.skeletonModel.expired());
    EXPECT_TRUE(Played(failing).empty());
    EXPECT_EQ(failing.DeployUnitUi->sprite, nullptr);
    // No row: no model, no sprite, and the state is still played.
    BattleCell& rowless = Cell(2, 0);
    rowless.CreateDeployCardUi(Hand(BoardBuilder::UnitCard(kSpriteless, 1, 1), 8));
    EXPECT_TRUE(rowless.skeletonModel.expired());
    EXPECT_EQ(rowless.DeployUnitUi->sprite, nullptr);
    EXPECT_EQ(Played(rowless), (std::vector<std::string>{"Play bushu"}));
    // Locals are destroyed before the fixture's TearDown runs, so without this the world would
    // outlive the tables under it.
    world.reset();
}

TEST_F(CellViewTest, InSkeletalModeAPlanGetsATranslucentModelThatGoesBackToTheCacheWhenWithdrawn) {
    world.reset();
    engine::test::TableFolders tables;
    ASSERT_EQ(tables.LoadSample("t_cardaction", nlohmann::json::parse(R"({"version": 1, "rows": [
      {"id": 1001, "card_type": 1, "skeleton_id": "Hero", "sfx_nAMe": "", "scaling": 5000,
       "scaling_interface": 10000, "attack_sound": "", "self_buff": "", "skill_vfx": "", "skill_vfx_type": 0,
       "skill_sound": "", "play_speed": 100, "offsetpoint": []}]})")),
              "");
    Build(engine::RuntimeConfig{});
    effecttest::EffectWorld effects;
    // The template below names this skeleton by its path, so the two must match. In the same way
    // the Hero in the template's path matches the row's skeleton_id.
    engine::AssetCatalog::Current().Register(
        "Skeletons/Hero", engine::SkeletonData::FromJson(engine::Json::parse(R"({"format":"engine-skeleton","version":1,
          "bones":[{"name":"root"}], "slots":[{"name":"body","bone":"root"}],
          "animations":[{"name":"idle","duration":1.0},{"name":"deat","duration":1.0}]})"),
                                                         "Skeletons/Hero"));
    engine::TemplateBuilder hero("Templates/Model/Hero/Hero");
    hero.Root("Hero").Add("SkeletonView").Asset("skeletonDataAsset", "asset", "Skeletons/Hero");
    effecttest::EffectWorld::Register(hero);
    GameCenter::IsSkeletonAnimation = true;
    engine::test::AnimatorLog::Start();

    BattleCell& cell = Cell(1, 0);
    auto hand = Hand(unitCard, 7);
    cell.CreateDeployCardUi(hand);
    // Held as a strong pointer for the rest of the test, so the same model can be recognised after
    // the cell has let go of it.
    const std::shared_ptr<SkeletonModel> model = cell.skeletonModel.lock();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetTransform()->Parent(), cell.landpoint->GetTransform());
    EXPECT_FLOAT_EQ(model->GetTransform()->LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(model->SkeletonView->skeleton()->color.a, 0.5f);
    ASSERT_NE(model->SkeletonView->state()->GetCurrent(0), nullptr);
    EXPECT_EQ(model->SkeletonView->state()->GetCurrent(0)->AnimationName(), "idle");
    EXPECT_EQ(cell.DeployUnitUi->sprite, nullptr);
    EXPECT_EQ(Played(cell), (std::vector<std::string>{"Play bushu"}));
    // A second refresh keeps the same model.
    cell.ToggleDeployedUnitView();
    EXPECT_EQ(cell.skeletonModel.lock(), model);

    cell.CancelDeploy(hand);
    // The test still holds the model, so expired here means that the cell dropped its own
    // reference, not that the model was destroyed.
    EXPECT_TRUE(cell.skeletonModel.expired());
    // Parked in the cache under its unit, out of the cell.
    EXPECT_NE(model->GetTransform()->Parent(), cell.landpoint->GetTransform());
    EXPECT_EQ(SkeletonModelMgr::Instance().GetUnitFromCache(1001).lock(), model);
    // The world has to go before the effects and tables, which are destroyed at the end of this
    // scope.
    world.reset();
}

// ---- Pointer ----

struct PointerCase {
    const char* name;
    bool mobile;
    GamePhase phase;
    // What is on cell [1, 0]: "plan", "unit" or "".
    const char* content;
    bool replay;
    // Played in order on the same cell; a text other than these four does nothing.
    std::vector<const char*> gestures;  // "enter", "press", "release", "leave"
    // Compared as a whole and in order, so an extra call fails the case too.
    std::vector<std::string> screenCalls;
    bool viewing;
    // Whether the plan is still picked up after the last gesture. It is false in every case here,
    // as the one that picks a plan up also releases it.
    bool reuse;
};

// A plan picked up from its cell and let go off the cells: the drop puts the card out of use, which closes
// the tip on all 18 cells.
std::vector<std::string> PickedUpAndDropped() { return std::vector<std::string>(18, "CloseCardTip"); }

// Each case runs on its own world, as the platform is given at build time. On a desktop, entering
// opens the tip and leaving closes it; on a phone, press and release do. A pick-up takes a press
// followed by leaving the cell, and is refused for a resolved unit and in a replay.
TEST_F(CellViewTest, PointerOnTheCell) {
    // The landing point of [1, 0] sits where the view puts it; the tip follows it.
    const auto tip = [](float dy) { return "ShowCardTip 1001 " + std::to_string(0.0f) + " " + std::to_string(dy); };
    const PointerCase cases[] = {
        {"hovering a plan on a desktop opens its tip and threat area",
         false,
         GamePhase::DeployPhase,
         "plan",
         false,
         {"enter"},
         {tip(0), "ShowCardThreatArea 1 0"},
         true,
         false},
        {"leaving closes them",
         false,
         GamePhase::DeployPhase,
         "plan",
         false,
         {"enter", "leave"},
         {tip(0), "ShowCardThreatArea 1 0", "CloseCardTip"},
         false,
         false},
        {"entering outside deployment is ignored",
         false,
         GamePhase::ClashStartPhase,
         "plan",
         false,
         {"enter"},
         {},
         false,
         false},
        {"press, leave and release picks the plan up and drops it",
         false,
         GamePhase::DeployPhase,
         "plan",
         false,
         {"press", "leave", "release"},
         PickedUpAndDropped(),
         false,
         false},
        {"a press on a resolved unit never picks it up",
         false,
         GamePhase::DeployPhase,
         "unit",
         false,
         {"press", "leave", "release"},
         {},
         false,
         false},
        {"nor does one in a replay",
         false,
         GamePhase::DeployPhase,
         "plan",
         true,
         {"press", "leave", "release"},
         {},
         false,
         false},
        {"a phone opens the tip of a low plan 280 above on press",
         true,
         GamePhase::DeployPhase,
         "plan",
         false,
         {"press"},
         {tip(280), "ShowCardThreatArea 1 0"},
         true,
         false},
        {"and closes it on release",
         true,
         GamePhase::DeployPhase,
         "plan",
         false,
         {"press", "release"},
         {tip(280), "ShowCardThreatArea 1 0", "CloseCardTip"},
         false,
         false},
    };
    for (const PointerCase& k : cases) {
        SCOPED_TRACE(k.name);
        engine::RuntimeConfig config;
        config.platform = k.mobile ? engine::RuntimePlatform::Android : engine::RuntimePlatform::LinuxPlayer;
        Build(config);
        BattleCell& cell = Cell(1, 0);
        // Puts the landing point at height 0, so the expected tip heights are the bare offsets, 0
        // on a desktop and 280 on a phone.
        cell.landpoint->GetTransform()->SetPosition(engine::Vector3(0, 0, 0));
        if (std::string(k.content) == "plan") cell.CreateDeployCardUi(Hand(unitCard, 7));
        // Place clears the recorded calls itself. Showing a plan must record none, or the cases
        // that expect no calls would fail.
        if (std::string(k.content) == "unit") Place(1, 0, 5, 2);
        // Set after the cell has its content, so the phase and the replay flag bear only on the
        // gestures.
        Session().State->CurrentPhase = k.phase;
        Session().State->IsReplay = k.replay;
        engine::test::AnimatorLog::Start();
        // Made into strings so that the comparisons below go by text and not by address.
        for (const std::string gesture : k.gestures) {
            if (gesture == "enter") cell.OnPointerEnterCollider();
            if (gesture == "press") cell.OnPointerPressCollider();
            if (gesture == "release") cell.OnPointerReleaseCollider();
            if (gesture == "leave") cell.OnPointerLeaveCollider();
        }
        EXPECT_EQ(screen->calls, k.screenCalls);
        EXPECT_EQ(cell.ViewingDeployedCard, k.viewing);
        EXPECT_EQ(cell.IsRedeployingUnit(), k.reuse);
    }
}

TEST_F(CellViewTest, ThePickedUpPlanShowsCancelUntilItIsReleased) {
    BattleCell& cell = Cell(1, 0);
    auto hand = Hand(unitCard, 7);
    cell.CreateDeployCardUi(hand);
    engine::test::AnimatorLog::Start();
    // A press only arms the pick-up; leaving with the press still held carries it out.
    cell.OnPointerPressCollider();
    EXPECT_TRUE(cell.PreRedeployingUnit);
    cell.OnPointerLeaveCollider();
    EXPECT_TRUE(cell.IsRedeployingUnit());
    // The plan is picked up: the card is carried and is the controller's card in use.
    EXPECT_EQ(hand->State, BattleUI_HandCard::CardUiState::Dragging);
    EXPECT_TRUE(BattleUI_HandCard::carddraging);
    EXPECT_EQ(screen->CurrentUseCard, hand);
    // The log began after the plan was shown, so the plan's first landing state is not in it.
    EXPECT_EQ(Played(cell), (std::vector<std::string>{"Play cancel"}));
    cell.OnPointerReleaseCollider();
    // The release puts the card out of use, and the plan, still on its cell, plays its landing
    // state again.
    EXPECT_FALSE(cell.IsRedeployingUnit());
    EXPECT_EQ(Played(cell), (std::vector<std::string>{"Play cancel", "Play bushu"}));
}

TEST_F(CellViewTest, ADroppableCardInUseIsHoveredAndRequestedOnRelease) {
    BattleCell& cell = Cell(1, 0);
    auto hand = Hand(unitCard, 7);
    Session().LocalPlayerData().SetRemainingMana(5);
    // Offers the card to the cells, which is what sets CellCanDeployCurrentCard for the gestures
    // below.
    screen->UseCard(hand);
    ASSERT_TRUE(cell.CellCanDeployCurrentCard);
    cell.OnPointerEnterCollider();
    EXPECT_TRUE(cell.DeployHover);
    EXPECT_EQ(screen->HoverDeployX, 1);
    EXPECT_EQ(screen->HoverDeployY, 0);
    cell.OnPointerReleaseCollider();
    // The tap planned the card there and put it out of use.
    const std::int32_t round = Session().State->RoundNumber;
    EXPECT_EQ(screen->deploys, (std::vector<DeployEntry>{{kUnit, 7, round, 1, 0, 1}}));
    EXPECT_EQ(hand->Deployed(), &cell);
    EXPECT_FALSE(screen->CurrentUseCard);
    // A second card is needed because the tap ended the first use. It may go on [1, 0] although a
    // plan is there, since a plan alone does not occupy a cell.
    screen->UseCard(Hand(unitCard, 8));
    ASSERT_TRUE(cell.CellCanDeployCurrentCard);
    // The flag is static, shared by all hand cards, and is set directly here in place of a real
    // drag.
    BattleUI_HandCard::carddraging = true;
    cell.OnPointerReleaseCollider();  // a card being dragged is dropped by the hand, not the tap
    EXPECT_EQ(screen->deploys.size(), 1u);
    cell.OnPointerLeaveCollider();
    EXPECT_FALSE(cell.DeployHover);
    EXPECT_EQ(screen->HoverDeployX, -1);
    EXPECT_EQ(screen->HoverDeployY, -1);
}

// A card use that ends while its card hovers a cell (the drop elsewhere, the use cancelled) takes the hover
// and the viewed card with it.
TEST_F(CellViewTest, TheEndOfACardUseLeavesNoHoverCellAndNoViewedCard) {
    BattleCell& cell = Cell(1, 0);
    auto hand = Hand(unitCard, 7);
    Session().LocalPlayerData().SetRemainingMana(5);
    screen->UseCard(hand);
    ASSERT_TRUE(cell.CellCanDeployCurrentCard);
    cell.OnPointerEnterCollider();
    ASSERT_TRUE(cell.DeployHover);
    ASSERT_EQ(screen->HoverDeployX, 1);
    // Set directly, so that there is a view to close when the use ends.
    cell.ViewingDeployedCard = true;
    // An empty Ref is how a cell learns that the use is over. It goes to this cell alone, so the
    // results below come from the cell's own handling.
    cell.ShowCardUsableArea({});
    EXPECT_FALSE(cell.DeployHover);
    EXPECT_EQ(screen->HoverDeployX, -1);
    EXPECT_EQ(screen->HoverDeployY, -1);
    EXPECT_FALSE(cell.ViewingDeployedCard);
    // Without a card in use the cell accepts nothing, whatever it allowed before.
    EXPECT_FALSE(cell.CellCanDeployCurrentCard);
}

}  // namespace BattleCell_test
