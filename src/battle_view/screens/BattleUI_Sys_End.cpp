// The controller's end of the battle: the lives on the player panels, the losing strike's destruction,
// the victory and defeat displays with their end screens, leaving the battle for the lobby, and the
// reconnection request and the player-level display that nothing of the client calls.

#include <algorithm>
#include <string>

#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/lobby/LobbyNeighbours.h"
#include "app/player/Player.h"
#include "battle/BattleRecords.h"
#include "battle/BattleScreenRules.h"
#include "battle/BattleServices.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/hand/BattleUI_HandCard.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battle_view/screens/BattleUI_SysViews.h"
#include "battlesession/BattleScreenSession.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "config/SrcFactory.h"
#include "config/tables/PlayerTables.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonState.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Errors.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/Callback.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/kit/io/BinaryReader.h"
#include "foundation/kit/io/Stream.h"
#include "foundation/LanguageText.h"
#include "foundation/Timer.h"
#include "foundation/UIEventDefine.h"
#include "ui/framework/UIManagement.h"

using battle_ui_views::ShowObject;

namespace battle_ui_sys_end_local {

// The older link's entry into a room.
constexpr std::int32_t kC2S_EnterRoom = 10002;
// The last tutorial step that still hides the defeat screen's help.
constexpr std::int32_t kLoseHelpGuideStep = 62;

// The end screen's own back-key entry, made once and kept; its close action leaves the battle.
void RegisterCloseWindow(BattleUI_Sys& screen, engine::SceneObject* window, engine::Ref<UIManagement>& kept) {
    // A filled reference means the entry exists already, so showing the same end screen again adds
    // no second one.
    if (window == nullptr || kept.TryGet() != nullptr) return;
    UIManagement* management = window->GetComponent<UIManagement>();
    if (management == nullptr) management = window->AddComponent<UIManagement>();
    kept = management;
    management->SetOpenAction(Callback<>(engine::Ref<BattleUI_Sys>(&screen), &BattleUI_Sys::ReturnToMenu));
}

// "in" once on track 0; its completion hands over to the screen's end handler.
void PlayIn(BattleUI_Sys& screen, engine::SkeletonUi* skeleton, void (BattleUI_Sys::*onEnd)(engine::TrackEntry&)) {
    // Without a skeleton, a state or a track entry nothing plays, and the idle loop does not
    // follow either, since only the completion of "in" starts it.
    engine::SkeletonState* state = skeleton ? skeleton->AnimationState() : nullptr;
    if (state == nullptr) return;
    auto entry = state->SetAnimation(0, "in", false);
    if (!entry) return;
    const engine::Ref<BattleUI_Sys> self(&screen);
    // The listener sits on this one track entry, not on the whole state, so the looping "idle"
    // that follows does not call the end handler again. The subscription is handed to the screen.
    screen.Own(entry->Complete.AddListener(Callback<engine::TrackEntry&>(self, onEnd)));
}

void PlayIdle(engine::SkeletonUi* skeleton) {
    // The idle animation takes over track 0 from "in" and loops.
    if (engine::SkeletonState* state = skeleton ? skeleton->AnimationState() : nullptr) state->SetAnimation(0, "idle", true);
}

}  // namespace battle_ui_sys_end_local

using namespace battle_ui_sys_end_local;

// ---- Lives ----

void BattleUI_Sys::UpdatePlayerHealthBars() {
    // Both lives are read before either panel is written, so the bars and the log line show the
    // same pair of values.
    BattleState* state = State();
    if (state == nullptr) return;
    const std::int32_t own = system_->LocalPlayerData().Life();
    const std::int32_t opponent = system_->OpponentPlayerData().Life();
    if (engine::Text* bar = P1BloodBar.TryGet()) bar->SetText(std::to_string(own));
    if (engine::Text* bar = P2BloodBar.TryGet()) {
        // The tutorial pauses on the opponent's first hurt it shows.
        BattleGuideHook* guide = system_->Services().GuideController();
        // The comparison uses the text still on the bar, so it has to come before SetText. With
        // "20" shown and a life of 17 the guide is told; on the next refresh at 17 the texts match
        // and it is not.
        if (bar->GetText() != std::to_string(opponent) && guide != nullptr && guide->IsBattleGuide()) {
            guide->SetHurtSnspend(true);
        }
        bar->SetText(std::to_string(opponent));
    }
    state->Logdebug("收到部署 刷新血量  ==========   【自己】 ======  ", own, "=====  【对手】 ====  ", opponent);
}

