#pragma once

#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// The designers' editor component of a tournament entry; it has no behaviour.
class EditTournament : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "EditTournament";
    SCREEN_FIELDS(EditTournament,
        (engine::Ref<engine::Text>, TournamentName))
};
