/*
 * Steps a test runtime in quarter-second frames and checks the particle timeline at exact ages.
 * The fixture builds a short system that does not loop: 4 particles a second for 1 s, each living
 * 0.5 s. Tests then vary looping, stop actions, simulation, children, speed, delay and seed.
 * Expected counts follow from birth times 0.25 s apart, and a particle is gone at the very frame
 * its lifetime is reached.
 */
#include "engine/animation/Particles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"

namespace engine {
namespace Particles_test {

// A power of two, so ages add up without rounding and frames land exactly on births and deaths.
constexpr double kParticlesFrame = 0.25;

struct StopListener : Script {
    int stopped = 0;
    void OnParticlesStopped() override { ++stopped; }
};

class ParticlesTest : public ::testing::Test {
protected:
    Particles* Make(const std::string& name, bool active = true) {
        SceneObject* o = SceneObject::Create(name);
        // Switched off while being set up, since enabling it would start play with the default
        // settings.
        o->SetActive(false);
        auto* p = o->AddComponent<Particles>();
        p->loop = false;
        p->duration = 1;
        p->startLifetime = 0.5f;
        p->rateOverTime = 4;
        o->SetActive(active);
        return p;
    }
    void Frame(int n = 1) { rt.StepFrames(n, kParticlesFrame); }
    Runtime& rt = test::CurrentTestRuntime();
};

TEST_F(ParticlesTest, ANonLoopingSystemStopsAfterDurationPlusLifetime) {
    Particles* p = Make("Boom");
    ASSERT_TRUE(p->IsPlaying()) << "playOnAwake plays on enable";
    EXPECT_EQ(p->ParticleCount(), 1) << "the first particle comes at once";
    struct Expect {
        int frame;
        bool playing;
        bool emitting;
        int count;
        float time;
    };
    // 4 a second for 1 s: particles at 0, .25, .5, .75, each living 0.5 s; the system ends at 1.5 s.
    const Expect expect[] = {
        {1, true, true, 2, 0.25f}, {2, true, true, 2, 0.5f},  {3, true, true, 2, 0.75f},
        {4, true, false, 1, 1.0f}, {5, true, false, 0, 1.0f}, {6, false, false, 0, 1.0f},
    };
    // At frame 2 the age is 0.5: births at 0, 0.25 and 0.5 make 3, the first has just expired, so
    // 2 live. Frame 5 has none left yet still plays, as the end is fixed by duration plus
    // lifetime.
    for (const auto& e : expect) {
        Frame();
        EXPECT_EQ(p->IsPlaying(), e.playing) << "frame " << e.frame;
        EXPECT_EQ(p->IsEmitting(), e.emitting) << "frame " << e.frame;
        EXPECT_EQ(p->ParticleCount(), e.count) << "frame " << e.frame;
        EXPECT_FLOAT_EQ(p->time(), e.time) << "frame " << e.frame;
    }
    EXPECT_TRUE(p->IsStopped());
    EXPECT_FALSE(p->IsAlive());
}

TEST_F(ParticlesTest, StopActionsRunWhenTheLastParticleIsGone) {
    struct Case {
        Particles::StopAction action;
        bool active;
        bool alive;
        int callbacks;
    };
    const Case cases[] = {
        {Particles::StopAction::None, true, true, 0},
        {Particles::StopAction::Disable, false, true, 0},
        {Particles::StopAction::Destroy, true, false, 0},
        {Particles::StopAction::Callback, true, true, 1},
    };
    for (const auto& c : cases) {
        Particles* p = Make("Fx");
        p->stopAction = c.action;
        auto* listener = p->Owner()->AddComponent<StopListener>();
        Ref<SceneObject> object(p->Owner());
        // Five frames reach 1.25 s, one short of the end at 1.5 s.
        Frame(5);
        EXPECT_EQ(listener->stopped, 0) << "not before the end";
        Frame(1);
        EXPECT_EQ(object.Alive(), c.alive) << static_cast<int>(c.action);
        // The listener belongs to the destroyed object, so it must not be read after this point.
        if (!object.Alive()) continue;
        EXPECT_EQ(object->ActiveSelf(), c.active) << static_cast<int>(c.action);
        EXPECT_EQ(listener->stopped, c.callbacks) << static_cast<int>(c.action);
        // Further frames show that a finished system no longer runs and does not repeat its
        // action.
        Frame(4);
        EXPECT_EQ(listener->stopped, c.callbacks) << "once";
    }
}

TEST_F(ParticlesTest, StopEndsEmissionAndTheParticlesDrain) {
    Particles* p = Make("Loop");
    // Play has already begun, but loop is read live and so still takes effect.
    p->loop = true;
    p->stopAction = Particles::StopAction::Callback;
    auto* listener = p->Owner()->AddComponent<StopListener>();
    Frame(20);
    EXPECT_TRUE(p->IsPlaying());
    // At 5 s, 21 particles have been born and the 19 born up to 4.5 s are gone.
    EXPECT_EQ(p->ParticleCount(), 2);
    p->Stop();
    EXPECT_TRUE(p->IsStopped());
    EXPECT_FALSE(p->IsEmitting());
    EXPECT_TRUE(p->IsAlive());
    // The particle born at the moment of the Stop, 5 s, is kept; at 5.25 s it alone remains, and
    // at 5.5 s it expires and the callback comes.
    Frame(1);
    EXPECT_EQ(p->ParticleCount(), 1);
    Frame(1);
    EXPECT_EQ(p->ParticleCount(), 0);
    EXPECT_EQ(listener->stopped, 1);
    // And with clearing, at the next frame.
    p->Play();
    Frame(2);
    p->Stop(true, Particles::StopBehavior::StopEmittingAndClear);
    // The count falls to zero inside Stop, while the callback needs the next tick.
    EXPECT_EQ(p->ParticleCount(), 0);
    Frame(1);
    EXPECT_EQ(listener->stopped, 2);
}

TEST_F(ParticlesTest, SimulatePrewarmsALoopThatPlayThenContinues) {
    // Created inactive so that playOnAwake can be turned off before the first enable.
    Particles* p = Make("Smoke", false);
    p->loop = true;
    p->duration = 2;
    p->playOnAwake = false;
    p->Owner()->SetActive(true);
    EXPECT_TRUE(p->IsStopped());
    p->Simulate(3.0f);
    EXPECT_TRUE(p->IsPaused());
    // Age 3 in a 2 s loop is 1 s into the second cycle. Of 13 births, the 11 up to 2.5 s are gone,
    // leaving 2.
    EXPECT_FLOAT_EQ(p->time(), 1.0f);
    EXPECT_EQ(p->ParticleCount(), 2);
    Frame(2);
    EXPECT_FLOAT_EQ(p->time(), 1.0f) << "paused after the simulation";
    p->Play();
    EXPECT_EQ(p->ParticleCount(), 2) << "full at once";
    Frame(2);
    EXPECT_FLOAT_EQ(p->time(), 1.5f);
    // Without restart, a simulation adds to where it is.
    p->Simulate(0.25f, true, false);
    EXPECT_FLOAT_EQ(p->time(), 1.75f);
    // Restart is the default, so the age goes back to zero before the 0.25 s is added.
    p->Simulate(0.25f);
    EXPECT_FLOAT_EQ(p->time(), 0.25f);
}

TEST_F(ParticlesTest, ChildrenFollowAndSpeedDelayAndSeedApply) {
    Particles* parent = Make("Parent");
    Particles* child = Make("Child");
    child->Owner()->GetTransform()->SetParent(parent->Owner()->GetTransform(), false);
    // Both must be stopped first: Play ignores a system already playing, and the child's new delay
    // is picked up when play starts from a stop.
    parent->Stop(true, Particles::StopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->IsStopped());
    parent->simulationSpeed = 2;
    child->startDelay = 0.5f;
    parent->Play(true);
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_EQ(child->ParticleCount(), 0) << "waiting out its delay";
    Frame(2);
    // Two frames are 0.5 s, doubled to 1 s by the parent's speed. The child keeps its own speed of
    // 1, so it has just reached its 0.5 s delay and emits its first particle.
    EXPECT_FLOAT_EQ(parent->time(), 1.0f);
    EXPECT_FLOAT_EQ(child->time(), 0.0f);
    EXPECT_EQ(child->ParticleCount(), 1);
    EXPECT_LT(parent->randomSeed(), Particles::kSeedLimit);
    test::ConsoleCapture console;
    parent->SetRandomSeed(7);
    EXPECT_TRUE(console.Contains("cannot be set while the system plays", LogKind::Warning));
    parent->Stop(false, Particles::StopBehavior::StopEmittingAndClear);
    parent->SetRandomSeed(7);
    // With the automatic seed left on, the next Play would draw a new one over the 7.
    parent->useAutoRandomSeed = false;
    parent->Play(false);
    EXPECT_EQ(parent->randomSeed(), 7u);
    EXPECT_NE(parent->renderer(), nullptr);
    // The second call finds the renderer added by the first instead of adding another.
    EXPECT_EQ(parent->renderer(), parent->renderer());
}

}  // namespace Particles_test
}  // namespace engine
