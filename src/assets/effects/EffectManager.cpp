/*
 * Creates, ages, parks and destroys effects. mEffectMap owns an effect for its whole life, parked
 * or not, while a list in mCacheEffectMap holds a second reference for as long as it is parked.
 * The Create functions go through Make, which tries TakeFromCache before building a new instance.
 * Within a frame OnUpdate empties mDeadEffects and refills it, HandleCache appends the evicted
 * ids, and HandleDelete destroys what the list names. With HandleCache ahead of OnUpdate, evicted
 * ids would be wiped before HandleDelete saw them.
 */
#include "assets/effects/EffectManager.h"

#include <algorithm>

#include "assets/effects/EffectToTarget.h"
#include "assets/effects/SkeletonUnitRoot.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "foundation/EngineUtils.h"
#include "foundation/FLogger.h"

namespace {

constexpr const char* kNoInstance = "psOb is null";

// A divisor that cannot turn a scale into infinity.
float SafeScaleDivisor(float s) { return s == 0.0f ? 1.0f : s; }

}  // namespace

void EffectManager::OnUninitialize() {
    DestoryAllEffect();
    HandleDelete();
}

// Sorts each registered effect by state: a live one with its instance is updated, a finished one
// is queued for destruction when the cache is off and for parking when it is on. An effect already
// parked matches no branch and is left to HandleCache.
void EffectManager::OnUpdate(float deltaTime) {
    mCacheEffects.clear();
    mDeadEffects.clear();
    mEffectMap.Begin();
    while (mEffectMap.Next()) {
        // Held by value, so the effect outlives its own Update even if its map entry goes away
        // meanwhile.
        const std::shared_ptr<Effect> effect = mEffectMap.Value();
        if (!effect) continue;
        if (!effect->IsDead && effect->mEffectObj) {
            effect->Update(deltaTime);
        } else if (!cacheEffect) {
            mDeadEffects.push_back(effect->mID);
        } else if (!effect->mIsCached) {
            // Parked time starts from zero here, but HandleCache in the same frame already adds
            // that frame's delta.
            effect->mCacheTime = 0;
            mCacheEffects.push_back(effect);
        }
    }
    // Parking waits until the walk is over, because AddEffectToCache may call DestroyEffect, which
    // removes entries from the map being walked.
    if (cacheEffect) {
        for (const auto& effect : mCacheEffects) AddEffectToCache(effect);
    }
    // Cleared now rather than at the next frame, so a destroyed effect is not kept alive by the list.
    mCacheEffects.clear();
}

void EffectManager::AddEffectToCache(const std::shared_ptr<Effect>& effect) {
    if (!effect) return;
    // An effect that cannot be disabled is destroyed at once instead of being parked.
    if (!effect->Disable()) {
        DestroyEffect(effect->mID);
        return;
    }
    effect->mIsCached = true;
    std::shared_ptr<EffectList> list;
    // The list for a name is made the first time an effect of that name is parked, and stays in
    // the map when it runs empty.
    if (!mCacheEffectMap.TryGetValue(effect->ResName, list) || !list) {
        list = std::make_shared<EffectList>();
        mCacheEffectMap.SetItem(effect->ResName, list);
    }
    list->push_back(effect);
}

void EffectManager::HandleCache(float deltaTime) {
    mCacheEffectMap.Begin();
    while (mCacheEffectMap.Next()) {
        const std::shared_ptr<EffectList> list = mCacheEffectMap.Value();
        if (!list || list->empty()) continue;
        mCacheDeleteEffects.clear();
        for (const auto& effect : *list) {
            if (!effect) continue;
            effect->mCacheTime += deltaTime;
            // An effect parked with mCanUse false keeps its root visible until it has settled for
            // more than kTrailSettleTime. Steps of 0.5 s and 0.5 s give exactly 1.0 and leave it
            // visible; a further 0.25 s hides it.
            if (!effect->mCanUse) {
                effect->mResetTime += deltaTime;
                if (effect->mResetTime > kTrailSettleTime) {
                    effect->mResetTime = 0;
                    effect->mCanUse = true;
                    if (engine::SceneObject* obj = effect->mEffectObj.TryGet()) obj->SetActive(false);
                }
            }
            // The limit itself counts: 119.5 s stays parked, 120 s is evicted.
            if (effect->mCacheTime >= kCacheLifeTime) mCacheDeleteEffects.push_back(effect);
        }
        // Erasing happens in a second loop, since erasing inside the range-for over the same
        // vector would invalidate its iterators.
        for (const auto& effect : mCacheDeleteEffects) {
            auto at = std::find(list->begin(), list->end(), effect);
            if (at != list->end()) list->erase(at);
            mDeadEffects.push_back(effect->mID);
        }
        // Drops the last reference this class holds outside mEffectMap, so that HandleDelete can
        // really free the effect.
        mCacheDeleteEffects.clear();
    }
}

