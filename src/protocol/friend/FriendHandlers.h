#pragma once

#include "protocol/friend/FriendMessages.h"
#include "protocol/records/HandlerSupport.h"

// Passes a removed friend to the social system.
class ResDelFriendHandler : public SharedHandlerOf<ResDelFriendMessage> {
public:
    void Action() override;
};

// The friend list, the add-friend reply and one friend's change go to the social system.

class ResFriendsHandler : public SharedHandlerOf<ResFriendsMessage> {
public:
    void Action() override;
};

class ResAddFriendHandler : public SharedHandlerOf<ResAddFriendMessage> {
public:
    void Action() override;
};

class ResFriendInfoHandler : public SharedHandlerOf<ResFriendInfoMessage> {
public:
    void Action() override;
};
