#pragma once

#include <cstdint>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/Text.h"

// One player comment on a card. Comments are not loaded by this client: it starts and supports nothing.
class CardComment : public engine::Script {
public:
    bool isTop = false;
    engine::Ref<engine::Text> PlayerName;
    std::int32_t CommmentID = 0;
    std::int32_t CardId = 0;
    std::int32_t supportValue = 0;

    void OnStarted() override {}
    void ClickSupport() {}
};
