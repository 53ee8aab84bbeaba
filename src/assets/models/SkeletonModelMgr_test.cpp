/*
 * Drives SkeletonModelMgr from creation through animation events to parking and removal, against a
 * small world built in memory. ModelWorld registers two table rows, a skeleton, templates, effects
 * and sounds; every entry of kModels then runs in a world of its own, so the literal ids in the
 * cases start again from 1. Most event cases follow one path: Make a model, Play an animation,
 * step ten frames so that its event fires, then look at the callback, the model's VfxEffect and
 * the audio channels. The last test leaves the samples aside and loads effects and models from the
 * resources folder.
 */
#include "assets/models/SkeletonModelMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/audio/AudioPlayer.h"
#include "assets/effects/EffectToTarget.h"
#include "assets/models/SlotUtils.h"
#include "engine/animation/SkeletonState.h"
#include "engine/animation/SkeletonView.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/SkeletonData.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/StaticResets.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateBuilder.h"
#include "support/EffectTestWorld.h"
#include "support/TableFileWriter.h"
#include "support/ui/UiTestFixtures.h"

namespace SkeletonModelMgr_test {

using effecttest::EffectWorld;
using engine::SceneObject;
using engine::Vector3;

// Every animation a model needs; the attack and skill ones carry their events a quarter second in.
constexpr const char* kSkeleton = R"({"format":"engine-skeleton","version":1,
  "bones":[{"name":"root"}],
  "slots":[{"name":"body","bone":"root"}],
  "animations":[{"name":"idle","duration":1.0},{"name":"idle2","duration":1.0},{"name":"deat","duration":1.0},
                {"name":"attack","duration":1.0,"events":[{"time":0.25,"name":"attack_fx"}]},
                {"name":"attack_b","duration":1.0,"events":[{"time":0.25,"name":"attack_tx"}]},
                {"name":"skill","duration":1.0,"events":[{"time":0.25,"name":"skill_fx"}]}]})";

// Two t_cardaction rows: 1001 with a flying skill at half scale and a sound, 1002 with a skill at the
// attack slot. 1003 has no row.
const nlohmann::json kCardActions = nlohmann::json::parse(R"({"version": 1, "rows": [
  {"id": 1001, "card_type": 1, "skeleton_id": "Hero", "sfx_nAMe": "fx_hit", "scaling": 5000,
   "scaling_interface": 10000, "attack_sound": "", "self_buff": "", "skill_vfx": "fx_fly",
   "skill_vfx_type": 0, "skill_sound": "skill_boom", "play_speed": 150, "offsetpoint": []},
  {"id": 1002, "card_type": 1, "skeleton_id": "Hero", "sfx_nAMe": "fx_hit", "scaling": 10000,
   "scaling_interface": 10000, "attack_sound": "", "self_buff": "", "skill_vfx": "fx_skill",
   "skill_vfx_type": 5, "skill_sound": "skill_quiet", "play_speed": 100, "offsetpoint": []}]})");

