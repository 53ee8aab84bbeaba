#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "assets/effects/EffectScript.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UiForward.h"
#include "hashmap/Map.h"

class EffectToTarget;

// Puts a skeleton back to its setup pose with no animation playing, at the given time scale; the state, or
// null for a view without one. Effects and models both start their animations from here.
engine::SkeletonState* RestartSkeleton(engine::SkeletonView* view, float timeScale);

// One effect instance made from a template under "Templates/FX/". The effect manager owns it; the scene
// object is kept through handles, so an instance destroyed by someone else reads as gone.
class Effect {
public:
    // Incremented before each new effect takes it: the first id is 1. Reset with the layer's statics.
    static inline int mGuid = 0;

    std::string mName;
    int mID = 0;
    engine::Ref<EffectScript> mEffectScript;
    engine::Ref<EffectToTarget> mEffectToTarget;
    std::string ResName;
    bool IsDead = false;
    bool IsUpdate = true;
    bool IsDetach = false;
    bool IsLoop = false;
    float PlaySpeed = 1;
    engine::Ref<engine::Transform> mTransform;
    engine::Ref<engine::SceneObject> mEffectObj;
    float CurrentTime = 0;
    float LifeTime = 2;
    engine::Vector3 mOffPos{};
    engine::Quaternion mOffRot = engine::Quaternion::identity;
    engine::Vector3 mOffScale{1, 1, 1};
    std::vector<float> mTrailTimes;
    float mResetTime = 0;
    std::vector<engine::Ref<engine::Particles>> mParticleSystemList;
    std::vector<engine::Ref<engine::Animator>> mAnimatorList;
    Map<std::string, std::any> paramList;
    engine::Ref<engine::SkeletonView> SkeletonView;
    // The state of SkeletonView; read only while that handle is alive.
    engine::SkeletonState* SkeletonAnimState = nullptr;
    float mCacheTime = 0;
    bool mCanUse = true;
    bool mIsCached = false;
    std::string resPaht = "Templates/FX/";

    explicit Effect(std::string resName);

    // Loads and instantiates the template; the position is accepted and not used.
    void Create(std::optional<engine::Vector3> pos = std::nullopt);

    engine::Transform* GetTransform();
    engine::SceneObject* GetEffectObj() const;

    void RecusionParticleSystemObject(engine::SceneObject* obj);

    // Parks the instance; false when it no longer exists.
    bool Disable();
    void Enable();
    void Reset();

    void DetachEffect();
    void SetScale(engine::Vector3 scale);
    void SetDead();

    void AddParam(const std::string& name, std::any value);
    // Empty when the name was never added.
    std::any GetParam(const std::string& name) const;
    int GetParamCount() const { return paramList.Count(); }

    void ChangeSpeed(float speed);
    void Update(float deltaTime);
    void Play(int layer, const std::string& ainName, float speed, bool isLoop);

    EffectVisualType VfxType() const { return vfxType_; }

private:
    EffectVisualType vfxType_ = EffectVisualType::None;
};
