#include "protocol/cards/CardMessages.h"

#include "protocol/cards/CardHandlers.h"

void RegisterCardMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResCardGroupInfoMessage, ResCardGroupInfoHandler>();
    catalogue.AddResponse<ResCardLibInfoMessage, ResCardLibInfoHandler>();
    catalogue.AddResponse<ResCreateCardGroupResultMessage, ResCreateCardGroupResultHandler>();
    catalogue.AddResponse<ResDeleteCardGroupResultMessage, ResDeleteCardGroupResultHandler>();
    catalogue.AddResponse<ResNewCardsMessage, ResNewCardsHandler>();
    catalogue.AddResponse<ResCopyCardGroupInfoMessage, ResCopyCardGroupInfoHandler>();
    catalogue.AddResponse<ResCardStatisticsMessage, ResCardStatisticsHandler>();
    catalogue.AddResponse<ResCardStatisticsListMessage, ResCardStatisticsListHandler>();
    catalogue.AddRequest<ReqCreateCardGroupMessage>();
    catalogue.AddRequest<ReqDeleteCardGroupMessage>();
    catalogue.AddRequest<ReqCopyCardGroupMessage>();
    catalogue.AddRequest<ReqCardStatisticsMessage>();
    // deck saving, deck renames, new-card marks, recommended decks and granted cards
    catalogue.AddResponse<ResSetCardGroupNameResultMessage, ResSetCardGroupNameResultHandler>();
    catalogue.AddResponse<ResSetCardGroupResultMessage, ResSetCardGroupResultHandler>();
    catalogue.AddResponse<ResAddCardMessage, ResAddCardHandler>();
    catalogue.AddRequest<ReqSetCardGroupNameMessage>();
    catalogue.AddRequest<ReqSetCardGroupMessage>();
    catalogue.AddRequest<ReqShowNewCardMessage>();
    catalogue.AddRequest<ReqUnlockRecommendGroupMessage>();
}
