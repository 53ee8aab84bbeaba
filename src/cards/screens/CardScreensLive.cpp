/*
 * Passes the card rules' calls on to the card manager, the deck editor and two detail views while
 * they are live. No screen pointer is kept between calls: each method looks its screen up afresh,
 * so a screen may appear or go away between two of them. With no screen, a command does nothing
 * and a query answers false or 0. Plain commands run through Call, while queries and calls with
 * further conditions test the pointer themselves.
 */
#include "cards/screens/CardScreensLive.h"

#include <utility>

#include "cards/model/CardSystem.h"
#include "cards/screens/CardControl.h"
#include "cards/screens/CardRecommendControl.h"
#include "cards/screens/DeckDetail.h"
#include "cards/screens/ShowCardDetail.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/TextInput.h"

namespace cardscreenslive {

// Null while no card manager is live, so callers test the result before they use it.
CardControl* Manager() { return CardControl::Instance.Get(); }
DeckDetail* Editor() { return DeckDetail::Instance.Get(); }

// Runs `method` of the live screen of its kind with `args`; nothing while there is none.
template <class Screen, class... Params, class... Args>
void Call(void (Screen::*method)(Params...), Args&&... args) {
    // Screen is deduced from the method pointer, so &DeckDetail::Refresh looks up the editor and
    // &CardControl::DeckMove the manager. Args is deduced apart from Params, which lets an
    // argument convert to the parameter's type at the call. Methods that return a value do not fit
    // this signature.
    if (Screen* screen = Screen::Instance.Get()) (screen->*method)(std::forward<Args>(args)...);
}

}  // namespace cardscreenslive

void CardScreensLive::DeckDetailRefresh(const std::shared_ptr<DeckRecord>& deck) {
    cardscreenslive::Call(&DeckDetail::Refresh, deck);
}

void CardScreensLive::DeckDetailRaceRemoveFromDeck() { cardscreenslive::Call(&DeckDetail::RaceRemoveFromDeck); }

void CardScreensLive::RefreshCardAll(bool resetPage) { cardscreenslive::Call(&CardControl::RefreshCardAll, resetPage); }

void CardScreensLive::SetDeckState(std::int64_t groupId, bool state) {
    cardscreenslive::Call(&CardControl::SetDeckState, groupId, state);
}

bool CardScreensLive::UseOnlyRecommendedOptimisation() {
    CardControl* m = cardscreenslive::Manager();
    return m != nullptr && m->UseOnlyRecommendedOptimisation;
}

void CardScreensLive::CreateDeckDisplayObject(const std::shared_ptr<DeckRecord>& deck) {
    cardscreenslive::Call(&CardControl::CreateDeckDisplayObject, deck);
}

void CardScreensLive::DeckMove() { cardscreenslive::Call(&CardControl::DeckMove); }

void CardScreensLive::DeckMoveReverse() { cardscreenslive::Call(&CardControl::DeckMoveReverse); }

void CardScreensLive::ShowDeck(std::int32_t manageType) { cardscreenslive::Call(&CardControl::ShowDeck, manageType); }

void CardScreensLive::BackShowRace() { cardscreenslive::Call(&CardControl::BackShowRace); }

void CardScreensLive::PageChange() { cardscreenslive::Call(&CardControl::PageChange); }

void CardScreensLive::ShowCurrentDeck(std::int32_t deckIndex) {
    cardscreenslive::Call(&CardControl::ShowCurrentDeck, deckIndex);
}

void CardScreensLive::QuitCardManager() { cardscreenslive::Call(&CardControl::QuitCardManager); }

void CardScreensLive::RefreshDeckList() { cardscreenslive::Call(&CardControl::RefreshDeckList); }

void CardScreensLive::SetRecommendInfo() {
    CardControl* m = cardscreenslive::Manager();
    // The deck info is read from CardSystem, so both it and the manager must be present; with
    // either missing the call is dropped.
    CardSystem* cards = CardSystem::Current();
    if (m != nullptr && cards != nullptr) m->SetRecommendInfo(cards->deckInfo);
}

bool CardScreensLive::IsClickSaveBtn() {
    CardControl* m = cardscreenslive::Manager();
    return m != nullptr && m->isClickSaveBtn;
}

void CardScreensLive::DeckOptions() { cardscreenslive::Call(&DeckDetail::DeckOptions); }

void CardScreensLive::ChangeNameInput() {
    DeckDetail* e = cardscreenslive::Editor();
    if (e == nullptr) return;
    // Activates the object that owns the input field; an editor without that field is left as it
    // is.
    if (engine::TextInput* field = e->ChangeNameInput.TryGet()) field->Owner()->SetActive(true);
}

void CardScreensLive::CancelChangeName() { cardscreenslive::Call(&DeckDetail::CancelChangeName); }

void CardScreensLive::HideDialog() { cardscreenslive::Call(&DeckDetail::HideDialog); }

bool CardScreensLive::GetDeckState(std::int64_t groupId) {
    CardControl* m = cardscreenslive::Manager();
    return m != nullptr && m->GetDeckState(groupId);
}

void CardScreensLive::AddNewDeckOnClick() { cardscreenslive::Call(&CardControl::AddNewDeckOnClick); }

std::int32_t CardScreensLive::CurrentDeckIndex() {
    CardControl* m = cardscreenslive::Manager();
    // 0 stands for a missing manager as well as for index 0, so the result alone does not tell
    // whether a manager is live.
    return m != nullptr ? m->currentDeckIndex : 0;
}

void CardScreensLive::CloseRecomDetail() {
    // Instance is a function here and not a holder with Get(), so Call cannot be used.
    if (CardRecomDetail* detail = CardRecomDetail::Instance()) detail->CloseRecomDetail();
}

std::int32_t CardScreensLive::ShownCardId() {
    const ShowCardDetail* detail = ShowCardDetail::Instance.Get();
    // 0 when no card detail is live.
    return detail != nullptr ? detail->CardId : 0;
}
