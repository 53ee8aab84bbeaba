#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct DeckRecord;

// One deck tile of the card manager's deck list, as the deck operations keep it in step; the card widgets
// implement it.
class DeckTile {
public:
    virtual ~DeckTile() = default;
    // Redraws the tile for deck `index` of the deck list.
    virtual void RefreshDeck(std::int32_t index, const std::shared_ptr<DeckRecord>& deck) = 0;
    virtual void Hide() = 0;
    // The name text.
    virtual void SetName(const std::string& text) = 0;
    virtual std::int64_t GroupID() const = 0;
    // The entry slide, restarted to begin after `delay` seconds; the tip mark. Tiles without them ignore it.
    virtual void PlayAdmission(float /*delay*/) {}
    virtual void ShowTips() {}
    // The recommendation look of the tile.
    virtual void ShowState() {}
};
