#pragma once

#include <vector>

#include "engine/animation/AnimationDriver.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A trail behind a moving object: each frame (animation stage) while emitting, the object's world
// position is added when it moved at least minVertexDistance from the last point, and points older than
// `time` seconds drop off the end.
class TrailView : public Renderer, public Animated {
public:
    TrailView();

    float time = 5;
    bool emitting = true;
    float minVertexDistance = 0.1f;
    float startWidth = 1;
    float endWidth = 0;
    Color startColor = Color::white;
    Color endColor = Color::white;

    // Removes every point.
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Oldest first; IndexRangeError out of range.
    Vector3 GetPosition(int index) const;
    Bounds bounds() const override;

    void AnimationTick(float scaledDelta, float unscaledDelta) override;

private:
    struct Point {
        Vector3 position;
        float age = 0;
    };
    std::vector<Point> points_;
};

}  // namespace engine
