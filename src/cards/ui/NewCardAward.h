#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"

struct dCard;

// A revealed-card tile: holds the card won, whether it is new and the dust it gave, and turns over after
// `delay` seconds; at the end of its reveal it tells the panel it belongs to (CardRevealOwner::ShowBtn).
// The tile's pictures and its turning animation are the card-reveal screens' own and come with them.
class NewCardAward : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "NewCardAward";

    void Init(std::shared_ptr<const dCard> card, std::int32_t newCard, std::int32_t dust);
    // Starts the reveal unless the tile is already revealed (or revealing).
    void PlayCardAnimation();

    float delay = 0;
    std::shared_ptr<const dCard> card;
    std::int32_t newCard = 0;
    std::int32_t dust = 0;
    bool revealed = false;

private:
    engine::Routine Reveal();
};

// Registers NewCardAward. Idempotent.
void RegisterNewCardAwardType();
