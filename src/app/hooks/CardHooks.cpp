#include "app/hooks/CardHooks.h"

#include <string>

#include "app/core/CallLog.h"
#include "app/lobby/standins/CardScreens.h"
#include "config/dCard.h"
#include "engine/objects/SceneObject.h"
#include "foundation/FLogger.h"
#include "ui/framework/UIManager.h"

engine::SceneObject* CardHooks::OpenCardControl() {
    CallLog::Add("UIManager.Open CardControl");
    CardControl* control = UIManager::Instance().Open<CardControl>(UILevelDefine::KNone, CardControl::kTemplate);
    return control != nullptr ? control->Owner() : nullptr;
}

void CardHooks::cardPage(std::int32_t page) {
    cardPageValue = page;
    CallLog::Add("CardSystem.cardPage " + std::to_string(page));
}

void CardHooks::ShowCardControl(engine::SceneObject* cardManager, engine::SceneObject* lastCavas) {
    CardControl* control = cardManager != nullptr ? cardManager->GetComponent<CardControl>() : nullptr;
    if (control == nullptr) {
        FLogger::LogWarning("the card manager has no CardControl");
        return;
    }
    control->m_lastCavas = lastCavas;
    control->Show();
}

engine::SceneObject* CardHooks::DeckSelectInstance() { return deckSelectObject.TryGet(); }

void CardHooks::ShowDeckList(engine::Transform*, Callback<> selectDeckCall) {
    CallLog::Add("DeckSelect.ShowDeckList");
    deckSelectCall = std::move(selectDeckCall);
}

void CardHooks::ShowCardInfo(engine::SceneObject* detail, std::int32_t card, engine::Vector3 cardPos) {
    ShowCardDetail* view = detail != nullptr ? detail->GetComponent<ShowCardDetail>() : nullptr;
    if (view == nullptr) {
        FLogger::LogWarning("the card detail view has no ShowCardDetail");
        return;
    }
    view->ShowCardInfo(card, cardPos);
}

void CardHooks::OpenCardInfoBox(const std::shared_ptr<const dCard>& card, engine::Vector3 queryPosition,
                                BattlefieldUnit* unit) {
    CallLog::Add("CardInfoBox.Open " + std::to_string(card ? card->ID : 0) + " " +
                 std::to_string(static_cast<int>(queryPosition.x)) + (unit != nullptr ? " unit" : ""));
}
