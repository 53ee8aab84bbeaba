/*
 * Keeps what a deck row shows and, on selection, hands its index to Player as the current deck
 * number.
 */
#include "cards/ui/BattleDeck.h"

#include <string>
#include <utility>

#include "app/player/Player.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateTypes.h"

void BattleDeck::Refresh(std::shared_ptr<DeckRecord> shown, std::int32_t index, DeckSelectMode selectMode) {
    deck = std::move(shown);
    DeckIndex = index;
    mode = selectMode;
}

void BattleDeck::SelectCurrentDeck() { Player::CurrentDeckNumber(DeckIndex); }

void RegisterBattleDeckType() {
    auto& types = engine::TypeRegistry::Current();
    // The lookup makes repeated registration harmless.
    if (!types.Find<BattleDeck>()) {
        types.Register<BattleDeck>(std::string(BattleDeck::kTypeName));
    }
}
