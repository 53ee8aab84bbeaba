/*
 * Checks the member and contributor orders in two ways: by sorting short lists whose result is
 * known, and by testing the rules of a strict weak order over each pair and triple of a mixed set.
 * The sorts go through Less, as a list on screen would, while the second way also looks at the
 * sign of Compare. Two small builders make the records, and absent entries are plain null
 * pointers.
 */
#include "guild/GuildMemberSorts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace GuildMemberSorts_test {

// Fills the fields the four member orders read. It sets a face every time, so a member without one
// has to be made directly.
std::shared_ptr<GuildMemberInfo> M(std::int64_t id, std::int32_t week, std::int32_t total, std::vector<std::int32_t> honours,
                                   std::int32_t online, std::int64_t lastActive) {
    auto m = std::make_shared<GuildMemberInfo>();
    m->PlayerId(id);
    m->WeekContribute(week);
    m->TotalContribute(total);
    // One honour record per value; an empty list leaves the member with a sum of 0.
    for (const std::int32_t value : honours) {
        auto h = std::make_shared<GuildHonorInfo>();
        h->Value(value);
        m->Honor().push_back(h);
    }
    auto face = std::make_shared<ShowInfo>();
    face->Online(online);
    face->LastActiveTime(lastActive);
    m->Info(face);
    return m;
}

std::shared_ptr<GuildTaskContributeInfo> C(std::int64_t id, std::int32_t contribute) {
    auto c = std::make_shared<GuildTaskContributeInfo>();
    c->PlayerId(id);
    c->Contribute(contribute);
    return c;
}

// Takes the list by value, so the caller's order is untouched, and returns ids because they are
// easy to compare. An absent entry would show as -1.
template <class Sort, class T>
std::vector<std::int64_t> SortedIds(std::vector<std::shared_ptr<T>> list) {
    std::stable_sort(list.begin(), list.end(), typename Sort::Less{});
    std::vector<std::int64_t> ids;
    for (const auto& e : list) ids.push_back(e ? e->PlayerId() : -1);
    return ids;
}

