/*
 * Runs the avatar selection form, mostly by passing choices on: a tab tells the avatar list which
 * type to show, and the owned-only toggle goes out as an event. OnCreated ties the canvas to the
 * UI camera and hands OnClose to the screen management, then OnStarted connects the toggles and
 * the close button. Closing deactivates the form without destroying it, so Show can bring the same
 * one back.
 */
#include "app/profile/UIPlayerHeadIconForm.h"

#include <string>

#include "app/core/GameCenter.h"
#include "app/lobby/GameMain.h"
#include "app/profile/HeadSystem.h"
#include "app/profile/HeadType.h"
#include "app/profile/UIHeadList.h"
#include "app/profile/UIHeadPreview.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/MessageBoxHook.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/framework/UIManager.h"
#include "ui/tool/ScreenClicks.h"

// The list is a field of this form's template, so its types are registered along with the form's
// own.
void UIPlayerHeadIconForm::RegisterTypes() {
    UIHeadList::RegisterTypes();
    SCREEN_TYPE(UIPlayerHeadIconForm) SCREEN_METHODS(UIPlayerHeadIconForm, OnClose);
}

// Static, so the form is reached through the avatar system. Without a system, a form or a list,
// the call is logged and nothing else happens.
void UIPlayerHeadIconForm::ClearHeadObject() {
    CallLog::Add("UIPlayerHeadIconForm.ClearHeadObject");
    if (!GameCenter::headSystem) return;
    if (UIPlayerHeadIconForm* form = GameCenter::headSystem->plaerHeadForm.TryGet()) {
        if (UIHeadList* list = form->headList.TryGet()) list->ClearHeadObject();
    }
}

void UIPlayerHeadIconForm::OnCreated() {
    if (engine::Canvas* canvas = gameCanvas.TryGet()) canvas->worldCamera = UIManager::Instance().UICamera();
    UIManagement* back = UIManagementOf(Owner());
    m_UIment = back;
    back->SetOpenAction(Callback<>(engine::Ref<UIPlayerHeadIconForm>(this), &UIPlayerHeadIconForm::OnClose));
}

void UIPlayerHeadIconForm::OnStarted() {
    engine::Ref<UIPlayerHeadIconForm> self(this);
    CallOnToggle(allButton, self, &UIPlayerHeadIconForm::OnChangeAllHead);
    CallOnToggle(cardButton, self, &UIPlayerHeadIconForm::OnChangeCardHead);
    CallOnToggle(matchButton, self, &UIPlayerHeadIconForm::OnChangeMatchHead);
    CallOnToggle(specialButton, self, &UIPlayerHeadIconForm::OnChangeSpecialHead);
    CallOnToggle(haveHead, self, &UIPlayerHeadIconForm::OnHaveHead);
    CallOnClick(closButton, self, &UIPlayerHeadIconForm::OnClose);
}

void UIPlayerHeadIconForm::Show() { Owner()->SetActive(true); }

// The counterpart of opening from the name panel, which hides the lobby's main UI: it is shown
// again here.
void UIPlayerHeadIconForm::OnClose() {
    Owner()->SetActive(false);
    if (GameMain* lobby = GameMain::Instance.TryGet()) lobby->ShowMainUIAnima(true);
}

void UIPlayerHeadIconForm::InitHeadIcon() {
    if (UIHeadList* list = headList.TryGet()) list->InitHeadIcon();
}

void UIPlayerHeadIconForm::RefreshPermanentHead() {
    if (UIHeadList* list = headList.TryGet()) list->RefreshPermanentHead();
}

// A toggle reports being switched off as well as on. Moving from this tab to the card tab calls
// here with false, which is ignored, so the list changes type once per move.
void UIPlayerHeadIconForm::OnChangeAllHead(bool on) {
    if (!on) return;
    if (UIHeadList* list = headList.TryGet()) list->OnChangeHeadType(static_cast<std::int32_t>(HeadType::InitIcon));
}

void UIPlayerHeadIconForm::OnChangeCardHead(bool on) {
    if (!on) return;
    // Keeps the tab lit when the method is called from elsewhere; a notifying set could call back
    // into this method.
    if (engine::Toggle* t = cardButton.TryGet()) t->SetIsOnWithoutNotify(true);
    if (UIHeadList* list = headList.TryGet()) list->OnChangeHeadType(static_cast<std::int32_t>(HeadType::CardIcon));
}

// The match and special tabs list nothing yet: back to the first tab, with a notice.
void UIPlayerHeadIconForm::NotOpenYet(bool on) {
    if (!on) return;
    // This set does notify: switching the first tab on runs OnChangeAllHead, which returns the
    // list to the starting avatars.
    if (engine::Toggle* all = allButton.TryGet()) all->SetIsOn(true);
    if (auto boxes = Hook<MessageBoxHook>::Require("UIPlayerHeadIconForm")) {
        boxes->ShowMessage("brul_提示", "brul_暂未开放敬请期待", true, static_cast<std::int32_t>(MessageBoxButtonChoice::Ok),
                           {}, {}, "", "");
    }
}

void UIPlayerHeadIconForm::OnChangeMatchHead(bool on) { NotOpenYet(on); }
void UIPlayerHeadIconForm::OnChangeSpecialHead(bool on) { NotOpenYet(on); }

// Unlike the tabs, both states are passed on, so switching the toggle off is heard too.
void UIPlayerHeadIconForm::OnHaveHead(bool on) { EventManager::Instance().Broadcast(UIEventDefine::UIHaveHead, on); }
