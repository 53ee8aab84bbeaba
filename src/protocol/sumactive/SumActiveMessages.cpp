/*
 * Adds the cumulative-recharge answers to the catalogue through their handlers and the claim
 * request by its class.
 */
#include "protocol/sumactive/SumActiveMessages.h"

#include "protocol/sumactive/SumActiveHandlers.h"

void RegisterSumActiveMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponses<ResSumActiveHandler, ResSumActiveRewardHandler>();
    catalogue.AddRequests<ReqSumActiveRewardMessage>();
}