// The tables, the asset layer and the templates in one runtime.
struct ModelWorld {
    ModelWorld() {
        // Comes before anything is registered: the cases name ids such as 1 and 2 outright, so
        // state left by the previous case would break them.
        engine::StaticResets::ResetAll();
        // LoadSample gives back an error text, and the empty string means the rows were accepted.
        EXPECT_EQ(tables.LoadSample("t_cardaction", kCardActions), "");
        world = std::make_unique<EffectWorld>();
        // The catalog key has to equal the asset name given to the SkeletonView nodes below. The
        // hero and the two skeleton effects share this data, which is why those effects can play
        // "attack" too.
        auto data = engine::SkeletonData::FromJson(engine::Json::parse(kSkeleton), "Skeletons/Hero");
        engine::AssetCatalog::Current().Register("Skeletons/Hero", data);

        engine::TemplateBuilder hero("Templates/Model/Hero/Hero");
        auto root = hero.Root("Hero");
        root.Add("SkeletonView").Asset("skeletonDataAsset", "asset", "Skeletons/Hero");
        // Supplies the attack slot. The mixed-case object name still matches the stored
        // "fx_attack", because slot lookup ignores ASCII case.
        root.Child("body/FX_Attack");
        EffectWorld::Register(hero);
        // Has no SkeletonView on purpose: it is the template with which a creation is made to
        // fail.
        engine::TemplateBuilder bare("Templates/Model/Hero/Bare");
        bare.Root("Bare").Child("body");
        EffectWorld::Register(bare);

        const auto skeletonEffect = [](engine::TemplateBuilder::NodeRef& r) {
            r.Add("SkeletonView").Asset("skeletonDataAsset", "asset", "Skeletons/Hero");
        };
        EffectWorld::AddEffect("fx_hit", 2, false, "Untagged", skeletonEffect, "Skeleton");
        EffectWorld::AddEffect("fx_skill", 2, false, "Untagged", skeletonEffect, "Skeleton");
        // Carries an EffectToTarget component, so the created effect has mEffectToTarget set and
        // can be checked for its caster and target.
        EffectWorld::AddEffect("fx_fly", 2, false, "Untagged", [](engine::TemplateBuilder::NodeRef& r) {
            r.Add("EffectToTarget").Set("Type", "FlyToTarget").Set("DestroyTime", 5.0f);
        });
        // Both clips exist, so a case that finds no request for skill_quiet can't owe that to a
        // missing sound.
        engine::AssetCatalog::Current().Register(std::make_shared<engine::SoundClip>("Sound/Sfx/skill_boom"));
        engine::AssetCatalog::Current().Register(std::make_shared<engine::SoundClip>("Sound/Sfx/skill_quiet"));
    }
    // The destructor body runs before the members are destroyed, so the effects are cleared while
    // the EffectWorld is still alive.
    ~ModelWorld() { EffectManager::Instance().DestoryAllEffect(); }

    static SkeletonModelMgr& Mgr() { return SkeletonModelMgr::Instance(); }
    // Locks the manager's weak handle, so the caller shares ownership for as long as it keeps the
    // result. A failed creation gives null.
    static std::shared_ptr<SkeletonModel> Make(int cfg, const std::string& res = "Hero") {
        return Mgr().CreateDynamicModel(res, cfg, ModelType::Battle).lock();
    }
    // Ten frames make a third of a second, which passes an event at 0.25 s at normal speed. At the
    // 1.5 speed of row 1001 they cover 0.5 s of animation, still short of its one-second end.
    static void Frames(int n) { engine::test::CurrentTestRuntime().StepFrames(n, 1.0 / 30.0); }
    bool Logged(const std::string& part) const { return world->console.Contains(part); }

    // Counts the busy channels that play this clip on this mount point; a null mount matches
    // requests whose mount point resolves to nothing. The comparison adds 0 or 1 for each channel.
    static int SoundRequests(const std::string& name, const SceneObject* mount) {
        int n = 0;
        for (const auto* ch : AudioPlayer::ChannelManager().BusyList()) {
            n += ch->Param()->Name() == name && ch->Param()->MountPointGo.TryGet() == mount;
        }
        return n;
    }

    // Members are destroyed in reverse order, so world goes before the tables it was built on.
    engine::test::TableFolders tables;
    std::unique_ptr<EffectWorld> world;
};

// One named scenario; the name becomes the trace text of a failure, and run gets a freshly built
// world.
struct ModelCase {
    const char* name;
    std::function<void(ModelWorld&)> run;
};

