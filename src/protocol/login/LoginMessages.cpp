/*
 * Enters the login messages in the catalogue: three responses through their handler types, six
 * requests by message type alone.
 */
#include "protocol/login/LoginMessages.h"

#include "protocol/login/LoginHandlers.h"

void RegisterLoginMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponses<ResLoginUserSuccessHandler, ResQuitPlayerHandler, ResSubstituteHandler>();
    catalogue.AddRequests<ReqStartOnlineMessage, ReqStopOnlineMessage, ReqLoginUserMessage, ReqQuitPlayerMessage,
                          ReqSetPlayerNameMessage, ReqLoginUserForSDKMessage>();
}
