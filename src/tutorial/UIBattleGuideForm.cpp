/*
 * Six sprite markers under the form's root are looked up and hidden once at creation, and from
 * then on two bus events drive them. A hint number makes playGuide choose one marker or a pair,
 * and Pulse activates each, lists it in ShowObjs and returns its endless alpha loop. The loops are
 * kept in _NowSeq and _NowSeq1 so that later hints and the teardown can kill them. The finish
 * event hides what the latest hint listed. Handlers registered in OnCreated are removed in
 * OnDestroyed by the same event and method pairs.
 */
#include "tutorial/UIBattleGuideForm.h"

#include <string>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"

namespace battleguideform_detail {

// Gives an empty Ref when the root, the named child or its sprite renderer is absent, so the later
// TryGet calls simply skip that marker.
engine::Ref<engine::SpriteRenderer> Marker(engine::SceneObject* root, const std::string& name) {
    engine::Transform* node = root ? root->GetTransform()->Find(name) : nullptr;
    engine::SpriteRenderer* sprite = node ? node->Owner()->GetComponent<engine::SpriteRenderer>() : nullptr;
    return sprite ? engine::Ref<engine::SpriteRenderer>(sprite) : engine::Ref<engine::SpriteRenderer>();
}

void Hide(const engine::Ref<engine::SpriteRenderer>& marker) {
    if (engine::SpriteRenderer* m = marker.TryGet()) m->Owner()->SetActive(false);
}

void Kill(const std::shared_ptr<engine::Sequence>& seq) {
    if (seq) seq->Kill();
}

}  // namespace battleguideform_detail

namespace bgfd = battleguideform_detail;

void UIBattleGuideForm::OnCreated() {
    engine::SceneObject* root = Owner();
    Left_GreenVorn = bgfd::Marker(root, "Left_GreenVorn");
    Left_UpTip = bgfd::Marker(root, "Left_UpTip");
    Left_DownTip = bgfd::Marker(root, "Left_DownTip");
    Right_GreenVorn = bgfd::Marker(root, "Right_GreenVorn");
    Right_UpTip = bgfd::Marker(root, "Right_UpTip");
    Right_DownTip = bgfd::Marker(root, "Right_DownTip");
    for (auto* m : {&Left_GreenVorn, &Left_UpTip, &Left_DownTip, &Right_GreenVorn, &Right_UpTip, &Right_DownTip}) {
        bgfd::Hide(*m);
    }
    EventManager& bus = EventManager::Instance();
    bus.RegisterEventHandle(UIEventDefine::UIBattleGuide, Callback<std::int32_t>(this, &UIBattleGuideForm::playGuide));
    bus.RegisterEventHandle(UIEventDefine::UIFinishBattleGuide, Callback<>(this, &UIBattleGuideForm::FinishNowGuide));
}

void UIBattleGuideForm::OnDestroyed() {
    EventManager& bus = EventManager::Instance();
    // Removal builds a fresh Callback, so it has to name the same object and method as the
    // registration to match it.
    bus.UnRegisterEventHandle(UIEventDefine::UIBattleGuide, Callback<std::int32_t>(this, &UIBattleGuideForm::playGuide));
    bus.UnRegisterEventHandle(UIEventDefine::UIFinishBattleGuide, Callback<>(this, &UIBattleGuideForm::FinishNowGuide));
    // The loops are endless and do not finish by themselves, so they are ended together with the
    // form.
    bgfd::Kill(_NowSeq);
    bgfd::Kill(_NowSeq1);
}

std::shared_ptr<engine::Sequence> UIBattleGuideForm::Pulse(const engine::Ref<engine::SpriteRenderer>& marker) {
    // Made before the marker is checked, so callers get an empty sequence rather than null for an
    // unresolved marker, which is then not listed either.
    auto seq = engine::Tweens::Sequence();
    engine::SpriteRenderer* sprite = marker.TryGet();
    if (sprite == nullptr) return seq;
    ShowObjs.push_back(marker);
    sprite->Owner()->SetActive(true);
    // The getter and setter hold the Ref and resolve it on each call, so a tween that outlives its
    // sprite reads 1 and writes nothing.
    auto alpha = [marker](float to) {
        return engine::Tweens::To<float>(
            [marker] {
                engine::SpriteRenderer* s = marker.TryGet();
                return s ? s->color.a : 1.0f;
            },
            [marker](float a) {
                if (engine::SpriteRenderer* s = marker.TryGet()) s->color.a = a;
            },
            to, 1.0f);
    };
    seq->Append(alpha(0.5f));
    seq->Append(alpha(1.0f));
    seq->SetLoops(-1, engine::LoopType::Restart);
    seq->SetTarget(sprite);
    seq->Play();
    return seq;
}

void UIBattleGuideForm::playGuide(std::int32_t index) {
    // The list covers the latest hint only. After hints 2 and 3 it holds the two left tips, and a
    // number without a case, such as 7, leaves it empty.
    ShowObjs.clear();
    switch (index) {
        case 1:
            _NowSeq = Pulse(Left_GreenVorn);
            break;
        case 2:
            bgfd::Kill(_NowSeq);
            bgfd::Hide(Left_GreenVorn);
            _NowSeq = Pulse(Right_GreenVorn);
            break;
        case 3:
            bgfd::Kill(_NowSeq);
            bgfd::Hide(Left_GreenVorn);
            _NowSeq = Pulse(Left_UpTip);
            _NowSeq1 = Pulse(Left_DownTip);
            break;
        case 4:
            bgfd::Kill(_NowSeq);
            bgfd::Kill(_NowSeq1);
            bgfd::Hide(Left_GreenVorn);
            _NowSeq = Pulse(Right_UpTip);
            _NowSeq1 = Pulse(Right_DownTip);
            break;
        default:
            break;
    }
}

void UIBattleGuideForm::FinishNowGuide() {
    bgfd::Kill(_NowSeq);
    for (const auto& marker : ShowObjs) bgfd::Hide(marker);
    ShowObjs.clear();
}

void RegisterUIBattleGuideFormType() { SCREEN_TYPE(UIBattleGuideForm); }
