#include "protocol/signin/SigninMessages.h"

void RegisterSigninMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequest<ReqDealSignMessage>();
    catalogue.AddRequest<ReqGetStayRewardMessage>();
}
