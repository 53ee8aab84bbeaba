#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The geometry of a 3D model: vertices with optional UVs and colours (one per vertex when given) and a
// triangle list of vertex indices, three per triangle.
class MeshData {
public:
    std::string name;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<std::int32_t>& triangles() const { return triangles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // Setting the vertices drops triangles that no longer fit, and UVs and colours of another count.
    void SetVertices(std::vector<Vector3> vertices);
    // Empty or one per vertex; otherwise refused with ArgumentError.
    void SetUVs(std::vector<Vector2> uv);
    void SetColors(std::vector<Color> colors);
    // A multiple of three, each index a vertex; otherwise refused with ArgumentError.
    void SetTriangles(std::vector<std::int32_t> triangles);
    void Clear();

    // The box around the vertices, kept up to date by SetVertices.
    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::int32_t> triangles_;
    Bounds bounds_;
};

}  // namespace engine
