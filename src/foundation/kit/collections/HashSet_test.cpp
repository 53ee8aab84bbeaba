/*
 * Checks the hash set's contents through its public calls and its slot and bucket counts through
 * CollectionInternals. Most expectations compare whole walks, since slot order shows whether slots
 * were kept, reused or packed. Failing calls are run through FailureOf, which turns the outcome
 * into a comparable value.
 */
#include "foundation/kit/collections/HashSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/kit/collections/CollectionInternals.h"
#include "support/foundation/kit/collections/CollectionsTestSupport.h"

namespace HashSet_test {

namespace gen = Common::Collections::Generic;
using collectionstest::Failure;
using collectionstest::FailureOf;
using Internals = Common::Collections::detail::CollectionInternals;

// Collects the elements in the order ForEach visits them, which is slot order, so the tests can
// compare positions as well as contents.
template <class T>
std::vector<T> KitSetWalk(const gen::HashSet<T>& s) {
    std::vector<T> seen;
    s.ForEach([&](const T& v) { seen.push_back(v); });
    return seen;
}

TEST(KitHashSetSizingTest, StorageArrivesWithTheFirstElementAndGrowsByPrimes) {
    gen::HashSet<std::int32_t> s;
    // Lookups and removals on a set without storage must return early, because there is no bucket
    // count to divide by.
    EXPECT_EQ(Internals::SlotCount(s), 0);
    EXPECT_FALSE(s.Contains(1));
    EXPECT_FALSE(s.Remove(1));
    EXPECT_EQ(s.Count(), 0);

    // Each pair gives a number of elements and the slots expected once they are in. The cases sit
    // on both sides of each growth: 3 elements fill 3 slots, the 4th asks for 6 and gets 7, the
    // 8th asks for 14 and gets 17, the 18th asks for 34 and gets 37.
    struct Case {
        std::int32_t elements, slots;
    } cases[] = {{1, 3}, {3, 3}, {4, 7}, {7, 7}, {8, 17}, {17, 17}, {18, 37}};
    // Runs on across the cases, so each case adds only the elements still missing to the same set.
    std::int32_t added = 0;
    for (const auto& c : cases) {
        while (added < c.elements) ASSERT_TRUE(s.Add(added++ * 5));
        EXPECT_EQ(Internals::SlotCount(s), c.slots) << c.elements;
        EXPECT_EQ(Internals::BucketCount(s), c.slots) << c.elements;
    }
    std::vector<std::int32_t> expected;
    for (std::int32_t i = 0; i < 18; ++i) expected.push_back(i * 5);
    EXPECT_EQ(KitSetWalk(s), expected);  // growth keeps the slots
    for (std::int32_t v : expected) EXPECT_TRUE(s.Contains(v)) << v;
}

TEST(KitHashSetChangeTest, DuplicatesNullAndSlotReuse) {
    gen::HashSet<std::string> s;
    EXPECT_TRUE(s.Add("A"));
    EXPECT_FALSE(s.Add("A"));
    EXPECT_EQ(s.Count(), 1);
    s.Add("B");
    s.Add("C");
    EXPECT_TRUE(s.Remove("B"));
    EXPECT_FALSE(s.Remove("B"));
    // B's freed slot is the middle one, so D shows up between A and C and not at the end.
    s.Add("D");
    EXPECT_EQ(KitSetWalk(s), (std::vector<std::string>{"A", "D", "C"}));
    EXPECT_EQ(Internals::ToArray(s), (std::vector<std::string>{"A", "D", "C"}));

    gen::HashSet<std::shared_ptr<int>> objects;
    const auto one = std::make_shared<int>(1);
    EXPECT_TRUE(objects.Add(nullptr));
    EXPECT_FALSE(objects.Add(nullptr));
    EXPECT_TRUE(objects.Add(one));
    EXPECT_TRUE(objects.Contains(nullptr));
    EXPECT_TRUE(objects.Contains(one));
    // Objects count as equal by identity here: a second pointer to another int of value 1 isn't
    // found.
    EXPECT_FALSE(objects.Contains(std::make_shared<int>(1)));
    EXPECT_EQ(objects.Count(), 2);
    EXPECT_TRUE(objects.Remove(nullptr));
    EXPECT_FALSE(objects.Contains(nullptr));
}

// Follows one set through trimming, growth, RemoveWhere and Clear. Each stage starts from the
// storage the previous one left, so the order of the steps matters.
TEST(KitHashSetChangeTest, TrimClearAndRemoveWhere) {
    gen::HashSet<std::int32_t> s;
    for (std::int32_t i = 0; i < 10; ++i) s.Add(i);
    // Removing everything leaves all ten slots on the free list. Trimming has to drop that list
    // too, or the next Add would follow an index into storage that is gone.
    for (std::int32_t i = 0; i < 10; ++i) s.Remove(i);
    s.TrimExcess();
    EXPECT_EQ(Internals::SlotCount(s), 0);
    EXPECT_EQ(Internals::LastIndex(s), 0);
    s.Add(42);  // as new: the first storage again
    EXPECT_EQ(Internals::SlotCount(s), 3);
    EXPECT_EQ(KitSetWalk(s), (std::vector<std::int32_t>{42}));

    // Together with 42 this makes 21 elements, which takes the slots from 3 through 7 and 17 to
    // 37.
    for (std::int32_t i = 0; i < 20; ++i) s.Add(i);
    ASSERT_EQ(Internals::SlotCount(s), 37);
    for (std::int32_t i = 0; i < 20; i += 2) s.Remove(i);
    s.TrimExcess();  // 11 left
    EXPECT_EQ(Internals::SlotCount(s), 11);
    EXPECT_EQ(KitSetWalk(s), (std::vector<std::int32_t>{42, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19}));
    for (std::int32_t v : {42, 1, 19}) EXPECT_TRUE(s.Contains(v));
    EXPECT_FALSE(s.Contains(2));
    // All 11 slots are taken after the trim, so one more element asks for 22 and gets 23.
    s.Add(2);
    EXPECT_EQ(Internals::SlotCount(s), 23);

    std::int32_t calls = 0;
    const std::int32_t before = s.Count();
    // The predicate must run once for each of the 12 elements, even though every call leads to a
    // removal during the walk.
    EXPECT_EQ(s.RemoveWhere([&](std::int32_t) {
        ++calls;
        return true;
    }),
              before);
    EXPECT_EQ(calls, before);
    EXPECT_EQ(s.Count(), 0);
    EXPECT_EQ(KitSetWalk(s), (std::vector<std::int32_t>{}));

    s.Add(1);
    s.Clear();
    EXPECT_EQ(s.Count(), 0);
    // Clear empties the set but leaves the 23 slots in place, unlike TrimExcess on an empty set.
    EXPECT_EQ(Internals::SlotCount(s), 23);
    EXPECT_FALSE(s.Contains(1));
}

TEST(KitHashSetCopyTest, CopyChecks) {
    gen::HashSet<std::int32_t> s;
    for (std::int32_t v : {4, 5, 6}) s.Add(v);
    std::vector<std::int32_t> two(2, -1), four(4, -1);
    const std::string need = "ArgumentOutOfRange_NeedNonNegNum";
    // The expected failure holds the error's kind, its text and the parameter's name, in that
    // order; "none" stands for a call that doesn't throw.
    struct Case {
        const char* name;
        std::function<void()> call;
        Failure expected;
    } cases[] = {
        {"at length, none", [&] { s.CopyTo(two, 2, 0); }, {"none", "", ""}},
        {"past length", [&] { s.CopyTo(two, 3, 0); }, {"Argument", "Arg_ArrayPlusOffTooSmall", ""}},
        {"too many", [&] { s.CopyTo(two, 0, 3); }, {"Argument", "Arg_ArrayPlusOffTooSmall", ""}},
        {"whole set too big", [&] { s.CopyTo(two); }, {"Argument", "Arg_ArrayPlusOffTooSmall", ""}},
        {"negative index", [&] { s.CopyTo(two, -1, 0); }, {"ArgumentRange", need, "arrayIndex"}},
        {"negative count", [&] { s.CopyTo(two, 0, -1); }, {"ArgumentRange", need, "count"}},
        {"missing match", [&] { s.RemoveWhere(std::function<bool(const std::int32_t&)>()); },
         {"ArgumentNull", collectionstest::kNullText, "match"}},
    };
    for (const auto& c : cases) EXPECT_EQ(FailureOf(c.call), c.expected) << c.name;
    // None of the rejected copies may have written anything before it threw.
    EXPECT_EQ(two, (std::vector<std::int32_t>{-1, -1}));

    s.CopyTo(four, 1);
    EXPECT_EQ(four, (std::vector<std::int32_t>{-1, 4, 5, 6}));
    s.CopyTo(two, 0, 2);
    EXPECT_EQ(two, (std::vector<std::int32_t>{4, 5}));

    std::int32_t sum = 0;
    // The context value arrives as the first argument of each call: 10 * (4 + 5 + 6) = 150.
    s.ForEach(10, [&](std::int32_t ctx, std::int32_t v) { sum += ctx * v; });
    EXPECT_EQ(sum, 150);
}

}  // namespace HashSet_test