const std::vector<ModelCase> kModels = {
    {"ids grow by one per call and a parked model comes back under a new id, unlisted under its old one",
     [](ModelWorld& w) {
         auto first = w.Make(1001);
         auto second = w.Make(1001);
         ASSERT_TRUE(first && second);
         EXPECT_EQ(first->OnlyID, 1);
         EXPECT_EQ(second->OnlyID, 2);
         EXPECT_EQ(first->Name, "Hero#1001");
         EXPECT_EQ(first->GetModelObj()->Name(), "Hero#1001");
         // Kept as a bare address, to show later that reuse hands back the same scene object and
         // not a new copy.
         const SceneObject* obj = first->GetModelObj();
         // With true the model is parked rather than destroyed: it loses its id and type, its view
         // is switched off and it moves below the cache node.
         w.Mgr().DestoryUnit(1, true);
         EXPECT_EQ(first->OnlyID, 0);
         EXPECT_EQ(first->modelType, ModelType::None);
         EXPECT_FALSE(first->SkeletonView->Enabled());
         EXPECT_EQ(first->GetTransform()->Parent(), SkeletonUnitRoot::Node(SkeletonUnitRoot::cachUnitNode));
         EXPECT_TRUE(w.Mgr().GetDynamicModel(1).expired());
         // No template is called "ignored", so getting a model at all shows that a parked one is
         // found by its config id and that the resource name plays no part in reuse.
         auto reused = w.Make(1001, "ignored");
         EXPECT_EQ(reused, first);
         EXPECT_EQ(reused->GetModelObj(), obj);
         EXPECT_EQ(reused->OnlyID, 3);
         EXPECT_EQ(reused->modelType, ModelType::Battle);
         EXPECT_TRUE(reused->SkeletonView->Enabled());
         EXPECT_EQ(w.Mgr().GetDynamicModel(3).lock(), first);
         // The stale id reaches nothing: the model another user holds now stays as it is.
         w.Mgr().DestoryUnit(1, true);
         w.Mgr().DestoryUnit(1, false);
         EXPECT_FALSE(w.Mgr().RemoveDynamicModel(1));
         EXPECT_EQ(reused->OnlyID, 3);
         EXPECT_TRUE(reused->ModelObj);
         // The entries left are ids 2 and 3; id 1 was dropped when its model was parked.
         EXPECT_EQ(w.Mgr().mDynamicModelMap.Count(), 2);
         // A failed creation still uses up its id.
         EXPECT_TRUE(w.Mgr().CreateDynamicModel("Bare", 1003, ModelType::Card).expired());
         EXPECT_TRUE(w.Logged("SkeletonView is null in Bare"));
         // Ids 1 and 2 were the first two models, 3 the reuse and 4 the failed Bare, so this one
         // gets 5. Nothing is parked under 1001 at this point, so it is a new model.
         EXPECT_EQ(w.Make(1001)->OnlyID, 5);
     }},
    {"the row's play speed is the animation time scale",
     [](ModelWorld& w) {
         auto fast = w.Make(1001);
         auto plain = w.Make(1003);
         fast->Play(0, "idle", true);
         plain->Play(0, "idle", true);
         // The row holds play_speed as a percentage: 150 gives 1.5. Config 1003 has no row and
         // runs at 1.0.
         EXPECT_FLOAT_EQ(fast->SkeletonAnimState->timeScale, 1.5f);
         EXPECT_FLOAT_EQ(plain->SkeletonAnimState->timeScale, 1.0f);
         EXPECT_EQ(fast->SkeletonAnimState->GetCurrent(0)->AnimationName(), "idle");
     }},
    {"both attack events start the attack effect at the attack slot",
     [](ModelWorld& w) {
         auto m = w.Make(1002);
         std::vector<int> heard;
         m->SetCallback([&heard](int kind) { heard.push_back(kind); });
         const engine::Transform* slot = m->GetTransform()->Find("body/FX_Attack");
         for (const char* animation : {"attack", "attack_b"}) {
             SCOPED_TRACE(animation);
             // Forgets the effect of the previous round; otherwise the check for "attack_b" could
             // pass on the one that "attack" started.
             m->VfxEffect.reset();
             m->Play(0, animation, false);
             w.Frames(10);
             auto effect = m->VfxEffect.lock();
             ASSERT_TRUE(effect);
             EXPECT_EQ(effect->ResName, "fx_hit");
             EXPECT_EQ(effect->GetTransform()->Parent(), slot);
             // The effect's own animation runs on track 1, while the model was played on track 0.
             ASSERT_NE(effect->SkeletonAnimState->GetCurrent(1), nullptr);
             EXPECT_EQ(effect->SkeletonAnimState->GetCurrent(1)->AnimationName(), "attack");
             EXPECT_FALSE(effect->SkeletonAnimState->GetCurrent(1)->loop);
         }
         // Kind 0 stands for an attack event. It arrives once for attack_fx and once for
         // attack_tx.
         EXPECT_EQ(heard, (std::vector<int>{0, 0}));
     }},
    {"a flying skill goes from the effect caster at its scale and sounds on the model",
     [](ModelWorld& w) {
         auto m = w.Make(1001);
         std::vector<int> heard;
         m->SetCallback([&heard](int kind) { heard.push_back(kind); });
         // Caster and target are objects apart from the model, so the checks can tell a given
         // caster from the model itself.
         SceneObject* caster = SceneObject::Create("caster");
         SceneObject* target = SceneObject::Create("target");
         // The target comes first and the caster second. Both must be set before the event fires,
         // since the effect takes them at its start.
         m->SetEffectInfo(target->GetTransform(), caster->GetTransform());
         m->Play(0, "skill", false);
         w.Frames(10);
         auto effect = m->VfxEffect.lock();
         ASSERT_TRUE(effect);
         EXPECT_EQ(effect->ResName, "fx_fly");
         ASSERT_TRUE(effect->mEffectToTarget);
         EXPECT_EQ(effect->mEffectToTarget->Caster.TryGet(), caster->GetTransform());
         EXPECT_EQ(effect->mEffectToTarget->target.TryGet(), target->GetTransform());
         // The row's scaling is in ten-thousandths: 5000 / 10000 = 0.5 on each axis.
         EXPECT_EQ(effect->GetTransform()->LocalScale(), (Vector3{0.5f, 0.5f, 0.5f}));
         EXPECT_EQ(w.SoundRequests("Sound/Sfx/skill_boom", m->GetModelObj()), 1);
         // Kind 1 stands for a skill event.
         EXPECT_EQ(heard, (std::vector<int>{1}));
     }},
    {"any other skill kind starts at the attack slot without a sound",
     [](ModelWorld& w) {
         auto m = w.Make(1002);
         m->Play(0, "skill", false);
         w.Frames(10);
         auto effect = m->VfxEffect.lock();
         ASSERT_TRUE(effect);
         EXPECT_EQ(effect->ResName, "fx_skill");
         EXPECT_EQ(effect->GetTransform()->Parent(), m->GetTransform()->Find("body/FX_Attack"));
         // Row 1002 does name skill_quiet, so the sum must be 0 both for requests without a mount
         // and for those mounted on the model.
         EXPECT_EQ(w.SoundRequests("Sound/Sfx/skill_quiet", nullptr) +
                       w.SoundRequests("Sound/Sfx/skill_quiet", m->GetModelObj()),
                   0);
     }},
    {"without a row the callback is told and nothing is started",
     [](ModelWorld& w) {
         auto m = w.Make(1003);
         std::vector<int> heard;
         m->SetCallback([&heard](int kind) { heard.push_back(kind); });
         m->Play(0, "attack", false);
         w.Frames(10);
         m->Play(0, "skill", false);
         w.Frames(10);
         // The callback doesn't depend on the row: attack still reports 0 and skill 1, although no
         // effect follows.
         EXPECT_EQ(heard, (std::vector<int>{0, 1}));
         EXPECT_TRUE(m->VfxEffect.expired());
         EXPECT_EQ(EffectManager::Instance().mEffectMap.Count(), 0);
     }},
    {"an unknown animation is logged with the model's name and does not throw",
     [](ModelWorld& w) {
         auto m = w.Make(1001);
         EXPECT_NO_THROW(m->Play(0, "fly", false));
         EXPECT_TRUE(w.Logged("Obj_name:   Hero#1001"));
         // The failed Play leaves track 0 empty; no other animation is started in its place.
         EXPECT_EQ(m->SkeletonAnimState->GetCurrent(0), nullptr);
         // UnionPlay differs from Play here: the unknown second animation reaches the caller as an
         // exception.
         EXPECT_THROW(m->UnionPlay(0, "idle", false, "fly", false, 0.5f), std::exception);
     }},
    {"removal and the update's parking",
     [](ModelWorld& w) {
         EXPECT_FALSE(w.Mgr().RemoveDynamicModel(99));
         auto gone = w.Make(1001);
         // A Ref turns false once its object is destroyed, so it can be tested after the model is
         // gone, which a plain pointer could not.
         const engine::Ref<SceneObject> goneObj = gone->GetModelObj();
         ModelHandle goneHandle = gone;
         // The test's own shared pointer has to go first, or the weak handle would stay valid
         // after the manager drops the model.
         gone.reset();
         EXPECT_TRUE(w.Mgr().RemoveDynamicModel(1));
         EXPECT_TRUE(goneHandle.expired());
         // The scene object is checked after a frame has passed, not straight after the removal.
         w.Frames(1);
         EXPECT_FALSE(goneObj);

         auto released = w.Make(1002);
         // Setting the flag does not park the model by itself; the manager's next OnUpdate finds
         // it and does so.
         released->IsDestroy = true;
         w.Mgr().OnUpdate(0.1f);
         EXPECT_TRUE(released->IsCached);
         EXPECT_FALSE(released->SkeletonView->Enabled());
         EXPECT_TRUE(w.Mgr().GetDynamicModel(2).expired());
         auto again = w.Make(1002);
         EXPECT_EQ(again, released);
         // Reuse has to clear the flag, or a later update would park the model again while it is
         // in use.
         EXPECT_FALSE(again->IsDestroy);
     }},
};

