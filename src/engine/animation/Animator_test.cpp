/*
 * Runs an Animator on a real object through whole runtime frames and compares the state it ends in
 * and the calls its events made. The fixture writes a small state machine to a temporary folder,
 * loads it through the asset catalog and registers the receiving scripts. The receivers append to
 * one shared list, which keeps the order of calls across scripts. Parameter changes show in the
 * state after a frame is stepped, since transitions are checked there, while Play shows at once.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/AnimatorLog.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/TypeRegistry.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"
#include "support/TempFolder.h"

namespace engine {
namespace Animator_test {

// At 0.1 s a frame the 0.5 s attack takes five frames: bang falls in the first, whoo in the
// second, the event without a receiver in the third and land in the fifth.
constexpr double kAnimatorFrame = 0.1;

// An object's script that takes the animation events, and records them.
struct Receiver : Script {
    // Points at the test's list and must be set before an event fires, because the methods use it
    // unchecked.
    std::vector<std::string>* calls = nullptr;
    std::string tag;
    void bang(std::int32_t n) { calls->push_back(tag + "bang " + std::to_string(n)); }
    void whoo(std::string s) { calls->push_back(tag + "whoo " + s); }
    void land() { calls->push_back(tag + "land"); }
};
struct OtherReceiver : Script {
    std::vector<std::string>* calls = nullptr;
    void bang(std::int32_t n) { calls->push_back("other bang " + std::to_string(n)); }
};

// idle loops; ATK (from any state) plays "attack", which returns to idle at its end; the bool "撞击中" moves
// idle to "hurt" and back; "生命" below 1 leads to "dead".
constexpr const char* kFighter = R"({"format":"engine-states","version":1,
  "parameters":[{"name":"ATK","kind":"trigger"},{"name":"撞击中","kind":"bool"},
                {"name":"生命","kind":"int","default":3},{"name":"speed","kind":"float","default":1}],
  "layers":[{"name":"Base","default":"idle",
    "states":[{"name":"idle","length":1.0,"loop":true},
              {"name":"attack","length":0.5,"events":[{"time":0.45,"method":"land"},
                                                      {"time":0.1,"method":"bang","arg":3},
                                                      {"time":0.2,"method":"whoo","arg":"x"},
                                                      {"time":0.3,"method":"nobody"}]},
              {"name":"hurt","length":0.4,"loop":true},
              {"name":"dead","length":1.0}],
    "transitions":[{"from":"any","to":"attack","conditions":[{"param":"ATK","op":"trigger"}]},
                   {"from":"attack","to":"idle","exitTime":1.0},
                   {"from":"idle","to":"hurt","conditions":[{"param":"撞击中","op":"true"}]},
                   {"from":"hurt","to":"idle","conditions":[{"param":"撞击中","op":"false"}]},
                   {"from":"any","to":"dead","conditions":[{"param":"生命","op":"lt","value":1}]}]}]})";

// Each test gets a new fixture, and so a new folder, object and call list. The raw pointers do not
// own what they point at and dangle once a test destroys the object.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder.Path() / "Anim");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the catalog is pointed at the folder.
        std::ofstream(folder.Path() / "Anim" / "Fighter.states.json", std::ios::binary) << kFighter;
        AssetCatalog::Current().SetFolder(folder.Path().string());
        auto& types = TypeRegistry::Current();
        // Events find their methods by the names registered here, so a method left out would count
        // as having no receiver.
        types.Register<Receiver>("Receiver").Method("bang", &Receiver::bang).Method("whoo", &Receiver::whoo)
            .Method("land", &Receiver::land);
        types.Register<OtherReceiver>("OtherReceiver").Method("bang", &OtherReceiver::bang);

        object = SceneObject::Create("Fighter");
        receiver = object->AddComponent<Receiver>();
        receiver->calls = &calls;
        animator = object->AddComponent<Animator>();
        animator->controller = Assets::Load<StateMachineAsset>("Anim/Fighter");
        ASSERT_NE(animator->controller, nullptr);
    }
    void Frame(int n = 1) { rt.StepFrames(n, kAnimatorFrame); }
    // Empty when the animator has no state, as after its controller is set to null.
    std::string State() const { return animator->CurrentState().name; }

    Runtime& rt = test::CurrentTestRuntime();
    test::TempFolder folder;
    SceneObject* object = nullptr;
    Receiver* receiver = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> calls;
};

// The steps form one run, each starting from the state and parameters the one before left, so
// their order matters. For the attack, the frame that takes ATK enters it at time 0, three frames
// bring it to 0.3 s, and two more reach 0.5 s, its exit time, where it returns to idle.
TEST_F(AnimatorTest, FollowsTriggersBoolsAndIntsThroughTheTransitions) {
    struct Step {
        const char* what;
        std::function<void(Animator&)> act;
        int frames;
        const char* state;
    };
    const Step steps[] = {
        {"starts in the default state", [](Animator&) {}, 1, "idle"},
        {"a trigger from any state", [](Animator& a) { a.SetTrigger("ATK"); }, 1, "attack"},
        {"the trigger was used up: the attack runs on", [](Animator&) {}, 3, "attack"},
        {"the exit time returns to idle", [](Animator&) {}, 2, "idle"},
        {"a bool true", [](Animator& a) { a.SetBool("撞击中", true); }, 1, "hurt"},
        {"stays while it holds", [](Animator&) {}, 5, "hurt"},
        {"a bool false", [](Animator& a) { a.SetBool("撞击中", false); }, 1, "idle"},
        {"an int compare, by id", [](Animator& a) { a.SetInteger(Animator::Hash("生命"), 0); }, 1, "dead"},
        {"a trigger reset before the frame does nothing",
         [](Animator& a) {
             a.SetTrigger("ATK");
             a.ResetTrigger("ATK");
         },
         2, "dead"},
    };
    for (const auto& s : steps) {
        s.act(*animator);
        Frame(s.frames);
        EXPECT_EQ(State(), s.state) << s.what;
    }
    EXPECT_EQ(animator->GetInteger("生命"), 0);
    EXPECT_FALSE(animator->GetBool("撞击中"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1.0f);
}

// The asset lists land before bang, so the expected order shows that events go by time and not by
// their place in the file.
TEST_F(AnimatorTest, FiresAnimationEventsInTimeOrderIntoEveryScriptThatHasTheMethod) {
    auto* other = object->AddComponent<OtherReceiver>();
    other->calls = &calls;
    receiver->tag = "r ";
    test::ConsoleCapture console;
    animator->Play("attack");
    Frame(1);  // (0, 0.1]: bang
    EXPECT_EQ(calls, (std::vector<std::string>{"r bang 3", "other bang 3"}));
    Frame(4);  // 0.2 whoo, 0.3 nobody (a warning), 0.45 land at the frame ending 0.5
    // The other script has no whoo or land, so nothing is added for it. Land is there although the
    // state ends in the same frame, because events fire before transitions are checked.
    EXPECT_EQ(calls, (std::vector<std::string>{"r bang 3", "other bang 3", "r whoo x", "r land"}));
    EXPECT_TRUE(console.Contains("\"nobody\" has no receiver", LogKind::Warning));
    EXPECT_EQ(State(), "idle");
}

// 0.8 of 0.5 s starts the state at 0.4 s, past the events at 0.1, 0.2 and 0.3, which must not fire
// late.
TEST_F(AnimatorTest, PlaysFromANormalizedTimeAndSkipsTheEventsBeforeIt) {
    animator->Play("attack", -1, 0.8f);
    const auto info = animator->CurrentState();
    EXPECT_EQ(info.name, "attack");
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.8f);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    Frame(1);  // 0.4 → 0.5: only the event at 0.45 remains, and the state ends
    EXPECT_EQ(calls, (std::vector<std::string>{"land"}));
    EXPECT_EQ(State(), "idle");
}

// Fifteen frames are 1.5 s of a 1 s loop, so the result is 1.5 and not wrapped to 0.5. At speed 2,
// five more frames add 1.0 instead of 0.5, giving 2.5.
TEST_F(AnimatorTest, LoopingStateReportsWholeLoopsInItsNormalizedTime) {
    Frame(15);
    EXPECT_EQ(State(), "idle");
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 1.5f, 1e-4f);
    animator->speed = 2;
    Frame(5);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 2.5f, 1e-4f);
}

TEST_F(AnimatorTest, RestartsFromTheDefaultsWhenEnabledOrReactivated) {
    struct Case {
        const char* what;
        std::function<void(Animator&)> off;
        std::function<void(Animator&)> on;
    };
    const Case cases[] = {
        {"component", [](Animator& a) { a.SetEnabled(false); }, [](Animator& a) { a.SetEnabled(true); }},
        {"object", [](Animator& a) { a.Owner()->SetActive(false); }, [](Animator& a) { a.Owner()->SetActive(true); }},
    };
    for (const auto& c : cases) {
        animator->SetBool("撞击中", true);
        // 2 differs from the default 3, so the reset can be seen, yet it is not below 1, which
        // would lead to dead.
        animator->SetInteger("生命", 2);
        Frame(3);
        ASSERT_EQ(State(), "hurt") << c.what;
        c.off(*animator);
        Frame(2);
        EXPECT_EQ(State(), "hurt") << c.what << ": a disabled animator does not move";
        c.on(*animator);
        // No frame runs between switching on and these checks, so the defaults must be back at
        // once.
        EXPECT_EQ(State(), "idle") << c.what;
        EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.0f) << c.what;
        EXPECT_FALSE(animator->GetBool("撞击中")) << c.what;
        EXPECT_EQ(animator->GetInteger("生命"), 3) << c.what;
    }
}

TEST_F(AnimatorTest, UnknownStatesParametersAndKindsWarnAndChangeNothing) {
    // Hurt returns to idle while this bool is false, so without it the last frame would leave hurt
    // whatever the refused calls did.
    animator->SetBool("撞击中", true);
    animator->Play("hurt");
    struct Case {
        const char* what;
        std::function<void(Animator&)> act;
        const char* warning;
    };
    const Case cases[] = {
        {"unknown state", [](Animator& a) { a.Play("nope"); }, "state nope could not be found"},
        {"unknown state id", [](Animator& a) { a.Play(12345); }, "state id 12345 could not be found"},
        {"unknown layer", [](Animator& a) { a.Play("idle", 3); }, "layer 3 does not exist"},
        {"unknown trigger", [](Animator& a) { a.SetTrigger("nope"); }, "parameter nope does not exist"},
        {"bool set as a trigger", [](Animator& a) { a.SetTrigger("撞击中"); }, "is a bool, not a trigger"},
        {"trigger set as a bool", [](Animator& a) { a.SetBool("ATK", true); }, "is a trigger, not a bool"},
        {"unknown float", [](Animator& a) { a.SetFloat("nope", 1); }, "SetFloat: parameter nope does not exist"},
        {"unknown int read", [](Animator& a) { EXPECT_EQ(a.GetInteger("nope"), 0); }, "GetInteger: parameter nope"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so a warning from an earlier one cannot satisfy a later
        // one.
        test::ConsoleCapture console;
        c.act(*animator);
        EXPECT_TRUE(console.Contains(c.warning, LogKind::Warning)) << c.what;
        EXPECT_EQ(State(), "hurt") << c.what;
    }
    // Had SetBool set the ATK trigger in spite of its kind, this frame would move to attack.
    Frame(1);
    EXPECT_EQ(State(), "hurt") << "no transition was set off by the refused calls";
    EXPECT_TRUE(animator->HasState(0, "dead"));
    EXPECT_FALSE(animator->HasState(0, "nope"));
    EXPECT_FALSE(animator->HasState(1, "dead"));
    EXPECT_EQ(animator->layerCount(), 1);
}

// The callbacks run in the middle of the animator's own event walk. Those in the table replace the
// state or the controller being walked; the last one destroys the object, so it comes after the
// loop, when nothing needs the fixture's pointers any more.
TEST_F(AnimatorTest, AnEventReceiverMayDestroyTheObjectOrPlayAnotherState) {
    struct Case {
        const char* what;
        std::function<void()> inBang;
        const char* stateAfter;
    };
    const Case cases[] = {
        {"plays another state",
         [this] {
             // Keeps the animator in hurt for the remaining frames, since false would send it back
             // to idle.
             animator->SetBool("撞击中", true);
             animator->Play("hurt");
         },
         "hurt"},
        {"swaps the controller out", [this] { animator->controller = nullptr; }, ""},
    };
    for (const auto& c : cases) {
        animator->controller = Assets::Load<StateMachineAsset>("Anim/Fighter");
        animator->Play("attack");
        calls.clear();
        auto& types = TypeRegistry::Current();
        struct Hook : Script {
            std::function<void()> fn;
            void bang(std::int32_t) { fn(); }
        };
        types.Register<Hook>("Hook").Method("bang", &Hook::bang);
        auto* hook = object->AddComponent<Hook>();
        // Set before stepping, since bang calls it and an empty function would throw.
        hook->fn = c.inBang;
        Frame(3);
        EXPECT_EQ(State(), c.stateAfter) << c.what;
        // Three frames would reach whoo at 0.2 s if attack had gone on after bang at 0.1 s.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "whoo x"), 0) << c.what << ": the old state's walk stopped";
        // Removed so that the next case's bang does not also run this one's action.
        SceneObject::DestroyImmediate(hook);
    }
    struct Killer : Script {
        void bang(std::int32_t) { SceneObject::DestroyImmediate(Owner()); }
    };
    TypeRegistry::Current().Register<Killer>("Killer").Method("bang", &Killer::bang);
    animator->controller = Assets::Load<StateMachineAsset>("Anim/Fighter");
    object->AddComponent<Killer>();
    animator->Play("attack");
    Ref<Animator> ref(animator);
    Frame(3);
    EXPECT_FALSE(ref.Alive());
}

TEST_F(AnimatorTest, TheLogRecordsPlaysTriggersAndParameterSetsInOrder) {
    auto& log = test::AnimatorLog::Start();
    animator->Play("hurt");
    animator->SetTrigger("ATK");
    animator->SetBool("撞击中", true);
    animator->SetInteger("生命", 2);
    animator->SetFloat("speed", 0.5f);
    animator->ResetTrigger("ATK");
    // No frame is stepped, so each line comes from the call itself.
    EXPECT_EQ(log.Lines(animator), (std::vector<std::string>{"Play hurt", "SetTrigger ATK", "SetBool 撞击中 true",
                                                             "SetInteger 生命 2", "SetFloat speed 0.5",
                                                             "ResetTrigger ATK"}));
    EXPECT_EQ(log.Entries().front().object, "Fighter");
}

}  // namespace Animator_test
}  // namespace engine
