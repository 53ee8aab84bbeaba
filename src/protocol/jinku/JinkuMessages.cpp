/*
 * Registers the treasury's three requests as message types and its five answers through their
 * handlers, which bring their message types with them.
 */
#include "protocol/jinku/JinkuMessages.h"

#include "protocol/jinku/JinkuHandlers.h"

void RegisterJinkuMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequests<ReqJinkuTurnTimesMessage, ReqJinkuGetGoldMessage>();
    catalogue.AddResponses<ResJinkuWinTimesHandler, ResJinkuRewardHandler, ResJinkuCompleteVictoryRewardHandler,
                           ResJinkuTurnTimesResultHandler, ResJinkuGetGoldResultHandler>();
    catalogue.AddRequests<ReqJinkuWinTimesMessage>();
}
