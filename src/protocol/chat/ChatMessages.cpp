#include "protocol/chat/ChatMessages.h"

#include "protocol/chat/ChatHandlers.h"

void RegisterChatMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResChatsMessage, ResChatsHandler>();
    catalogue.AddResponse<ResChatMessage, ResChatHandler>();
    catalogue.AddRequest<ReqChatMessage>();
    // Older world-chat lines and the two read requests.
    catalogue.AddResponse<ResReadMoreChatsMessage, ResReadMoreChatsHandler>();
    catalogue.AddRequest<ReqReadChatMessage>();
    catalogue.AddRequest<ReqReadMoreChatMessage>();
}
