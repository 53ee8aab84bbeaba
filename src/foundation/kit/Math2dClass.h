// The body of the class Math2d, included once by each library that has one (the kit's and the game's): the
// two are one design whose record fields differ only in their names, which the includer gives as
// M2D_START, M2D_END, M2D_CENTER, M2D_RADIUS, M2D_SIDEDIR1, M2D_SIDEDIR2, M2D_DIR, M2D_COSHALFANGLE,
// M2D_EXTERTS and M2D_AXIS; M2D_POINT_TEST 1 adds the circle-against-point test. The geometry itself is
// Common::math2dcore's. No include guard: each includer expands it once, then the names are undefined.

// Plane geometry over 2D float vectors: segments, circles, sectors and oriented boxes, their overlap tests
// (touching counts as overlapping), closest points, and where a circle crosses a segment or a line.
class Math2d {
public:
    struct LineSegment {
        engine::Vector2 M2D_START;
        engine::Vector2 M2D_END;
    };

    struct Circle {
        engine::Vector2 M2D_CENTER;
        float M2D_RADIUS = 0;

        Circle() = default;
        Circle(const engine::Vector2& center_, float radius_) : M2D_CENTER(center_), M2D_RADIUS(radius_) {}
    };

    struct Sector {
        engine::Vector2 M2D_CENTER;  // the apex
        float M2D_RADIUS = 0;
        engine::Vector2 M2D_SIDEDIR1;
        engine::Vector2 M2D_SIDEDIR2;
        engine::Vector2 M2D_DIR;  // the middle direction, a unit vector
        float M2D_COSHALFANGLE = 0;

        Sector() = default;
        Sector(const engine::Vector2& center_, float radius_, const engine::Vector2& dir_, float halfAngleRad)
            : M2D_CENTER(center_),
              M2D_RADIUS(radius_),
              M2D_DIR(dir_),
              M2D_COSHALFANGLE(Common::math2dcore::HalfAngleCos(halfAngleRad)) {
            RotateDir(dir_, M2D_COSHALFANGLE, Common::math2dcore::HalfAngleSin(halfAngleRad), M2D_SIDEDIR1,
                      M2D_SIDEDIR2);
        }
        Circle ToCircle() const { return Circle(M2D_CENTER, M2D_RADIUS); }

        // sideDir1 is centerDir turned by +a, sideDir2 by -a.
        static void RotateDir(const engine::Vector2& centerDir, float cos_a, float sin_a, engine::Vector2& sideDir1,
                              engine::Vector2& sideDir2) {
            Common::math2dcore::RotateDir(centerDir, cos_a, sin_a, sideDir1, sideDir2);
        }
        static void RotateDir(const engine::Vector2& centerDir, float halfAngle, engine::Vector2& sideDir1,
                              engine::Vector2& sideDir2) {
            Common::math2dcore::RotateDir(centerDir, Common::math2dcore::HalfAngleCos(halfAngle),
                                          Common::math2dcore::HalfAngleSin(halfAngle), sideDir1, sideDir2);
        }
    };

    struct Obb {
        engine::Vector2 M2D_CENTER;
        engine::Vector2 M2D_EXTERTS;  // half sizes: x across the axis, y along it
        engine::Vector2 M2D_AXIS;     // a unit vector

        Obb() = default;
        // Centred on `center`, width across and height along the axis.
        Obb(const engine::Vector2& center_, const engine::Vector2& axisDir, float width, float height)
            : M2D_CENTER(center_), M2D_EXTERTS(width * 0.5f, height * 0.5f), M2D_AXIS(axisDir) {}
        // Starting at the middle of one short side and reaching `length` along the axis; the last argument
        // only tells this form from the other.
        Obb(const engine::Vector2& sideCenter, const engine::Vector2& axisDir, float halfWidth, float length, int)
            : M2D_CENTER((sideCenter + (sideCenter + axisDir * length)) * 0.5f),
              M2D_EXTERTS(halfWidth, length * 0.5f),
              M2D_AXIS(axisDir) {}
    };

