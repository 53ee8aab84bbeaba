#pragma once

#include <string>

#include "engine/animation/AnimationDriver.h"
#include "engine/animation/SkeletonPlayer.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Script.h"

namespace engine {

// A skeletal model in the scene: the skeleton, posed in the object's local XY plane, and its animation
// state, advanced each frame (animation stage) by the scaled delta times `timeScale`.
class SkeletonView : public Script, public SkeletonPlayer, public Animated {
public:
    // The bone's position in world space; the object's own position when there is no such bone.
    Vector3 BoneWorldPosition(const std::string& bone);
    // The bone's rotation in the skeleton's plane, in degrees; 0 when there is no such bone.
    float BoneWorldRotation(const std::string& bone);
    // Headless there is no mesh: the box around the bones, in world space.
    Bounds bounds();

    void OnCreated() override;
    void AnimationTick(float scaledDelta, float unscaledDelta) override;

protected:
    std::string PlayerName() const override;
};

}  // namespace engine
