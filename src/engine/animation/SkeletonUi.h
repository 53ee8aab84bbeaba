#pragma once

#include <string>

#include "engine/animation/AnimationDriver.h"
#include "engine/animation/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A skeletal model drawn on a canvas: a graphic (colour, material, raycast target; usable as a button's
// target graphic) whose skeleton and animation state advance each frame like a SkeletonView's. Headless
// it fills its rect like a plain graphic.
class SkeletonUi : public Graphic, public SkeletonPlayer, public Animated {
public:
    void OnCreated() override;
    void AnimationTick(float scaledDelta, float unscaledDelta) override;

protected:
    std::string PlayerName() const override;
};

}  // namespace engine
