/*
 * Drives a test runtime frame by frame and checks hook order, destruction, handles, scene loads,
 * lookups, type registration and layers. Scripts append to one shared log, which is compared with
 * the expected sequence. Work that the runtime defers, such as a destroy or a scene load, shows
 * only after a step, so tests of it look at the state both before and after one. Failures that
 * should be reported are read back through a console capture, which has to exist before the call
 * that logs.
 */
#include "engine/objects/SceneObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "support/ConsoleCapture.h"
#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Layers.h"
#include "engine/objects/Scenes.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/TypeRegistry.h"
#include "support/ScopedRuntime.h"

namespace engine {
namespace SceneObject_test {

// Outlives the runtimes, so a test that compares the whole log must start with it empty;
// LifecycleTest clears it in SetUp.
std::vector<std::string> g_log;

// Records every lifecycle hook as "<name>:<hook>".
struct Recorder : Script {
    std::string name = "r";
    void Note(const char* hook) { g_log.push_back(name + ":" + hook); }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnFrame(float) override { Note("frame"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
};

Runtime& Rt() { return test::CurrentTestRuntime(); }
void Frame() { Rt().Step(1.0 / 30.0); }

class LifecycleTest : public testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
};

// One row of the table test: act runs in a runtime of its own, expected is the whole log
// afterwards, and name labels a failure.
struct LifecycleCase {
    const char* name;
    std::function<void()> act;
    std::vector<std::string> expected;
};

TEST_F(LifecycleTest, HookOrderAndCounts) {
    std::vector<LifecycleCase> cases = {
        {"add to an active object, then a frame",
         [] {
             SceneObject::Create("a")->AddComponent<Recorder>();
             // The marker separates what AddComponent did before returning from what the frame
             // did: created and enabled fall before it, started and frame after it.
             g_log.push_back("--");
             Frame();
         },
         {"r:created", "r:enabled", "--", "r:started", "r:frame"}},
        {"add to an inactive object wakes it on first activation",
         [] {
             auto* o = SceneObject::Create("a");
             // Deactivated before the component is added, so neither AddComponent nor the first
             // frame logs a thing. The hooks wait for SetActive(true).
             o->SetActive(false);
             o->AddComponent<Recorder>();
             Frame();
             g_log.push_back("--");
             o->SetActive(true);
             Frame();
         },
         {"--", "r:created", "r:enabled", "r:started", "r:frame"}},
        {"deactivate and reactivate: no second created or started",
         [] {
             auto* o = SceneObject::Create("a");
             o->AddComponent<Recorder>();
             Frame();
             o->SetActive(false);
             // A frame while inactive adds no entry. The third frame then logs only r:frame, since
             // started already ran in the first.
             Frame();
             o->SetActive(true);
             Frame();
         },
         {"r:created", "r:enabled", "r:started", "r:frame", "r:disabled", "r:enabled", "r:frame"}},
        {"a parent's deactivation reaches the child",
         [] {
             auto* parent = SceneObject::Create("p");
             auto* child = SceneObject::Create("c");
             child->GetTransform()->SetParent(parent->GetTransform());
             child->AddComponent<Recorder>();
             parent->SetActive(false);
             // The child's own flag stays true; only its effective state follows the parent.
             EXPECT_TRUE(child->ActiveSelf());
             EXPECT_FALSE(child->ActiveInHierarchy());
             Frame();
         },
         {"r:created", "r:enabled", "r:disabled"}},
        {"disable and enable the component",
         [] {
             auto* r = SceneObject::Create("a")->AddComponent<Recorder>();
             // Disabled before its first frame, so the queued start is held back: the first Frame
             // logs nothing and started comes in the second, after the second enabled.
             r->SetEnabled(false);
             Frame();
             r->SetEnabled(true);
             Frame();
         },
         {"r:created", "r:enabled", "r:disabled", "r:enabled", "r:started", "r:frame"}},
        {"destroy is deferred to the end of the frame; disabled comes before destroyed",
         [] {
             auto* o = SceneObject::Create("a");
             o->AddComponent<Recorder>();
             Frame();
             SceneObject::Destroy(o);
             g_log.push_back("--");
             Frame();
             // A further frame, which would add entries if the destroyed script were still being
             // run.
             Frame();
         },
         // The first fixed step's destroy pass takes it, before the frame hooks.
         {"r:created", "r:enabled", "r:started", "r:frame", "--", "r:disabled", "r:destroyed"}},
        {"a destroy asked for in a frame hook lets the rest of the frame run",
         [] {
             auto* o = SceneObject::Create("a");
             o->AddComponent<Recorder>();
             struct Killer : Script {
                 void OnFrame(float) override {
                     // The request doesn't cut the frame short: asked is logged after it, and
                     // disabled and destroyed follow when the destroy pass runs.
                     SceneObject::Destroy(SceneObject::Find("a"));
                     g_log.push_back("asked");
                 }
             };
             SceneObject::Create("k")->AddComponent<Killer>();
             Frame();
         },
         {"r:created", "r:enabled", "r:started", "r:frame", "asked", "r:disabled", "r:destroyed"}},
        {"immediate destroy acts at once",
         [] {
             auto* o = SceneObject::Create("a");
             o->AddComponent<Recorder>();
             // Both closing hooks run before this returns, so they stand ahead of the marker and
             // the later frame adds nothing.
             SceneObject::DestroyImmediate(o);
             g_log.push_back("--");
             Frame();
         },
         {"r:created", "r:enabled", "r:disabled", "r:destroyed", "--"}},
        {"destroying an inactive object: destroyed without disabled",
         [] {
             auto* o = SceneObject::Create("a");
             o->AddComponent<Recorder>();
             o->SetActive(false);
             // The single r:disabled in the expected log comes from SetActive above. The destroy
             // itself adds only r:destroyed, because the script is no longer enabled in the
             // hierarchy.
             SceneObject::DestroyImmediate(o);
         },
         {"r:created", "r:enabled", "r:disabled", "r:destroyed"}},
        {"a component never created gets no destroyed hook",
         [] {
             auto* o = SceneObject::Create("a");
             o->SetActive(false);
             // The object is inactive, so created never runs, and a script that was never created
             // is not told of its destruction either. The log stays empty.
             o->AddComponent<Recorder>();
             SceneObject::DestroyImmediate(o);
         },
         {}},
        {"destroying one component leaves the object",
         [] {
             auto* o = SceneObject::Create("a");
             auto* r = o->AddComponent<Recorder>();
             // Deferred, so started still runs in the next frame, but the component is gone before
             // the frame hooks: the expected log has no r:frame.
             SceneObject::Destroy(r);
             Frame();
             EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
             EXPECT_NE(SceneObject::Find("a"), nullptr);
         },
         {"r:created", "r:enabled", "r:started", "r:disabled", "r:destroyed"}},
    };
    for (auto& c : cases) {
        // A new runtime for each case keeps an object such as "a" from turning up in the next
        // case's lookups and frames. The log is cleared after that, which also drops entries left
        // from the previous case.
        test::ScopedRuntime rt;
        g_log.clear();
        c.act();
        EXPECT_EQ(g_log, c.expected) << c.name;
    }
}

struct LateRecorder : Recorder {
    // Set in the constructor, before AddComponent runs any hook, so even the first entry reads
    // late:created.
    LateRecorder() { name = "late"; }
};

// Adds a new recorder from inside its own frame hook.
struct Spawner : Script {
    bool spawned = false;
    void OnFrame(float) override {
        // Without this guard each frame would add another recorder and the second frame's log
        // would not match.
        if (spawned) return;
        spawned = true;
        SceneObject::Create("late")->AddComponent<LateRecorder>();
    }
};

// AddComponent runs created and enabled at once, even inside a frame pass, while started and the
// first frame hook wait for the next Frame.
TEST_F(LifecycleTest, ComponentCreatedDuringAPassStartsInALaterPass) {
    SceneObject::Create("s")->AddComponent<Spawner>();
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"late:created", "late:enabled"}));
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"late:created", "late:enabled", "late:started", "late:frame"}));
}

