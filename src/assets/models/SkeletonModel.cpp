/*
 * Builds a skeletal model from a template, passes placement, colour and animation calls on to it,
 * and turns its skeleton's events into effects. Both forms of Create meet in Build, which sets the
 * object, view, state and event subscription together or leaves them all unset. Later calls look
 * the object or view up through its handle and do nothing once it is gone. An event calls the
 * user's callback first, then reads the unit's config row to choose the effect. Destroy ends the
 * subscription before the object goes.
 */
#include "assets/models/SkeletonModel.h"

#include <exception>

#include "assets/audio/AudioPlayer.h"
#include "assets/effects/SkeletonUnitRoot.h"
#include "assets/loading/AssetManager.h"
#include "assets/loading/AssetUtils.h"
#include "assets/models/SlotUtils.h"
#include "config/SrcFactory.h"
#include "config/tables/BattleTables.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonState.h"
#include "engine/animation/SkeletonView.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"
#include "foundation/FLogger.h"

namespace {

const std::string kAttackAnimation(AnimConstDefine::Attack1);

// Gives null when the table is not loaded, so each user of a row checks it first.
std::shared_ptr<T_cardactionResolve> CardActionRow(int unitId) {
    const auto& table = SrcFactory::t_cardactionContainer;
    return table ? table->GetBean(unitId) : nullptr;
}

}  // namespace

SkeletonModel::SkeletonModel(std::string resName, int cfgID, int onlyID)
    : OnlyID(onlyID), UnitID(cfgID), ResName(std::move(resName)) {
    // The table holds a percentage: 150 gives a speed of 1.5. Without a row the speed stays 1.
    if (auto row = CardActionRow(cfgID)) PlaySpeed = static_cast<float>(row->Play_speed()) / 100.0f;
}

SkeletonModel::~SkeletonModel() = default;

void SkeletonModel::Create(ModelType mt) {
    std::shared_ptr<engine::Template> original;
    if (auto assets = AssetManager::sharedInstance()) {
        original = assets->Load<engine::Template>(resPaht + ResName, ResourceLoadFlag::Reference);
    }
    // A failed load leaves ModelObj empty, which is how the model manager tells that creation did
    // not succeed.
    if (!original) {
        FLogger::LogError("Load model [" + ResName + "] failed");
        return;
    }
    Build(original, mt);
}

void SkeletonModel::Create(ModelType mt, std::function<void(engine::SceneObject*)> complete) {
    auto assets = AssetManager::sharedInstance();
    // Without an asset manager the call ends here and complete is not called.
    if (assets == nullptr) return;
    // A weak pointer, so a pending load does not keep a released model alive. Once locked in the
    // handler, the model stays alive through Build and complete.
    std::weak_ptr<SkeletonModel> self = weak_from_this();
    assets->LoadAsync<engine::Template>(
        ResName,
        [self, mt, done = std::move(complete)](bool ok, std::shared_ptr<engine::Template> original) {
            auto model = self.lock();
            if (!ok || !original || !model) return;
            model->Build(original, mt);
            // Build returns nothing, so the view handle tells whether it succeeded; on failure
            // complete stays silent.
            if (model->SkeletonView && done) done(model->ModelObj.TryGet());
        },
        ResourceLoadFlag::Reference);
}

void SkeletonModel::Build(const std::shared_ptr<const engine::Template>& original, ModelType mt) {
    // The template's own name replaces the name used for loading. A template "knight" for unit 7
    // gives "knight#7", set early so that the error messages below can use ResName.
    ResName = original->Name();
    Name = ResName + "#" + std::to_string(UnitID);
    modelType = mt;
    engine::SceneObject* instance = engine::Instantiate(original);
    if (instance == nullptr) {
        FLogger::LogError("Instantiate " + ResName + " failed");
        return;
    }
    instance->SetName(Name);
    auto* view = instance->GetComponent<engine::SkeletonView>();
    if (view == nullptr || view->state() == nullptr) {
        // Such a model could neither animate nor raise events: it is not made.
        FLogger::LogError("SkeletonView is null in " + ResName);
        DestroyEffectObject(instance);
        return;
    }
    // Nothing is stored until the checks have passed, so a model with an object also has a view
    // and a state.
    ModelObj = instance;
    SkeletonView = view;
    SkeletonAnimState = view->state();
    // The listener holds a plain pointer to this model, so the subscription must end before the
    // model does.
    eventSubscription_ = SkeletonAnimState->Event.AddListener(
        [this](engine::TrackEntry&, const engine::SkeletonEvent& e) { SkeletonEvent(e); });
}

void SkeletonModel::Reset() {
    // PlaySpeed is left alone: it comes from the unit's config row, and a parked model is reused
    // only for the same unit id.
    PlaySpeedBackup = 1;
    CurAnimation.clear();
    if (engine::SkeletonView* view = SkeletonView.TryGet()) view->SetEnabled(true);
}

void SkeletonModel::Destroy() {
    // Unsubscribing first keeps events raised during the teardown from reaching the model.
    // Clearing the callback also frees whatever it captured.
    eventSubscription_.Unsubscribe();
    callback = nullptr;
    DestroyEffectObject(ModelObj.TryGet());
}

void SkeletonModel::Disable() {
    if (engine::Transform* t = GetTransform()) {
        // The object is moved under the cache node and not destroyed, so it can be shown again
        // after Reset.
        t->SetParent(SkeletonUnitRoot::Node(SkeletonUnitRoot::cachUnitNode), true);
    }
    if (engine::SkeletonView* view = SkeletonView.TryGet()) view->SetEnabled(false);
}

void SkeletonModel::SetVisible(bool flag) {
    if (engine::SkeletonView* view = SkeletonView.TryGet()) view->SetEnabled(flag);
}

