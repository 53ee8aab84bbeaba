/*
 * Runs the private chat window around one value, m_playerID, where 0 means no conversation.
 * Showing a player stores the id, sets the title, removes the old lines and draws the stored ones;
 * new lines arrive through AddSocialItem, which drops those of other players. Sending goes to the
 * social system, and closing goes through the lobby. The item count and content height are shared
 * between adding lines and the per-frame repositioning.
 */
#include "social/screens/UIFriendChatForm.h"

#include <string>

#include "app/lobby/LobbyView.h"
#include "engine/objects/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "foundation/FLogger.h"
#include "social/SocialSystem.h"
#include "social/screens/SocialFormSupport.h"
#include "ui/framework/UIManagement.h"
#include "ui/lang/LanguageTool.h"

void UIFriendChatForm::OnCreated() {
    using socialforms::Bind;
    Bind(m_closeBtn, this, &UIFriendChatForm::CloseForm);
    Bind(m_sendBtn, this, &UIFriendChatForm::SendChatText);
    Bind(m_expressionBtn, this, &UIFriendChatForm::OpenExpression);
    socialforms::BackKey(Owner(), Callback<>(engine::Ref<UIFriendChatForm>(this), &UIFriendChatForm::CloseForm));
}

void UIFriendChatForm::OnFrame(float) { updatePosition(false); }

void UIFriendChatForm::OpenExpression() {
    if (LobbyView* lobby = LobbyView::Current()) lobby->ShowExpression(true, m_playerID);
}

void UIFriendChatForm::ShowFrinedChat(std::int64_t playerID) {
    // A repeated call for the player on show does no work, so the lines are not rebuilt and no
    // second read report goes out. ClearChatInfo sets the id to 0, which lets the same player be
    // opened again.
    if (playerID == m_playerID) return;
    // Stored first because the title, the drawing and the filter in AddSocialItem all read it.
    m_playerID = playerID;
    RefreshChatTitle();
    DestoryChatItem();
    RefreshFriendChat();
}

void UIFriendChatForm::RefreshChatTitle() {
    SocialSystem* system = socialforms::System();
    std::shared_ptr<FriendInfo> known = system != nullptr ? system->FindFriend(m_playerID) : nullptr;
    // Someone who is not a friend yet may still be a temporary one, so that list is the second
    // choice before the title is left empty.
    if (!known && system != nullptr) known = system->FindTempFriend(m_playerID);
    engine::Text* title = m_title.TryGet();
    if (known && known->ShowInfo()) {
        if (title != nullptr) title->SetText(LanguageTool::GetTextByKey("brul_UI_Text_FriendChat_Title", known->ShowInfo()->Name()));
        return;
    }
    if (title != nullptr) title->SetText("");
    FLogger::LogError("can not find playerID = " + std::to_string(m_playerID));
}

void UIFriendChatForm::RefreshFriendChat() {
    socialforms::DrawConversation(m_playerID, [this](const std::shared_ptr<ClientChatInfo>& line) { AddSocialItem(line, false); });
}

void UIFriendChatForm::AddSocialItem(const std::shared_ptr<ClientChatInfo>& msg, bool isNew) {
    if (!msg || !msg->Chat()) return;
    const std::int64_t other = socialforms::OtherParty(*msg->Chat());
    // Lines of another conversation are not this window's.
    if (other != m_playerID || m_playerID == 0) return;
    // The line counts as new only while the window is active in the scene; a line that arrives
    // while it is hidden must not be reported as read.
    socialforms::AddConversationLine(lines, msg, m_chatScrollView.TryGet(), kMaxChatLines, m_playerID,
                                     Owner()->ActiveInHierarchy() && isNew, m_chatItemCount, m_chatHeight);
}

void UIFriendChatForm::DestoryOldObj() {
    engine::Transform* area = m_chatScrollView.TryGet();
    // Removes at most one line per call, so the area stays within the limit only if this runs
    // before each addition.
    if (socialforms::LiveChildren(area) >= kMaxChatLines) socialforms::DestroyFirstLive(area);
}

void UIFriendChatForm::DestoryChatItem() { socialforms::DestroyChildren(m_chatScrollView.TryGet()); }

void UIFriendChatForm::ClearChatInfo() {
    m_playerID = 0;
    DestoryChatItem();
}

void UIFriendChatForm::SendChatText() {
    SocialSystem* system = socialforms::System();
    engine::TextInput* input = m_inputText.TryGet();
    if (system == nullptr || input == nullptr) return;
    // The text is cleared only when the message was accepted; during the cool-down it stays for
    // another try.
    if (system->SendChatMsg(SocialSystem::ChatTypeEnum::ChatType_Private, m_playerID, input->GetText())) {
        input->SetText("");
        if (engine::Text* label = input->textComponent.TryGet()) label->SetText("");
    }
}

void UIFriendChatForm::CloseForm() {
    if (LobbyView* lobby = LobbyView::Current()) lobby->ShowFriendChat(false, 0);
}

void UIFriendChatForm::updatePosition(bool isForce) {
    socialforms::Repin(m_chatScrollView.TryGet(), m_chatItemCount, m_chatHeight, isForce);
}

void RegisterUIFriendChatFormTypes() { SCREEN_TYPE(UIFriendChatForm); }