// ---- The end displays ----

void BattleUI_Sys::ShowVictory() { StartRoutine(EndRoutine(true)); }

// The defeat runs as a routine of the screen just as the victory does, so StopAllRoutines in
// ReturnToMenu ends it even during its wait.
void BattleUI_Sys::ShowDefeat() { StartRoutine(EndRoutine(false)); }

// Runs in two stages. The settings button goes and the final hint appears at once; then
// BeginBattleEnd must agree, and only after two seconds does the end screen come up. When it
// declines or there is no system, the routine stops before the sound and the end screen.
engine::Routine BattleUI_Sys::EndRoutine(bool won) {
    if (engine::Button* settings = SettingsPanel.TryGet()) settings->Owner()->SetActive(false);
    if (engine::Text* hint = FinalRoundText.TryGet()) hint->SetText(LanguageText(kFinalRoundKey));
    ShowObject(FinalRoundHint, true);
    // The phase, the broken strike and the reason's pop or centre tip.
    if (system_ == nullptr || !BattleScreenSession::BeginBattleEnd(*system_, *this, won)) co_return;
    co_await engine::Seconds{2};

    AppHook<AssetsHooks>::Current().PlayUI(won ? "Victory" : "Defeat");
    engine::Ref<engine::SceneObject>& screen = won ? VictoryScreen : DefeatScreen;
    ShowObject(screen, true);
    // Each end screen keeps its own entry, so a victory and a defeat window do not share one.
    RegisterCloseWindow(*this, screen.TryGet(), won ? winMent : loseMent);
    if (!won) {
        // The system is tested again because two seconds have passed since the check before the
        // wait.
        if (system_ != nullptr) system_->isFail = false;
        TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
        // All three conditions must hold for the tutorial to hide the help: step 61 still hides
        // it, step 62 no longer does.
        const bool guiding =
            tutorial.HasTutorialForm() && tutorial.isGuide() && tutorial.GuideId() < kLoseHelpGuideStep;
        const bool meteorBout =
            GameCenter::gameMainSystem && GameCenter::gameMainSystem->PreBattlePage == PreBattlePageKind::MeteorBout;
        ShowObject(LoseHelp, !guiding && !meteorBout);
        PlayIn(*this, m_failSkeleton.TryGet(), &BattleUI_Sys::Fail_AnimationState_End);
        // The defeat ends here; the reason texts below belong to the victory screen alone.
        co_return;
    }
    PlayIn(*this, m_winSkeleton.TryGet(), &BattleUI_Sys::Win_AnimationState_End);
    // The key stays null for a reason not listed in the switch, and the victory text then keeps
    // what it already shows.
    const char* key = nullptr;
    switch (EndReason) {
        case GameOverReason::OpponentDisconnected: key = "brul_对手掉线"; break;
        case GameOverReason::PlayerSurrendered: key = "brul_对手投降"; break;
        case GameOverReason::RoundLimit: key = "brul_生命高的玩家获胜"; break;
        case GameOverReason::DrawRandomWinner:
        case GameOverReason::RoundLimitDrawRandomWinner: key = "brul_最终回合生命相同"; break;
        default: break;
    }
    if (engine::Text* text = VictoryScreenText.TryGet(); text != nullptr && key != nullptr) {
        text->SetText(LanguageText(key));
    }
}

void BattleUI_Sys::Win_AnimationState_End(engine::TrackEntry&) { PlayIdle(m_winSkeleton.TryGet()); }

void BattleUI_Sys::Fail_AnimationState_End(engine::TrackEntry&) { PlayIdle(m_failSkeleton.TryGet()); }

// ---- Leaving ----