engine::Transform* SkeletonModel::GetTransform() const {
    engine::SceneObject* obj = ModelObj.TryGet();
    return obj ? obj->GetTransform() : nullptr;
}

void SkeletonModel::SetParent(engine::Transform* parent) {
    if (engine::Transform* t = GetTransform()) t->SetParent(parent, true);
}

void SkeletonModel::SetPosition(engine::Vector3 pos) {
    if (engine::Transform* t = GetTransform()) t->SetLocalPosition(pos);
}

void SkeletonModel::SetScale(engine::Vector3 scale) {
    if (engine::Transform* t = GetTransform()) t->SetLocalScale(scale);
}

void SkeletonModel::SetRotation(engine::Quaternion rot) {
    if (engine::Transform* t = GetTransform()) t->SetLocalRotation(rot);
}

void SkeletonModel::SetAlpha(float alpha) {
    engine::SkeletonView* view = SkeletonView.TryGet();
    // Only the alpha changes; SetColor replaces all four channels.
    if (view != nullptr && view->skeleton() != nullptr) view->skeleton()->color.a = alpha;
}

void SkeletonModel::SetColor(engine::Color c) {
    engine::SkeletonView* view = SkeletonView.TryGet();
    if (view != nullptr && view->skeleton() != nullptr) view->skeleton()->color = c;
}

void SkeletonModel::SetTweenColor(engine::Color c) {
    engine::SceneObject* obj = ModelObj.TryGet();
    if (obj == nullptr) return;
    // The tween's functions capture the handle and not this model, so they may run after either is
    // gone. The getter then answers white and the setter does nothing.
    engine::Ref<engine::SkeletonView> view = SkeletonView;
    auto tween = engine::Tweens::To<engine::Color>(
        [view]() {
            engine::SkeletonView* v = view.TryGet();
            return v != nullptr && v->skeleton() != nullptr ? v->skeleton()->color : engine::Color::white;
        },
        [view](engine::Color value) {
            engine::SkeletonView* v = view.TryGet();
            if (v != nullptr && v->skeleton() != nullptr) v->skeleton()->color = value;
        },
        c, 1.0f);
    tween->SetTarget(obj);
    tween->Play();
}

void SkeletonModel::SetEffectInfo(const engine::Ref<engine::Transform>& tar, const engine::Ref<engine::Transform>& caster) {
    effectTarget = tar;
    effectCaster = caster;
}

void SkeletonModel::Play(int layer, const std::string& ainName, bool isLoop) {
    engine::SkeletonState* state = RestartSkeleton(SkeletonView.TryGet(), PlaySpeed);
    if (state == nullptr) return;
    // Taken again from the restart, so that the pointer matches the state now in use.
    SkeletonAnimState = state;
    try {
        SkeletonAnimState->SetAnimation(layer, ainName, isLoop);
    } catch (const std::exception&) {
        // An exception from starting the animation is logged with the model's name and does not
        // reach the caller.
        FLogger::LogError({engine::Boxed("Obj_name: "), engine::Boxed(Name)});
    }
}

void SkeletonModel::UnionPlay(int layer, const std::string& ainName1, bool isLoop1, const std::string& ainName2,
                              bool isLoop2, float delay) {
    engine::SkeletonState* state = RestartSkeleton(SkeletonView.TryGet(), PlaySpeed);
    if (state == nullptr) return;
    SkeletonAnimState = state;
    // The first animation starts now and the second is queued behind it on the same layer. There
    // is no catch here, so an exception reaches the caller.
    SkeletonAnimState->SetAnimation(layer, ainName1, isLoop1);
    SkeletonAnimState->AddAnimation(layer, ainName2, isLoop2, delay);
}

std::shared_ptr<T_cardactionResolve> SkeletonModel::Row() const { return CardActionRow(UnitID); }

void SkeletonModel::StartAtAttackSlot(const std::string& effectName) {
    engine::Transform* slot = SlotUtils::FindSlotTransform(GetTransform(), Slot::FX_Attact);
    if (slot == nullptr) return;
    VfxEffect = EffectManager::Instance().CreateEffectToModel(effectName, slot->Owner(), true, 1.0f, std::nullopt, 1.0f);
    // The stored handle is weak, so the effect is locked before use; it may be empty when none was
    // created.
    if (auto effect = VfxEffect.lock()) effect->Play(1, kAttackAnimation, 1.0f, false);
}

void SkeletonModel::SkeletonEvent(const engine::SkeletonEvent& e) {
    if (e.name == EVENT_ATTACK || e.name == EVENT_ATTACK_ALT) {
        // The callback hears 0 for an attack and 1 for a skill, even when the unit has no config
        // row.
        if (callback) callback(0);
        if (const auto row = Row()) StartAtAttackSlot(row->Sfx_nAMe());
        return;
    }
    if (e.name != EVENT_SKILL) return;
    if (callback) callback(1);
    const auto row = Row();
    if (!row) return;
    const int kind = row->Skill_vfx_type();
    // Kinds 0 to 3 play between the stored caster and target. Others, such as -1 or 4, play at the
    // attack slot and return before the scale and the sound are applied.
    if (kind < 0 || kind > 3) {
        StartAtAttackSlot(row->Skill_vfx());
        return;
    }
    VfxEffect = EffectManager::Instance().CreateEffectToModel(row->Skill_vfx(), effectTarget, effectCaster);
    auto effect = VfxEffect.lock();
    if (!effect) return;
    // The scale is stored in ten-thousandths: 15000 gives 1.5 on each axis.
    effect->SetScale(engine::Vector3::one * (static_cast<float>(row->Scaling()) / 10000.0f));
    effect->Play(1, kAttackAnimation, 1.0f, false);
    AudioPlayer::PlaySfx(ModelObj.TryGet(), row->Skill_sound());
}
