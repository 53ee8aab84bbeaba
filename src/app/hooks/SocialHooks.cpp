#include "app/hooks/SocialHooks.h"

#include <string>

#include "app/lobby/standins/SocialScreens.h"
#include "engine/objects/SceneObject.h"

void SocialHooks::SocialShow(UISocialForm* form, std::int32_t page) {
    if (form != nullptr) form->Show(page);
}

void SocialHooks::RefreshFriendRedPoint(UISocialForm* form, std::int64_t playerID, bool on) {
    if (form != nullptr) form->RefreshFriendRedPoint(playerID, on);
}

engine::Transform* SocialHooks::ExpressionNode(UISocialForm* form) {
    return form != nullptr ? form->m_expressionUINode.TryGet() : nullptr;
}

engine::Transform* SocialHooks::FriendChatNode(UISocialForm* form) {
    return form != nullptr ? form->m_friendChatNode.TryGet() : nullptr;
}

void SocialHooks::ShowExpressionUI(UIExpressionForm* form, std::int64_t playerID) {
    if (form != nullptr) form->ShowExpressionUI(playerID);
}

void SocialHooks::ShowFrinedChat(UIFriendChatForm* form, std::int64_t playerID) {
    if (form != nullptr) form->ShowFrinedChat(playerID);
}

void SocialHooks::ClearChatInfo(UIFriendChatForm* form) {
    if (form != nullptr) form->ClearChatInfo();
}

void SocialHooks::AddSocialItem(UIFriendChatForm* form, std::shared_ptr<ClientChatInfo> data, bool isNew) {
    if (form != nullptr) form->AddSocialItem(data, isNew);
}

std::int64_t SocialHooks::PlayerID(UIFriendChatForm* form) { return form != nullptr ? form->PlayerID : 0; }

void SocialHooks::ShowPlayerCheckForm(engine::SceneObject* form, std::shared_ptr<ShowInfo>, std::int64_t playerID) {
    if (form == nullptr) return;
    form->SetActive(true);
    CallLog::Add("UIPlayerCheckForm.Show");
    CallLog::Add("UIPlayerCheckForm.Refresh " + std::to_string(playerID));
}
