#include "protocol/head/HeadMessages.h"

#include "protocol/head/HeadHandlers.h"

void RegisterHeadMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResDelHeadMessage, ResDelHeadHandler>();
}
