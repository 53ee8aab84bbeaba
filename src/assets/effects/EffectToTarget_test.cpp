/*
 * Runs the effect scripts frame by frame on the test runtime and checks positions, parents,
 * animator triggers and the moment of destruction. Stage supplies a caster, a target and an
 * unstarted flight; a test adjusts the flight's fields, calls RecordTarget and then steps frames.
 * The manager test starts its flight from a template instead, and the last tests drive movpart and
 * moverota on bare objects. Objects that are expected to vanish are watched through a Ref, because
 * the raw pointers are not to be used after destruction.
 */
#include "assets/effects/EffectToTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorLog.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "support/EffectTestWorld.h"
#include "support/ScopedRuntime.h"

namespace EffectToTarget_test {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// A quarter second is exact in binary, so sums of steps hit limits such as 1.0 or 2.0 s without
// rounding. The checks for "not past it yet" depend on that.
constexpr double kStep = 0.25;

void Frames(int n) { engine::test::CurrentTestRuntime().StepFrames(n, kStep); }

// Counts whole lines over the entire active log, whichever animator wrote them, so a log must have
// been started first. Stage does this.
int EndTriggers() {
    const auto lines = engine::test::AnimatorLog::Active()->Lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), std::string("SetTrigger End")));
}

// A caster at x 0 and a target at x 10, and a flight object ready to be started.
struct Stage {
    // The curve runs from 0 to 1 in one second and the units are 10 apart, so a default flight
    // covers 2.5 units per step. DestroyTime 5 outlasts the flight, which keeps the object
    // readable after arrival. RecordTarget is left to the test, so fields can still be changed
    // before the start.
    Stage() {
        engine::test::AnimatorLog::Start();
        Frames(1);  // so the frame delta the start reads is the step's
        caster = SceneObject::Create("caster");
        target = SceneObject::Create("target");
        target->GetTransform()->SetPosition({10, 0, 0});
        fly = SceneObject::Create("fly");
        flight = fly->AddComponent<EffectToTarget>();
        flight->SpeedCurve = engine::Curve::Linear(0, 0, 1, 1);
        flight->DestroyTime = 5;
        flight->AnimController = fly->AddComponent<engine::Animator>();
    }
    // The mode flag is static and would outlive the stage, so it is put back here. Blocks that
    // switch skeleton mode on then cannot affect the next stage.
    ~Stage() { GameCenter::IsSkeletonAnimation = false; }

    // Reads the flight object directly, so it must not be called once that object has been
    // destroyed.
    float X() const { return fly->GetTransform()->Position().x; }

    SceneObject* caster;
    SceneObject* target;
    SceneObject* fly;
    EffectToTarget* flight;
};

struct FlightCase {
    const char* name;
    TargetEffectType type;
    bool underTarget;   // parented under the given target (else the given caster)
    float curveTop;     // the speed curve's value at its end
    float halfwayX;     // x after 0.5 s
    float endX;         // x once arrived
    int ends;           // "End" triggers
};

// With a curve top of 2, the curve already gives 1 at 0.5 s, so x is 10 at halfway and has to stay
// there while the curve climbs on. The flight back starts at x 10 and ends at 0, passing the same
// 5. The two bound kinds stay with their parent from the start and send no "End".
const FlightCase kFlights[] = {
    {"to the target", TargetEffectType::FlyToTarget, false, 1, 5, 10, 1},
    {"back from the target, ending at the given caster", TargetEffectType::FlyBackFromTarget, true, 1, 5, 0, 1},
    {"a curve above 1 stops at the target", TargetEffectType::FlyToTarget, false, 2, 10, 10, 1},
    {"bound to the target", TargetEffectType::BindTarget, true, 1, 10, 10, 0},
    {"bound to the trigger point", TargetEffectType::BindTriggerPoint, false, 1, 0, 0, 0},
};

// Each row gets its own runtime and stage, so neither objects nor log lines carry over. The parent
// is checked before any frame runs, which shows that RecordTarget itself does the parenting.
TEST(EffectToTargetTest, FlightKinds) {
    for (const auto& c : kFlights) {
        SCOPED_TRACE(c.name);
        engine::test::ScopedRuntime runtime;
        Stage s;
        s.flight->Type = c.type;
        s.flight->SpeedCurve = engine::Curve::Linear(0, 0, 1, c.curveTop);
        s.flight->RecordTarget(s.target->GetTransform(), s.caster->GetTransform());
        EXPECT_EQ(s.fly->GetTransform()->Parent(), (c.underTarget ? s.target : s.caster)->GetTransform());
        Frames(2);
        EXPECT_NEAR(s.X(), c.halfwayX, 1e-4);
        // Five steps make 1.25 s, past the curve's last key at 1 s, so a flying effect has arrived
        // by now.
        Frames(3);
        EXPECT_NEAR(s.X(), c.endX, 1e-4);
        EXPECT_EQ(EndTriggers(), c.ends);
        // At 2.25 s the effect still exists, since DestroyTime is 5. An unchanged count shows that
        // arrival is reported once and not on each later frame.
        Frames(4);
        EXPECT_EQ(EndTriggers(), c.ends);
    }
}

