#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// One flag of the national flag chooser: its button, picture, selection highlight and flag table row.
struct guoqitem : public engine::Script {
    static constexpr std::string_view kTypeName = "guoqitem";

    SCREEN_FIELDS(guoqitem,
        (engine::Ref<engine::Button>, bu)
        (engine::Ref<engine::Image>, icon)
        (engine::Ref<engine::SceneObject>, hiLight)
        (std::int32_t, index, 0))

    static void RegisterTypes();
    // Keeps the flag table's row index and shows the flag.
    void Init(std::shared_ptr<engine::Sprite> sprite, std::int32_t rowIndex);
};
