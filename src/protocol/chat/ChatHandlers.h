#pragma once

#include "net/hooks/SocialHook.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/records/HandlerSupport.h"

// The chat answers go to the social system, which filters and stores the lines.

FORWARD_HANDLER(ResChatsHandler, ResChatsMessage, SocialHook, OnFriendChatHistory);
FORWARD_HANDLER(ResChatHandler, ResChatMessage, SocialHook, OnReceiveChatMsg);

// Older world-chat lines go to the social system, which pages them into the world history.
FORWARD_HANDLER(ResReadMoreChatsHandler, ResReadMoreChatsMessage, SocialHook, OnReadMoreChatMsg);
