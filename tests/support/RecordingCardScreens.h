/*
 * Stands in for the card screens by writing the steps asked of them as text lines into one list,
 * which a test compares in order. Questions such as CurrentDeckIndex are answered from public
 * fields that the test sets beforehand, and they leave no line. The two sides are not linked: a
 * recorded step does not change a later answer.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/model/CardScreens.h"
#include "config/DeckRecord.h"

// The card manager and deck editor as the rules call them, in call order.
class RecordingScreens : public CardScreens {
public:
    void DeckDetailRefresh(const std::shared_ptr<DeckRecord>& deck) override {
        calls.push_back("DeckDetailRefresh");
        // The line in calls does not say which deck was meant, so the latest one is kept here, and
        // kept alive, for the test to inspect; it may be null.
        refreshed = deck;
    }
    void DeckDetailRaceRemoveFromDeck() override { calls.push_back("DeckDetailRaceRemoveFromDeck"); }
    void RefreshCardAll(bool resetPage) override {
        calls.push_back(std::string("RefreshCardAll ") + (resetPage ? "true" : "false"));
    }
    std::int32_t CurrentDeckIndex() override { return currentDeckIndex; }
    bool UseOnlyRecommendedOptimisation() override { return useOnlyRecommended; }
    void CreateDeckDisplayObject(const std::shared_ptr<DeckRecord>& deck) override {
        // A null deck is written as "none", which reads the same as a deck with that name.
        calls.push_back("CreateDeckDisplayObject " + (deck ? deck->Name : std::string("none")));
    }
    void DeckMove() override { calls.push_back("DeckMove"); }
    void DeckMoveReverse() override { calls.push_back("DeckMoveReverse"); }
    void ShowDeck(std::int32_t manageType) override { calls.push_back("ShowDeck " + std::to_string(manageType)); }
    void BackShowRace() override { calls.push_back("BackShowRace"); }
    void PageChange() override { calls.push_back("PageChange"); }
    void ShowCurrentDeck(std::int32_t deckIndex) override { calls.push_back("ShowCurrentDeck " + std::to_string(deckIndex)); }
    void QuitCardManager() override { calls.push_back("QuitCardManager"); }
    void RefreshDeckList() override { calls.push_back("RefreshDeckList"); }
    void SetRecommendInfo() override { calls.push_back("SetRecommendInfo"); }
    bool IsClickSaveBtn() override { return clickSaveBtn; }
    void DeckOptions() override { calls.push_back("DeckOptions"); }
    void ChangeNameInput() override { calls.push_back("ChangeNameInput"); }
    void CancelChangeName() override { calls.push_back("CancelChangeName"); }
    void HideDialog() override { calls.push_back("HideDialog"); }
    void CloseRecomDetail() override { calls.push_back("CloseRecomDetail"); }
    std::int32_t ShownCardId() override { return shownCardId; }
    // SetDeckState(7, true) adds "SetDeckState 7 true" but leaves deckState as it was, so
    // GetDeckState goes on giving the test's value, whatever group it is asked about.
    void SetDeckState(std::int64_t groupId, bool state) override {
        calls.push_back("SetDeckState " + std::to_string(groupId) + (state ? " true" : " false"));
    }
    bool GetDeckState(std::int64_t) override { return deckState; }
    void AddNewDeckOnClick() override { calls.push_back("AddNewDeckOnClick"); }

    std::vector<std::string> calls;
    std::shared_ptr<DeckRecord> refreshed;
    std::int32_t currentDeckIndex = 0;
    bool useOnlyRecommended = false;
    // Starts as true, unlike the other flags, so a test of the unsaved path must clear it.
    bool clickSaveBtn = true;
    std::int32_t shownCardId = 0;
    bool deckState = false;
};
