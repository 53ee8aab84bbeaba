#include "protocol/head/HeadMessages.h"

#include "protocol/head/HeadHandlers.h"

void RegisterHeadMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResDelHeadMessage, ResDelHeadHandler>();
    // the owned heads, a new head and a head change
    catalogue.AddResponse<ResHeadInfoMessage, ResHeadInfoHandler>();
    catalogue.AddResponse<ResAddHeadMessage, ResAddHeadHandler>();
    catalogue.AddResponse<ResSetHeadResultMessage, ResSetHeadResultHandler>();
    catalogue.AddRequest<ReqSetHeadMessage>();
}
