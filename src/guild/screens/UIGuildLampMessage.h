/*
 * Puts a string into the text element bound to the script, replacing what it showed before.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Text.h"

// One line of the guild news.
class UIGuildLampMessage : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIGuildLampMessage";

    SCREEN_FIELDS(UIGuildLampMessage,
        (engine::Ref<engine::Text>, LampText))

    void RefreshInfo(const std::string& str) {
        // Without a bound LampText the call does nothing.
        if (engine::Text* text = LampText.TryGet()) text->SetText(str);
    }
};
