#include "updater/tween/MyTween.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/Object.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "support/ScopedRuntime.h"

namespace MyTween_test {

using namespace engine;
using Quorvan::Update::MyTween;
using Quorvan::Update::MyTweenPosition;

class UpdaterTweens : public testing::Test {
protected:
    // One frame of `seconds` (at most the runtime's longest step, a third of a second), then one pass of the tween list, as the root's frame event runs it.
    static void Frame(double seconds) {
        engine::test::CurrentTestRuntime().StepFrames(1, seconds);
        MyTween::Update();
    }
    static Vector3 At(SceneObject* o) { return o->GetTransform()->LocalPosition(); }
    SceneObject* go = SceneObject::Create("Panel");
};

TEST_F(UpdaterTweens, AZeroDurationIsStoredAsOneHundredthAndEndsExactlyWithOneCallback) {
    go->GetTransform()->SetLocalPosition({0, 100, 0});
    int calls = 0;
    auto tween = MyTweenPosition::Create(go, {10, 0, 0}, 0, [&] { ++calls; });
    EXPECT_FLOAT_EQ(tween->Duration(), 0.01f);
    EXPECT_FLOAT_EQ(tween->Speed().x, 1000.0f);
    EXPECT_FLOAT_EQ(tween->Speed().y, -10000.0f);
    EXPECT_EQ(tween->StartPos(), Vector3(0, 100, 0));
    Frame(1.0 / 30.0);
    EXPECT_EQ(At(go), Vector3(10, 0, 0));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tween->Enable);
    EXPECT_FALSE(tween->Callback);
    // After the end the tween does nothing more, and leaves the list at the next pass.
    go->GetTransform()->SetLocalPosition({5, 5, 5});
    tween->OnUpdate();
    EXPECT_EQ(At(go), Vector3(5, 5, 5));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(MyTween::Count(), 1u);
    Frame(1.0 / 30.0);
    EXPECT_EQ(MyTween::Count(), 0u);
}

TEST_F(UpdaterTweens, MovesInAStraightLineAtConstantSpeed) {
    int calls = 0;
    MyTweenPosition::Create(go, {0, 0, 0}, {0, 100, 0}, 1.0f, [&] { ++calls; });
    Frame(0.25);
    EXPECT_FLOAT_EQ(At(go).y, 25.0f);
    Frame(0.25);
    EXPECT_FLOAT_EQ(At(go).y, 50.0f);
    EXPECT_EQ(calls, 0);
    Frame(0.25);
    EXPECT_FLOAT_EQ(At(go).y, 75.0f);
    Frame(0.3);  // past the end: clamped to it exactly
    EXPECT_EQ(At(go), Vector3(0, 100, 0));
    EXPECT_EQ(calls, 1);
}

TEST_F(UpdaterTweens, OnOneObjectTheOlderStepsFirstSoTheNewerWins) {
    MyTweenPosition::Create(go, {0, 0, 0}, {100, 0, 0}, 1.0f, nullptr);
    MyTweenPosition::Create(go, {0, 0, 0}, {0, 100, 0}, 1.0f, nullptr);
    Frame(0.25);
    EXPECT_EQ(At(go), Vector3(0, 25, 0));
}

TEST_F(UpdaterTweens, ATweenCreatedInACompletionMovesFromTheNextFrameAndNoneIsSkipped) {
    SceneObject* other = SceneObject::Create("Other");
    std::vector<int> order;
    std::shared_ptr<MyTweenPosition> chained;
    MyTweenPosition::Create(go, {0, 0, 0}, {0, 10, 0}, 0.1f, [&] {
        order.push_back(1);
        chained = MyTweenPosition::Create(go, {0, 10, 0}, {0, 20, 0}, 0.2f, [&] { order.push_back(3); });
    });
    MyTweenPosition::Create(other, {0, 0, 0}, {0, 0, 40}, 0.4f, [&] { order.push_back(2); });
    Frame(0.1);
    ASSERT_TRUE(chained);
    EXPECT_EQ(At(go).y, 10.0f);              // the chained tween has not moved in this frame
    EXPECT_FLOAT_EQ(At(other).z, 10.0f);     // the tween after the completion still stepped
    EXPECT_FLOAT_EQ(chained->DeltaTime(), 0.0f);
    Frame(0.1);
    EXPECT_FLOAT_EQ(At(go).y, 15.0f);
    Frame(0.1);
    Frame(0.1);
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(At(go), Vector3(0, 20, 0));
    EXPECT_EQ(At(other), Vector3(0, 0, 40));
}

TEST_F(UpdaterTweens, ATweenOfADestroyedObjectStopsWithoutItsCompletion) {
    int calls = 0;
    MyTweenPosition::Create(go, {0, 0, 0}, {0, 10, 0}, 0.1f, [&] { ++calls; });
    SceneObject::Destroy(go);
    Frame(0.2);
    Frame(0.2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(MyTween::Count(), 0u);
}

}  // namespace MyTween_test
