/*
 * Turns a tap into a single claim message and plays the burst when the vitality event arrives.
 * OnCreated subscribes PlayGainVitality, and that event alone drives the burst, not OnClick.
 * PlayGainVitality stores the bonus in `value`, updates the campaign's balloon count and starts
 * the PlayBonusVitality routine, whose last tween calls Destroy.
 */
#include "app/profile/Balloon.h"

#include <string>

#include "app/hooks/AppHook.h"
#include "app/hooks/PveHooks.h"
#include "app/player/PlayerRulesHooks.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "config/SrcFactory.h"
#include "engine/animation/Animator.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"
#include "protocol/records/RewardRecords.h"
#include "protocol/vitality/VitalityMessages.h"

namespace balloondetail {

// Without loaded client game data, a default-constructed MiscGameData supplies the amount.
std::int32_t BalloonAmount() {
    if (GameDatas::clientGameData) return GameDatas::clientGameData->VitalityBalloonAmount;
    return MiscGameData{}.VitalityBalloonAmount;
}

}  // namespace balloondetail

void Balloon::RegisterTypes() {
    SCREEN_TYPE(Balloon) SCREEN_METHODS(Balloon, OnClick);
}

void Balloon::OnCreated() {
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UIBalloonVitality, Callback<std::int32_t>(engine::Ref<Balloon>(this), &Balloon::PlayGainVitality));
}

void Balloon::OnDestroyed() { Unregister(); }

// No handle is kept from OnCreated. The callback is built again from the same object and method,
// so both places must name the same pair for the removal to match.
void Balloon::Unregister() {
    EventManager::Instance().UnRegisterEventHandle(
        UIEventDefine::UIBalloonVitality, Callback<std::int32_t>(engine::Ref<Balloon>(this), &Balloon::PlayGainVitality));
}

void Balloon::OnClick() {
    if (isLink) return;
    isLink = true;
    Networker::Instance().SendMessage(ReqGetVitalityBalloonMessage(), ReqGetVitalityBalloonMessage::ID);
}

void Balloon::PlayGainVitality(std::int32_t) {
    const auto& buffs = AppHook<PlayerRulesHooks>::Current().BuffMap();
    std::shared_ptr<BuffInfo> buff;
    buffs.TryGetValue(kBonusBuffId, buff);
    if (const auto& table = SrcFactory::t_toolsbufContainer) {
        if (auto row = table->GetBean(kBonusToolsbufRow)) {
            const auto& effects = row->BuffEffectList();
            // An effect is read as {kind, amount} and only the row's first one counts: {{1, 4},
            // {1, 9}} gives 4. Another kind, a shorter effect or a missing row leaves `value` as
            // it was, 0 on a new balloon.
            if (!effects.empty() && effects[0].size() >= 2 && effects[0][0] == 1) value = effects[0][1];
        }
    }
    PveHooks& pve = AppHook<PveHooks>::Current();
    pve.RefreshGold();
    if (pve.BalloonNum() > 0) pve.BalloonNum(pve.BalloonNum() - 1);
    // An inactive balloon skips the animation, and with it Destroy, but the refresh and the count
    // above still happen.
    if (Owner()->ActiveInHierarchy()) {
        StartRoutine(PlayBonusVitality(balloondetail::BalloonAmount(), buff ? buff->Num() : 0));
    }
}

// secondPower only decides whether the second number plays. The figure shown is `value`, so three
// stacks of a bonus of 4 still show "+4".
engine::Routine Balloon::PlayBonusVitality(std::int32_t firstPower, std::int32_t secondPower) {
    co_await engine::Seconds{0.5f};
    // The tween callbacks capture this Ref and not a bare `this`, since the balloon may be gone by
    // the time a tween finishes.
    engine::Ref<Balloon> self(this);
    if (engine::PositionTweener* tween = tweenPos1.TryGet()) {
        tween->Owner()->SetActive(true);
        tween->SetEnabled(true);
        tween->PlayForward();
    }
    if (engine::Text* text = powerText1.TryGet()) text->SetText("+" + std::to_string(firstPower));
    if (engine::SceneObject* ball = ballPic.TryGet()) ball->SetActive(false);
    if (engine::Image* image = pic.TryGet()) image->color = engine::Color(1, 1, 1, 1);
    if (engine::Animator* burst = anim.TryGet()) {
        burst->Owner()->SetActive(true);
        burst->SetEnabled(true);
        engine::SceneObject::Destroy(burst->Owner(), 1.0f);
    }
    // Without the bonus the first tween ends the balloon. With it the first tween gets no such
    // callback, so the balloon lasts until the second number, started 1.5 seconds after the event,
    // has finished moving.
    if (secondPower < 1) {
        if (engine::PositionTweener* tween = tweenPos1.TryGet()) {
            tween->SetOnFinished([self] {
                if (Balloon* balloon = self.TryGet()) balloon->Destroy();
            });
        }
        co_await engine::Seconds{1.0f};
        co_return;
    }
    co_await engine::Seconds{1.0f};
    if (engine::Text* text = powerText2.TryGet()) text->SetText("+" + std::to_string(value));
    if (engine::PositionTweener* tween = tweenPos2.TryGet()) {
        tween->Owner()->SetActive(true);
        tween->SetEnabled(true);
        tween->PlayForward();
        tween->SetOnFinished([self] {
            if (Balloon* balloon = self.TryGet()) balloon->Destroy();
        });
    }
}

void Balloon::Destroy() {
    Unregister();
    AppHook<PveHooks>::Current().RefreshGold();
    engine::SceneObject::Destroy(Owner());
}
