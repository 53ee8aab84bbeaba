/*
 * Checks the tween helpers by stepping a test runtime through fixed frames and reading the
 * properties back. Most tests use tweens of one second with a linear ease and frames of a quarter
 * second, so two frames are the halfway point and four the end. The tests also cover the choice of
 * tweens by target and id, the refusal of null targets, and what happens to tweens whose object is
 * destroyed.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"
#include "support/ScopedRuntime.h"

namespace engine {
namespace Tweens_test {

// A quarter is exact in binary, so the frame times add up without rounding: two frames are exactly
// 0.5 and four exactly 1.
constexpr double kTweensFrame = 0.25;

// Compares axis by axis with a small tolerance, so a failure shows which axis is off; `what` says
// which case and moment it was.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

struct TweensTest : ::testing::Test {
    Runtime& rt = test::CurrentTestRuntime();
    void Frame(int count = 1) { rt.StepFrames(count, kTweensFrame); }
};

// Runs each helper in the table on a fresh object. `half` and `end` are whole vectors, so the axes
// a helper must leave alone are checked too. World cases start from (12, 4, 6), which is the
// parent's (10, 0, 0) plus the local (2, 4, 6); moving that to zero gives (6, 2, 3) halfway.
TEST_F(TweensTest, TransformHelpersReachTheirEndHalfwayAndTargetTheTransform) {
    struct Case {
        const char* name;
        std::function<TweenPtr(Transform*)> make;
        std::function<Vector3(Transform*)> read;
        Vector3 half;
        Vector3 end;
    };
    // Every transform starts at local position (2, 4, 6), scale 1 and no rotation, under a parent at (10, 0, 0).
    const Case cases[] = {
        {"scale", [](Transform* t) { return Tweens::Scale(t, Vector3(3, 5, 1), 1); },
         [](Transform* t) { return t->LocalScale(); }, {2, 3, 1}, {3, 5, 1}},
        {"uniform scale", [](Transform* t) { return Tweens::Scale(t, 3.0f, 1); },
         [](Transform* t) { return t->LocalScale(); }, {2, 2, 2}, {3, 3, 3}},
        {"scale x", [](Transform* t) { return Tweens::ScaleX(t, 0.0f, 1); },
         [](Transform* t) { return t->LocalScale(); }, {0.5f, 1, 1}, {0, 1, 1}},
        {"scale y", [](Transform* t) { return Tweens::ScaleY(t, 2.0f, 1); },
         [](Transform* t) { return t->LocalScale(); }, {1, 1.5f, 1}, {1, 2, 1}},
        {"local move", [](Transform* t) { return Tweens::LocalMove(t, Vector3(0, 0, 0), 1); },
         [](Transform* t) { return t->LocalPosition(); }, {1, 2, 3}, {0, 0, 0}},
        {"local move x", [](Transform* t) { return Tweens::LocalMoveX(t, 4.0f, 1); },
         [](Transform* t) { return t->LocalPosition(); }, {3, 4, 6}, {4, 4, 6}},
        {"local move y", [](Transform* t) { return Tweens::LocalMoveY(t, 0.0f, 1); },
         [](Transform* t) { return t->LocalPosition(); }, {2, 2, 6}, {2, 0, 6}},
        {"world move", [](Transform* t) { return Tweens::Move(t, Vector3(0, 0, 0), 1); },
         [](Transform* t) { return t->Position(); }, {6, 2, 3}, {0, 0, 0}},
        {"world move x", [](Transform* t) { return Tweens::MoveX(t, 10.0f, 1); },
         [](Transform* t) { return t->Position(); }, {11, 4, 6}, {10, 4, 6}},
        {"world move y", [](Transform* t) { return Tweens::MoveY(t, 8.0f, 1); },
         [](Transform* t) { return t->Position(); }, {12, 6, 6}, {12, 8, 6}},
        {"local rotate", [](Transform* t) { return Tweens::LocalRotate(t, Vector3(0, 0, 180), 1); },
         [](Transform* t) { return t->LocalEulerAngles(); }, {0, 0, 90}, {0, 0, 180}},
    };
    for (const auto& c : cases) {
        SceneObject* parent = SceneObject::Create("parent");
        parent->GetTransform()->SetPosition({10, 0, 0});
        SceneObject* object = SceneObject::Create(c.name);
        Transform* t = object->GetTransform();
        // The parent is joined before the local position is set, so (2, 4, 6) is meant relative to
        // the parent. The world cases rely on this.
        t->SetParent(parent->GetTransform(), false);
        t->SetLocalPosition({2, 4, 6});
        TweenPtr tween = c.make(t);
        // The halfway values hold for a linear ease only, so it is set before the first frame.
        tween->SetEase(Ease::Linear);
        EXPECT_EQ(tween->Target(), RefBase(t)) << c.name;
        Frame(2);
        ExpectNear(c.read(t), c.half, std::string(c.name) + " halfway");
        Frame(2);
        ExpectNear(c.read(t), c.end, std::string(c.name) + " at the end");
        // Destroying the parent takes the child with it, which leaves nothing of this case for the
        // next one.
        SceneObject::Destroy(parent);
    }
}

// From 350 to 10 the short way is 20 degrees forward, so halfway is 360, read back as 0. The long
// way would be at 180 there.
TEST_F(TweensTest, LocalRotateTakesTheShortWayRound) {
    Transform* t = SceneObject::Create("spinner")->GetTransform();
    t->SetLocalEulerAngles({0, 350, 0});
    Tweens::LocalRotate(t, Vector3(0, 10, 0), 1)->SetEase(Ease::Linear);
    Frame(2);
    EXPECT_NEAR(t->LocalEulerAngles().y, 0.0f, 1e-3f);
    Frame(2);
    EXPECT_NEAR(t->LocalEulerAngles().y, 10.0f, 1e-3f);
}

// The punch is 1 on x alone, from a scale of 2. x must rise above 2.5 but not past 3 and be back
// at 2 after the full second, while y stays at 2 in every step.
TEST_F(TweensTest, PunchScaleSwingsAroundTheStartAndComesBack) {
    struct Case {
        int vibrato;
        float elasticity;
        bool swingsBelow;
    };
    // Only many swings with full elasticity go below the start. With elasticity 0, or with a
    // single vibration, the scale stays on the punch's side.
    for (const Case c : {Case{10, 1.0f, true}, Case{10, 0.0f, false}, Case{1, 1.0f, false}}) {
        Transform* t = SceneObject::Create("punched")->GetTransform();
        t->SetLocalScale({2, 2, 2});
        Tweens::PunchScale(t, Vector3(1, 0, 0), 1, c.vibrato, c.elasticity);
        float lowest = 2;
        float highest = 2;
        // Forty small steps make up the one second, fine enough to catch the peaks and dips
        // between the swings; quarter-second frames would miss them.
        for (int i = 0; i < 40; ++i) {
            rt.Step(1.0 / 40);
            lowest = std::min(lowest, t->LocalScale().x);
            highest = std::max(highest, t->LocalScale().x);
            EXPECT_FLOAT_EQ(t->LocalScale().y, 2.0f);
        }
        EXPECT_FLOAT_EQ(t->LocalScale().x, 2.0f) << c.vibrato;
        EXPECT_GT(highest, 2.5f) << c.vibrato;
        EXPECT_LE(highest, 3.0f) << c.vibrato;
        // The limit of 1.9 lies a little under the start of 2, so rounding near the start is not
        // taken for a swing.
        EXPECT_EQ(lowest < 1.9f, c.swingsBelow) << c.vibrato << " " << c.elasticity;
    }
}

TEST_F(TweensTest, UiRectHelpers) {
    UiRect* rect = SceneObject::CreateUi("panel")->GetTransform()->AsUiRect();
    ASSERT_NE(rect, nullptr);
    rect->SetAnchoredPosition({10, 20});
    rect->SetSizeDelta({100, 50});
    Tweens::AnchorPos(rect, Vector2(30, 40), 1)->SetEase(Ease::Linear);
    Tweens::SizeDelta(rect, Vector2(200, 0), 1)->SetEase(Ease::Linear);
    Frame(2);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(20, 30));
    EXPECT_EQ(rect->SizeDelta(), Vector2(150, 25));
    Frame(2);
    // Two tweens on the same property, one per axis and of different lengths. After half a second
    // x is halfway from 30 to 0, so 15, and y has already arrived at 0; neither overwrites the
    // other's axis.
    Tweens::AnchorPosX(rect, 0.0f, 1)->SetEase(Ease::Linear);
    Tweens::AnchorPosY(rect, 0.0f, 0.5f)->SetEase(Ease::Linear);
    Frame(2);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(15, 0));
    EXPECT_EQ(rect->SizeDelta(), Vector2(200, 0));
}

TEST_F(TweensTest, NullTargetsAreRefused) {
    EXPECT_THROW(Tweens::Scale(nullptr, 1.0f, 1), ArgumentError);
    EXPECT_THROW(Tweens::AnchorPos(nullptr, Vector2(), 1), ArgumentError);
    // The refusal comes before anything is registered, so a failed call leaves no tween behind.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Follows four tweens: a move and a scale on the first object, and a move and a loose value that
// belong to the second. The counts show that calls for the first object never touch the second
// one's tweens.
TEST_F(TweensTest, ByTargetCallsReachTheObjectsTweensOnly) {
    SceneObject* object = SceneObject::Create("mine");
    SceneObject* other = SceneObject::Create("other");
    Transform* t = object->GetTransform();
    float loose = 0;
    // With auto-kill off these two survive being completed, so the later Kill still finds both.
    Tweens::LocalMoveX(t, 10, 1)->SetEase(Ease::Linear).SetAutoKill(false);
    Tweens::Scale(t, 2.0f, 1)->SetEase(Ease::Linear).SetAutoKill(false);
    Tweens::LocalMoveX(other->GetTransform(), 10, 1)->SetEase(Ease::Linear);
    Tweens::To<float>([&] { return loose; }, [&](float v) { loose = v; }, 1, 1)->SetId("loose").SetTarget(other);
    Frame(2);

    // By the object or by its transform: both reach the transform's tweens.
    EXPECT_EQ(Tweens::Rewind(object), 2);
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 0.0f);
    // The two rewound tweens stand still; the two of the other object go on playing.
    EXPECT_EQ(Tweens::PlayingCount(), 2);
    EXPECT_EQ(Tweens::Restart(Ref<Transform>(t)), 2);
    Frame();
    // One frame after the restart is a quarter of the way from 0 to 10.
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 2.5f);
    EXPECT_EQ(Tweens::Complete(object), 2);
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 10.0f);
    EXPECT_EQ(Tweens::Kill(t), 2);
    // What is left is the other object's move, now at 0.75 of its second, and the loose value.
    EXPECT_EQ(Tweens::ActiveCount(), 2);

    EXPECT_EQ(Tweens::CompleteById("loose"), 1);
    EXPECT_FLOAT_EQ(loose, 1.0f);
    // Completing the loose tween also ended it, since its auto-kill was left on, so nothing is
    // found by that id.
    EXPECT_EQ(Tweens::KillById("loose"), 0);
    EXPECT_EQ(Tweens::Kill(static_cast<const Object*>(nullptr)), 0);
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// The tweens run for one frame before the object goes. The six frames afterwards make 1.5 seconds,
// longer than the tweens themselves, so a tween still running would have completed by then. The
// count of 0 shows that they were ended without OnComplete.
TEST_F(TweensTest, DestroyingAnObjectEndsItsTransformTweens) {
    SceneObject* object = SceneObject::Create("doomed");
    auto move = Tweens::LocalMoveX(object->GetTransform(), 10, 1);
    auto scale = Tweens::Scale(object->GetTransform(), 2.0f, 1);
    int completes = 0;
    move->OnComplete([&] { ++completes; });
    Frame();
    SceneObject::Destroy(object);
    Frame(6);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(scale->IsActive());
    EXPECT_EQ(completes, 0);
}

}  // namespace Tweens_test
}  // namespace engine
