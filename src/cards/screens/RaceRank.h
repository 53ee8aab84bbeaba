#pragma once

#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// A race rank display with no behaviour of its own; kept for the templates that carry it.
class RaceRank : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "RaceRank";

    SCREEN_FIELDS(RaceRank,
        (engine::Ref<engine::Image>, imageProgress)
        (engine::Ref<engine::Image>, imageRace)
        (engine::Ref<engine::Text>, textRank)
        (engine::Ref<engine::Text>, textRaceName)
        (engine::Ref<engine::Text>, textRaceStar))

    void Refresh() {}
};
