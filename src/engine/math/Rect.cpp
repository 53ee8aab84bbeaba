/*
 * Point and overlap tests and printing for Rect; the allowInverse overloads run the plain tests on
 * reordered copies, leaving the rectangles themselves unchanged.
 */
#include "engine/math/Rect.h"

#include <ostream>

namespace engine {
namespace {

// The same area with width and height made non-negative.
Rect OrderMinMax(Rect r) {
    // The corner moves while width is still negative: x 10, width -10 becomes x 0, width 10.
    if (r.width < 0.0f) {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0.0f) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

}  // namespace

// A zero or negative size contains no point, since nothing is then both >= xMin and < xMax.
bool Rect::Contains(Vector2 point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Contains(Vector2 point, bool allowInverse) const {
    return allowInverse ? OrderMinMax(*this).Contains(point) : Contains(point);
}

bool Rect::Overlaps(Rect other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

bool Rect::Overlaps(Rect other, bool allowInverse) const {
    return allowInverse ? OrderMinMax(*this).Overlaps(OrderMinMax(other)) : Overlaps(other);
}

std::ostream& operator<<(std::ostream& os, Rect r) {
    return os << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ')';
}

}  // namespace engine
