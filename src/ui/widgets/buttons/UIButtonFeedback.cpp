/*
 * Moves a button's target in answer to pointer events and returns it to a rest value recorded at
 * start. The base class handles the target, the start and the disabling, while the scale, offset
 * and rotation classes supply the value and tweener type. Two separate behaviours follow: a click
 * that sets an object's active state, and a scale sequence replayed on each enable.
 */
#include "ui/widgets/buttons/UIButtonFeedback.h"

#include <array>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/TweenComponents.h"
#include "ui/widgets/effects/JellySteps.h"

namespace {

// Puts the target back at its resting value and stops the feedback's tween.
template <class Tweener, class V>
void ResetToRest(engine::SceneObject* object, V value) {
    // No tweener means no pointer event has begun one yet, so there is nothing to put back.
    if (auto* tween = object->GetComponent<Tweener>()) {
        tween->SetValue(value);
        tween->SetEnabled(false);
    }
}

}  // namespace

void UIButtonFeedback::OnStarted() {
    // Rest is taken once; a second reading could catch the target in mid-tween and make that value
    // the new rest.
    if (mStarted) return;
    mStarted = true;
    if (!tweenTarget.TryGet()) tweenTarget = GetTransform();
    TakeRest(tweenTarget.TryGet());
}

void UIButtonFeedback::OnDisabled() {
    // Before the start, the rest value is still the member's default, not the target's own, and
    // must not be written to it.
    if (!mStarted) return;
    if (engine::Transform* target = tweenTarget.TryGet()) ResetTweener(target->Owner());
}

void UIButtonFeedback::TweenTo(engine::Vector3 goal) {
    if (engine::Transform* target = tweenTarget.TryGet()) Begin(target->Owner(), goal);
}

void UIButtonScale::TakeRest(engine::Transform* target) { mScale = target->LocalScale(); }
void UIButtonScale::Begin(engine::SceneObject* object, engine::Vector3 goal) {
    engine::ScaleTweener::Begin(object, duration, goal);
}
void UIButtonScale::ResetTweener(engine::SceneObject* object) { ResetToRest<engine::ScaleTweener>(object, mScale); }

void UIButtonOffset::TakeRest(engine::Transform* target) { mPos = target->LocalPosition(); }
void UIButtonOffset::Begin(engine::SceneObject* object, engine::Vector3 goal) {
    engine::PositionTweener::Begin(object, duration, goal);
}
void UIButtonOffset::ResetTweener(engine::SceneObject* object) { ResetToRest<engine::PositionTweener>(object, mPos); }

void UIButtonRotation::TakeRest(engine::Transform* target) { mRot = target->LocalRotation(); }
void UIButtonRotation::Begin(engine::SceneObject* object, engine::Vector3 goal) {
    engine::RotationTweener::Begin(object, duration, goal);
}
void UIButtonRotation::ResetTweener(engine::SceneObject* object) {
    // Rest is kept as a quaternion so that GoalOf can compose rotations, but the tweener takes
    // Euler angles.
    ResetToRest<engine::RotationTweener>(object, mRot.eulerAngles());
}

void UIButtonActivate::OnPointerClick(engine::PointerData&) {
    if (engine::SceneObject* t = target.TryGet()) t->SetActive(state);
}

namespace uibuttonjelly_steps {
// Pairs of scale and seconds: the first goes to 0.33 in 0.09 s. The times add up to 1.23 s and the
// scale ends at 1.
constexpr std::array<JellyStep, 9> kSteps{{{0.33f, 0.09f},
                                           {1, 0.06f},
                                           {1.12f, 0.03f},
                                           {0.94f, 0.06f},
                                           {0.89f, 0.09f},
                                           {1.02f, 0.06f},
                                           {1.16f, 0.12f},
                                           {1, 0.3f},
                                           {1, 0.42f}}};
}  // namespace uibuttonjelly_steps

void UIButtonJellyEffect::OnStarted() {
    sequence = BuildJellySequence(GetTransform(), uibuttonjelly_steps::kSteps, this);
}

void UIButtonJellyEffect::OnEnabled() { RestartJellySequence(sequence); }

void UIButtonJellyEffect::OnDestroyed() {
    // The sequence was built on this object's transform, so it must not outlive the component; it
    // is null if the component never started.
    if (sequence) sequence->Kill();
}
