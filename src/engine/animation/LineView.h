#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A line through points, with widths and colours from its start to its end. The points are in world space,
// or in the object's space without useWorldSpace. Shader values go through the renderer's materials.
class LineView : public Renderer {
public:
    // Grows with default points at the origin, or cuts the list; a negative count is refused.
    void SetPositionCount(int count);
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Out of range is refused with IndexRangeError.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions);
    const std::vector<Vector3>& Positions() const { return positions_; }

    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::white;
    Color endColor = Color::white;
    bool useWorldSpace = true;
    bool loop = false;

    // The width and colour at a point of the line, 0 at its start and 1 at its end.
    float WidthAt(float t) const;
    Color ColorAt(float t) const;
    // The box around the points in world space (the object's position for no points).
    Bounds bounds() const override;

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