// Checks first what the start does at once (objects shown, far end attached, offset applied), then
// that the path is worked out against the target's current position, and last that the far end
// goes with the effect.
TEST(EffectToTargetTest, AFlightFollowsAMovingTargetAndShowsItsObjects) {
    Stage s;
    SceneObject* banner = SceneObject::Create("banner");
    banner->SetActive(false);
    SceneObject* far = SceneObject::Create("far");
    s.flight->opengos = {banner};
    s.flight->OtherEndObject = far;
    s.flight->PositionOffset = {0, 1, 0};
    s.flight->RecordTarget(s.target->GetTransform(), s.caster->GetTransform());
    EXPECT_TRUE(banner->ActiveSelf());
    EXPECT_EQ(far->GetTransform()->Parent(), s.target->GetTransform());
    EXPECT_EQ(far->GetTransform()->LocalPosition(), Vector3::zero);
    EXPECT_EQ(s.fly->GetTransform()->LocalPosition(), (Vector3{0, 1, 0}));
    Frames(2);
    EXPECT_NEAR(s.X(), 5, 1e-4);
    s.target->GetTransform()->SetPosition({20, 0, 0});
    Frames(1);
    EXPECT_NEAR(s.X(), 15, 1e-4);  // 3/4 of the way from the start to where the target is now
    // The offset belongs to the starting point only. It fades along the way: at 3/4 of the flight,
    // 1 + (0 - 1) * 0.75 leaves 0.25.
    EXPECT_NEAR(s.fly->GetTransform()->Position().y, 0.25f, 1e-4);

    // Destroying the effect takes the far end with it.
    const Ref<SceneObject> farRef = far;
    // The far end hangs under the target, not under the effect, so it would survive if the effect
    // did not remove it itself. The frame that follows lets the deferred destruction happen.
    SceneObject::Destroy(s.fly);
    Frames(1);
    EXPECT_FALSE(farRef);
}

// DestroyTime is 2 in all three blocks, so the differences come from the mode flag and the settle
// delay alone.
TEST(EffectToTargetTest, TimingByMode) {
    // Not skeleton mode: destroyed DestroyTime after its first frame, the delay unused.
    {
        Stage s;
        s.flight->DestroyTime = 2;
        s.flight->RecordTarget(s.target->GetTransform(), s.caster->GetTransform(), 0.5f);
        // The Ref turns false once the object is destroyed, which the raw pointer in the stage
        // cannot show.
        const Ref<SceneObject> fly = s.fly;
        Frames(1);
        EXPECT_NEAR(s.X(), 2.5f, 1e-4);  // moves at once
        Frames(7);                        // 2.0 s: not past it yet
        EXPECT_TRUE(fly);
        // The ninth step brings the time to 2.25 s, the first value above 2.
        Frames(1);
        EXPECT_FALSE(fly);
    }
    // Skeleton mode with a settle delay: still for the delay, destroyed once flight time passes
    // DestroyTime + delay.
    {
        Stage s;
        // Set after the stage is built and before RecordTarget, so the start and the frames after
        // it run in the same mode.
        GameCenter::IsSkeletonAnimation = true;
        s.flight->DestroyTime = 2;
        s.flight->RecordTarget(s.target->GetTransform(), s.caster->GetTransform(), 0.5f);
        EXPECT_FLOAT_EQ(s.flight->delayTime, 0.75f);  // this frame's delta on top
        const Ref<SceneObject> fly = s.fly;
        // Two steps reach 0.5 s, still inside the delay of 0.75. The third step uses up the delay
        // and also moves the effect by its first 0.25 s of flight.
        Frames(2);
        EXPECT_FLOAT_EQ(s.X(), 0);
        Frames(1);
        EXPECT_NEAR(s.X(), 2.5f, 1e-4);
        int frames = 0;
        // Flight time is 0.25 on entry and the limit is 2 + 0.75 = 2.75. Reaching 2.75 exactly
        // does not destroy the effect, the next step does. Testing the Ref first keeps the flight
        // pointer valid inside the loop, and the cap of 40 ends the test if the effect never goes
        // away.
        while (fly && frames < 40) {
            EXPECT_LE(s.flight->ElapsedTime, s.flight->DestroyTime + s.flight->delayTime);
            Frames(1);
            ++frames;
        }
        EXPECT_FALSE(fly);
        EXPECT_EQ(frames, 11);  // flight time 3.0, the first step past 2.75
    }
    // Skeleton mode started without a delay: it flies at once and is destroyed after DestroyTime.
    {
        Stage s;
        GameCenter::IsSkeletonAnimation = true;
        s.flight->DestroyTime = 2;
        s.flight->RecordTarget(s.target->GetTransform(), s.caster->GetTransform());
        const Ref<SceneObject> fly = s.fly;
        Frames(1);
        EXPECT_NEAR(s.X(), 2.5f, 1e-4);
        Frames(7);
        EXPECT_TRUE(fly);
        Frames(1);
        EXPECT_FALSE(fly);
    }
}

