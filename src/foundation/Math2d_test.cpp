// The game's Math2d and the kit's Math2d run through the same cases.

#include "foundation/Math2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/kit/Math2d.h"
#include "support/engine/math/MathTestSupport.h"

namespace Math2d_test {

using engine::Vector2;
using engine::mathtest::Near;
using Points = std::optional<std::vector<Vector2>>;

constexpr float kGeoTol = 1e-6f;
constexpr float kQuarterPi = 0.78539816f;

// Builds each library's records from the same numbers and reads their fields back.
template <class Lib>
struct Math2dSide;

template <>
struct Math2dSide<Common::Math2d> {
    using L = Common::Math2d;
    static L::Circle Circle(Vector2 c, float r) { return L::Circle(c, r); }
    static L::LineSegment Segment(Vector2 s, Vector2 e) { return L::LineSegment{s, e}; }
    static Vector2 ObbCenter(const L::Obb& o) { return o.center; }
    static Vector2 ObbExterts(const L::Obb& o) { return o.exterts; }
    static Vector2 ObbAxis(const L::Obb& o) { return o.axis; }
    static Vector2 Side1(const L::Sector& s) { return s.sideDir1; }
    static Vector2 Side2(const L::Sector& s) { return s.sideDir2; }
    static float CosHalf(const L::Sector& s) { return s.cosHalfAngle; }
    static Vector2 CircleCenter(const L::Circle& c) { return c.center; }
    static float CircleRadius(const L::Circle& c) { return c.radius; }
};

template <>
struct Math2dSide<Math2d> {
    using L = Math2d;
    static L::Circle Circle(Vector2 c, float r) { return L::Circle(c, r); }
    static L::LineSegment Segment(Vector2 s, Vector2 e) { return L::LineSegment{s, e}; }
    static Vector2 ObbCenter(const L::Obb& o) { return o.Center; }
    static Vector2 ObbExterts(const L::Obb& o) { return o.Exterts; }
    static Vector2 ObbAxis(const L::Obb& o) { return o.Axis; }
    static Vector2 Side1(const L::Sector& s) { return s.SideDir1; }
    static Vector2 Side2(const L::Sector& s) { return s.SideDir2; }
    static float CosHalf(const L::Sector& s) { return s.CosHalfAngle; }
    static Vector2 CircleCenter(const L::Circle& c) { return c.Center; }
    static float CircleRadius(const L::Circle& c) { return c.Radius; }
};

std::string PointsText(const Points& p) {
    if (!p) return "none";
    std::ostringstream out;
    out << "[";
    for (const Vector2& v : *p) out << " " << v;
    out << " ]";
    return out.str();
}

::testing::AssertionResult SamePoints(const Points& got, const Points& expected, float tol = kGeoTol) {
    bool same = got.has_value() == expected.has_value();
    if (same && got) {
        same = got->size() == expected->size();
        for (std::size_t i = 0; same && i < got->size(); ++i) same = Near((*got)[i], (*expected)[i], tol);
    }
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << PointsText(got) << " instead of " << PointsText(expected);
}

template <class Lib>
class Math2dSidesTest : public ::testing::Test {
protected:
    using L = Lib;
    using S = Math2dSide<Lib>;
};

using Math2dSides = ::testing::Types<Common::Math2d, Math2d>;
TYPED_TEST_SUITE(Math2dSidesTest, Math2dSides);

struct Math2dHitCase {
    const char* name;
    bool got;
    bool expected;
};

TYPED_TEST(Math2dSidesTest, TouchingShapesOverlap) {
    using L = typename TestFixture::L;
    using S = typename TestFixture::S;
    const auto box = typename L::Obb(Vector2(0, 0), Vector2(0, 1), 2, 4);
    const auto axis = S::Segment({-2, 0}, {2, 0});
    const Math2dHitCase cases[] = {
        {"circles exactly r1 + r2 apart", L::CollisionTest(S::Circle({0, 0}, 1), S::Circle({3, 0}, 2)), true},
        {"circles a little further", L::CollisionTest(S::Circle({0, 0}, 1), S::Circle({3.001f, 0}, 2)), false},
        {"edge touches a segment", L::CollisionTest(S::Circle({0, 1}, 1), axis), true},
        {"just clear of a segment", L::CollisionTest(S::Circle({0, 1.01f}, 1), axis), false},
        {"edge touches a segment's end", L::CollisionTest(S::Circle({3, 0}, 1), axis), true},
        {"edge touches a box's long side", L::CollisionTest(box, S::Circle({2, 0}, 1)), true},
        {"edge touches a box's short side", L::CollisionTest(box, S::Circle({0, 3}, 1)), true},
        {"just clear of a box", L::CollisionTest(box, S::Circle({2.5f, 0}, 1)), false},
        {"centre inside a box", L::CollisionTest(box, S::Circle({0.5f, 1}, 0.1f)), true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
    EXPECT_EQ(L::VectorDot({1, 2}, {3, -4}), -5.0f);
}

TEST(Math2dKitTest, ACircleTouchingAPointCollides) {
    const Common::Math2d::Circle circle({1, 1}, 2);
    EXPECT_TRUE(Common::Math2d::CollisionTest(circle, Vector2(3, 1)));
    EXPECT_TRUE(Common::Math2d::CollisionTest(circle, Vector2(1, 1)));
    EXPECT_FALSE(Common::Math2d::CollisionTest(circle, Vector2(3.01f, 1)));
}

TYPED_TEST(Math2dSidesTest, SectorsAgainstCircles) {
    using L = typename TestFixture::L;
    using S = typename TestFixture::S;
    // Apex at the origin, radius 2, opening 90 degrees about +x.
    const typename L::Sector sector(Vector2(0, 0), 2, Vector2(1, 0), kQuarterPi);
    const Math2dHitCase cases[] = {
        {"centred on the apex", L::CollisionTest(sector, S::Circle({0, 0}, 0.5f)), true},
        {"inside the angle and radius", L::CollisionTest(sector, S::Circle({1, 0.5f}, 0.1f)), true},
        {"past the radius, within radius + r, inside the angle", L::CollisionTest(sector, S::Circle({2.5f, 0}, 1)),
         true},
        {"past radius + r", L::CollisionTest(sector, S::Circle({3.01f, 0}, 1)), false},
        {"outside the angle, short of the edges", L::CollisionTest(sector, S::Circle({0, 2.5f}, 1)), false},
        {"outside the angle, reaching an edge", L::CollisionTest(sector, S::Circle({0, 2.5f}, 1.8f)), true},
        {"outside the angle, reaching the other edge", L::CollisionTest(sector, S::Circle({0, -2.5f}, 1.8f)), true},
        {"behind the apex", L::CollisionTest(sector, S::Circle({-1.5f, 0}, 1)), false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;

    const float h = std::sqrt(0.5f);
    EXPECT_TRUE(Near(S::Side1(sector), {h, h}, kGeoTol));
    EXPECT_TRUE(Near(S::Side2(sector), {h, -h}, kGeoTol));
    EXPECT_NEAR(S::CosHalf(sector), h, kGeoTol);
    const auto circle = sector.ToCircle();
    EXPECT_EQ(S::CircleCenter(circle), Vector2(0, 0));
    EXPECT_EQ(S::CircleRadius(circle), 2.0f);

    Vector2 left;
    Vector2 right;
    L::Sector::RotateDir(Vector2(1, 0), 0.0f, 1.0f, left, right);
    EXPECT_EQ(left, Vector2(0, 1));
    EXPECT_EQ(right, Vector2(0, -1));
    L::Sector::RotateDir(Vector2(1, 0), 2 * kQuarterPi, left, right);
    EXPECT_TRUE(Near(left, {0, 1}, kGeoTol));
    EXPECT_TRUE(Near(right, {0, -1}, kGeoTol));
    L::Sector::RotateDir(Vector2(0, 1), 0.0f, 1.0f, left, right);
    EXPECT_EQ(left, Vector2(-1, 0));
    EXPECT_EQ(right, Vector2(1, 0));
}

TYPED_TEST(Math2dSidesTest, ClosestPointsAndPointsOnSegments) {
    using L = typename TestFixture::L;
    using S = typename TestFixture::S;
    const typename L::Obb upright(Vector2(1, 1), Vector2(0, 1), 2, 4);
    const typename L::Obb slanted(Vector2(1, 1), Vector2(0.6f, 0.8f), 2, 4);
    const struct {
        const char* name;
        Vector2 got;
        Vector2 expected;
    } closest[] = {
        {"inside is itself", L::ClosestPointOnObb(upright, {1.5f, 2}), {1.5f, 2}},
        {"far along the axis lands on the short side", L::ClosestPointOnObb(upright, {1, 100}), {1, 3}},
        {"far behind", L::ClosestPointOnObb(upright, {1, -100}), {1, -1}},
        {"off a corner", L::ClosestPointOnObb(upright, {9, 9}), {2, 3}},
        {"slanted box, far along its axis", L::ClosestPointOnObb(slanted, {61, 81}), {2.2f, 2.6f}},
        {"slanted box, inside", L::ClosestPointOnObb(slanted, {1.2f, 1.1f}), {1.2f, 1.1f}},
    };
    for (const auto& c : closest) EXPECT_TRUE(Near(c.got, c.expected, kGeoTol)) << c.name;

    const typename L::Obb centred(Vector2(0, 1), Vector2(0, 1), 2, 2);
    const typename L::Obb fromSide(Vector2(0, 0), Vector2(0, 1), 1, 2, 0);
    EXPECT_EQ(S::ObbCenter(fromSide), S::ObbCenter(centred));
    EXPECT_EQ(S::ObbExterts(fromSide), S::ObbExterts(centred));
    EXPECT_EQ(S::ObbAxis(fromSide), S::ObbAxis(centred));
    EXPECT_EQ(S::ObbExterts(upright), Vector2(1, 2));

    const Vector2 start(1, 1);
    const Vector2 end(3, 1);
    const Math2dHitCase onSegment[] = {
        {"start", L::IsPointOnSegment(start, start, end), true},
        {"end", L::IsPointOnSegment(end, start, end), true},
        {"middle", L::IsPointOnSegment({2, 1}, start, end), true},
        {"just behind the start", L::IsPointOnSegment({0.999f, 1}, start, end), false},
        {"just beyond the end", L::IsPointOnSegment({3.001f, 1}, start, end), false},
        {"beside the middle", L::IsPointOnSegment({2, 1.001f}, start, end), false},
    };
    for (const auto& c : onSegment) EXPECT_EQ(c.got, c.expected) << c.name;

    Vector2 point;
    L::Closest_LineSegment_Circle(S::Circle({1, 5}, 0.1f), S::Segment({0, 0}, {4, 0}), point);
    EXPECT_TRUE(Near(point, {1, 0}, kGeoTol));
    L::Closest_LineSegment_Circle(S::Circle({-3, 5}, 0.1f), S::Segment({0, 0}, {4, 0}), point);
    EXPECT_EQ(point, Vector2(0, 0));
    L::Closest_LineSegment_Circle(S::Circle({1, 5}, 0.1f), S::Segment({2, 2}, {2, 2}), point);
    EXPECT_EQ(point, Vector2(2, 2));
}

TYPED_TEST(Math2dSidesTest, SegmentCrossingsOfACircle) {
    using L = typename TestFixture::L;
    using S = typename TestFixture::S;
    const auto unit = S::Circle({0, 0}, 1);
    const struct {
        const char* name;
        Vector2 start;
        Vector2 end;
        Points expected;
    } cases[] = {
        {"through the centre", {-2, 0}, {2, 0}, std::vector<Vector2>{{-1, 0}, {1, 0}}},
        {"reversed", {2, 0}, {-2, 0}, std::vector<Vector2>{{1, 0}, {-1, 0}}},
        {"wholly inside", {-0.5f, 0}, {0.5f, 0.2f}, std::vector<Vector2>{}},
        {"on a line that misses", {-2, 3}, {2, 3}, std::nullopt},
        {"starting inside", {0, 0}, {0, 2}, std::vector<Vector2>{{0, 1}}},
        {"short of the circle on a line that meets it", {-3, 0}, {-2, 0}, std::vector<Vector2>{}},
        {"zero length inside", {0.5f, 0}, {0.5f, 0}, std::vector<Vector2>{{0.5f, 0}}},
        {"zero length on the edge", {1, 0}, {1, 0}, std::nullopt},
        {"tangent", {-2, 1}, {2, 1}, std::vector<Vector2>{{0, 1}}},
        {"tangent line, segment beside the touch", {1, 1}, {2, 1}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(SamePoints(L::Intersect_LineSegment_Circle(unit, S::Segment(c.start, c.end)), c.expected))
            << c.name;
    }
    // Each result is the caller's own: a later call does not change an earlier array.
    const Points first = L::Intersect_LineSegment_Circle(unit, S::Segment({-2, 0}, {2, 0}));
    L::Intersect_LineSegment_Circle(unit, S::Segment({0, -2}, {0, 2}));
    EXPECT_TRUE(SamePoints(first, std::vector<Vector2>{{-1, 0}, {1, 0}}));
}

TYPED_TEST(Math2dSidesTest, LineCrossingsOfACircle) {
    using L = typename TestFixture::L;
    using S = typename TestFixture::S;
    const Vector2 c(1, 2);
    const float r2 = std::sqrt(2.0f);
    const struct {
        const char* name;
        float radius;
        Vector2 start;
        Vector2 end;
        Points expected;
    } cases[] = {
        {"vertical through the centre", 2, {1, 0}, {1, 5}, std::vector<Vector2>{{1, 0}, {1, 4}}},
        {"vertical, drawn downwards", 2, {1, 5}, {1, 0}, std::vector<Vector2>{{1, 0}, {1, 4}}},
        {"horizontal through the centre", 2, {0, 2}, {5, 2}, std::vector<Vector2>{{-1, 2}, {3, 2}}},
        {"diagonal, smaller x first", 2, {2, 3}, {1, 2}, std::vector<Vector2>{{1 - r2, 2 - r2}, {1 + r2, 2 + r2}}},
        {"sloped tangent", 4, {1, 7}, {5, 10}, std::vector<Vector2>{{-1.4f, 5.2f}}},
        {"sloped miss", 4, {1, 8}, {5, 11}, std::nullopt},
        {"vertical tangent", 2, {3, 0}, {3, 1}, std::vector<Vector2>{{3, 2}}},
        {"vertical miss", 2, {3.5f, 0}, {3.5f, 1}, std::nullopt},
    };
    for (const auto& e : cases) {
        EXPECT_TRUE(
            SamePoints(L::Intersect_Line_Circle(S::Circle(c, e.radius), S::Segment(e.start, e.end)), e.expected))
            << e.name;
    }
}

}  // namespace Math2d_test
