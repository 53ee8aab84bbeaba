/*
 * Checks the sampled curve against an independent formula, and the walk along it against frame
 * counts. Path builds the scene and sets the fields before any frame runs, because the component
 * reads them when it starts. Each test opens a ScopedRuntime first, builds a Path in it, steps
 * frames and then reads the ball's position or the component's public state.
 */
#include "battle_view/decor/Bezier.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"

namespace Bezier_test {

// The x values are evenly spaced, which makes x equal to 5t on the curve. Neighbouring samples out
// of 100 thus lie 0.05 apart in x, far beyond the tolerance of Near, so a position matches one
// sample at most.
const std::array<engine::Vector3, 6> kControl = {engine::Vector3(0, 0, 0),  engine::Vector3(1, 2, 0),
                                                 engine::Vector3(2, -1, 1), engine::Vector3(3, 3, 0),
                                                 engine::Vector3(4, 0, 2),  engine::Vector3(5, 1, 0)};

// The curve's closed (Bernstein) form, independent of the component's repeated interpolation.
engine::Vector3 Bernstein(float t) {
    // Binomial coefficients of degree 5. At t = 0 the first weight is 1, since pow(0, 0) is 1, and
    // the others are 0, which gives the first control point.
    const std::array<float, 6> binomial = {1, 5, 10, 10, 5, 1};
    engine::Vector3 out;
    for (int i = 0; i < 6; ++i) {
        const float w = binomial[static_cast<std::size_t>(i)] * std::pow(t, static_cast<float>(i)) *
                        std::pow(1 - t, static_cast<float>(5 - i));
        out = out + kControl[static_cast<std::size_t>(i)] * w;
    }
    return out;
}

bool Near(engine::Vector3 a, engine::Vector3 b) {
    return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f;
}

// A path object whose control points are children of `points`, and a ball to move.
struct Path {
    // `controlPoints` may be at most 6, the size of kControl. The component's own point list stays
    // empty, so Init has to gather the children of `points`.
    explicit Path(int controlPoints, int samples, float time0) {
        engine::SceneObject* owner = engine::SceneObject::Create("Path");
        engine::SceneObject* parent = engine::SceneObject::Create("Points");
        for (int i = 0; i < controlPoints; ++i) {
            engine::SceneObject* p = engine::SceneObject::Create("P" + std::to_string(i));
            p->GetTransform()->SetParent(parent->GetTransform(), false);
            p->GetTransform()->SetPosition(kControl[static_cast<std::size_t>(i)]);
        }
        ball = engine::SceneObject::Create("Ball");
        // A place off the curve, whose x runs from 0 to 5, so a ball that never moved can be told
        // from one on a sample.
        ball->GetTransform()->SetPosition(engine::Vector3(-9, -9, -9));
        bezier = owner->AddComponent<Bezier>();
        bezier->points = parent;
        bezier->ball = ball;
        bezier->pointCount = samples;
        bezier->time0 = time0;
    }
    engine::SceneObject* ball = nullptr;
    Bezier* bezier = nullptr;
};

TEST(BezierTest, SamplesTheCurveAndVisitsOneToTheLastThenOneAgain) {
    engine::test::ScopedRuntime runtime;
    Path path(6, 100, 0);
    runtime.Frames(1);
    const Bezier& b = *path.bezier;
    ASSERT_TRUE(b.isTrue);
    ASSERT_EQ(b.line_pointList.size(), 100u);
    for (int i : {0, 1, 37, 99}) {
        EXPECT_TRUE(Near(b.line_pointList[static_cast<std::size_t>(i)], Bernstein(static_cast<float>(i) / 100)))
            << "sample " << i;
    }
    // The first frame placed sample 1; the next 98 reach 99, and then the walk starts again at 1.
    std::vector<int> visited;
    // Turns the ball's position back into a sample index; -1 means it is on no sample and makes
    // the final comparison fail.
    auto sampleAt = [&] {
        for (int i = 0; i < 100; ++i) {
            if (Near(path.ball->GetTransform()->Position(), b.line_pointList[static_cast<std::size_t>(i)])) return i;
        }
        return -1;
    };
    visited.push_back(sampleAt());
    for (int f = 0; f < 100; ++f) {
        runtime.Frames(1);
        visited.push_back(sampleAt());
    }
    // 101 entries: one from the first frame and 100 from the loop, that is 1 to 99, then 1 and 2.
    std::vector<int> expected;
    for (int i = 1; i <= 99; ++i) expected.push_back(i);
    expected.push_back(1);
    expected.push_back(2);
    EXPECT_EQ(visited, expected);
}

TEST(BezierTest, AStepWaitsForMoreThanTime0AndALongFrameStepsOnce) {
    struct Case {
        float time0;
        double frame;
        int frames;
        int steps;
    };
    // With time0 0.1 and frames of 0.04, the timer reads 0.04, 0.08, 0.12 and steps on the third
    // frame. A frame of exactly 0.1 only equals the limit, so the step comes on every second
    // frame: 2 steps in 4 frames.
    const std::vector<Case> cases = {
        {0.0f, 1.0 / 30.0, 5, 5}, {0.1f, 0.04, 2, 0}, {0.1f, 0.04, 3, 1}, {0.1f, 0.04, 6, 2},
        {0.2f, 10.0, 3, 3},       {0.1f, 0.1, 1, 0},  {0.1f, 0.1, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "time0 " << c.time0 << " frame " << c.frame << " x" << c.frames);
        engine::test::ScopedRuntime runtime;
        Path path(6, 50, c.time0);
        runtime->StepFrames(c.frames, c.frame);
        // `item` starts at 1 and rises by one per step; 50 samples are enough to keep these few
        // steps from wrapping.
        EXPECT_EQ(path.bezier->item, 1 + c.steps);
    }
}

TEST(BezierTest, WithoutSixControlPointsOrTwoSamplesNothingMoves) {
    // Each pair breaks one requirement and meets the other, so neither check can hide behind the
    // other.
    for (auto [points, samples] : std::vector<std::pair<int, int>>{{5, 100}, {0, 100}, {6, 1}, {6, 0}}) {
        SCOPED_TRACE(testing::Message() << points << " points, " << samples << " samples");
        engine::test::ScopedRuntime runtime;
        engine::test::ConsoleCapture console;
        Path path(points, samples, 0);
        runtime.Frames(3);
        EXPECT_FALSE(path.bezier->isTrue);
        EXPECT_EQ(path.bezier->item, 1);
        EXPECT_TRUE(Near(path.ball->GetTransform()->Position(), engine::Vector3(-9, -9, -9)));
        // One error over three frames: the path is tried once at the start, and later frames
        // return early without logging.
        EXPECT_EQ(console.Count(engine::LogKind::Error), 1);
    }
}

}  // namespace Bezier_test
