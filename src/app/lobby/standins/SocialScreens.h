#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/lobby/standins/StandinScreen.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "protocol/chat/ChatRecords.h"

// Stand-ins of the social layer's forms that the lobby creates: the social form with its emote and chat
// nodes, the player search, the emote picker and the private chat.

class UISocialForm final : public StandinOf<UISocialForm> {
public:
    static constexpr std::string_view kFormName = "UISocialForm";
    static constexpr std::string_view kTypeName = "UISocialForm";
    static constexpr const char* kTemplate = "UI/Social/UISocialForm";
    // The children that hold the emote picker and the private chat.
    static constexpr const char* kExpressionNode = "ExpressionNode";
    static constexpr const char* kFriendChatNode = "FriendChatNode";
    // Social pages.
    static constexpr std::int32_t SocialPageWorld = 1;

    void OnCreated() override;
    void Show(std::int32_t page) { Record("Show", std::to_string(page)); }
    void RefreshFriendRedPoint(std::int64_t playerID, bool on);

    engine::Ref<engine::Transform> m_expressionUINode;
    engine::Ref<engine::Transform> m_friendChatNode;
};

class UISearchPlayerForm final : public StandinOf<UISearchPlayerForm> {
public:
    static constexpr std::string_view kFormName = "UISearchPlayerForm";
    static constexpr std::string_view kTypeName = "UISearchPlayerForm";
    static constexpr const char* kTemplate = "UI/Social/UISearchPlayerForm";
};

class UIExpressionForm final : public StandinOf<UIExpressionForm> {
public:
    static constexpr std::string_view kFormName = "UIExpressionForm";
    static constexpr std::string_view kTypeName = "UIExpressionForm";
    static constexpr const char* kTemplate = "UI/Social/UIExpressionForm";
    void ShowExpressionUI(std::int64_t playerID) { Record("ShowExpressionUI", std::to_string(playerID)); }
};

class UIFriendChatForm final : public StandinOf<UIFriendChatForm> {
public:
    static constexpr std::string_view kFormName = "UIFriendChatForm";
    static constexpr std::string_view kTypeName = "UIFriendChatForm";
    static constexpr const char* kTemplate = "UI/Social/UIFriendChatForm";

    // Loads a friend's chat: the lines are cleared and the friend's id kept.
    void ShowFrinedChat(std::int64_t playerID);
    void ClearChatInfo();
    void AddSocialItem(const std::shared_ptr<ClientChatInfo>& data, bool isNew);

    std::int64_t PlayerID = 0;
    std::int32_t lineCount = 0;
};
