/*
 * Builds, reads, applies and inverts 4x4 transforms. Translate, Rotate and Scale all go through
 * TRS, so the rotation formula lives in one place. Element accessors check their arguments and
 * throw, whereas products, point transforms and comparison use literal offsets into m, so a change
 * of storage order would have to touch each of them. determinant and inverse read through the
 * checked (row, column) operator and each compute their own minors.
 */
#include "engine/math/Matrix4x4.h"

#include <ostream>
#include <stdexcept>

namespace engine {
namespace {

// Both coordinates need checking, not just the final offset: (4, 0) would map to m[4], which is
// the valid but wrong element (0, 1). The row and column accessors pass 0 for the coordinate they
// don't use.
void CheckPosition(int row, int column) {
    if (row < 0 || row > 3 || column < 0 || column > 3) throw std::out_of_range("Matrix4x4 position out of range");
}

void CheckIndex(int index) {
    if (index < 0 || index > 15) throw std::out_of_range("Matrix4x4 index out of range");
}

}  // namespace

float Matrix4x4::operator()(int row, int column) const {
    CheckPosition(row, column);
    return m[column * 4 + row];
}

float& Matrix4x4::operator()(int row, int column) {
    CheckPosition(row, column);
    return m[column * 4 + row];
}

float Matrix4x4::operator[](int index) const {
    CheckIndex(index);
    return m[index];
}

float& Matrix4x4::operator[](int index) {
    CheckIndex(index);
    return m[index];
}

Vector4 Matrix4x4::GetColumn(int index) const {
    CheckPosition(0, index);
    const float* c = &m[index * 4];
    return {c[0], c[1], c[2], c[3]};
}

// Elements of one row lie four apart in storage, unlike a column, which is contiguous.
Vector4 Matrix4x4::GetRow(int index) const {
    CheckPosition(index, 0);
    return {m[index], m[4 + index], m[8 + index], m[12 + index]};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
    CheckPosition(0, index);
    for (int row = 0; row < 4; ++row) m[index * 4 + row] = column[row];
}

void Matrix4x4::SetRow(int index, Vector4 row) {
    CheckPosition(index, 0);
    for (int column = 0; column < 4; ++column) m[column * 4 + index] = row[column];
}

// The rotation must be of unit length, because the 1 - 2 * (...) terms assume x*x + y*y + z*z +
// w*w = 1 and nothing is normalised here. For 90 degrees about y, yy and wy are both 0.5, so the
// first column becomes (0, 0, -scale.x): the x axis turns to -z.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Quaternion q = rotation;
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // Columns of the rotation matrix, each multiplied by its axis's scale.
    const Vector4 c0{(1.0f - 2.0f * (yy + zz)) * scale.x, 2.0f * (xy + wz) * scale.x, 2.0f * (xz - wy) * scale.x, 0.0f};
    const Vector4 c1{2.0f * (xy - wz) * scale.y, (1.0f - 2.0f * (xx + zz)) * scale.y, 2.0f * (yz + wx) * scale.y, 0.0f};
    const Vector4 c2{2.0f * (xz + wy) * scale.z, 2.0f * (yz - wx) * scale.z, (1.0f - 2.0f * (xx + yy)) * scale.z, 0.0f};
    // The w of 1 here and the 0 in the other columns give the bottom row 0 0 0 1 that
    // MultiplyPoint3x4 takes for granted.
    return {c0, c1, c2, {position.x, position.y, position.z, 1.0f}};
}

Matrix4x4 Matrix4x4::Translate(Vector3 vector) { return TRS(vector, Quaternion::identity, Vector3::one); }
Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) { return TRS(Vector3::zero, rotation, Vector3::one); }
Matrix4x4 Matrix4x4::Scale(Vector3 vector) { return TRS(Vector3::zero, Quaternion::identity, vector); }

// Extending the point with w = 1 adds in the fourth column. A resulting w of 0 leaves infinities
// or NaN in the result, so callers must keep points off that plane.
Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 r = *this * Vector4(point, 1.0f);
    const float invW = 1.0f / r.w;
    return {r.x * invW, r.y * invW, r.z * invW};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
    return {m[0] * point.x + m[4] * point.y + m[8] * point.z + m[12],
            m[1] * point.x + m[5] * point.y + m[9] * point.z + m[13],
            m[2] * point.x + m[6] * point.y + m[10] * point.z + m[14]};
}

// Skipping m[12..14] amounts to w = 0. The result is not normalised: a scale of 2 doubles the
// length.
Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const {
    return {m[0] * vector.x + m[4] * vector.y + m[8] * vector.z,
            m[1] * vector.x + m[5] * vector.y + m[9] * vector.z,
            m[2] * vector.x + m[6] * vector.y + m[10] * vector.z};
}

