/*
 * Broadcasts a window's opening, together with the action that closes it, and its removal.
 * Enabling and disabling the component drive both events.
 */
#include "ui/framework/UIManagement.h"

#include "engine/objects/SceneObject.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"

namespace {

void BroadcastOpen(engine::SceneObject* window, const Callback<>& action) {
    EventManager::Instance().Broadcast(UIEventDefine::UICURRENT_OPEN, engine::Ref<engine::SceneObject>(window), action);
}

}  // namespace

void UIManagement::OnEnabled() {
    if (!isCanClose) return;
    BroadcastOpen(Owner(), callback ? callback : Callback<>(this, &UIManagement::OnCloseWindow));
}

void UIManagement::OnDisabled() { AfterClose(); }

void UIManagement::AfterClose() {
    EventManager::Instance().Broadcast(UIEventDefine::UICURRENT_Remove, engine::Ref<engine::SceneObject>(Owner()));
}

void UIManagement::SetOpenAction(Callback<> action) {
    if (!action) return;
    callback = std::move(action);
    // Sent at once because a window that is already enabled has announced itself with its earlier
    // action.
    BroadcastOpen(Owner(), callback);
}

void UIManagement::OnCloseWindow() {
    // Deactivating the object leads to OnDisabled, which broadcasts the removal, so none is sent
    // here.
    if (engine::SceneObject* owner = Owner()) owner->SetActive(false);
}
