/*
 * Builds tweens for transforms and UI rects, and controls running tweens by target, by id or all
 * together. Each builder hands a getter and a setter of the target's class to Of or PartOf and
 * returns the tween, so the caller can go on adjusting it. The control calls go through ForTarget
 * or ForId down to ForMatching, which walks the active tweens of the TweenManager, applies one
 * operation to those that match and returns how many there were. The manager is the shared state:
 * when none is found, the control calls and the counts give 0.
 */
#include "engine/tween/Tweens.h"

#include <string>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/objects/Component.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/Errors.h"
#include "engine/tween/ComponentTween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

using tweendetail::Of;
using tweendetail::PartOf;

// Throws before a helper touches the target. `what` is the helper's name, so the message reads,
// for example, "Tweens::PunchScale: the target is null".
void RequireTarget(const void* target, const char* what) {
    if (!target) throw ArgumentError(std::string("Tweens::") + what + ": the target is null", "target");
}

// Matching goes upwards only: an object's call reaches the tweens of its components, but a
// component's call does not reach a tween aimed at the object itself. The null check stands before
// the comparison so that a null target never picks up tweens that have no target.
bool Matches(const Tween& tween, const RefBase& target) {
    const RefBase& own = tween.Target();
    if (own.IsNull() || target.IsNull()) return false;
    if (own == target) return true;
    // A tween of a component also belongs to the component's object.
    auto* component = dynamic_cast<Component*>(own.TryGetObject());
    // The cast gives null when the target has no object left or is not a component, so both cases
    // end as "no match".
    return component && component->Owner() && RefBase(component->Owner()) == target;
}

// The common walk under the control calls. A tween is counted before `op` runs on it, so the
// result is the number of tweens matched, whatever the operation then does to them.
template <class Pred, class Op>
int ForMatching(Pred pred, Op op) {
    TweenManager* manager = TweenManager::Find();
    if (!manager) return 0;
    int count = 0;
    manager->ForEachActive([&](Tween& t) {
        if (!pred(t)) return;
        ++count;
        op(t);
    });
    return count;
}

template <class Op>
int ForTarget(const RefBase& target, Op op) {
    return ForMatching([&](const Tween& t) { return Matches(t, target); }, op);
}

// Tweens without an id are left out first; otherwise an empty `id` would equal theirs and the call
// would reach every unnamed tween.
template <class Op>
int ForId(std::string_view id, Op op) {
    return ForMatching([&](const Tween& t) { return !t.Id().empty() && t.Id() == id; }, op);
}

}  // namespace

void Tweens::Register(const TweenPtr& tween) { TweenManager::Current().Add(tween); }

SequencePtr Tweens::Sequence() {
    // Inside the class, plain `Sequence` names this method, so the type needs its namespace.
    auto sequence = std::make_shared<engine::Sequence>();
    Register(sequence);
    return sequence;
}

// ---- transforms ----

std::shared_ptr<Tweener<Vector3>> Tweens::Scale(Transform* transform, Vector3 end, float duration) {
    return Of<Vector3>(transform, "Scale", end, duration, &Transform::LocalScale, &Transform::SetLocalScale);
}

// One number for the three axes: an end of 3 becomes (3, 3, 3).
std::shared_ptr<Tweener<Vector3>> Tweens::Scale(Transform* transform, float end, float duration) {
    return Scale(transform, Vector3(end, end, end), duration);
}

// The member pointer picks the axis that is tweened. The scale's y and z are not driven, so they
// keep what they have: going from (1, 1, 1) to x = 0 is (0.5, 1, 1) halfway.
std::shared_ptr<Tweener<float>> Tweens::ScaleX(Transform* transform, float end, float duration) {
    return PartOf(transform, "ScaleX", end, duration, &Vector3::x, &Transform::LocalScale, &Transform::SetLocalScale);
}

