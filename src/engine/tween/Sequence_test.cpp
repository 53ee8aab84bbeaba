/*
 * Plays sequences in fixed frames and compares the values of two floats, and the log of callbacks,
 * with what the timeline should give. The fixture supplies linear tweens of `a` and `b`, logging
 * callbacks and a frame-by-frame recorder. Tests build a sequence, step the runtime and check
 * values, order and state, covering placement, loops, control calls, kills, nesting and refused
 * additions.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/tween/Tweens.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"

namespace engine {
namespace Sequence_test {

// A quarter is exact in binary and the durations are multiples of it, so frames land exactly on
// item boundaries and values can be compared for equality.
constexpr double kSequenceFrame = 0.25;

struct SequenceTest : ::testing::Test {
    Runtime& rt = test::CurrentTestRuntime();
    float a = 0;
    float b = 0;
    std::vector<std::string> log;

    // A linear tween of `v`.
    std::shared_ptr<Tweener<float>> Of(float& v, float end, float duration) {
        auto t = Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration);
        // Linear easing makes the expected values easy to work out: 0 to 10 over 0.5 s is 5 after
        // one frame and 10 after two.
        t->SetEase(Ease::Linear);
        return t;
    }
    Tween::Callback Note(const std::string& text) {
        // The text is copied, since the string passed in may be a temporary that is gone when the
        // callback runs.
        return [this, text] { log.push_back(text); };
    }
    void Frame(int count = 1) { rt.StepFrames(count, kSequenceFrame); }
    // Values of a and b after each of `frames` frames.
    std::vector<std::pair<float, float>> Run(int frames) {
        std::vector<std::pair<float, float>> seen;
        for (int i = 0; i < frames; ++i) {
            Frame();
            seen.emplace_back(a, b);
        }
        return seen;
    }
};

using Values = std::vector<std::pair<float, float>>;

TEST_F(SequenceTest, AppendIntervalAndCallbackRunInTurnAndChainTheirStarts) {
    auto s = Tweens::Sequence();
    // The second tween of `a` starts from where the first one ended, read when the sequence reaches it.
    s->Append(Of(a, 10, 0.5f)).AppendInterval(0.5f).AppendCallback(Note("middle")).Append(Of(a, 0, 0.5f));
    s->AppendCallback(Note("end"));
    s->OnComplete(Note("complete"));
    EXPECT_FLOAT_EQ(s->Duration(), 1.5f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // the children are the sequence's

    std::vector<float> seen;
    std::vector<std::size_t> logSize;
    for (int i = 0; i < 7; ++i) {
        Frame();
        seen.push_back(a);
        logSize.push_back(log.size());
    }
    // The first tween fills 0 to 0.5, the interval runs to 1.0 and the second tween to 1.5.
    // "middle" therefore falls in the fourth frame, and "end" and "complete" together in the
    // sixth.
    EXPECT_EQ(seen, (std::vector<float>{5, 10, 10, 10, 5, 0, 0}));
    EXPECT_EQ(logSize, (std::vector<std::size_t>{0, 0, 0, 1, 1, 3, 3}));
    EXPECT_EQ(log, (std::vector<std::string>{"middle", "end", "complete"}));
    // Auto-kill was left on, so completing also killed the sequence.
    EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, InsertJoinAndPreprendPlaceTweensOnTheTimeline) {
    struct Case {
        const char* name;
        std::function<void(Sequence&)> build;
        float duration;
        Values values;
    };
    const Case cases[] = {
        {"insert overlaps",
         [&](Sequence& s) { s.Append(Of(a, 10, 1)).Insert(0.5f, Of(b, 10, 0.5f)); },
         1.0f,
         {{2.5f, 0}, {5, 0}, {7.5f, 5}, {10, 10}}},
        {"join runs with the last added",
         [&](Sequence& s) { s.Append(Of(a, 10, 0.5f)).Append(Of(a, 0, 0.5f)).Join(Of(b, 10, 0.5f)); },
         1.0f,
         {{5, 0}, {10, 0}, {5, 5}, {0, 10}}},
        {"prepend moves the rest later",
         [&](Sequence& s) { s.Append(Of(a, 10, 0.5f)).Prepend(Of(b, 10, 0.5f)); },
         1.0f,
         {{0, 5}, {0, 10}, {5, 10}, {10, 10}}},
        {"a child's delay is its offset",
         [&](Sequence& s) {
             auto late = Of(b, 10, 0.5f);
             late->SetDelay(0.25f);
             // `late` is added at 0 and moves from 0.25 to 0.75 after its delay. Join goes by the
             // 0, not the 0.25, so `a` is done before `b` begins.
             s.Append(late).Join(Of(a, 10, 0.25f));
         },
         0.75f,
         {{10, 0}, {10, 5}, {10, 10}, {10, 10}}},
        {"prepend interval",
         [&](Sequence& s) { s.Append(Of(a, 10, 0.5f)).PrependInterval(0.25f); },
         0.75f,
         {{0, 0}, {5, 0}, {10, 0}, {10, 0}}},
    };
    for (const auto& c : cases) {
        // Tweens read their start values from these variables, so each case must begin at zero.
        a = 0;
        b = 0;
        auto s = Tweens::Sequence();
        c.build(*s);
        EXPECT_FLOAT_EQ(s->Duration(), c.duration) << c.name;
        // Four frames make one second, the longest case; the 0.75 s cases also show that the last
        // values hold.
        EXPECT_EQ(Run(4), c.values) << c.name;
        Tweens::KillAll();
    }
}

TEST_F(SequenceTest, CallbacksAtTheSameTimeRunInTheOrderAdded) {
    auto s = Tweens::Sequence();
    s->AppendCallback(Note("zero"));
    s->InsertCallback(0.5f, Note("half-1"));
    s->InsertCallback(0.5f, Note("half-2"));
    // Lengthens the timeline from 0.5 to 1 s, so the sequence completes in the fourth frame.
    s->Insert(0, Of(a, 10, 1));
    s->OnStart(Note("start")).OnUpdate(Note("update")).OnStepComplete(Note("step")).OnComplete(Note("complete"));
    Frame(4);
    // OnStart comes before the callback at 0 because Update fires it before moving. In each frame
    // the timeline callbacks run during the movement, then OnUpdate, then OnStepComplete and
    // OnComplete.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "zero", "update", "half-1", "half-2", "update", "update", "update",
                                             "step", "complete"}));
}

TEST_F(SequenceTest, RestartLoopsPutTheChildrenBackAndRunTheCallbacksAgain) {
    auto s = Tweens::Sequence();
    s->Append(Of(a, 10, 0.5f)).AppendCallback(Note("cb")).Append(Of(b, 10, 0.5f));
    s->SetLoops(2, LoopType::Restart);
    s->OnStepComplete(Note("step"));
    // The fourth frame shows 0, 0 because the jump back happens in the same frame that ends the
    // loop. The last loop has no jump and rests at 10, 10.
    EXPECT_EQ(Run(8), (Values{{5, 0}, {10, 0}, {10, 5}, {0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}}));
    EXPECT_EQ(log, (std::vector<std::string>{"cb", "step", "cb", "step"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    auto s = Tweens::Sequence();
    s->Append(Of(a, 10, 0.5f)).Append(Of(b, 10, 0.5f));
    s->SetLoops(2, LoopType::Yoyo);
    // The fourth frame ends loop 0, and the second loop retraces the values from there with no
    // jump. The ninth shows that the completed sequence stays at the start values.
    EXPECT_EQ(Run(9), (Values{{5, 0}, {10, 0}, {10, 5}, {10, 10}, {10, 5}, {10, 0}, {5, 0}, {0, 0}, {0, 0}}));
}

TEST_F(SequenceTest, RestartRewindAndPlayBackwardsOfAKeptSequence) {
    auto s = Tweens::Sequence();
    // With auto-kill on, the first completion would kill the sequence and the control calls below
    // would do nothing.
    s->Append(Of(a, 10, 0.5f)).Append(Of(b, 10, 0.5f)).SetAutoKill(false);
    int completes = 0;
    s->OnComplete([&] { ++completes; });
    Frame(4);
    ASSERT_TRUE(s->IsComplete());
    EXPECT_EQ(completes, 1);

    s->PlayBackwards();
    EXPECT_EQ(Run(5), (Values{{10, 5}, {10, 0}, {5, 0}, {0, 0}, {0, 0}}));
    EXPECT_FALSE(s->IsPlaying());

    s->Restart();
    EXPECT_EQ(Run(4), (Values{{5, 0}, {10, 0}, {10, 5}, {10, 10}}));
    EXPECT_EQ(completes, 2);

    // The values go back within the call itself; the frame that follows shows that a rewound
    // sequence stays paused.
    s->Rewind();
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    Frame();
    EXPECT_EQ(a, 0.0f);

    s->Goto(0.75f);
    EXPECT_EQ(a, 10.0f);
    EXPECT_EQ(b, 5.0f);
    s->Complete();
    EXPECT_EQ(b, 10.0f);
    // Completing by a call counts as well, since only silent movement holds OnComplete back.
    EXPECT_EQ(completes, 3);
}

TEST_F(SequenceTest, CompleteRunsTimelineCallbacksOnlyWhenAsked) {
    for (bool withCallbacks : {false, true}) {
        log.clear();
        auto s = Tweens::Sequence();
        s->Append(Of(a, 10, 1)).AppendCallback(Note("cb"));
        s->Complete(withCallbacks);
        // The tween moves to its end either way; the flag decides only whether the callback at 1 s
        // runs on the way there.
        EXPECT_EQ(log.size(), withCallbacks ? 1u : 0u);
        EXPECT_FALSE(s->IsActive());
    }
}

TEST_F(SequenceTest, ACallbackThatKillsItsSequenceStopsTheRest) {
    auto s = Tweens::Sequence();
    // The lambda refers to the local handle, so the sequence does not own itself. The kill makes
    // Render return before it reaches "after" or the tween, which is why `a` stays 0.
    s->AppendCallback([&] { s->Kill(); });
    s->AppendCallback(Note("after"));
    s->Append(Of(a, 10, 0.25f));
    s->OnKill(Note("kill"));
    Frame(3);
    EXPECT_EQ(log, (std::vector<std::string>{"kill"}));
    EXPECT_FLOAT_EQ(a, 0.0f);
    s.reset();
    Frame();
}

TEST_F(SequenceTest, SequencesNest) {
    auto inner = Tweens::Sequence();
    inner->Append(Of(a, 10, 0.25f)).Append(Of(a, 0, 0.25f));
    // Loops are set before nesting because the length is taken when the child is added: two loops
    // of 0.5 put `b` at 1.0 to 1.5.
    inner->SetLoops(2);
    auto outer = Tweens::Sequence();
    outer->Append(inner).Append(Of(b, 10, 0.5f));
    EXPECT_FLOAT_EQ(outer->Duration(), 1.5f);
    EXPECT_EQ(Run(6), (Values{{10, 0}, {0, 0}, {10, 0}, {0, 0}, {0, 5}, {0, 10}}));
}

TEST_F(SequenceTest, WhatCannotBeAddedIsRefusedWithAWarning) {
    test::ConsoleCapture console;
    auto s = Tweens::Sequence();
    auto child = Of(a, 10, 0.5f);
    s->Append(child);
    s->Append(child);  // already in a sequence
    auto killed = Of(b, 10, 0.5f);
    killed->Kill();
    s->Append(killed);
    s->Append(nullptr);
    EXPECT_EQ(s->ChildCount(), 1);
    // The first update reads the start values, which closes the sequence to additions.
    Frame();
    s->Append(Of(b, 10, 0.5f));  // started
    s->AppendCallback(Note("late"));
    EXPECT_EQ(s->ChildCount(), 1);
    // The second add, the killed tween, the null, the late tween and the late callback give one
    // warning each.
    EXPECT_EQ(console.Count(LogKind::Warning), 5);
    // Control calls on a child do nothing: the sequence drives it.
    child->Pause();
    child->Complete();
    Frame();
    EXPECT_FLOAT_EQ(a, 10.0f);
    // Auto-kill has ended the sequence and its child by now, but a kill leaves the completed state
    // as it was.
    EXPECT_TRUE(child->IsComplete());
}

TEST_F(SequenceTest, AnEndlessChildPlaysOneLoop) {
    test::ConsoleCapture console;
    auto child = Of(a, 10, 0.5f);
    child->SetLoops(-1);
    auto s = Tweens::Sequence();
    s->Append(child).Append(Of(b, 10, 0.5f));
    // The endless child counts as a single 0.5 s loop, so the length is finite and `b` starts at
    // 0.5.
    EXPECT_FLOAT_EQ(s->Duration(), 1.0f);
    EXPECT_TRUE(console.Contains("loops forever"));
}

}  // namespace Sequence_test
}  // namespace engine