// Destroys its own object from its frame hook, then keeps using itself.
struct SelfDestroyer : Script {
    int frames = 0;
    void OnFrame(float) override {
        ++frames;
        SceneObject::DestroyImmediate(Owner());
        // Runs after the owner has been destroyed. Name() must still give "self", so the object's
        // storage has to last until the hook returns.
        g_log.push_back("still here: " + Name());
    }
};

TEST_F(LifecycleTest, AnObjectMayDestroyItselfInsideItsOwnHook) {
    auto* s = SceneObject::Create("self")->AddComponent<SelfDestroyer>();
    // Taken while the script is alive. After the frame the test asks this handle and no longer
    // touches the raw pointer.
    Ref<SelfDestroyer> ref(s);
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"still here: self"}));
    EXPECT_FALSE(ref);
    Frame();
    // Still one entry after a second frame: the destroyed script's hook is not called again.
    EXPECT_EQ(g_log.size(), 1u);
}

struct Thrower : Script {
    void OnFrame(float) override { throw std::runtime_error("boom in frame"); }
};

TEST_F(LifecycleTest, AFailingHookIsLoggedAndTheOthersRun) {
    test::ConsoleCapture capture;
    // Added ahead of the recorder, so r:frame as the last entry shows that the pass went on after
    // the throw. The logged exception must hold both the message and the object's name.
    SceneObject::Create("bad")->AddComponent<Thrower>();
    SceneObject::Create("good")->AddComponent<Recorder>();
    Frame();
    EXPECT_TRUE(capture.Contains("boom in frame", LogKind::Exception));
    EXPECT_TRUE(capture.Contains("bad", LogKind::Exception));
    EXPECT_EQ(g_log.back(), "r:frame");
}

