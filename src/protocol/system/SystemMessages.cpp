#include "protocol/system/SystemMessages.h"

#include "protocol/system/SystemHandlers.h"

void RegisterSystemMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResErrorMessage, ResErrorHandler>();
    catalogue.AddResponse<ResCrossDayMessage, ResCrossDayHandler>();
    catalogue.AddResponse<ResChangeServerMessage, ResChangeServerHandler>();
    catalogue.AddRequest<ReqHeartMessage>();
    catalogue.AddRequest<ReqGmCommandMessage>();
}
