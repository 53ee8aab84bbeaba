/*
 * Moves effects between two transforms. RecordTarget picks the start and far side by Type and
 * places the effect; OnFrame then waits out the delay, flies it along SpeedCurve and destroys it
 * when its time is up. Two smaller movers stand apart from this: movpart pushes a part away and
 * draws it to a goal, and moverota turns an object along its path.
 */
#include "assets/effects/EffectToTarget.h"

#include "app/core/GameCenter.h"
#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"

namespace {

// Bound kinds move only with their parent and never enter the flight code.
bool IsBound(TargetEffectType type) {
    return type == TargetEffectType::BindTarget || type == TargetEffectType::BindTriggerPoint;
}

}  // namespace

void EffectToTarget::RecordTarget(const engine::Ref<engine::Transform>& tar, const engine::Ref<engine::Transform>& caster,
                                  float settleDelay) {
    DelayElapsedTime = 0;
    // One frame's delta is added, so even a settle delay of 0 holds the flight back briefly.
    delayTime = engine::Time::Delta() + settleDelay;
    Start(tar, caster);
}

void EffectToTarget::RecordTarget(const engine::Ref<engine::Transform>& tar, const engine::Ref<engine::Transform>& caster) {
    Start(tar, caster);
}

// The effect always starts at Caster and heads for target, so the two kinds anchored at tar swap
// the arguments: FlyBackFromTarget starts at tar and ends at caster.
void EffectToTarget::Start(const engine::Ref<engine::Transform>& tar, const engine::Ref<engine::Transform>& caster) {
    switch (Type) {
        case TargetEffectType::FlyToTarget:
        case TargetEffectType::BindTriggerPoint:
            Caster = caster;
            target = tar;
            break;
        case TargetEffectType::FlyBackFromTarget:
        case TargetEffectType::BindTarget:
            Caster = tar;
            target = caster;
            break;
    }
    engine::Transform* self = GetTransform();
    self->SetParent(Caster.TryGet(), true);
    self->SetLocalPosition(PositionOffset);
    self->SetLocalScale({1, 1, 1});
    // The world start point is stored once; the flight interpolates from it even if the start side
    // moves on.
    obpos = self->Position();
    for (const auto& go : opengos) {
        if (engine::SceneObject* o = go.TryGet()) o->SetActive(true);
    }
    if (engine::SceneObject* other = OtherEndObject.TryGet()) {
        // The other end leaves the effect's hierarchy here, which is why OnDestroyed has to
        // destroy it separately.
        other->GetTransform()->SetParent(target.TryGet(), true);
        other->GetTransform()->SetLocalPosition(engine::Vector3::zero);
    }
}

// The time of the last key is the length of the flight. An empty curve gives 0, so the flight ends
// on its first frame.
float EffectToTarget::FlightDuration() const {
    const int keys = SpeedCurve.Length();
    return keys > 0 ? SpeedCurve.Key(keys - 1).time : 0.0f;
}

void EffectToTarget::OnFrame(float deltaTime) {
    if (GameCenter::IsSkeletonAnimation) {
        // A delay of 0 or less means none: the flight and its destroy timer run from the first frame, so an
        // effect started without a settle delay can never be left standing.
        if (delayTime > 0) {
            DelayElapsedTime += deltaTime;
            if (DelayElapsedTime < delayTime) return;
        }
        ElapsedTime += deltaTime;
        if (ElapsedTime > DestroyTime + (delayTime > 0 ? delayTime : 0.0f)) {
            engine::SceneObject::Destroy(Owner());
            return;
        }
    } else {
        ElapsedTime += deltaTime;
        if (ElapsedTime > DestroyTime) {
            engine::SceneObject::Destroy(Owner());
            return;
        }
    }
    // After arrival the effect stays where it is until the destroy timer above removes it.
    if (FlightEnded || IsBound(Type)) return;

    engine::Transform* self = GetTransform();
    if (ElapsedTime >= FlightDuration()) {
        FlightEnded = true;
        if (engine::Animator* animator = AnimController.TryGet()) animator->SetTrigger("End");
        // Both flights end where they were heading: `target` is the far side for either kind.
        if (engine::Transform* end = target.TryGet()) self->SetPosition(end->Position());
        return;
    }
    engine::Transform* end = target.TryGet();
    if (end == nullptr) return;
    // Clamped, so a curve above 1 cannot overshoot. A value of 0.25 puts the effect a quarter of
    // the way to where the target is now, so it follows a moving one.
    const float progress = engine::Mathf::Clamp01(SpeedCurve.Evaluate(ElapsedTime));
    self->SetPosition(engine::Vector3::Lerp(obpos, end->Position(), progress));
    if (DirectionType == EffectDirectionType::FaceTarget) {
        engine::Transform* upSide = Type == TargetEffectType::FlyToTarget ? target.TryGet() : Caster.TryGet();
        if (upSide != nullptr) self->LookAt(self->Position() + engine::Vector3{0, 0, 1}, upSide->Position());
    }
}

void EffectToTarget::OnDestroyed() {
    if (engine::SceneObject* other = OtherEndObject.TryGet()) engine::SceneObject::Destroy(other);
}

movpart::movpart(const engine::Ref<engine::SceneObject>& part, const engine::Ref<engine::SceneObject>& tar,
                 engine::Curve gavcur, float randomForce, float upForce)
    : pa(part), target(tar), Gavcur(std::move(gavcur)) {
    // A random push in the plane plus an upward share; z stays 0.
    const engine::Vector2 push = engine::Random::InsideUnitCircle() * randomForce + engine::Vector2{0, 1} * upForce;
    ve = {push.x, push.y, 0};
}

// Advances the part by one step per call and returns true once it has arrived.
bool movpart::move() {
    if (stdelay > 0) {
        stdelay -= engine::Time::Delta();
        return false;
    }
    // Must come before the part is resolved, as it is destroyed shortly after arrival and later
    // calls still have to return true.
    if (arrive) return true;
    engine::SceneObject* part = pa.TryGet();
    engine::SceneObject* goal = target.TryGet();
    if (part == nullptr || goal == nullptr) return arrive;
    engine::Transform* t = part->GetTransform();
    t->SetPosition(t->Position() + ve);
    // The push fades by 5% a call, 1 to 0.95 to 0.9025, while the pull towards the goal follows
    // Gavcur over time.
    ve *= 0.95f;
    gav += engine::Time::Delta();
    const engine::Vector3 to = goal->GetTransform()->Position();
    t->SetPosition(engine::Vector3::MoveTowards(t->Position(), to, Gavcur.Evaluate(gav)));
    // Squared distance below 1 means closer than one unit.
    if ((t->Position() - to).sqrMagnitude() < 1) {
        arrive = true;
        engine::SceneObject::Destroy(part, 0.01f);
    }
    return arrive;
}

void moverota::OnFrame(float) {
    engine::Transform* t = GetTransform();
    const engine::Vector3 now = t->Position();
    // A zero lastpos means no earlier sample, and an unchanged position gives no direction to turn
    // to. Otherwise the object keeps facing along z with its up axis pointing along the movement.
    if (lastpos != engine::Vector3::zero && lastpos != now) {
        t->LookAt(now + engine::Vector3{0, 0, 1} * 9999, now - lastpos);
    }
    lastpos = now;
}
