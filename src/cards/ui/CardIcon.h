#pragma once

#include <cstdint>
#include <string_view>

#include "engine/objects/Script.h"

// The small card icon: the card's icon sprite on the object's image. The card widgets add its offset and
// scale per card.
class CardIcon : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "CardIcon";

    std::int32_t cardId = 0;

    void Refresh(std::int32_t id);
};

// Registers it with the current runtime. Idempotent.
void RegisterCardIconTypes();