    static float VectorDot(const engine::Vector2& a, const engine::Vector2& b) { return Common::math2dcore::Dot(a, b); }
#if M2D_POINT_TEST
    static bool CollisionTest(const Circle& circle1, const engine::Vector2& pt) {
        return Common::math2dcore::CircleTouchesCircle(circle1.M2D_CENTER, circle1.M2D_RADIUS, pt, 0.0f);
    }
#endif
    static bool CollisionTest(const Circle& circle1, const Circle& circle2) {
        return Common::math2dcore::CircleTouchesCircle(circle1.M2D_CENTER, circle1.M2D_RADIUS, circle2.M2D_CENTER,
                                                       circle2.M2D_RADIUS);
    }
    static bool CollisionTest(const Circle& circle, const LineSegment& line) {
        return Common::math2dcore::CircleTouchesSegment(circle.M2D_CENTER, circle.M2D_RADIUS, line.M2D_START,
                                                        line.M2D_END);
    }
    static bool CollisionTest(const Sector& sector, const Circle& circle) {
        const Common::math2dcore::SectorShape shape{sector.M2D_CENTER,   sector.M2D_RADIUS, sector.M2D_SIDEDIR1,
                                                    sector.M2D_SIDEDIR2, sector.M2D_DIR,    sector.M2D_COSHALFANGLE};
        return Common::math2dcore::SectorTouchesCircle(shape, circle.M2D_CENTER, circle.M2D_RADIUS);
    }
    static engine::Vector2 ClosestPointOnObb(const Obb& obb, const engine::Vector2& pt) {
        return Common::math2dcore::ClosestOnObb(obb.M2D_CENTER, obb.M2D_EXTERTS, obb.M2D_AXIS, pt);
    }
    static bool CollisionTest(const Obb& obb, const Circle& circle) {
        const engine::Vector2 p = ClosestPointOnObb(obb, circle.M2D_CENTER);
        return Common::math2dcore::CircleTouchesCircle(p, 0.0f, circle.M2D_CENTER, circle.M2D_RADIUS);
    }
    // On the segment, ends included, within 0.00001 of the cross product.
    static bool IsPointOnSegment(const engine::Vector2& point, const engine::Vector2& start,
                                 const engine::Vector2& end) {
        return Common::math2dcore::PointOnSegment(point, start, end);
    }
    // The point of the segment nearest to the circle's centre; the radius is not used.
    static void Closest_LineSegment_Circle(const Circle& circle, const LineSegment& line, engine::Vector2& point) {
        point = Common::math2dcore::ClosestOnSegment(circle.M2D_CENTER, line.M2D_START, line.M2D_END);
    }
    // The crossings in order from start towards end; an empty array when only the segment's line meets the
    // circle, none when the line misses it. Not re-entrant across one thread's calls.
    static std::optional<std::vector<engine::Vector2>> Intersect_LineSegment_Circle(const Circle& circle,
                                                                                    const LineSegment& line) {
        return Common::math2dcore::SegmentCircleCrossings(circle.M2D_CENTER, circle.M2D_RADIUS, line.M2D_START,
                                                          line.M2D_END, SOLVES_HOLDER);
    }
    // The crossings of the infinite line through the segment's ends; none when it misses.
    static std::optional<std::vector<engine::Vector2>> Intersect_Line_Circle(const Circle& circle,
                                                                             const LineSegment& _line) {
        return Common::math2dcore::LineCircleCrossings(circle.M2D_CENTER, circle.M2D_RADIUS, _line.M2D_START,
                                                       _line.M2D_END);
    }

private:
    // Scratch list of the segment crossings, one per thread.
    static thread_local std::vector<engine::Vector2> SOLVES_HOLDER;
};

#undef M2D_START
#undef M2D_END
#undef M2D_CENTER
#undef M2D_RADIUS
#undef M2D_SIDEDIR1
#undef M2D_SIDEDIR2
#undef M2D_DIR
#undef M2D_COSHALFANGLE
#undef M2D_EXTERTS
#undef M2D_AXIS
#undef M2D_POINT_TEST
