#include "protocol/jinku/JinkuMessages.h"

#include "protocol/jinku/JinkuHandlers.h"

void RegisterJinkuMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequest<ReqJinkuTurnTimesMessage>();
    catalogue.AddRequest<ReqJinkuGetGoldMessage>();
    catalogue.AddResponse<ResJinkuWinTimesMessage, ResJinkuWinTimesHandler>();
    catalogue.AddResponse<ResJinkuRewardMessage, ResJinkuRewardHandler>();
    catalogue.AddResponse<ResJinkuCompleteVictoryRewardMessage, ResJinkuCompleteVictoryRewardHandler>();
    catalogue.AddResponse<ResJinkuTurnTimesResultMessage, ResJinkuTurnTimesResultHandler>();
    catalogue.AddResponse<ResJinkuGetGoldResultMessage, ResJinkuGetGoldResultHandler>();
    catalogue.AddRequest<ReqJinkuWinTimesMessage>();
}
