/*
 * Hands four friend answers, each as the whole shared message, to the social system; when Require
 * yields no SocialHook, the answer is dropped without a call.
 */
#include "protocol/friend/FriendHandlers.h"
#include "net/hooks/SocialHook.h"

void ResDelFriendHandler::Action() {
    if (auto social = Require<SocialHook>()) social->OnDelFriend(SharedMsg());
}

void ResFriendsHandler::Action() {
    if (auto social = Require<SocialHook>()) social->OnFriendInfo(SharedMsg());
}

void ResAddFriendHandler::Action() {
    if (auto social = Require<SocialHook>()) social->OnAddFriendResult(SharedMsg());
}

void ResFriendInfoHandler::Action() {
    if (auto social = Require<SocialHook>()) social->OnFriendInfoChange(SharedMsg());
}
