#pragma once

#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Selectable.h"

// The honour table: one row per t_unionRank row, built once when the panel first comes to life. Open while
// its mask is active.
class UIHonorDetailsPanel : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIHonorDetailsPanel";
    static constexpr const char* kTemplate = "UI/UIGuild/UIHonorDetailPanel";

    SCREEN_FIELDS(UIHonorDetailsPanel,
        (engine::Ref<engine::SceneObject>, UIHonorDetailMask)
        (engine::Ref<engine::Button>, CloseBtn)
        (engine::Ref<engine::Transform>, Tran)
        // The row template's object; empty means the shipped row template.
        (engine::Ref<engine::SceneObject>, DetailObj))

    void OnEnabled() override;
    void ShowInfo();
    void CloseInfo();
    bool IsOpen() const;

private:
    void Build();
    bool built_ = false;
};

// Registers the honour table with the template fields it binds; the guild start-up calls it.
void RegisterUIHonorDetailsPanelTypes();
