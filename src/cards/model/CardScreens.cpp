#include "cards/model/CardScreens.h"

#include <string>

#include "app/core/CallLog.h"
#include "config/DeckRecord.h"

void CardScreens::DeckDetailRefresh(const std::shared_ptr<DeckRecord>& deck) {
    CallLog::Add(std::string("DeckDetail.Refresh ") + (deck ? deck->Name : std::string("none")));
}

void CardScreens::DeckDetailRaceRemoveFromDeck() { CallLog::Add("DeckDetail.RaceRemoveFromDeck"); }

void CardScreens::RefreshCardAll(bool resetPage) {
    CallLog::Add(std::string("CardControl.RefreshCardAll ") + (resetPage ? "true" : "false"));
}
