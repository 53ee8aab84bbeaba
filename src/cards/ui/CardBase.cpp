/*
 * Init looks a card up by id and keeps its info; both Refresh overloads do nothing here.
 */
#include "cards/ui/CardBase.h"

#include "config/DBtools.h"
#include "ui/tool/UITool.h"

void CardBase::Init(std::int32_t cardId) { cardInfo = UITool::GetCardInfo(DBtools::GetCardMod(cardId), false); }

void CardBase::Refresh(std::int32_t, std::int32_t) {}

void CardBase::Refresh(std::shared_ptr<CardInfo>) {}
