#pragma once

#include <memory>

#include "protocol/guild/GuildRecords.h"

// The orders of the guild screens' lists. Each Compare gives a negative number when x comes first, a
// positive one when y comes first and 0 when they are equal; operator() adapts it for std::sort, which
// keeps no order among equal entries. An absent entry comes before a present one and two absent entries
// are equal, so no comparer reads a field of an absent entry.

namespace guildcomparedetail {

// -1, 1 or 0 when at least one side is absent; 2 when both are present and the keys must decide.
template <class X, class Y>
int CompareAbsent(const X& x, const Y& y) {
    if (!x && !y) return 0;
    if (!x) return -1;
    if (!y) return 1;
    return 2;
}

}  // namespace guildcomparedetail

// Newest first, by `time`.
struct GuildAchievementInfoSortByTimeFunc {
    static int Compare(const std::shared_ptr<GuildAchievementInfo>& x, const std::shared_ptr<GuildAchievementInfo>& y) {
        const int absent = guildcomparedetail::CompareAbsent(x, y);
        if (absent != 2) return absent;
        if (x->Time() > y->Time()) return -1;
        return x->Time() < y->Time() ? 1 : 0;
    }
    bool operator()(const std::shared_ptr<GuildAchievementInfo>& x,
                    const std::shared_ptr<GuildAchievementInfo>& y) const {
        return Compare(x, y) < 0;
    }
};

// Unclaimed (`got` 0) first; no further key.
struct GuildAchievementInfoSortFunc {
    static int Compare(const std::shared_ptr<GuildAchievementInfo>& x, const std::shared_ptr<GuildAchievementInfo>& y) {
        const int absent = guildcomparedetail::CompareAbsent(x, y);
        if (absent != 2) return absent;
        const bool xGot = x->Got() != 0;
        const bool yGot = y->Got() != 0;
        if (xGot == yGot) return 0;
        return xGot ? 1 : -1;
    }
    bool operator()(const std::shared_ptr<GuildAchievementInfo>& x,
                    const std::shared_ptr<GuildAchievementInfo>& y) const {
        return Compare(x, y) < 0;
    }
};

// Pairs of a member and one of its honour entries (anything with a shared `honorInfo`): the higher value
// first, then the lower type. A pair without its honour entry counts as absent.
struct GuildHonorSortFunc {
    template <class P>
    static int Compare(const std::shared_ptr<P>& x, const std::shared_ptr<P>& y) {
        const GuildHonorInfo* xh = x ? x->honorInfo.get() : nullptr;
        const GuildHonorInfo* yh = y ? y->honorInfo.get() : nullptr;
        const int absent = guildcomparedetail::CompareAbsent(xh, yh);
        if (absent != 2) return absent;
        if (xh->Value() != yh->Value()) return xh->Value() > yh->Value() ? -1 : 1;
        if (xh->Type() != yh->Type()) return xh->Type() < yh->Type() ? -1 : 1;
        return 0;
    }
    template <class P>
    bool operator()(const std::shared_ptr<P>& x, const std::shared_ptr<P>& y) const {
        return Compare(x, y) < 0;
    }
};
