#pragma once

#include "protocol/friend/FriendMessages.h"
#include "protocol/records/HandlerSupport.h"

// Passes a removed friend to the social system.
class ResDelFriendHandler : public SharedHandlerOf<ResDelFriendMessage> {
public:
    void Action() override;
};
