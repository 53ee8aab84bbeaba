/*
 * Keeps a trail's points with the oldest in front: each tick ages them, drops the expired ones and
 * may append the object's present position.
 */
#include "engine/animation/TrailView.h"

#include <algorithm>
#include <string>

#include "engine/objects/Transform.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"

namespace engine {

TrailView::TrailView() {
    // A plain component has no created hook; the handle is valid from construction on.
    if (Runtime::Current()) AnimationDriver::Current().Join(this, this);
}

Vector3 TrailView::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        throw IndexRangeError("TrailView.GetPosition: index " + std::to_string(index) + " of " +
                              std::to_string(positionCount()));
    }
    return points_[static_cast<std::size_t>(index)].position;
}

Bounds TrailView::bounds() const {
    // An empty trail has no box of its own, so the base renderer's is used.
    if (points_.empty()) return Renderer::bounds();
    Bounds b(points_.front().position, Vector3::zero);
    for (const auto& p : points_) b.Encapsulate(p.position);
    return b;
}

void TrailView::AnimationTick(float scaledDelta, float) {
    for (auto& p : points_) p.age += scaledDelta;
    // With time 5, a point aged exactly 5 stays. This runs before the emitting test, so a trail
    // that has stopped emitting still shrinks away.
    std::erase_if(points_, [this](const Point& p) { return p.age > time; });
    const Transform* t = GetTransform();
    if (!emitting || !t) return;
    const Vector3 here = t->Position();
    // When expiry has emptied the list, a point is added however little the object has moved.
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance) {
        points_.push_back({here, 0});
    }
}

}  // namespace engine