std::shared_ptr<Tweener<float>> Tweens::ScaleY(Transform* transform, float end, float duration) {
    return PartOf(transform, "ScaleY", end, duration, &Vector3::y, &Transform::LocalScale, &Transform::SetLocalScale);
}

std::shared_ptr<Tweener<Vector3>> Tweens::LocalMove(Transform* transform, Vector3 end, float duration) {
    return Of<Vector3>(transform, "LocalMove", end, duration, &Transform::LocalPosition, &Transform::SetLocalPosition);
}

std::shared_ptr<Tweener<float>> Tweens::LocalMoveX(Transform* transform, float end, float duration) {
    return PartOf(transform, "LocalMoveX", end, duration, &Vector3::x, &Transform::LocalPosition,
                  &Transform::SetLocalPosition);
}

std::shared_ptr<Tweener<float>> Tweens::LocalMoveY(Transform* transform, float end, float duration) {
    return PartOf(transform, "LocalMoveY", end, duration, &Vector3::y, &Transform::LocalPosition,
                  &Transform::SetLocalPosition);
}

// Works in world space, unlike LocalMove. For a child at local x = 2 under a parent at x = 10, the
// tween starts from 12 and not from 2.
std::shared_ptr<Tweener<Vector3>> Tweens::Move(Transform* transform, Vector3 end, float duration) {
    return Of<Vector3>(transform, "Move", end, duration, &Transform::Position, &Transform::SetPosition);
}

std::shared_ptr<Tweener<float>> Tweens::MoveX(Transform* transform, float end, float duration) {
    return PartOf(transform, "MoveX", end, duration, &Vector3::x, &Transform::Position, &Transform::SetPosition);
}

std::shared_ptr<Tweener<float>> Tweens::MoveY(Transform* transform, float end, float duration) {
    return PartOf(transform, "MoveY", end, duration, &Vector3::y, &Transform::Position, &Transform::SetPosition);
}

// The end given by the caller is an angle, not a distance to turn. It is adjusted only once the
// start is known, through SetEndFromStart, because the shorter way depends on where the transform
// stands.
std::shared_ptr<Tweener<Vector3>> Tweens::LocalRotate(Transform* transform, Vector3 endDegrees, float duration) {
    auto tween = Of<Vector3>(transform, "LocalRotate", endDegrees, duration, &Transform::LocalEulerAngles,
                             &Transform::SetLocalEulerAngles);
    // The angles read back are normalised to [0, 360), so the end is moved next to them.
    tween->SetEndFromStart([](Vector3 start, Vector3 end) {
        // From 350 to 10 the difference is +20, so the end becomes 370 and the value passes 360.
        // Without this it would run back from 350 through 180 to 10. A turn of more than half a
        // circle on one axis therefore can't be asked for with a single tween.
        return Vector3(start.x + Mathf::DeltaAngle(start.x, end.x), start.y + Mathf::DeltaAngle(start.y, end.y),
                       start.z + Mathf::DeltaAngle(start.z, end.z));
    });
    return tween;
}

std::shared_ptr<Tweener<Vector3>> Tweens::PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato,
                                                     float elasticity) {
    // Checked here although Scale gets the same pointer, so that the error names PunchScale, the
    // helper that was called.
    RequireTarget(transform, "PunchScale");
    // The end value of this tween is the punch itself and not a scale to arrive at; MakePunch
    // turns it into a swing around the start. With a start of 2 and a punch of 1 the scale stays
    // at or below 3 and finishes at 2.
    auto tween = Scale(transform, punch, duration);
    tween->MakePunch(vibrato, elasticity);
    // Set after the tween is made, so a SetEase by the caller comes later still and wins.
    tween->SetEase(Ease::Linear);
    return tween;
}

// ---- UI rects ----

std::shared_ptr<Tweener<Vector2>> Tweens::AnchorPos(UiRect* rect, Vector2 end, float duration) {
    return Of<Vector2>(rect, "AnchorPos", end, duration, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition);
}

