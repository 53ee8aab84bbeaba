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
#define ReqAddFriendMessage_FIELDS(F)       \
    F(Id, std::int64_t, friendId, FriendId)
class ReqAddFriendMessage : public MessageOf<ReqAddFriendMessage, 130201> {
    RECORD_FIELDS(ReqAddFriendMessage_FIELDS)
};
#undef ReqAddFriendMessage_FIELDS

// Asks to befriend a player by name.
#define ReqAddFriendByNameMessage_FIELDS(F)        \
    F(String, std::string, friendName, FriendName)
class ReqAddFriendByNameMessage : public MessageOf<ReqAddFriendByNameMessage, 130202> {
    RECORD_FIELDS(ReqAddFriendByNameMessage_FIELDS)
};
#undef ReqAddFriendByNameMessage_FIELDS

// Removes a friend.
#define ReqDelFriendMessage_FIELDS(F)       \
    F(Id, std::int64_t, friendId, FriendId)
class ReqDelFriendMessage : public MessageOf<ReqDelFriendMessage, 130203> {
    RECORD_FIELDS(ReqDelFriendMessage_FIELDS)
};
#undef ReqDelFriendMessage_FIELDS

// A friend was removed; `reason` is not read.
#define ResDelFriendMessage_FIELDS(F)       \
    F(Int, std::int32_t, reason, Reason)    \
    F(Id, std::int64_t, friendId, FriendId)
class ResDelFriendMessage : public MessageOf<ResDelFriendMessage, 130103> {
    RECORD_FIELDS(ResDelFriendMessage_FIELDS)
};
#undef ResDelFriendMessage_FIELDS

// ---- The friend list, the add-friend reply and one friend's change ----

// The friend list.
#define ResFriendsMessage_FIELDS(F)                                       \
    F(List, std::vector<std::shared_ptr<::FriendInfo>>, friends, Friends)
class ResFriendsMessage : public MessageOf<ResFriendsMessage, 130101> {
    RECORD_FIELDS(ResFriendsMessage_FIELDS)
};
#undef ResFriendsMessage_FIELDS

// The add-friend reply: `reason` 0 added, else an AddFriendResult code.
class ResAddFriendMessage : public MessageOf<ResAddFriendMessage, 130102> {
public:
    std::int32_t Reason() const { return reason; }
    void Reason(std::int32_t in) { reason = in; }
    const std::shared_ptr<::FriendInfo>& Friend() const { return friend_; }
    void Friend(std::shared_ptr<::FriendInfo> in) { friend_ = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("reason", reason);
        v.Bean("friend", friend_);
    }

    std::int32_t reason = 0;
    std::shared_ptr<::FriendInfo> friend_;
};

// One friend's changed profile.
class ResFriendInfoMessage : public MessageOf<ResFriendInfoMessage, 130104> {
public:
    const std::shared_ptr<::FriendInfo>& Friend() const { return friend_; }
    void Friend(std::shared_ptr<::FriendInfo> in) { friend_ = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("friend", friend_);
    }

    std::shared_ptr<::FriendInfo> friend_;
};

// Registers the messages of this file (with the handlers of its answers).
void RegisterFriendMessages(MessageCatalogue& catalogue);
