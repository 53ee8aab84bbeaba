#include "protocol/zhousai/ZhousaiMessages.h"

#include "protocol/zhousai/ZhousaiHandlers.h"

void RegisterZhousaiMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResZhousaiWinTimesMessage, ResZhousaiWinTimesHandler>();
    catalogue.AddResponse<ResZhousaiRewardMessage, ResZhousaiRewardHandler>();
    catalogue.AddRequest<ReqZhousaiWinTimesMessage>();
}
