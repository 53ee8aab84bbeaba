#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector2.h"

// The game's plane geometry over 2D float vectors: segments, circles, sectors and oriented boxes, their overlap tests
// (touching counts as overlapping), closest points, and where a circle crosses a segment or a line.
class Math2d {
public:
    struct LineSegment {
        engine::Vector2 Start;
        engine::Vector2 End;
    };

    struct Circle {
        engine::Vector2 Center;
        float Radius = 0;

        Circle() = default;
        Circle(const engine::Vector2& center_, float radius_) : Center(center_), Radius(radius_) {}
    };

    struct Sector {
        engine::Vector2 Center;  // the apex
        float Radius = 0;
        engine::Vector2 SideDir1;
        engine::Vector2 SideDir2;
        engine::Vector2 Dir;  // the middle direction, a unit vector
        float CosHalfAngle = 0;

        Sector() = default;
        Sector(const engine::Vector2& center_, float radius_, const engine::Vector2& dir_, float halfAngleRad);
        Circle ToCircle() const { return Circle(Center, Radius); }

        // sideDir1 is centerDir turned by +a, sideDir2 by -a.
        static void RotateDir(const engine::Vector2& centerDir, float cos_a, float sin_a, engine::Vector2& sideDir1,
                              engine::Vector2& sideDir2);
        static void RotateDir(const engine::Vector2& centerDir, float halfAngle, engine::Vector2& sideDir1,
                              engine::Vector2& sideDir2);
    };

    struct Obb {
        engine::Vector2 Center;
        engine::Vector2 Exterts;  // half sizes: x across the axis, y along it
        engine::Vector2 Axis;     // a unit vector

        Obb() = default;
        // Centred on `center`, width across and height along the axis.
        Obb(const engine::Vector2& center_, const engine::Vector2& axisDir, float width, float height);
        // Starting at the middle of one short side and reaching `length` along the axis; the last argument
        // only tells this form from the other.
        Obb(const engine::Vector2& sideCenter, const engine::Vector2& axisDir, float halfWidth, float length, int);
    };

    static float VectorDot(const engine::Vector2& a, const engine::Vector2& b);
    static bool CollisionTest(const Circle& circle1, const Circle& circle2);
    static bool CollisionTest(const Circle& circle, const LineSegment& line);
    static bool CollisionTest(const Sector& sector, const Circle& circle);
    static engine::Vector2 ClosestPointOnObb(const Obb& obb, const engine::Vector2& pt);
    static bool CollisionTest(const Obb& obb, const Circle& circle);
    // On the segment, ends included, within 0.00001 of the cross product.
    static bool IsPointOnSegment(const engine::Vector2& point, const engine::Vector2& start,
                                 const engine::Vector2& end);
    // The point of the segment nearest to the circle's centre; the radius is not used.
    static void Closest_LineSegment_Circle(const Circle& circle, const LineSegment& line, engine::Vector2& point);
    // The crossings in order from start towards end; an empty array when only the segment's line meets the
    // circle, none when the line misses it. Not re-entrant across one thread's calls.
    static std::optional<std::vector<engine::Vector2>> Intersect_LineSegment_Circle(const Circle& circle,
                                                                                    const LineSegment& line);
    // The crossings of the infinite line through the segment's ends; none when it misses.
    static std::optional<std::vector<engine::Vector2>> Intersect_Line_Circle(const Circle& circle,
                                                                             const LineSegment& _line);

private:
    // Scratch list of the segment crossings, one per thread.
    static thread_local std::vector<engine::Vector2> SOLVES_HOLDER;
};
