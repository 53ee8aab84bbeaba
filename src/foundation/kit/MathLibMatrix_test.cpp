/*
 * Checks the matrix, quaternion, plane and sphere functions of MathLib against results worked out
 * by hand and, in several tests, against the engine's own version. Matrices are stored column by
 * column, so element (r, c) is m[c * 4 + r], while expected values are written row by row and
 * turned round by a helper. The plain math tests need no scene. The frustum tests build cameras
 * and read planes through one shared array, whose content depends on the camera, the frame and
 * whether the runtime is playing, so the order of calls inside them matters.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Errors.h"
#include "foundation/kit/MathLib.h"
#include "support/ScopedRuntime.h"
#include "support/engine/math/MathTestSupport.h"

namespace MathLibMatrix_test {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using engine::mathtest::Near;
using GPlane = MathLib::GPlane;
using Mask = MathLib::FustrumPlaneMask;

// Absolute tolerance per component. Perspective products and most camera plane checks pass a
// looser 1e-5 instead.
constexpr float kMatTol = 1e-6f;
const float kHalfSqrt2 = std::sqrt(0.5f);
// A quarter turn about z: x goes to y.
const Quaternion kQuarterZ{0.0f, 0.0f, kHalfSqrt2, kHalfSqrt2};

// A matrix written row by row, as the hand-worked results are.
Matrix4x4 MatrixRows(std::array<float, 16> rows) {
    Matrix4x4 m;
    for (int r = 0; r < 4; ++r) {
        // Swaps row order for column order: rows[3], which is row 0 and column 3 (the x
        // translation), lands in m[12].
        for (int c = 0; c < 4; ++c) m.m[c * 4 + r] = rows[static_cast<std::size_t>(r * 4 + c)];
    }
    return m;
}

::testing::AssertionResult NearQuat(const Quaternion& a, const Quaternion& b, float tol = kMatTol) {
    // Compares components, not orientations, so q and -q count as different although they turn
    // alike; the slerp cases depend on that. A NaN component fails, since its comparison is false.
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol &&
        std::fabs(a.w - b.w) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << a << " is not within " << tol << " of " << b;
}

::testing::AssertionResult NearPlane(const GPlane& p, const GPlane& q, float tol = kMatTol) {
    // The planes are not normalised first, so a scaled copy of the same plane does not match. A
    // tolerance of 0 asks for equal values.
    if (std::fabs(p.a - q.a) <= tol && std::fabs(p.b - q.b) <= tol && std::fabs(p.c - q.c) <= tol &&
        std::fabs(p.d - q.d) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << p.a << ", " << p.b << ", " << p.c << ", " << p.d
                                         << ") is not within " << tol << " of (" << q.a << ", " << q.b << ", " << q.c
                                         << ", " << q.d << ")";
}

TEST(MathLibMatrixTest, RotationMatricesOfQuaternions) {
    // With x, y and z at zero, a w of 2 must still give the exact identity; a formula that puts w
    // * w on the diagonal would give 4 there.
    for (const Quaternion& q : {Quaternion(0, 0, 0, 1), Quaternion(0, 0, 0, 2)}) {
        // Starting from zero makes a diagonal element that ToMatrix4 leaves unwritten show up as 0
        // instead of 1.
        Matrix4x4 m = Matrix4x4::zero;
        MathLib::ToMatrix4(m, q);
        EXPECT_EQ(m, Matrix4x4::identity) << q;
    }

    Matrix4x4 m;
    MathLib::ToMatrix4(m, kQuarterZ);
    EXPECT_TRUE(Near(MathLib::MultiplyVector(m, Vector3(1, 0, 0)), Vector3(0, 1, 0), kMatTol));
    // The same orientation as the engine's own rotation matrix.
    const Quaternion turned = Quaternion::Euler(30, 50, 70);
    MathLib::ToMatrix4(m, turned);
    EXPECT_TRUE(Near(m, Matrix4x4::Rotate(turned), kMatTol));

    MathLib::Matrix3x3 r;
    MathLib::ToMatrix3(r, turned);
    const float block[9] = {r.m00, r.m01, r.m02, r.m10, r.m11, r.m12, r.m20, r.m21, r.m22};
    // The block is listed row by row, so i / 3 is the row and i % 3 the column: i = 5 is r.m12 and
    // is compared with m.m[9]. Equality is exact, so both conversions must round alike.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(block[i], m.m[(i % 3) * 4 + i / 3]) << "element " << i;
}

TEST(MathLibMatrixTest, ProductsMatchHandWorkedOnes) {
    const MathLib::Matrix3x3 a{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const MathLib::Matrix3x3 b{9, 8, 7, 6, 5, 4, 3, 2, 1};
    MathLib::Matrix3x3 o;
    MathLib::Mul(o, a, b);
    // Small integers are exact in float, so no tolerance is needed. The first element is 1 * 9 + 2
    // * 6 + 3 * 3 = 30.
    const float expected3[9] = {30, 24, 18, 84, 69, 54, 138, 114, 90};
    const float got3[9] = {o.m00, o.m01, o.m02, o.m10, o.m11, o.m12, o.m20, o.m21, o.m22};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(got3[i], expected3[i]) << "element " << i;

    const Matrix4x4 translate = MatrixRows({1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1});
    const Matrix4x4 scale = MatrixRows({2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1});
    // Both orders are tried because swapped operands would go unnoticed in a symmetric case. With
    // the scale on the right the translation stays (1, 2, 3); with it on the left it becomes (2,
    // 6, 12).
    const struct {
        const char* name;
        const Matrix4x4& m1;
        const Matrix4x4& m2;
        Matrix4x4 expected;
    } cases[] = {
        {"translate * scale", translate, scale, MatrixRows({2, 0, 0, 1, 0, 3, 0, 2, 0, 0, 4, 3, 0, 0, 0, 1})},
        {"scale * translate", scale, translate, MatrixRows({2, 0, 0, 2, 0, 3, 0, 6, 0, 0, 4, 12, 0, 0, 0, 1})},
    };
    for (const auto& c : cases) {
        Matrix4x4 out;
        MathLib::Mul(out, c.m1, c.m2);
        EXPECT_EQ(out, c.expected) << c.name;
    }
    const Matrix4x4 p = engine::Camera::Perspective(60, 1.5f, 0.3f, 100);
    const Matrix4x4 t = Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(10, 20, 30), {1, 2, 3});
    Matrix4x4 pt;
    MathLib::Mul(pt, p, t);
    // The engine's operator is the reference here, with values that do not come out exact.
    EXPECT_TRUE(Near(pt, p * t, 1e-5f));
}

TEST(MathLibMatrixTest, ScaleRotationTranslationMatrices) {
    const Vector3 scale(2, 3, 4);
    const Vector3 trans(1, 2, 3);
    // The scale applies before the turn. The x axis, scaled by 2, turns onto y, so column 0 is (0,
    // 2, 0); the y axis, scaled by 3, turns onto -x, so column 1 is (-3, 0, 0). Turning first
    // would give 3 and -2 in those places.
    const struct {
        const char* name;
        Matrix4x4 got;
        Matrix4x4 expected;
    } cases[] = {
        {"scale, rotation and translation",
         [&] {
             Matrix4x4 m;
             MathLib::CreateFromSRT(m, scale, kQuarterZ, trans);
             return m;
         }(),
         MatrixRows({0, -3, 0, 1, 2, 0, 0, 2, 0, 0, 4, 3, 0, 0, 0, 1})},
        {"rotation and translation",
         [&] {
             Matrix4x4 m;
             MathLib::CreateFromSRT(m, kQuarterZ, trans);
             return m;
         }(),
         MatrixRows({0, -1, 0, 1, 1, 0, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1})},
        {"scale and rotation",
         [&] {
             Matrix4x4 m;
             MathLib::CreateFromSRT(m, scale, kQuarterZ);
             return m;
         }(),
         MatrixRows({0, -3, 0, 0, 2, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1})},
    };
    for (const auto& c : cases) EXPECT_TRUE(Near(c.got, c.expected, kMatTol)) << c.name;
    // The engine takes translation, rotation, scale, the reverse of CreateFromSRT's argument
    // order.
    EXPECT_TRUE(Near(cases[0].got, Matrix4x4::TRS(trans, kQuarterZ, scale), kMatTol));
}

TEST(MathLibMatrixTest, PointAndVectorTransforms) {
    Matrix4x4 srt;
    MathLib::CreateFromSRT(srt, Vector3(2, 3, 4), Quaternion::Euler(10, 20, 30), Vector3(1, 2, 3));
    const Vector3 p(0.5f, -1.5f, 2.0f);
    EXPECT_TRUE(Near(MathLib::MultiplyPoint3x4(srt, p), srt.MultiplyPoint3x4(p), kMatTol));
    EXPECT_EQ(MathLib::TransformCoord(srt, p), MathLib::MultiplyPoint3x4(srt, p));
    EXPECT_TRUE(Near(MathLib::MultiplyVector(srt, p), srt.MultiplyVector(p), kMatTol));
    // TransformCoordXY reads no z at all.
    const Vector3 onPlane = MathLib::MultiplyPoint3x4(srt, Vector3(p.x, p.y, 0));
    // Exact equality with the z = 0 result for two different z values shows that z has no
    // influence, not even through rounding.
    EXPECT_EQ(MathLib::TransformCoordXY(srt, Vector3(p.x, p.y, 5)), onPlane);
    EXPECT_EQ(MathLib::TransformCoordXY(srt, Vector3(p.x, p.y, -7)), onPlane);

    // The projective form divides by w; w = 0 gives infinities and no error.
    const Matrix4x4 halve = MatrixRows({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2});
    // The last row makes w = 2, so (2, 4, 6) is halved.
    EXPECT_EQ(MathLib::MultiplyPoint(halve, Vector3(2, 4, 6)), Vector3(1, 2, 3));
    const Matrix4x4 flat = MatrixRows({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0});
    // All three inputs are non-zero on purpose: a zero component divided by w = 0 would be NaN,
    // not an infinity.
    const Vector3 far = MathLib::MultiplyPoint(flat, Vector3(1, 2, 3));
    EXPECT_TRUE(std::isinf(far.x) && std::isinf(far.y) && std::isinf(far.z)) << far;

    // Every output form writes what its returning form gives.
    const Matrix4x4 projective = engine::Camera::Perspective(60, 1.5f, 0.3f, 100) * srt;
    // The member types pick the overload: the same function name yields the three-argument form
    // for `into` and the two-argument form for `returning`.
    const struct {
        const char* name;
        void (*into)(Vector3&, const Matrix4x4&, const Vector3&);
        Vector3 (*returning)(const Matrix4x4&, const Vector3&);
    } forms[] = {
        {"MultiplyPoint", &MathLib::MultiplyPoint, &MathLib::MultiplyPoint},
        {"MultiplyPoint3x4", &MathLib::MultiplyPoint3x4, &MathLib::MultiplyPoint3x4},
        {"MultiplyVector", &MathLib::MultiplyVector, &MathLib::MultiplyVector},
        {"TransformCoord", &MathLib::TransformCoord, &MathLib::TransformCoord},
        {"TransformCoordXY", &MathLib::TransformCoordXY, &MathLib::TransformCoordXY},
    };
    for (const auto& f : forms) {
        // A component the output form forgets to write stays 99 and fails the comparison.
        Vector3 out(99, 99, 99);
        f.into(out, projective, p);
        EXPECT_EQ(out, f.returning(projective, p)) << f.name;
    }
    EXPECT_TRUE(Near(MathLib::MultiplyPoint(projective, p), projective.MultiplyPoint(p), 1e-5f));
}

TEST(MathLibMatrixTest, ColumnSettersWriteOneColumn) {
    using Set4 = void (*)(Matrix4x4&, const Vector4&);
    using Set3 = void (*)(Matrix4x4&, const Vector3&);
    // The array's element type selects the Vector4 overloads here and the Vector3 overloads below,
    // though the names are the same.
    const Set4 set4[] = {&MathLib::Matrix_SetColumn0, &MathLib::Matrix_SetColumn1, &MathLib::Matrix_SetColumn2,
                         &MathLib::Matrix_SetColumn3};
    const Set3 set3[] = {&MathLib::Matrix_SetColumn0, &MathLib::Matrix_SetColumn1, &MathLib::Matrix_SetColumn2,
                         &MathLib::Matrix_SetColumn3};
    for (int column = 0; column < 4; ++column) {
        Matrix4x4 four;
        Matrix4x4 three;
        // 9 is none of the values written later, so it marks the elements a setter must leave
        // alone.
        for (float& e : four.m) e = 9;
        for (float& e : three.m) e = 9;
        set4[column](four, Vector4(1, 2, 3, 4));
        set3[column](three, Vector3(1, 2, 3));
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                const float expected4 = c == column ? static_cast<float>(r + 1) : 9.0f;
                // The Vector3 form keeps row 3 as it was. For column 3, m[12] to m[14] become 1,
                // 2, 3 and m[15] stays 9, while the Vector4 form writes 4 there.
                const float expected3 = c == column && r < 3 ? static_cast<float>(r + 1) : 9.0f;
                EXPECT_EQ(four.m[c * 4 + r], expected4) << "4D, column " << column << ", m" << r << c;
                EXPECT_EQ(three.m[c * 4 + r], expected3) << "3D, column " << column << ", m" << r << c;
            }
        }
    }
}

TEST(MathLibMatrixTest, QuaternionNormalisingAndSlerp) {
    // The squared length of (1, 2, 3, 4) is 1 + 4 + 9 + 16 = 30.
    const float inv30 = 1.0f / std::sqrt(30.0f);
    const struct {
        const char* name;
        Quaternion in;
        Quaternion out;
    } normalised[] = {
        {"zero is left alone", {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"too short to normalise", {0, 0, 0, 0.000005f}, {0, 0, 0, 0.000005f}},
        {"length two", {0, 0, 0, 2}, {0, 0, 0, 1}},
        {"general", {1, 2, 3, 4}, {inv30, 2 * inv30, 3 * inv30, 4 * inv30}},
    };
    // The too-short case differs from a normalised result by almost 1 in w, far above the
    // tolerance, and dividing the zero quaternion by its length would give NaN, so neither can
    // pass by accident.
    for (const auto& c : normalised) {
        Quaternion q = c.in;
        MathLib::QNormalize(q);
        EXPECT_TRUE(NearQuat(q, c.out)) << c.name;
    }

    const Quaternion a = Quaternion::Euler(10, 20, 30);
    const Quaternion minusA{-a.x, -a.y, -a.z, -a.w};
    const Quaternion b = Quaternion::Euler(-40, 60, 5);
    // So close to the identity that the angle between them is almost zero, where dividing by its
    // sine would be unreliable.
    const Quaternion nearly{0, 0, 0.0001f, 1};
    // A quaternion holds half its turning angle. Half of a quarter turn is 45 degrees, so the sine
    // and cosine are of 22.5 degrees, or 0.3926991 radians.
    const float s = std::sin(0.3926991f);
    const float c = std::cos(0.3926991f);
    const struct {
        const char* name;
        Quaternion from;
        Quaternion to;
        float t;
        Quaternion expected;
    } slerps[] = {
        {"q to -q takes the short way, to q", a, minusA, 0.5f, a},
        {"t = 0 gives the start", a, b, 0.0f, a},
        {"t = 1 gives the end", a, b, 1.0f, b},
        {"half a quarter turn", Quaternion::identity, kQuarterZ, 0.5f, {0, 0, s, c}},
        {"nearly equal inputs blend linearly", Quaternion::identity, nearly, 0.5f, {0, 0, 0.00005f, 1}},
        {"t = 2 is not clamped", Quaternion::identity, nearly, 2.0f, {0, 0, 0.0002f, 1}},
    };
    for (const auto& e : slerps) EXPECT_TRUE(NearQuat(MathLib::Slerp(e.from, e.to, e.t), e.expected)) << e.name;
    // Past the end of a real arc the weights go on growing: not clamped, not normalised.
    EXPECT_TRUE(NearQuat(MathLib::Slerp(Quaternion::identity, kQuarterZ, 2.0f), {0, 0, 1, 0}));
}

TEST(MathLibMatrixTest, SphereTestReadsOnlyTheFourSidePlanes) {
    // Plane 0 keeps x >= 0; planes 1 to 3 hold everything; near and far would refuse everything.
    std::array<GPlane, 6> planes = {GPlane{1, 0, 0, 0}, GPlane{0, 0, 0, 1},     GPlane{0, 0, 0, 1},
                                    GPlane{0, 0, 0, 1}, GPlane{0, 0, 0, -1e9f}, GPlane{0, 0, 0, -1e9f}};
    // Plane 0 evaluates to the centre's x, and a sphere is kept while that is at least -radius: -2
    // passes with radius 2, -2.01 does not.
    const struct {
        const char* name;
        float x;
        bool visible;
    } cases[] = {
        {"inside", 3, true},
        {"centre exactly radius outside", -2, true},
        {"a little further out", -2.01f, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathLib::TestSphereWithPlanes(planes, Vector3(c.x, 0, 0), 2), c.visible) << c.name;
        EXPECT_EQ(MathLib::TestSphereWithPlanes(std::span<const GPlane>(planes.data(), 4), Vector3(c.x, 0, 0), 2),
                  c.visible)
            << c.name << ", four planes only";
    }
    // The sphere passes the three planes present, so no early refusal hides the need for a fourth.
    EXPECT_THROW(MathLib::TestSphereWithPlanes(std::span<const GPlane>(planes.data(), 3), Vector3(1, 0, 0), 1),
                 engine::IndexRangeError);
}

// A perspective camera with known matrices: a quarter-turn view (90 degrees, aspect 1) looking along +z
// from `position`, from 1 to 10 units ahead.
class MathLibFrustumTest : public ::testing::Test {
protected:
    // Only a camera tagged "MainCamera" is found when GetCameraFustrumPlanes is called without
    // one; pass `main` as false for a camera that must be handed over explicitly.
    static engine::Camera* MakeCamera(const Vector3& position, bool main = true) {
        engine::SceneObject* o = engine::SceneObject::Create("FrustumCamera");
        o->GetTransform()->SetPosition(position);
        if (main) o->SetTag("MainCamera");
        auto* cam = o->AddComponent<engine::Camera>();
        cam->fieldOfView = 90;
        cam->SetAspect(1);
        cam->nearClipPlane = 1;
        cam->farClipPlane = 10;
        return cam;
    }

    // The planes of that camera at (x, 0, 0).
    static std::array<GPlane, 6> ExpectedPlanes(float x) {
        // At 90 degrees each side plane leans 45 degrees, hence normals of length 1 built from
        // sqrt(0.5). The slots are left, right, top, bottom, near, far, and a point is inside
        // where a*x + b*y + c*z + d >= 0. For a camera at x = 2 the left plane has d = -2h, which
        // is 0 at the camera itself. Near and far ignore x because the camera looks along z.
        const float h = kHalfSqrt2;
        return {GPlane{h, 0, h, -x * h}, GPlane{-h, 0, h, x * h}, GPlane{0, -h, h, 0},
                GPlane{0, h, h, 0},      GPlane{0, 0, 1, -1},     GPlane{0, 0, -1, 10}};
    }

    static void ExpectPlanes(const std::array<GPlane, 6>& got, const std::array<GPlane, 6>& expected,
                             const std::string& what) {
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_TRUE(NearPlane(got[i], expected[i], 1e-5f)) << what << ", plane " << i;
    }
};

TEST_F(MathLibFrustumTest, PlanesGoWhereTheMaskSays) {
    engine::Camera* cam = MakeCamera({0, 0, 0});
    // Its values match no expected plane, so a slot written without being asked for is noticed.
    const GPlane untouched{9, 9, 9, 9};
    std::array<GPlane, 6> planes;
    planes.fill(untouched);
    // Left is slot 0 and Near slot 4. Planes keep their own slots instead of being packed
    // together, so slots 1 to 3 and 5 must stay untouched.
    MathLib::_GetCameraFustrumPlanes(planes, *cam, Mask::Left | Mask::Near);
    const auto expected = ExpectedPlanes(0);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(NearPlane(planes[i], i == 0 || i == 4 ? expected[i] : untouched)) << "plane " << i;
    }

    MathLib::_GetCameraFustrumPlanes(planes, *cam, MathLib::_fpMash);
    ExpectPlanes(planes, expected, "all");
    // Every bit except the sign bit is set, so the mask covers all six planes while staying a
    // positive 32-bit integer.
    EXPECT_EQ(static_cast<std::int32_t>(MathLib::_fpMash), 0x7FFFFFFF);

    // A short span takes the planes that fit and then fails.
    std::array<GPlane, 3> three;
    three.fill(untouched);
    // The failure comes at slot 3, after slots 0 to 2 have been written, so a caller that catches
    // the error holds partly updated planes.
    EXPECT_THROW(MathLib::_GetCameraFustrumPlanes(three, *cam, Mask::All), engine::IndexRangeError);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(NearPlane(three[i], expected[i])) << "plane " << i;
    // Only the planes that fit asked for: no failure.
    EXPECT_NO_THROW(MathLib::_GetCameraFustrumPlanes(three, *cam, Mask::Right | Mask::Top));
}

TEST_F(MathLibFrustumTest, SpheresThroughTheMainCamera) {
    bool isok = true;
    std::array<GPlane, 6>& shared = MathLib::GetCameraFustrumPlanes(isok);
    // Even without a camera the call returns a usable reference; `isok` is the only sign that the
    // planes were not computed.
    EXPECT_FALSE(isok) << "no camera yet";
    EXPECT_FALSE(MathLib::TestSphereWithCameraFustrum({0, 0, 5}, 1));

    // Created after the failed lookup and in the same frame: the failure must not be remembered.
    MakeCamera({0, 0, 0});
    // Only side planes decide. At z = 0.5 the near plane gives -0.5, below -0.1, and at z = 50 the
    // far plane gives -40, yet both spheres count as visible. The one reaching in has 0.7071 *
    // (-5.5 + 5) = -0.35 on the left plane, above -1.
    const struct {
        const char* name;
        Vector3 center;
        float radius;
        bool visible;
    } cases[] = {
        {"ahead", {0, 0, 5}, 1, true},
        {"nearer than the near plane", {0, 0, 0.5f}, 0.1f, true},
        {"beyond the far plane", {0, 0, 50}, 1, true},
        {"well left of the view", {-100, 0, 5}, 1, false},
        {"just left, reaching in", {-5.5f, 0, 5}, 1, true},
        {"behind the camera", {0, 0, -20}, 1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathLib::TestSphereWithCameraFustrum(c.center, c.radius), c.visible) << c.name;
    }
    EXPECT_EQ(&MathLib::GetCameraFustrumPlanes(isok), &shared);
    EXPECT_TRUE(isok);
}

TEST_F(MathLibFrustumTest, NoMainCameraLeavesTheSharedPlanesAsTheyWere) {
    engine::Camera* other = MakeCamera({3, 0, 0}, false);
    bool isok = false;
    std::array<GPlane, 6>& first = MathLib::GetCameraFustrumPlanes(isok, other);
    ASSERT_TRUE(isok);
    // A copy is needed because `first` refers to the shared array; comparing the two references
    // would compare the array with itself.
    const std::array<GPlane, 6> before = first;
    std::array<GPlane, 6>& second = MathLib::GetCameraFustrumPlanes(isok);
    EXPECT_FALSE(isok);
    EXPECT_EQ(&second, &first);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_TRUE(NearPlane(second[i], before[i], 0)) << "plane " << i;
    ExpectPlanes(second, ExpectedPlanes(3), "the other camera's");
}

TEST_F(MathLibFrustumTest, PlanesAreCachedForOneFrameAndCamera) {
    bool isok = false;
    engine::Camera* cam = MakeCamera({0, 0, 0});
    ExpectPlanes(MathLib::GetCameraFustrumPlanes(isok), ExpectedPlanes(0), "first call");

    // Moved within the frame: the first call's planes stay until the next frame.
    cam->GetTransform()->SetPosition({2, 0, 0});
    ExpectPlanes(MathLib::GetCameraFustrumPlanes(isok), ExpectedPlanes(0), "same frame");
    // The position change alone does not refresh the planes; the new frame does.
    engine::test::CurrentTestRuntime().StepFrames(1);
    ExpectPlanes(MathLib::GetCameraFustrumPlanes(isok), ExpectedPlanes(2), "next frame");

    // Another camera in the same frame is computed for itself.
    engine::Camera* other = MakeCamera({-4, 0, 0}, false);
    ExpectPlanes(MathLib::GetCameraFustrumPlanes(isok, other), ExpectedPlanes(-4), "other camera");
    // Going back to the main camera in the same frame must not return the planes just computed for
    // the other one.
    ExpectPlanes(MathLib::GetCameraFustrumPlanes(isok), ExpectedPlanes(2), "main camera again");

    // The main camera destroyed and replaced within the frame is a new camera, wherever it lives.
    engine::SceneObject::DestroyImmediate(cam->Owner());
    MakeCamera({7, 0, 0});
    ExpectPlanes(MathLib::GetCameraFustrumPlanes(isok), ExpectedPlanes(7), "replacement camera");
}

TEST_F(MathLibFrustumTest, EveryCallRecomputesWhenNotPlaying) {
    engine::RuntimeConfig config;
    // Set before the runtime is constructed from this config.
    config.isPlaying = false;
    // The named object keeps this runtime in place until the test ends; an unnamed temporary would
    // be gone after this statement.
    engine::test::ScopedRuntime editing(config);
    bool isok = false;
    engine::Camera* cam = MakeCamera({0, 0, 0});
    ExpectPlanes(MathLib::GetCameraFustrumPlanes(isok), ExpectedPlanes(0), "first call");
    cam->GetTransform()->SetPosition({2, 0, 0});
    // The same move within a frame keeps the old planes in a playing runtime; here it must show at
    // once.
    ExpectPlanes(MathLib::GetCameraFustrumPlanes(isok), ExpectedPlanes(2), "same frame, moved");
}

}  // namespace MathLibMatrix_test
