#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "protocol/friend/FriendRecords.h"
#include "social/SocialSystem.h"

// The friend list's order: temporary friends first, then those with unread lines, then online before
// offline, then the higher level. Two absent entries compare equal, so the order is a strict weak one.
class FriendSortFunc {
public:
    explicit FriendSortFunc(const SocialSystem& system) : system_(system) {}

    // Negative puts x first.
    std::int32_t Compare(const std::shared_ptr<FriendInfo>& x, const std::shared_ptr<FriendInfo>& y) const {
        if (!x || !y) return (!x && !y) ? 0 : (!x ? -1 : 1);
        if (const std::int32_t d = isTempFriend(y) - isTempFriend(x)) return d;
        if (const std::int32_t d = isHaveUnreadChat(y) - isHaveUnreadChat(x)) return d;
        if (const std::int32_t d = Greater(Online(y), Online(x))) return d;
        if (const std::int32_t d = Greater(Level(y), Level(x))) return d;
        return 0;
    }
    bool operator()(const std::shared_ptr<FriendInfo>& x, const std::shared_ptr<FriendInfo>& y) const {
        return Compare(x, y) < 0;
    }

    // Ties keep the list's order.
    static void Sort(const SocialSystem& system, std::vector<std::shared_ptr<FriendInfo>>& list) {
        std::stable_sort(list.begin(), list.end(), FriendSortFunc(system));
    }

private:
    // 1 when a > b, -1 when a < b, else 0 (no subtraction: server values may be extreme).
    static std::int32_t Greater(std::int32_t a, std::int32_t b) { return (a > b) - (a < b); }
    std::int32_t isTempFriend(const std::shared_ptr<FriendInfo>& f) const { return system_.FindFriend(f->FriendId()) ? 0 : 1; }
    std::int32_t isHaveUnreadChat(const std::shared_ptr<FriendInfo>& f) const {
        return system_.isHaveUnread(f->FriendId()) ? 1 : 0;
    }
    static std::int32_t Online(const std::shared_ptr<FriendInfo>& f) { return f->ShowInfo() ? f->ShowInfo()->Online() : 0; }
    static std::int32_t Level(const std::shared_ptr<FriendInfo>& f) { return f->ShowInfo() ? f->ShowInfo()->Level() : 0; }

    const SocialSystem& system_;
};
