/*
 * Ties a skeleton player to a canvas graphic: creation runs the graphic's own setup, joins the
 * animation driver and initialises the player, and each tick hands on the scaled delta.
 */
#include "engine/animation/SkeletonUi.h"

#include "engine/objects/SceneObject.h"

namespace engine {

void SkeletonUi::OnCreated() {
    Graphic::OnCreated();
    AnimationDriver::Current().Join(this, this);
    Initialize(false);
}

void SkeletonUi::AnimationTick(float scaledDelta, float) { TickSkeleton(scaledDelta); }

std::string SkeletonUi::PlayerName() const {
    return "SkeletonUi at " + (Owner() ? Owner()->Path() : std::string("(no object)"));
}

}  // namespace engine
