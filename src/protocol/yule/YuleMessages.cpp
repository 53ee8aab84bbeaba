#include "protocol/yule/YuleMessages.h"

#include "protocol/yule/YuleHandlers.h"

void RegisterYuleMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResYuleWinTimesMessage, ResYuleWinTimesHandler>();
    catalogue.AddResponse<ResYuleRewardMessage, ResYuleRewardHandler>();
    catalogue.AddResponse<ResYuleLevelRewardMessage, ResYuleLevelRewardHandler>();
    catalogue.AddRequest<ReqYuleWinTimesMessage>();
}
