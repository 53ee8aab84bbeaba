/*
 * Drives code-made tweens frame by frame and checks the values they write, the order of their
 * callbacks and how long they live. Tweens are made through Tweens::To with a getter and a setter;
 * the manager of the current runtime advances them when a frame is stepped, and the handle serves
 * to pause, rewind, restart or kill them. A tween reads its start value on its first update unless
 * something such as From captures it sooner, so the order of setting the variable, making the
 * tween and stepping matters. A completed tween is killed unless SetAutoKill(false) was called,
 * which the tests that replay one after completion depend on.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"

namespace engine {
namespace Tween_test {

// Frames of a quarter second: exact in binary, so positions land on loop ends exactly.
constexpr double kTweenFrame = 0.25;

// The tweens from ValueTo share the single `value`, so a test must end or kill one before it
// checks another. The callbacks capture the fixture by pointer.
struct TweenTest : ::testing::Test {
    Runtime& rt = test::CurrentTestRuntime();
    float value = 0;
    std::vector<std::string> log;

    std::shared_ptr<Tweener<float>> ValueTo(float end, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    void Frame(int count = 1) { rt.StepFrames(count, kTweenFrame); }
    // Records every callback of `t` under `name`.
    void Record(Tween& t, const std::string& name) {
        // The name is captured by copy, because the callbacks run long after the argument is gone.
        t.OnStart([this, name] { log.push_back(name + ":start"); })
            .OnPlay([this, name] { log.push_back(name + ":play"); })
            .OnUpdate([this, name] { log.push_back(name + ":update"); })
            .OnStepComplete([this, name] { log.push_back(name + ":step"); })
            .OnComplete([this, name] { log.push_back(name + ":complete"); })
            .OnKill([this, name] { log.push_back(name + ":kill"); });
    }
};

TEST_F(TweenTest, PlaysAtOnceWithTheDefaultEaseAndIsKilledWhenComplete) {
    auto t = ValueTo(10, 1);
    EXPECT_TRUE(t->IsPlaying());
    EXPECT_FLOAT_EQ(value, 0.0f);
    // The default ease gives 1 - (1 - t)^2: at t = 0.25 that is 0.4375, hence 4.375.
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        Frame();
        seen.push_back(value);
    }
    // OutQuad at 0.25, 0.5, 0.75, 1.
    EXPECT_EQ(seen, (std::vector<float>{4.375f, 7.5f, 9.375f, 10.0f}));
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // A killed handle stays safe to use.
    t->Restart();
    t->Play();
    // The frame shows that Restart and Play did nothing on the killed tween: a real restart would
    // have moved the value off 10.
    Frame();
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, AZeroLengthTweenCompletesOnItsNextUpdateNeverInsideItsCreation) {
    int completes = 0;
    // The handle is dropped at the end of this statement and the tween still runs, held by the
    // manager. Since nothing completes during creation, a callback attached afterwards is not
    // missed.
    ValueTo(7, 0)->OnComplete([&] { ++completes; });
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(completes, 0);
    Frame();
    EXPECT_FLOAT_EQ(value, 7.0f);
    EXPECT_EQ(completes, 1);
    Frame();
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, LoopTypesOverTwoLoops) {
    struct Case {
        LoopType type;
        std::vector<float> values;
    };
    // Frame 4 falls on the end of the first loop. Restart already shows the start of the next loop
    // there, while the last loop stops on its own end, 10. Incremental adds the finished loops to
    // the eased amount: at frame 6 that is 1 + 0.5, so 15. The ninth value shows that nothing
    // moves after completion.
    const Case cases[] = {
        {LoopType::Restart, {2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 10, 10}},
        {LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 0}},
        {LoopType::Incremental, {2.5f, 5, 7.5f, 10, 12.5f, 15, 17.5f, 20, 20}},
    };
    for (const auto& c : cases) {
        // The tween takes its start from `value`, which the previous case left at its own end, so
        // it is cleared before the first frame.
        value = 0;
        int steps = 0;
        int completes = 0;
        auto t = ValueTo(10, 1);
        t->SetEase(Ease::Linear).SetLoops(2, c.type);
        t->OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            Frame();
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.values) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t->IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    int steps = 0;
    bool completed = false;
    auto t = ValueTo(10, 1);
    t->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    t->OnComplete([&] { completed = true; });
    // Ten frames are 2.5 loops: two loop ends have passed, and the third loop runs forward again
    // and is halfway.
    Frame(10);
    EXPECT_EQ(steps, 2);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_TRUE(t->IsPlaying());
    // Endless loops have no final position to jump to, so Complete leaves the tween running and
    // uncompleted.
    t->Complete();
    EXPECT_FALSE(completed);
    EXPECT_TRUE(t->IsActive());
    EXPECT_TRUE(std::isinf(t->Duration()));
}

TEST_F(TweenTest, TheDelayRunsFirstAndItsRemainderCounts) {
    auto t = ValueTo(10, 1);
    // The delay ends halfway through the second frame, so the first frame lies wholly inside it
    // and runs no callback.
    t->SetEase(Ease::Linear).SetDelay(0.375f);
    Record(*t, "t");
    Frame();
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_TRUE(log.empty());
    Frame();
    // 0.5 s in: 0.125 s past the delay.
    EXPECT_FLOAT_EQ(value, 1.25f);
    // Elapsed leaves the delay out.
    EXPECT_FLOAT_EQ(t->Elapsed(), 0.125f);
    EXPECT_EQ(log, (std::vector<std::string>{"t:start", "t:play", "t:update"}));
}

TEST_F(TweenTest, RestartWithAndWithoutTheDelay) {
    auto t = ValueTo(10, 1);
    t->SetEase(Ease::Linear).SetDelay(0.5f).SetAutoKill(false);
    int starts = 0;
    t->OnStart([&] { ++starts; });
    // Two frames go to the delay and two to the movement, which reaches half of 10.
    Frame(4);
    EXPECT_FLOAT_EQ(value, 5.0f);

    t->Restart(true);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Frame(2);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(value, 2.5f);

    t->Restart(false);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(value, 2.5f);
    // OnStart runs once in the tween's life.
    EXPECT_EQ(starts, 1);

    // Restarting a completed tween that was kept plays it again.
    Frame(6);
    // The tween stood at 0.25 s, so six more frames take it past its end. It can be restarted
    // because auto-kill is off.
    EXPECT_TRUE(t->IsComplete());
    t->Restart(false);
    EXPECT_FALSE(t->IsComplete());
    Frame(2);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, RewindGoesBackToTheStartPaused) {
    auto t = ValueTo(10, 1);
    t->SetEase(Ease::Linear).SetDelay(0.25f);
    // One frame of delay and two of movement: 0.5 of the way.
    Frame(3);
    EXPECT_FLOAT_EQ(value, 5.0f);
    t->Rewind();
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(t->IsPlaying());
    Frame(3);
    EXPECT_FLOAT_EQ(value, 0.0f);
    // Played again, the delay runs again.
    t->Play();
    Frame();
    EXPECT_FLOAT_EQ(value, 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(value, 2.5f);

    // Without the delay, a rewound tween moves on the first frame it plays.
    t->Rewind(false);
    t->Play();
    Frame();
    EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenTest, PlayBackwardsRunsToTheStartAndPausesThere) {
    auto t = ValueTo(10, 1);
    // Without this the tween would be killed on completion and could not be played back.
    t->SetEase(Ease::Linear).SetAutoKill(false);
    int completes = 0;
    t->OnComplete([&] { ++completes; });
    Frame(4);
    ASSERT_TRUE(t->IsComplete());
    EXPECT_EQ(completes, 1);

    t->PlayBackwards();
    EXPECT_TRUE(t->IsBackwards());
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        Frame();
        seen.push_back(value);
    }
    // The fifth frame changes nothing, because the tween paused when it reached the start. It
    // stays alive, and arriving there does not count as a completion.
    EXPECT_EQ(seen, (std::vector<float>{7.5f, 5, 2.5f, 0, 0}));
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_TRUE(t->IsActive());
    EXPECT_EQ(completes, 1);

    t->PlayForward();
    Frame(4);
    EXPECT_FLOAT_EQ(value, 10.0f);
    // Reaching the end a second time runs OnComplete again, unlike OnStart, which runs once.
    EXPECT_EQ(completes, 2);
    // Backwards from the start does nothing.
    t->Rewind();
    t->PlayBackwards();
    Frame();
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(t->IsPlaying());
}

TEST_F(TweenTest, CallbacksRunStepCompleteBeforeCompleteBeforeKill) {
    auto t = ValueTo(10, 0.5f);
    t->SetLoops(2);
    Record(*t, "t");
    Frame(4);
    // Two loops of two frames each. Within a frame the update is reported before the loop's step,
    // and the last frame adds complete and then kill.
    EXPECT_EQ(log, (std::vector<std::string>{"t:start", "t:play", "t:update", "t:update", "t:step", "t:update",
                                             "t:update", "t:step", "t:complete", "t:kill"}));
}

TEST_F(TweenTest, PauseAndPlayRunOnPlayAgain) {
    auto t = ValueTo(10, 1);
    t->SetEase(Ease::Linear);
    Record(*t, "t");
    Frame();
    t->Pause();
    Frame(2);
    EXPECT_FLOAT_EQ(value, 2.5f);
    // The entries from the first run are dropped, so what follows shows that resuming reports play
    // again but not start.
    log.clear();
    t->Play();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"t:play", "t:update"}));
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    struct Case {
        float scale;
        float scaledAfterOneFrame;
    };
    // The scaled tween advances by 0.25 times the scale: at 3 that is 0.75 s, so 7.5. The unscaled
    // one gets 0.25 s in each case.
    for (const Case c : {Case{0.0f, 0.0f}, Case{3.0f, 7.5f}, Case{1.0f, 2.5f}}) {
        float scaled = 0;
        float unscaled = 0;
        Tweens::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 10, 1)->SetEase(Ease::Linear);
        Tweens::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10, 1)
            ->SetEase(Ease::Linear)
            .SetUpdate(true);
        Time::SetScale(c.scale);
        Frame();
        EXPECT_FLOAT_EQ(scaled, c.scaledAfterOneFrame) << "scale " << c.scale;
        EXPECT_FLOAT_EQ(unscaled, 2.5f) << "scale " << c.scale;
        // The tweens write to variables that end with this pass of the loop, so they must not live
        // into the next one.
        Tweens::KillAll();
    }
    Time::SetScale(1);
}

TEST_F(TweenTest, ATweenOnADestroyedTargetEndsSilently) {
    test::ConsoleCapture console;
    SceneObject* object = SceneObject::Create("target");
    auto t = ValueTo(10, 1);
    t->SetTarget(object);
    Frame();
    // An inactive target does not stop the tween.
    object->SetActive(false);
    Frame();
    EXPECT_GT(value, 5.0f);
    const float before = value;
    // The callbacks are attached only now, after start and play have passed, so an entry in the
    // log would have to come from the tween's ending. None appears, not even kill.
    Record(*t, "t");
    SceneObject::Destroy(object);
    // Six frames would be enough to finish the tween if it were still running.
    Frame(6);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FLOAT_EQ(value, before);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(console.Count(LogKind::Error) + console.Count(LogKind::Warning) + console.Count(LogKind::Exception), 0);
}

TEST_F(TweenTest, ACallbackMayKillOtherTweensAndMakeNewOnes) {
    float b = 0;
    float c = 0;
    float made = 0;
    std::shared_ptr<Tweener<float>> tb;
    std::shared_ptr<Tweener<float>> tc;
    bool once = false;
    auto ta = ValueTo(10, 1);
    tb = Tweens::To<float>([&] { return b; }, [&](float v) { b = v; }, 10, 1);
    tc = Tweens::To<float>([&] { return c; }, [&](float v) { c = v; }, 10, 1);
    ta->SetEase(Ease::Linear).OnUpdate([&] {
        if (once) return;
        once = true;
        // tb comes after ta in this frame's walk: the kill holds at once.
        tb->Kill();
        tc->Kill();
        ta->Kill();
        Tweens::To<float>([&] { return made; }, [&](float v) { made = v; }, 10, 1)->SetEase(Ease::Linear);
    });
    Frame();
    // The first tween had written its value before its OnUpdate ran, so it keeps 2.5 although it
    // killed itself there. The other two were in the walk's snapshot, but a killed tween is
    // skipped when its turn comes, so they never moved.
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_FLOAT_EQ(c, 0.0f);
    // The new tween joins the walk from the next frame.
    EXPECT_FLOAT_EQ(made, 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(made, 2.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    // Only the tween made inside the callback is left.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, ACallbackMayRestartItsOwnTween) {
    int completes = 0;
    auto t = ValueTo(10, 0.5f);
    t->SetEase(Ease::Linear);
    // The handle is captured by reference. A copy would make the tween own itself through its own
    // callback, and it would not be freed.
    t->OnComplete([&] {
        if (++completes < 3) t->Restart();
    });
    // One run takes two frames. The restart from OnComplete keeps the tween from being killed, and
    // after two more runs, four frames, it completes for the third time and is let go.
    Frame(2);
    EXPECT_TRUE(t->IsActive());
    Frame(4);
    EXPECT_EQ(completes, 3);
    EXPECT_FALSE(t->IsActive());
    t.reset();
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    test::ConsoleCapture console;
    float other = 0;
    // This tween comes first in the walk, so the second one advances only if the exception is
    // caught before it leaves the walk.
    ValueTo(10, 1)->OnUpdate([] { throw std::runtime_error("boom"); });
    Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 10, 1);
    Frame();
    EXPECT_GT(other, 0.0f);
    EXPECT_TRUE(console.Contains("boom"));
}

TEST_F(TweenTest, KillCompleteAndGoto) {
    auto a = ValueTo(10, 1);
    a->SetEase(Ease::Linear);
    Record(*a, "a");
    Frame();
    log.clear();
    // A plain kill leaves the value where it is and reports no completion.
    a->Kill();
    EXPECT_EQ(log, (std::vector<std::string>{"a:kill"}));
    EXPECT_FLOAT_EQ(value, 2.5f);

    log.clear();
    auto b = ValueTo(4, 1);
    Record(*b, "b");
    // Killing with completion jumps to the end first, then reports complete before kill. The tween
    // never had an update, so start and play are missing from the log.
    b->Kill(true);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"b:complete", "b:kill"}));

    log.clear();
    value = 0;
    auto c = ValueTo(8, 1);
    c->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).SetAutoKill(false);
    Record(*c, "c");
    // 1.5 s is one whole loop and half of the backward one, so the value is 8 * 0.5 = 4. The jump
    // passes a loop end without reporting a step.
    c->Goto(1.5f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_FLOAT_EQ(c->Elapsed(), 1.5f);
    EXPECT_FLOAT_EQ(c->Elapsed(false), 0.5f);
    EXPECT_EQ(c->CompletedLoops(), 1);
    EXPECT_FALSE(c->IsPlaying());
    EXPECT_TRUE(log.empty());
    // The end of the second Yoyo loop is back at the start value, and arriving there does report
    // complete.
    c->Goto(2.0f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"c:complete"}));
    // Passing true keeps the tween playing after the jump: one frame later it is at 0.5 s, halfway
    // to 8.
    c->Goto(0.25f, true);
    EXPECT_TRUE(c->IsPlaying());
    Frame();
    EXPECT_FLOAT_EQ(value, 4.0f);
}

TEST_F(TweenTest, FromRelativeAndSnapping) {
    value = 3;
    auto from = ValueTo(10, 1);
    from->SetEase(Ease::Linear).From();
    // From jumps to the given value at once and heads back to the present one.
    EXPECT_FLOAT_EQ(value, 10.0f);
    // It runs from 10 to 3, so halfway is 10 - 3.5 = 6.5.
    Frame(2);
    EXPECT_FLOAT_EQ(value, 6.5f);
    from->Kill();

    value = 3;
    // A relative From starts at the present value plus the given one, 3 + (-2) = 1, and ends at 3.
    ValueTo(-2, 1)->SetEase(Ease::Linear).From(true);
    EXPECT_FLOAT_EQ(value, 1.0f);
    Frame(4);
    EXPECT_FLOAT_EQ(value, 3.0f);

    value = 3;
    // A relative end is added to the start, here 5 + 4 = 9.
    ValueTo(4, 1)->SetEase(Ease::Linear).SetRelative();
    value = 5;  // the start is read when the tween starts, on its first update
    Frame(4);
    EXPECT_FLOAT_EQ(value, 9.0f);

    value = 0;
    // The steps are 0.25, 0.5 and 0.75, which snap to 0, 0 and 1.
    ValueTo(1, 1)->SetEase(Ease::Linear).SetSnapping();
    Frame();
    EXPECT_FLOAT_EQ(value, 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(value, 0.0f);  // 0.5 rounds to even
    Frame();
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, IntVectorAndColourValues) {
    int count = 0;
    // Collects what the setter is given, one entry per frame.
    std::vector<int> counts;
    Tweens::To<int>([&] { return count; }, [&](int v) { count = v; counts.push_back(v); }, 10, 1)
        ->SetEase(Ease::Linear);
    Vector3 position{};
    Tweens::To<Vector3>([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3(4, -8, 2), 1)
        ->SetEase(Ease::Linear);
    Color colour = Color::white;
    Tweens::To<Color>([&] { return colour; }, [&](Color v) { colour = v; }, Color(1, 1, 1, 0), 1)
        ->SetEase(Ease::Linear);
    Frame(2);
    EXPECT_EQ(counts, (std::vector<int>{2, 5}));  // 2.5 rounds to even
    EXPECT_EQ(position, Vector3(2, -4, 1));
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    EXPECT_FLOAT_EQ(colour.r, 1.0f);
}

TEST_F(TweenTest, ACurveServesAsTheEase) {
    // The curve spans 0 to 2 and is stretched over the whole tween. With flat tangents, a quarter
    // of the way gives 3 * 0.25^2 - 2 * 0.25^3 = 0.15625, so 1.5625.
    ValueTo(10, 1)->SetEase(Curve{{0, 0, 0, 0}, {2, 1, 0, 0}});
    Frame();
    // 0.25 of the tween is time 0.5 of the curve.
    EXPECT_FLOAT_EQ(value, 1.5625f);
}

TEST_F(TweenTest, UpdateTypesRunInTheirFrameStages) {
    RuntimeConfig config;
    // Half the frame length, so one frame holds two fixed steps.
    config.fixedDelta = 0.125;
    test::ScopedRuntime local(config);
    float normal = 0;
    float late = 0;
    float fixed = 0;
    Tweens::To<float>([&] { return normal; }, [&](float v) { normal = v; }, 10, 1)->SetEase(Ease::Linear);
    Tweens::To<float>([&] { return late; }, [&](float v) { late = v; }, 10, 1)
        ->SetEase(Ease::Linear)
        .SetUpdate(UpdateType::Late);
    Tweens::To<float>([&] { return fixed; }, [&](float v) { fixed = v; }, 10, 1)
        ->SetEase(Ease::Linear)
        .SetUpdate(UpdateType::Fixed);
    // Probes added after the library attached run right after it in each stage.
    std::vector<std::string> seen;
    // The stage name is copied because the parameter ends with this call, while the values are
    // read by reference when the hook runs. They are logged times 100, so 1.25 shows as 125.
    auto probe = [&](const char* stage) {
        return [&, stage] {
            seen.push_back(std::string(stage) + " " + std::to_string(static_cast<int>(normal * 100)) + " " +
                           std::to_string(static_cast<int>(late * 100)) + " " +
                           std::to_string(static_cast<int>(fixed * 100)));
        };
    };
    local->AddStageHook(FrameStage::FrameStart, probe("start"));
    local->AddStageHook(FrameStage::FixedStep, probe("fixed"));
    local->AddStageHook(FrameStage::Routines, probe("routines"));
    local->AddStageHook(FrameStage::Animation, probe("animation"));
    local->AddStageHook(FrameStage::LateHooks, probe("late"));
    local->Step(kTweenFrame);
    // The fixed tween has moved twice before the normal one moves once, and the late one is still
    // at 0 in the animation stage.
    EXPECT_EQ(seen, (std::vector<std::string>{"start 0 0 0", "fixed 0 0 125", "fixed 0 0 250", "routines 0 0 250",
                                              "animation 250 0 250", "late 250 250 250"}));
}

TEST_F(TweenTest, TweensBelongToTheirRuntime) {
    auto outer = ValueTo(10, 1);
    outer->SetEase(Ease::Linear);
    float inner = 0;
    // Declared outside the block so that the handle outlives the runtime its tween belongs to.
    std::shared_ptr<Tweener<float>> kept;
    {
        test::ScopedRuntime local;
        kept = Tweens::To<float>([&] { return inner; }, [&](float v) { inner = v; }, 10, 1);
        kept->SetEase(Ease::Linear);
        // The count covers the current runtime, so the outer tween is not in it.
        EXPECT_EQ(Tweens::ActiveCount(), 1);
        local->Step(kTweenFrame);
        EXPECT_FLOAT_EQ(inner, 2.5f);
        EXPECT_FLOAT_EQ(value, 0.0f);
    }
    // Ended with its runtime; the handle is still safe.
    EXPECT_FALSE(kept->IsActive());
    kept->Restart();
    // This steps the fixture's runtime: the outer tween makes its first move while the ended one
    // keeps its value.
    Frame();
    EXPECT_FLOAT_EQ(inner, 2.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

}  // namespace Tween_test
}  // namespace engine
