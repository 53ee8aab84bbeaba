#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/chat/ChatRecords.h"

class UISpriteAnimation;

// What the text and the emote chat lines share: the sender's head, name, guild and send time, and the
// button over the sender that opens their honour form.
class ChatItemBase : public engine::Script {
public:
    SCREEN_FIELDS(ChatItemBase,
        (engine::Ref<engine::Image>, m_playerHead)
        (engine::Ref<engine::Text>, m_playerName)
        (engine::Ref<engine::Button>, m_playerBtn)
        (engine::Ref<engine::Text>, m_playerSendTime)
        (engine::Ref<engine::Text>, m_guildName))
    std::shared_ptr<ShowInfo> playerBaseInfo;
    std::int64_t m_playerID = 0;

    void OnCreated() override;
    void ShowPlayerInfo();

    // A line is an emote line when its content starts with "&" (an empty content is a text line).
    static bool IsExpression(const std::string& content) { return !content.empty() && content.front() == '&'; }

protected:
    // The sender, the guild text, the send time and the head; false (nothing filled) for a record without
    // its chat or face.
    bool FillSender(const std::shared_ptr<ClientChatInfo>& msg, bool InGuild);
};

// A text chat line.
class ChatItemText : public ChatItemBase {
public:
    static constexpr std::string_view kTypeName = "ChatItemText";

    SCREEN_FIELDS(ChatItemText, (engine::Ref<engine::Text>, m_chatText))

    // Fills the line; the chat record keeps the filtered text, so a line drawn again shows the same.
    void SetChatData(const std::shared_ptr<ClientChatInfo>& msg, bool InGuild);
};

// An emote chat line: the emote's first frame in the line's sprite animation.
class ChatItemExpression : public ChatItemBase {
public:
    static constexpr std::string_view kTypeName = "ChatItemExpression";

    SCREEN_FIELDS(ChatItemExpression, (engine::Ref<UISpriteAnimation>, m_spriteAnimation))

    void SetChatData(const std::shared_ptr<ClientChatInfo>& msg, bool InGuild);
    void loadExpression(const std::string& expression);
};

namespace chatitem_detail {
// A player's head from t_head: the sprite "UI/Head/" + CardId, scaled by Size / 100; a missing row keeps the
// image's picture and scale.
void FillHead(engine::Image* head, std::int32_t headId);
}  // namespace chatitem_detail

// Registers the chat line and sprite animation components with the type registry.
void RegisterChatLineTypes();