TEST(EffectToTargetTest, TheManagerStartsATemplatesFlightFromTheCaster) {
    effecttest::EffectWorld w;
    w.AddEffect("fx_bind", 5, false, "Untagged", [](engine::TemplateBuilder::NodeRef& root) {
        root.Add("EffectToTarget").Set("Type", "BindTarget").Set("DestroyTime", 3.0f).Set("PositionOffset",
                                                                                          Vector3{0, 2, 0});
    });
    SceneObject* caster = SceneObject::Create("caster");
    SceneObject* target = SceneObject::Create("target");
    // The locked pointer keeps the effect's record alive after its scene object is gone, so the
    // record can still be examined below.
    auto e = w.M().CreateEffectToModel("fx_bind", target->GetTransform(), caster->GetTransform()).lock();
    ASSERT_TRUE(e);
    ASSERT_TRUE(e->mEffectToTarget);
    EXPECT_EQ(e->mEffectToTarget->DestroyTime, 3.0f);
    EXPECT_EQ(e->GetTransform()->Parent(), target->GetTransform());
    EXPECT_EQ(e->GetTransform()->LocalPosition(), (Vector3{0, 2, 0}));

    // Destroyed by its own timer, the effect leaves the manager at the next update.
    Frames(13);
    EXPECT_FALSE(e->mEffectObj);
    const int id = e->mID;
    // The test's own pointer has to be dropped first, otherwise the record could not expire. That
    // is why the id is copied beforehand.
    e.reset();
    w.Tick(0.1f);
    EXPECT_TRUE(w.M().GetEffect(id).expired());
    // An effect that destroyed its own object leaves nothing to park for reuse.
    EXPECT_EQ(w.Parked("fx_bind"), 0u);
}

TEST(EffectToTargetTest, APartMovesByTheCurveAndIsDestroyedAfterArriving) {
    SceneObject* part = SceneObject::Create("part");
    SceneObject* goal = SceneObject::Create("goal");
    goal->GetTransform()->SetPosition({10, 0, 0});
    // Both forces are 0 and the curve is flat at 1, so only the pull acts and each move() brings
    // the part one unit closer: ten calls for a distance of 10.
    movpart m(part, goal, engine::Curve::Linear(0, 1, 100, 1), 0, 0);
    EXPECT_EQ(m.ve, Vector3::zero);
    const Ref<SceneObject> partRef = part;
    int moves = 0;
    bool arrived = false;
    while (!arrived && moves < 20) {
        Frames(1);
        arrived = m.move();
        ++moves;
        // In the tenth pass the part has arrived but no frame has run since, so it still exists
        // and its position can be read.
        EXPECT_NEAR(part->GetTransform()->Position().x, std::min(10.0f, static_cast<float>(moves)), 1e-4);
    }
    EXPECT_EQ(moves, 10);
    EXPECT_TRUE(partRef);
    Frames(1);
    EXPECT_FALSE(partRef);
    // Calls after the part is gone keep reporting arrival and must not touch the destroyed object.
    EXPECT_TRUE(m.move());
    EXPECT_TRUE(m.move());
}

TEST(EffectToTargetTest, APartUnderAPushIsThrownUpAndThenPulledIn) {
    SceneObject* part = SceneObject::Create("part");
    SceneObject* goal = SceneObject::Create("goal");
    goal->GetTransform()->SetPosition({0, -50, 0});
    // The curve is flat at 0, so nothing pulls and the upward force of 8 acts alone. The random
    // force is 0 to make the result exact.
    movpart m(part, goal, engine::Curve::Linear(0, 0, 1, 0), 0, 8);
    EXPECT_EQ(m.ve, (Vector3{0, 8, 0}));
    Frames(1);
    m.move();
    EXPECT_FLOAT_EQ(part->GetTransform()->Position().y, 8);
    // The first move uses the full 8 and only then scales it, leaving 7.6 for the next one.
    EXPECT_FLOAT_EQ(m.ve.y, 8 * 0.95f);
}

TEST(EffectToTargetTest, TheTurnerFollowsMotionOnly) {
    SceneObject* o = SceneObject::Create("arrow");
    // Starting away from the origin matters: a first frame that measured motion from a zero
    // lastpos would turn the object, and the identity check would fail.
    o->GetTransform()->SetPosition({3, 0, 0});
    o->AddComponent<moverota>();
    Frames(1);  // first frame: nothing to follow yet
    EXPECT_EQ(o->GetTransform()->Rotation(), engine::Quaternion::identity);
    Frames(1);  // standing still
    EXPECT_EQ(o->GetTransform()->Rotation(), engine::Quaternion::identity);
    // A step of (1, 1) points 45 degrees up and to the right, so both parts of the up axis become
    // the square root of 0.5, about 0.707.
    o->GetTransform()->SetPosition({4, 1, 0});
    Frames(1);
    const Vector3 up = o->GetTransform()->Up();
    EXPECT_NEAR(up.x, std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(up.y, std::sqrt(0.5f), 1e-4);
}

}  // namespace EffectToTarget_test