TEST(Handles, ReadEmptyAfterDeathAndStayUsableAsKeys) {
    auto* o = SceneObject::Create("target");
    Ref<SceneObject> ref(o);
    Ref<SceneObject> copy = ref;
    Ref<Transform> transform(o->GetTransform());
    std::unordered_map<Ref<SceneObject>, int> map{{ref, 7}};
    // Taken while the target lives, to be compared after its death. A hash that changed would lose
    // the map entry stored under this handle.
    std::size_t hashBefore = std::hash<Ref<SceneObject>>{}(ref);

    EXPECT_TRUE(ref);
    SceneObject::Destroy(o);
    // Between the request and the destroy pass a handle is both pending and still true.
    EXPECT_TRUE(ref.IsDestroyPending());
    EXPECT_TRUE(ref);  // deferred
    test::CurrentTestRuntime().Step(1.0 / 30);

    EXPECT_FALSE(ref);
    EXPECT_FALSE(transform);
    // A dead handle tests false but is not null: IsNull tells one that lost its target from one
    // that never had any.
    EXPECT_FALSE(ref.IsNull());
    EXPECT_EQ(ref, copy);
    EXPECT_EQ(std::hash<Ref<SceneObject>>{}(ref), hashBefore);
    // Looked up through the copy, so equality and hash must both hold for two dead handles to the
    // same object.
    EXPECT_EQ(map.at(copy), 7);
    // Get throws on a dead or an empty handle, whereas TryGet gives null for the caller to test.
    EXPECT_THROW(ref.Get(), DeadObjectError);
    EXPECT_EQ(ref.TryGet(), nullptr);

    Ref<SceneObject> never;
    EXPECT_TRUE(never.IsNull());
    EXPECT_NE(never, ref);
    EXPECT_EQ(never, Ref<SceneObject>(nullptr));
    EXPECT_THROW(never.Get(), DeadObjectError);
}

TEST(Handles, ConvertBetweenTypes) {
    auto* r = SceneObject::Create("a")->AddComponent<Recorder>();
    Ref<Recorder> typed(r);
    Ref<Script> base = typed;
    EXPECT_EQ(base, typed);
    EXPECT_EQ(base.As<Recorder>().TryGet(), r);
    // The script is a Recorder, not a Thrower, so the conversion gives a null handle instead of a
    // wrongly typed one.
    EXPECT_TRUE(base.As<Thrower>().IsNull());
}

