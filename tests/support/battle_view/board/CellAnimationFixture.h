/*
 * Builds a battle view world, places units on its board and reads back the animator lines, sounds
 * and object copies that follow. SetUp makes the sprite version, and a test that wants skeletons
 * calls Build(true), which discards that world and makes another. Place then puts a unit on a
 * cell, lets its arrival play and empties the logs, so Played and the audio list hold only what
 * the test does next. References and pointers taken from one world end with it.
 */
#pragma once

// For the cell animation tests only: the shipped battle view over a session, in sprite or skeletal mode,
// with a recording audio hook and helpers that place units and read what the cells played.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "assets/models/SkeletonModel.h"
#include "assets/models/SkeletonModelMgr.h"
#include "battle/BattleScreenRules.h"
#include "battle/BattlefieldUnit.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/screens/BattleUI_Sys.h"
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
#include "engine/render/Renderer.h"
#include "engine/runtime/RuntimeConfig.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/ui/Text.h"
#include "support/BoardBuilder.h"
#include "support/EffectTestWorld.h"
#include "support/ScopedRuntime.h"
#include "support/TableFileWriter.h"
#include "support/battle_view/BattleViewTestWorld.h"
#include "support/hooks/RecordingAssetsHooks.h"

namespace battle_view::test {

constexpr std::int32_t kCellUnit = 1001;
constexpr std::int32_t kCellOther = 1003;

// Keeps the names passed to PlayUI in call order, repeats included; other calls go to the base
// recorder.
class CellRecordingAudio : public RecordingAssetsHooks {
public:
    void PlayUI(const std::string& name) override { played.push_back(name); }
    std::vector<std::string> played;
};

// The shipped battle view over a session; in skeletal mode kCellUnit and kCellOther have models with short
// "attack" and "skill" animations.
class CellAnimationTest : public ::testing::Test {
public:
    void SetUp() override { Build(false); }
    void TearDown() override {
        // The view goes first, while the effects and tables it was built with still exist.
        world.reset();
        effects.reset();
        tables.reset();
        AppHook<AssetsHooks>::Set(previousAudio);
        // The flag is static and outlives the fixture, so it is cleared for tests that expect
        // sprites.
        GameCenter::IsSkeletonAnimation = false;
    }

    void Build(bool skeletal) {
        // The old world must be gone before the new one is made. A plain assignment would
        // construct first and destroy second, and the old destructor would then reset the
        // GameCenter::battleSystem that the new world had just set.
        world.reset();
        effects.reset();
        tables.reset();
        if (skeletal) {
            tables.emplace();
            const auto row = [](std::int32_t id) {
                return nlohmann::json{{"id", id}, {"card_type", 1}, {"skeleton_id", "Hero"}, {"sfx_nAMe", ""},
                                      {"scaling", 10000}, {"scaling_interface", 10000}, {"attack_sound", ""},
                                      {"self_buff", ""}, {"skill_vfx", ""}, {"skill_vfx_type", 0},
                                      {"skill_sound", ""}, {"play_speed", 100}, {"offsetpoint", nlohmann::json::array()}};
            };
            ASSERT_EQ(tables->LoadSample("t_cardaction", {{"version", 1}, {"rows", {row(kCellUnit), row(kCellOther)}}}), "");
        }
        world = std::make_unique<World>(engine::RuntimeConfig{});
        if (skeletal) {
            effects = std::make_unique<effecttest::EffectWorld>();
            // Follows the world because that object owns the runtime. The durations differ on
            // purpose of timing: "attack" and "skill" last 0.1, a tenth of "idle" and "deat".
            engine::AssetCatalog::Current().Register(
                "Skeletons/Hero",
                engine::SkeletonData::FromJson(engine::Json::parse(R"({"format":"engine-skeleton","version":1,
                  "bones":[{"name":"root"}], "slots":[{"name":"body","bone":"root"}],
                  "animations":[{"name":"idle","duration":1.0},{"name":"attack","duration":0.1},
                                {"name":"skill","duration":0.1},{"name":"deat","duration":1.0}]})"),
                                               "Skeletons/Hero"));
            engine::TemplateBuilder hero("Templates/Model/Hero/Hero");
            // The asset path has to equal the key the skeleton data was registered under above, or
            // the view's reference has nothing to resolve to.
            hero.Root("Hero").Add("SkeletonView").Asset("skeletonDataAsset", "asset", "Skeletons/Hero");
            effecttest::EffectWorld::Register(hero);
        }
        // Written in both modes, so Build(false) also undoes an earlier Build(true).
        GameCenter::IsSkeletonAnimation = skeletal;
        screen = world->screen;
        battle::test::BoardBuilder::UnitCard(kCellUnit, 2, 5);
        battle::test::BoardBuilder::UnitCard(kCellOther, 1, 3);
        // Each Build makes a new recorder and installs it after the world, so sounds from the
        // view's construction are not in its list. Read it through this field, not through a
        // pointer kept from before.
        audio = std::make_shared<CellRecordingAudio>();
        previousAudio = AppHook<AssetsHooks>::Set(audio);
    }

