/*
 * Fills the box without buttons and closes it on a tap or the back key. ShowMessage calls Prepare
 * itself, because OnCreated may not have run yet on an inactive box. Both ways of closing end in
 * CloseWin, which destroys the object.
 */
#include "ui/dialogs/MessageBoxNoneWin.h"

#include "engine/objects/SceneObject.h"
#include "ui/dialogs/MessageBoxParts.h"
#include "ui/framework/UIManagement.h"

void MessageBoxTapArea::OnPointerDown(engine::PointerData&) { onPointerDown.Invoke(); }

void MessageBoxNoneWin::OnCreated() { Prepare(); }

// Filled while still inactive, so the registration and the tap entry are set up on whichever comes first.
void MessageBoxNoneWin::Prepare() {
    // OnCreated and ShowMessage both come through here; without the flag the tap area would get a
    // second listener.
    if (prepared_) return;
    prepared_ = true;
    messagebox::EnsureManagement(*this, m_UIment)->callback =
        Callback<>(engine::Ref<MessageBoxNoneWin>(this), &MessageBoxNoneWin::CloseWin);
    if (MessageBoxTapArea* area = eventTrigger.TryGet()) {
        engine::Ref<MessageBoxNoneWin> self(this);
        area->onPointerDown
            .AddListener(engine::DelegateTarget::Method(self, &MessageBoxNoneWin::CloseWin),
                         [self] {
                             if (MessageBoxNoneWin* box = self.TryGet()) box->CloseWin();
                         })
            .Release();
    }
}

void MessageBoxNoneWin::ShowMessage(const std::string& titleInfo, const std::string& messageInfo) {
    Prepare();
    messagebox::SetKeyText(title, titleInfo, false);
    messagebox::SetKeyText(message, messageInfo, true);
}

void MessageBoxNoneWin::CloseWin() { engine::SceneObject::Destroy(Owner()); }