void BattleUI_Sys::ReturnToMenu() {
    // Leaving happens once. The flag is set before the work begins, so a second request, or one
    // raised during the teardown, returns at once.
    if (left_) return;
    left_ = true;
    // The manager drops a dead ticker in its next pass.
    if (timer) timer->SetDead();
    AppHook<AssetsHooks>::Current().Stop(AudioTypeCode::Music);
    BattleState* state = State();
    // Read before the state is reset and the lobby takes over, because the answer is still needed
    // near the end.
    const bool replay = state != nullptr && state->IsReplay;
    if (system_ != nullptr) {
        if (system_->State) system_->State->ReconnectInit();
        system_->msgType.clear();
    }
    ShowObject(lvObj, false);
    // Handlers and routines are stopped before the lobby is called, so no event and no waiting
    // EndRoutine or ShowExp resumes on a view that is being destroyed.
    UnregisterHandlers();
    StopAllRoutines();
    Player::IsInBattle = false;
    // Without a system the view's own cleanup above is still done, but there are no services to
    // notify.
    if (system_ == nullptr) return;
    system_->Services().IsInBattle(false);
    // The video screen is requested before ExitBattle, which has to stay the last call.
    if (replay) EventManager::Instance().Broadcast(UIEventDefine::UIOpenBattleVideo);
    // The lobby destroys this view; nothing of it is used after this call.
    system_->Services().ExitBattle();
}

// Resets the local state first and then asks to enter the room over the older link. Without a link
// only the reset takes place.
void BattleUI_Sys::BeginReconnect() {
    if (system_ != nullptr && system_->State) system_->State->ReconnectInit();
    if (LobbyOlderLink* link = AppHook<LobbyNeighbours>::Current().GSLink()) link->SendMsg(kC2S_EnterRoom, 1);
}

// Rebuilds the current round from the saved record in a set order: both sides' mana, the round's
// maximum, the burned card, then the plans. The saved mana is the amount before the burn and the
// plans are counted, so each is applied on top of it here.
void BattleUI_Sys::ReconnectInitBattlefield(const BattlefieldState& saved) {
    BattleState* state = State();
    if (state == nullptr || !saved.ReconnectInfo) return;
    const ReconnectInfo& info = *saved.ReconnectInfo;
    playBattleData* side0 = BattleScreenRules::SidePlayer(*state, 0);
    playBattleData* side1 = BattleScreenRules::SidePlayer(*state, 1);
    // The saved values belong to sides 0 and 1, not to the local player and the opponent, so they
    // are assigned by side; LocalPlayerData then picks the right one.
    if (side1 != nullptr) side1->SetRemainingMana(info.p1Mana);
    if (side0 != nullptr) side0->SetRemainingMana(info.p0Mana);
    state->HasCardChangePhase = saved.HasCardChangePhase;
    playBattleData& local = system_->LocalPlayerData();
    // The maximum must be taken before the adjustments below. With 5 saved, a burned card and one
    // plan of cost 3, the maximum is 5 while the remaining mana goes to 6 and ends at 3.
    RoundMaxMana = local.RemainingMana();
    if (info.BurnedCardThisRound) {
        // Burning a card is worth one mana in its round, which the saved amount does not include.
        local.SetRemainingMana(local.RemainingMana() + 1);
        local.RoundBurnedCard = info.BurnedCardThisRound;
    }
    if (!info.DeploymentThisRound.empty()) {
        // The whole list is taken over first. A plan whose card has no view or whose cell is off
        // the board stays in it, but is neither drawn nor charged.
        local.RoundDeployPlan = info.DeploymentThisRound;
        for (const CardUsePlan& plan : info.DeploymentThisRound) {
            BattleUI_HandCard* view = HandView(plan.CardGuid, 0);
            if (view == nullptr) {
                FLogger::LogError("BattleUI_Sys::ReconnectInitBattlefield: card " + std::to_string(plan.CardGuid) +
                                  " has no hand view; its plan is not shown");
                continue;
            }
            // A cell off the board is refused with its own line.
            BattleCell* cell = CellsGird.At(plan.PosX, plan.PosY);
            if (cell == nullptr) continue;
            const std::int32_t cost = view->Card ? view->Card->ActualCost() : 0;
            // The result is held at zero, so 2 mana left and a cost of 3 gives 0 rather than -1.
            local.SetRemainingMana(std::max(0, local.RemainingMana() - cost));
            // The link is made from both ends: the cell draws the card, and the view remembers the
            // cell, which later lets it be moved or taken back.
            cell->CreateDeployCardUi(engine::Ref<BattleUI_HandCard>(view));
            view->SetDeployed(cell);
        }
    }
    ShowEndTurnButton(true);
}

