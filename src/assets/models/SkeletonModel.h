#pragma once

#include <functional>
#include <memory>
#include <string>

#include "assets/effects/EffectManager.h"
#include "engine/events/Subscription.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UiForward.h"

class T_cardactionResolve;

// Who uses a model.
enum class ModelType : int { None = 0, Card = 1, Battle = 2, Max = 3 };

// One skeletal character model from "Templates/Model/Hero/": placed, coloured and animated by its user,
// and starting the unit's attack and skill effects from its skeleton's events as t_cardaction says. The
// model manager owns it; users keep a ModelHandle.
class SkeletonModel : public std::enable_shared_from_this<SkeletonModel> {
public:
    static constexpr const char* EVENT_ATTACK = "attack_fx";
    static constexpr const char* EVENT_SKILL = "skill_fx";
    // An attack event some skeletons carry under another name.
    static constexpr const char* EVENT_ATTACK_ALT = "attack_tx";

    int OnlyID = 0;
    int UnitID = 0;
    std::string Name;
    std::string ResName;
    bool IsDestroy = false;
    bool IsCached = false;
    float PlaySpeed = 1;
    float PlaySpeedBackup = 1;
    engine::Ref<engine::SceneObject> ModelObj;
    std::string CurAnimation;
    engine::Ref<engine::SkeletonView> SkeletonView;
    // The state of SkeletonView; read only while that handle is alive.
    engine::SkeletonState* SkeletonAnimState = nullptr;
    ModelType modelType = ModelType::None;
    engine::Ref<engine::Transform> effectTarget;
    engine::Ref<engine::Transform> effectCaster;
    std::string resPaht = "Templates/Model/Hero/";
    EffectHandle VfxEffect;
    std::function<void(int)> callback;

    SkeletonModel(std::string resName, int cfgID, int onlyID);
    ~SkeletonModel();
    SkeletonModel(const SkeletonModel&) = delete;
    SkeletonModel& operator=(const SkeletonModel&) = delete;

    void Create(ModelType mt);
    // Loads the bare ResName asynchronously; complete hears the instance once it has its skeleton. Only a
    // model held by a shared_ptr finishes: one gone by then is left alone.
    void Create(ModelType mt, std::function<void(engine::SceneObject*)> complete);

    void Reset();
    void Destroy();
    void Disable();
    void SetVisible(bool flag);

    engine::Transform* GetTransform() const;
    engine::SceneObject* GetModelObj() const { return ModelObj.TryGet(); }

    void SetParent(engine::Transform* parent);
    void SetPosition(engine::Vector3 pos);
    void SetScale(engine::Vector3 scale);
    void SetRotation(engine::Quaternion rot);

    void SetAlpha(float alpha);
    void SetColor(engine::Color c);
    void SetTweenColor(engine::Color c);

    void SetCallback(std::function<void(int)> cb) { callback = std::move(cb); }
    void SetEffectInfo(const engine::Ref<engine::Transform>& tar, const engine::Ref<engine::Transform>& caster);

    void Play(int layer, const std::string& ainName, bool isLoop);
    void UnionPlay(int layer, const std::string& ainName1, bool isLoop1, const std::string& ainName2, bool isLoop2,
                   float delay);

    void Update(float) {}

    // The handler of the skeleton's named events.
    void SkeletonEvent(const engine::SkeletonEvent& e);

private:
    // Steps 2 to 4 of creation, once the template is there.
    void Build(const std::shared_ptr<const engine::Template>& original, ModelType mt);
    std::shared_ptr<T_cardactionResolve> Row() const;
    void StartAtAttackSlot(const std::string& effectName);

    engine::Subscription eventSubscription_;
};

// A component holding a tween sequence for skeleton effects; its hooks do nothing.
class SkeletonEffect : public engine::Script {
public:
    engine::SequencePtr sequence;
};
