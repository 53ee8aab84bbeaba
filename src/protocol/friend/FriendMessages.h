#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/friend/FriendRecords.h"

// The friend module (130): adding and removing friends.

// Asks to befriend a player by id.
RECORD_MESSAGE(ReqAddFriendMessage, 130201, (Id, std::int64_t, friendId, FriendId));

// Asks to befriend a player by name.
RECORD_MESSAGE(ReqAddFriendByNameMessage, 130202, (String, std::string, friendName, FriendName));

// Removes a friend.
RECORD_MESSAGE(ReqDelFriendMessage, 130203, (Id, std::int64_t, friendId, FriendId));

// A friend was removed; `reason` is not read.
RECORD_MESSAGE(ResDelFriendMessage, 130103,
    (Int, std::int32_t, reason, Reason)
    (Id, std::int64_t, friendId, FriendId));

// ---- The friend list, the add-friend reply and one friend's change ----

// The friend list.
RECORD_MESSAGE(ResFriendsMessage, 130101, (List, std::vector<std::shared_ptr<::FriendInfo>>, friends, Friends));

// The add-friend reply: `reason` 0 added, else an AddFriendResult code.
RECORD_MESSAGE(ResAddFriendMessage, 130102,
    (Int, std::int32_t, reason, Reason)
    (Bean, std::shared_ptr<::FriendInfo>, friend_, Friend, FieldName{"friend"}));

// One friend's changed profile.
RECORD_MESSAGE(ResFriendInfoMessage, 130104,
    (Bean, std::shared_ptr<::FriendInfo>, friend_, Friend, FieldName{"friend"}));

// Registers the messages of this file (with the handlers of its answers).
void RegisterFriendMessages(MessageCatalogue& catalogue);
