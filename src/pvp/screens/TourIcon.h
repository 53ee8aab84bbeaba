#pragma once

#include <cstdint>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// The card-picture icon of the star-sea view: a click opens the card's detail at the icon.
class TourIcon : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "TourIcon";
    void RefreshCard(std::int32_t card);
    void IconOnClick();
    SCREEN_FIELDS(TourIcon,
        (engine::Ref<engine::Image>, imageIcon))
    std::int32_t card_id = 0;
};