    // Refers to the current session's state, so it needs a live world and must be fetched again
    // after Build.
    static BattleState& Board() { return *World::Session().State; }
    BattleCell& Cell(std::int32_t x, std::int32_t y) { return world->Cell(x, y); }
    void Frames(int n) { world->runtime.Frames(n); }

    // A unit of the rules on [x, y], shown by its cell; the animator log starts afterwards.
    BattlefieldUnit& Place(std::int32_t x, std::int32_t y, std::int32_t card = kCellUnit) {
        BattlefieldUnit* unit = BattleScreenRules::RespawnUnit(Board(), RespawnFighter{card, x, y, 5, {}, {}});
        EXPECT_NE(unit, nullptr);
        // The frames run before the logs are cleared, which keeps what the cell plays on arrival
        // out of the test's results.
        Frames(40);
        // Each Place empties both records, so place every unit first and act afterwards; a later
        // Place would wipe what earlier steps recorded.
        engine::test::AnimatorLog::Start().Clear();
        audio->played.clear();
        return *unit;
    }

    // Reads the log that Place starts, so a Place has to come first. Only lines of this cell's
    // animator are returned.
    static std::vector<std::string> Played(BattleCell& cell) {
        return engine::test::AnimatorLog::Active()->Lines(cell.MotionAnimator.TryGet());
    }
    // Gives the state the layer is in at this moment, whereas Played gives the history since the
    // last Place.
    static std::string StateOn(BattleCell& cell, int layer) { return cell.MotionAnimator->CurrentState(layer).name; }

    // The copies of an inactive original of the view that are live under `parent`.
    static std::vector<engine::SceneObject*> CopiesUnder(engine::Transform* parent, const std::string& name) {
        std::vector<engine::SceneObject*> found;
        for (int i = 0; i < parent->ChildCount(); ++i) {
            engine::SceneObject* o = parent->GetChild(i)->Owner();
            // Matches by prefix, so a copy whose name has a suffix still counts, but "Hit" would
            // also find "HitBig". The ActiveSelf test leaves out the inactive original; only
            // direct children are searched.
            if (o->ActiveSelf() && o->Name().rfind(name, 0) == 0) found.push_back(o);
        }
        return found;
    }
    engine::Transform* NumberParent() const { return screen->AnnouncementPos->Parent(); }
    static engine::Transform* Anchor(BattleCell& cell) { return cell.landpoint->GetTransform()->Parent(); }

    using World = battle_view::test::BattleViewWorld;
    // Holds a value only in skeletal mode, as does effects.
    std::optional<engine::test::TableFolders> tables;
    std::unique_ptr<World> world;
    std::unique_ptr<effecttest::EffectWorld> effects;
    // Borrowed from world and set again by each Build; it must not be used once that world is
    // reset.
    BattleUI_Sys* screen = nullptr;
    std::shared_ptr<CellRecordingAudio> audio;
    std::shared_ptr<AssetsHooks> previousAudio;
};

}  // namespace battle_view::test
