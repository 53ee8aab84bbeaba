#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector2.h"

// The plane geometry that the kit's Math2d and the game's Math2d share, over bare points: each library's
// records unpack into these. Every comparison with a radius is at most, so shapes that touch overlap.
namespace Common::math2dcore {

using engine::Vector2;

float Dot(const Vector2& a, const Vector2& b);
// The point of the segment start-end nearest to `center`.
Vector2 ClosestOnSegment(const Vector2& center, const Vector2& start, const Vector2& end);
bool CircleTouchesSegment(const Vector2& center, float radius, const Vector2& start, const Vector2& end);
bool CircleTouchesCircle(const Vector2& center1, float radius1, const Vector2& center2, float radius2);
// sideDir1 is centerDir turned by +a, sideDir2 by -a.
void RotateDir(const Vector2& centerDir, float cos_a, float sin_a, Vector2& sideDir1, Vector2& sideDir2);
float HalfAngleCos(float halfAngleRad);
float HalfAngleSin(float halfAngleRad);

struct SectorShape {
    Vector2 center;
    float radius;
    Vector2 sideDir1;
    Vector2 sideDir2;
    Vector2 dir;
    float cosHalfAngle;
};
bool SectorTouchesCircle(const SectorShape& sector, const Vector2& center, float radius);

Vector2 ClosestOnObb(const Vector2& center, const Vector2& exterts, const Vector2& axis, const Vector2& pt);
bool PointOnSegment(const Vector2& point, const Vector2& start, const Vector2& end);

// The crossings from start towards end; an empty array when only the line meets the circle, none when
// the line misses it. `holder` is the calling library's scratch list.
std::optional<std::vector<Vector2>> SegmentCircleCrossings(const Vector2& center, float radius, const Vector2& start,
                                                           const Vector2& end, std::vector<Vector2>& holder);
// The crossings of the whole line through start and end; none when it misses.
std::optional<std::vector<Vector2>> LineCircleCrossings(const Vector2& center, float radius, const Vector2& start,
                                                        const Vector2& end);

}  // namespace Common::math2dcore
