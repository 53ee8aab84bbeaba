#include "protocol/friend/FriendMessages.h"

#include "protocol/friend/FriendHandlers.h"

void RegisterFriendMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponses<ResDelFriendHandler>();
    catalogue.AddRequests<ReqAddFriendMessage, ReqAddFriendByNameMessage, ReqDelFriendMessage>();
    // The friend list, the add-friend reply and one friend's change.
    catalogue.AddResponses<ResFriendsHandler, ResAddFriendHandler, ResFriendInfoHandler>();
}
