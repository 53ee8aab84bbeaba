/*
 * Exercises ray hits, signed distances and winding on axis-aligned planes, whose expected values
 * can be worked out by hand.
 */
#include "engine/math/Plane.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/engine/math/MathTestSupport.h"

namespace engine {
namespace Plane_test {

using engine::mathtest::Near;

// On a miss, enter is still an expected output, not a don't-care.
struct RaycastCase {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    bool hit;
    float enter;
};

// The direction (0, -2, 0) must give 5, not 2.5: enter is a length, not a multiple of the vector
// passed in. Starting on the plane gives 0, which doesn't count as a hit.
TEST(PlaneTest, RaycastHitsInFrontMissesBehindAndParallel) {
    // The floor y = 1, facing up.
    const Plane floor(Vector3::up, Vector3{0, 1, 0});
    const RaycastCase cases[] = {
        {"straight down", {0, 6, 0}, {0, -2, 0}, true, 5.0f},
        {"slanted", {3, 6, -1}, {1, -1, 0}, true, 5.0f * std::sqrt(2.0f)},
        {"from below", {0, -1, 0}, Vector3::up, true, 2.0f},
        {"facing away", {0, 6, 0}, Vector3::up, false, -5.0f},
        {"parallel above", {0, 6, 0}, Vector3::right, false, 0.0f},
        {"parallel within", {0, 1, 0}, Vector3::forward, false, 0.0f},
        {"starting on it", {2, 1, 2}, Vector3::down, false, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No row expects 123, so a Raycast that left enter unwritten would fail.
        float enter = 123.0f;
        EXPECT_EQ(floor.Raycast(Ray(c.origin, c.direction), enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-5f);
    }
}

TEST(PlaneTest, DistanceSideAndClosestPoint) {
    // Only the normal is normalised; the 2 is kept as given, so the distance is 2 - z.
    const Plane wall(Vector3{0, 0, -4}, 2.0f);  // normal back, z = 2
    EXPECT_EQ(wall.normal, Vector3::back);
    EXPECT_FLOAT_EQ(wall.GetDistanceToPoint({7, 7, 0}), 2.0f);
    EXPECT_FLOAT_EQ(wall.GetDistanceToPoint({0, 0, 5}), -3.0f);
    EXPECT_TRUE(wall.GetSide({0, 0, 0}));
    EXPECT_FALSE(wall.GetSide({0, 0, 2}));  // on the plane
    EXPECT_FALSE(wall.SameSide({0, 0, 0}, {0, 0, 3}));
    EXPECT_TRUE(Near(wall.ClosestPointOnPlane({1, 2, -9}), {1, 2, 2}));
    EXPECT_FLOAT_EQ(wall.flipped().GetDistanceToPoint({0, 0, 5}), 3.0f);
    Plane moved = wall;
    // distance becomes 2 + 1 = 3, which puts the plane at z = 3.
    moved.Translate({0, 0, 1});
    EXPECT_NEAR(moved.GetDistanceToPoint({0, 0, 3}), 0.0f, 1e-6f);
}

TEST(PlaneTest, ThreePointsGiveTheNormalOfTheirWinding) {
    // Cross((0, 0, 1), (1, 0, 0)) is (0, 1, 0); swapping the last two points negates it.
    const Plane p(Vector3{0, 2, 0}, Vector3{0, 2, 1}, Vector3{1, 2, 0});
    EXPECT_TRUE(Near(p.normal, Vector3::up));
    EXPECT_NEAR(p.GetDistanceToPoint({5, 2, -5}), 0.0f, 1e-6f);
    const Plane reversed(Vector3{0, 2, 0}, Vector3{1, 2, 0}, Vector3{0, 2, 1});
    EXPECT_TRUE(Near(reversed.normal, Vector3::down));
}

}  // namespace Plane_test
}  // namespace engine
