#include "protocol/friend/FriendMessages.h"

#include "protocol/friend/FriendHandlers.h"

void RegisterFriendMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResDelFriendMessage, ResDelFriendHandler>();
    catalogue.AddRequest<ReqAddFriendMessage>();
    catalogue.AddRequest<ReqAddFriendByNameMessage>();
    catalogue.AddRequest<ReqDelFriendMessage>();
}
