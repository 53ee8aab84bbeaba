#pragma once

#include <iosfwd>

#include "engine/math/Vector2.h"

namespace engine {

// An axis-aligned 2D rectangle from its corner (x, y) and its size. xMin is always x and xMax is
// x + width, so a negative width makes xMin the larger (likewise for y); the allowInverse overloads treat
// such a rectangle as the area it covers.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static const Rect zero;

    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr void Set(float newX, float newY, float newWidth, float newHeight) {
        x = newX;
        y = newY;
        width = newWidth;
        height = newHeight;
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // Moving one edge keeps the opposite edge where it is.
    constexpr void SetXMin(float value) { width = xMax() - value; x = value; }
    constexpr void SetYMin(float value) { height = yMax() - value; y = value; }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMax(float value) { height = value - y; }
    // Moves the rectangle so its centre is at `value`, keeping its size.
    constexpr void SetCenter(Vector2 value) { x = value.x - width / 2.0f; y = value.y - height / 2.0f; }

    // The minimum edges are inside, the maximum edges outside. With allowInverse a negative size is first
    // flipped to a positive one.
    bool Contains(Vector2 point) const;
    bool Contains(Vector2 point, bool allowInverse) const;
    // True when the interiors share some area; touching edges do not overlap.
    bool Overlaps(Rect other) const;
    bool Overlaps(Rect other, bool allowInverse) const;
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

constexpr bool operator==(Rect a, Rect b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(Rect a, Rect b) { return !(a == b); }

// Prints "(x:…, y:…, width:…, height:…)" for logs and test failures.
std::ostream& operator<<(std::ostream& os, Rect r);

}  // namespace engine
