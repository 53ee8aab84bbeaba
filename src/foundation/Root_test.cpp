/*
 * Drives Root through a stepped test runtime and records what its callbacks do. The fixture points
 * a global at its own list, the callbacks append to it, and Frame advances the clock by a
 * thirtieth of a second so that posted calls can come due. The tests cover the roots across a
 * scene load, the timing of delayed calls, failing callbacks, a destroyed host and the immediate
 * helpers. Two of them need Root to be uninitialised when they start.
 */
#include "foundation/Root.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/Scenes.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Time.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"

namespace Root_test {

// Plain functions and captureless lambdas cannot reach the fixture, so they write through this
// pointer. It is set only between SetUp and TearDown.
std::vector<std::string>* g_calls = nullptr;

void Record(int a, int b) { g_calls->push_back(std::to_string(a) + "," + std::to_string(b)); }
void RecordNone() { g_calls->push_back("none"); }

class RootTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls = &calls; }
    void TearDown() override { g_calls = nullptr; }
    // Thirty frames make one second of game time at scale 1.
    void Frame() { engine::test::CurrentTestRuntime().Step(1.0 / 30.0); }
    std::vector<std::string> calls;
};

TEST_F(RootTest, InitializeMakesThreeKeptRoots) {
    EXPECT_EQ(Root::ProgramRoot(), nullptr);
    EXPECT_EQ(Root::Coro(), nullptr);
    Root::Initialize();
    engine::SceneObject* program = Root::ProgramRoot();
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->Name(), "[ProgramRoot]");
    EXPECT_EQ(Root::MainEntityRoot()->Name(), "[MainEntity]");
    EXPECT_EQ(Root::ManagerRoot()->Name(), "[ManagerRoot]");
    EXPECT_EQ(Root::MainEntityRoot()->GetTransform()->Parent(), program->GetTransform());
    EXPECT_EQ(Root::ManagerRoot()->GetTransform()->Parent(), program->GetTransform());
    EXPECT_EQ(program->GetTransform()->GetChild(0)->Owner(), Root::MainEntityRoot());
    EXPECT_EQ(program->GetTransform()->Parent(), nullptr);
    ASSERT_NE(Root::Coro(), nullptr);
    EXPECT_EQ(Root::Coro()->Owner(), program);
    EXPECT_EQ(Root::Coro()->HideFlags() & 2, 2);

    engine::Scenes::Register("Next", [] {});
    // The load is followed by a frame before the active scene is checked; the roots must outlive
    // that switch.
    engine::Scenes::Load("Next");
    Frame();
    ASSERT_EQ(engine::Scenes::Active(), "Next");
    EXPECT_NE(Root::ProgramRoot(), nullptr);
    EXPECT_NE(Root::MainEntityRoot(), nullptr);
    EXPECT_NE(Root::ManagerRoot(), nullptr);
    EXPECT_NE(Root::Coro(), nullptr);
}

TEST_F(RootTest, PostCallWaitsScaledGameTime) {
    EXPECT_THROW(Root::PostCall(Callback<>(&RecordNone), 0), engine::InvalidOperationError);
    Root::Initialize();

    Root::PostCall(Callback<>(&RecordNone), 0);
    EXPECT_TRUE(calls.empty());  // never inside the call
    // A zero delay still takes a step of the runtime: the call comes with the next frame.
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"none"}));

    calls.clear();
    Root::PostCall<int, int>(Callback<int, int>(&Record), 3, 4, 1.5f);
    engine::Time::SetScale(0);
    // Ninety frames would be 3 s, twice the delay, but at scale 0 none of it counts.
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_TRUE(calls.empty());  // a paused clock waits
    engine::Time::SetScale(1);
    // The 1.5 s delay equals 45 frames at scale 1, so 40 are too few and the 10 after them cross
    // it.
    for (int i = 0; i < 40; ++i) Frame();  // 1.33 s
    EXPECT_TRUE(calls.empty());
    for (int i = 0; i < 10; ++i) Frame();  // 1.67 s
    EXPECT_EQ(calls, (std::vector<std::string>{"3,4"}));
    // Two more seconds show that the call does not repeat.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(RootTest, PostCallFailuresEndOnlyTheirRoutine) {
    Root::Initialize();
    engine::test::ConsoleCapture capture;
    Root::PostCall(Callback<>(), 0);
    Root::PostCall(Callback<>([] { throw engine::InvalidOperationError("boom"); }), 0);
    // Posted last on the same host, so it shows that the two failures before it leave other
    // routines running.
    Root::PostCall<int>(Callback<int>([](int v) { g_calls->push_back(std::to_string(v)); }), 9, 0);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"9"}));
    // One exception from the empty callback and one from the throwing lambda.
    EXPECT_EQ(capture.Count(engine::LogKind::Exception), 2);
}

TEST_F(RootTest, APostedCallOnADestroyedHostNeverRuns) {
    Root::Initialize();
    Root::PostCall(Callback<>(&RecordNone), 0.5f);
    // Only the routine host goes, not the program root's object. Its waiting routine goes with it,
    // and Coro turns null, which makes the later PostCall throw.
    engine::SceneObject::DestroyImmediate(Root::Coro());
    // One second, well past the 0.5 s delay.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(calls.empty());
    EXPECT_THROW(Root::PostCall(Callback<>(&RecordNone), 0), engine::InvalidOperationError);
}

TEST_F(RootTest, RunActionRunsOnlyASetCallback) {
    Root::RunAction(Callback<>());
    Root::RunAction<int, int>(Callback<int, int>(), 1, 2);
    Root::RunAction<int, int>(Callback<int, int>(&Record), 1, 2);
    Root::DoDelegateAction(Callback<>(&RecordNone),
                           Callback<Callback<>>([](const Callback<>&) { g_calls->push_back("never"); }));
    Root::DoDelegateAction(Callback<>(), Callback<Callback<>>());
    // The empty callbacks add nothing, and neither does the second argument of DoDelegateAction.
    EXPECT_EQ(calls, (std::vector<std::string>{"1,2", "none"}));
}

}  // namespace Root_test
