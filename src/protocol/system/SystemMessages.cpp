/*
 * Adds the system answers by their handlers and the requests by their classes; a second call on
 * the same catalogue throws.
 */
#include "protocol/system/SystemMessages.h"

#include "protocol/system/SystemHandlers.h"

void RegisterSystemMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponses<ResErrorHandler, ResCrossDayHandler, ResChangeServerHandler>();
    catalogue.AddRequests<ReqHeartMessage, ReqGmCommandMessage>();
}
