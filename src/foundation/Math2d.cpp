#include "foundation/Math2d.h"

#include "foundation/kit/Math2dCore.h"

namespace gamemath2d = Common::math2dcore;

thread_local std::vector<engine::Vector2> Math2d::SOLVES_HOLDER = [] {
    std::vector<engine::Vector2> holder;
    holder.reserve(2);
    return holder;
}();

Math2d::Sector::Sector(const engine::Vector2& center_, float radius_, const engine::Vector2& dir_, float halfAngleRad)
    : Center(center_), Radius(radius_), Dir(dir_), CosHalfAngle(gamemath2d::HalfAngleCos(halfAngleRad)) {
    RotateDir(dir_, CosHalfAngle, gamemath2d::HalfAngleSin(halfAngleRad), SideDir1, SideDir2);
}

void Math2d::Sector::RotateDir(const engine::Vector2& centerDir, float cos_a, float sin_a, engine::Vector2& sideDir1,
                               engine::Vector2& sideDir2) {
    gamemath2d::RotateDir(centerDir, cos_a, sin_a, sideDir1, sideDir2);
}

void Math2d::Sector::RotateDir(const engine::Vector2& centerDir, float halfAngle, engine::Vector2& sideDir1,
                               engine::Vector2& sideDir2) {
    gamemath2d::RotateDir(centerDir, gamemath2d::HalfAngleCos(halfAngle), gamemath2d::HalfAngleSin(halfAngle), sideDir1,
                          sideDir2);
}

Math2d::Obb::Obb(const engine::Vector2& center_, const engine::Vector2& axisDir, float width, float height)
    : Center(center_), Exterts(width * 0.5f, height * 0.5f), Axis(axisDir) {}

Math2d::Obb::Obb(const engine::Vector2& sideCenter, const engine::Vector2& axisDir, float halfWidth, float length, int)
    : Center((sideCenter + (sideCenter + axisDir * length)) * 0.5f), Exterts(halfWidth, length * 0.5f), Axis(axisDir) {}

float Math2d::VectorDot(const engine::Vector2& a, const engine::Vector2& b) { return gamemath2d::Dot(a, b); }

bool Math2d::CollisionTest(const Circle& circle1, const Circle& circle2) {
    return gamemath2d::CircleTouchesCircle(circle1.Center, circle1.Radius, circle2.Center, circle2.Radius);
}

bool Math2d::CollisionTest(const Circle& circle, const LineSegment& line) {
    return gamemath2d::CircleTouchesSegment(circle.Center, circle.Radius, line.Start, line.End);
}

bool Math2d::CollisionTest(const Sector& sector, const Circle& circle) {
    const gamemath2d::SectorShape shape{sector.Center,   sector.Radius, sector.SideDir1,
                                        sector.SideDir2, sector.Dir,    sector.CosHalfAngle};
    return gamemath2d::SectorTouchesCircle(shape, circle.Center, circle.Radius);
}

engine::Vector2 Math2d::ClosestPointOnObb(const Obb& obb, const engine::Vector2& pt) {
    return gamemath2d::ClosestOnObb(obb.Center, obb.Exterts, obb.Axis, pt);
}

bool Math2d::CollisionTest(const Obb& obb, const Circle& circle) {
    const engine::Vector2 p = ClosestPointOnObb(obb, circle.Center);
    return gamemath2d::CircleTouchesCircle(p, 0.0f, circle.Center, circle.Radius);
}

bool Math2d::IsPointOnSegment(const engine::Vector2& point, const engine::Vector2& start, const engine::Vector2& end) {
    return gamemath2d::PointOnSegment(point, start, end);
}

void Math2d::Closest_LineSegment_Circle(const Circle& circle, const LineSegment& line, engine::Vector2& point) {
    point = gamemath2d::ClosestOnSegment(circle.Center, line.Start, line.End);
}

std::optional<std::vector<engine::Vector2>> Math2d::Intersect_LineSegment_Circle(const Circle& circle,
                                                                                 const LineSegment& line) {
    return gamemath2d::SegmentCircleCrossings(circle.Center, circle.Radius, line.Start, line.End, SOLVES_HOLDER);
}

std::optional<std::vector<engine::Vector2>> Math2d::Intersect_Line_Circle(const Circle& circle,
                                                                          const LineSegment& _line) {
    return gamemath2d::LineCircleCrossings(circle.Center, circle.Radius, _line.Start, _line.End);
}
