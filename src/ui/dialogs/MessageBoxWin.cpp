/*
 * Shows either a message with buttons or a vitality notice that a timer keeps up to date. Each
 * ShowMessage overload fills in the texts, attaches the caller's actions and sets its own back-key
 * callback; OnEnabled then adds the close listener behind those actions. `action` holds what the
 * back key runs for an ordinary message, and `timer` exists only for the notice. Closing and
 * destruction both stop the timer.
 */
#include "ui/dialogs/MessageBoxWin.h"

#include <exception>

#include "engine/console/Console.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Errors.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "foundation/TimerManager.h"
#include "ui/dialogs/MessageBoxParts.h"
#include "ui/framework/UIManagement.h"
#include "ui/hooks/PveUiHooks.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace {

// The second argument is the text for a failure that carries no message of its own.
std::string FailureText(const std::exception_ptr& failure) { return engine::WhatOf(failure, "unknown failure"); }

// Both buttons sit on the same row at y = -100, so only x varies.
void Place(const engine::Ref<engine::Button>& button, float x) {
    if (engine::Button* b = button.TryGet()) b->GetTransform()->SetLocalPosition(engine::Vector3(x, -100, 0));
}

// The lone OK button: the caller's action (also the back key's) and the label.
void ArmLoneOk(MessageBoxWin& box, const Callback<>& onOkEvent, const std::string& okInfo) {
    messagebox::ShowButtons(MessageBoxButtonChoice::Ok, box.okBtn, box.okBtn2, box.cancelBtn);
    // Without an action, `action` keeps its value and the button gets only the close listener from
    // OnEnabled.
    if (onOkEvent) {
        messagebox::AddAction(box.okBtn2, onOkEvent);
        box.action = onOkEvent;
    }
    messagebox::SetLabel(box.okBtn2, okInfo, messagebox::kOkKey);
}

}  // namespace

// Sets no callback yet, because the two ShowMessage overloads install different ones.
void MessageBoxWin::OnCreated() { messagebox::EnsureManagement(*this, m_UIment); }

void MessageBoxWin::OnEnabled() {
    if (shownOnce_) return;
    shownOnce_ = true;
    // After the caller's actions, so a press runs the caller's action first.
    Callback<> close(engine::Ref<MessageBoxWin>(this), &MessageBoxWin::CloseWin);
    messagebox::AddAction(okBtn, close);
    messagebox::AddAction(okBtn2, close);
    messagebox::AddAction(cancelBtn, close);
}

void MessageBoxWin::OnDestroyed() { StopTimer(); }

void MessageBoxWin::ShowMessage(const std::string& titleInfo, const std::string& messageInfo, bool isWarning,
                                MessageBoxButtonChoice mode, Callback<> onOkEvent, Callback<> onCancelEvent,
                                const std::string& OKInfo, const std::string& cancelInfo, bool isChange) {
    messagebox::SetKeyText(title, titleInfo, false);
    messagebox::SetKeyText(message, messageInfo, true);
    switch (mode) {
        case MessageBoxButtonChoice::OkAndCancel:
            messagebox::ShowButtons(mode, okBtn, okBtn2, cancelBtn);
            // OK stands at x = -120 and cancel at 120; `isChange` swaps the two sides.
            Place(okBtn, isChange ? 120.0f : -120.0f);
            Place(cancelBtn, isChange ? -120.0f : 120.0f);
            messagebox::AddAction(okBtn, onOkEvent);
            // With no cancel action, `action` stays unset on a new box and the back key merely
            // closes it, even if an OK action was given.
            if (onCancelEvent) {
                messagebox::AddAction(cancelBtn, onCancelEvent);
                action = onCancelEvent;
            }
            messagebox::SetLabel(okBtn, OKInfo, messagebox::kOkKey);
            messagebox::SetLabel(cancelBtn, cancelInfo, messagebox::kCancelKey);
            break;
        case MessageBoxButtonChoice::Ok:
            ArmLoneOk(*this, onOkEvent, OKInfo);
            break;
        case MessageBoxButtonChoice::None:
            messagebox::ShowButtons(mode, okBtn, okBtn2, cancelBtn);
            break;
    }
    messagebox::SetSprite(panelBG, isWarning ? messagebox::kRedFrame : messagebox::kBrownFrame, false);
    messagebox::EnsureManagement(*this, m_UIment)->callback =
        Callback<>(engine::Ref<MessageBoxWin>(this), &MessageBoxWin::RunActionAndClose);
}

