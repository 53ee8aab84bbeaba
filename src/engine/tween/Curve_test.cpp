/*
 * Checks curve evaluation against values worked out by hand, then the editing of keys. The
 * evaluation tests cover a single segment, the choice among several, held values, wrapping and the
 * presets. The last test builds its curve step by step, so each expectation there depends on the
 * calls before it.
 */
#include "engine/tween/Curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace Curve_test {

TEST(Curve, HermiteSegmentsFollowValuesAndTangents) {
    // One segment 0..2 from 0 to 1: flat tangents give the smoothstep shape, slope-1/2 tangents a line,
    // and steep tangents bend the curve beyond the straight line.
    struct Case {
        // Slope leaving the first key; the segment reads it together with the second key's
        // inTangent.
        float outTangent;
        float inTangent;
        float time;
        float expected;
    };
    const Case cases[] = {
        {0, 0, 0.0f, 0.0f},       {0, 0, 0.5f, 0.15625f},  {0, 0, 1.0f, 0.5f},
        {0, 0, 1.5f, 0.84375f},   {0, 0, 2.0f, 1.0f},      {0.5f, 0.5f, 0.5f, 0.25f},
        {0.5f, 0.5f, 1.5f, 0.75f}, {2, 2, 0.5f, 0.53125f},   {2, 0, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        // The zeros at the outer sides are the first key's inTangent and the last key's
        // outTangent, which no segment reads. For tangents 2/2 at 0.5, s is 0.25: the values give
        // 0.15625 and the tangents add 0.375, making 0.53125.
        Curve curve{{0, 0, 0, c.outTangent}, {2, 1, c.inTangent, 0}};
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-6f)
            << "tangents " << c.outTangent << "/" << c.inTangent << " at " << c.time;
    }
}

TEST(Curve, SeveralKeysPickTheirSegment) {
    Curve curve{{0, 0, 0, 0}, {1, 10, 0, 0}, {3, 4, 0, 0}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 10.0f);
    // Halfway between 10 and 4 with flat tangents is their average, 7.
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 7.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.0f), 4.0f);
}

TEST(Curve, AnInfiniteTangentHoldsTheValue) {
    const float inf = std::numeric_limits<float>::infinity();
    Curve curve{{0, 2, 0, inf}, {1, 5, 0, 0}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.99f), 2.0f);
    // The hold stops short of the right key: at its exact time the key's own value is returned.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 5.0f);
}

TEST(Curve, WrapModesOutsideTheKeys) {
    struct Case {
        CurveWrap mode;
        float time;
        float expected;
    };
    // A line from (1, 0) to (3, 2).
    const Case cases[] = {
        {CurveWrap::Clamp, -5.0f, 0.0f},   {CurveWrap::Clamp, 9.0f, 2.0f},
        {CurveWrap::Loop, 3.5f, 0.5f},      {CurveWrap::Loop, 0.5f, 1.5f},
        {CurveWrap::Loop, 6.0f, 1.0f},      {CurveWrap::PingPong, 3.5f, 1.5f},
        {CurveWrap::PingPong, 5.5f, 0.5f},  {CurveWrap::PingPong, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        Curve curve = Curve::Linear(1, 0, 3, 2);
        // Each time lies on one side of the keys only, so setting both modes lets one table cover
        // both sides.
        curve.preWrapMode = c.mode;
        curve.postWrapMode = c.mode;
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f) << static_cast<int>(c.mode) << " at " << c.time;
    }
}

TEST(Curve, LinearAndEaseInOutPresets) {
    Curve line = Curve::Linear(0, 1, 4, 9);
    Curve ease = Curve::EaseInOut(0, 1, 4, 9);
    EXPECT_EQ(line.Length(), 2);
    EXPECT_FLOAT_EQ(line.Evaluate(1), 3.0f);
    // A quarter of the way through, the flat-ended blend has covered 0.15625 of the rise of 8.
    EXPECT_FLOAT_EQ(ease.Evaluate(1), 1.0f + 8.0f * 0.15625f);
    EXPECT_FLOAT_EQ(ease.Evaluate(2), 5.0f);
    // A preset over no time is a single key.
    EXPECT_EQ(Curve::Linear(1, 1, 1, 2).Length(), 1);
}

TEST(Curve, AddKeyKeepsOrderRefusesDuplicatesAndSmoothsTangents) {
    Curve curve;
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 0.0f);
    EXPECT_EQ(curve.AddKey(2, 4), 0);
    // A lone key gives its value at every time.
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 4.0f);
    // Goes in front of the key at 2, which moves to index 1.
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(4, 0), 2);
    EXPECT_EQ(curve.AddKey(Keyframe{2, 99, 0, 0}), -1);
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_FLOAT_EQ(curve.Key(1).value, 4.0f);
    // Tangents are set when a key is added: the first key was alone (flat); the last points back at its
    // neighbour.
    EXPECT_FLOAT_EQ(curve.Key(1).outTangent, 0.0f);
    // The slope from (2, 4) to (4, 0) is -4 / 2 = -2.
    EXPECT_FLOAT_EQ(curve.Key(2).inTangent, -2.0f);
    curve.RemoveKey(1);
    // An index out of range is ignored, so two keys remain.
    curve.RemoveKey(7);
    EXPECT_EQ(curve.Length(), 2);
}

}  // namespace Curve_test
}  // namespace engine
