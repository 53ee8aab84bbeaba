/*
 * Checks the guild list comparers in two ways. A table calls each static Compare on one pair of
 * entries and expects an exact -1, 0 or 1; a second test runs the same comparers through std::sort
 * on short vectors that hold an absent entry. The small builders set only the fields that the
 * comparers read, so a case shows its keys in its arguments.
 */
#include "protocol/guild/GuildComparers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GuildComparers_test {

// The guild honour panel's pair of a member and one of its honour entries.
struct HonourPair {
    std::shared_ptr<GuildMemberInfo> member;
    // GuildHonorSortFunc is a template that reads this field by name, so it must keep the name
    // honorInfo.
    std::shared_ptr<GuildHonorInfo> honorInfo;
};

// Sets both keys so that a case can also vary the one its comparer must ignore, such as `got` in
// the equal-times case.
std::shared_ptr<GuildAchievementInfo> Earned(std::int64_t time, std::int32_t got) {
    auto a = std::make_shared<GuildAchievementInfo>();
    a->Time(time);
    a->Got(got);
    return a;
}

// Leaves `member` null, since the honour order reads only honorInfo.
std::shared_ptr<HonourPair> Honour(std::int32_t value, std::int32_t type) {
    auto h = std::make_shared<GuildHonorInfo>();
    h->Value(value);
    h->Type(type);
    auto p = std::make_shared<HonourPair>();
    p->honorInfo = h;
    return p;
}

TEST(GuildComparersTest, EachComparerOrdersItsKeysAndSettlesAbsentEntries) {
    using Achievement = std::shared_ptr<GuildAchievementInfo>;
    const auto byTime = [](Achievement x, Achievement y) { return GuildAchievementInfoSortByTimeFunc::Compare(x, y); };
    const auto byGot = [](Achievement x, Achievement y) { return GuildAchievementInfoSortFunc::Compare(x, y); };
    // The typed parameters fix the template argument: a bare nullptr passed straight to Compare
    // would leave P impossible to deduce.
    const auto byHonour = [](std::shared_ptr<HonourPair> x, std::shared_ptr<HonourPair> y) {
        return GuildHonorSortFunc::Compare(x, y);
    };
    struct Case {
        const char* what;
        std::function<int()> compare;
        int want;
    };
    // The large times do not fit in 32 bits, so those cases also cover keys wider than the int
    // that Compare returns. `got` 3 against 0 and 1 against 2 show that every nonzero value counts
    // as claimed.
    const Case cases[] = {
        {"newer first", [&] { return byTime(Earned(1700000000000, 0), Earned(1600000000000, 0)); }, -1},
        {"older second", [&] { return byTime(Earned(1600000000000, 0), Earned(1700000000000, 0)); }, 1},
        {"equal times", [&] { return byTime(Earned(1600000000000, 1), Earned(1600000000000, 0)); }, 0},
        {"time: absent first", [&] { return byTime(nullptr, Earned(1, 0)); }, -1},
        {"time: present after absent", [&] { return byTime(Earned(1, 0), nullptr); }, 1},
        {"time: two absent", [&] { return byTime(nullptr, nullptr); }, 0},
        {"unclaimed first", [&] { return byGot(Earned(5, 0), Earned(1, 1)); }, -1},
        {"claimed second", [&] { return byGot(Earned(1, 3), Earned(5, 0)); }, 1},
        {"both claimed", [&] { return byGot(Earned(1, 1), Earned(5, 2)); }, 0},
        {"got: absent first", [&] { return byGot(nullptr, Earned(1, 0)); }, -1},
        {"got: two absent", [&] { return byGot(nullptr, nullptr); }, 0},
        {"equal value, lower type first", [&] { return byHonour(Honour(50, 1), Honour(50, 2)); }, -1},
        {"equal value, higher type second", [&] { return byHonour(Honour(50, 2), Honour(50, 1)); }, 1},
        {"higher value first", [&] { return byHonour(Honour(20, 4), Honour(10, 1)); }, -1},
        {"lower value second", [&] { return byHonour(Honour(10, 1), Honour(20, 4)); }, 1},
        {"equal value and type", [&] { return byHonour(Honour(7, 3), Honour(7, 3)); }, 0},
        {"honour: absent first", [&] { return byHonour(nullptr, Honour(1, 1)); }, -1},
        {"honour: two absent", [&] { return byHonour(nullptr, nullptr); }, 0},
        {"honour: a pair without its entry counts as absent",
         [&] { return byHonour(std::make_shared<HonourPair>(), Honour(1, 1)); }, -1},
        {"honour: two pairs without entries",
         [&] { return byHonour(std::make_shared<HonourPair>(), std::make_shared<HonourPair>()); }, 0},
        {"honour: a pair without its entry against an absent pair",
         [&] { return byHonour(std::make_shared<HonourPair>(), nullptr); }, 0},
    };
    // The exact result is checked, although operator() needs only its sign.
    for (const Case& c : cases) EXPECT_EQ(c.compare(), c.want) << c.what;
}

TEST(GuildComparersTest, TheSortAdaptersPutEntriesInTheirOrder) {
    std::vector<std::shared_ptr<GuildAchievementInfo>> feed = {Earned(2, 1), nullptr, Earned(9, 0), Earned(5, 1)};
    // Times 2, absent, 9, 5 become absent, 9, 5, 2.
    std::sort(feed.begin(), feed.end(), GuildAchievementInfoSortByTimeFunc());
    EXPECT_EQ(feed[0], nullptr);
    EXPECT_EQ(feed[1]->Time(), 9);
    EXPECT_EQ(feed[2]->Time(), 5);
    EXPECT_EQ(feed[3]->Time(), 2);

    std::sort(feed.begin(), feed.end(), GuildAchievementInfoSortFunc());
    EXPECT_EQ(feed[0], nullptr);
    EXPECT_EQ(feed[1]->Got(), 0);
    // Equal entries keep no defined order: only the split into unclaimed and claimed is checked.
    EXPECT_NE(feed[2]->Got(), 0);
    EXPECT_NE(feed[3]->Got(), 0);

    std::vector<std::shared_ptr<HonourPair>> pairs = {Honour(10, 1), std::make_shared<HonourPair>(), Honour(20, 4),
                                                      Honour(20, 2)};
    // Value decides first and type splits the two entries of value 20: 10/1, no entry, 20/4, 20/2
    // become no entry, 20/2, 20/4, 10/1.
    std::sort(pairs.begin(), pairs.end(), GuildHonorSortFunc());
    // The first pair itself is present; only its honour entry is null, so reading through it is
    // valid.
    EXPECT_EQ(pairs[0]->honorInfo, nullptr);
    EXPECT_EQ(pairs[1]->honorInfo->Type(), 2);
    EXPECT_EQ(pairs[2]->honorInfo->Type(), 4);
    EXPECT_EQ(pairs[3]->honorInfo->Value(), 10);
}

}  // namespace GuildComparers_test
