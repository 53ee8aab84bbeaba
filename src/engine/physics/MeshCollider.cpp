/*
 * Tests a ray against a list of indexed triangles in local space and keeps the nearest crossing,
 * which Hit turns into a world result; SetQuad fills the same lists with a flat rectangle, and
 * bounds boxes the vertices.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>

namespace engine {

void MeshCollider::SetQuad(Vector2 size) {
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    vertices = {{-hx, -hy, 0}, {-hx, hy, 0}, {hx, hy, 0}, {hx, -hy, 0}};
    triangles = {0, 1, 2, 0, 2, 3};
}

std::optional<RaycastHit> MeshCollider::Raycast(const Ray& ray, float maxDistance) const {
    if (!(maxDistance >= 0)) return std::nullopt;
    Vector3 o, d;
    if (!LocalRay(ray, o, d)) return std::nullopt;
    const std::size_t count = vertices.size();
    std::optional<float> best;
    Vector3 bestNormal;
    // Stops before an incomplete last triple, so 8 indices give two triangles and the last 2 are
    // ignored.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::int32_t ia = triangles[i], ib = triangles[i + 1], ic = triangles[i + 2];
        if (ia < 0 || ib < 0 || ic < 0 || static_cast<std::size_t>(ia) >= count ||
            static_cast<std::size_t>(ib) >= count || static_cast<std::size_t>(ic) >= count) {
            continue;
        }
        const Vector3 a = vertices[ia], b = vertices[ib], c = vertices[ic];
        // Moller-Trumbore.
        const Vector3 e1 = b - a, e2 = c - a;
        const Vector3 p = Vector3::Cross(d, e2);
        const float det = Vector3::Dot(e1, p);
        // A determinant near zero means the ray runs along the triangle's plane or the triangle
        // has almost no area; dividing by it would blow up.
        if (std::fabs(det) < 1e-12f) continue;
        const float inv = 1.0f / det;
        const Vector3 s = o - a;
        const float u = Vector3::Dot(s, p) * inv;
        if (u < 0 || u > 1) continue;
        const Vector3 q = Vector3::Cross(s, e1);
        const float v = Vector3::Dot(d, q) * inv;
        if (v < 0 || u + v > 1) continue;
        const float t = Vector3::Dot(e2, q) * inv;
        if (t < 0 || t > maxDistance || (best && t >= *best)) continue;
        best = t;
        Vector3 n = Vector3::Cross(e1, e2);
        // Turned against the ray, so winding does not decide the normal's side; Hit normalizes it.
        if (Vector3::Dot(n, d) > 0) n = -n;
        bestNormal = n;
    }
    if (!best) return std::nullopt;
    return Hit(*best, ray, bestNormal);
}

Bounds MeshCollider::bounds() const {
    if (vertices.empty()) return WorldBox(Bounds());
    // Starts at a vertex rather than the origin, which would otherwise be boxed in too.
    Bounds local(vertices[0], Vector3::zero);
    for (const auto& v : vertices) local.Encapsulate(v);
    return WorldBox(local);
}

}  // namespace engine
