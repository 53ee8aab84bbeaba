#pragma once

#include <cstdint>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// A card's icon on the campaign map: the card's sprite with its own offset and scale; a click opens the
// card's detail.
class CardIcon : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "CardIcon";

    SCREEN_FIELDS(CardIcon,
        // The icon image; a template that binds none uses the first image below the object.
        (engine::Ref<engine::Image>, imageIcon)
        (engine::Ref<engine::Button>, button))
    std::int32_t card_id = 0;

    void Refresh(std::int32_t CardId);
    void IconOnClick();
};

// Registers it with the current runtime. Idempotent.
void RegisterCardIconTypes();
