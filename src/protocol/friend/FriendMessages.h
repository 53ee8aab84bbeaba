#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/friend/FriendRecords.h"

// The friend module (130): adding and removing friends.

// Asks to befriend a player by id.
class ReqAddFriendMessage : public MessageOf<ReqAddFriendMessage, 130201> {
public:
    std::int64_t FriendId() const { return friendId; }
    void FriendId(std::int64_t in) { friendId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("friendId", friendId);
    }

    std::int64_t friendId = 0;
};

// Asks to befriend a player by name.
class ReqAddFriendByNameMessage : public MessageOf<ReqAddFriendByNameMessage, 130202> {
public:
    const std::string& FriendName() const { return friendName; }
    void FriendName(std::string in) { friendName = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.String("friendName", friendName);
    }

    std::string friendName;
};

// Removes a friend.
class ReqDelFriendMessage : public MessageOf<ReqDelFriendMessage, 130203> {
public:
    std::int64_t FriendId() const { return friendId; }
    void FriendId(std::int64_t in) { friendId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("friendId", friendId);
    }

    std::int64_t friendId = 0;
};

// A friend was removed; `reason` is not read.
class ResDelFriendMessage : public MessageOf<ResDelFriendMessage, 130103> {
public:
    std::int32_t Reason() const { return reason; }
    void Reason(std::int32_t in) { reason = in; }
    std::int64_t FriendId() const { return friendId; }
    void FriendId(std::int64_t in) { friendId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("reason", reason);
        v.Id("friendId", friendId);
    }

    std::int32_t reason = 0;
    std::int64_t friendId = 0;
};

// ---- The friend list, the add-friend reply and one friend's change ----

// The friend list.
class ResFriendsMessage : public MessageOf<ResFriendsMessage, 130101> {
public:
    const std::vector<std::shared_ptr<::FriendInfo>>& Friends() const { return friends; }
    std::vector<std::shared_ptr<::FriendInfo>>& Friends() { return friends; }
    void Friends(std::vector<std::shared_ptr<::FriendInfo>> in) { friends = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("friends", friends);
    }

    std::vector<std::shared_ptr<::FriendInfo>> friends;
};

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
