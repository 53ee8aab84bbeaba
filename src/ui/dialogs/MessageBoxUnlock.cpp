/*
 * Fills in and closes the unlock notice. ShowMessage stores the caller's callback in `action`
 * instead of adding it to the button, so OK and the back key both reach it through CloseWin.
 * OnEnabled connects the button to CloseWin once, however often the box is enabled.
 */
#include "ui/dialogs/MessageBoxUnlock.h"

#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "ui/dialogs/MessageBoxParts.h"
#include "ui/framework/UIManagement.h"

void MessageBoxUnlock::OnCreated() { SetBackKeyAction(); }

void MessageBoxUnlock::SetBackKeyAction() {
    messagebox::EnsureManagement(*this, m_UIment)->callback =
        Callback<>(engine::Ref<MessageBoxUnlock>(this), &MessageBoxUnlock::CloseWin);
}

void MessageBoxUnlock::OnEnabled() {
    if (shownOnce_) return;
    shownOnce_ = true;
    messagebox::AddAction(okBtn, Callback<>(engine::Ref<MessageBoxUnlock>(this), &MessageBoxUnlock::CloseWin));
}

void MessageBoxUnlock::ShowMessage(const std::string& titleInfo, const std::string& messageInfo,
                                   const std::string& icon, const std::string& iconText, Callback<> onOkEvent,
                                   const std::string& OKInfo) {
    // Before the box is activated, so its registration is pushed with this action.
    SetBackKeyAction();
    messagebox::SetKeyText(title, titleInfo, false);
    messagebox::SetKeyText(message, messageInfo, true);
    messagebox::SetShown(okBtn, true);
    messagebox::SetSprite(Icon, icon, true);
    if (engine::Image* image = Icon.TryGet()) {
        // The scale is written for every icon, so a box reused after the guild icon returns from
        // 0.7 to 1. It multiplies the native size set just before.
        const float scale = icon == kGuildIcon ? 0.7f : 1.0f;
        image->GetTransform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    }
    messagebox::SetKeyText(IconText, iconText, false);
    action = std::move(onOkEvent);
    messagebox::SetLabel(okBtn, OKInfo, messagebox::kOkKey);
}

void MessageBoxUnlock::CloseWin() {
    // Taken first: the action may show another box, and runs once even if CloseWin comes twice.
    Callback<> run = std::move(action);
    // Cleared explicitly instead of relying on what the move leaves behind; a nested CloseWin then
    // finds no action to run.
    action = nullptr;
    if (run) run.Invoke();
    engine::SceneObject::Destroy(Owner());
}
