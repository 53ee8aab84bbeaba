/*
 * Checks Matrix4x4 against independent routes to the same answer: TRS against direct quaternion
 * rotation, inverses against the identity, and products against applying two transforms in turn.
 * The TRS table feeds both the composition and the inverse test. Near absorbs rounding where
 * trigonometry or division is involved, while copied or small whole values are compared exactly.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "support/engine/math/MathTestSupport.h"

namespace engine {
namespace Matrix4x4_test {

using engine::mathtest::Near;

struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Every scale component must stay nonzero, because the inverse test uses these rows too and a
// flattened axis would make the matrix singular.
const TrsCase kTrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-4, 0.5f, 7}, {30, 45, 60}, {2, 3, 0.5f}},
    {{10, -20, 30}, {-80, 200, 15}, {-1, 1, 4}},  // mirrored
};

TEST(Matrix4x4Test, TrsMatchesScalingThenQuaternionRotationThenTranslation) {
    const Vector3 samples[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -2, 3}};
    for (const auto& c : kTrsCases) {
        const Quaternion rotation = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, rotation, c.scale);
        for (const Vector3& p : samples) {
            SCOPED_TRACE(testing::Message() << "euler " << c.euler << " point " << p);
            // Computed without any matrix, so a mistake in the TRS element formulas can't cancel
            // itself out.
            const Vector3 expected = c.position + rotation * Vector3::Scale(c.scale, p);
            EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected, 1e-4f));
            // TRS matrices give w = 1, so the dividing and the affine versions must agree.
            EXPECT_TRUE(Near(m.MultiplyPoint(p), expected, 1e-4f));
            EXPECT_TRUE(Near(m.MultiplyVector(p), rotation * Vector3::Scale(c.scale, p), 1e-4f));
        }
    }
}

TEST(Matrix4x4Test, StorageIsColumnMajor) {
    const Matrix4x4 m = Matrix4x4::Translate({1, 2, 3});
    EXPECT_EQ(m.m[12], 1.0f);
    EXPECT_EQ(m.m[13], 2.0f);
    EXPECT_EQ(m.m[14], 3.0f);
    EXPECT_EQ(m(0, 3), 1.0f);
    EXPECT_EQ(m[13], 2.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(1, 2, 3, 1));
    // The last 1 is the x translation, not the homogeneous 1 of the bottom row.
    EXPECT_EQ(m.GetRow(0), Vector4(1, 0, 0, 1));
    EXPECT_EQ(m.GetPosition(), Vector3(1, 2, 3));
    // The cast to void discards the value; only the throw matters.
    EXPECT_THROW(static_cast<void>(m(4, 0)), std::out_of_range);
    EXPECT_THROW(static_cast<void>(m[16]), std::out_of_range);
}

TEST(Matrix4x4Test, InverseTimesMatrixIsIdentity) {
    for (const auto& c : kTrsCases) {
        SCOPED_TRACE(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        // Both orders are tried, as matrix multiplication doesn't commute.
        EXPECT_TRUE(Near(m.inverse() * m, Matrix4x4::identity, 1e-5f));
        EXPECT_TRUE(Near(m * m.inverse(), Matrix4x4::identity, 1e-5f));
    }
    // A projective matrix with no zero entries, so every cofactor counts.
    Matrix4x4 general;
    // The determinant is 45, well away from 0, so the inverse is well defined.
    general.SetRow(0, {2, 1, 3, 4});
    general.SetRow(1, {1, 5, 2, 1});
    general.SetRow(2, {3, 2, 6, 2});
    general.SetRow(3, {1, 3, 1, 7});
    EXPECT_TRUE(Near(general.inverse() * general, Matrix4x4::identity, 1e-5f));
    EXPECT_TRUE(Near(general * general.inverse(), Matrix4x4::identity, 1e-5f));
}

TEST(Matrix4x4Test, DeterminantAndSingularInverse) {
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f);
    // A rotation has determinant 1 and translation doesn't contribute, leaving the scale product
    // of -1.
    EXPECT_FLOAT_EQ(Matrix4x4::TRS({5, 6, 7}, Quaternion::Euler(10, 20, 30), {-1, 1, 1}).determinant(), -1.0f);
    Matrix4x4 m = Matrix4x4::identity;
    // The 1s at (0, 3) and (3, 0) make the fourth row and column count towards the determinant.
    m.SetRow(0, {2, 0, 0, 1});
    m.SetRow(1, {0, 3, 0, 0});
    m.SetRow(2, {0, 0, 4, 0});
    m.SetRow(3, {1, 0, 0, 1});
    EXPECT_FLOAT_EQ(m.determinant(), 12.0f);  // 3 * 4 * (2 * 1 - 1 * 1)
    // Two equal rows: singular.
    m.SetRow(3, {2, 0, 0, 1});
    // Small whole numbers keep the float arithmetic exact, so the result is precisely 0 and
    // inverse() takes its singular branch.
    EXPECT_EQ(m.determinant(), 0.0f);
    EXPECT_EQ(m.inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4Test, ProductComposesAndTransposeSwapsRowsAndColumns) {
    const Matrix4x4 a = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    const Matrix4x4 b = Matrix4x4::TRS({-3, 0, 1}, Quaternion::Euler(45, 0, 0), {1, 3, 1});
    const Vector3 p{0.5f, 1, -2};
    EXPECT_TRUE(Near((a * b).MultiplyPoint3x4(p), a.MultiplyPoint3x4(b.MultiplyPoint3x4(p)), 1e-4f));
    // Multiplying by 1 and adding zeros loses nothing, so exact equality holds.
    EXPECT_TRUE((Matrix4x4::identity * a) == a);

    const Matrix4x4 t = a.transpose();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t.GetColumn(i), a.GetRow(i));
    EXPECT_EQ(t.transpose(), a);
    EXPECT_TRUE(Matrix4x4::identity.isIdentity());
    EXPECT_FALSE(a.isIdentity());
}

TEST(Matrix4x4Test, MultiplyPointDividesByW) {
    Matrix4x4 m = Matrix4x4::identity;
    m.SetRow(3, {0, 0, 1, 0});  // w = z, a bare perspective divide
    EXPECT_TRUE(Near(m.MultiplyPoint({2, 4, 2}), {1, 2, 1}));
    // The affine version ignores the bottom row, so the point comes back unchanged.
    EXPECT_TRUE(Near(m.MultiplyPoint3x4({2, 4, 2}), {2, 4, 2}));
}

}  // namespace Matrix4x4_test
}  // namespace engine
