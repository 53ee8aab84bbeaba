#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiForward.h"

class GuildIcon;
// The guild icon picker: one button per t_unionPic row, numbered by its position; OK reports the chosen
// number as UIGuildIcon (200157). Built once; later openings show it with the highlights as left.
class ChoseGuildIcon : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "ChoseGuildIcon";
    static constexpr const char* kIconTemplate = "UI/UIGuild/GuildIcon";

    SCREEN_FIELDS(ChoseGuildIcon,
        (engine::Ref<engine::Transform>, content)
        (engine::Ref<engine::Button>, okBtn))
    std::shared_ptr<engine::Template> iconItem;
    std::vector<std::string> iconResoucesList;
    std::vector<engine::Ref<GuildIcon>> canSelectIcon;
    std::int32_t currentIcon = 0;

    void OnCreated() override;
    void OnInitGuildIcon();
    void ChangeGuildIcon(GuildIcon* icon);
    void OnClickOkBtn();

private:
    bool built_ = false;
};

// Registers the picker and its icon tile with the fields they bind; the guild start-up calls it.
void RegisterChoseGuildIconTypes();
