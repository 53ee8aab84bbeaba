#include "protocol/signin/SigninMessages.h"

#include "protocol/signin/SigninHandlers.h"

void RegisterSigninMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequests<ReqDealSignMessage, ReqGetStayRewardMessage>();
    // the sign-in state, a sign-in's answer and the stay reward's answer
    catalogue.AddResponses<ResSigninInfoHandler, ResSigninRewardHandler, ResGetStayRewardResultHandler>();
}
