#pragma once

#include <cstdint>
#include <memory>
#include <string>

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
    // CardControl.SetDeckState: the tip mark of the deck tile of that group.
    virtual void SetDeckState(std::int64_t groupId, bool state);
    // CardControl.UseOnlyRecommendedOptimisation: a recommended deck is never completed by the race fill.
    virtual bool UseOnlyRecommendedOptimisation() { return false; }
    // ---- the deck traffic's calls on the manager (CardControl) and the editor (DeckDetail) ----
    // CardControl.CreateDeckDisplayObject: a tile for the deck just appended to the deck list.
    virtual void CreateDeckDisplayObject(const std::shared_ptr<DeckRecord>& deck);
    // CardControl.DeckMove / DeckMoveReverse: open and close the deck editor.
    virtual void DeckMove();
    virtual void DeckMoveReverse();
    // CardControl.ShowDeck(type): the deck page (1) or the recommendation page (0).
    virtual void ShowDeck(std::int32_t manageType);
    virtual void BackShowRace();
    virtual void PageChange();
    virtual void ShowCurrentDeck(std::int32_t deckIndex);
    virtual void QuitCardManager();
    virtual void RefreshDeckList();
    virtual void SetRecommendInfo();
    // CardControl.isClickSaveBtn: the save came from the editor's save button.
    virtual bool IsClickSaveBtn() { return true; }
    // DeckDetail: the automatic build of the open deck, the name field's focus, the end of name editing,
    // the panel's dialog.
    virtual void DeckOptions();
    virtual void ChangeNameInput();
    virtual void CancelChangeName();
    virtual void HideDialog();
    // CardRecomDetail.CloseRecomDetail.
    virtual void CloseRecomDetail();
    // ShowCardDetail.CardId: the card the detail screen shows; 0 none.
    virtual std::int32_t ShownCardId() { return 0; }
    // CardControl.GetDeckState: whether the deck tile of that group shows its tip mark.
    virtual bool GetDeckState(std::int64_t groupId);
    // CardControl.AddNewDeckOnClick: the create-deck tile's click.
    virtual void AddNewDeckOnClick();
    // CardControl.currentDeckIndex: the deck row the manager has open.
    virtual std::int32_t CurrentDeckIndex() { return 0; }
};
