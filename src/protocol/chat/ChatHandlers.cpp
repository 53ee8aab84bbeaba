/*
 * Passes the chat answers to the social system unread; if the hook lookup yields nothing, the
 * lines are dropped here.
 */
#include "protocol/chat/ChatHandlers.h"
#include "net/hooks/SocialHook.h"

void ResChatsHandler::Action() {
    if (auto social = Require<SocialHook>()) social->OnFriendChatHistory(SharedMsg());
}

void ResChatHandler::Action() {
    if (auto social = Require<SocialHook>()) social->OnReceiveChatMsg(SharedMsg());
}

void ResReadMoreChatsHandler::Action() {
    if (auto social = Require<SocialHook>()) social->OnReadMoreChatMsg(SharedMsg());
}
