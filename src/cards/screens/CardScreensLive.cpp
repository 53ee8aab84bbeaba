#include "cards/screens/CardScreensLive.h"

#include "cards/model/CardSystem.h"
#include "cards/screens/CardControl.h"
#include "cards/screens/CardRecommendControl.h"
#include "cards/screens/DeckDetail.h"
#include "cards/screens/ShowCardDetail.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/TextInput.h"

namespace cardscreenslive {

CardControl* Manager() { return CardControl::Instance.Get(); }
DeckDetail* Editor() { return DeckDetail::Instance.Get(); }

}  // namespace cardscreenslive




void CardScreensLive::DeckDetailRefresh(const std::shared_ptr<DeckRecord>& deck) {
    if (DeckDetail* e = cardscreenslive::Editor()) e->Refresh(deck);
}

void CardScreensLive::DeckDetailRaceRemoveFromDeck() {
    if (DeckDetail* e = cardscreenslive::Editor()) e->RaceRemoveFromDeck();
}

void CardScreensLive::RefreshCardAll(bool resetPage) {
    if (CardControl* m = cardscreenslive::Manager()) m->RefreshCardAll(resetPage);
}

void CardScreensLive::SetDeckState(std::int64_t groupId, bool state) {
    if (CardControl* m = cardscreenslive::Manager()) m->SetDeckState(groupId, state);
}

bool CardScreensLive::UseOnlyRecommendedOptimisation() {
    CardControl* m = cardscreenslive::Manager();
    return m != nullptr && m->UseOnlyRecommendedOptimisation;
}

void CardScreensLive::CreateDeckDisplayObject(const std::shared_ptr<DeckRecord>& deck) {
    if (CardControl* m = cardscreenslive::Manager()) m->CreateDeckDisplayObject(deck);
}

void CardScreensLive::DeckMove() {
    if (CardControl* m = cardscreenslive::Manager()) m->DeckMove();
}

void CardScreensLive::DeckMoveReverse() {
    if (CardControl* m = cardscreenslive::Manager()) m->DeckMoveReverse();
}

void CardScreensLive::ShowDeck(std::int32_t manageType) {
    if (CardControl* m = cardscreenslive::Manager()) m->ShowDeck(manageType);
}

void CardScreensLive::BackShowRace() {
    if (CardControl* m = cardscreenslive::Manager()) m->BackShowRace();
}

void CardScreensLive::PageChange() {
    if (CardControl* m = cardscreenslive::Manager()) m->PageChange();
}

void CardScreensLive::ShowCurrentDeck(std::int32_t deckIndex) {
    if (CardControl* m = cardscreenslive::Manager()) m->ShowCurrentDeck(deckIndex);
}

void CardScreensLive::QuitCardManager() {
    if (CardControl* m = cardscreenslive::Manager()) m->QuitCardManager();
}

void CardScreensLive::RefreshDeckList() {
    if (CardControl* m = cardscreenslive::Manager()) m->RefreshDeckList();
}

void CardScreensLive::SetRecommendInfo() {
    CardControl* m = cardscreenslive::Manager();
    CardSystem* cards = CardSystem::Current();
    if (m != nullptr && cards != nullptr) m->SetRecommendInfo(cards->deckInfo);
}

bool CardScreensLive::IsClickSaveBtn() {
    CardControl* m = cardscreenslive::Manager();
    return m != nullptr && m->isClickSaveBtn;
}

void CardScreensLive::DeckOptions() {
    if (DeckDetail* e = cardscreenslive::Editor()) e->DeckOptions();
}

void CardScreensLive::ChangeNameInput() {
    DeckDetail* e = cardscreenslive::Editor();
    if (e == nullptr) return;
    if (engine::TextInput* field = e->ChangeNameInput.TryGet()) field->Owner()->SetActive(true);
}

void CardScreensLive::CancelChangeName() {
    if (DeckDetail* e = cardscreenslive::Editor()) e->CancelChangeName();
}

void CardScreensLive::HideDialog() {
    if (DeckDetail* e = cardscreenslive::Editor()) e->HideDialog();
}

bool CardScreensLive::GetDeckState(std::int64_t groupId) {
    CardControl* m = cardscreenslive::Manager();
    return m != nullptr && m->GetDeckState(groupId);
}

void CardScreensLive::AddNewDeckOnClick() {
    if (CardControl* m = cardscreenslive::Manager()) m->AddNewDeckOnClick();
}

std::int32_t CardScreensLive::CurrentDeckIndex() {
    CardControl* m = cardscreenslive::Manager();
    return m != nullptr ? m->currentDeckIndex : 0;
}

void CardScreensLive::CloseRecomDetail() {
    if (CardRecomDetail* detail = CardRecomDetail::Instance()) detail->CloseRecomDetail();
}

std::int32_t CardScreensLive::ShownCardId() {
    const ShowCardDetail* detail = ShowCardDetail::Instance.Get();
    return detail != nullptr ? detail->CardId : 0;
}
