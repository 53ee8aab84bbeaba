#include "foundation/kit/Math2d.h"

#include "foundation/kit/Math2dCore.h"

namespace Common {

namespace kitmath2d = math2dcore;

thread_local std::vector<engine::Vector2> Math2d::SOLVES_HOLDER = [] {
    std::vector<engine::Vector2> holder;
    holder.reserve(2);
    return holder;
}();

Math2d::Sector::Sector(const engine::Vector2& center_, float radius_, const engine::Vector2& dir_, float halfAngleRad)
    : center(center_), radius(radius_), dir(dir_), cosHalfAngle(kitmath2d::HalfAngleCos(halfAngleRad)) {
    RotateDir(dir_, cosHalfAngle, kitmath2d::HalfAngleSin(halfAngleRad), sideDir1, sideDir2);
}

void Math2d::Sector::RotateDir(const engine::Vector2& centerDir, float cos_a, float sin_a, engine::Vector2& sideDir1,
                               engine::Vector2& sideDir2) {
    kitmath2d::RotateDir(centerDir, cos_a, sin_a, sideDir1, sideDir2);
}

void Math2d::Sector::RotateDir(const engine::Vector2& centerDir, float halfAngle, engine::Vector2& sideDir1,
                               engine::Vector2& sideDir2) {
    kitmath2d::RotateDir(centerDir, kitmath2d::HalfAngleCos(halfAngle), kitmath2d::HalfAngleSin(halfAngle), sideDir1,
                         sideDir2);
}

Math2d::Obb::Obb(const engine::Vector2& center_, const engine::Vector2& axisDir, float width, float height)
    : center(center_), exterts(width * 0.5f, height * 0.5f), axis(axisDir) {}

Math2d::Obb::Obb(const engine::Vector2& sideCenter, const engine::Vector2& axisDir, float halfWidth, float length, int)
    : center((sideCenter + (sideCenter + axisDir * length)) * 0.5f), exterts(halfWidth, length * 0.5f), axis(axisDir) {}

float Math2d::VectorDot(const engine::Vector2& a, const engine::Vector2& b) { return kitmath2d::Dot(a, b); }

bool Math2d::CollisionTest(const Circle& circle1, const engine::Vector2& pt) {
    return kitmath2d::CircleTouchesCircle(circle1.center, circle1.radius, pt, 0.0f);
}

bool Math2d::CollisionTest(const Circle& circle1, const Circle& circle2) {
    return kitmath2d::CircleTouchesCircle(circle1.center, circle1.radius, circle2.center, circle2.radius);
}

bool Math2d::CollisionTest(const Circle& circle, const LineSegment& line) {
    return kitmath2d::CircleTouchesSegment(circle.center, circle.radius, line.start, line.end);
}

bool Math2d::CollisionTest(const Sector& sector, const Circle& circle) {
    const kitmath2d::SectorShape shape{sector.center,   sector.radius, sector.sideDir1,
                                       sector.sideDir2, sector.dir,    sector.cosHalfAngle};
    return kitmath2d::SectorTouchesCircle(shape, circle.center, circle.radius);
}

engine::Vector2 Math2d::ClosestPointOnObb(const Obb& obb, const engine::Vector2& pt) {
    return kitmath2d::ClosestOnObb(obb.center, obb.exterts, obb.axis, pt);
}

bool Math2d::CollisionTest(const Obb& obb, const Circle& circle) {
    const engine::Vector2 p = ClosestPointOnObb(obb, circle.center);
    return kitmath2d::CircleTouchesCircle(p, 0.0f, circle.center, circle.radius);
}

bool Math2d::IsPointOnSegment(const engine::Vector2& point, const engine::Vector2& start, const engine::Vector2& end) {
    return kitmath2d::PointOnSegment(point, start, end);
}

void Math2d::Closest_LineSegment_Circle(const Circle& circle, const LineSegment& line, engine::Vector2& point) {
    point = kitmath2d::ClosestOnSegment(circle.center, line.start, line.end);
}

std::optional<std::vector<engine::Vector2>> Math2d::Intersect_LineSegment_Circle(const Circle& circle,
                                                                                 const LineSegment& line) {
    return kitmath2d::SegmentCircleCrossings(circle.center, circle.radius, line.start, line.end, SOLVES_HOLDER);
}

std::optional<std::vector<engine::Vector2>> Math2d::Intersect_Line_Circle(const Circle& circle,
                                                                          const LineSegment& _line) {
    return kitmath2d::LineCircleCrossings(circle.center, circle.radius, _line.start, _line.end);
}

}  // namespace Common
