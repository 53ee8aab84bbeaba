#pragma once

#include <iosfwd>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// The plane of points p with Dot(normal, p) + distance == 0, where normal is a unit vector. The side the
// normal points to is the positive side.
struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    constexpr Plane() = default;
    // inNormal need not be unit length: it is normalised here.
    Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    Plane(Vector3 inNormal, Vector3 inPoint);
    // Through three points; the normal follows a, b, c clockwise seen from its positive side (left-handed).
    Plane(Vector3 a, Vector3 b, Vector3 c);

    void SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint) { *this = Plane(inNormal, inPoint); }
    void Set3Points(Vector3 a, Vector3 b, Vector3 c) { *this = Plane(a, b, c); }

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    // True on the positive side; points on the plane are not.
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(Vector3 a, Vector3 b) const { return GetSide(a) == GetSide(b); }
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }

    // Where the ray meets the plane. Returns true for a hit in front of the origin, with enter the
    // distance along the ray. A ray parallel to the plane misses with enter = 0; a plane behind the ray
    // misses with enter the (negative) distance back to it.
    bool Raycast(const Ray& ray, float& enter) const;

    void Flip() {
        normal = -normal;
        distance = -distance;
    }
    Plane flipped() const {
        Plane p = *this;
        p.Flip();
        return p;
    }
    void Translate(Vector3 translation) { distance -= Vector3::Dot(normal, translation); }
};

// Prints "(normal:(x, y, z), distance:d)" for logs and test failures.
std::ostream& operator<<(std::ostream& os, const Plane& plane);

}  // namespace engine
