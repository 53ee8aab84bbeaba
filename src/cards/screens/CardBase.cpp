/*
 * Looks up a card's definition and keeps the record made from it for derived widgets, whose
 * Refresh overrides draw it; a failed lookup keeps the old record.
 */
#include "cards/screens/CardBase.h"

#include <string>

#include "config/DBtools.h"
#include "foundation/FLogger.h"
#include "ui/tool/UITool.h"

void CardBase::Init(std::int32_t cardId) {
    auto card = DBtools::GetCardMod(cardId);
    if (!card) {
        FLogger::LogWarning("card widget given card " + std::to_string(cardId) + ", which has no definition");
        return;
    }
    cardInfo = UITool::GetCardInfo(card, false);
}

void CardBase::Refresh(std::int32_t, std::int32_t) {}

void CardBase::Refresh(std::shared_ptr<CardInfo>) {}
