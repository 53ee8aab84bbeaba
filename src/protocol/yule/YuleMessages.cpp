/*
 * Enters the fun match's responses, through their handlers, and its request in the catalogue.
 */
#include "protocol/yule/YuleMessages.h"

#include "protocol/yule/YuleHandlers.h"

void RegisterYuleMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponses<ResYuleWinTimesHandler, ResYuleRewardHandler, ResYuleLevelRewardHandler>();
    catalogue.AddRequests<ReqYuleWinTimesMessage>();
}
