/*
 * Pins down the scalar, bit, vector and random helpers of MathLib, including their approximations
 * and their answers at the edges. Fast float functions are held to exact bit patterns, so a change
 * of formula shows up even when the result is still close. Other checks use tolerances where
 * rounding may differ. Most tests are tables of input and expected output, and the random test
 * relies on reseeding the shared generator before each comparison.
 */
#include "foundation/kit/MathLib.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/runtime/Random.h"

namespace MathLib_test {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// Comparing bits separates 0 from -0, which == treats as equal.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

TEST(MathLibTest, FloatTricksGiveTheirExactResults) {
    struct Case {
        const char* name;
        float got;
        float expected;
    };
    // Five times the smallest positive float is still subnormal: its exponent bits are all zero
    // but its value is not.
    const float subnormal = std::numeric_limits<float>::denorm_min() * 5.0f;
    // The inexact roots are intended results. FastSqrt2(9) = 3.125 fits halving exponent and
    // fraction together: 9 is 1.125 * 2^3, half of 3.125 is 1.5625, and that reads back as 1.5625
    // * 2^1. Clamp01 turns a tiny positive such as 1e-10 into exactly 0, angles end up from 0 up
    // to but not including a full turn, and a ratio with a zero divisor is 0.
    const Case cases[] = {
        {"FastSqrt1(4)", MathLib::FastSqrt1(4.0f), 1.9966162f},
        {"FastSqrt1(1)", MathLib::FastSqrt1(1.0f), 0.9983081f},
        {"FastSqrt1(0)", MathLib::FastSqrt1(0.0f), 0.0f},
        {"FastSqrt1(subnormal)", MathLib::FastSqrt1(subnormal), 0.0f},
        {"FastSqrt1(-4)", MathLib::FastSqrt1(-4.0f), -std::numeric_limits<float>::infinity()},
        {"FastSqrt2(4)", MathLib::FastSqrt2(4.0f), 2.0f},
        {"FastSqrt2(2)", MathLib::FastSqrt2(2.0f), 1.5f},
        {"FastSqrt2(9)", MathLib::FastSqrt2(9.0f), 3.125f},
        {"FastSqrt2(-4)", MathLib::FastSqrt2(-4.0f), 2.0f},
        {"Clamp01(1e-10)", MathLib::Clamp01(1e-10f), 0.0f},
        {"Clamp01(-3)", MathLib::Clamp01(-3.0f), 0.0f},
        {"Clamp01(7)", MathLib::Clamp01(7.0f), 1.0f},
        {"Clamp01(0.25)", MathLib::Clamp01(0.25f), 0.25f},
        {"ClampAB(15, 10, 20)", MathLib::ClampAB(15.0f, 10.0f, 20.0f), 15.0f},
        {"ClampAB(25, 10, 20)", MathLib::ClampAB(25.0f, 10.0f, 20.0f), 20.0f},
        {"ClampNonnegative(-2)", MathLib::ClampNonnegative(-2.0f), 0.0f},
        {"ClampNonnegative(2)", MathLib::ClampNonnegative(2.0f), 2.0f},
        {"IntToFloat(-7)", MathLib::IntToFloat(-7), -7.0f},
        {"FastAbs(-3)", MathLib::FastAbs(-3.0f), 3.0f},
        {"Negate(3)", MathLib::Negate(3.0f), -3.0f},
        {"NormalizeAngle(-90)", MathLib::NormalizeAngle(-90.0f), 270.0f},
        {"NormalizeAngle(720)", MathLib::NormalizeAngle(720.0f), 0.0f},
        {"NormalizeRadian(-pi/2)", MathLib::NormalizeRadian(-MathLib::PI_Div2), MathLib::PI2 - MathLib::PI_Div2},
        {"CalculateRatio(5, 0)", MathLib::CalculateRatio(5, 0), 0.0f},
        {"CalculateRatio(-1, 4)", MathLib::CalculateRatio(-1, 4), 0.0f},
        {"CalculateRatio(7, 4)", MathLib::CalculateRatio(7, 4), 1.0f},
        {"CalculateRatio(1, 4)", MathLib::CalculateRatio(1, 4), 0.25f},
    };
    for (const auto& c : cases) EXPECT_EQ(Bits(c.got), Bits(c.expected)) << c.name << ": " << c.got;
    // Negative zero has only its sign bit set, so a result of 0u proves the sign was removed.
    EXPECT_EQ(Bits(MathLib::FastAbs(-0.0f)), 0u);
    EXPECT_EQ(Bits(MathLib::ClampNonnegative(-0.0f)), 0u);
    // The allowed relative error is 0.18 percent, which is 0.0009 around 0.5.
    EXPECT_NEAR(MathLib::InvSqrt(4.0f), 0.5f, 0.5f * 0.0018f);
    // For zero only a very large result is required; infinity would pass as well.
    EXPECT_GT(MathLib::InvSqrt(0.0f), 1e19f);
}

TEST(MathLibTest, FloatToIntRoundsTiesToEven) {
    // Ties go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4, and -1.5 goes to -2.
    const std::pair<float, std::int32_t> cases[] = {{2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {7.49f, 7}, {-3.6f, -4}};
    for (const auto& [in, out] : cases) EXPECT_EQ(MathLib::FloatToInt(in), out) << in;
    EXPECT_EQ(MathLib::IntLog2(8.0f), 3);
    // The logarithm rounds down: 0.75 is 1.5 * 2^-1, which gives -1 and not 0.
    EXPECT_EQ(MathLib::IntLog2(0.75f), -1);
    // The bits are reinterpreted, not converted, so 1.0f becomes 0x3F800000 and not 1.
    EXPECT_EQ(MathLib::F2I(1.0f), 0x3F800000);
    EXPECT_EQ(MathLib::I2F(0x40000000), 2.0f);
    EXPECT_EQ(MathLib::IntOrFloat(1.0f).i(), 0x3F800000);
    EXPECT_EQ(MathLib::IntOrFloat(0x40400000).f(), 3.0f);
}

TEST(MathLibTest, IntegerBitUtilitiesWrapWhereTheyMay) {
    struct Case {
        const char* name;
        std::int32_t got;
        std::int32_t expected;
    };
    // The power above 2^30 + 1 is 2^31, which does not fit and wraps to INT_MIN; INT_MIN likewise
    // has no positive counterpart for Abs. FloorPowerOfTwo answers with the power strictly below a
    // power of two, so 8 gives 4 and 1 gives 0. BitReverse moves bit n to bit 31 - n: bit 16
    // becomes bit 15.
    const Case cases[] = {
        {"CeilPowerOfTwo(0)", MathLib::CeilPowerOfTwo(0), 0},
        {"CeilPowerOfTwo(1)", MathLib::CeilPowerOfTwo(1), 1},
        {"CeilPowerOfTwo(3)", MathLib::CeilPowerOfTwo(3), 4},
        {"CeilPowerOfTwo(64)", MathLib::CeilPowerOfTwo(64), 64},
        {"CeilPowerOfTwo(-5)", MathLib::CeilPowerOfTwo(-5), 0},
        {"CeilPowerOfTwo(INT_MIN)", MathLib::CeilPowerOfTwo(INT_MIN), INT_MIN},
        {"CeilPowerOfTwo(2^30 + 1)", MathLib::CeilPowerOfTwo((1 << 30) + 1), INT_MIN},
        {"FloorPowerOfTwo(5)", MathLib::FloorPowerOfTwo(5), 4},
        {"FloorPowerOfTwo(8)", MathLib::FloorPowerOfTwo(8), 4},
        {"FloorPowerOfTwo(1)", MathLib::FloorPowerOfTwo(1), 0},
        {"Abs(INT_MIN)", MathLib::Abs(INT_MIN), INT_MIN},
        {"Abs(-9)", MathLib::Abs(-9), 9},
        {"BitReverse(1)", MathLib::BitReverse(1), INT_MIN},
        {"BitReverse(0x00010000)", MathLib::BitReverse(0x00010000), 0x00008000},
        {"BitReverse(0x0000000F)", MathLib::BitReverse(0x0F), static_cast<std::int32_t>(0xF0000000u)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
    // Unlike CeilPowerOfTwo, this one maps 0 to 1, and being unsigned it can return 2^31.
    EXPECT_EQ(MathLib::Right_PowerOf2(0), 1u);
    EXPECT_EQ(MathLib::Right_PowerOf2(1000), 1024u);
    EXPECT_EQ(MathLib::Right_PowerOf2(0x80000000u), 0x80000000u);
    EXPECT_FALSE(MathLib::IsPowerOfTwo(0));
    // INT_MIN has a single bit set but is negative, so it does not count.
    EXPECT_FALSE(MathLib::IsPowerOfTwo(INT_MIN));
    EXPECT_TRUE(MathLib::IsPowerOfTwo(1 << 30));

    std::uint32_t x = 0x9E3779B9u;
    for (int i = 0; i < 4096; ++i) {
        // Unsigned arithmetic wraps by definition, and the fixed start gives the same 4096 values
        // on every run.
        x = x * 1664525u + 1013904223u;
        const auto value = static_cast<std::int32_t>(x);
        // ASSERT stops at the first bad value instead of reporting thousands.
        ASSERT_EQ(MathLib::BitCount(value), std::popcount(x)) << x;
        ASSERT_EQ(static_cast<std::uint32_t>(MathLib::BitReverse(MathLib::BitReverse(value))), x);
    }
    EXPECT_EQ(MathLib::BitCount(-1), 32);
}

TEST(MathLibTest, DegenerateDirectionsAreTheFixedVectors) {
    const Vector3 p(1.0f, 2.0f, 3.0f);
    const Vector3 above(1.0f, 9.0f, 3.0f);
    const Vector2 q(4.0f, 5.0f);
    EXPECT_EQ(MathLib::GetDirection(q, q), Vector2(1.0f, 1.0f));
    EXPECT_EQ(MathLib::GetDirectionFast(q, q), Vector2(1.0f, 1.0f));
    EXPECT_EQ(MathLib::GetDirection(p, p), Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(MathLib::GetDirectionFast(p, p), Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(MathLib::GetDirection_XOZ(p, p), Vector3(-1.0f, 0.0f, 0.0f));
    // The points differ only in height, which the XOZ form drops, leaving nothing to normalise.
    EXPECT_EQ(MathLib::GetDirection_XOZ_Fast(p, above), Vector3(-1.0f, 0.0f, 0.0f));

    const Vector3 d = MathLib::GetDirection(Vector3(0, 0, 0), Vector3(3, 0, 4));
    EXPECT_FLOAT_EQ(d.x, 0.6f);
    EXPECT_FLOAT_EQ(d.z, 0.8f);
    // The height change of -10 is ignored, leaving (3, 4) over 5; the fast form is only
    // approximate, hence the tolerance.
    const Vector3 fast = MathLib::GetDirection_XOZ_Fast(Vector3(0, 5, 0), Vector3(3, -5, 4));
    EXPECT_NEAR(fast.x, 0.6f, 0.002f);
    EXPECT_EQ(fast.y, 0.0f);
    EXPECT_FLOAT_EQ(MathLib::GetDistance(Vector3(0, 0, 0), Vector3(3, 4, 12)), 13.0f);
    EXPECT_FLOAT_EQ(MathLib::GetDistance_XOZ(Vector3(0, 100, 0), Vector3(3, 0, 4)), 5.0f);
    EXPECT_FLOAT_EQ(MathLib::GetDistanceSq(Vector2(1, 1), Vector2(4, 5)), 25.0f);
    // The fast distance carries the error of FastSqrt1, so it is compared with that function and
    // not with 5.
    EXPECT_EQ(MathLib::GetDistanceFast(Vector2(1, 1), Vector2(4, 5)), MathLib::FastSqrt1(25.0f));
}

TEST(MathLibTest, PitchAndYawFollowTheirExamples) {
    struct Case {
        Vector3 dir;
        float pitch;
        float yaw;
    };
    const float pi = 3.14159265f;
    // Downward pitch is positive, and upward pitch wraps below a full turn: 45 degrees up is 7 *
    // pi / 4. Yaw grows from +z towards +x, and a vertical direction, which has no yaw of its own,
    // gives pi / 2.
    const Case cases[] = {
        {{1, -1, 0}, pi / 4, pi / 2},
        {{1, 1, 0}, 7 * pi / 4, pi / 2},
        {{0, -1, 0}, pi / 2, pi / 2},
        {{0, 1, 0}, 3 * pi / 2, pi / 2},
        {{0, 0, -1}, 0.0f, pi},
        {{-1, 0, 0}, 0.0f, 3 * pi / 2},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(MathLib::CalculatePitch(c.dir), c.pitch, 1e-5f) << c.dir.x << "," << c.dir.y << "," << c.dir.z;
        EXPECT_NEAR(MathLib::CalculateYaw(c.dir), c.yaw, 1e-5f) << c.dir.x << "," << c.dir.y << "," << c.dir.z;
    }
}

TEST(MathLibTest, ComponentArithmeticAndLerpExtrapolate) {
    const Vector3 a(1, 2, 3);
    const Vector3 b(4, 6, 8);
    // A factor of 2 goes past the end: 1 + (4 - 1) * 2 = 7.
    EXPECT_EQ(MathLib::Lerp(a, b, 2.0f), Vector3(7, 10, 13));
    EXPECT_EQ(MathLib::Lerp(Vector2(1, 2), Vector2(3, 5), 2.0f), Vector2(5, 8));
    EXPECT_EQ(MathLib::Lerp(Vector4(0, 0, 0, 1), Vector4(1, 2, 3, 2), 2.0f), Vector4(2, 4, 6, 3));
    const engine::Color c = MathLib::Lerp(engine::Color(0, 0, 0, 0), engine::Color(0.5f, 0.25f, 1, 1), 2.0f);
    EXPECT_EQ(c.r, 1.0f);
    // Colours are not clamped either, so alpha may exceed 1.
    EXPECT_EQ(c.a, 2.0f);

    Vector3 v = a;
    // The three in-place steps build on each other: a + b, then back to b, then half of b.
    MathLib::AddSelf(v, b);
    EXPECT_EQ(v, Vector3(5, 8, 11));
    MathLib::SubSelf(v, a);
    EXPECT_EQ(v, b);
    MathLib::ScaleSelf(v, 0.5f);
    EXPECT_EQ(v, Vector3(2, 3, 4));
    EXPECT_EQ(MathLib::VectorDot(a, b), 40.0f);
    EXPECT_EQ(MathLib::ToVector3_XOZ(Vector2(1, 2)), Vector3(1, 0, 2));
    EXPECT_EQ(MathLib::ToVector2_XOZ(Vector4(1, 2, 3, 4)), Vector2(1, 3));
}

TEST(MathLibTest, RandomVectorsAreTheNormalisedDrawsInOrder) {
    engine::Random::Seed(99);
    // Separate statements fix the order of the draws; as constructor arguments in parentheses they
    // could be evaluated in any order.
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(-1.0f, 1.0f);
    const float z = engine::Random::Range(-1.0f, 1.0f);
    engine::Random::Seed(99);
    EXPECT_EQ(MathLib::RandomVector3(), Vector3(x, y, z).normalized());
    // Reseeding restarts the sequence, so the 2D vector must use the same first two draws.
    engine::Random::Seed(99);
    EXPECT_EQ(MathLib::RandomVector2(), Vector2(x, y).normalized());
}

}  // namespace MathLib_test