// ---- The player level after a battle ----

void BattleUI_Sys::OnChangeHead(Common::Stream& stream) {
    std::int32_t exp = 0;
    // The stream must hold one 32-bit integer. If it ends early, the error is logged and no award
    // is shown or saved. The value is copied into the routine, which therefore does not need the
    // stream after this call.
    try {
        Common::BinaryReader reader(stream);
        exp = reader.ReadInt32();
    } catch (const engine::EndOfStreamError&) {
        FLogger::LogError("BattleUI_Sys::OnChangeHead: the stream holds no experience value");
        return;
    }
    StartRoutine(ShowExp(exp));
}

// Finish handler of the vitality gain's movement, attached by ShowExp. It hides the object and
// removes itself, so that the next award does not find an older handler still attached.
void BattleUI_Sys::OnHideStrength() {
    engine::PositionTweener* tween = strengthTween.TryGet();
    if (tween == nullptr) return;
    tween->Owner()->SetActive(false);
    tween->SetEnabled(false);
    // The callback must name the same target and method as the one ShowExp added, or the removal
    // would not match it.
    tween->RemoveOnFinished(Callback<>(engine::Ref<BattleUI_Sys>(this), &BattleUI_Sys::OnHideStrength));
}

// Finish handler of the level-up text, attached to the scale tween only. It also stops the fade,
// which has no handler of its own, and then detaches itself like OnHideStrength.
void BattleUI_Sys::OnEffectText() {
    if (engine::Text* text = effectText.TryGet()) text->Owner()->SetActive(false);
    if (engine::AlphaTweener* alpha = effectAlpha.TryGet()) alpha->SetEnabled(false);
    engine::ScaleTweener* tween = effectTween.TryGet();
    if (tween == nullptr) return;
    tween->SetEnabled(false);
    tween->RemoveOnFinished(Callback<>(engine::Ref<BattleUI_Sys>(this), &BattleUI_Sys::OnEffectText));
}