TEST(Scenes, ProgramRootSurvivesALoadAndTheRestDies) {
    Scenes::Register("Title", [] { SceneObject::Create("TitleRoot"); });
    auto* root = SceneObject::Create("[ProgramRoot]");
    auto* a = SceneObject::Create("Coro");
    auto* b = SceneObject::Create("Audio");
    a->GetTransform()->SetParent(root->GetTransform());
    b->GetTransform()->SetParent(root->GetTransform());
    // Called on the root alone. Its two children are already parented to it and must survive with
    // it, while Loose stays behind in the scene that gets replaced.
    root->KeepAcrossLoads();
    auto* loose = SceneObject::Create("Loose");
    Ref<SceneObject> looseRef(loose), aRef(a), bRef(b), rootRef(root);
    std::unordered_map<Ref<SceneObject>, std::string> names{{looseRef, "loose"}};

    int loadedSignals = 0;
    auto sub = Scenes::SceneLoaded().AddListener(
        [&](const std::string& name, LoadSceneMode) { loadedSignals += name == "Title" ? 1 : 100; });
    Scenes::Load("Title");
    EXPECT_EQ(Scenes::Active(), "Untitled");  // takes effect at the end of the frame
    EXPECT_TRUE(looseRef);
    test::CurrentTestRuntime().Step(1.0 / 30);

    EXPECT_EQ(Scenes::Active(), "Title");
    EXPECT_EQ(loadedSignals, 1);
    EXPECT_TRUE(rootRef && aRef && bRef);
    EXPECT_EQ(root->GetTransform()->ChildCount(), 2);
    EXPECT_EQ(root->OwnerScene(), "DontDestroyOnLoad");
    EXPECT_EQ(a->OwnerScene(), "DontDestroyOnLoad");
    EXPECT_FALSE(looseRef);
    // The dead handle still works as a key, so data stored under it can be found after the load.
    EXPECT_EQ(names.at(looseRef), "loose");
    ASSERT_NE(SceneObject::Find("TitleRoot"), nullptr);
    EXPECT_EQ(SceneObject::Find("TitleRoot")->OwnerScene(), "Title");
    EXPECT_EQ(SceneObject::Find("[ProgramRoot]/Coro"), a);
}

TEST(Scenes, AsyncLoadReportsProgressAndUnloadKeepsTheLastScene) {
    Scenes::Register("GameMain", [] { SceneObject::Create("Main"); });
    Scenes::Register("Extra", [] { SceneObject::Create("ExtraRoot"); });
    auto op = Scenes::LoadAsync("GameMain");
    EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
    EXPECT_FALSE(op->IsDone());
    int completed = 0;
    // A failure would count 100, so 1 means a single completion without failure.
    auto sub = op->Completed.AddListener([&](AsyncOp& o) { completed += o.Failed() ? 100 : 1; });
    // Holds the load short of activation: after three frames progress stands at 0.9 and the
    // operation is not done. Once allowed again, a single step completes it.
    op->SetAllowSceneActivation(false);
    test::CurrentTestRuntime().StepFrames(3);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    op->SetAllowSceneActivation(true);
    test::CurrentTestRuntime().Step(1.0 / 30);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Scenes::Active(), "GameMain");

    EXPECT_FALSE(Scenes::Unload("GameMain"));  // the only loaded scene
    // An additive load leaves GameMain loaded and active, unlike the replacing load in the test
    // above.
    Scenes::Load("Extra", LoadSceneMode::Additive);
    test::CurrentTestRuntime().Step(1.0 / 30);
    EXPECT_EQ(Scenes::Loaded(), (std::vector<std::string>{"GameMain", "Extra"}));
    EXPECT_EQ(Scenes::Active(), "GameMain");
    EXPECT_TRUE(Scenes::Unload("Extra"));
    // No step is needed first, as the lookup passes over objects that are dead or being destroyed.
    EXPECT_EQ(SceneObject::Find("ExtraRoot"), nullptr);
    EXPECT_NE(SceneObject::Find("Main"), nullptr);

    test::ConsoleCapture capture;
    // An unregistered name gives an operation that is already done and failed, with no step run,
    // so a caller waiting on it is not left hanging.
    auto bad = Scenes::LoadAsync("Nowhere");
    EXPECT_TRUE(bad->IsDone());
    EXPECT_TRUE(bad->Failed());
    EXPECT_TRUE(capture.Contains("Nowhere", LogKind::Error));
}

