#pragma once

#include "protocol/chat/ChatMessages.h"
#include "protocol/records/HandlerSupport.h"

// The chat answers go to the social system, which filters and stores the lines.

class ResChatsHandler : public SharedHandlerOf<ResChatsMessage> {
public:
    void Action() override;
};

class ResChatHandler : public SharedHandlerOf<ResChatMessage> {
public:
    void Action() override;
};

// Older world-chat lines go to the social system, which pages them into the world history.
class ResReadMoreChatsHandler : public SharedHandlerOf<ResReadMoreChatsMessage> {
public:
    void Action() override;
};
