#include "protocol/chat/ChatMessages.h"

#include "protocol/chat/ChatHandlers.h"

void RegisterChatMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponses<ResChatsHandler, ResChatHandler>();
    catalogue.AddRequests<ReqChatMessage>();
    // Older world-chat lines and the two read requests.
    catalogue.AddResponses<ResReadMoreChatsHandler>();
    catalogue.AddRequests<ReqReadChatMessage, ReqReadMoreChatMessage>();
}
