/*
 * Holds a mesh's vertex arrays and triangle indices in step with each other and with a cached box.
 * Vertices go in first, since UVs, colours and triangles are checked against the present vertex
 * count. Setters that refuse input throw before assigning, so the old array stays.
 */
#include "engine/animation/MeshData.h"

#include <algorithm>

#include "engine/runtime/Errors.h"

namespace engine {

void MeshData::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    // A same-sized replacement keeps UVs and colours, so moving vertices need not resend them.
    if (uv_.size() != vertices_.size()) uv_.clear();
    if (colors_.size() != vertices_.size()) colors_.clear();
    const auto count = static_cast<std::int32_t>(vertices_.size());
    // Testing the upper end is enough, as SetTriangles lets no negative index in. Shrinking from 4
    // vertices to 3 drops the whole list if one index is 3.
    if (std::any_of(triangles_.begin(), triangles_.end(), [count](std::int32_t i) { return i >= count; })) {
        triangles_.clear();
    }
    RecalculateBounds();
}

void MeshData::SetUVs(std::vector<Vector2> uv) {
    if (!uv.empty() && uv.size() != vertices_.size()) {
        throw ArgumentError("MeshData.SetUVs: " + std::to_string(uv.size()) + " UVs for " +
                            std::to_string(vertices_.size()) + " vertices", "uv");
    }
    uv_ = std::move(uv);
}

void MeshData::SetColors(std::vector<Color> colors) {
    if (!colors.empty() && colors.size() != vertices_.size()) {
        throw ArgumentError("MeshData.SetColors: " + std::to_string(colors.size()) + " colours for " +
                            std::to_string(vertices_.size()) + " vertices", "colors");
    }
    colors_ = std::move(colors);
}

void MeshData::SetTriangles(std::vector<std::int32_t> triangles) {
    if (triangles.size() % 3 != 0) {
        throw ArgumentError("MeshData.SetTriangles: " + std::to_string(triangles.size()) +
                            " indices is not a whole number of triangles", "triangles");
    }
    const auto count = static_cast<std::int32_t>(vertices_.size());
    for (std::int32_t i : triangles) {
        if (i < 0 || i >= count) {
            throw ArgumentError("MeshData.SetTriangles: index " + std::to_string(i) + " is not one of the " +
                                std::to_string(count) + " vertices", "triangles");
        }
    }
    triangles_ = std::move(triangles);
}

void MeshData::Clear() {
    vertices_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = Bounds();
}

void MeshData::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starts from a vertex, not the origin: x values 5 and 7 give a box from 5 to 7, not 0 to 7.
    Bounds b(vertices_.front(), Vector3::zero);
    for (const auto& v : vertices_) b.Encapsulate(v);
    bounds_ = b;
}

}  // namespace engine
