#pragma once

#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class BoxDeckCardCtl;

// One race group of the magic-box deck: the race's icon and card count and its row of cells, made on
// demand and reused (surplus cells are hidden, never destroyed). Folding changes the row's spacing.
class BoxRaceDeckList : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "BoxRaceDeckList";

    SCREEN_FIELDS(BoxRaceDeckList,
        (engine::Ref<engine::Image>, RaceIcon)
        (engine::Ref<engine::Text>, RaceCount)
        (engine::Ref<engine::HorizontalLayout>, layout))
    std::vector<engine::Ref<BoxDeckCardCtl>> DeckCards;
};

// Registers BoxRaceDeckList with its template fields. Idempotent.
void RegisterBoxRaceDeckListType();
