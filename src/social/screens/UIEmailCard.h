#pragma once

#include <cstdint>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A card attachment slot of a mail: the amount and the card's face.
class UIEmailCard : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIEmailCard";

    // `type` is not read: the slot only ever holds a card.
    void ShowCard(std::int32_t type, std::int32_t num, std::int32_t cardId);

    SCREEN_FIELDS(UIEmailCard,
        (engine::Ref<engine::Text>, cardNum)
        (engine::Ref<engine::Image>, cardPiece)
        // The card view the card layer refreshes.
        (engine::Ref<engine::SceneObject>, UICardCommonForm))
};

// Registers the component with the template fields it binds; the social start-up calls it.
void RegisterUIEmailCardTypes();
