#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/records/PlayerRecords.h"

// The player card that opens from a world challenge's requester or accepter: head, name and level, with
// add or delete as the player is a friend or not. The blacklist button stays hidden.
class UIPlayerCheckForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIPlayerCheckForm";

    SCREEN_FIELDS(UIPlayerCheckForm,
        (engine::Ref<engine::Image>, m_head)
        (engine::Ref<engine::Text>, m_playerName)
        (engine::Ref<engine::Text>, m_level)
        (engine::Ref<engine::Button>, m_addFriendBtn)
        (engine::Ref<engine::Button>, m_delFriendBtn)
        (engine::Ref<engine::Button>, m_blackListBtn))

    std::shared_ptr<ShowInfo> m_playerBaseInfo;
    std::int64_t m_playerID = 0;

    void Show(bool isShow);
    // For a friend the friend list's online flag, country, head and level are copied into `data`.
    void Refresh(const std::shared_ptr<ShowInfo>& data, std::int64_t playerID);
    void OnAddFriend();
    void OnDelFriend();
    void OnBlackList() {}

    void OnCreated() override;
};

// Registers the component with the template fields it binds; the social start-up calls it.
void RegisterUIPlayerCheckFormTypes();
