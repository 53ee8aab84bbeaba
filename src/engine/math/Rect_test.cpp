/*
 * Checks Rect's edge arithmetic, then its point and overlap tests on edges, corners and negative
 * sizes, with and without allowInverse.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace Rect_test {

TEST(RectTest, EdgesCentreAndEdgeSetters) {
    Rect r(10, 20, 30, 40);
    EXPECT_EQ(r.xMax(), 40.0f);
    EXPECT_EQ(r.yMax(), 60.0f);
    EXPECT_EQ(r.center(), Vector2(25, 40));
    EXPECT_EQ(r.size(), Vector2(30, 40));
    EXPECT_EQ(Rect::MinMaxRect(10, 20, 40, 60), r);
    // The following steps build on each other, so their order matters. Here width becomes 40 - 0 =
    // 40.
    r.SetXMin(0);  // the right edge stays
    EXPECT_EQ(r, Rect(0, 20, 40, 40));
    r.SetYMax(100);
    EXPECT_EQ(r, Rect(0, 20, 40, 80));
    r.SetCenter({0, 0});
    EXPECT_EQ(r, Rect(-20, -40, 40, 80));
}

TEST(RectTest, ContainsTakesMinimumEdgesOnly) {
    const Rect r(0, 0, 10, 5);
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {{{0, 0}, true},  {{9.99f, 4.99f}, true}, {{10, 2}, false},
                          {{5, 5}, false}, {{-0.01f, 2}, false},   {{5, 2.5f}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        EXPECT_EQ(r.Contains(c.point), c.inside);
    }
    // Covers the same area as r, but its x range runs from 10 down to 0.
    const Rect flipped(10, 5, -10, -5);
    EXPECT_FALSE(flipped.Contains({5, 2.5f}));
    EXPECT_TRUE(flipped.Contains({5, 2.5f}, true));
}

TEST(RectTest, OverlapsNeedsSharedArea) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Overlaps({5, 5, 10, 10}));
    EXPECT_TRUE(r.Overlaps({2, 2, 1, 1}));       // inside
    EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));     // touching edges
    EXPECT_FALSE(r.Overlaps({0, 11, 10, 10}));
    // Covers 5 to 15 on both axes, yet its xMin is 15, which is not below r's xMax of 10;
    // reordering makes it 5.
    EXPECT_FALSE(r.Overlaps({15, 15, -10, -10}));
    EXPECT_TRUE(r.Overlaps({15, 15, -10, -10}, true));
}

}  // namespace Rect_test
}  // namespace engine