TEST(Lookups, FindSeesActiveObjectsAndTransformFindSeesAll) {
    auto* root = SceneObject::Create("Canvas");
    auto* panel = SceneObject::Create("b c (1)");
    auto* leaf = SceneObject::Create("d");
    panel->GetTransform()->SetParent(root->GetTransform());
    leaf->GetTransform()->SetParent(panel->GetTransform());
    leaf->SetTag("Player");
    leaf->AddComponent<Recorder>();

    EXPECT_EQ(SceneObject::Find("d"), leaf);
    EXPECT_EQ(SceneObject::Find("Canvas/b c (1)/d"), leaf);
    EXPECT_EQ(SceneObject::Find("/Canvas/b c (1)/d"), leaf);
    // The leading '/' asks for a root, but this panel has Canvas as its parent. Without the slash,
    // the same path may start at any depth and matches.
    EXPECT_EQ(SceneObject::Find("/b c (1)/d"), nullptr);
    EXPECT_EQ(SceneObject::Find("b c (1)/d"), leaf);
    EXPECT_EQ(SceneObject::FindWithTag("Player"), leaf);
    EXPECT_EQ(SceneObject::FindComponent<Recorder>(), leaf->GetComponent<Recorder>());
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), leaf->GetComponent<Recorder>());
    // The search upward begins at the object itself, so the leaf's own transform is found before a
    // parent's.
    EXPECT_EQ(leaf->GetComponentInParent<Transform>(), leaf->GetTransform());

    // Only the panel is switched off. The leaf's own flag stays true, yet the default lookups lose
    // it because they stop at an inactive ancestor.
    panel->SetActive(false);
    EXPECT_EQ(SceneObject::Find("d"), nullptr);
    EXPECT_EQ(SceneObject::FindWithTag("Player"), nullptr);
    EXPECT_EQ(SceneObject::FindComponent<Recorder>(), nullptr);
    EXPECT_NE(SceneObject::FindComponent<Recorder>(true), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 1u);
    // Relative to this transform and not limited to active objects, so it finds the leaf that
    // SceneObject::Find no longer sees.
    EXPECT_EQ(root->GetTransform()->Find("b c (1)/d"), leaf->GetTransform());
    EXPECT_EQ(root->GetTransform()->Find("b c (1)/x"), nullptr);
}

TEST(Lookups, DeferredDestroyStaysCountedUntilTheEndOfTheFrame) {
    auto* list = SceneObject::Create("list");
    for (int i = 0; i < 3; ++i) SceneObject::Create("row" + std::to_string(i))->GetTransform()->SetParent(list->GetTransform());
    SceneObject::Destroy(list->GetTransform()->GetChild(0)->Owner());
    EXPECT_EQ(list->GetTransform()->ChildCount(), 3);
    // With true, the child awaiting destruction is left out, giving 2 of the 3 that the plain
    // count still reports.
    EXPECT_EQ(list->GetTransform()->ChildCount(true), 2);
    test::CurrentTestRuntime().Step(1.0 / 30);
    EXPECT_EQ(list->GetTransform()->ChildCount(), 2);
    // row0 is gone, so the later rows move down and row1 takes index 0.
    EXPECT_EQ(list->GetTransform()->GetChild(0)->Owner()->Name(), "row1");

    test::ConsoleCapture capture;
    EXPECT_EQ(list->GetTransform()->GetChild(5), nullptr);
    EXPECT_TRUE(capture.Contains("out of range", LogKind::Error));
}

