/*
 * Runs a box that counts up from zero and rewrites its time text each frame. ShowMessage wires the
 * caller's actions and picks the one for the back key, while OnEnabled adds the closing listeners
 * once. Button presses, the CloseCurrentForm event and the back key all end in CloseWin, which
 * destroys the box's object.
 */
#include "ui/dialogs/MessageBoxTime.h"

#include <cmath>

#include "engine/objects/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "ui/dialogs/MessageBoxParts.h"
#include "ui/framework/UIManagement.h"

// Built in one place so that registering and unregistering name the same object and method.
Callback<> MessageBoxTime::CloseAction() {
    return Callback<>(engine::Ref<MessageBoxTime>(this), &MessageBoxTime::CloseWin);
}

void MessageBoxTime::OnCreated() {
    SetBackKeyAction();
    EventManager::Instance().RegisterEventHandle(UIEventDefine::CloseCurrentForm, CloseAction());
    registered_ = true;
}

void MessageBoxTime::OnEnabled() {
    // A box can be enabled more than once; the flag keeps the close listeners from piling up.
    if (shownOnce_) return;
    shownOnce_ = true;
    Callback<> close = CloseAction();
    messagebox::AddAction(okBtn, close);
    messagebox::AddAction(okBtn2, close);
    messagebox::AddAction(cancelBtn, close);
}

void MessageBoxTime::OnDestroyed() {
    // Skipped when nothing was registered or when the event manager no longer exists.
    if (registered_ && EventManager::HasInstance()) {
        EventManager::Instance().UnRegisterEventHandle(UIEventDefine::CloseCurrentForm, CloseAction());
    }
    registered_ = false;
}

void MessageBoxTime::ShowMessage(const std::string& titleInfo, const std::string& messageInfo,
                                 MessageBoxButtonChoice mode, Callback<> onOkEvent, Callback<> onCancelEvent,
                                 const std::string& OKInfo, const std::string& cancelInfo) {
    // Before the box is activated, so its registration is pushed with this action.
    SetBackKeyAction();
    m_countDown = 0;
    m_messageInfo = messageInfo;
    messagebox::SetKeyText(title, titleInfo, false);
    messagebox::SetKeyText(message, messageInfo, true);
    messagebox::SetPlainText(m_timeText, parseTime(m_countDown));
    if (mode == MessageBoxButtonChoice::OkAndCancel) {
        messagebox::ShowButtons(mode, okBtn, okBtn2, cancelBtn);
        messagebox::AddAction(okBtn, onOkEvent);
        messagebox::AddAction(cancelBtn, onCancelEvent);
        // The back key counts as cancel with two buttons and as OK with one. Any other mode leaves
        // the buttons and this action unchanged.
        m_onTimeOverEvent = onCancelEvent;
        messagebox::SetLabel(okBtn, OKInfo, messagebox::kOkKey);
        messagebox::SetLabel(cancelBtn, cancelInfo, messagebox::kCancelKey);
    } else if (mode == MessageBoxButtonChoice::Ok) {
        messagebox::ShowButtons(mode, okBtn, okBtn2, cancelBtn);
        messagebox::AddAction(okBtn2, onOkEvent);
        m_onTimeOverEvent = onOkEvent;
        messagebox::SetLabel(okBtn2, OKInfo, messagebox::kOkKey);
    }
}

void MessageBoxTime::OnFrame(float deltaTime) {
    m_countDown += deltaTime;
    messagebox::SetPlainText(m_timeText, parseTime(m_countDown));
}

// NaN, infinite and negative input counts as 0, and the cap keeps the cast to an integer in range.
// For 65 seconds, 65 / 60 is 1 and 65 % 60 is 5, giving "1:5"; there are no hours, so 3600 gives
// "60:0".
std::string MessageBoxTime::parseTime(float seconds) {
    const double whole = std::isfinite(seconds) && seconds > 0 ? std::floor(static_cast<double>(seconds)) : 0.0;
    const long long t = whole > 1e15 ? 1000000000000000LL : static_cast<long long>(whole);
    if (t < 60) return std::to_string(t) + "s";
    return std::to_string(t / 60) + ":" + std::to_string(t % 60);
}

void MessageBoxTime::SetBackKeyAction() {
    messagebox::EnsureManagement(*this, m_UIment)->callback =
        Callback<>(engine::Ref<MessageBoxTime>(this), &MessageBoxTime::BackKey);
}

void MessageBoxTime::BackKey() {
    // Copied to a local first, so the call after CloseWin doesn't depend on the box being
    // destroyed.
    Callback<> after = m_onTimeOverEvent;
    CloseWin();
    if (after) after.Invoke();
}

void MessageBoxTime::CloseWin() {
    m_countDown = 0;
    engine::SceneObject::Destroy(Owner());
}
