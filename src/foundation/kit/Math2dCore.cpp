/*
 * Works out nearest points, overlap tests and circle crossings on bare 2D vectors. Most overlap
 * tests find the nearest point of a shape and compare squared distances, which spares a square
 * root; the sector test adds an angle check and falls back on the segment test for its two edges.
 * The crossing functions return points, or nullopt for a miss. Nothing is kept between calls
 * except the capacity of the caller's holder.
 */
#include "foundation/kit/Math2dCore.h"

#include <cmath>
#include <limits>

namespace Common::math2dcore {
namespace {

// The smallest positive float, so a comparison with it catches zero and practically nothing else.
constexpr float kMath2dTiny = std::numeric_limits<float>::denorm_min();

inline float Math2dSqrMag(const Vector2& v) { return v.x * v.x + v.y * v.y; }

// Points between the two ends, ends included.
inline bool Math2dBetweenEnds(const Vector2& p, const Vector2& start, const Vector2& end) {
    // From a point between the ends, the two ends lie in opposite directions and the product is
    // negative. With ends at 0 and 4, p = 1 gives -1 * 3 = -3 and p = 5 gives -5 * -1 = 5. The
    // point must already lie on the line.
    return Dot(start - p, end - p) <= 0.0f;
}

}  // namespace

float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }

Vector2 ClosestOnSegment(const Vector2& center, const Vector2& start, const Vector2& end) {
    const Vector2 d = end - start;
    const float f = Dot(center - start, d);
    const float g = Dot(center - end, d);
    // Opposite signs mean that the foot of the perpendicular falls strictly inside. For start
    // (0,0), end (4,0) and center (1,3), f = 4 and g = -12, so the result is start + (1,0) * (4 /
    // 4) = (1,0).
    if (f * g < 0.0f) {
        const float inv = 1.0f / std::sqrt(Math2dSqrMag(d));
        const Vector2 n = d * inv;
        return start + n * (f * inv);
    }
    // A zero-length segment has f = 0 and returns start, so it never reaches the division above.
    return f > 0.0f ? end : start;
}

bool CircleTouchesSegment(const Vector2& center, float radius, const Vector2& start, const Vector2& end) {
    const Vector2 p = ClosestOnSegment(center, start, end);
    return Math2dSqrMag(center - p) <= radius * radius;
}

bool CircleTouchesCircle(const Vector2& center1, float radius1, const Vector2& center2, float radius2) {
    const float reach = radius1 + radius2;
    // Radii 2 and 3 with centres 5 apart give 25 <= 25, a touch that counts.
    return Math2dSqrMag(center1 - center2) <= reach * reach;
}

void RotateDir(const Vector2& centerDir, float cos_a, float sin_a, Vector2& sideDir1, Vector2& sideDir2) {
    // Copied first, so an output may be the same object as centerDir.
    const float x = centerDir.x;
    const float y = centerDir.y;
    sideDir1 = Vector2(x * cos_a - y * sin_a, x * sin_a + y * cos_a);
    sideDir2 = Vector2(x * cos_a + y * sin_a, y * cos_a - x * sin_a);
}

float HalfAngleCos(float halfAngleRad) { return static_cast<float>(std::cos(static_cast<double>(halfAngleRad))); }
float HalfAngleSin(float halfAngleRad) { return static_cast<float>(std::sin(static_cast<double>(halfAngleRad))); }

bool SectorTouchesCircle(const SectorShape& sector, const Vector2& center, float radius) {
    const Vector2 v = center - sector.center;
    const float reach = sector.radius + radius;
    // Beyond the sum of the radii even the full circle around the apex is out of reach, so the
    // angle need not be looked at.
    if (Math2dSqrMag(v) > reach * reach) return false;
    // A centre on the apex has no direction: u is NaN, the angle test fails and the edges decide.
    const Vector2 u = v * (1.0f / std::sqrt(Math2dSqrMag(v)));
    // The dot product of unit vectors is the cosine of their angle, and a larger cosine is a
    // smaller angle: with a half angle of 60 degrees, a centre 45 degrees off gives 0.707 >= 0.5.
    if (Dot(sector.dir, u) >= sector.cosHalfAngle) return true;
    // A centre outside the angle can still have its circle reach across one of the straight edges.
    if (CircleTouchesSegment(center, radius, sector.center, sector.center + sector.sideDir1 * sector.radius)) {
        return true;
    }
    return CircleTouchesSegment(center, radius, sector.center, sector.center + sector.sideDir2 * sector.radius);
}

