#pragma once

#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// The player's guild contribution of the day against the daily cap, and the ways to earn contribution
// (one row per t_unionDevoteNum row, built once). Open while its root is active.
class UIRoleDevotePanel : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIRoleDevotePanel";
    static constexpr const char* kTemplate = "UI/UIGuild/UIRoleDevotePanel";
    static constexpr const char* kItemTemplate = "UI/UIGuild/RoleDevoteItem";
    // t_global row of the daily contribution cap.
    static constexpr std::int32_t kDailyCapRow = 83;

    void OnEnabled() override;
    void ShowInfo();
    void CloseInfo();
    void TipsShowClick();
    void TipsCloseClick();
    bool IsOpen() const;

    SCREEN_FIELDS(UIRoleDevotePanel,
        (engine::Ref<engine::SceneObject>, RoleMaskBg)
        (engine::Ref<engine::Button>, HelpCloseBtn)
        (engine::Ref<engine::Button>, RoleInfoBtn)
        (engine::Ref<engine::Button>, TipsCloseBtn)
        (engine::Ref<engine::SceneObject>, RoleTips)
        (engine::Ref<engine::Slider>, ExpValue)
        (engine::Ref<engine::Text>, ExpValue_text)
        (engine::Ref<engine::Transform>, MaxTran)
        (engine::Ref<engine::SceneObject>, UnionHelpItemObj))

private:
    void Build();
    bool built_ = false;
};

// Registers the role panel with the template fields it binds; the guild start-up calls it.
void RegisterUIRoleDevotePanelTypes();
