#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "protocol/guild/GuildRecords.h"

// The orders of the guild member list's tabs and of a week task's contributors. Compare gives a negative
// number when x comes first, a positive one when y comes first and 0 when they are equal; Less adapts it
// for std::stable_sort. Every order is a strict weak one: an absent entry comes before a present one and
// two absent entries are equal, so no comparer reads a field of an absent entry.

namespace guildsortdetail {

// -1, 1 or 0 when at least one side is absent; 2 when both are present and the keys must decide.
template <class P>
std::int32_t Absent(const P& x, const P& y) {
    if (!x && !y) return 0;
    if (!x) return -1;
    if (!y) return 1;
    return 2;
}

// The larger key first.
template <class K>
std::int32_t Descending(K x, K y) {
    if (x < y) return 1;
    if (x > y) return -1;
    return 0;
}

// The comparer's Less for std::stable_sort.
template <class Sort>
struct LessOf {
    template <class P>
    bool operator()(const P& x, const P& y) const {
        return Sort::Compare(x, y) < 0;
    }
};

// The shape shared by every comparer: absent entries, the main key, then the larger player id first.
template <class T, class MainKey>
std::int32_t CompareBy(const std::shared_ptr<T>& x, const std::shared_ptr<T>& y, MainKey mainKey) {
    const std::int32_t absent = Absent(x, y);
    if (absent != 2) return absent;
    const std::int32_t main = mainKey(*x, *y);
    if (main != 0) return main;
    return Descending(x->PlayerId(), y->PlayerId());
}

}  // namespace guildsortdetail

struct SortGuildMemberByWeekContribute {
    static std::int32_t Compare(const std::shared_ptr<GuildMemberInfo>& x, const std::shared_ptr<GuildMemberInfo>& y) {
        return guildsortdetail::CompareBy(x, y, [](const GuildMemberInfo& a, const GuildMemberInfo& b) {
            return guildsortdetail::Descending(a.WeekContribute(), b.WeekContribute());
        });
    }
    using Less = guildsortdetail::LessOf<SortGuildMemberByWeekContribute>;
};

struct SortGuildMemberByTotalContribute {
    static std::int32_t Compare(const std::shared_ptr<GuildMemberInfo>& x, const std::shared_ptr<GuildMemberInfo>& y) {
        return guildsortdetail::CompareBy(x, y, [](const GuildMemberInfo& a, const GuildMemberInfo& b) {
            return guildsortdetail::Descending(a.TotalContribute(), b.TotalContribute());
        });
    }
    using Less = guildsortdetail::LessOf<SortGuildMemberByTotalContribute>;
};

struct SortGuildMemberByHouor {
    // The sum of the honour values, in 64 bits so that server values cannot overflow it.
    static std::int64_t HonorValue(const std::vector<std::shared_ptr<GuildHonorInfo>>& infos) {
        std::int64_t sum = 0;
        for (const auto& info : infos) {
            if (info) sum += info->Value();
        }
        return sum;
    }
    static std::int32_t Compare(const std::shared_ptr<GuildMemberInfo>& x, const std::shared_ptr<GuildMemberInfo>& y) {
        return guildsortdetail::CompareBy(x, y, [](const GuildMemberInfo& a, const GuildMemberInfo& b) {
            return guildsortdetail::Descending(HonorValue(a.Honor()), HonorValue(b.Honor()));
        });
    }
    using Less = guildsortdetail::LessOf<SortGuildMemberByHouor>;
};

struct SortGuildMemberByOnline {
    static std::int32_t Compare(const std::shared_ptr<GuildMemberInfo>& x, const std::shared_ptr<GuildMemberInfo>& y) {
        return guildsortdetail::CompareBy(x, y, [](const GuildMemberInfo& a, const GuildMemberInfo& b) {
            // A member without its face counts as offline and never active.
            const bool aOnline = a.Info() && a.Info()->Online() > 0;
            const bool bOnline = b.Info() && b.Info()->Online() > 0;
            if (aOnline != bOnline) return aOnline ? -1 : 1;
            const std::int64_t aActive = a.Info() ? a.Info()->LastActiveTime() : 0;
            const std::int64_t bActive = b.Info() ? b.Info()->LastActiveTime() : 0;
            return guildsortdetail::Descending(aActive, bActive);
        });
    }
    using Less = guildsortdetail::LessOf<SortGuildMemberByOnline>;
};

struct SortMemberByContribute {
    static std::int32_t Compare(const std::shared_ptr<GuildTaskContributeInfo>& x,
                                const std::shared_ptr<GuildTaskContributeInfo>& y) {
        return guildsortdetail::CompareBy(x, y, [](const GuildTaskContributeInfo& a, const GuildTaskContributeInfo& b) {
            return guildsortdetail::Descending(a.Contribute(), b.Contribute());
        });
    }
    using Less = guildsortdetail::LessOf<SortMemberByContribute>;
};
