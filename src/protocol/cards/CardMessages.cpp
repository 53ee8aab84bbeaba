/*
 * Enters the card module's messages in the given catalogue. Answers go in by handler type, which
 * ties each message to the code that runs on it; requests have no handler and go in by message
 * type.
 */
#include "protocol/cards/CardMessages.h"

#include "protocol/cards/CardHandlers.h"

void RegisterCardMessages(MessageCatalogue& catalogue) {
    // The statistics list is registered too, although its handler drops what it receives.
    catalogue.AddResponses<ResCardGroupInfoHandler, ResCardLibInfoHandler, ResCreateCardGroupResultHandler,
                           ResDeleteCardGroupResultHandler, ResNewCardsHandler, ResCopyCardGroupInfoHandler,
                           ResCardStatisticsHandler, ResCardStatisticsListHandler>();
    catalogue.AddRequests<ReqCreateCardGroupMessage, ReqDeleteCardGroupMessage, ReqCopyCardGroupMessage,
                          ReqCardStatisticsMessage>();
    // deck saving, deck renames, new-card marks, recommended decks and granted cards
    catalogue.AddResponses<ResSetCardGroupNameResultHandler, ResSetCardGroupResultHandler, ResAddCardHandler>();
    catalogue.AddRequests<ReqSetCardGroupNameMessage, ReqSetCardGroupMessage, ReqShowNewCardMessage,
                          ReqUnlockRecommendGroupMessage>();
}
