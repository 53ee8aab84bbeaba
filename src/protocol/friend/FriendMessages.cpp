#include "protocol/friend/FriendMessages.h"

#include "protocol/friend/FriendHandlers.h"

void RegisterFriendMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResDelFriendMessage, ResDelFriendHandler>();
    catalogue.AddRequest<ReqAddFriendMessage>();
    catalogue.AddRequest<ReqAddFriendByNameMessage>();
    catalogue.AddRequest<ReqDelFriendMessage>();
    // The friend list, the add-friend reply and one friend's change.
    catalogue.AddResponse<ResFriendsMessage, ResFriendsHandler>();
    catalogue.AddResponse<ResAddFriendMessage, ResAddFriendHandler>();
    catalogue.AddResponse<ResFriendInfoMessage, ResFriendInfoHandler>();
}
