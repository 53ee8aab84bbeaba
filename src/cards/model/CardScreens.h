#pragma once

#include <cstdint>
#include <memory>

struct DeckRecord;

// What the card rules call on the card manager (CardControl) and its deck editor (DeckDetail). The screens
// register their own at start-up (AppHook<CardScreens>::Set); until then the default records each call in
// CallLog and reports no open deck row. Main thread only.
class CardScreens {
public:
    virtual ~CardScreens() = default;
    // DeckDetail.Refresh: redraw the deck editor for `deck`.
    virtual void DeckDetailRefresh(const std::shared_ptr<DeckRecord>& deck);
    // DeckDetail.RaceRemoveFromDeck: a race was stripped from the deck under edit.
    virtual void DeckDetailRaceRemoveFromDeck();
    // CardControl.RefreshCardAll: redraw the collection (the manager copies its toggles first).
    virtual void RefreshCardAll(bool resetPage);
    // CardControl.currentDeckIndex: the deck row the manager has open.
    virtual std::int32_t CurrentDeckIndex() { return 0; }
};
