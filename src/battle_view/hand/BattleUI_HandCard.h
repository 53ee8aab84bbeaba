#pragma once

#include <cstdint>
#include <memory>

#include "config/dCard.h"

// A hand card view as the board cells read it: the card's GUID and its definition. The hand views fill
// in the rest of the view.
class BattleUI_HandCard {
public:
    std::int32_t GUID = 0;
    std::shared_ptr<const dCard> CardData;
};
