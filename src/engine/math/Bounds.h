#pragma once

#include <iosfwd>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Matrix4x4;

// An axis-aligned box given by its centre and its half-size (extents). Faces count as inside.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size, as scene data stores it.
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetSize(Vector3 value) { extents = value * 0.5f; }
    constexpr void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    bool Contains(Vector3 point) const;
    // Grows the box just enough to hold the point (or the other box).
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // Grows the size by amount on every axis (half on each side).
    void Expand(float amount);
    void Expand(Vector3 amount);
    // True when the boxes touch or overlap.
    bool Intersects(const Bounds& other) const;
    // True when the ray meets the box; distance is 0 for a ray starting inside.
    bool IntersectRay(const Ray& ray) const;
    bool IntersectRay(const Ray& ray, float& distance) const;
    // The point of the box nearest to `point` (the point itself when inside).
    Vector3 ClosestPoint(Vector3 point) const;
    float SqrDistance(Vector3 point) const;
};

constexpr bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

// The axis-aligned box holding the eight corners of `local` carried through `m` (local to world, say).
Bounds TransformedBounds(const Matrix4x4& m, const Bounds& local);

// Prints "Center: (x, y, z), Extents: (x, y, z)" for logs and test failures.
std::ostream& operator<<(std::ostream& os, const Bounds& bounds);

}  // namespace engine
