#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "protocol/chat/ChatRecords.h"
#include "social/screens/SocialFormSupport.h"

// The window of one private conversation: its lines (at most 30), new lines marked read at once while
// it shows, and sending text and emotes to that player.
class UIFriendChatForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIFriendChatForm";
    static constexpr std::int32_t kMaxChatLines = 30;

    SCREEN_FIELDS(UIFriendChatForm,
        (engine::Ref<engine::Transform>, m_chatScrollView)
        (engine::Ref<engine::Button>, m_closeBtn)
        (engine::Ref<engine::Button>, m_sendBtn)
        (engine::Ref<engine::Button>, m_expressionBtn)
        (engine::Ref<engine::TextInput>, m_inputText)
        (engine::Ref<engine::Text>, m_title))
    socialforms::ChatLineTemplates lines;
    std::int32_t m_chatItemCount = 0;
    float m_chatHeight = 0;

    std::int64_t PlayerID() const { return m_playerID; }

    void ShowFrinedChat(std::int64_t playerID);
    void ClearChatInfo();
    void AddSocialItem(const std::shared_ptr<ClientChatInfo>& msg, bool isNew);
    void RefreshChatTitle();
    void RefreshFriendChat();
    void DestoryChatItem();
    void DestoryOldObj();
    void SendChatText();
    void CloseForm();
    void updatePosition(bool isForce);

    void OnCreated() override;
    void OnFrame(float deltaTime) override;

private:
    void OpenExpression();
    std::int64_t m_playerID = 0;
};

// Registers the component with the template fields it binds; the social start-up calls it.
void RegisterUIFriendChatFormTypes();