TEST(Lookups, EditModeDestroyActsAtOnce) {
    RuntimeConfig config;
    config.isPlaying = false;
    test::ScopedRuntime rt(config);
    Ref<SceneObject> o(SceneObject::Create("x"));
    // No step follows, so the empty handle shows that outside play mode the destroy is complete
    // when the call returns.
    SceneObject::Destroy(o);
    EXPECT_FALSE(o);
}

TEST(Lookups, DelayedDestroyWaitsScaledSeconds) {
    Ref<SceneObject> o(SceneObject::Create("x"));
    SceneObject::Destroy(o, 1.0f);
    // 0.9 s is short of the 1 s delay and the next 0.2 s brings the total to 1.1 s, so the two
    // checks fall on either side of it.
    test::CurrentTestRuntime().RunFor(0.9);
    EXPECT_TRUE(o);
    test::CurrentTestRuntime().RunFor(0.2);
    EXPECT_FALSE(o);
}

TEST(Registry, AddComponentByNameUsesTheRegisteredFactory) {
    auto& types = test::CurrentTestRuntime().Types();
    types.Register<Script>("Script", "Engine.Script");
    types.Register<Recorder>("Recorder", "Test.Recorder").Base<Script>().Field("name", &Recorder::name);
    auto* o = SceneObject::Create("a");
    // Uses the second registered name, while TypeName reports the first; Find below takes the
    // first as well.
    auto* c = o->AddComponent("Test.Recorder");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->TypeName(), "Recorder");
    EXPECT_EQ(g_log.back(), "r:enabled");
    const TypeInfo* info = types.Find("Recorder");
    EXPECT_TRUE(TypeRegistry::IsA(info, types.Find("Script")));
    // An exact comparison: Recorder overrides OnFrame, and a flag for another kind of tick would
    // fail here.
    EXPECT_EQ(info->tickFlags, TickFrame);
    // The setter takes the component through its base type, yet must write the field declared in
    // Recorder.
    info->FindField("name")->set(*c, ReflectValue(std::string("renamed")));
    EXPECT_EQ(static_cast<Recorder*>(c)->name, "renamed");

    test::ConsoleCapture capture;
    EXPECT_EQ(o->AddComponent("Nope"), nullptr);
    EXPECT_TRUE(capture.Contains("Nope", LogKind::Error));
}

}  // namespace SceneObject_test
}  // namespace engine

namespace engine {
namespace SceneObject_test {

// Publishes itself from the created hook, so the slot is filled by the time AddComponent returns
// on an active object. The slot is static and outlives the object, and this type has no code to
// empty it.
struct Singleton : Script {
    static inline InstanceSlot<Singleton> Instance;
    void OnCreated() override { Instance.Set(this); }
};

TEST(InstanceSlots, ReadEmptyOnceTheInstanceDies) {
    auto* o = SceneObject::Create("single");
    o->AddComponent<Singleton>();
    ASSERT_TRUE(Singleton::Instance);
    EXPECT_EQ(Singleton::Instance.Get(), o->GetComponent<Singleton>());
    SceneObject::DestroyImmediate(o);
    // Nothing in Singleton reset the slot, so it must notice the death of its target by itself.
    EXPECT_FALSE(Singleton::Instance);
    EXPECT_EQ(Singleton::Instance.Get(), nullptr);
}

TEST(LayersTable, KnownNamesAndRefusals) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("Nothing"), -1);
    Layers::SetName(8, "Cards");
    EXPECT_EQ(Layers::NameToLayer("Cards"), 8);
    auto* o = SceneObject::Create("x");
    test::ConsoleCapture capture;
    // The first value above the range 0-31. It is refused with an error and the layer keeps its
    // default of 0.
    o->SetLayer(32);
    EXPECT_EQ(o->Layer(), 0);
    EXPECT_TRUE(capture.Contains("out of range", LogKind::Error));
}

}  // namespace SceneObject_test
}  // namespace engine
