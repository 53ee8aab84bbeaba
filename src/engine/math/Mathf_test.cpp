/*
 * Pins the edge behaviour of the Mathf helpers. The rounding, wrapping and comparison tests walk a
 * table of inputs and name the failing row through SCOPED_TRACE, while the angle and interpolation
 * tests state single expectations. EXPECT_EQ demands the exact value; EXPECT_FLOAT_EQ allows a few
 * units in the last place.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace engine {
namespace Mathf_test {

// INT_MIN is both a real result and the answer for refused input, so the -2^31 row looks the same
// as the rows for 2^31, 3e9 and NaN.
struct RoundCase {
    float in;
    int round;
    int floor;
    int ceil;
};

// The 0.49999997 and 8388609 rows rule out rounding by floor(x + 0.5): in float those sums round
// up to 1 and 8388610.
TEST(MathfTest, IntegerConversionsRoundHalvesToEvenAndRefuseWhatIntCannotHold) {
    // NaN fails every ordered comparison, so a range check that only looks for too large or too
    // small would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const RoundCase cases[] = {
        {0.5f, 0, 0, 1},
        {1.5f, 2, 1, 2},
        {2.5f, 2, 2, 3},
        {-0.5f, 0, -1, 0},
        {-1.5f, -2, -2, -1},
        {-2.5f, -2, -3, -2},
        {0.49999997f, 0, 0, 1},
        {3.7f, 4, 3, 4},
        {-3.7f, -4, -4, -3},
        {8388609.0f, 8388609, 8388609, 8388609},     // odd integer where floats step by 1
        {2147483520.0f, 2147483520, 2147483520, 2147483520},  // largest float below 2^31
        {-2147483648.0f, INT_MIN, INT_MIN, INT_MIN},
        {2147483648.0f, INT_MIN, INT_MIN, INT_MIN},
        {3e9f, INT_MIN, INT_MIN, INT_MIN},
        {nan, INT_MIN, INT_MIN, INT_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.round);
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil);
    }
    EXPECT_EQ(Mathf::Round(-2.5f), -2.0f);
    EXPECT_EQ(Mathf::Round(3.5f), 4.0f);
}

struct WrapCase {
    float t;
    float length;
    float repeat;
    float pingPong;
};

// A plain remainder keeps the sign of t. Here -1 with length 3 repeats as 2, and ping-pong wraps
// over twice the length: -1 becomes 5, which folds back to 1.
TEST(MathfTest, RepeatAndPingPongWrapNegativesForwards) {
    const WrapCase cases[] = {
        {-1.0f, 3.0f, 2.0f, 1.0f},
        {7.0f, 3.0f, 1.0f, 1.0f},
        {-3.0f, 3.0f, 0.0f, 3.0f},
        {-4.0f, 3.0f, 2.0f, 2.0f},
        {4.0f, 3.0f, 1.0f, 2.0f},
        {-0.5f, 1.0f, 0.5f, 0.5f},
        {-7.25f, 2.0f, 0.75f, 0.75f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.t << " length=" << c.length);
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat);
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong);
    }
}

TEST(MathfTest, ApproximatelyIsRelativeWithATinyFloorAtZero) {
    struct Case {
        float a;
        float b;
        bool same;
    };
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true},       // one step of float
        {1.0f, 1.00001f, false},
        {1e6f, 1e6f + 0.5f, true},        // tolerance grows with magnitude
        {1e6f, 1e6f + 2.0f, false},
        {0.0f, 1e-45f, true},             // within eight denormal steps of zero
        {0.0f, 1e-40f, false},
        {-1.0f, 1.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.same);
        // Swapping the arguments checks that the tolerance doesn't depend on which value comes
        // first.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.same);
    }
}

TEST(MathfTest, AnglesTakeTheShortWayRound) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    // Half a turn is reported as +180 in both directions.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, -180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(720.0f, -90.0f), -90.0f);
    // The result isn't wrapped: 350 plus half of the 20 degree turn stays 360.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f);  // t clamped
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // Within reach, the target comes back as given, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(MathfTest, InterpolationClampsAndNeverOvershoots) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, 1.5f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 1.5f), 25.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    // Descending range: (0 - 20) / (10 - 20) = 2, clamped to 1.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 0.0f), 1.0f);
    // An empty range yields 0 instead of a division by zero.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // 0.25 * 0.25 * (3 - 2 * 0.25) = 0.15625, scaled by 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
    // +2^31 has no int representation, so the input is expected back unchanged.
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MIN);
}

}  // namespace Mathf_test
}  // namespace engine
