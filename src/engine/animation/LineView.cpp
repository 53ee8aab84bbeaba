/*
 * Holds the points of a line, checks counts and indices before touching them, blends width and
 * colour along it, and works out its box in world space.
 */
#include "engine/animation/LineView.h"

#include <algorithm>
#include <string>

#include "engine/objects/Transform.h"
#include "engine/runtime/Errors.h"

namespace engine {

void LineView::SetPositionCount(int count) {
    // Checked before the cast, which would turn a negative count into a huge size.
    if (count < 0) throw ArgumentRangeError("count", "a line cannot have " + std::to_string(count) + " points");
    positions_.resize(static_cast<std::size_t>(count));
}

void LineView::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        throw IndexRangeError("LineView.SetPosition: index " + std::to_string(index) + " of " +
                              std::to_string(positionCount()));
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineView::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        throw IndexRangeError("LineView.GetPosition: index " + std::to_string(index) + " of " +
                              std::to_string(positionCount()));
    }
    return positions_[static_cast<std::size_t>(index)];
}

void LineView::SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

// With widths 2 and 0, t = 0.25 gives 2 + (0 - 2) x 0.25 = 1.5; a t outside 0 to 1 takes the
// nearer end.
float LineView::WidthAt(float t) const {
    const float c = std::clamp(t, 0.0f, 1.0f);
    return startWidth + (endWidth - startWidth) * c;
}

Color LineView::ColorAt(float t) const {
    const float c = std::clamp(t, 0.0f, 1.0f);
    return startColor + (endColor - startColor) * c;
}

Bounds LineView::bounds() const {
    if (positions_.empty()) return Renderer::bounds();
    const Transform* t = GetTransform();
    auto world = [&](Vector3 p) { return useWorldSpace || !t ? p : t->TransformPoint(p); };
    // Starting from the first point, not from a default box, keeps the origin out when the line is
    // nowhere near it.
    Bounds b(world(positions_.front()), Vector3::zero);
    for (const auto& p : positions_) b.Encapsulate(world(p));
    return b;
}

}  // namespace engine
