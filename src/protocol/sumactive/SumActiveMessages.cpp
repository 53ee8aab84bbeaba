#include "protocol/sumactive/SumActiveMessages.h"

#include "protocol/sumactive/SumActiveHandlers.h"

void RegisterSumActiveMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResSumActiveMessage, ResSumActiveHandler>();
    catalogue.AddResponse<ResSumActiveRewardMessage, ResSumActiveRewardHandler>();
    catalogue.AddRequest<ReqSumActiveRewardMessage>();
}
