#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "config/DeckRecord.h"
#include "engine/objects/Script.h"

// How a deck row answers a click.
enum class DeckSelectMode : std::int32_t {
    None = 0,
    Select = 1,
};

// One deck row of the deck pickers: the deck it shows and its index in the player's deck list. This is the
// row's seam as the PvP screens use it; the card widgets fill in its drawing.
class BattleDeck : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "BattleDeck";

    std::shared_ptr<DeckRecord> deck;
    std::int32_t DeckIndex = -1;
    DeckSelectMode mode = DeckSelectMode::None;

    // Shows `deck` as row `index`; with Select a click chooses it.
    void Refresh(std::shared_ptr<DeckRecord> deck, std::int32_t index, DeckSelectMode mode);
    // The row's deck becomes the player's current deck.
    void SelectCurrentDeck();
};

void RegisterBattleDeckType();
