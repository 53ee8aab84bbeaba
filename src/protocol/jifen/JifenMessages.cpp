#include "protocol/jifen/JifenMessages.h"

#include "protocol/jifen/JifenHandlers.h"

void RegisterJifenMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequest<ReqJifenScoreMessage>();
    catalogue.AddRequest<ReqJifenScoreRewardInfoMessage>();
    catalogue.AddRequest<ReqJifenScoreRewardMessage>();
    catalogue.AddRequest<ReqBuyJifenFightTimesMessage>();
    catalogue.AddResponse<ResJifenScoreMessage, ResJifenScoreHandler>();
    catalogue.AddResponse<ResJifenRewardMessage, ResJifenRewardHandler>();
    catalogue.AddResponse<ResJifenScoreResetMessage, ResJifenScoreResetHandler>();
    catalogue.AddResponse<ResJifenScoreRewardInfoMessage, ResJifenScoreRewardInfoHandler>();
    catalogue.AddResponse<ResJifenScoreRewardMessage, ResJifenScoreRewardHandler>();
    catalogue.AddResponse<ResJifenInfoMessage, ResJifenInfoHandler>();
    catalogue.AddResponse<ResBuyJifenFightTimesResultMessage, ResBuyJifenFightTimesResultHandler>();
    catalogue.AddResponse<ResBuyJifenFightTimesInfoMessage, ResBuyJifenFightTimesInfoHandler>();
}
