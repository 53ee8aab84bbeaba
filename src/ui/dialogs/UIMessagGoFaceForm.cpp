/*
 * Wires the popup once, then refills its message and go button on each show. Both buttons end in
 * CloseBox, which only deactivates the object.
 */
#include "ui/dialogs/UIMessagGoFaceForm.h"

#include "engine/objects/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "ui/dialogs/MessageBoxParts.h"
#include "ui/framework/UIManagement.h"

void UIMessagGoFaceForm::OnCreated() { Prepare(); }

void UIMessagGoFaceForm::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    // Its default close action hides the popup, which stays for reuse.
    messagebox::EnsureManagement(*this, m_UIment);
    messagebox::AddAction(cancelBtn, Callback<>(engine::Ref<UIMessagGoFaceForm>(this), &UIMessagGoFaceForm::CloseBox));
}

void UIMessagGoFaceForm::ShowAward(const std::string& infoStr, Callback<> goEvent) {
    Prepare();
    // Clearing first keeps a reused popup from running earlier goEvents as well. It also drops the
    // closing listener, which is why that one is added again below.
    if (engine::Button* go = GoBtn.TryGet()) go->onClick.RemoveAllListeners();
    messagebox::AddAction(GoBtn, goEvent);
    messagebox::AddAction(GoBtn, Callback<>(engine::Ref<UIMessagGoFaceForm>(this), &UIMessagGoFaceForm::CloseBox));
    messagebox::SetPlainText(message, infoStr);
}

void UIMessagGoFaceForm::CloseBox() { Owner()->SetActive(false); }
