#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/objects/UiRect.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class UIFBFriendItemForm;

// One page of the invitation strip: eight friend items, refilled when the strip moves.
class UIFBFriendGroup : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIFBFriendGroup";
    static constexpr const char* kItemTemplate = "UI/FBFriend/UIFBFriendItemForm";
    static constexpr std::int32_t kItemCount = 8;

    std::vector<engine::Ref<UIFBFriendItemForm>> FBFriendItemList;
    std::shared_ptr<engine::Template> FBTemplate;
    SCREEN_FIELDS(UIFBFriendGroup,
        // A page this group skips: template data, never changed by the group.
        (std::int32_t, pageIndex, 0))
    engine::Ref<engine::UiRect> rectTran;

    void Refresh(std::int32_t page);

    void OnCreated() override;
};

// Registers the component with the template fields it binds; the social start-up calls it.
void RegisterUIFBFriendGroupTypes();
