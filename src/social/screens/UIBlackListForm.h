#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateFields.h"
#include "protocol/friend/FriendRecords.h"

class FriendItem;

// The list of blocked players. There is no blacklist behind it (no data, request or reply), so it always
// shows no rows; nothing opens it.
class UIBlackListForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIBlackListForm";

    SCREEN_FIELDS(UIBlackListForm, (engine::Ref<engine::Transform>, m_scrollView))
    std::vector<engine::Ref<FriendItem>> m_itemList;
    std::vector<std::shared_ptr<FriendInfo>> m_blackList;

    void RefreshBlackListItem();
    void onSelectPlayer(std::int64_t account);
};

// Registers the component with the template fields it binds; the social start-up calls it.
void RegisterUIBlackListFormTypes();
