/*
 * Records calls made on the card screens as text, each line being a screen name, a method name and
 * the arguments if there are any. The class declares these methods pure virtual, so the bodies
 * here do not make it concrete: an ordinary call goes to the override, and a body runs only when
 * named as CardScreens::X(). Nothing here draws or changes a deck.
 */
#include "cards/model/CardScreens.h"

#include <string>

#include "app/core/CallLog.h"
#include "config/DeckRecord.h"

void CardScreens::DeckDetailRefresh(const std::shared_ptr<DeckRecord>& deck) {
    // A null deck is logged as "none", so the name is read only when there is a record.
    CallLog::Add(std::string("DeckDetail.Refresh ") + (deck ? deck->Name : std::string("none")));
}

void CardScreens::DeckDetailRaceRemoveFromDeck() { CallLog::Add("DeckDetail.RaceRemoveFromDeck"); }

void CardScreens::RefreshCardAll(bool resetPage) {
    CallLog::Add(std::string("CardControl.RefreshCardAll ") + (resetPage ? "true" : "false"));
}

void CardScreens::SetDeckState(std::int64_t groupId, bool state) {
    // SetDeckState(12, true) gives "CardControl.SetDeckState 12 true".
    CallLog::Add("CardControl.SetDeckState " + std::to_string(groupId) + (state ? " true" : " false"));
}

void CardScreens::CreateDeckDisplayObject(const std::shared_ptr<DeckRecord>& deck) {
    CallLog::Add(std::string("CardControl.CreateDeckDisplayObject ") + (deck ? deck->Name : std::string("none")));
}
void CardScreens::DeckMove() { CallLog::Add("CardControl.DeckMove"); }
void CardScreens::DeckMoveReverse() { CallLog::Add("CardControl.DeckMoveReverse"); }
void CardScreens::ShowDeck(std::int32_t manageType) { CallLog::Add("CardControl.ShowDeck " + std::to_string(manageType)); }
void CardScreens::BackShowRace() { CallLog::Add("CardControl.BackShowRace"); }
void CardScreens::PageChange() { CallLog::Add("CardControl.PageChange"); }
void CardScreens::ShowCurrentDeck(std::int32_t deckIndex) {
    CallLog::Add("CardControl.ShowCurrentDeck " + std::to_string(deckIndex));
}
void CardScreens::QuitCardManager() { CallLog::Add("CardControl.QuitCardManager"); }
void CardScreens::RefreshDeckList() { CallLog::Add("CardControl.RefreshDeckList"); }
void CardScreens::SetRecommendInfo() { CallLog::Add("CardControl.SetRecommendInfo"); }
void CardScreens::DeckOptions() { CallLog::Add("DeckDetail.DeckOptions"); }
void CardScreens::ChangeNameInput() { CallLog::Add("DeckDetail.ChangeNameInput"); }
void CardScreens::CancelChangeName() { CallLog::Add("DeckDetail.CancelChangeName"); }
void CardScreens::HideDialog() { CallLog::Add("DeckDetail.HideDialog"); }
void CardScreens::CloseRecomDetail() { CallLog::Add("CardRecomDetail.CloseRecomDetail"); }
bool CardScreens::GetDeckState(std::int64_t groupId) {
    // The answer is false whatever the group, so an override that calls this body for its log line
    // must find the real state itself.
    CallLog::Add("CardControl.GetDeckState " + std::to_string(groupId));
    return false;
}
void CardScreens::AddNewDeckOnClick() { CallLog::Add("CardControl.AddNewDeckOnClick"); }
