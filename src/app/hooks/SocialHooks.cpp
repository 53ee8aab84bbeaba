/*
 * Gives the social form operations a default that works on handles alone, without the form types'
 * definitions. An operation on an empty handle does nothing and leaves no line in CallLog, so a
 * recorded line also shows that the form was live. The getters ignore their handle and return
 * fixed values.
 */
#include "app/hooks/SocialHooks.h"

#include <string>

#include "engine/objects/SceneObject.h"

// The forms are the social layer's: these defaults only record what the lobby asked of a live form.

void SocialHooks::SocialShow(const engine::Ref<UISocialForm>& form, std::int32_t page) {
    if (form) CallLog::Add("UISocialForm.Show " + std::to_string(page));
}

void SocialHooks::RefreshFriendRedPoint(const engine::Ref<UISocialForm>& form, std::int64_t playerID, bool on) {
    if (form) CallLog::Add("UISocialForm.RefreshFriendRedPoint " + std::to_string(playerID) + (on ? " true" : " false"));
}

// Null comes back even for a live form, so a caller must check the node before placing anything
// under it.
engine::Transform* SocialHooks::ExpressionNode(const engine::Ref<UISocialForm>&) { return nullptr; }

engine::Transform* SocialHooks::FriendChatNode(const engine::Ref<UISocialForm>&) { return nullptr; }

void SocialHooks::ShowExpressionUI(const engine::Ref<UIExpressionForm>& form, std::int64_t playerID) {
    if (form) CallLog::Add("UIExpressionForm.ShowExpressionUI " + std::to_string(playerID));
}

void SocialHooks::ShowFrinedChat(const engine::Ref<UIFriendChatForm>& form, std::int64_t playerID) {
    if (form) CallLog::Add("UIFriendChatForm.ShowFrinedChat " + std::to_string(playerID));
}

void SocialHooks::ClearChatInfo(const engine::Ref<UIFriendChatForm>& form) {
    if (form) CallLog::Add("UIFriendChatForm.ClearChatInfo");
}

void SocialHooks::AddSocialItem(const engine::Ref<UIFriendChatForm>& form, std::shared_ptr<ClientChatInfo>, bool isNew) {
    if (form) CallLog::Add(std::string("UIFriendChatForm.AddSocialItem ") + (isNew ? "new" : "old"));
}

// The answer is 0 whichever player ShowFrinedChat was last given, since that call stores nothing.
std::int64_t SocialHooks::PlayerID(const engine::Ref<UIFriendChatForm>&) { return 0; }

void SocialHooks::ShowPlayerCheckForm(engine::SceneObject* form, std::shared_ptr<ShowInfo>, std::int64_t playerID) {
    if (form == nullptr) return;
    // The object is activated before Show and Refresh are recorded, in that order. The ShowInfo is
    // not read; only the player id reaches the log.
    form->SetActive(true);
    CallLog::Add("UIPlayerCheckForm.Show");
    CallLog::Add("UIPlayerCheckForm.Refresh " + std::to_string(playerID));
}
