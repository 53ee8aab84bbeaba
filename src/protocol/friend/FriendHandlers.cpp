#include "protocol/friend/FriendHandlers.h"

void ResDelFriendHandler::Action() {
    if (auto social = Require<SocialHook>()) social->OnDelFriend(SharedMsg());
}