// Applies the award to the saved player first, then shows it: level, experience and vitality are
// final before the slider starts to count. Stopping the routine during the count therefore loses
// only the animation, while stopping it in the opening waits leaves the award unapplied.
engine::Routine BattleUI_Sys::ShowExp(std::int32_t exp) {
    const engine::SceneObject* victory = VictoryScreen.TryGet();
    // When the victory screen is not up, the display starts after 1.3 seconds instead of 1.
    if (victory == nullptr || !victory->ActiveSelf()) co_await engine::Seconds{0.3f};
    co_await engine::Seconds{1};

    PlayerSaveData* save = Player::SaveData.get();
    const auto& table = SrcFactory::t_expContainer;
    // An empty table has to be caught here, since the first and last rows are read right after.
    if (save == nullptr || !table || table->GetList().empty()) {
        // Without levels there is nothing to count against: the saved values stay.
        FLogger::LogError("BattleUI_Sys::ShowExp: no player record or no t_exp rows; nothing shown");
        co_return;
    }
    const auto& rows = table->GetList();
    const auto& first = *rows.front();
    const auto& last = *rows.back();
    // The row of the current level when it lies between the first and the last; a level without a row
    // changes nothing.
    const T_expBean* current = nullptr;
    const T_expBean* next = nullptr;
    // The last level is left out on purpose of the range. With rows for levels 1 to 30, levels 1
    // to 29 are looked up here, level 0 takes the first branch below, and 30 or more takes the
    // last one.
    if (save->Level >= first.Lv() && save->Level < last.Lv()) {
        for (std::size_t at = 0; at < rows.size() && current == nullptr; ++at) {
            if (rows[at]->Lv() != save->Level) continue;
            current = rows[at].get();
            // The next row is simply the neighbour in the list, so the rows have to be in
            // ascending level order.
            next = at + 1 < rows.size() ? rows[at + 1].get() : current;
        }
        if (current == nullptr) {
            FLogger::LogError("BattleUI_Sys::ShowExp: no t_exp row for level " + std::to_string(save->Level));
            // The return comes before the experience is added, so a gap in the table leaves the
            // record untouched.
            co_return;
        }
    }
    save->Exp += exp;
    bool raised = false;
    std::int32_t maximum = 0;
    std::int32_t gain = 0;
    // Below the first row, that row gives the threshold, the maximum and the vitality gain. With a
    // threshold of 100, a total of 120 raises the level and leaves 20, shown as 20/100.
    if (save->Level < first.Lv()) {
        if (save->Exp >= first.Exp()) {
            ++save->Level;
            save->Exp = std::max(0, save->Exp - first.Exp());
            raised = true;
            EventManager::Instance().Broadcast(UIEventDefine::UIChangePlayerLv, save->Level);
        }
        gain = first.Spirit();
        maximum = first.Exp();
    } else if (current != nullptr) {
        // One award raises the level by at most one. With 80 held, 50 gained and 100 needed, the
        // level goes up, 30 remains and the maximum becomes the next row's.
        if (save->Exp >= current->Exp()) {
            ++save->Level;
            save->Exp = std::max(0, save->Exp - current->Exp());
            raised = true;
            maximum = next->Exp();
        } else {
            maximum = current->Exp();
        }
        // The gain comes from the row of the level held before any raise, and is given whether or
        // not the level changed.
        gain = current->Spirit();
        EventManager::Instance().Broadcast(UIEventDefine::UIChangePlayerLv, save->Level);
    } else {
        // At the last level or beyond, level and experience are pinned to the last row, so the
        // text shows a full bar and further awards change only the vitality.
        save->Level = last.Lv();
        save->Exp = last.Exp();
        maximum = last.Exp();
        gain = last.Spirit();
    }
    save->Vitality += gain;
    if (engine::Text* text = strengthText.TryGet()) text->SetText("+" + std::to_string(gain));
    const engine::Ref<BattleUI_Sys> self(this);
    if (engine::PositionTweener* tween = strengthTween.TryGet()) {
        tween->Owner()->SetActive(true);
        // Added anew for each showing, which is why OnHideStrength has to remove it when the
        // movement ends.
        tween->AddOnFinished(Callback<>(self, &BattleUI_Sys::OnHideStrength));
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    AppHook<PveHooks>::Current().RefreshGold();
    const std::string level = "LV " + std::to_string(save->Level);
    if (engine::Text* text = lvText.TryGet()) text->SetText(level);
    // The level-up text and its two tweens play only when this award raised the level; otherwise
    // just the plain level label is refreshed.
    if (engine::Text* text = effectText.TryGet(); text != nullptr && raised) {
        text->SetText(level);
        text->Owner()->SetActive(true);
        if (engine::ScaleTweener* tween = effectTween.TryGet()) {
            tween->AddOnFinished(Callback<>(self, &BattleUI_Sys::OnEffectText));
            tween->ResetToBeginning();
            tween->PlayForward();
        }
        if (engine::AlphaTweener* alpha = effectAlpha.TryGet()) {
            alpha->ResetToBeginning();
            alpha->PlayForward();
        }
    }
    // The numbers show the final experience at once, while the slider below climbs towards it.
    if (engine::Text* text = sliderText.TryGet()) text->SetText(std::to_string(save->Exp) + "/" + std::to_string(maximum));
    // Without a level change the count starts at the old experience: at 70 after an award of 20,
    // with a maximum of 100, the slider goes from 0.51 to 0.70 in 20 steps, about one second.
    float shown = static_cast<float>(std::max(0, save->Exp - exp));
    // An award of zero or less skips the loop and leaves the slider where it is.
    for (std::int32_t i = 0; i < exp; ++i) {
        shown += 1;
        // The slider is looked up again at each step because it may be gone after a wait, and the
        // maximum is checked to avoid dividing by zero.
        if (engine::Slider* slider = lvSlider.TryGet(); slider != nullptr && maximum > 0) slider->SetValue(shown / maximum);
        co_await engine::Seconds{0.05f};
    }
}
