/*
 * Sends pointer events straight to the button behaviours and reads the target's transform after
 * timed steps. A table covers scale, offset and rotation with one test body; separate tests cover
 * disabling in mid-tween, the click that activates an object, and the replayed jelly sequence. A
 * component needs one Step after being added, since its rest value or sequence is set up when it
 * starts.
 */
#include "ui/widgets/buttons/UIButtonFeedback.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/PointerData.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "support/ScopedRuntime.h"

namespace UIButtonFeedback_test {

void Step(double dt) { engine::test::CurrentTestRuntime().Step(dt); }

enum class Pointer { Enter, Exit, Down, Up, Click };

void Send(UIButtonFeedback& b, Pointer p) {
    engine::PointerData d;
    switch (p) {
        case Pointer::Enter: b.OnPointerEnter(d); break;
        case Pointer::Exit: b.OnPointerExit(d); break;
        case Pointer::Down: b.OnPointerDown(d); break;
        case Pointer::Up: b.OnPointerUp(d); break;
        case Pointer::Click: b.OnPointerClick(d); break;
    }
}

// The value each member moves, read off the target.
using Read = std::function<engine::Vector3(const engine::Transform&)>;

// `rest` and `goal` are in the units that `read` returns: a scale factor, a local position or
// Euler degrees.
struct FeedbackCase {
    const char* name;
    std::function<UIButtonFeedback*(engine::SceneObject*)> add;
    Read read;
    Pointer pointer;
    engine::Vector3 rest;
    engine::Vector3 goal;
};

const Read kScale = [](const engine::Transform& t) { return t.LocalScale(); };
const Read kPos = [](const engine::Transform& t) { return t.LocalPosition(); };
const Read kEuler = [](const engine::Transform& t) { return t.LocalEulerAngles(); };

UIButtonFeedback* AddScale(engine::SceneObject* o) { return o->AddComponent<UIButtonScale>(); }
UIButtonFeedback* AddOffset(engine::SceneObject* o) { return o->AddComponent<UIButtonOffset>(); }
UIButtonFeedback* AddRotation(engine::SceneObject* o) {
    auto* r = o->AddComponent<UIButtonRotation>();
    // The default pressed rotation is zero and would show no movement, so the case sets 20 degrees
    // about z.
    r->pressed = {0, 0, 20};
    return r;
}

void ExpectNear(engine::Vector3 a, engine::Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3) << what;
}

TEST(UIButtonFeedbackTest, EachPointerEventTweensLinearlyToItsGoalAndReleaseGoesBackToRest) {
    const engine::Vector3 one(1, 1, 1);
    const engine::Vector3 place(10, 20, 0);
    const engine::Vector3 none(0, 0, 0);
    const FeedbackCase cases[] = {
        {"scale hover", AddScale, kScale, Pointer::Enter, one, {1.1f, 1.1f, 1.1f}},
        {"scale press", AddScale, kScale, Pointer::Down, one, {1.05f, 1.05f, 1.05f}},
        {"scale click", AddScale, kScale, Pointer::Click, one, one},
        {"offset press", AddOffset, kPos, Pointer::Down, place, {12, 18, 0}},
        {"offset hover", AddOffset, kPos, Pointer::Enter, place, place},
        {"rotation press", AddRotation, kEuler, Pointer::Down, none, {0, 0, 20}},
    };
    for (const FeedbackCase& c : cases) {
        engine::SceneObject* o = engine::SceneObject::Create(c.name);
        // Placed before the first Step, so the offset member records (10, 20, 0) as its rest.
        o->GetTransform()->SetLocalPosition(place);
        UIButtonFeedback* b = c.add(o);
        Step(0.05);
        EXPECT_FLOAT_EQ(b->duration, 0.2f) << c.name;
        Send(*b, c.pointer);
        Step(0.1);
        // After 0.1 s of 0.2 s a linear tween is at the midpoint: the offset press from (10, 20)
        // to (12, 18) reads (11, 19). The click and offset hover cases have equal rest and goal,
        // so they must not move.
        ExpectNear(c.read(*o->GetTransform()), (c.rest + c.goal) * 0.5f, std::string(c.name) + " half way");
        Step(0.1);
        ExpectNear(c.read(*o->GetTransform()), c.goal, std::string(c.name) + " at the goal");
        Send(*b, Pointer::Up);
        Step(0.2);
        ExpectNear(c.read(*o->GetTransform()), c.rest, std::string(c.name) + " released");
    }
}

TEST(UIButtonFeedbackTest, DisablingMidTweenRestoresRestAtOnce) {
    engine::SceneObject* o = engine::SceneObject::Create("Button");
    o->GetTransform()->SetLocalScale({2, 2, 2});
    auto* b = o->AddComponent<UIButtonScale>();
    Step(0.05);
    EXPECT_EQ(b->mScale, engine::Vector3(2, 2, 2));
    Send(*b, Pointer::Enter);
    Step(0.1);
    // The hover scale is absolute, not a factor on rest, so a target resting at 2 shrinks towards
    // 1.1 and is near 1.55 here.
    ASSERT_LT(o->GetTransform()->LocalScale().x, 2.0f);
    b->SetEnabled(false);
    EXPECT_EQ(o->GetTransform()->LocalScale(), engine::Vector3(2, 2, 2));
    // This wait is as long as a whole tween. The target still being at rest after the component is
    // enabled again shows that the stopped tween does not resume.
    Step(0.2);
    b->SetEnabled(true);
    Step(0.05);
    EXPECT_EQ(o->GetTransform()->LocalScale(), engine::Vector3(2, 2, 2));
}

TEST(UIButtonActivateTest, SetsItsTargetOnEachClickAndIgnoresAMissingOne) {
    engine::SceneObject* o = engine::SceneObject::Create("Button");
    engine::SceneObject* target = engine::SceneObject::Create("Target");
    auto* a = o->AddComponent<UIButtonActivate>();
    a->state = false;
    engine::PointerData d;
    a->OnPointerClick(d);  // no target yet: nothing happens
    EXPECT_TRUE(target->ActiveSelf());
    a->target = target;
    for (int i = 0; i < 2; ++i) {
        // Switched on again by hand, so the second click has to set the state to false once more;
        // a toggle keeping its own state would fail here.
        target->SetActive(true);
        a->OnPointerClick(d);
        EXPECT_FALSE(target->ActiveSelf()) << i;
    }
}

TEST(UIButtonJellyEffectTest, RestartsOnEachShow) {
    engine::SceneObject* o = engine::SceneObject::Create("Jelly");
    auto* jelly = o->AddComponent<UIButtonJellyEffect>();
    // A tiny step starts the component and builds the sequence while using up almost none of its
    // time.
    Step(0.001);
    ASSERT_NE(jelly->sequence, nullptr);
    for (int round = 0; round < 2; ++round) {
        // This step lasts as long as the first jelly entry, so the scale should be near 0.33; the
        // tolerance covers the small step above, which shifts the first round alone.
        Step(0.09);
        EXPECT_NEAR(o->GetTransform()->LocalScale().x, 0.33f, 0.05f) << round;
        // These 2 s outlast the 1.14 s left in the sequence, so it has come to rest at 1.
        for (int i = 0; i < 40; ++i) Step(0.05);
        EXPECT_FLOAT_EQ(o->GetTransform()->LocalScale().x, 1.0f) << round;
        // Hiding and showing runs OnEnabled. The second round can read 0.33 again only if the
        // sequence was replayed from its beginning.
        o->SetActive(false);
        o->SetActive(true);
    }
}

}  // namespace UIButtonFeedback_test
