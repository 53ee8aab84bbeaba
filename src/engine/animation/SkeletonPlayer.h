#pragma once

#include <memory>
#include <string>

#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonState.h"
#include "engine/assets/SkeletonData.h"

namespace engine {

// What the two skeleton components share: the data asset and start settings templates give them, and the
// skeleton and animation state made from those. They are made on first use after the asset is set (and
// again when it changes): the skin is applied and the starting animation set on track 0.
class SkeletonPlayer {
public:
    std::shared_ptr<SkeletonData> skeletonDataAsset;
    std::string initialSkinName;
    std::string startingAnimation;
    bool startingLoop = false;
    float timeScale = 1;
    // A frozen skeleton does not advance.
    bool freeze = false;

    // Makes the skeleton and state from the asset; with overwrite, again even when they exist. Without an
    // asset both are dropped. An unknown skin or starting animation is logged and passed over.
    void Initialize(bool overwrite = false);
    bool IsValid() const;

    // Null without an asset.
    Skeleton* skeleton();
    SkeletonState* state();
    // The same: the animation state under the name the game's code uses for it.
    SkeletonState* AnimationState() { return state(); }

protected:
    SkeletonPlayer() = default;
    ~SkeletonPlayer() = default;

    // Advances by the frame's delta unless frozen.
    void TickSkeleton(float dt);
    // Names the component in messages.
    virtual std::string PlayerName() const = 0;

private:
    void Follow();

    std::shared_ptr<SkeletonData> built_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<SkeletonState> state_;
};

}  // namespace engine
