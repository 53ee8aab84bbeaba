#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/dCard.h"
#include "engine/objects/Ref.h"

class BattleCell;

namespace engine {
class Transform;
}

// A hand card view as the board cells read it: the card's GUID and its definition, its deploy mark and
// the cell the mark stands on. The hand views fill in the rest of the view.
class BattleUI_HandCard {
public:
    // True from the moment a card is picked up until its drag is cancelled; shared by all views.
    static inline bool carddraging = false;

    // Picks the card up; until the hand views land the call is only recorded.
    void DragHandCard() { calls.emplace_back("DragHandCard"); }

    std::int32_t GUID = 0;
    std::shared_ptr<const dCard> CardData;
    // The view's own object, where the deploy mark goes back to.
    engine::Ref<engine::Transform> transform;
    // The circular mark of a planned support card (may be absent).
    engine::Ref<engine::Transform> DeployMarkUi;
    // Written by the cell that shows the mark.
    engine::Ref<BattleCell> DeployCell;

    std::vector<std::string> calls;
};
