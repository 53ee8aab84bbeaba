/*
 * Enters the ladder's messages into the catalogue: requests as message types, responses through
 * their handlers, which is why the handlers' header is included. A new ladder message has to be
 * added to the matching list.
 */
#include "protocol/jifen/JifenMessages.h"

#include "protocol/jifen/JifenHandlers.h"

void RegisterJifenMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequests<ReqJifenScoreMessage, ReqJifenScoreRewardInfoMessage, ReqJifenScoreRewardMessage,
                          ReqBuyJifenFightTimesMessage>();
    catalogue.AddResponses<ResJifenScoreHandler, ResJifenRewardHandler, ResJifenScoreResetHandler,
                           ResJifenScoreRewardInfoHandler, ResJifenScoreRewardHandler, ResJifenInfoHandler,
                           ResBuyJifenFightTimesResultHandler, ResBuyJifenFightTimesInfoHandler>();
}
