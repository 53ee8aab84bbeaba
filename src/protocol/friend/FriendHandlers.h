#pragma once

#include "net/hooks/SocialHook.h"
#include "protocol/friend/FriendMessages.h"
#include "protocol/records/HandlerSupport.h"

// Passes a removed friend to the social system.
FORWARD_HANDLER(ResDelFriendHandler, ResDelFriendMessage, SocialHook, OnDelFriend);

// The friend list, the add-friend reply and one friend's change go to the social system.

FORWARD_HANDLER(ResFriendsHandler, ResFriendsMessage, SocialHook, OnFriendInfo);
FORWARD_HANDLER(ResAddFriendHandler, ResAddFriendMessage, SocialHook, OnAddFriendResult);
FORWARD_HANDLER(ResFriendInfoHandler, ResFriendInfoMessage, SocialHook, OnFriendInfoChange);
