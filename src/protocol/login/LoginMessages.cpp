#include "protocol/login/LoginMessages.h"

#include "protocol/login/LoginHandlers.h"

void RegisterLoginMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResLoginUserSuccessMessage, ResLoginUserSuccessHandler>();
    catalogue.AddResponse<ResQuitPlayerMessage, ResQuitPlayerHandler>();
    catalogue.AddResponse<ResSubstituteMessage, ResSubstituteHandler>();
    catalogue.AddRequest<ReqStartOnlineMessage>();
    catalogue.AddRequest<ReqStopOnlineMessage>();
    catalogue.AddRequest<ReqLoginUserMessage>();
    catalogue.AddRequest<ReqQuitPlayerMessage>();
    catalogue.AddRequest<ReqSetPlayerNameMessage>();
    catalogue.AddRequest<ReqLoginUserForSDKMessage>();
}
