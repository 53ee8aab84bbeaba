/*
 * Builds a component's skeleton and animation state on demand and advances them by frame time. The
 * accessors and the tick pass through Follow first, so a changed asset replaces both objects
 * before either is used, and pointers handed out earlier are then no longer valid.
 */
#include "engine/animation/SkeletonPlayer.h"

#include <exception>

#include "engine/console/Console.h"

namespace engine {

void SkeletonPlayer::Initialize(bool overwrite) {
    // A null asset that was already null counts as built, while an asset without a skeleton is
    // built again.
    if (!overwrite && built_ == skeletonDataAsset && (skeleton_ || !skeletonDataAsset)) return;
    built_ = skeletonDataAsset;
    state_.reset();
    skeleton_.reset();
    if (!built_) return;
    skeleton_ = std::make_unique<Skeleton>(built_);
    state_ = std::make_unique<SkeletonState>(built_);
    if (!initialSkinName.empty() && initialSkinName != "default" && !skeleton_->SetSkin(initialSkinName)) {
        Console::Error(PlayerName() + ": skin \"" + initialSkinName + "\" is not in " + built_->Path());
    }
    if (!startingAnimation.empty()) {
        try {
            state_->SetAnimation(0, startingAnimation, startingLoop);
        } catch (const std::exception& e) {
            Console::Error(PlayerName() + ": " + e.what());
        }
    }
}

void SkeletonPlayer::Follow() {
    if (built_ != skeletonDataAsset) Initialize(true);
}

bool SkeletonPlayer::IsValid() const { return skeleton_ != nullptr && built_ == skeletonDataAsset; }

Skeleton* SkeletonPlayer::skeleton() {
    Follow();
    if (!skeleton_ && skeletonDataAsset) Initialize(true);
    return skeleton_.get();
}

SkeletonState* SkeletonPlayer::state() {
    Follow();
    if (!state_ && skeletonDataAsset) Initialize(true);
    return state_.get();
}

void SkeletonPlayer::TickSkeleton(float dt) {
    SkeletonState* s = state();
    if (!s || freeze) return;
    s->Update(dt * timeScale);
    // A listener run by Update may change the asset and rebuild through state(), so s is not used
    // again and skeleton_ is tested here.
    if (skeleton_) skeleton_->UpdateWorldTransform();
}

}  // namespace engine
