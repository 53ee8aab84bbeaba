#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/CustomResources.h"

// One icon of the guild icon picker: its button, its image, the highlight its users show on the chosen
// icon, and the icon's number.
class GuildIcon : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "GuildIcon";

    SCREEN_FIELDS(GuildIcon,
        (engine::Ref<engine::Button>, btn)
        (engine::Ref<engine::Image>, icon)
        (engine::Ref<engine::SceneObject>, hiLight))
    std::int32_t index = 0;

    // Shows sprite `item` as icon number `i`.
    void OnInit(const std::string& item, std::int32_t i) {
        index = i;
        if (engine::Image* image = icon.TryGet()) image->SetSprite(CustomResources::GetSpriteByName(item));
    }
};
