/*
 * Checks the box type with small whole-number boxes whose corners can be worked out by hand.
 * Points and boxes on a face count as inside or touching, growth is followed through a chain of
 * calls on one box, and rays are tried from in front, inside, behind and beside.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

#include "support/engine/math/MathTestSupport.h"

namespace engine {
namespace Bounds_test {

using engine::mathtest::Near;

TEST(BoundsTest, SizeMinMaxAndContainsWithFacesInside) {
    // The second argument is the full size, so the extents are 2, 3, 4 and the corners lie at
    // centre minus and plus those.
    const Bounds b({1, 2, 3}, {4, 6, 8});
    EXPECT_EQ(b.extents, Vector3(2, 3, 4));
    EXPECT_EQ(b.size(), Vector3(4, 6, 8));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 5, 7));
    EXPECT_TRUE(b.Contains({1, 2, 3}));
    EXPECT_TRUE(b.Contains({3, 5, 7}));
    EXPECT_TRUE(b.Contains({-1, 0, 0}));
    EXPECT_FALSE(b.Contains({3.01f, 2, 3}));
    EXPECT_FALSE(b.Contains({1, 2, -1.5f}));
}

TEST(BoundsTest, EncapsulateGrowsJustEnough) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    b.Encapsulate(Vector3{5, 0, -3});
    EXPECT_EQ(b.min(), Vector3(-1, -1, -3));
    EXPECT_EQ(b.max(), Vector3(5, 1, 1));
    b.Encapsulate(Vector3{0, 0, 0});  // already inside: unchanged
    EXPECT_EQ(b.min(), Vector3(-1, -1, -3));
    EXPECT_EQ(b.max(), Vector3(5, 1, 1));
    b.Encapsulate(Bounds({0, 10, 0}, {1, 1, 1}));
    EXPECT_EQ(b.max(), Vector3(5, 10.5f, 1));
    // An amount of 2 moves each face out by 1, taking the low corner from (-1, -1, -3) to (-2, -2,
    // -4).
    b.Expand(2.0f);
    EXPECT_EQ(b.min(), Vector3(-2, -2, -4));
}

TEST(BoundsTest, IntersectsCountsTouchingBoxes) {
    const Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.Intersects(Bounds({1.5f, 0, 0}, {2, 2, 2})));
    EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // faces touch
    EXPECT_FALSE(b.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(b.Intersects(Bounds({0, 0, -5}, {2, 2, 2})));
}

TEST(BoundsTest, RaysAndClosestPoints) {
    const Bounds b({0, 0, 10}, {2, 2, 2});
    float distance = -1.0f;
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3::zero, Vector3::forward), distance));
    EXPECT_FLOAT_EQ(distance, 9.0f);
    EXPECT_TRUE(b.IntersectRay(Ray({0, 0, 10}, Vector3::up), distance));
    EXPECT_EQ(distance, 0.0f);  // starts inside
    // The z faces at 9 and 11 are crossed at -9 and -11, behind the origin, so the range starting
    // at 0 becomes empty.
    EXPECT_FALSE(b.IntersectRay(Ray(Vector3::zero, Vector3::back)));
    EXPECT_FALSE(b.IntersectRay(Ray({0, 3, 0}, Vector3::forward)));
    // On x and on z alike the ray is within the box from 4 to 6 steps of (1, 0, 1), entering
    // exactly at an edge.
    EXPECT_TRUE(b.IntersectRay(Ray({-5, 0, 5}, {1, 0, 1})));
    EXPECT_TRUE(Near(b.ClosestPoint({5, 0.5f, 0}), {1, 0.5f, 9}));
    // The nearest point differs by 4 on x and 9 on z, hence 16 + 81.
    EXPECT_FLOAT_EQ(b.SqrDistance({5, 0.5f, 0}), 16.0f + 81.0f);
    EXPECT_EQ(b.SqrDistance({0, 0, 10}), 0.0f);
}

}  // namespace Bounds_test
}  // namespace engine
