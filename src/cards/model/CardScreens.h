#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct DeckRecord;

// What the card rules call on the card manager (CardControl) and its deck editor (DeckDetail). The screens
// register their own at start-up (AppHook<CardScreens>::Set); tests register a recording double. Main thread
// only.
class CardScreens {
public:
    virtual ~CardScreens() = default;
    // DeckDetail.Refresh: redraw the deck editor for `deck`.
    virtual void DeckDetailRefresh(const std::shared_ptr<DeckRecord>& deck) = 0;
    // DeckDetail.RaceRemoveFromDeck: a race was stripped from the deck under edit.
    virtual void DeckDetailRaceRemoveFromDeck() = 0;
    // CardControl.RefreshCardAll: redraw the collection (the manager copies its toggles first).
    virtual void RefreshCardAll(bool resetPage) = 0;
    // CardControl.SetDeckState: the tip mark of the deck tile of that group.
    virtual void SetDeckState(std::int64_t groupId, bool state) = 0;
    // CardControl.UseOnlyRecommendedOptimisation: a recommended deck is never completed by the race fill.
    virtual bool UseOnlyRecommendedOptimisation() = 0;
    // ---- the deck traffic's calls on the manager (CardControl) and the editor (DeckDetail) ----
    // CardControl.CreateDeckDisplayObject: a tile for the deck just appended to the deck list.
    virtual void CreateDeckDisplayObject(const std::shared_ptr<DeckRecord>& deck) = 0;
    // CardControl.DeckMove / DeckMoveReverse: open and close the deck editor.
    virtual void DeckMove() = 0;
    virtual void DeckMoveReverse() = 0;
    // CardControl.ShowDeck(type): the deck page (1) or the recommendation page (0).
    virtual void ShowDeck(std::int32_t manageType) = 0;
    virtual void BackShowRace() = 0;
    virtual void PageChange() = 0;
    virtual void ShowCurrentDeck(std::int32_t deckIndex) = 0;
    virtual void QuitCardManager() = 0;
    virtual void RefreshDeckList() = 0;
    virtual void SetRecommendInfo() = 0;
    // CardControl.isClickSaveBtn: the save came from the editor's save button.
    virtual bool IsClickSaveBtn() = 0;
    // DeckDetail: the automatic build of the open deck, the name field's focus, the end of name editing,
    // the panel's dialog.
    virtual void DeckOptions() = 0;
    virtual void ChangeNameInput() = 0;
    virtual void CancelChangeName() = 0;
    virtual void HideDialog() = 0;
    // CardRecomDetail.CloseRecomDetail.
    virtual void CloseRecomDetail() = 0;
    // ShowCardDetail.CardId: the card the detail screen shows; 0 none.
    virtual std::int32_t ShownCardId() = 0;
    // CardControl.GetDeckState: whether the deck tile of that group shows its tip mark.
    virtual bool GetDeckState(std::int64_t groupId) = 0;
    // CardControl.AddNewDeckOnClick: the create-deck tile's click.
    virtual void AddNewDeckOnClick() = 0;
    // CardControl.currentDeckIndex: the deck row the manager has open.
    virtual std::int32_t CurrentDeckIndex() = 0;
};
