/*
 * Drives the effect manager through a test world and checks what it registers, parks, reuses and
 * destroys. The lifecycle table runs each row in a fresh runtime and world, while the placement
 * test builds up several effects in one world and relies on the earlier ones later on. The last
 * test follows an effect's sound from its clip to the audio player's channels. Manager time passes
 * through Tick, whereas StepRuntime runs an engine frame, which starts scripts and completes
 * pending destroys.
 */
#include "assets/effects/EffectManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/audio/AudioPlayer.h"
#include "assets/effects/EffectScript.h"
#include "assets/effects/SkeletonUnitRoot.h"
#include "engine/animation/MeshView.h"
#include "engine/animation/TrailView.h"
#include "engine/assets/AssetTypes.h"
#include "engine/audio/SoundSource.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/StaticResets.h"
#include "support/EffectTestWorld.h"
#include "support/ScopedRuntime.h"

namespace EffectManager_test {

using effecttest::EffectWorld;
using engine::SceneObject;
using engine::Vector3;

// The result is an owning pointer: while a test holds it, the effect stays in memory even after
// the manager has dropped it, and its handles do not expire.
std::shared_ptr<Effect> Lock(const EffectHandle& h) { return h.lock(); }

// Placement is neutral, so that only the name and the play speed matter to a row.
std::shared_ptr<Effect> MakeInScene(const std::string& name, float playSpeed = 1) {
    return Lock(EffectWorld::M().CreateEffectToScene(name, Vector3::zero, engine::Quaternion::identity,
                                                     Vector3::one, playSpeed));
}

// One engine frame of 1/30 s. It does not stand in for Tick, which is what ages and parks effects.
void StepRuntime() { engine::test::CurrentTestRuntime().StepFrames(1, 1.0 / 30.0); }

// One row: the name labels a failure, and run receives a world in which nothing has been created
// yet.
struct LifecycleCase {
    const char* name;
    std::function<void(EffectWorld&)> run;
};

// Each row drives the manager frame by frame on hand-picked steps that sum exactly.
const std::vector<LifecycleCase> kLifecycle = {
    {"ids start at 1, are never reused, and a reused instance keeps its own",
     [](EffectWorld& w) {
         w.AddEffect("fx_a");
         auto first = MakeInScene("fx_a");
         auto second = MakeInScene("fx_a");
         ASSERT_TRUE(first && second);
         EXPECT_EQ(first->mID, 1);
         EXPECT_EQ(second->mID, 2);
         EXPECT_EQ(first->mName, "fx_a#1");
         EXPECT_EQ(first->GetEffectObj()->Name(), "fx_a#1");
         // The first tick finishes both effects; the second one, however short, parks them.
         w.Tick(2);
         w.Tick(0.1f);
         EXPECT_EQ(w.Parked("fx_a"), 2u);
         auto reused = MakeInScene("fx_a");
         // The list gives back its oldest entry, so the effect parked first returns first, with
         // its id and its instance.
         EXPECT_EQ(reused, first);
         EXPECT_EQ(reused->mID, 1);
         EXPECT_FALSE(reused->IsDead);
         EXPECT_TRUE(reused->GetEffectObj()->ActiveSelf());
         // The second parked effect is used up here, so the request after it finds an empty list
         // and gets the next new id, 3.
         EXPECT_EQ(MakeInScene("fx_a")->mID, 2);
         EXPECT_EQ(MakeInScene("fx_a")->mID, 3);
     }},
    {"lifetime 2 at play speed 2 dies after 1 s and is parked the frame after",
     [](EffectWorld& w) {
         w.AddEffect("fx_a", 2);
         auto e = MakeInScene("fx_a", 2);
         ASSERT_TRUE(e);
         w.Tick(0.5f);
         EXPECT_FALSE(e->IsDead);
         // 0.5 s at play speed 2 counts as 1.0 s of the lifetime of 2; the next half second brings
         // it to 2.0 and ends it.
         EXPECT_FLOAT_EQ(e->CurrentTime, 1.0f);
         w.Tick(0.5f);
         EXPECT_TRUE(e->IsDead);
         EXPECT_FALSE(e->GetEffectObj()->ActiveSelf());
         EXPECT_EQ(e->GetTransform()->Parent(), SkeletonUnitRoot::Node(SkeletonUnitRoot::cacheEffectNode));
         // The effect died inside its own Update, after OnUpdate had already chosen the branch for
         // live effects. Only the next tick sees it as dead and parks it.
         EXPECT_FALSE(e->mIsCached);
         EXPECT_EQ(w.Parked("fx_a"), 0u);
         w.Tick(0.5f);
         EXPECT_TRUE(e->mIsCached);
         EXPECT_EQ(w.Parked("fx_a"), 1u);
     }},
    {"a looping effect never dies",
     [](EffectWorld& w) {
         w.AddEffect("fx_loop", 2, true);
         auto e = MakeInScene("fx_loop");
         // 400 s in total against a lifetime of 2, so any lifetime check that ignored the loop
         // flag would show.
         for (int i = 0; i < 4; ++i) w.Tick(100);
         EXPECT_FALSE(e->IsDead);
         EXPECT_EQ(w.Parked("fx_loop"), 0u);
     }},
    {"a parked effect is evicted on the frame its parked time reaches 120 s",
     [](EffectWorld& w) {
         w.AddEffect("fx_a", 1);
         auto e = MakeInScene("fx_a");
         const int id = e->mID;
         // A Ref does not keep the object alive, so it can report the destruction further down.
         const engine::Ref<SceneObject> obj = e->GetEffectObj();
         EffectHandle handle = e;
         // The owning pointer has to go, or the handle could not expire when the manager lets go
         // of the effect.
         e.reset();
         // Reaches the lifetime of 1, so the effect is dead but not yet parked.
         w.Tick(1);
         w.Tick(60);  // parked: 60 s
         // 60 + 59.5 = 119.5 s, just under the limit.
         w.Tick(59.5f);
         EXPECT_FALSE(w.M().GetEffect(id).expired());
         EXPECT_EQ(w.Parked("fx_a"), 1u);
         w.Tick(0.5f);  // exactly 120 s
         EXPECT_TRUE(w.M().GetEffect(id).expired());
         EXPECT_TRUE(handle.expired());
         EXPECT_EQ(w.Parked("fx_a"), 0u);
         // The engine may finish a destroy later than the call, so pending and gone are both
         // accepted until a frame has run.
         EXPECT_TRUE(obj.IsDestroyPending() || !obj);
         StepRuntime();
         EXPECT_FALSE(obj);
     }},
    {"a trail is hidden only after more than 1 s parked, and its trail times come back on reuse",
     [](EffectWorld& w) {
         // Two trails with different times show that each gets its own value back, not a shared
         // one.
         w.AddEffect("fx_trail", 1, false, "trail", [](engine::TemplateBuilder::NodeRef& root) {
             root.Child("line1").Add("TrailView").Set("time", 0.5f);
             root.Child("line2").Add("TrailView").Set("time", 0.75f);
             root.Child("body").Add("MeshView");
         });
         auto e = MakeInScene("fx_trail");
         SceneObject* obj = e->GetEffectObj();
         // Looked up once while the effect is live; the pointers stay good because parking and
         // reuse keep the same instance.
         auto trails = obj->GetComponentsInChildren<engine::TrailView>(true);
         ASSERT_EQ(trails.size(), 2u);
         w.Tick(1);  // dead: hidden as any dead effect
         // Shown again by hand, so that the hide below is seen to be the cache pass's own.
         obj->SetActive(true);
         w.Tick(0.5f);  // parked: parts hidden, root left visible
         EXPECT_TRUE(e->mIsCached);
         // Parking overwrites both trail times; the values 0.5 and 0.75 must survive elsewhere for
         // the reuse below.
         EXPECT_FLOAT_EQ(trails[0]->time, -10);
         EXPECT_FLOAT_EQ(trails[1]->time, -10);
         EXPECT_FALSE(obj->GetTransform()->Find("body")->Owner()->ActiveSelf());
         EXPECT_FALSE(obj->GetTransform()->Find("spark")->Owner()->ActiveSelf());
         EXPECT_TRUE(obj->ActiveSelf());
         w.Tick(0.5f);  // 1.0 s exactly: still visible
         EXPECT_TRUE(obj->ActiveSelf());
         EXPECT_FALSE(e->mCanUse);
         // 1.25 s in total, the first tick past the limit, so the root is hidden and mCanUse turns
         // true.
         w.Tick(0.25f);
         EXPECT_FALSE(obj->ActiveSelf());
         EXPECT_TRUE(e->mCanUse);
         // Reuse has to undo both steps of the hiding: the parts switched off at parking and the
         // root switched off later.
         auto again = MakeInScene("fx_trail");
         EXPECT_EQ(again, e);
         EXPECT_TRUE(obj->ActiveSelf());
         EXPECT_FLOAT_EQ(trails[0]->time, 0.5f);
         EXPECT_FLOAT_EQ(trails[1]->time, 0.75f);
         EXPECT_TRUE(obj->GetTransform()->Find("body")->Owner()->ActiveSelf());
         EXPECT_TRUE(obj->GetTransform()->Find("spark")->Owner()->ActiveSelf());
     }},
    {"two requests while one is parked give the parked one and a new one",
     [](EffectWorld& w) {
         w.AddEffect("fx_a", 1);
         auto parked = MakeInScene("fx_a");
         w.Tick(1);
         w.Tick(0.1f);
         ASSERT_EQ(w.Parked("fx_a"), 1u);
         // Takes the only parked effect and leaves the list empty, so the next request must build
         // an instance with id 2.
         auto first = MakeInScene("fx_a");
         auto second = MakeInScene("fx_a");
         EXPECT_EQ(first, parked);
         EXPECT_NE(second, parked);
         EXPECT_EQ(second->mID, 2);
         EXPECT_EQ(w.Parked("fx_a"), 0u);
     }},
    {"a parked instance destroyed by someone else is not handed out",
     [](EffectWorld& w) {
         w.AddEffect("fx_a", 1);
         auto parked = MakeInScene("fx_a");
         w.Tick(1);
         w.Tick(0.1f);
         // The manager is not told: effect 1 is still registered and still in its list when the
         // next request arrives.
         SceneObject::DestroyImmediate(parked->GetEffectObj());
         auto made = MakeInScene("fx_a");
         ASSERT_TRUE(made);
         EXPECT_NE(made, parked);
         EXPECT_TRUE(made->GetEffectObj() != nullptr);
         // TakeFromCache found the instance missing and unregistered effect 1, so only the newly
         // made effect is counted.
         EXPECT_TRUE(w.M().GetEffect(1).expired());
         EXPECT_EQ(w.M().mEffectMap.Count(), 1);
     }},
    {"with the cache off a finished effect is destroyed instead of parked",
     [](EffectWorld& w) {
         w.AddEffect("fx_a", 1);
         w.M().cacheEffect = false;
         // Kept as a weak handle on purpose; an owning pointer here would keep it from expiring.
         EffectHandle e = MakeInScene("fx_a");
         const engine::Ref<SceneObject> obj = Lock(e)->GetEffectObj();
         w.Tick(1);
         // A single tick is enough: OnUpdate lists the dead effect and HandleDelete destroys it in
         // the same pass.
         w.Tick(0.1f);
         EXPECT_TRUE(e.expired());
         EXPECT_EQ(w.Parked("fx_a"), 0u);
         StepRuntime();
         EXPECT_FALSE(obj);
     }},
    {"a template without its script lives 2 s and is destroyed, not parked",
     [](EffectWorld& w) {
         // Built by hand, so that the root has no EffectScript to read a lifetime from.
         engine::TemplateBuilder b("Templates/FX/fx_bare");
         b.Root("fx_bare").Child("spark").Add("Particles");
         w.Register(b);
         EffectHandle e = MakeInScene("fx_bare");
         ASSERT_FALSE(e.expired());
         EXPECT_TRUE(w.console.Contains("Effect script component is null in fx_bare"));
         EXPECT_FLOAT_EQ(Lock(e)->LifeTime, 2);
         w.Tick(1.5f);
         // The temporary owner from Lock ends with the statement, so it does not delay the expiry
         // checked below.
         EXPECT_FALSE(Lock(e)->IsDead);
         w.Tick(0.5f);
         EXPECT_TRUE(Lock(e)->IsDead);
         w.Tick(0.1f);
         // The cache is on here, so the effect went through AddEffectToCache and was refused by
         // Disable.
         EXPECT_TRUE(e.expired());
         EXPECT_EQ(w.Parked("fx_bare"), 0u);
     }},
    {"a missing template logs and gives none",
     [](EffectWorld& w) {
         engine::AssetCatalog::Current().SetMissing("Templates/FX/fx_none");
         // Creation yields no instance, so Make returns before registering and the count stays 0.
         EXPECT_TRUE(w.M().CreateEffect("fx_none").expired());
         EXPECT_TRUE(w.console.Contains("Instantiate [fx_none] failed"));
         EXPECT_EQ(w.M().mEffectMap.Count(), 0);
     }},
    {"preloading parks one hidden instance per name not yet parked",
     [](EffectWorld& w) {
         w.AddEffect("fx_a", 1);
         w.AddEffect("fx_b", 1);
         engine::AssetCatalog::Current().SetMissing("Templates/FX/fx_none");
         MakeInScene("fx_a");
         w.Tick(1);
         w.Tick(0.1f);
         ASSERT_EQ(w.Parked("fx_a"), 1u);
         // fx_a is skipped because one is parked, fx_b is made, fx_none fails, and the second fx_b
         // finds the first one parked. That leaves two registered effects.
         w.M().PreLoadEffects({"fx_a", "fx_b", "fx_none", "fx_b"});
         EXPECT_EQ(w.Parked("fx_a"), 1u);
         EXPECT_EQ(w.Parked("fx_b"), 1u);
         EXPECT_EQ(w.M().mEffectMap.Count(), 2);
         auto b = MakeInScene("fx_b");
         ASSERT_TRUE(b);
         EXPECT_TRUE(b->GetEffectObj()->ActiveSelf());
         EXPECT_EQ(w.Parked("fx_b"), 0u);
     }},
    {"destroying all leaves nothing registered or parked",
     [](EffectWorld& w) {
         w.AddEffect("fx_a", 1);
         w.AddEffect("fx_loop", 1, true);
         // One effect will be parked and the other, looping, stays live, so both kinds are covered
         // by the single call.
         MakeInScene("fx_a");
         MakeInScene("fx_loop");
         w.Tick(1);
         w.Tick(0.1f);
         w.M().DestoryAllEffect();
         EXPECT_EQ(w.M().mEffectMap.Count(), 0);
         EXPECT_EQ(w.Parked("fx_a"), 0u);
         EXPECT_TRUE(w.M().mDeadEffects.empty());
     }},
};

TEST(EffectManagerTest, Lifecycle) {
    for (const auto& c : kLifecycle) {
        SCOPED_TRACE(c.name);
        // Static state outlives a row; without the reset, ids would carry on from the previous row
        // and checks such as "id is 1" would fail.
        engine::StaticResets::ResetAll();
        engine::test::ScopedRuntime runtime;
        // Declared after the runtime, so it is destroyed first, while the runtime still exists.
        EffectWorld world;
        c.run(world);
    }
}

TEST(EffectManagerTest, Placement) {
    EffectWorld w;
    w.AddEffect("fx_a");
    EffectManager& m = w.M();

    // Under a model of scale 2: its scale is cancelled unless inherited.
    SceneObject* model = SceneObject::Create("Model");
    // The uneven pair of scale 2 and a 30 degree turn makes both the cancelled scale and the
    // taken-over rotation visible in the checks.
    model->GetTransform()->SetLocalScale({2, 2, 2});
    model->GetTransform()->SetLocalEulerAngles({0, 0, 30});
    auto cancelled = Lock(m.CreateEffectToModel("fx_a", model, false, 1, std::nullopt, 1));
    auto inherited = Lock(m.CreateEffectToModel("fx_a", model, true, 1, Vector3{1, 2, 0}, 1));
    ASSERT_TRUE(cancelled && inherited);
    // 1 / 2 = 0.5 locally, which the model's scale of 2 brings back to 1.
    EXPECT_FLOAT_EQ(cancelled->GetTransform()->LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(inherited->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_EQ(cancelled->GetTransform()->Parent(), model->GetTransform());
    EXPECT_EQ(inherited->GetTransform()->LocalPosition(), (Vector3{1, 2, 0}));
    EXPECT_EQ(inherited->mOffPos, (Vector3{1, 2, 0}));
    EXPECT_NEAR(cancelled->GetTransform()->LocalEulerAngles().z, 30.0f, 1e-3);

    // A missing model is refused before anything is made.
    const int registered = m.mEffectMap.Count();
    EXPECT_TRUE(m.CreateEffectToModel("fx_a", engine::Ref<SceneObject>(), true, 1, std::nullopt, 1).expired());
    EXPECT_TRUE(w.console.Contains("fail game obj"));
    EXPECT_EQ(m.mEffectMap.Count(), registered);

    // "0" is no effect at all, silently.
    w.console.Clear();
    EXPECT_TRUE(m.CreateEffectToBone("0", model->GetTransform(), 1, std::nullopt, 1).expired());
    EXPECT_EQ(w.console.Size(), 0u);
    // A bone of world x scale 4 (2 under 2): the effect's scale cancels it.
    SceneObject* bone = SceneObject::Create("bone");
    bone->GetTransform()->SetParent(model->GetTransform(), false);
    bone->GetTransform()->SetLocalScale({2, 2, 2});
    auto onBone = Lock(m.CreateEffectToBone("fx_a", bone->GetTransform(), 3, Vector3{0, 1, 0}, 1));
    ASSERT_TRUE(onBone);
    EXPECT_EQ(onBone->GetTransform()->Parent(), bone->GetTransform());
    // 1 / (2 * 2) = 0.25.
    EXPECT_FLOAT_EQ(onBone->GetTransform()->LocalScale().x, 0.25f);
    EXPECT_EQ(onBone->GetTransform()->LocalPosition(), (Vector3{0, 1, 0}));
    EXPECT_EQ(onBone->GetTransform()->LocalRotation(), engine::Quaternion::identity);
    EXPECT_EQ(onBone->mOffScale, (Vector3{3, 3, 3}));

    // In the scene: under the effect node, placed as asked.
    auto inScene = Lock(m.CreateEffectToScene("fx_a", {5, 0, 0}, engine::Quaternion::identity, {2, 2, 2}, 1.5f));
    ASSERT_TRUE(inScene);
    EXPECT_EQ(inScene->GetTransform()->Parent(), SkeletonUnitRoot::Node(SkeletonUnitRoot::gameEffectNode));
    EXPECT_EQ(inScene->GetTransform()->LocalPosition(), (Vector3{5, 0, 0}));
    EXPECT_EQ(inScene->GetTransform()->LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_FLOAT_EQ(inScene->PlaySpeed, 1.5f);

    // Parameters.
    EXPECT_FALSE(inScene->GetParam("never").has_value());
    inScene->AddParam("hits", 1);
    // The same key again replaces the value, so the count below stays 1.
    inScene->AddParam("hits", 2);
    EXPECT_EQ(std::any_cast<int>(inScene->GetParam("hits")), 2);
    EXPECT_EQ(inScene->GetParamCount(), 1);

    // The report lists the parents of the live effects only.
    inherited->SetDead();
    const std::string info = m.Infomation();
    // rfind from position 0 matches only at the very start, so this is a starts-with test.
    EXPECT_EQ(info.rfind("VFXManager:", 0), 0u);
    EXPECT_NE(info.find("\n[ProgramRoot]/[GameEffectNode]"), std::string::npos);
    EXPECT_NE(info.find("\nModel/bone"), std::string::npos);
    EXPECT_EQ(info.find("[GameObjectPool]/VFx"), std::string::npos);

    // A handle to a destroyed effect reads empty.
    EffectHandle handle = inScene;
    const int id = inScene->mID;
    // The test's own reference has to go first, or the handle would still find the effect after
    // DestroyEffect.
    inScene.reset();
    m.DestroyEffect(id);
    EXPECT_TRUE(handle.expired());
    m.DestroyEffect(id);  // no longer registered: nothing

    m.DestoryAllEffect();
    EXPECT_EQ(m.Infomation(), "VFXManager:");
}

TEST(EffectManagerTest, AnEffectSoundPlaysOnceThroughTheEffectsChannel) {
    EffectWorld w;
    w.AddEffect("fx_sound", 1, false, "Untagged", [](engine::TemplateBuilder::NodeRef& root) { root.Add("EffectSound"); });
    // The player asks for the clip under its full path, while the source's clip below supplies
    // only the short name "hit".
    engine::AssetCatalog::Current().Register(std::make_shared<engine::SoundClip>("Sound/Sfx/hit"));
    auto clip = std::make_shared<engine::SoundClip>("Clips/hit");

    auto e = MakeInScene("fx_sound");
    // Added before StepRuntime, because EffectSound looks for the source once, when it starts.
    ASSERT_TRUE(e);
    // The source is there before the first frame, as a template's would be.
    auto* source = e->GetEffectObj()->AddComponent<engine::SoundSource>();
    source->SetClip(clip);
    StepRuntime();
    auto* sound = e->GetEffectObj()->GetComponent<EffectSound>();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->SoundName(), "hit");
    // The source itself is switched off, leaving the audio player as the one that sounds.
    EXPECT_FALSE(source->Enabled());
    const auto requests = [] {
        int n = 0;
        // Each comparison adds 0 or 1, so this counts the busy channels playing that clip.
        for (const auto* ch : AudioPlayer::ChannelManager().BusyList()) n += ch->Param()->Name() == "Sound/Sfx/hit";
        return n;
    };
    EXPECT_EQ(requests(), 1);

    // Parked and reused: no second play.
    w.Tick(1);
    w.Tick(0.1f);
    auto again = MakeInScene("fx_sound");
    EXPECT_EQ(again, e);
    // Gives a second start the chance to happen; a reused instance keeps its components, and a
    // script starts only once.
    StepRuntime();
    EXPECT_EQ(requests(), 1);
}

}  // namespace EffectManager_test
