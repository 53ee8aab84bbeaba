#pragma once

#include <iosfwd>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// A 4x4 transform acting on column vectors (M * v), so `a * b` applies b first.
// Storage is column-major: m[column * 4 + row], i.e. m[0..3] is the first column. operator()(row, column)
// reads an element by position; operator[](index) reads storage order.
struct Matrix4x4 {
    float m[16] = {};

    constexpr Matrix4x4() = default;
    // From four columns.
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : m{column0.x, column0.y, column0.z, column0.w, column1.x, column1.y, column1.z, column1.w,
            column2.x, column2.y, column2.z, column2.w, column3.x, column3.y, column3.z, column3.w} {}

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    // Element at (row, column), both 0..3; out-of-range positions throw std::out_of_range.
    float operator()(int row, int column) const;
    float& operator()(int row, int column);
    // Element by storage index 0..15 (column-major); out of range throws std::out_of_range.
    float operator[](int index) const;
    float& operator[](int index);

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, Vector4 column);
    void SetRow(int index, Vector4 row);
    // The translation part (the fourth column).
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    // Scale first, then rotate, then translate.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 vector);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 vector);

    // Full projective transform of a point, dividing by the resulting w.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform of a point (the bottom row is taken as 0 0 0 1): the fast path for TRS matrices.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Transforms a direction: rotation and scale only, no translation.
    Vector3 MultiplyVector(Vector3 vector) const;

    float determinant() const;
    // The inverse; the zero matrix when this one is singular (determinant exactly 0).
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    bool isIdentity() const;

    static float Determinant(const Matrix4x4& matrix) { return matrix.determinant(); }
    static Matrix4x4 Inverse(const Matrix4x4& matrix) { return matrix.inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& matrix) { return matrix.transpose(); }
};

inline constexpr Matrix4x4 Matrix4x4::identity{{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f},
                                               {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
inline constexpr Matrix4x4 Matrix4x4::zero{};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

// Prints the four rows, one per line, for logs and test failures.
std::ostream& operator<<(std::ostream& os, const Matrix4x4& matrix);

}  // namespace engine