Vector2 ClosestOnObb(const Vector2& center, const Vector2& exterts, const Vector2& axis, const Vector2& pt) {
    const Vector2 v = pt - center;
    // Project on the axis, clamp to the half size, then do the same across it. With exterts (1,2),
    // axis (0,1) and pt (3,1) from the centre, a = 1 and b is clamped from -3 to -1, giving (1,1).
    // The axis must have unit length.
    float a = Dot(v, axis);
    if (a > exterts.y) a = exterts.y;
    if (a < -exterts.y) a = -exterts.y;
    const Vector2 p = center + axis * a;
    const Vector2 q(-axis.y, axis.x);
    float b = Dot(v, q);
    if (b > exterts.x) b = exterts.x;
    if (b < -exterts.x) b = -exterts.x;
    return p + q * b;
}

bool PointOnSegment(const Vector2& point, const Vector2& start, const Vector2& end) {
    const Vector2 d = end - start;
    const Vector2 v = point - start;
    if (Dot(v, d) < 0.0f) return false;
    // The cross product itself: the allowed distance from the line shrinks as the segment grows.
    if (std::fabs(v.x * -d.y + v.y * d.x) >= 0.00001f) return false;
    // The point is already known to be on the line and not behind start, so this only keeps it
    // from passing end.
    return Math2dSqrMag(v) <= Math2dSqrMag(d);
}

std::optional<std::vector<Vector2>> SegmentCircleCrossings(const Vector2& center, float radius, const Vector2& start,
                                                           const Vector2& end, std::vector<Vector2>& holder) {
    const Vector2 d = end - start;
    const float length = Math2dSqrMag(d);
    const float rr = radius * radius;
    // length is the squared length. A segment shrunk to a point has no direction, so it is
    // answered before the normal is taken.
    if (length <= kMath2dTiny) {
        if (Math2dSqrMag(start - center) < rr) return std::vector<Vector2>{start};
        return std::nullopt;
    }
    const Vector2 n = Vector2(-d.y, d.x).normalized();
    // Signed distance from the centre to the line along n, so center + n * dist is the foot of the
    // perpendicular.
    const float dist = Dot(start - center, n);
    if (std::fabs(dist) > radius) return std::nullopt;
    if (std::fabs(dist) == radius) {
        const Vector2 p = center + n * dist;
        if (Math2dBetweenEnds(p, start, end)) return std::vector<Vector2>{p};
        return std::nullopt;
    }
    // Half the chord, by Pythagoras: radius 5 and distance 3 give 4.
    const float h = std::sqrt(rr - dist * dist);
    const Vector2 q = center + n * dist;
    // n turned back by a quarter turn is the direction from start to end, which puts q - t * h
    // first in that order.
    const Vector2 t(n.y, -n.x);
    const Vector2 crossings[2] = {q - t * h, q + t * h};
    holder.clear();
    for (const Vector2& p : crossings) {
        if (Math2dBetweenEnds(p, start, end) && Math2dSqrMag(p - start) <= length) holder.push_back(p);
    }
    // The result is a copy, so the next use of holder leaves it unchanged.
    return std::vector<Vector2>(holder.begin(), holder.end());
}

std::optional<std::vector<Vector2>> LineCircleCrossings(const Vector2& center, float radius, const Vector2& start,
                                                        const Vector2& end) {
    const Vector2 s = start - center;
    const Vector2 e = end - center;
    const float rr = radius * radius;
    // A vertical line has no slope and is solved separately below.
    if (std::fabs(e.x - s.x) > kMath2dTiny) {
        const float k = (e.y - s.y) / (e.x - s.x);
        const float m = s.y - s.x * k;
        const float a = k * k + 1.0f;
        const float b = 2.0f * k * m;
        // Putting y = kx + m into the circle around the origin gives a quadratic in x. For radius
        // 5 and the line y = 3, disc = -4 * (9 - 25) = 64 and x is -4 or 4.
        const float disc = b * b + (-4.0f * a) * (m * m - rr);
        if (disc < 0.0f) return std::nullopt;
        const auto at = [&](float x) { return Vector2(center.x + x, m + (center.y + k * x)); };
        if (disc == 0.0f) return std::vector<Vector2>{at(-b / (2.0f * a))};
        const float root = std::sqrt(disc);
        const float x1 = (-b + root) / (2.0f * a);
        const float x2 = (-b - root) / (2.0f * a);
        // a is at least 1, so x2 is the smaller x; the order follows x, not the way from start to
        // end.
        return std::vector<Vector2>{at(x2), at(x1)};
    }
    const float disc = rr - s.x * s.x;
    if (disc < 0.0f) return std::nullopt;
    if (disc == 0.0f) return std::vector<Vector2>{Vector2(start.x, center.y)};
    const float root = std::sqrt(disc);
    return std::vector<Vector2>{Vector2(start.x, center.y - root), Vector2(start.x, center.y + root)};
}

}  // namespace Common::math2dcore
