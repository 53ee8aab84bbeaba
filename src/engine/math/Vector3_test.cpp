/*
 * Checks the vector types against hand-worked results, mainly through Vector3, with Vector2 and
 * Vector4 covered where they share a template or convert to one another. Results that come out of
 * square roots or trigonometry are compared with a tolerance, while small whole numbers and
 * early-return values are mostly compared exactly. The tests share no state, so they can run in
 * any order.
 */
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "support/engine/math/MathTestSupport.h"

namespace engine {
namespace Vector3_test {

using engine::mathtest::Near;

TEST(VectorTest, NormalisingALengthOfAtMostOneHundredThousandthGivesZero) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // The limit itself still gives zero because the templates test for strictly greater. The third
    // row has length 5e-6 * sqrt(3), about 8.7e-6, and the fifth has length 5, so -3 and 4 become
    // -0.6 and 0.8.
    const Case cases[] = {
        {{1e-6f, 0.0f, 0.0f}, Vector3::zero},
        {{1e-5f, 0.0f, 0.0f}, Vector3::zero},
        {{5e-6f, 5e-6f, 5e-6f}, Vector3::zero},  // each component small, length still under the limit
        {{2e-5f, 0.0f, 0.0f}, Vector3::right},
        {{0.0f, -3.0f, 4.0f}, {0.0f, -0.6f, 0.8f}},
        {Vector3::zero, Vector3::zero},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_TRUE(Near(c.in.normalized(), c.out));
        Vector3 inPlace = c.in;
        inPlace.Normalize();
        EXPECT_TRUE(Near(inPlace, c.out));
        // With w at 0 the length equals that of the 3D input, so the 4D result must agree with it,
        // and w stays exactly 0 whether it is divided or replaced by the zero vector.
        const Vector4 wide = Vector4(c.in, 0.0f).normalized();
        EXPECT_TRUE(Near(static_cast<Vector3>(wide), c.out));
        EXPECT_EQ(wide.w, 0.0f);
    }
    // Each row holds an input and its expected unit vector.
    const Vector2 flat[][2] = {{{1e-5f, 0.0f}, Vector2::zero},
                               {{0.0f, -9e-6f}, Vector2::zero},
                               {{3e-5f, 0.0f}, Vector2::right},
                               {{3.0f, -4.0f}, {0.6f, -0.8f}}};
    for (const auto& c : flat) {
        SCOPED_TRACE(c[0]);
        EXPECT_TRUE(Near(c[0].normalized(), c[1]));
    }
}

TEST(VectorTest, AxesAreLeftHanded) {
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
    // Swapping the operands of the first check flips the sign of the result.
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::right), Vector3::back);
    // Negating also turns the 0 components into -0, which still compares equal to 0.
    EXPECT_EQ(-Vector3::left, Vector3::right);
    EXPECT_EQ(-Vector3::down, Vector3::up);
    // 1 * 4 + 2 * -5 + 3 * 6 = 4 - 10 + 18 = 12.
    EXPECT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12.0f);
}

TEST(VectorTest, AnglesAreDegreesAndZeroForZeroVectors) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::up), 90.0f);
    // The factor of 5 cancels out, since the dot product is divided by both lengths.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::left * 5.0f), 180.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle({1, 0, 0}, {1, 1, 0}), 45.0f);
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
    // Forward cross right is up, which agrees with the given axis, so the sign is positive; the
    // next check swaps the operands and with them the sign.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::right, Vector3::forward, Vector3::up), -90.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right, Vector2::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f);
}

