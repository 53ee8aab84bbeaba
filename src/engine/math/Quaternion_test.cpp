/*
 * Checks rotations by their effect on vectors, by comparison with another way of building the same
 * turn, and by reading angles back. Each test builds its own quaternions and shares no state with
 * the others. Computed results are compared within a tolerance, while exact equality is asked of
 * special results such as identity for a zero input. The Euler table runs as one test per row.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/Mathf.h"
#include "support/engine/math/MathTestSupport.h"

namespace engine {
namespace Quaternion_test {

using engine::mathtest::Near;
using engine::mathtest::SameRotation;

struct EulerCase {
    Vector3 in;
    Vector3 out;  // the canonical angles eulerAngles reports
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in EulerCase's namespace;
// failing rows then print as angles.
void PrintTo(const EulerCase& c, std::ostream* os) { *os << c.in << " -> " << c.out; }

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, ReadsBackCanonicalAnglesOfTheSameRotation) {
    const EulerCase& c = GetParam();
    const Quaternion q = Quaternion::Euler(c.in);
    const Vector3 angles = q.eulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        // The range is checked on its own because the wrapped difference below cannot tell 330
        // from -30. That wrapping also lets a reading just under 360 match an expected 0.
        EXPECT_GE(angles[axis], 0.0f);
        EXPECT_LT(angles[axis], 360.0f);
        EXPECT_NEAR(Mathf::DeltaAngle(angles[axis], c.out[axis]), 0.0f, 1e-3f) << angles;
    }
    // q and -q are the same rotation, and angles 360 degrees apart can give either, so equal
    // components are not required.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q, 1e-3f));
}

// In the combined row, -30, 400 and -10 wrap to 330, 40 and 350. In the last row the x turn of 90
// points the local z axis straight down, so 30 about y equals -30 about z, read back as 330.
INSTANTIATE_TEST_SUITE_P(
    SingleAndCombinedTurns, EulerRoundTrip,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}},
                      EulerCase{{90, 0, 0}, {90, 0, 0}},
                      EulerCase{{180, 0, 0}, {0, 180, 180}},  // x stays within 90 of 0
                      EulerCase{{270, 0, 0}, {270, 0, 0}},
                      EulerCase{{0, 90, 0}, {0, 90, 0}},
                      EulerCase{{0, 180, 0}, {0, 180, 0}},
                      EulerCase{{0, 270, 0}, {0, 270, 0}},
                      EulerCase{{0, 0, 90}, {0, 0, 90}},
                      EulerCase{{0, 0, 180}, {0, 0, 180}},
                      EulerCase{{0, 0, 270}, {0, 0, 270}},
                      EulerCase{{30, 45, 60}, {30, 45, 60}},
                      EulerCase{{-30, 400, -10}, {330, 40, 350}},
                      // At x = 90 the y turn is folded into z.
                      EulerCase{{90, 30, 0}, {90, 0, 330}}));

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    const Vector3 v{0.3f, -1.2f, 2.5f};
    // The innermost product acts on v first: 60 about z, then 30 about x, then 45 about y. Three
    // different angles and a v off the axes make a wrong order show.
    const Vector3 stepByStep = Quaternion::AngleAxis(45.0f, Vector3::up) *
                               (Quaternion::AngleAxis(30.0f, Vector3::right) *
                                (Quaternion::AngleAxis(60.0f, Vector3::forward) * v));
    EXPECT_TRUE(Near(Quaternion::Euler(30, 45, 60) * v, stepByStep));
}

struct RotateCase {
    Quaternion rotation;
    Vector3 in;
    Vector3 out;
};

TEST(QuaternionTest, RotatesVectors) {
    // The half turn about (1, 1, 0) swaps x and y and negates z; the 120 degree turn about the
    // diagonal carries x to y, y to z and z to x. A zero axis must leave the vector alone.
    const RotateCase cases[] = {
        {Quaternion::Euler(0, 90, 0), Vector3::forward, Vector3::right},
        {Quaternion::Euler(90, 0, 0), Vector3::forward, Vector3::down},
        {Quaternion::Euler(0, 0, 90), Vector3::right, Vector3::up},
        {Quaternion::AngleAxis(90, Vector3::up), Vector3::right, Vector3::back},
        {Quaternion::AngleAxis(180, {1, 1, 0}), Vector3::right, Vector3::up},
        {Quaternion::AngleAxis(120, {2, 2, 2}), Vector3::right, Vector3::up},  // axis need not be unit
        {Quaternion::AngleAxis(-90, Vector3::forward), {0, 3, 0}, {3, 0, 0}},
        {Quaternion::AngleAxis(90, Vector3::zero), {1, 2, 3}, {1, 2, 3}},
        {Quaternion::identity, {1, 2, 3}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rotation << " * " << c.in);
        EXPECT_TRUE(Near(c.rotation * c.in, c.out));
    }
}

TEST(QuaternionTest, CompositionAndInverse) {
    const Quaternion a = Quaternion::Euler(10, 20, 30);
    const Quaternion b = Quaternion::Euler(-40, 75, 5);
    const Vector3 v{1.5f, -2.0f, 0.25f};
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
    EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v));
    EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::identity, 1e-3f));
    // A scaled quaternion still inverts exactly.
    const Quaternion scaled{a.x * 2.0f, a.y * 2.0f, a.z * 2.0f, a.w * 2.0f};
    // Doubling makes the squared length 4. The conjugate alone would give a product with w = 4;
    // dividing it by the squared length brings w back to 1.
    const Quaternion product = scaled * Quaternion::Inverse(scaled);
    EXPECT_NEAR(product.w, 1.0f, 1e-6f);
    EXPECT_NEAR(Vector3(product.x, product.y, product.z).magnitude(), 0.0f, 1e-6f);
}

TEST(QuaternionTest, LookRotationTurnsForwardOntoTheDirectionWithUpKeptUp) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::back), Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward, Vector3::right), Quaternion::Euler(0, 0, -90)));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);

    const Vector3 directions[] = {{1, 1, 1}, {-2, 0.5f, 3}, {0, -1, -0.01f}, Vector3::down, Vector3::up};
    for (const Vector3& d : directions) {
        SCOPED_TRACE(d);
        const Quaternion q = Quaternion::LookRotation(d, Vector3::up * 3.0f);
        EXPECT_TRUE(Near(q * Vector3::forward, d.normalized()));
        const Vector3 right = q * Vector3::right;
        const Vector3 up = q * Vector3::up;
        EXPECT_NEAR(up.magnitude(), 1.0f, 1e-5f);
        EXPECT_NEAR(Vector3::Dot(up, d), 0.0f, 1e-5f);
        // The cross product is zero for straight up and down, where level has no meaning. For (0,
        // -1, -0.01) its length is 0.01, so that nearly vertical direction is still checked.
        if (Vector3::Cross(Vector3::up, d).magnitude() > 1e-3f) {
            // Not looking straight up or down: no roll, so right stays level and up leans upwards.
            EXPECT_NEAR(right.y, 0.0f, 1e-5f);
            EXPECT_GT(up.y, 0.0f);
        }
    }
}

TEST(QuaternionTest, FromToRotationIncludingOppositeDirections) {
    // Opposite directions have a zero cross product and many valid axes, so the test checks where
    // the vector lands and not the axis. Lengths differ within some pairs, hence the normalising
    // below.
    const Vector3 pairs[][2] = {{Vector3::right, Vector3::up},
                                {{1, 2, 3}, {-3, 0.5f, 2}},
                                {Vector3::forward * 2.0f, Vector3::back},
                                {Vector3::right, Vector3::left},
                                {{1, 1, 0}, {1, 1, 0}}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(testing::Message() << pair[0] << " -> " << pair[1]);
        const Quaternion q = Quaternion::FromToRotation(pair[0], pair[1]);
        EXPECT_TRUE(Near(q * pair[0].normalized(), pair[1].normalized()));
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

TEST(QuaternionTest, InterpolationTakesTheShortArc) {
    const Quaternion quarter = Quaternion::Euler(0, 90, 0);
    // The same rotation with opposite sign, so its dot with identity is about -0.707. Without a
    // sign flip, halfway to it would be a turn of -135 degrees instead of 45.
    const Quaternion negated{-quarter.x, -quarter.y, -quarter.z, -quarter.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, quarter, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, negated, 0.5f), Quaternion::Euler(0, 45, 0)));
    // Here t = 2 is clamped to 1 and stops at 90 degrees; the unclamped call goes on to 180.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, quarter, 2.0f), quarter));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity, quarter, 2.0f),
                             Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::identity, negated, 0.5f), Quaternion::Euler(0, 45, 0)));

    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, quarter), 90.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Angle(quarter, negated), 0.0f);
    const Quaternion stepped = Quaternion::RotateTowards(Quaternion::identity, quarter, 30.0f);
    EXPECT_TRUE(SameRotation(stepped, Quaternion::Euler(0, 30, 0)));
    // The limit of 200 exceeds the 90 degree gap, so the target itself must come back, component
    // for component.
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity, quarter, 200.0f), quarter);
}

TEST(QuaternionTest, NormalizeAndAngleAxis) {
    EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity);
    const Quaternion q = Quaternion::Normalize({0, 2, 0, 2});
    EXPECT_TRUE(SameRotation(q, Quaternion::Euler(0, 90, 0)));

    float angle = 0.0f;
    Vector3 axis;
    // Half of 250 is 125 degrees, whose cosine is negative, so w is below 0. The equal turn with
    // positive w is 360 - 250 = 110 about -z, and the axis comes back with unit length.
    Quaternion::AngleAxis(250.0f, {0, 0, 5}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 110.0f, 1e-3f);  // reported the short way round, about the flipped axis
    EXPECT_TRUE(Near(axis, Vector3::back));
}

}  // namespace Quaternion_test
}  // namespace engine