// Drives x alone, so it can run beside AnchorPosY on the same rect, even with another duration.
std::shared_ptr<Tweener<float>> Tweens::AnchorPosX(UiRect* rect, float end, float duration) {
    return PartOf(rect, "AnchorPosX", end, duration, &Vector2::x, &UiRect::AnchoredPosition,
                  &UiRect::SetAnchoredPosition);
}

std::shared_ptr<Tweener<float>> Tweens::AnchorPosY(UiRect* rect, float end, float duration) {
    return PartOf(rect, "AnchorPosY", end, duration, &Vector2::y, &UiRect::AnchoredPosition,
                  &UiRect::SetAnchoredPosition);
}

std::shared_ptr<Tweener<Vector2>> Tweens::SizeDelta(UiRect* rect, Vector2 end, float duration) {
    return Of<Vector2>(rect, "SizeDelta", end, duration, &UiRect::SizeDelta, &UiRect::SetSizeDelta);
}

// ---- by target and id ----

int Tweens::Kill(const RefBase& target, bool complete) {
    return ForTarget(target, [complete](Tween& t) { t.Kill(complete); });
}
// The pointer overloads only wrap the object in a reference. A null pointer becomes a null
// reference, which matches nothing and gives 0.
int Tweens::Kill(const Object* target, bool complete) { return Kill(RefBase(target), complete); }

// Rewound tweens are back at their start value and no longer count as playing; Restart goes back
// too, but plays on from there.
int Tweens::Rewind(const RefBase& target, bool includeDelay) {
    return ForTarget(target, [includeDelay](Tween& t) { t.Rewind(includeDelay); });
}
int Tweens::Rewind(const Object* target, bool includeDelay) { return Rewind(RefBase(target), includeDelay); }

int Tweens::Restart(const RefBase& target, bool includeDelay) {
    return ForTarget(target, [includeDelay](Tween& t) { t.Restart(includeDelay); });
}
int Tweens::Restart(const Object* target, bool includeDelay) { return Restart(RefBase(target), includeDelay); }

// A completed tween stays with the manager only if its auto-kill is off. With auto-kill on, a
// later call by the same target or id no longer finds it.
int Tweens::Complete(const RefBase& target, bool withCallbacks) {
    return ForTarget(target, [withCallbacks](Tween& t) { t.Complete(withCallbacks); });
}
int Tweens::Complete(const Object* target, bool withCallbacks) { return Complete(RefBase(target), withCallbacks); }

int Tweens::Play(const RefBase& target) {
    return ForTarget(target, [](Tween& t) { t.Play(); });
}
int Tweens::Pause(const RefBase& target) {
    return ForTarget(target, [](Tween& t) { t.Pause(); });
}

// The id calls look at the id alone, so one call can reach tweens of several different targets.
int Tweens::KillById(std::string_view id, bool complete) {
    return ForId(id, [complete](Tween& t) { t.Kill(complete); });
}
int Tweens::RestartById(std::string_view id, bool includeDelay) {
    return ForId(id, [includeDelay](Tween& t) { t.Restart(includeDelay); });
}
int Tweens::RewindById(std::string_view id, bool includeDelay) {
    return ForId(id, [includeDelay](Tween& t) { t.Rewind(includeDelay); });
}
int Tweens::CompleteById(std::string_view id, bool withCallbacks) {
    return ForId(id, [withCallbacks](Tween& t) { t.Complete(withCallbacks); });
}

// The condition accepts every active tween, including those with neither target nor id.
int Tweens::KillAll(bool complete) {
    return ForMatching([](const Tween&) { return true; }, [complete](Tween& t) { t.Kill(complete); });
}

int Tweens::ActiveCount() {
    TweenManager* manager = TweenManager::Find();
    return manager ? manager->ActiveCount() : 0;
}

int Tweens::PlayingCount() {
    TweenManager* manager = TweenManager::Find();
    return manager ? manager->PlayingCount() : 0;
}

}  // namespace engine