TEST(VectorTest, StepsAndClampsDoNotOvershoot) {
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, {10, 0, 0}, 3.0f), {3, 0, 0}));
    // Only 1 is left to go with a step of 3, so the target itself is returned and exact comparison
    // holds.
    EXPECT_EQ(Vector3::MoveTowards({9, 0, 0}, {10, 0, 0}, 3.0f), Vector3(10, 0, 0));
    // The distance is 5, so a step of 2.5 covers half of (3, 4).
    EXPECT_TRUE(Near(Vector2::MoveTowards(Vector2::zero, {3, 4}, 2.5f), {1.5f, 2.0f}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 6, 8}, 5.0f), {0, 3, 4}));
    // A length equal to the limit is left untouched, without a division that could round it.
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 4}, 5.0f), Vector3(0, 3, 4));
    // Lerp clamps t = 2 to 1 and stops at the end point; the unclamped form below goes on to twice
    // the distance.
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 2.0f), Vector3(10, 20, 30));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {10, 20, 30}, 2.0f), Vector3(20, 40, 60));
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {4, 2, 6}), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Max({1, 5, 3}, {4, 2, 6}), Vector3(4, 5, 6));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {4, 5, 6}), Vector3(4, 10, 18));
}

TEST(VectorTest, ProjectionAndReflection) {
    // The normal need not be unit length: dot 8 over squared length 4 gives 2, and 2 * (0, 2, 0)
    // is (0, 4, 0).
    EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}));
    EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::zero), Vector3::zero);
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), {3, 0, 5}));
    // The dot product is -1, so 2 * up is added to (1, -1, 0), giving (1, 1, 0).
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up), {1, 1, 0}));
    EXPECT_TRUE(Near(Vector2::Reflect({1, -1}, Vector2::up), {1, 1}));
}

TEST(VectorTest, SlerpTurnsTheDirectionAndLerpsTheLength) {
    // Halfway between lengths 2 and 4 is 3, and halfway through the 90 degree turn is 45, all
    // within the plane y = 0.
    const Vector3 half = Vector3::Slerp(Vector3::right * 2.0f, Vector3::forward * 4.0f, 0.5f);
    EXPECT_NEAR(half.magnitude(), 3.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(half, Vector3::right), 45.0f, 1e-3f);
    EXPECT_NEAR(half.y, 0.0f, 1e-6f);
    // Opposite ends: some perpendicular half-way direction, still unit length.
    const Vector3 across = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
    EXPECT_NEAR(across.magnitude(), 1.0f, 1e-5f);
    // Only perpendicularity is checked, because which of the many half-way directions comes back
    // is left open.
    EXPECT_NEAR(Vector3::Dot(across, Vector3::right), 0.0f, 1e-5f);
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right, Vector3::up, 3.0f), Vector3::up));
}

TEST(VectorTest, RotateTowardsLimitsTurnAndLengthChange) {
    const float quarter = Mathf::PI / 4.0f;
    // A length budget of 0 keeps the result at length 1 while it turns 45 of the 90 degrees.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::right, Vector3::forward, quarter, 0.0f),
                     {std::cos(quarter), 0.0f, std::sin(quarter)}));
    // Turning budget beyond the angle stops at the target direction; the length moves by at most 1.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::right, Vector3::forward * 3.0f, 10.0f, 1.0f), {0, 0, 2}));
    // Opposite directions still turn by the budget.
    const Vector3 turned = Vector3::RotateTowards(Vector3::right, Vector3::left, quarter, 0.0f);
    EXPECT_NEAR(Vector3::Angle(turned, Vector3::right), 45.0f, 1e-3f);
    EXPECT_NEAR(turned.magnitude(), 1.0f, 1e-5f);
}

TEST(VectorTest, Vector2AndVector3ConvertImplicitly) {
    const Vector2 flat = Vector3(1, 2, 3);
    EXPECT_EQ(flat, Vector2(1, 2));
    const Vector3 lifted = Vector2(4, 5);
    EXPECT_EQ(lifted, Vector3(4, 5, 0));
    // Both arguments lose their z on conversion, so 9 and -9 do not count and the 3-4-5 triangle
    // remains.
    EXPECT_FLOAT_EQ(Vector2::Distance(Vector3(0, 0, 9), Vector3(3, 4, -9)), 5.0f);
    EXPECT_EQ(Vector2(2, 3) * Vector2(4, 5), Vector2(8, 15));
    EXPECT_EQ(static_cast<Vector3>(Vector4(Vector3(1, 2, 3), 4)), Vector3(1, 2, 3));
}

}  // namespace Vector3_test
}  // namespace engine