void MessageBoxWin::ShowMessage(const std::string& titleInfo, MessageBoxButtonChoice mode, Callback<> onOkEvent) {
    messagebox::SetKeyText(title, titleInfo, false);
    // Fills in the message at once, so the notice has text before the first tick.
    BuildVitalityText();
    // A second call on the same box would otherwise replace `timer` while the earlier one was
    // still running.
    StopTimer();
    timer = TimerManager::Instance().NewTimer(1.0f, 0.0f, true);
    timer->mTickHandler = Callback<>(engine::Ref<MessageBoxWin>(this), &MessageBoxWin::RefreshMessageBox);
    timer->Start();
    // Other modes leave the buttons as they are. The action stored in `action` here is not run by
    // the back key, whose callback below goes straight to CloseWin.
    if (mode == MessageBoxButtonChoice::Ok) ArmLoneOk(*this, onOkEvent, "");
    // The back key closes the notice (and its timer) instead of only hiding a box that keeps rebuilding.
    messagebox::EnsureManagement(*this, m_UIment)->callback =
        Callback<>(engine::Ref<MessageBoxWin>(this), &MessageBoxWin::CloseWin);
}

void MessageBoxWin::RefreshMessageBox() { BuildVitalityText(); }

// Reads the hooks anew on each call, so every tick shows current values. With vitality 3 of 5 the
// recovery line appears; at 5 of 5 the comparison fails and the line is left out.
void MessageBoxWin::BuildVitalityText() {
    PveUiHooks& hooks = HookSlot<PveUiHooks>::Current();
    // The buffer is a member reused by every rebuild, so the previous text has to go first.
    sb.clear();
    sb += LanguageTool::GetTextByKey("brul_每场PVE战斗消耗1点活力值");
    if (hooks.Vitality() < hooks.VitalityCap()) {
        sb += "\n";
        sb += LanguageTool::GetTextByKey("brul_活力值恢复倒计时");
        sb += hooks.StaminaRecoverTime();
    }
    sb += "\n";
    sb += LanguageTool::GetTextByKey("brul_气球刷新倒计时", hooks.BalloonRefreshCountdown());
    messagebox::SetPlainText(message, UITool::AddLineBreaks(sb));
}

void MessageBoxWin::RunActionAndClose() {
    if (action) {
        try {
            action.Invoke();
        } catch (...) {
            FLogger::LogError("messboxwin action error  " + FailureText(std::current_exception()));
            action = nullptr;
        }
    }
    CloseWin();
}

void MessageBoxWin::StopTimer() {
    if (!timer) return;
    // Moving the pointer out empties the member, so a repeated call, such as OnDestroyed after
    // CloseWin, returns at the first line. The local keeps the timer alive until its id has been
    // read.
    std::shared_ptr<Timer> stopped = std::move(timer);
    stopped->Stop();
    if (TimerManager::HasInstance()) TimerManager::Instance().RemoveTimerById(stopped->TimerId);
}

void MessageBoxWin::CloseWin() {
    // A failure while closing is logged and goes no further than this method, whether a button or
    // the back key called it.
    try {
        StopTimer();
        engine::SceneObject::Destroy(Owner());
    } catch (...) {
        FLogger::LogError("messboxwin action error  " + FailureText(std::current_exception()));
    }
}