TEST(GuildMemberSortsTest, EachComparerOrdersByItsKeyThenByTheLargerId) {
    // A fixed time instead of the clock keeps the result the same on each run.
    const std::int64_t now = 1'700'000'000'000;
    // Week 50 with ids 7 and 9: 9 first.
    EXPECT_EQ(SortedIds<SortGuildMemberByWeekContribute>(
                  std::vector{M(7, 50, 0, {}, 0, 0), M(9, 50, 0, {}, 0, 0), M(3, 60, 0, {}, 0, 0)}),
              (std::vector<std::int64_t>{3, 9, 7}));
    // Id 2 leads with 9; ids 1 and 3 tie at 5, so the larger id, 3, comes next.
    EXPECT_EQ(SortedIds<SortGuildMemberByTotalContribute>(
                  std::vector{M(1, 0, 5, {}, 0, 0), M(2, 0, 9, {}, 0, 0), M(3, 0, 5, {}, 0, 0)}),
              (std::vector<std::int64_t>{2, 3, 1}));
    // Honours 3 + 4 = 7 before a single 6; an empty list sums to 0.
    EXPECT_EQ(SortedIds<SortGuildMemberByHouor>(
                  std::vector{M(1, 0, 0, {6}, 0, 0), M(2, 0, 0, {}, 0, 0), M(3, 0, 0, {3, 4}, 0, 0)}),
              (std::vector<std::int64_t>{3, 1, 2}));
    // With no entries the sum keeps its starting value.
    EXPECT_EQ(SortGuildMemberByHouor::HonorValue({}), 0);
    // Online before offline whatever the activity; two online members by the latest activity.
    EXPECT_EQ(SortedIds<SortGuildMemberByOnline>(std::vector{M(1, 0, 0, {}, 0, now - 60'000),
                                                             M(2, 0, 0, {}, 1, now - 86'400'000),
                                                             M(3, 0, 0, {}, 2, now - 1'000)}),
              (std::vector<std::int64_t>{3, 2, 1}));
    // 30 puts id 5 first, and the tie at 10 goes to 6 before 4.
    EXPECT_EQ(SortedIds<SortMemberByContribute>(std::vector{C(4, 10), C(5, 30), C(6, 10)}),
              (std::vector<std::int64_t>{5, 6, 4}));
}

// Irreflexivity, asymmetry and transitivity of Less, and transitivity of equality, over every ordered pair
// and triple of `set`.
template <class Sort, class T>
void ExpectStrictWeakOrder(const std::vector<std::shared_ptr<T>>& set) {
    const auto less = typename Sort::Less{};
    // Equal means that neither comes before the other, not that they are the same object: two
    // records with the same key and id are equal too.
    const auto equal = [&](const auto& a, const auto& b) { return !less(a, b) && !less(b, a); };
    for (std::size_t i = 0; i < set.size(); ++i) {
        EXPECT_FALSE(less(set[i], set[i])) << i;
        for (std::size_t j = 0; j < set.size(); ++j) {
            EXPECT_FALSE(less(set[i], set[j]) && less(set[j], set[i])) << i << " " << j;
            // Less looks just for a negative result, so it would miss a Compare that returned 0
            // one way and a negative number the other. Swapping the arguments must turn negative
            // into positive.
            EXPECT_EQ(Sort::Compare(set[i], set[j]) < 0, Sort::Compare(set[j], set[i]) > 0) << i << " " << j;
            for (std::size_t k = 0; k < set.size(); ++k) {
                if (less(set[i], set[j]) && less(set[j], set[k])) {
                    EXPECT_TRUE(less(set[i], set[k])) << i << j << k;
                }
                // std::stable_sort relies on this as well: if a equals b and b equals c but a came
                // before c, the entries would form no consistent groups.
                if (equal(set[i], set[j]) && equal(set[j], set[k])) {
                    EXPECT_TRUE(equal(set[i], set[k])) << i << j << k;
                }
            }
        }
    }
}

TEST(GuildMemberSortsTest, EveryComparerIsAStrictWeakOrderWithAbsentEntries) {
    // The entries share some keys and differ in others, so ties reach the id: by week
    // contribution, ids 1 and 2 tie at 5 and ids 2 and 3 at 7. Id 2 appears twice with different
    // keys, two entries are absent, and the last member has no fields set, which exercises the
    // missing face. Seven entries give 343 triples.
    const std::vector<std::shared_ptr<GuildMemberInfo>> members = {
        nullptr, M(1, 5, 5, {1}, 0, 10), M(2, 5, 6, {2}, 1, 10), M(2, 7, 5, {}, 1, 20), nullptr,
        M(3, 7, 7, {1, 1}, 0, 20), std::make_shared<GuildMemberInfo>()};
    ExpectStrictWeakOrder<SortGuildMemberByWeekContribute>(members);
    ExpectStrictWeakOrder<SortGuildMemberByTotalContribute>(members);
    ExpectStrictWeakOrder<SortGuildMemberByHouor>(members);
    ExpectStrictWeakOrder<SortGuildMemberByOnline>(members);
    // The two separate records with id 1 and contribution 3 must compare as equal.
    ExpectStrictWeakOrder<SortMemberByContribute>(
        std::vector<std::shared_ptr<GuildTaskContributeInfo>>{nullptr, C(1, 3), C(2, 3), nullptr, C(2, 9), C(1, 3)});
    EXPECT_EQ(SortGuildMemberByWeekContribute::Compare(nullptr, nullptr), 0) << "two absent entries are equal";
    EXPECT_LT(SortGuildMemberByWeekContribute::Compare(nullptr, members[1]), 0) << "an absent entry comes first";
}

}  // namespace GuildMemberSorts_test
