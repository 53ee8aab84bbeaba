/*
 * Ties the two weekly-match responses to their handlers and adds the state request to the
 * catalogue.
 */
#include "protocol/zhousai/ZhousaiMessages.h"

#include "protocol/zhousai/ZhousaiHandlers.h"

void RegisterZhousaiMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponses<ResZhousaiWinTimesHandler, ResZhousaiRewardHandler>();
    catalogue.AddRequests<ReqZhousaiWinTimesMessage>();
}
