/*
 * Declares the CardScreens implementation that reaches the live screens; it declares no fields of
 * its own, so one object can serve while screens open and close.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "cards/model/CardScreens.h"

// The card rules' calls on the live card manager and deck editor; each does nothing while its screen is
// absent.
class CardScreensLive : public CardScreens {
public:
    void DeckDetailRefresh(const std::shared_ptr<DeckRecord>& deck) override;
    void DeckDetailRaceRemoveFromDeck() override;
    void RefreshCardAll(bool resetPage) override;
    void SetDeckState(std::int64_t groupId, bool state) override;
    // The queries must answer even without a screen: those returning bool then give false, those
    // returning an integer give 0.
    bool UseOnlyRecommendedOptimisation() override;
    void CreateDeckDisplayObject(const std::shared_ptr<DeckRecord>& deck) override;
    void DeckMove() override;
    void DeckMoveReverse() override;
    void ShowDeck(std::int32_t manageType) override;
    void BackShowRace() override;
    void PageChange() override;
    void ShowCurrentDeck(std::int32_t deckIndex) override;
    void QuitCardManager() override;
    void RefreshDeckList() override;
    void SetRecommendInfo() override;
    bool IsClickSaveBtn() override;
    void DeckOptions() override;
    void ChangeNameInput() override;
    void CancelChangeName() override;
    void HideDialog() override;
    bool GetDeckState(std::int64_t groupId) override;
    void AddNewDeckOnClick() override;
    // Reads the manager's index at the time of the call; nothing is cached, so a later call may
    // answer differently.
    std::int32_t CurrentDeckIndex() override;
    void CloseRecomDetail() override;
    std::int32_t ShownCardId() override;
};