// The list is left filled; the next OnUpdate clears it. An id that is no longer registered is
// skipped by the lookup in DestroyEffect.
void EffectManager::HandleDelete() {
    for (int id : mDeadEffects) DestroyEffect(id);
}

// Parked effects are found as well, since they stay registered.
EffectHandle EffectManager::GetEffect(int id) const {
    std::shared_ptr<Effect> effect;
    if (mEffectMap.TryGetValue(id, effect)) return effect;
    return {};
}

void EffectManager::DestroyEffect(int id) {
    std::shared_ptr<Effect> effect;
    if (mEffectMap.TryGetValue(id, effect)) DestroyEffect(effect);
}

// Parked lists are not touched here: HandleCache and TakeFromCache take their entry out before the
// effect is destroyed.
void EffectManager::DestroyEffect(const std::shared_ptr<Effect>& effect) {
    if (!effect) return;
    DestroyEffectObject(effect->mEffectObj.TryGet());
    mEffectMap.Remove(effect->mID);
}

// Takes the longest-parked effect of that name, or gives null when there is none. The entry leaves
// the list before it is checked, so an effect whose instance has vanished is unregistered and not
// met again.
std::shared_ptr<Effect> EffectManager::TakeFromCache(const std::string& name) {
    std::shared_ptr<EffectList> list;
    if (!mCacheEffectMap.TryGetValue(name, list) || !list || list->empty()) return nullptr;
    std::shared_ptr<Effect> effect = list->front();
    list->erase(list->begin());
    if (!effect) return nullptr;
    if (!effect->mEffectObj) {
        DestroyEffect(effect);
        return nullptr;
    }
    effect->Reset();
    return effect;
}

// The weak result stays valid because mEffectMap still owns the reused effect.
EffectHandle EffectManager::GetEffectFromCache(const std::string& name) { return TakeFromCache(name); }

std::shared_ptr<Effect> EffectManager::Make(const std::string& name) {
    if (cacheEffect) {
        if (auto reused = TakeFromCache(name)) return reused;
    }
    auto effect = std::make_shared<Effect>(name);
    effect->Create();
    // Checked before registering, so a failed creation leaves no entry in mEffectMap.
    if (!effect->mEffectObj) return nullptr;
    mEffectMap.SetItem(effect->mID, effect);
    return effect;
}

EffectHandle EffectManager::CreateEffect(const std::string& name, std::optional<engine::Vector3>) { return Make(name); }

std::shared_ptr<Effect> EffectManager::MakePlaced(const std::string& resName) {
    std::shared_ptr<Effect> effect = Make(resName);
    if (!effect) return nullptr;
    if (!effect->mEffectObj) {
        FLogger::LogError(kNoInstance);
        return nullptr;
    }
    return effect;
}

EffectHandle EffectManager::CreateEffectToScene(const std::string& resName, engine::Vector3 pos, engine::Quaternion rot,
                                                engine::Vector3 scale, float playSpeed) {
    std::shared_ptr<Effect> effect = MakePlaced(resName);
    if (!effect) return {};
    effect->mOffPos = pos;
    effect->mOffRot = rot;
    effect->mOffScale = scale;
    engine::Transform* t = effect->GetEffectObj()->GetTransform();
    t->SetParent(SkeletonUnitRoot::Node(SkeletonUnitRoot::gameEffectNode), true);
    // Position, rotation and scale are relative to the effect node, so they are set once the
    // parent is in place.
    t->SetLocalPosition(pos);
    t->SetLocalRotation(rot);
    t->SetLocalScale(scale);
    effect->ChangeSpeed(playSpeed);
    return effect;
}

EffectHandle EffectManager::CreateEffectToModel(const std::string& resName,
                                                const engine::Ref<engine::SceneObject>& gameObj, bool inheriteScale,
                                                float scale, std::optional<engine::Vector3> pos, float playSpeed) {
    // Resolved before MakePlaced, so a missing model neither uses up a parked effect nor registers
    // a new one.
    engine::SceneObject* model = gameObj.TryGet();
    if (model == nullptr) {
        FLogger::LogError("fail game obj");
        return {};
    }
    std::shared_ptr<Effect> effect = MakePlaced(resName);
    if (!effect) return {};
    if (pos) effect->mOffPos = *pos;
    effect->mOffScale = engine::Vector3::one * scale;
    effect->ChangeSpeed(playSpeed);
    engine::Transform* parent = model->GetTransform();
    engine::Transform* t = effect->GetEffectObj()->GetTransform();
    t->SetParent(parent, true);
    t->SetLocalPosition(pos.value_or(engine::Vector3::zero));
    t->SetLocalRotation(parent->LocalRotation());
    // Dividing by the model's x scale cancels what the parent would contribute: scale 1 under a
    // model of scale 2 gives a local 0.5. With inheriteScale the divisor is 1 and the model's
    // scale shows through.
    const float own = inheriteScale ? 1.0f : SafeScaleDivisor(parent->LocalScale().x);
    t->SetLocalScale(engine::Vector3::one * scale / own);
    return effect;
}

