#include "protocol/signin/SigninMessages.h"

#include "protocol/signin/SigninHandlers.h"

void RegisterSigninMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequest<ReqDealSignMessage>();
    catalogue.AddRequest<ReqGetStayRewardMessage>();
    // the sign-in state, a sign-in's answer and the stay reward's answer
    catalogue.AddResponse<ResSigninInfoMessage, ResSigninInfoHandler>();
    catalogue.AddResponse<ResSigninRewardMessage, ResSigninRewardHandler>();
    catalogue.AddResponse<ResGetStayRewardResultMessage, ResGetStayRewardResultHandler>();
}
