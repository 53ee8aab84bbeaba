/*
 * Comparisons that return a gtest AssertionResult instead of a bool, so an EXPECT_TRUE around one
 * prints the values and the tolerance or angle when it fails. Vectors and matrices are compared
 * element by element against an absolute tolerance, rotations by the angle between them.
 */
#pragma once

// Tolerant comparisons for the maths tests only; nothing outside tests includes this.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::mathtest {

// The tolerance bounds each component, not the distance: with 1e-5, an offset of 0.9e-5 on all
// three axes passes although its length is about 1.56e-5.
inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

inline ::testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance = 1e-5f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// Same rotation (q and -q included), within `degrees`.
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float degrees = 1e-2f) {
    const float angle = Quaternion::Angle(actual, expected);
    // A NaN angle fails this test and so falls through to the failure.
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is " << angle << " degrees away from " << expected;
}

inline ::testing::AssertionResult Near(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-5f) {
    for (int i = 0; i < 16; ++i) {
        // Negated `<=` rather than `>`, because a NaN difference makes both comparisons false and
        // `>` would let it pass. Equal infinities also fail, since their difference is NaN.
        if (!(std::fabs(actual.m[i] - expected.m[i]) <= tolerance)) {
            // Stops at the first differing element; `i` is its index in `m`, not a row and column.
            return ::testing::AssertionFailure() << "element " << i << " differs:\n" << actual << "\nexpected\n"
                                                 << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace engine::mathtest