float Matrix4x4::determinant() const {
    const Matrix4x4& a = *this;
    // Laplace expansion along the first row, with the 2x2 minors of the lower two rows shared.
    const float s0 = a(2, 2) * a(3, 3) - a(2, 3) * a(3, 2);
    // Minors s0 to s5 take rows 2 and 3 with column pairs 23, 13, 12, 03, 02 and 01. The same
    // names in inverse() stand for different minors.
    const float s1 = a(2, 1) * a(3, 3) - a(2, 3) * a(3, 1);
    const float s2 = a(2, 1) * a(3, 2) - a(2, 2) * a(3, 1);
    const float s3 = a(2, 0) * a(3, 3) - a(2, 3) * a(3, 0);
    const float s4 = a(2, 0) * a(3, 2) - a(2, 2) * a(3, 0);
    const float s5 = a(2, 0) * a(3, 1) - a(2, 1) * a(3, 0);
    // c0 to c3 are the 3x3 determinants left after removing row 0 and the column of that number;
    // the last line combines them with alternating signs.
    const float c0 = a(1, 1) * s0 - a(1, 2) * s1 + a(1, 3) * s2;
    const float c1 = a(1, 0) * s0 - a(1, 2) * s3 + a(1, 3) * s4;
    const float c2 = a(1, 0) * s1 - a(1, 1) * s3 + a(1, 3) * s5;
    const float c3 = a(1, 0) * s2 - a(1, 1) * s4 + a(1, 2) * s5;
    return a(0, 0) * c0 - a(0, 1) * c1 + a(0, 2) * c2 - a(0, 3) * c3;
}

// Here s0 to s5 come from rows 0 and 1 and c0 to c5 from rows 2 and 3, both over column pairs 01,
// 02, 03, 12, 13 and 23. Each determinant term multiplies minors with complementary columns, so
// the two numbers add up to 5.
Matrix4x4 Matrix4x4::inverse() const {
    const Matrix4x4& a = *this;
    // Adjugate over determinant, built from the 2x2 minors of the top two and bottom two rows.
    const float s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    const float s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    const float s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    const float s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    const float s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    const float s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    const float c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    const float c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    const float c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    const float c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    const float c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    const float c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    const float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // The exact test is deliberate in effect: a uniform scale of 0.01 has a determinant of only
    // about 1e-6 yet inverts well, so a tolerance could reject it. A NaN determinant passes this
    // test and spreads to every element.
    if (det == 0.0f) return zero;
    const float inv = 1.0f / det;

    Matrix4x4 r;
    // Element (row, column) holds the signed cofactor of (column, row), the transposition that
    // makes this the adjugate. Columns 0 and 1 of the result use the c minors, columns 2 and 3 the
    // s minors.
    r(0, 0) = (a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3) * inv;
    r(0, 1) = (-a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3) * inv;
    r(0, 2) = (a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3) * inv;
    r(0, 3) = (-a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3) * inv;
    r(1, 0) = (-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1) * inv;
    r(1, 1) = (a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1) * inv;
    r(1, 2) = (-a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1) * inv;
    r(1, 3) = (a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1) * inv;
    r(2, 0) = (a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0) * inv;
    r(2, 1) = (-a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0) * inv;
    r(2, 2) = (a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0) * inv;
    r(2, 3) = (-a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0) * inv;
    r(3, 0) = (-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0) * inv;
    r(3, 1) = (a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0) * inv;
    r(3, 2) = (-a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0) * inv;
    r(3, 3) = (a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0) * inv;
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        // For row 0, column 3 this copies m[12] to r.m[3], so a translation ends up in the bottom
        // row.
        for (int column = 0; column < 4; ++column) r.m[row * 4 + column] = m[column * 4 + row];
    }
    return r;
}

// Exact comparison: a product that is the identity only up to rounding returns false.
bool Matrix4x4::isIdentity() const { return *this == identity; }

// Each result column is a times the matching column of b, which is why b acts first. Sums go into
// a separate r, so m = m * m reads unmodified operands.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[column * 4 + k];
            r.m[column * 4 + row] = sum;
        }
    }
    return r;
}

// Adds up the columns of a weighted by the components of v, so v.w decides how much of the
// translation column is applied.
Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    Vector4 r;
    for (int row = 0; row < 4; ++row) {
        r[row] = a.m[row] * v.x + a.m[4 + row] * v.y + a.m[8 + row] * v.z + a.m[12 + row] * v.w;
    }
    return r;
}

// Float comparison per element: 0 equals -0, and a matrix holding NaN is unequal even to itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) {
        if (a.m[i] != b.m[i]) return false;
    }
    return true;
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& matrix) {
    for (int row = 0; row < 4; ++row) {
        // The line break precedes each row but the first, so the output has no trailing newline.
        os << (row == 0 ? "" : "\n") << matrix.m[row] << '\t' << matrix.m[4 + row] << '\t' << matrix.m[8 + row]
           << '\t' << matrix.m[12 + row];
    }
    return os;
}

}  // namespace engine
