#include "protocol/chat/ChatMessages.h"

#include "protocol/chat/ChatHandlers.h"

void RegisterChatMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResChatsMessage, ResChatsHandler>();
    catalogue.AddResponse<ResChatMessage, ResChatHandler>();
    catalogue.AddRequest<ReqChatMessage>();
}