EffectHandle EffectManager::CreateEffectToModel(const std::string& resName, const engine::Ref<engine::Transform>& tar,
                                                const engine::Ref<engine::Transform>& caster) {
    std::shared_ptr<Effect> effect = MakePlaced(resName);
    if (!effect) return {};
    // RecordTarget does the parenting and placing. A template without that component is returned
    // where it was made.
    if (EffectToTarget* flight = effect->mEffectToTarget.TryGet()) flight->RecordTarget(tar, caster, 0);
    return effect;
}

EffectHandle EffectManager::CreateEffectToBone(const std::string& resName,
                                               const engine::Ref<engine::Transform>& boneTransform, float scale,
                                               std::optional<engine::Vector3> pos, float playSpeed) {
    // An empty name and "0" both mean that no effect is wanted, so nothing is logged.
    if (resName.empty() || resName == "0") return {};
    std::shared_ptr<Effect> effect = MakePlaced(resName);
    if (!effect) return {};
    engine::Transform* bone = boneTransform.TryGet();
    // Without a bone the effect goes under the common effect node instead of failing.
    if (bone == nullptr) bone = SkeletonUnitRoot::Node(SkeletonUnitRoot::gameEffectNode);
    engine::Transform* t = effect->GetEffectObj()->GetTransform();
    t->SetParent(bone, true);
    EngineUtils::Reset(t);
    if (pos) effect->mOffPos = *pos;
    effect->mOffScale = engine::Vector3::one * scale;
    effect->ChangeSpeed(playSpeed);
    if (pos) t->SetLocalPosition(*pos);
    const float boneScale = bone != nullptr ? bone->LossyScale().x : 1.0f;
    // Uses the world scale, so that all ancestors of the bone are cancelled too: a bone of scale 2
    // under a model of scale 2 has 4, and the effect gets 0.25.
    t->SetLocalScale(engine::Vector3::one / SafeScaleDivisor(boneScale));
    return effect;
}

void EffectManager::PreLoadEffects(const std::vector<std::string>& names) {
    if (!cacheEffect) return;
    for (const std::string& name : names) {
        std::shared_ptr<EffectList> list;
        // Also skips a name repeated within the same call, since its first occurrence is parked by
        // then.
        if (mCacheEffectMap.TryGetValue(name, list) && list && !list->empty()) continue;
        auto effect = std::make_shared<Effect>(name);
        effect->Create();
        if (!effect->mEffectObj) continue;
        // Registered before parking, because AddEffectToCache destroys a refused effect by looking
        // up its id.
        mEffectMap.SetItem(effect->mID, effect);
        // A parked effect must count as dead, or the next OnUpdate would go on ageing it.
        effect->SetDead();
        AddEffectToCache(effect);
    }
}

// Gathers ids first and destroys afterwards, so no map is changed while it is walked. A parked
// effect is listed twice, and its second id finds nothing.
void EffectManager::DestoryAllEffect() {
    mEffectMap.Begin();
    while (mEffectMap.Next()) mDeadEffects.push_back(mEffectMap.Key());
    mCacheEffectMap.Begin();
    while (mCacheEffectMap.Next()) {
        if (const auto list = mCacheEffectMap.Value()) {
            for (const auto& effect : *list) {
                if (effect) mDeadEffects.push_back(effect->mID);
            }
        }
    }
    HandleDelete();
    mDeadEffects.clear();
    // The lists still hold references, so the parked effects are freed only here.
    mCacheEffectMap.Clear();
}

std::string EffectManager::Infomation() const {
    std::string text = "VFXManager:";
    if (mEffectMap.Count() == 0) return text;
    // A local cursor keeps this const walk apart from the map's own Begin and Next position, which
    // OnUpdate uses.
    std::int32_t cursor = Map<int, std::shared_ptr<Effect>>::GetBegin();
    while (mEffectMap.Next(cursor)) {
        const std::shared_ptr<Effect> effect = mEffectMap.GetValue(cursor);
        if (!effect || effect->IsDead) continue;
        engine::SceneObject* obj = effect->GetEffectObj();
        engine::Transform* parent = obj ? obj->GetTransform()->Parent() : nullptr;
        text += "\n";
        // An effect without a parent, or whose instance is gone, still adds its empty line.
        if (parent != nullptr) text += EngineUtils::GetTransPath(parent);
    }
    return text;
}
