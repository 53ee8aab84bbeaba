/*
 * Checks the dictionary's visible behaviour together with its slot layout, bucket count and
 * generation, which are read through CollectionInternals. Entries live in numbered slots that
 * walks visit in order, so the expected key lists spell out slot order. Expected errors go through
 * FailureOf, which turns a call into a kind, text and parameter name, with the kind none when
 * nothing is thrown. Each test builds its own dictionaries, so the tests share no state. The last
 * one covers Lit::Dictionary, whose walk callback returns a bool.
 */
#include "foundation/kit/collections/Dictionary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/kit/collections/CollectionInternals.h"
#include "foundation/kit/collections/LitDictionary.h"
#include "support/foundation/kit/collections/CollectionsTestSupport.h"

namespace Dictionary_test {

namespace gen = Common::Collections::Generic;
using collectionstest::Failure;
using collectionstest::FailureOf;
using Internals = Common::Collections::detail::CollectionInternals;
using DictIntText = gen::Dictionary<std::int32_t, std::string>;

// Every walk the dictionary offers, as the keys each one yields.
struct DictionaryWalks {
    std::vector<std::int32_t> forEach, iterator, untilEnd, doIteration, copied;
};

// Runs each walk over the same unchanged dictionary so the results can be compared. One iterator
// loop stops on the bool conversion and the other on comparison with End, which covers both ways
// of ending. The key array is sized to Count before CopyKeysTo fills it.
DictionaryWalks WalkDictionary(const DictIntText& d) {
    DictionaryWalks w;
    d.ForEach([&](std::int32_t k, const std::string&) { w.forEach.push_back(k); });
    for (auto it = d.Begin(); it; it.Next()) w.iterator.push_back(it.Key());
    for (auto it = d.Begin(); it != d.End(); it.Next()) w.untilEnd.push_back(it.Key());
    d.DoIteration(
        [&](std::int32_t k, const std::string&) {
            w.doIteration.push_back(k);
            return std::pair(gen::CollectionsIterationOp::Continue, 0);
        },
        0);
    std::vector<std::int32_t> keys(static_cast<std::size_t>(d.Count()));
    d.CopyKeysTo(keys, 0);
    w.copied = keys;
    return w;
}

// Requires all the walks to give the same keys in the same order. Pass the keys in slot order: a
// key put in a freed slot appears at that slot's place, not at the end.
void ExpectDictionaryWalk(const DictIntText& d, const std::vector<std::int32_t>& expected) {
    const DictionaryWalks w = WalkDictionary(d);
    EXPECT_EQ(w.forEach, expected);
    EXPECT_EQ(w.iterator, expected);
    EXPECT_EQ(w.untilEnd, expected);
    EXPECT_EQ(w.doIteration, expected);
    EXPECT_EQ(w.copied, expected);
}

TEST(KitDictionarySizingTest, CapacityGivesBucketsAndThreshold) {
    // A nonzero capacity is also the threshold, with more buckets than that: 9 gives 11 buckets
    // and a threshold of 9. Zero takes the default sizes, 12 and 10.
    struct Case {
        std::int32_t capacity, buckets, threshold;
    } cases[] = {{0, 12, 10}, {1, 2, 1}, {9, 11, 9}, {10, 12, 10}, {100, 112, 100}};
    for (const auto& c : cases) {
        DictIntText d(c.capacity);
        EXPECT_EQ(Internals::BucketCount(d), c.buckets) << c.capacity;
        EXPECT_EQ(Internals::Threshold(d), c.threshold) << c.capacity;
    }
    DictIntText byDefault;
    EXPECT_EQ(Internals::BucketCount(byDefault), 12);
    EXPECT_EQ(FailureOf([] { DictIntText d(-1); }),
              (Failure{"ArgumentRange", collectionstest::kRangeText, "capacity"}));
}

TEST(KitDictionarySizingTest, EleventhKeyGrowsKeepingEverySlot) {
    DictIntText d;
    std::vector<std::int32_t> slots;
    for (std::int32_t k = 0; k < 10; ++k) {
        // Multiples of 7 from 0 to 63 use up the threshold of 10 without passing it, so there are
        // still 12 buckets afterwards.
        d.Add(k * 7, std::to_string(k));
        slots.push_back(Internals::SlotOf(d, k * 7));
    }
    EXPECT_EQ(Internals::BucketCount(d), 12);
    d.Add(70, "10");
    EXPECT_EQ(Internals::BucketCount(d), 37);
    EXPECT_EQ(Internals::Threshold(d), 33);
    // Growth changes a key's bucket but must not move its entry: 63 is in bucket 3 of 12 and then
    // 26 of 37, yet keeps its slot. Iterators hold positions, so a moved entry would mislead them.
    for (std::int32_t k = 0; k < 10; ++k) {
        EXPECT_EQ(Internals::SlotOf(d, k * 7), slots[static_cast<std::size_t>(k)]) << k;
        EXPECT_EQ(d.Item(k * 7), std::to_string(k));
    }
    EXPECT_EQ(Internals::SlotOf(d, 70), 10);
}

TEST(KitDictionaryChangeTest, DuplicateAddAndItemSet) {
    DictIntText d;
    d.Add(1, "a");
    d.Add(13, "b");  // 1 and 13 share a bucket of 12; the newer key heads the chain
    ASSERT_EQ(Internals::ChainHead(d, 1), Internals::SlotOf(d, 13));
    const std::int32_t generation = Internals::Generation(d);

    // A refused Add must leave the count, the generation and the stored value as they were.
    EXPECT_EQ(FailureOf([&] { d.Add(1, "again"); }),
              (Failure{"Argument", "An element with the same key already exists in the dictionary.", ""}));
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(Internals::Generation(d), generation);
    EXPECT_EQ(d.Item(1), "a");

    // Setting an existing key keeps its slot, 0, but moves it to the head of the chain, ahead of
    // 13, and raises the generation by one. The lookup of 13 shows the chain survived the
    // relinking.
    d.SetItem(1, "A");
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(d.Item(1), "A");
    EXPECT_EQ(Internals::ChainHead(d, 1), Internals::SlotOf(d, 1));
    EXPECT_EQ(Internals::SlotOf(d, 1), 0);
    EXPECT_EQ(d.Item(13), "b");
    EXPECT_EQ(Internals::Generation(d), generation + 1);

    d.SetItem(25, "c");  // a set of an absent key adds it
    EXPECT_EQ(d.Count(), 3);
    // A miss overwrites the output with the default value, so the old text must not survive.
    std::string value = "stale";
    EXPECT_FALSE(d.TryGetValue(2, value));
    EXPECT_EQ(value, "");
    EXPECT_TRUE(d.TryGetValue(25, value));
    EXPECT_EQ(value, "c");
    EXPECT_EQ(FailureOf([&] { d.Item(2); }).kind, "KeyMissing");
    EXPECT_TRUE(d.ContainsValue("b"));
    EXPECT_FALSE(d.ContainsValue("a"));
    EXPECT_FALSE(d.Remove(2));
    // 1, 13 and 25 all leave 1 when divided by 12, so they share a chain. Taking 13 out must leave
    // the other two reachable.
    EXPECT_TRUE(d.Remove(13));
    EXPECT_EQ(d.Item(1), "A");
    EXPECT_EQ(d.Item(25), "c");
}

TEST(KitDictionaryWalkTest, FreedSlotIsReusedByTheNextKey) {
    DictIntText d;
    d.Add(10, "A");
    d.Add(20, "B");
    d.Add(30, "C");
    EXPECT_TRUE(d.Remove(20));
    // 20 held slot 1, so 40 lands there and is walked between 10 and 30.
    d.Add(40, "D");
    ExpectDictionaryWalk(d, {10, 40, 30});

    // The free list is last in, first out.
    d.Remove(10);
    d.Remove(30);
    // 30 was freed last, so 50 takes its slot 2, and 60 then takes slot 0, left by 10.
    d.Add(50, "E");
    d.Add(60, "F");
    ExpectDictionaryWalk(d, {60, 40, 50});

    // Clear keeps the 12 buckets but sets the touched slots back to zero.
    d.Clear();
    ExpectDictionaryWalk(d, {});
    EXPECT_EQ(Internals::BucketCount(d), 12);
    EXPECT_EQ(Internals::TouchedSlots(d), 0);
    d.Add(70, "G");
    ExpectDictionaryWalk(d, {70});
}

TEST(KitDictionaryWalkTest, AddsDuringAWalkAreReachedInNewSlots) {
    DictIntText d;
    d.Add(1, "a");
    std::vector<std::int32_t> seen;
    d.ForEach([&](std::int32_t k, const std::string&) {
        seen.push_back(k);
        // Enough adds to grow the arrays under the walk.
        if (k < 3) {
            // Key 1 adds the twelve keys 102 to 113. None of them is below 3, so they add nothing
            // further and the walk ends. The count of 13 passes the threshold of 10, so the growth
            // happens in the middle of the walk.
            for (std::int32_t j = 0; j < 12; ++j) d.SetItem(k * 100 + j + 2, "x");
        }
    });
    EXPECT_EQ(static_cast<std::int32_t>(seen.size()), d.Count());
    EXPECT_EQ(d.Count(), 13);
    EXPECT_EQ(Internals::BucketCount(d), 37);
}

TEST(KitDictionaryWalkTest, KeysValuesAndDoIteration) {
    DictIntText d;
    EXPECT_EQ(d.Keys(), nullptr);
    EXPECT_EQ(d.Values(), nullptr);

    std::int32_t calls = 0;
    // Breaks on its second call, so calls must be 0 when a walk starts. The value paired with
    // Break becomes the result of DoIteration.
    const auto counting = [&](std::int32_t, const std::string& v) {
        ++calls;
        return std::pair(calls == 2 ? gen::CollectionsIterationOp::Break : gen::CollectionsIterationOp::Continue, v);
    };
    EXPECT_EQ(d.DoIteration(counting, std::string("none")), "none");
    EXPECT_EQ(calls, 0);

    d.Add(1, "first");
    d.Add(2, "second");
    d.Add(3, "third");
    EXPECT_EQ(d.DoIteration(counting, std::string("none")), "second");
    EXPECT_EQ(calls, 2);

    calls = 0;
    // Values paired with Continue are discarded, so a walk that reaches the end returns the
    // fallback argument.
    const auto never = [&](std::int32_t, const std::string& v) {
        ++calls;
        return std::pair(gen::CollectionsIterationOp::Continue, v);
    };
    EXPECT_EQ(d.DoIteration(never, std::string("none")), "none");
    EXPECT_EQ(calls, 3);

    // The context forms hand their state to the callback.
    std::string joined;
    d.ForEach(joined, [](std::string& acc, std::int32_t, const std::string& v) { acc += v[0]; });
    EXPECT_EQ(joined, "fst");
    // Keys 1 and 2 return Continue and their 10 and 20 are dropped, then key 3 breaks with 30. The
    // -1 would come back if no key matched.
    const std::int32_t found = d.DoIteration(
        std::int32_t{3},
        [](std::int32_t want, std::int32_t k, const std::string&) {
            return std::pair(k == want ? gen::CollectionsIterationOp::Break : gen::CollectionsIterationOp::Continue, k * 10);
        },
        -1);
    EXPECT_EQ(found, 30);
}

TEST(KitDictionaryIteratorTest, IteratorEdges) {
    DictIntText d;
    EXPECT_TRUE(d.Begin() == d.End());
    EXPECT_FALSE(static_cast<bool>(d.Begin()));

    d.Add(5, "five");
    auto it = d.Begin();
    EXPECT_TRUE(static_cast<bool>(it));
    using KitDictPair = KeyValuePair<std::int32_t, std::string>;
    EXPECT_EQ(static_cast<KitDictPair>(it).Value, "five");
    EXPECT_FALSE(it.Next());
    EXPECT_TRUE(it == d.End());
    // Next at the end keeps returning false, and reads there give the default key and value
    // instead of failing.
    EXPECT_FALSE(it.Next());
    EXPECT_EQ(it.Key(), 0);
    EXPECT_EQ(it.Value(), "");

    // An iterator on a removed entry stays valid and yields the defaults until the slot is reused.
    d.Add(6, "six");
    auto onSix = d.Begin();
    onSix.Next();
    ASSERT_EQ(onSix.Key(), 6);
    d.Remove(6);
    EXPECT_TRUE(static_cast<bool>(onSix));
    EXPECT_EQ(onSix.Key(), 0);
    EXPECT_EQ(onSix.Value(), "");
    // 7 goes into the slot that 6 left, and onSix now reads 7: an iterator holds a position, not a
    // copy of the entry.
    d.Add(7, "seven");
    EXPECT_EQ(onSix.Key(), 7);

    // An end kept from before new slots were touched is no longer the end.
    const auto oldEnd = d.End();
    d.Add(8, "eight");
    EXPECT_FALSE(oldEnd == d.End());
    EXPECT_TRUE(oldEnd.Equals(oldEnd));
    EXPECT_EQ(oldEnd.GetHashCode(), oldEnd.GetHashCode());

    DictIntText other;
    const DictIntText another;
    // Both dictionaries are empty, yet their ends differ, so equality depends on the owning
    // dictionary as well as the position.
    EXPECT_FALSE(other.End() == another.End());
    const gen::Dictionary<std::int32_t, std::string>::Iterator detached;
    EXPECT_FALSE(static_cast<bool>(detached));
}

TEST(KitDictionaryCopyTest, CopyChecksRunBeforeAnyWrite) {
    DictIntText empty;
    std::vector<KeyValuePair<std::int32_t, std::string>> two(2);
    // An index equal to the length is accepted here because there is nothing to copy.
    EXPECT_EQ(FailureOf([&] { empty.CopyTo(two, 2); }).kind, "none");

    DictIntText one;
    one.Add(1, "x");
    // The cases share one array and run in order, with the one that succeeds last. An index equal
    // to the length fails for lack of room, while one beyond it has its own message.
    struct Case {
        const char* name;
        std::function<void()> call;
        Failure expected;
    } cases[] = {
        {"at length", [&] { one.CopyTo(two, 2); },
         {"Argument", "Destination array cannot hold the requested elements!", ""}},
        {"negative", [&] { one.CopyTo(two, -1); }, {"ArgumentRange", collectionstest::kRangeText, "index"}},
        {"past length", [&] { one.CopyTo(two, 3); },
         {"Argument", "index larger than largest valid index of array", ""}},
        {"fits", [&] { one.CopyTo(two, 1); }, {"none", "", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(FailureOf(c.call), c.expected) << c.name;
    EXPECT_EQ(two[0].Key, 0);
    EXPECT_EQ(two[1].Key, 1);
    EXPECT_EQ(two[1].Value, "x");
    std::vector<std::string> values(1);
    one.CopyValuesTo(values, 0);
    EXPECT_EQ(values[0], "x");
}

TEST(KitDictionaryCustomComparerTest, ComparerDecidesHashAndEquality) {
    // Equals and GetHashCode must agree: both lower the key first, so Key and KEY get the same
    // hash. Hashing the raw text would let equal keys miss each other.
    struct CaseBlind final : IKeyComparer<std::string> {
        static std::string Lower(std::string s) {
            // tolower is undefined for negative values other than EOF, so the character goes
            // through unsigned char first.
            for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return s;
        }
        bool Equals(const std::string& a, const std::string& b) const override { return Lower(a) == Lower(b); }
        std::int32_t GetHashCode(const std::string& k) const override {
            return static_cast<std::int32_t>(std::hash<std::string>{}(Lower(k)));
        }
    };
    gen::Dictionary<std::string, std::int32_t> d(0, std::make_shared<CaseBlind>());
    d.Add("Key", 1);
    EXPECT_TRUE(d.ContainsKey("KEY"));
    EXPECT_EQ(FailureOf([&] { d.Add("kEY", 2); }).kind, "Argument");
    for (std::int32_t i = 0; i < 30; ++i) d.SetItem("k" + std::to_string(i), i);  // grows, rehashing with it
    EXPECT_EQ(d.Item("K29"), 29);
    EXPECT_EQ(d.Item("KEY"), 1);
}

TEST(LitDictionaryTest, TypedValuesAndQuietWalks) {
    gen::Lit::Dictionary<std::int32_t, std::string> d;
    d.Add(1, "one");
    d.Add(2, "two");
    d.SetItem(3, "three");
    EXPECT_EQ(d.Count(), 3);
    EXPECT_EQ(d.Item(2), "two");
    EXPECT_TRUE(d.ContainsValue("three"));
    std::string v;
    EXPECT_TRUE(d.TryGetValue(1, v));
    EXPECT_EQ(v, "one");
    EXPECT_FALSE(d.TryGetValue(9, v));
    EXPECT_EQ(v, "");
    EXPECT_EQ(FailureOf([&] { d.Add(1, "dup"); }).kind, "Argument");

    std::vector<std::int32_t> seen;
    // Returning true continues the walk, so the false for key 2 ends it before 3 is reached.
    d.DoIteration([&](std::int32_t k, const std::string&) {
        seen.push_back(k);
        return k != 2;
    });
    EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 2}));

    seen.clear();
    // An exception from the callback does not reach the caller, but it does end the walk: only key
    // 1 is recorded.
    EXPECT_NO_THROW(d.DoIteration([&](std::int32_t k, const std::string&) -> bool {
        seen.push_back(k);
        throw std::runtime_error("callback failed");
    }));
    EXPECT_EQ(seen, (std::vector<std::int32_t>{1}));

    EXPECT_TRUE(d.Remove(1));
    d.Clear();
    std::int32_t calls = 0;
    d.DoIteration([&](std::int32_t, const std::string&) { return ++calls > 0; });
    EXPECT_EQ(calls, 0);
}

}  // namespace Dictionary_test
