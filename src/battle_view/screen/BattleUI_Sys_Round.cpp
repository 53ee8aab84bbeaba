// The screen's side of one battle round: the round start with the last-rounds banner, the deploy
// countdown, the strike button that ends the local deployment, the end of the deploy phase and the strike
// clash animation.

#include <string>

#include "app/hooks/AppHook.h"
#include "app/hooks/GuideTypes.h"
#include "app/hooks/TutorialHooks.h"
#include "battle/BattleServices.h"
#include "battle_view/screen/BattleUI_Sys.h"
#include "battle_view/screen/BattleUI_SysViews.h"
#include "battlesession/BattleScreenSession.h"
#include "battlesession/BattleSystem.h"
#include "engine/animation/Animator.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/LanguageText.h"
#include "foundation/UIEventDefine.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/PopItem.h"

using battle_ui_views::ShowObject;

namespace battle_ui_sys_round_local {

// The bound is inclusive: 15.1 left starts the hint, 15.2 does not yet.
constexpr float kCountdownStart = 15.1f;
// Also inclusive: at 1.2 left the button still answers, at 1.1 it locks.
constexpr float kLastPressSeconds = 1.1f;
// One waiting tip per this many milliseconds.
constexpr std::int64_t kWaitingTipMs = 999;

// An unset reference, or an object without a Button, is passed over silently.
void SetStrikeButtonInteractable(const engine::Ref<engine::SceneObject>& strike, bool interactable) {
    const engine::SceneObject* o = strike.TryGet();
    if (auto* button = o ? o->GetComponent<engine::Button>() : nullptr) button->interactable = interactable;
}

// Runs from the last child to the first, so the indexes still to visit stay valid even if a
// destroyed child leaves the list at once.
void DestroyChildren(const engine::Ref<engine::UiRect>& area) {
    engine::UiRect* rect = area.TryGet();
    if (rect == nullptr) return;
    engine::Transform* node = rect->GetTransform();
    for (int i = node->ChildCount() - 1; i >= 0; --i) engine::SceneObject::Destroy(node->GetChild(i)->Owner());
}

}  // namespace battle_ui_sys_round_local

using namespace battle_ui_sys_round_local;

// Puts the screen back from the waiting and card change states, announces the round, and hands
// over to the session last, which opens the deploy phase on a screen that is already reset.
void BattleUI_Sys::HandleRoundStartPhase() {
    BattleState* state = State();
    if (state == nullptr) return;
    Record("HandleRoundStartPhase " + std::to_string(state->RoundNumber));
    // While this flag is set, a press on the strike button can be answered with a waiting tip
    // instead of a deployment.
    isWatitng = false;
    ServerCurrentRound = state->RoundNumber;
    if (engine::Text* note = m_enemyChangeCarding.TryGet()) {
        // Hides the label's parent, so the whole notice goes and not just its text.
        if (engine::Transform* parent = note->GetTransform()->Parent()) parent->Owner()->SetActive(false);
    }
    if (CardChangePanelShown) {
        HideCardChangePanel();
        if (engine::Transform* zone = HandCardsZone.TryGet()) zone->SetLocalPosition(engine::Vector3(0, 0, 0));
    }
    EventManager::Instance().Broadcast(UIEventDefine::UIBattleRoundStart, state->RoundNumber);
    // With MaxRounds 12, round 8 hides the hint; round 9 passes 12 - 9 = 3 to the text and round
    // 11 passes 1.
    if (state->RoundNumber >= state->MaxRounds - 3) {
        const std::string text = LanguageText(kLastRoundsKey, state->MaxRounds - state->RoundNumber);
        StartRoutine(popBanner(text));
        if (engine::Text* hint = FinalRoundText.TryGet()) hint->SetText(text);
        ShowObject(FinalRoundHint, true);
    } else {
        ShowObject(FinalRoundHint, false);
    }
    ShouldPromptReadyButton();
    // Phase 50; the first round lets the fake player greet.
    BattleScreenSession::BeginDeployPhase(*system_);
}

// Meant to be called again and again as DeployTimeLeft falls. CountdownHintShown lets the hint
// through once per deploy phase, while the lock below is applied on each call.
void BattleUI_Sys::StartDeployCountdown15s() {
    BattleState* state = State();
    if (state == nullptr) return;
    const float left = state->DeployTimeLeft;
    if (left > 1.0f && left <= kCountdownStart && !CountdownHintShown) {
        // Set before the button is looked at, so a hidden button uses up the phase's one effect,
        // and showing the button later does not bring it back.
        CountdownHintShown = true;
        const engine::SceneObject* strike = EndTurnButton.TryGet();
        if (strike != nullptr && strike->ActiveSelf()) Record("OnCountDownEffect");
    }
    if (left <= kLastPressSeconds) {
        EndTurnButtonEnabled = false;
        SetStrikeButtonInteractable(EndTurnButton, false);
    }
}

