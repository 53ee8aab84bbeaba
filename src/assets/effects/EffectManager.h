#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/effects/Effect.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UiForward.h"
#include "foundation/Singleton.h"
#include "hashmap/Map.h"

// A handle to an effect of the manager: it reads empty once the manager destroyed the effect.
using EffectHandle = std::weak_ptr<Effect>;

// Makes effects on request, registers each under a process-unique id, ages the live ones and parks the
// finished ones per template name for reuse; parked effects that waited 120 s are destroyed. The app core
// ticks it each frame: OnUpdate, HandleCache, HandleDelete. Main thread only.
class EffectManager : public Singleton<EffectManager> {
public:
    using EffectList = std::vector<std::shared_ptr<Effect>>;

    static constexpr float kCacheLifeTime = 120.0f;
    static constexpr float kTrailSettleTime = 1.0f;

    bool cacheEffect = true;
    Map<int, std::shared_ptr<Effect>> mEffectMap;
    // Oldest first in each list.
    Map<std::string, std::shared_ptr<EffectList>> mCacheEffectMap;
    std::vector<int> mDeadEffects;
    EffectList mCacheEffects;
    EffectList mCacheDeleteEffects;

    void HandleCache(float deltaTime);
    void HandleDelete();

    EffectHandle GetEffect(int id) const;
    void DestroyEffect(int id);
    void DestroyEffect(const std::shared_ptr<Effect>& effect);

    void AddEffectToCache(const std::shared_ptr<Effect>& effect);
    EffectHandle GetEffectFromCache(const std::string& name);

    EffectHandle CreateEffect(const std::string& name, std::optional<engine::Vector3> pos = std::nullopt);
    EffectHandle CreateEffectToScene(const std::string& resName, engine::Vector3 pos, engine::Quaternion rot,
                                     engine::Vector3 scale, float playSpeed);
    EffectHandle CreateEffectToModel(const std::string& resName, const engine::Ref<engine::SceneObject>& gameObj,
                                     bool inheriteScale, float scale, std::optional<engine::Vector3> pos,
                                     float playSpeed);
    EffectHandle CreateEffectToModel(const std::string& resName, const engine::Ref<engine::Transform>& tar,
                                     const engine::Ref<engine::Transform>& caster);
    EffectHandle CreateEffectToBone(const std::string& resName, const engine::Ref<engine::Transform>& boneTransform,
                                    float scale, std::optional<engine::Vector3> pos, float playSpeed);

    void PreLoadEffects(const std::vector<std::string>& names);
    void DestoryAllEffect();
    std::string Infomation() const;

    // Made public for the hub's per-frame call through Singleton::Update.
    void OnUpdate(float deltaTime) override;

protected:
    void OnInitialize() override {}
    void OnUninitialize() override;

private:
    friend class Singleton<EffectManager>;
    EffectManager() = default;

    std::shared_ptr<Effect> TakeFromCache(const std::string& name);
    std::shared_ptr<Effect> Make(const std::string& name);
    // A made effect with its instance, or null after logging "psOb is null".
    std::shared_ptr<Effect> MakePlaced(const std::string& resName);
};
