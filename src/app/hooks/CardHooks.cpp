#include "app/hooks/CardHooks.h"

#include <string>

#include "app/core/CallLog.h"
#include "config/dCard.h"
#include "config/tables/ShopTables.h"
#include "engine/objects/SceneObject.h"
#include "foundation/FLogger.h"

engine::SceneObject* CardHooks::OpenCardControl() {
    CallLog::Add("UIManager.Open CardControl");
    return cardManagerObject.TryGet();
}

void CardHooks::cardPage(std::int32_t page) {
    cardPageValue = page;
    CallLog::Add("CardSystem.cardPage " + std::to_string(page));
}

void CardHooks::ShowCardControl(engine::SceneObject* cardManager, engine::SceneObject* lastCavas) {
    if (cardManager == nullptr) return;
    shownLastCavas = lastCavas;
    CallLog::Add("CardControl.Show");
}

engine::SceneObject* CardHooks::DeckSelectInstance() { return deckSelectObject.TryGet(); }

void CardHooks::ShowDeckList(engine::Transform*, Callback<> selectDeckCall) {
    CallLog::Add("DeckSelect.ShowDeckList");
    deckSelectCall = std::move(selectDeckCall);
}

void CardHooks::ShowCardInfo(engine::SceneObject* detail, std::int32_t card, engine::Vector3) {
    if (detail == nullptr) return;
    CallLog::Add("ShowCardDetail.ShowCardInfo " + std::to_string(card));
}

void CardHooks::OpenCardInfoBox(const std::shared_ptr<const dCard>& card, engine::Vector3 queryPosition,
                                BattlefieldUnit* unit) {
    CallLog::Add("CardInfoBox.Open " + std::to_string(card ? card->ID : 0) + " " +
                 std::to_string(static_cast<int>(queryPosition.x)) + (unit != nullptr ? " unit" : ""));
}

void CardHooks::ShowStoreCardInfo(std::int32_t mallIndex, std::int32_t cardId, std::int32_t price, std::int32_t location,
                                  std::shared_ptr<const T_libraryBean> product) {
    CallLog::Add("CardDetailShow.ShowCardInfo " + std::to_string(mallIndex) + " " + std::to_string(cardId) + " " +
                 std::to_string(price) + " " + std::to_string(location) + " " + std::to_string(product ? product->Id() : 0));
}
