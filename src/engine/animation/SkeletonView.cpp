/*
 * Joins the animation driver on creation and hands the scaled delta to the skeleton player each
 * tick. Position and bounds queries take the skeleton's plane coordinates through the object's
 * transform, and each query has a fallback for a missing skeleton.
 */
#include "engine/animation/SkeletonView.h"

#include <algorithm>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

namespace engine {

void SkeletonView::OnCreated() {
    AnimationDriver::Current().Join(this, this);
    Initialize(false);
}

void SkeletonView::AnimationTick(float scaledDelta, float) { TickSkeleton(scaledDelta); }

std::string SkeletonView::PlayerName() const {
    return "SkeletonView at " + (Owner() ? Owner()->Path() : std::string("(no object)"));
}

Vector3 SkeletonView::BoneWorldPosition(const std::string& name) {
    Transform* t = GetTransform();
    Skeleton* s = skeleton();
    const Skeleton::Bone* b = s ? s->FindBone(name) : nullptr;
    if (!t) return Vector3::zero;
    if (!b) return t->Position();
    return t->TransformPoint(Vector3(b->worldX, b->worldY, 0));
}

// The object's own rotation is not added: this is the bone's value as the skeleton holds it.
float SkeletonView::BoneWorldRotation(const std::string& name) {
    Skeleton* s = skeleton();
    const Skeleton::Bone* b = s ? s->FindBone(name) : nullptr;
    return b ? b->worldRotation : 0.0f;
}

Bounds SkeletonView::bounds() {
    Transform* t = GetTransform();
    Skeleton* s = skeleton();
    if (!t) return {};
    if (!s) return Bounds(t->Position(), Vector3::zero);
    const Bounds local = s->LocalBounds();
    const Vector3 lo = local.center - local.extents;
    const Vector3 hi = local.center + local.extents;
    Vector3 min = t->TransformPoint(lo), max = min;
    // The low two bits of i pick a corner: 1 is (hi.x, lo.y), 2 is (lo.x, hi.y), 3 is (hi.x,
    // hi.y); corner 0 has already seeded min and max. All four are needed because rotation can
    // make any of them the outermost.
    for (int i = 1; i < 4; ++i) {
        const Vector3 p = t->TransformPoint(Vector3(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, 0));
        min = Vector3(std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z));
        max = Vector3(std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z));
    }
    return Bounds((min + max) * 0.5f, max - min);
}

}  // namespace engine