// The press passes several gates in order: the waiting tip, the phase, the tutorial, and last the
// choice between sending at once and asking first.
void BattleUI_Sys::ClickEndTrunBu() {
    BattleState* state = State();
    if (state == nullptr || system_ == nullptr) return;
    if (system_->fightType != 1 && system_->fightType != 2 && isWatitng) {
        // The monotonic clock: a time of day would give no tip again after midnight.
        const std::int64_t now = BattleScreenSession::MonotonicMs();
        // An empty time means no tip was given yet. After a tip at 5000 ms, a press at 5999 gives
        // none and one at 6000 does. A press that comes too soon falls through to the phase check
        // below.
        if (!watitngTime || now - *watitngTime > kWaitingTipMs) {
            watitngTime = now;
            const engine::SceneObject* original = popTips.TryGet();
            const engine::Transform* anchor = AnnouncementPos.TryGet();
            if (original != nullptr && anchor != nullptr) {
                // The copy goes under the anchor's parent with the anchor's local position and
                // scale, so it appears exactly where the anchor is.
                engine::SceneObject* tip = UITool::CreateObject(original, anchor->Parent());
                tip->GetTransform()->SetLocalPosition(anchor->LocalPosition());
                tip->GetTransform()->SetLocalScale(anchor->LocalScale());
                tip->SetActive(true);
                if (auto* pop = tip->GetComponent<PopItem>()) {
                    // The copy's own label; the original's pointer would name the original's.
                    engine::Transform* label = tip->GetTransform()->Find("Text");
                    pop->linktext = label ? label->Owner()->GetComponent<engine::Text>() : nullptr;
                    if (pop->linktext != nullptr) pop->linktext->SetText(LanguageText(kOpponentPreparingKey));
                }
            }
            return;
        }
    }
    if (state->CurrentPhase != GamePhase::DeployPhase || state->IsReplay) return;
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    BattleGuideHook* guide = system_->Services().GuideController();
    if (tutorial.HasTutorialForm() && guide != nullptr && guide->IsBattleGuide()) {
        // Until the tutorial allows the strike, the press has no effect at all.
        if (!tutorial.isCanUseVorn()) return;
        tutorial.DoGuide(GuideValue(ConditionType::StrikeClick), 0);
        guide->ClickEndTrunBu();
        // The permission is used up here, so a second press stops at the check above until the
        // tutorial grants it again.
        tutorial.isCanUseVorn(false);
        StrikeButtonFirstClick = false;
        system_->msgType.push_back(BattleScreenSession::kEndDeployCode);
        ShowWaitMask(true);
        return;
    }
    const engine::SceneObject* ready = ReadyHint.TryGet();
    // Any one of these sends without asking: the countdown has begun, the first-click flag is set,
    // the ready hint is visible, or the round's plan has an entry.
    if (CountdownHintShown || StrikeButtonFirstClick || (ready != nullptr && ready->ActiveSelf()) ||
        !system_->LocalPlayerData().RoundDeployPlan.empty()) {
        StrikeButtonFirstClick = false;
        EndTrun();
        return;
    }
    // Nothing planned while cards are payable and time is left: the player confirms first.
    ShowObject(ConfirmEndTurnWindow, true);
}

// Both the direct press and the confirm window end here. The card in use is let go before the
// deployment is handed over, and the confirm window is closed on either path.
void BattleUI_Sys::EndTrun() {
    if (system_ == nullptr) return;
    Record("EndTrun " + std::to_string(deploys.size()));
    UseCard(nullptr);
    const BattleGuideHook* guide = system_->Services().GuideController();
    if (guide != nullptr && guide->IsBattleGuide()) {
        // The scripted battle sends nothing: the tutorial plays the deployment.
        system_->msgType.push_back(BattleScreenSession::kEndDeployCode);
        ShowWaitMask(true);
    } else {
        BattleScreenSession::EndTrun(*system_, *this, deploys, send, BattleScreenSession::MonotonicMs());
    }
    ShowObject(ConfirmEndTurnWindow, false);
}

// The phase is read again because the window can stay open while the battle moves on.
void BattleUI_Sys::ConfirmEndTurn() {
    const BattleState* state = State();
    // A confirm that comes after the deploy phase ended would send a second deployment.
    if (state == nullptr || state->CurrentPhase != GamePhase::DeployPhase || state->IsReplay) {
        ShowObject(ConfirmEndTurnWindow, false);
        return;
    }
    EndTrun();
}

void BattleUI_Sys::CloseConfirmEndTurnWindow() { ShowObject(ConfirmEndTurnWindow, false); }

// Cleans up what belongs to the deploy phase before the session changes the phase: the card in
// use, both trigger hint areas and the clouds.
void BattleUI_Sys::EndDeployPhase() {
    BattleState* state = State();
    if (state == nullptr) return;
    Record("EndDeployPhase");
    EventManager::Instance().Broadcast(UIEventDefine::UIBattleStart);
    UseCard(nullptr);
    DestroyChildren(OwnTriggerEffectInfoArea);
    DestroyChildren(EnemyTriggerEffectInfoArea);
    if (engine::Animator* cloud = CloudAnimator.TryGet()) cloud->SetBool("HIDE", true);
    // Undoes the lock from the last second; otherwise the button would still be dead in the next
    // deploy phase.
    EndTurnButtonEnabled = true;
    SetStrikeButtonInteractable(EndTurnButton, true);
    // Phase 60 with PhaseElapsed 0, the countdown hint cleared and the strike button hidden.
    BattleScreenSession::EndDeployPhase(*system_, *this);
}

// Both arms get the same flag, so the two sides clash together.
void BattleUI_Sys::StartStrikeClashAnimation() {
    for (std::int32_t side : {0, 1}) SetArmAnimatorBool(side, "撞击中", true);
}

// A side outside the list or an arm that is not set is ignored, so callers need no check of their
// own.
void BattleUI_Sys::SetArmAnimatorBool(std::int32_t side, const std::string& parameter, bool value) {
    if (side < 0 || static_cast<std::size_t>(side) >= ArmAnimator.size()) return;
    if (engine::Animator* arm = ArmAnimator[static_cast<std::size_t>(side)].TryGet()) arm->SetBool(parameter, value);
}