TEST(SkeletonModelMgrTest, Models) {
    for (const auto& c : kModels) {
        SCOPED_TRACE(c.name);
        // Built inside the loop, so its constructor resets the shared state before each case and
        // its destructor clears the effects after it.
        ModelWorld w;
        c.run(w);
    }
}

// The effects and models the client ships load and are what the battle screens expect of them.
TEST(SkeletonModelMgrTest, TheShippedEffectsAndModelsLoad) {
    EffectWorld w;
    // From here on names resolve against the repository's resources, not against templates made in
    // memory.
    engine::AssetCatalog::Current().SetFolder(uitest::RepoResources());
    const struct {
        const char* name;
        EffectVisualType kind;
        bool loop;
        bool flies;
        const char* tag;
    } effects[] = {
        {"fx_particle", EffectVisualType::Particle, false, false, "Untagged"},
        {"fx_quan_zhuang", EffectVisualType::Particle, false, false, "Untagged"},
        {"sfx_knight", EffectVisualType::Skeleton, false, false, "Untagged"},
        {"sfx_archer", EffectVisualType::Particle, false, false, "Untagged"},
        {"vfx_arrow", EffectVisualType::Particle, false, false, "Untagged"},
        {"fx_trail", EffectVisualType::Particle, false, false, "trail"},
        {"fx_prewarm", EffectVisualType::Particle, true, false, "prewarm"},
        {"fx_fly", EffectVisualType::Particle, false, true, "Untagged"},
        {"vfx_slash", EffectVisualType::Particle, false, true, "Untagged"},
    };
    for (const auto& e : effects) {
        SCOPED_TRACE(e.name);
        auto effect = w.M().CreateEffect(e.name).lock();
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->VfxType(), e.kind);
        EXPECT_EQ(effect->IsLoop, e.loop);
        EXPECT_EQ(static_cast<bool>(effect->mEffectToTarget), e.flies);
        EXPECT_EQ(effect->GetEffectObj()->Tag(), e.tag);
        // A skeleton effect must accept "attack" on track 1, the call pattern seen in the attack
        // case above; a particle effect must have found at least one particle system.
        if (e.kind == EffectVisualType::Skeleton) {
            EXPECT_NO_THROW(effect->Play(1, "attack", 1, false));
        } else {
            EXPECT_FALSE(effect->mParticleSystemList.empty());
        }
    }

    for (const char* hero : {"sk_knight", "sk_archer"}) {
        SCOPED_TRACE(hero);
        auto model = SkeletonModelMgr::Instance().CreateDynamicModel(hero, 1, ModelType::Card).lock();
        ASSERT_TRUE(model);
        for (const char* animation : {"idle", "idle2", "attack", "skill", "deat"}) {
            EXPECT_NE(model->SkeletonAnimState->Data().FindAnimation(animation), nullptr) << animation;
        }
        // FindSlotTransform is used because it can return null. GetSlotTransform falls back to the
        // model's own transform and would hide a lacking slot.
        EXPECT_NE(SlotUtils::FindSlotTransform(model->GetTransform(), Slot::FX_Attact), nullptr);
    }
    // Catches load problems that were logged but still left a usable object behind.
    EXPECT_FALSE(w.console.Contains("failed"));
}

}  // namespace SkeletonModelMgr_test
