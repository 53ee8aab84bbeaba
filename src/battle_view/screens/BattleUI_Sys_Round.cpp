// The screen's side of one battle round: the round start with the last-rounds banner, the deploy
// countdown, the strike button that ends the local deployment, the end of the deploy phase and the strike
// clash animation.

#include <algorithm>
#include <string>

#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/hooks/GuideTypes.h"
#include "app/hooks/TutorialHooks.h"
#include "battle/BattleServices.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battle_view/screens/BattleUI_SysViews.h"
#include "battlesession/BattleScreenSession.h"
#include "battlesession/BattleSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonState.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "foundation/Callback.h"
#include "foundation/EventManager.h"
#include "foundation/LanguageText.h"
#include "foundation/Timer.h"
#include "foundation/TimerManager.h"
#include "foundation/UIEventDefine.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/PopItem.h"

using battle_ui_views::DestroyChildren;
using battle_ui_views::ShowObject;

namespace battle_ui_sys_round_local {

constexpr float kCountdownStart = 15.1f;
constexpr float kLastPressSeconds = 1.1f;
// One waiting tip per this many milliseconds.
constexpr std::int64_t kWaitingTipMs = 999;

void SetStrikeButtonInteractable(const engine::Ref<engine::SceneObject>& strike, bool interactable) {
    const engine::SceneObject* o = strike.TryGet();
    if (auto* button = o ? o->GetComponent<engine::Button>() : nullptr) button->interactable = interactable;
}

// Back to the setup pose with no track left, as a skeleton is before an animation starts from scratch.
engine::SkeletonState* ResetSkeleton(engine::SkeletonUi* skeleton) {
    if (skeleton == nullptr) return nullptr;
    if (engine::Skeleton* pose = skeleton->skeleton()) pose->SetToSetupPose();
    engine::SkeletonState* state = skeleton->AnimationState();
    if (state != nullptr) state->ClearTracks();
    return state;
}

// Shows the skeleton and plays the animation once from the setup pose; its state, to listen on (none without
// a skeleton or a state).
engine::SkeletonState* PlayFromSetupPose(engine::SkeletonUi* skeleton, const char* animation) {
    if (skeleton == nullptr) return nullptr;
    skeleton->SetEnabled(true);
    engine::SkeletonState* state = ResetSkeleton(skeleton);
    if (state != nullptr) state->SetAnimation(0, animation, false);
    return state;
}

// Scale 0 makes the skeleton invisible while its object stays active; scale 1 brings it back.
void SetScale(engine::SkeletonUi* skeleton, float scale) {
    if (skeleton != nullptr) skeleton->GetTransform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

}  // namespace battle_ui_sys_round_local

using namespace battle_ui_sys_round_local;

void BattleUI_Sys::HandleRoundStartPhase() {
    BattleState* state = State();
    if (state == nullptr) return;
    Record("HandleRoundStartPhase " + std::to_string(state->RoundNumber));
    // While this is set, a strike press outside fight types 1 and 2 ends in the waiting branch of
    // ClickEndTrunBu.
    isWatitng = false;
    ServerCurrentRound = state->RoundNumber;
    if (engine::Text* note = m_enemyChangeCarding.TryGet()) {
        if (engine::Transform* parent = note->GetTransform()->Parent()) parent->Owner()->SetActive(false);
    }
    if (CardChangePanelShown) {
        HideCardChangePanel();
        if (engine::Transform* zone = HandCardsZone.TryGet()) zone->SetLocalPosition(engine::Vector3(0, 0, 0));
    }
    EventManager::Instance().Broadcast(UIEventDefine::UIBattleRoundStart, state->RoundNumber);
    // With MaxRounds 12 the threshold is round 9: round 8 hides the hint, round 9 shows the text
    // with 3 and round 11 shows it with 1.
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
    PlayManaOrb("idle", false);
}

// Meant to be called repeatedly while the time runs down. CountdownHintShown lets the fuse start
// once per deploy phase, and it is raised before the button is looked at: if the button is hidden
// at that moment, no later call in the phase starts the fuse. The end of the deploy phase clears
// the flag.
void BattleUI_Sys::StartDeployCountdown15s() {
    BattleState* state = State();
    if (state == nullptr) return;
    const float left = state->DeployTimeLeft;
    if (left > 1.0f && left <= kCountdownStart && !CountdownHintShown) {
        CountdownHintShown = true;
        const engine::SceneObject* strike = EndTurnButton.TryGet();
        if (strike != nullptr && strike->ActiveSelf()) OnCountDownEffect();
    }
    // This method locks but does not unlock. The explosion still ends the turn after the lock,
    // because it calls ClickEndTrunBu directly and that method reads neither the flag nor the
    // button.
    if (left <= kLastPressSeconds) {
        EndTurnButtonEnabled = false;
        SetStrikeButtonInteractable(EndTurnButton, false);
    }
}

// Sorts a press by the first case that fits: waiting, no live deploy phase, tutorial, deployment
// at once, confirm window. The waiting test has to stay ahead of the phase test, since waiting
// also happens in other phases, where the press would otherwise return without a tip. The fuse's
// explosion comes through here too.
void BattleUI_Sys::ClickEndTrunBu() {
    BattleState* state = State();
    if (state == nullptr || system_ == nullptr) return;
    if (system_->fightType != 1 && system_->fightType != 2 && isWatitng) {
        // The monotonic clock: a time of day would give no tip again after midnight.
        const std::int64_t now = BattleScreenSession::MonotonicMs();
        // The first press has no stored time and gives a tip at once; after that 999 ms is too
        // early and 1000 ms is enough. Presses in between do not move the stored time, so fast
        // pressing cannot put off the next tip.
        if (!watitngTime || now - *watitngTime > kWaitingTipMs) {
            watitngTime = now;
            const engine::SceneObject* original = popTips.TryGet();
            const engine::Transform* anchor = AnnouncementPos.TryGet();
            if (original != nullptr && anchor != nullptr) {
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
        // The permission is good for one press: it is tested here and taken back below once the
        // press is reported, so another press does nothing until the tutorial grants it again.
        if (!tutorial.isCanUseVorn()) return;
        tutorial.DoGuide(GuideValue(ConditionType::StrikeClick), 0);
        guide->ClickEndTrunBu();
        tutorial.isCanUseVorn(false);
        StrikeButtonFirstClick = false;
        system_->msgType.push_back(BattleScreenSession::kEndDeployCode);
        ShowWaitMask(true);
        return;
    }
    const engine::SceneObject* ready = ReadyHint.TryGet();
    // One of these is enough to send without asking. The countdown has to be among them: the
    // explosion presses with possibly nothing planned, and the confirm window would then leave the
    // turn open.
    if (CountdownHintShown || StrikeButtonFirstClick || (ready != nullptr && ready->ActiveSelf()) ||
        !system_->LocalPlayerData().RoundDeployPlan.empty()) {
        StrikeButtonFirstClick = false;
        EndTrun();
        if (CountdownHintShown) OnEndBoomEffet();
        return;
    }
    // Nothing planned while cards are payable and time is left: the player confirms first.
    ShowObject(ConfirmEndTurnWindow, true);
}

// Has no phase check of its own. ClickEndTrunBu and ConfirmEndTurn test for a live deploy phase
// before they call it, and a new caller has to do the same. The confirm window is closed on both
// paths, whether or not it was open.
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

void BattleUI_Sys::EndDeployPhase() {
    BattleState* state = State();
    if (state == nullptr) return;
    Record("EndDeployPhase");
    EventManager::Instance().Broadcast(UIEventDefine::UIBattleStart);
    UseCard(nullptr);
    DestroyChildren(OwnTriggerEffectInfoArea);
    DestroyChildren(EnemyTriggerEffectInfoArea);
    if (engine::Animator* cloud = CloudAnimator.TryGet()) cloud->SetBool("HIDE", true);
    // Takes back the last-second lock, which would otherwise carry over into the next deploy
    // phase.
    EndTurnButtonEnabled = true;
    SetStrikeButtonInteractable(EndTurnButton, true);
    // Phase 60 with PhaseElapsed 0, the countdown hint cleared and the strike button hidden.
    BattleScreenSession::EndDeployPhase(*system_, *this);
}

void BattleUI_Sys::SetArmAnimatorBool(std::int32_t side, const std::string& parameter, bool value) {
    BattleBoardViews::SetArmAnimatorBool(BoardViews(), side, parameter, value);
}

// ---- The fuse ----

void BattleUI_Sys::OnCountDownEffect() {
    // The ticker is made once and kept for later fuses. It stays stopped until the "time_fx" event
    // starts it, and OnEndBoomEffet stops it again.
    if (!timer) {
        timer = TimerManager::Instance().NewTimer(kFuseTick, 0, true);
        timer->mTickHandler = Callback<>(engine::Ref<BattleUI_Sys>(this), &BattleUI_Sys::OnPlayTickSound);
    }
    if (isStartBoom) return;
    isStartBoom = true;
    engine::SkeletonState* state = PlayFromSetupPose(Boom.TryGet(), "idle");
    if (state == nullptr) return;
    const engine::Ref<BattleUI_Sys> self(this);
    // This listener sits on the state and not on one animation, so it also hears the events of
    // "in", which OnStartBoom plays after "idle".
    boomEvents_ = state->Event.AddListener(
        Callback<engine::TrackEntry&, const engine::SkeletonEvent&>(self, &BattleUI_Sys::OnFallDown));
    boomCompletions_ = state->Complete.AddListener(Callback<engine::TrackEntry&>(self, &BattleUI_Sys::OnStartBoom));
}

void BattleUI_Sys::OnStartBoom(engine::TrackEntry& /*entry*/) {
    // Dropped first, or the end of "in" would call this method again and restart the fuse.
    boomCompletions_.Unsubscribe();
    engine::SkeletonUi* boom = Boom.TryGet();
    engine::SkeletonState* state = ResetSkeleton(boom);
    if (state == nullptr) return;
    // The fuse reaches its end together with the deploy time.
    const BattleState* battle = State();
    const float left = battle != nullptr ? battle->DeployTimeLeft : kCountdownStart;
    // With 10 s left the track starts at 15 - 10 = 5 s. With 15.1 s left the difference is
    // negative and the track starts at 0.
    if (auto entry = state->SetAnimation(0, "in", false)) entry->SetTrackTime(std::max(0.0f, 15.0f - left));
    AppHook<AssetsHooks>::Current().PlayAmbient(boom->Owner(), kFuseLoopSound);
}

// The animation sets the pace: its named events bring the landing sound, the first click together
// with the ticker's start, and the explosion on the second skeleton.
void BattleUI_Sys::OnFallDown(engine::TrackEntry& /*entry*/, const engine::SkeletonEvent& e) {
    if (e.name == "attack_tx") {
        AppHook<AssetsHooks>::Current().PlayUI("BombFell");
    } else if (e.name == "time_fx") {
        AppHook<AssetsHooks>::Current().PlayUI("Clack");
        if (timer) timer->Start();
    } else if (e.name == "skill_fx") {
        boomEvents_.Unsubscribe();
        engine::SkeletonState* state = PlayFromSetupPose(BoomEffect.TryGet(), "attack");
        if (state == nullptr) return;
        boomEffectEvents_ = state->Event.AddListener(Callback<engine::TrackEntry&, const engine::SkeletonEvent&>(
            engine::Ref<BattleUI_Sys>(this), &BattleUI_Sys::OnPlayBoomSound));
    }
}

// The tips control ends the fuse from here, so up to one tick passes after its click, and that
// tick makes no sound. The flag is cleared afterwards, or the first tick of the next fuse would
// end that one too.
void BattleUI_Sys::OnPlayTickSound() {
    if (!isClickEndTrun) {
        AppHook<AssetsHooks>::Current().PlayUI("Clack");
        return;
    }
    OnEndBoomEffet();
    isClickEndTrun = false;
}

void BattleUI_Sys::OnPlayBoomSound(engine::TrackEntry& /*entry*/, const engine::SkeletonEvent& e) {
    if (e.name != "attack_tx") return;
    // One blast and one press per explosion, even if the event is raised again.
    boomEffectEvents_.Unsubscribe();
    AppHook<AssetsHooks>::Current().PlayUI("Blast");
    SetScale(Boom.TryGet(), 0);
    // The explosion presses the strike button: a turn with no input still ends.
    ClickEndTrunBu();
}

void BattleUI_Sys::OnClickTipsBut() { isClickEndTrun = true; }

// Puts the fuse out for a press, the explosion or the tips control, and sends nothing itself.
// isStartBoom lets it run once per fuse; a further call returns before it touches sound or tween.
void BattleUI_Sys::OnEndBoomEffet() {
    if (!isStartBoom) return;
    isStartBoom = false;
    if (timer) timer->Stop();
    AssetsHooks& audio = AppHook<AssetsHooks>::Current();
    audio.Stop(std::string("Sound/UI/Clack"));
    audio.Stop(std::string("Sound/UI/Blast"));
    audio.Stop(AudioTypeCode::Ambient);
    ShowObject(EndTurnButton, false);
    // Has to happen before "out" plays on the same state, or its events would reach the fuse's
    // handlers.
    boomEvents_.Unsubscribe();
    boomCompletions_.Unsubscribe();
    if (engine::SkeletonUi* boom = Boom.TryGet()) {
        // Bound to the fuse, so the fade dies with the view.
        const engine::Ref<engine::SkeletonUi> fuse(boom);
        const engine::Ref<engine::SkeletonUi> blast = BoomEffect;
        engine::Tweens::ColorTo(boom, engine::Color(1, 1, 1, 0), kFuseFadeSeconds)
            ->SetEase(engine::Ease::OutExpo)
            .SetUpdate(true)
            .OnComplete([fuse, blast] {
                if (engine::SkeletonUi* f = fuse.TryGet()) {
                    // OnPlayBoomSound may have left the fuse at scale 0, and the fade took its
                    // opacity; both are restored for the next fuse.
                    SetScale(f, 1);
                    f->SetColor(engine::Color(1, 1, 1, 1));
                    if (engine::SkeletonState* state = ResetSkeleton(f)) state->SetAnimation(0, "out", false);
                }
                SetScale(blast.TryGet(), 1);
            });
    }
    SetScale(BoomEffect.TryGet(), 0);
}
