#include "protocol/head/HeadMessages.h"

#include "protocol/head/HeadHandlers.h"

void RegisterHeadMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponses<ResDelHeadHandler>();
    // the owned heads, a new head and a head change
    catalogue.AddResponses<ResHeadInfoHandler, ResAddHeadHandler, ResSetHeadResultHandler>();
    catalogue.AddRequests<ReqSetHeadMessage>();
}
