/*
 * Builds an effect's scene object from a template, runs its life clock, and parks and revives the
 * object for reuse. Create fills the handles and lists that the later calls walk. Update advances
 * the clock and calls SetDead when the life time is over; Disable moves the object under the cache
 * node, and Reset clears the running state and ends in Enable. Scene objects can vanish at any
 * time, so each handle is resolved and tested for null right before use.
 */
#include "assets/effects/Effect.h"

#include <algorithm>
#include <memory>

#include "assets/effects/EffectToTarget.h"
#include "assets/effects/SkeletonUnitRoot.h"
#include "assets/loading/AssetManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/MeshView.h"
#include "engine/animation/Particles.h"
#include "engine/animation/SkeletonView.h"
#include "engine/animation/TrailView.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/App.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "foundation/FLogger.h"

namespace {
// Tags on the template's objects select the special handling in Disable and Enable.
constexpr const char* kTrailTag = "trail";
constexpr const char* kPrewarmTag = "prewarm";
}  // namespace

Effect::Effect(std::string resName) : mID(++mGuid), ResName(std::move(resName)) {}

// Both failures are logged and return early, so callers can't assume a complete effect. Without a
// template the object handle stays empty; without the script component the object handle is set,
// but the name, transform and life time are not taken over.
void Effect::Create(std::optional<engine::Vector3>) {
    std::shared_ptr<engine::Template> original;
    if (auto assets = AssetManager::sharedInstance()) {
        original = assets->Load<engine::Template>(resPaht + ResName, ResourceLoadFlag::Reference);
    }
    if (!original) {
        FLogger::LogError("Instantiate [" + ResName + "] failed");
        return;
    }
    engine::SceneObject* instance = engine::Instantiate(original);
    mEffectObj = instance;
    auto* script = instance->GetComponent<EffectScript>();
    if (script == nullptr) {
        FLogger::LogError("Effect script component is null in " + ResName);
        return;
    }
    mEffectScript = script;
    mEffectToTarget = instance->GetComponent<EffectToTarget>();
    mName = ResName + "#" + std::to_string(mID);
    instance->SetName(mName);
    if (auto* collider = instance->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    mTransform = instance->GetTransform();
    // The values are copied before the script is switched off; from here on Update reads the
    // effect's own LifeTime and IsLoop.
    LifeTime = script->LifeTime;
    IsLoop = script->IsLoop;
    script->SetEnabled(false);
    vfxType_ = script->VfxType;
    if (vfxType_ == EffectVisualType::Skeleton) {
        if (auto* view = instance->GetComponent<engine::SkeletonView>()) {
            SkeletonView = view;
            SkeletonAnimState = view->state();
        }
    } else if (vfxType_ == EffectVisualType::Particle) {
        // Only particle effects fill the particle and animator lists. For the other kinds, the
        // loops over them in Disable, Enable and ChangeSpeed have nothing to do.
        RecusionParticleSystemObject(instance);
    }
}

// Fills an empty handle again from the scene object, and returns null once that object is gone.
engine::Transform* Effect::GetTransform() {
    if (!mTransform) {
        if (engine::SceneObject* obj = mEffectObj.TryGet()) mTransform = obj->GetTransform();
    }
    return mTransform.TryGet();
}

engine::SceneObject* Effect::GetEffectObj() const { return mEffectObj.TryGet(); }

// Walks depth first and tests the children, not the object passed in, so components on the
// effect's root are not listed. A child carrying both component types enters both lists.
void Effect::RecusionParticleSystemObject(engine::SceneObject* obj) {
    if (obj == nullptr) return;
    for (engine::Transform* child : obj->GetTransform()->Children()) {
        engine::SceneObject* o = child->Owner();
        if (auto* ps = o->GetComponent<engine::Particles>()) mParticleSystemList.emplace_back(ps);
        if (auto* animator = o->GetComponent<engine::Animator>()) mAnimatorList.emplace_back(animator);
        RecusionParticleSystemObject(o);
    }
}

bool Effect::Disable() {
    engine::Transform* transform = mTransform.TryGet();
    if (transform == nullptr) return false;
    transform->SetParent(SkeletonUnitRoot::Node(SkeletonUnitRoot::cacheEffectNode), true);
    for (const auto& ps : mParticleSystemList) {
        if (engine::Particles* p = ps.TryGet()) p->Clear(false);
    }
    engine::SceneObject* obj = mEffectObj.TryGet();
    if (obj != nullptr && !obj->CompareTag(kTrailTag)) {
        // An untagged effect is hidden whole and can be reused at once, unlike a trail, which sets
        // this to false.
        mCanUse = true;
        obj->SetActive(false);
        return true;
    }
    // A trail keeps its root visible for a moment so its lines do not vanish in one frame; its parts go
    // now and the cache pass hides the root once it has settled.
    mCanUse = false;
    // Drops the times saved by an earlier parking, so the list holds values from this one only.
    mTrailTimes.clear();
    if (obj != nullptr) {
        // A dead effect's root is hidden already: a trail counts as active when it is enabled on an object
        // shown by itself.
        for (engine::TrailView* trail : obj->GetComponentsInChildren<engine::TrailView>(true)) {
            if (!trail->Enabled() || !trail->Owner()->ActiveSelf()) continue;
            mTrailTimes.push_back(trail->time);
            trail->time = -10;
        }
        for (engine::MeshView* mesh : obj->GetComponentsInChildren<engine::MeshView>(true)) {
            mesh->Owner()->SetActive(false);
        }
    }
    for (const auto& ps : mParticleSystemList) {
        if (engine::Particles* p = ps.TryGet()) p->Owner()->SetActive(false);
    }
    return true;
}

void Effect::Enable() {
    engine::SceneObject* obj = mEffectObj.TryGet();
    if (obj == nullptr) return;
    obj->SetActive(true);
    if (obj->CompareTag(kPrewarmTag)) {
        // Enabling moves the object to this local position, so a caller must place a prewarmed
        // effect after Enable or Reset, not before.
        obj->GetTransform()->SetLocalPosition({0, -5000, 0});
        for (const auto& ps : mParticleSystemList) {
            engine::Particles* p = ps.TryGet();
            if (p == nullptr || !p->Owner()->CompareTag(kPrewarmTag) || !p->loop) continue;
            // Runs a looping system ahead by one full cycle, so that it appears already filled:
            // with a duration of 3, it starts as if it had played for 3 seconds. Systems that
            // don't loop or lack the tag are passed over.
            p->Simulate(p->duration, false);
            p->Play(false);
        }
    }
    // For trails, Disable hid the parts one by one, so showing the root is not enough and each
    // part is switched on again here.
    if (obj->CompareTag(kTrailTag)) {
        for (const auto& ps : mParticleSystemList) {
            if (engine::Particles* p = ps.TryGet()) p->Owner()->SetActive(true);
        }
        const auto trails = obj->GetComponentsInChildren<engine::TrailView>(true);
        const std::size_t restored = std::min(trails.size(), mTrailTimes.size());
        for (std::size_t i = 0; i < restored; ++i) trails[i]->time = mTrailTimes[i];
        for (engine::MeshView* mesh : obj->GetComponentsInChildren<engine::MeshView>(true)) {
            mesh->Owner()->SetActive(true);
        }
    }
}

// Starts a new run on the same instance. LifeTime, IsLoop and the parameters are kept from before.
// Enable comes last, so the object is shown only after the state is cleared.
void Effect::Reset() {
    IsDead = false;
    IsUpdate = true;
    CurrentTime = 0;
    PlaySpeed = 1;
    mResetTime = 0;
    IsDetach = false;
    mCacheTime = 0;
    mIsCached = false;
    Enable();
}

void Effect::DetachEffect() {
    // Makes repeated calls harmless: the object moves to the cache node once, until Reset clears
    // the flag.
    if (IsDetach) return;
    IsDetach = true;
    if (engine::SceneObject* obj = mEffectObj.TryGet()) {
        obj->GetTransform()->SetParent(SkeletonUnitRoot::Node(SkeletonUnitRoot::cacheEffectNode), true);
    }
}

void Effect::SetScale(engine::Vector3 scale) {
    if (engine::SceneObject* obj = mEffectObj.TryGet()) obj->GetTransform()->SetLocalScale(scale);
}

// Hides the object and stops further updates, but doesn't mark the effect as cached or reusable.
// Clearing IsUpdate makes later Update calls return at once, so death is handled a single time per
// run.
void Effect::SetDead() {
    DetachEffect();
    IsDead = true;
    IsUpdate = false;
    if (engine::SceneObject* obj = mEffectObj.TryGet()) obj->SetActive(false);
}

void Effect::AddParam(const std::string& name, std::any value) { paramList.SetItem(name, std::move(value)); }

std::any Effect::GetParam(const std::string& name) const {
    std::any value;
    if (paramList.TryGetValue(name, value)) return value;
    // An empty value means the name is unknown; std::any_cast to a value type throws on it, so
    // test has_value first.
    return {};
}

void Effect::ChangeSpeed(float speed) {
    if (PlaySpeed == speed) return;
    // Stored before the check below, so the life clock in Update follows the new speed even when
    // the application is not playing; particles and animators are then left alone.
    PlaySpeed = speed;
    if (!engine::App::IsPlaying()) return;
    for (const auto& ps : mParticleSystemList) {
        if (engine::Particles* p = ps.TryGet()) p->simulationSpeed = speed;
    }
    for (const auto& a : mAnimatorList) {
        if (engine::Animator* animator = a.TryGet()) animator->speed = speed;
    }
}

void Effect::Update(float deltaTime) {
    if (!mEffectObj || !IsUpdate) return;
    // The clock runs at play speed: with LifeTime 2, PlaySpeed 2 and steps of 0.5 s it gains 1 per
    // call, and the second call reaches 2 and ends the effect. Looping effects don't end by time,
    // but an IsDead set from outside is still acted on below.
    CurrentTime += PlaySpeed * deltaTime;
    if (!IsLoop && CurrentTime >= LifeTime) IsDead = true;
    if (IsDead) SetDead();
}

engine::SkeletonState* RestartSkeleton(engine::SkeletonView* view, float timeScale) {
    // A view without a state is left untouched. A missing skeleton, by contrast, only skips the
    // pose reset below.
    if (view == nullptr || view->state() == nullptr) return nullptr;
    if (engine::Skeleton* skeleton = view->skeleton()) skeleton->SetToSetupPose();
    engine::SkeletonState* state = view->state();
    state->ClearTracks();
    state->timeScale = timeScale;
    return state;
}

void Effect::Play(int layer, const std::string& ainName, float speed, bool isLoop) {
    if (vfxType_ != EffectVisualType::Skeleton) return;
    // The restart clears all tracks, so playing on layer 1 also ends whatever ran on layer 0. The
    // speed goes to the skeleton state's time scale and leaves PlaySpeed, and so the life clock,
    // unchanged.
    engine::SkeletonState* state = RestartSkeleton(SkeletonView.TryGet(), speed);
    if (state == nullptr) return;
    // Stored anew because the view's state is fetched on each call and need not be the one Create
    // saw.
    SkeletonAnimState = state;
    state->SetAnimation(layer, ainName, isLoop);
}
