#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/friend/FriendRecords.h"

// One row of the friend list (a friend or a temporary friend): head, name and guild, the add, delete,
// chat, challenge and profile buttons, the online panel, the red point and the selection mark.
class FriendItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "FriendItem";

    SCREEN_FIELDS(FriendItem,
        (engine::Ref<engine::Image>, m_head)
        (engine::Ref<engine::Text>, m_playerName)
        (engine::Ref<engine::Text>, m_guildName)
        (engine::Ref<engine::Button>, m_addFriendBtn)
        (engine::Ref<engine::Button>, m_delFriendBtn)
        (engine::Ref<engine::Button>, m_chatBtn)
        (engine::Ref<engine::Button>, m_challengeBtn)
        (engine::Ref<engine::Button>, m_headBtn)
        (engine::Ref<engine::Button>, m_profileBtn)
        (engine::Ref<engine::Button>, m_addFBFriendBtn)
        (engine::Ref<engine::SceneObject>, m_redPoint)
        (engine::Ref<engine::SceneObject>, m_selectMark)
        (engine::Ref<engine::SceneObject>, m_onlinePanel))

    std::shared_ptr<FriendInfo> m_friendInfo;
    std::int64_t m_playerID = 0;
    // Given by the lists; the row never calls it, so tapping a row does not select it.
    std::function<void(std::int64_t)> selectFriendCall;

    std::int64_t PlayerAccount() const { return m_friendInfo ? m_friendInfo->FriendId() : 0; }
    void Refresh(const std::shared_ptr<FriendInfo>& friendInfo);
    void ShowRedPoint(bool isShow);
    bool isUnread() const;
    void Select(bool isSelect);
    void Check(bool) {}
    bool isCheck() const { return false; }

    void OnAddFriend();
    void OnDelFriend();
    void OnChat();
    void OnChallenge();
    void OnProfile();
    void OnHead() {}

    void OnCreated() override;
};

// Registers the component with the template fields it binds; the social start-up calls it.
void RegisterFriendItemTypes();
