/*
 * Pins the hash table's behaviour from two sides: through its public calls, and through
 * CollectionInternals, which exposes slot positions, hash words, thresholds and removal markers.
 * Most expectations depend on exact slot numbers, so an identity-hash comparer puts int keys where
 * a test wants them. FailureOf turns a thrown error into a kind, message and parameter that can be
 * compared, which makes the error texts part of the contract. The tests go from sizing through
 * probing, keyed access, enumeration and copies to records, and end with the lock-taking wrapper.
 * Each test builds its own tables, so their order does not matter.
 */
#include "foundation/kit/collections/Hashtable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/BoxedArray.h"
#include "engine/runtime/SerializationInfo.h"
#include "foundation/kit/collections/CollectionDebuggerView.h"
#include "foundation/kit/collections/CollectionInternals.h"
#include "foundation/kit/collections/HashHelpers.h"
#include "foundation/kit/collections/SyncHashtable.h"
#include "support/foundation/kit/collections/CollectionsTestSupport.h"

namespace Hashtable_test {

namespace cc = Common::Collections;
using collectionstest::Failure;
using collectionstest::FailureOf;
using Internals = cc::detail::CollectionInternals;
using engine::Boxed;

// Boxes values as well as keys. The payload is an int32, and readers must ask for that same type
// with As<std::int32_t>.
Boxed HtKey(std::int32_t k) { return Boxed(k); }

// Int keys hash to themselves, so a test places them in chosen slots; records the hashes asked for.
class HashtableSpyComparer final : public cc::IEqualityComparer {
public:
    // Equality is left to the boxed values, so two distinct keys that start at the same slot stay
    // distinct and have to be probed apart.
    bool Equals(const Boxed& x, const Boxed& y) const override { return x.Equals(y); }
    std::int32_t GetHashCode(const Boxed& obj) const override {
        // The key is its own hash, so in a table of 11 slots the keys 0, 11 and 22 all start at
        // slot 0. Keys must be boxed int32 values.
        const std::int32_t h = obj.As<std::int32_t>();
        asked.push_back(h);
        return h;
    }
    // Mutable because GetHashCode is const in the interface, yet has to record each request. Tests
    // clear it just before the call they want to measure.
    mutable std::vector<std::int32_t> asked;
};

// Hashes text by its length, so words of equal length collide on purpose. Changing case keeps the
// length, which lets this pair with a case-blind order: keys that compare equal must also hash
// alike, or a lookup would probe the wrong chain.
class HashtableTextLength final : public cc::IHashCodeProvider {
public:
    std::int32_t GetHashCode(const Boxed& obj) const override {
        return static_cast<std::int32_t>(obj.As<std::string>().size());
    }
};

// Case-blind order of text, so "A" and "a" are one key.
class HashtableCaseBlindOrder final : public cc::IComparer {
public:
    std::int32_t Compare(const Boxed& x, const Boxed& y) const override {
        std::string a = x.As<std::string>(), b = y.As<std::string>();
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values other than EOF, and plain char may be signed.
        for (auto& c : a) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (auto& c : b) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Only a zero result matters to the table, which uses the ordering comparer for equality
        // and not to sort.
        return a.compare(b);
    }
};

// Returns keys in slot order, not insertion order, so the result also shows where entries landed
// relative to each other. Works only for tables whose keys are boxed int32 values.
std::vector<std::int32_t> HtKeysInOrder(const cc::Hashtable& t) {
    std::vector<std::int32_t> keys;
    auto e = t.GetEnumerator();
    while (e->MoveNext()) keys.push_back(e->Key().As<std::int32_t>());
    return keys;
}

// ---- sizing ----------------------------------------------------------------------------------------------

TEST(HashtableSizingTest, CapacityAndLoadFactorGiveSizeAndThreshold) {
    // The stored factor is 0.75 times the one asked for, and the threshold is size times stored
    // factor, cut to a whole number. Capacity 9 needs 9 / 0.75 = 12 slots, the next size is 19,
    // and 19 * 0.75 = 14.25 gives 14. With factor 0.1, 11 slots would give 0.825 and so a
    // threshold of 0, while 19 slots give 1.425 and so 1.
    struct Case {
        std::int32_t capacity;
        float loadFactor;
        float stored;
        std::int32_t size, threshold;
    } cases[] = {
        {0, 1.0f, 0.75f, 11, 8},   {1, 1.0f, 0.75f, 11, 8},     {8, 1.0f, 0.75f, 11, 8},
        {9, 1.0f, 0.75f, 19, 14},  {0, 0.5f, 0.375f, 11, 4},    {0, 0.1f, 0.075f, 19, 1},
        {100, 1.0f, 0.75f, 163, 122},
    };
    for (const auto& c : cases) {
        cc::Hashtable t(c.capacity, c.loadFactor);
        // Compared as floats within rounding, because a product such as 0.75 * 0.1 has no exact
        // binary value.
        EXPECT_FLOAT_EQ(Internals::LoadFactor(t), c.stored) << c.capacity << " " << c.loadFactor;
        EXPECT_EQ(Internals::TableSize(t), c.size) << c.capacity << " " << c.loadFactor;
        EXPECT_EQ(Internals::Threshold(t), c.threshold) << c.capacity << " " << c.loadFactor;
        EXPECT_EQ(t.Count(), 0);
    }
}

TEST(HashtableSizingTest, NinthAddGrowsTheDefaultTable) {
    cc::Hashtable t;
    // Eight entries bring the table exactly to its threshold of 8 without growing it, since growth
    // happens on the insertion after that.
    for (std::int32_t k = 0; k < 8; ++k) t.Add(HtKey(k), HtKey(k * 10));
    EXPECT_EQ(Internals::TableSize(t), 11);
    t.Add(HtKey(8), HtKey(80));
    // Growth asks for the prime at or above twice the old size plus one: 2 * 11 + 1 = 23, which
    // the prime table rounds up to 37. The new threshold is 37 * 0.75 = 27.75, cut to 27.
    EXPECT_EQ(Internals::TableSize(t), cc::Hashtable::ToPrime(23));
    EXPECT_EQ(Internals::TableSize(t), 37);
    EXPECT_EQ(Internals::Threshold(t), 27);
    // Growth moves entries to new slots, so every key is looked up again to show that none was
    // lost on the way.
    for (std::int32_t k = 0; k < 9; ++k) EXPECT_EQ(t.Item(HtKey(k)).As<std::int32_t>(), k * 10) << k;
    EXPECT_EQ(t.Count(), 9);
}

TEST(HashtableSizingTest, ConstructorsRefuseBadArguments) {
    // NaN compares false with everything, so a range check written as "below 0.1 or above 1.0"
    // would let it through. This case holds the check to a form that refuses it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void()> make;
        Failure expected;
    } cases[] = {
        {"negative capacity", [] { cc::Hashtable t(-1); }, {"ArgumentRange", "negative capacity", "capacity"}},
        {"0.09", [] { cc::Hashtable t(0, 0.09f); }, {"ArgumentRange", "load factor", "loadFactor"}},
        {"1.01", [] { cc::Hashtable t(0, 1.01f); }, {"ArgumentRange", "load factor", "loadFactor"}},
        {"NaN", [nan] { cc::Hashtable t(0, nan); }, {"ArgumentRange", "load factor", "loadFactor"}},
        {"too big", [] { cc::Hashtable t(INT32_MAX, 0.1f); }, {"Argument", "Size is too big", ""}},
        {"null source", [] { cc::Hashtable t(static_cast<const cc::Hashtable*>(nullptr)); },
         {"ArgumentNull", collectionstest::kNullText, "dictionary"}},
        {"null wrapper host", [] { cc::Hashtable::Synchronized(nullptr); },
         {"ArgumentNull", collectionstest::kNullText, "table"}},
        {"0.1 accepted", [] { cc::Hashtable t(0, 0.1f); }, {"none", "", ""}},
        {"1.0 accepted", [] { cc::Hashtable t(0, 1.0f); }, {"none", "", ""}},
    };
    // FailureOf reports kind "none" when nothing is thrown, so the accepted bounds 0.1 and 1.0
    // share one table with the refusals. A capacity that overflows once divided by the load factor
    // is an Argument error, not an ArgumentRange one.
    for (const auto& c : cases) EXPECT_EQ(FailureOf(c.make), c.expected) << c.name;
}

TEST(HashtableSizingTest, PrimeTables) {
    struct Case {
        std::int32_t x, toPrime;
    } toPrime[] = {{-5, 11},      {0, 11},       {11, 11},      {12, 19},     {13845163, 13845163},
                   {13845164, 13845163}, {13845165, 13845163}, {13845166, 13845193}};
    // Zero and negative arguments give the smallest size, 11. The result is not always at least
    // the argument: 13845164 and 13845165 both give 13845163, and only 13845166 moves on to
    // 13845193.
    for (const auto& c : toPrime) EXPECT_EQ(cc::Hashtable::ToPrime(c.x), c.toPrime) << c.x;

    // The table's search passes a few odd composites that a true primality test refuses.
    for (std::int32_t odd : {9, 15, 25, 35, 49}) {
        // In each of these the smallest divisor equals the whole part of the square root: 3 for 9
        // and 15, 5 for 25 and 35, 7 for 49. Table sizes depend on this test, so making it
        // stricter could change slot positions.
        EXPECT_TRUE(cc::Hashtable::TestPrime(odd)) << odd;
        EXPECT_FALSE(cc::HashHelpers::IsPrime(odd)) << odd;
    }
    for (std::int32_t x : {2, 3, 7, 7199371}) EXPECT_TRUE(cc::HashHelpers::IsPrime(x)) << x;
    for (std::int32_t x : {0, 4, 21, 7199373}) EXPECT_FALSE(cc::HashHelpers::IsPrime(x)) << x;

    struct GetPrimeCase {
        std::int32_t min, prime;
    } getPrime[] = {{-7, 3}, {0, 3}, {3, 3}, {4, 7}, {8, 11}, {7199369, 7199369}, {7199370, 7199371}};
    // GetPrime returns its argument when that is already prime, as with 7199369, and otherwise the
    // next one up, so 7199370 gives 7199371. Anything below 3 gives 3, the minimum.
    for (const auto& c : getPrime) EXPECT_EQ(cc::HashHelpers::GetPrime(c.min), c.prime) << c.min;
    EXPECT_EQ(cc::HashHelpers::GetMinPrime(), 3);
}

// ---- probing, removal markers and growth ----------------------------------------------------------------

TEST(HashtableProbeTest, ProbeSequenceFollowsDoubleHashing) {
    // Kept in a local shared pointer so the test can still read the recorded hashes after handing
    // the comparer to the table.
    auto spy = std::make_shared<HashtableSpyComparer>();
    cc::Hashtable t(spy);
    // 0 and 11 share slot 0 of 11; the second steps by 1 + ((11 >> 5) + 1) mod 10 = 2 to slot 2, and 22 by
    // 1 + ((22 >> 5) + 1) mod 10 = 2 from slot 0 past slot 2 to slot 4.
    t.Add(HtKey(0), HtKey(100));
    t.Add(HtKey(11), HtKey(111));
    t.Add(HtKey(22), HtKey(122));
    EXPECT_EQ(Internals::SlotOf(t, HtKey(0)), 0);
    EXPECT_EQ(Internals::SlotOf(t, HtKey(11)), 2);
    EXPECT_EQ(Internals::SlotOf(t, HtKey(22)), 4);
    // The top bit says that a probe went on past this slot, and the low 31 bits hold the hash.
    // Adding 11 marked slot 0, adding 22 marked slot 2, and slot 4 ends the chain, so its word is
    // the bare hash 22.
    EXPECT_EQ(Internals::HashWord(t, 0), cc::Hashtable::CHAIN_MARKER | 0u);
    EXPECT_EQ(Internals::HashWord(t, 2), cc::Hashtable::CHAIN_MARKER | 11u);
    EXPECT_EQ(Internals::HashWord(t, 4), 22u);
    EXPECT_EQ(HtKeysInOrder(t), (std::vector<std::int32_t>{0, 11, 22}));
    // A lookup asks the comparer for the key's hash once.
    spy->asked.clear();
    EXPECT_FALSE(t.Contains(HtKey(-1)));
    // Calling the comparer may be costly, so the hash is computed once per lookup and reused at
    // every probe. The recorded value is the key's raw hash, negative sign included.
    EXPECT_EQ(spy->asked, (std::vector<std::int32_t>{-1}));
}

TEST(HashtableProbeTest, RemovalLeavesMarkerOnlyWhereAChainPasses) {
    cc::Hashtable t(std::make_shared<HashtableSpyComparer>());
    t.Add(HtKey(0), HtKey(100));
    t.Add(HtKey(11), HtKey(111));
    t.Add(HtKey(5), HtKey(105));

    t.Remove(HtKey(0));  // 11's chain passes slot 0
    // Emptying slot 0 outright would end the probe for 11 before it reached slot 2. The marker
    // keeps the chain walkable, and the word keeps its chain bit but drops the old hash.
    EXPECT_TRUE(Internals::IsRemovedSlot(t, 0));
    EXPECT_EQ(Internals::HashWord(t, 0), cc::Hashtable::CHAIN_MARKER);
    EXPECT_TRUE(t.Contains(HtKey(11)));
    EXPECT_EQ(t.Item(HtKey(11)).As<std::int32_t>(), 111);

    t.Remove(HtKey(5));  // no chain passes slot 5
    EXPECT_TRUE(Internals::IsEmptySlot(t, 5));
    EXPECT_EQ(Internals::HashWord(t, 5), 0u);
    t.Remove(HtKey(11));
    // Key 11 sat at the end of its chain, so slot 2 has no chain bit and becomes truly empty. The
    // marker in slot 0 stays, although no live key needs it now.
    EXPECT_TRUE(Internals::IsEmptySlot(t, 2));
    t.Remove(HtKey(42));  // absent keys are ignored
    EXPECT_EQ(t.Count(), 0);

    // A new key on the chain takes the marker's slot.
    t.Add(HtKey(22), HtKey(122));
    // Key 22 starts at slot 0, finds the marker and remembers it, then goes on to the empty slot
    // 2, which proves the key absent. Only then is the remembered slot used. Filling it at once
    // could store a duplicate of a key further along the chain.
    EXPECT_EQ(Internals::SlotOf(t, HtKey(22)), 0);
    EXPECT_EQ(Internals::RemovedCount(t), 0);
}

TEST(HashtableProbeTest, MarkersSurviveGrowthAndAreReused) {
    cc::Hashtable t(std::make_shared<HashtableSpyComparer>());
    t.Add(HtKey(0), HtKey(0));
    t.Add(HtKey(11), HtKey(11));
    t.Remove(HtKey(0));
    for (std::int32_t k = 1; k <= 7; ++k) t.Add(HtKey(k), HtKey(k));
    ASSERT_EQ(Internals::TableSize(t), 11);
    // The live keys are 11 and 1 to 7, eight in all, which meets the threshold of 8. The marker is
    // not one of them, so the next insertion is the one that grows.
    ASSERT_EQ(Internals::RemovedCount(t), 1);

    t.Add(HtKey(20), HtKey(20));  // the ninth insertion grows
    EXPECT_EQ(Internals::TableSize(t), 37);
    EXPECT_EQ(Internals::RemovedCount(t), 1);
    EXPECT_TRUE(Internals::IsRemovedSlot(t, 0));
    // The marker's word had no hash bits, and 0 mod 37 puts it back in slot 0. Its chain bit is
    // dropped, since chain bits are set afresh as entries are placed in the larger table.
    EXPECT_EQ(Internals::HashWord(t, 0), 0u);
    EXPECT_EQ(t.Count(), 9);

    t.Add(HtKey(37), HtKey(37));  // probes slot 0 of 37 first
    // 37 mod 37 is 0, and the marker there has no chain bit, so the search ends at once and the
    // key takes that slot.
    EXPECT_EQ(Internals::SlotOf(t, HtKey(37)), 0);
    EXPECT_EQ(Internals::RemovedCount(t), 0);
    for (std::int32_t k : {1, 2, 3, 4, 5, 6, 7, 11, 20, 37}) EXPECT_TRUE(t.Contains(HtKey(k))) << k;
    EXPECT_FALSE(t.Contains(HtKey(0)));
}

// ---- keyed access ----------------------------------------------------------------------------------------

TEST(HashtableAccessTest, ItemWriteReplacesAndInvalidatesEnumerators) {
    cc::Hashtable t;
    t.Add(HtKey(1), Boxed(std::string("one")));
    t.Add(HtKey(2), Boxed());
    auto running = t.GetEnumerator();
    ASSERT_TRUE(running->MoveNext());

    t.SetItem(HtKey(1), Boxed(std::string("uno")));
    // Overwriting leaves the count alone but still counts as a change, so a walk already under way
    // fails on its next MoveNext and also on Reset.
    EXPECT_EQ(t.Count(), 2);
    EXPECT_EQ(t.Item(HtKey(1)).As<std::string>(), "uno");
    EXPECT_EQ(FailureOf([&] { running->MoveNext(); }),
              (Failure{"InvalidOperation", "Hashtable.Enumerator: snapshot out of sync.", ""}));
    EXPECT_EQ(FailureOf([&] { running->Reset(); }).message, cc::Hashtable::Enumerator::xstr);

    // Item returns null both for an absent key and for a key stored with a null value. Key 3 is
    // the first case and key 2 the second, and only ContainsKey tells them apart.
    EXPECT_TRUE(t.Item(HtKey(3)).IsNull());
    EXPECT_TRUE(t.Item(HtKey(2)).IsNull());
    EXPECT_TRUE(t.ContainsKey(HtKey(2)));
    EXPECT_TRUE(t.ContainsValue(Boxed()));
    EXPECT_TRUE(t.ContainsValue(Boxed(std::string("uno"))));
    EXPECT_FALSE(t.ContainsValue(Boxed(std::string("one"))));
}

TEST(HashtableAccessTest, EqualKeysThatAreDistinctObjectsShareOneEntry) {
    cc::Hashtable t;
    const Boxed first(std::string("alpha"));
    const Boxed second(std::string("alpha"));
    t.Add(first, HtKey(1));
    t.SetItem(second, HtKey(2));
    // The two boxes are separate objects with equal text, so keys match by value and not by
    // identity. SetItem replaces the value, while Add refuses the duplicate and leaves the stored
    // value at 2.
    EXPECT_EQ(t.Count(), 1);
    EXPECT_EQ(t.Item(first).As<std::int32_t>(), 2);
    EXPECT_EQ(FailureOf([&] { t.Add(second, HtKey(3)); }),
              (Failure{"Argument", "Key duplication when adding: alpha", ""}));
    EXPECT_EQ(t.Item(first).As<std::int32_t>(), 2);
}

TEST(HashtableAccessTest, ComparerRolesDecideHashAndEquality) {
    // The provider hashes by length and the ordering comparer decides equality, ignoring case.
    cc::Hashtable t(std::make_shared<HashtableTextLength>(), std::make_shared<HashtableCaseBlindOrder>());
    t.Add(Boxed(std::string("Key")), HtKey(1));
    // "Key" and "KEY" both have length 3, so they hash alike and the case-blind order then finds
    // them equal. "keys" has length 4 and differs as text too.
    EXPECT_TRUE(t.Contains(Boxed(std::string("KEY"))));
    EXPECT_FALSE(t.Contains(Boxed(std::string("keys"))));
    // The message quotes the key that was offered, "kEy", not the stored "Key".
    EXPECT_EQ(FailureOf([&] { t.Add(Boxed(std::string("kEy")), HtKey(2)); }).message,
              "Key duplication when adding: kEy");
    EXPECT_NE(t.hcp(), nullptr);
    EXPECT_NE(t.comparer(), nullptr);
    EXPECT_EQ(t.EqualityComparer(), nullptr);
}

TEST(HashtableAccessTest, NullKeysAndBadCopiesAreRefused) {
    cc::Hashtable t;
    t.Add(HtKey(1), HtKey(10));
    t.Add(HtKey(2), HtKey(20));
    const Failure nullKey{"ArgumentNull", "null key", "key"};
    // The table holds two entries, so the array of two fits exactly from index 0. In the array of
    // three, index 2 leaves room for one, and index 3 is already past the end, which has its own
    // message.
    std::vector<engine::DictionaryEntry> two(2), three(3);
    std::vector<Boxed> boxes(2);
    struct Case {
        const char* name;
        std::function<void()> call;
        Failure expected;
    } cases[] = {
        {"Add", [&] { t.Add(Boxed(), HtKey(0)); }, nullKey},
        {"SetItem", [&] { t.SetItem(Boxed(), HtKey(0)); }, nullKey},
        {"Item", [&] { t.Item(Boxed()); }, nullKey},
        {"Contains", [&] { t.Contains(Boxed()); }, nullKey},
        {"Remove", [&] { t.Remove(Boxed()); }, nullKey},
        {"CopyTo negative", [&] { t.CopyTo(three, -1); },
         {"ArgumentRange", collectionstest::kRangeText, "arrayIndex"}},
        {"CopyTo past end", [&] { t.CopyTo(three, 3); },
         {"Argument", "arrayIndex is equal to or greater than array.Length", ""}},
        {"CopyTo no room", [&] { t.CopyTo(three, 2); },
         {"Argument", "Not enough room from arrayIndex to end of array for this Hashtable", ""}},
        {"Keys CopyTo negative", [&] { t.Keys().CopyTo(boxes, -1); },
         {"ArgumentRange", collectionstest::kRangeText, "arrayIndex"}},
        {"Values CopyTo no room", [&] { t.Values().CopyTo(boxes, 1); }, {"Argument", "not enough space", ""}},
        {"GetObjectData null", [&] { t.GetObjectData(nullptr); },
         {"ArgumentNull", collectionstest::kNullText, "info"}},
        {"CopyTo fits", [&] { t.CopyTo(two, 0); }, {"none", "", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(FailureOf(c.call), c.expected) << c.name;
    EXPECT_EQ(t.Count(), 2);
    // The refused copies wrote nothing; the one that fits wrote the entries in enumeration order.
    for (const auto& e : three) EXPECT_TRUE(e.Key.IsNull());
    // The order of the two keys is not assumed: their sum is 3 whichever comes first, and each
    // value must be ten times the key beside it.
    EXPECT_EQ(two[0].Key.As<std::int32_t>() + two[1].Key.As<std::int32_t>(), 3);
    EXPECT_EQ(two[0].Value.As<std::int32_t>(), two[0].Key.As<std::int32_t>() * 10);
}

// ---- enumeration, views, copies --------------------------------------------------------------------------

TEST(HashtableEnumeratorTest, CurrentOnlyBetweenFirstAndLastMove) {
    cc::Hashtable t;
    t.Add(HtKey(7), HtKey(70));
    // Built directly rather than through GetEnumerator to choose the mode. In ENTRY_MODE, Current
    // yields a boxed DictionaryEntry, while Key, Value and Entry can be read separately.
    cc::Hashtable::Enumerator e(&t, cc::EnumeratorMode::ENTRY_MODE);
    const Failure noCurrent{"InvalidOperation", collectionstest::kStateText, ""};
    EXPECT_EQ(FailureOf([&] { e.Current(); }), noCurrent);
    EXPECT_EQ(FailureOf([&] { e.Key(); }), noCurrent);
    ASSERT_TRUE(e.MoveNext());
    const auto entry = e.Current().As<engine::DictionaryEntry>();
    EXPECT_EQ(entry.Key.As<std::int32_t>(), 7);
    EXPECT_EQ(entry.Value.As<std::int32_t>(), 70);
    EXPECT_EQ(e.Entry().Value.As<std::int32_t>(), 70);
    EXPECT_FALSE(e.MoveNext());
    // Moving past the end again stays false instead of starting over. Only Reset puts the walk
    // back before the first entry.
    EXPECT_FALSE(e.MoveNext());
    EXPECT_EQ(FailureOf([&] { e.Current(); }), noCurrent);
    EXPECT_EQ(FailureOf([&] { e.Value(); }), noCurrent);
    e.Reset();
    EXPECT_TRUE(e.MoveNext());
}

TEST(HashtableEnumeratorTest, ViewsAndClonesShowTheEntries) {
    cc::Hashtable t;
    for (std::int32_t k = 0; k < 20; ++k) t.Add(HtKey(k), HtKey(k * 3));
    t.Remove(HtKey(4));

    // One element larger than the count and filled from index 1, so that keys[0] staying null
    // shows that the copy respects its start index.
    std::vector<Boxed> keys(static_cast<std::size_t>(t.Count()) + 1), values(keys.size());
    t.Keys().CopyTo(keys, 1);
    t.Values().CopyTo(values, 1);
    EXPECT_TRUE(keys[0].IsNull());
    const std::vector<std::int32_t> order = HtKeysInOrder(t);
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Keys and values are copied in the same slot order as the enumerator's, so equal indexes
        // in the two arrays belong to the same entry.
        EXPECT_EQ(keys[i + 1].As<std::int32_t>(), order[i]);
        EXPECT_EQ(values[i + 1].As<std::int32_t>(), order[i] * 3);
    }
    // The view is created once and kept by the table, so repeated calls return the same object. It
    // is live, and reports 19 after the removal.
    EXPECT_EQ(&t.Keys(), &t.Keys());
    EXPECT_EQ(t.Keys().Count(), 19);
    EXPECT_EQ(t.Keys().SyncRoot(), &t);

    auto clone = t.Clone();
    // A clone copies the slot layout, so order and size match exactly, but its change counter
    // starts at 0. The later Add shows that the slots are not shared with the source.
    EXPECT_EQ(HtKeysInOrder(*clone), order);
    EXPECT_EQ(Internals::ModificationCount(*clone), 0);
    EXPECT_EQ(Internals::TableSize(*clone), Internals::TableSize(t));
    clone->Add(HtKey(100), HtKey(1));
    EXPECT_FALSE(t.Contains(HtKey(100)));

    cc::Hashtable filled(&t);
    EXPECT_EQ(filled.Count(), 19);
    // Filling from a source adds the entries one by one, and the new table may have another size,
    // so entries are checked by key and not by order.
    for (std::int32_t k : order) EXPECT_EQ(filled.Item(HtKey(k)).As<std::int32_t>(), k * 3);
}

TEST(HashtableEnumeratorTest, DebuggerViewShowsTheFirst1024Items) {
    cc::Hashtable t;
    for (std::int32_t k = 0; k < 2000; ++k) t.Add(HtKey(k), HtKey(k));
    std::vector<Boxed> all(2000);
    t.Keys().CopyTo(all, 0);
    // The view stops at 1024 items, taken from the front of the enumeration order, which is why
    // they are compared with a full copy of the 2000 keys.
    const auto items = cc::CollectionDebuggerView<cc::HashKeys>(t.Keys()).Items();
    ASSERT_EQ(items.size(), 1024u);
    for (std::size_t i = 0; i < items.size(); ++i) ASSERT_EQ(items[i], all[i]) << i;
    EXPECT_EQ(cc::CollectionDebuggerView<cc::Hashtable>(t).Items().size(), 1024u);
    cc::Hashtable small;
    small.Add(HtKey(1), HtKey(2));
    EXPECT_EQ(cc::CollectionDebuggerView<cc::Hashtable>(small).Items().size(), 1u);
}

// ---- record of named values ------------------------------------------------------------------------------

TEST(HashtableRecordTest, WrittenAndRebuiltTableKeepsEntriesAndComparers) {
    auto provider = std::make_shared<HashtableTextLength>();
    auto order = std::make_shared<HashtableCaseBlindOrder>();
    cc::Hashtable t(50, provider, order);
    for (const char* k : {"a", "bb", "ccc", "dddd"}) t.Add(Boxed(std::string(k)), Boxed(std::string(k) + "!"));
    // "null" has the same length as "dddd", so the two collide under this provider and the rebuild
    // must place them apart. Its null value must come back as a present key, not a missing one.
    t.Add(Boxed(std::string("null")), Boxed());

    auto info = std::make_shared<engine::SerializationInfo>();
    t.GetObjectData(info.get());
    std::vector<std::string> names;
    for (const auto& e : *info) names.push_back(e.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"LoadFactor", "Version", "Comparer", "HashCodeProvider", "HashSize",
                                               "Keys", "Values", "equalityComparer"}));
    EXPECT_EQ(info->GetInt32("HashSize"), Internals::TableSize(t));

    cc::Hashtable rebuilt(info);
    // The constructor only keeps the record, so this call is what creates the slots. The table is
    // not usable before it.
    rebuilt.OnDeserialization(nullptr);
    EXPECT_EQ(rebuilt.Count(), 5);
    EXPECT_EQ(rebuilt.hcp(), t.hcp());
    EXPECT_EQ(rebuilt.comparer(), t.comparer());
    EXPECT_GE(Internals::TableSize(rebuilt), info->GetInt32("HashSize"));
    // Finding "ccc" by "CCC" needs both restored roles: the provider for the hash and the ordering
    // comparer for equality.
    EXPECT_EQ(rebuilt.Item(Boxed(std::string("CCC"))).As<std::string>(), "ccc!");
    EXPECT_TRUE(rebuilt.Contains(Boxed(std::string("null"))));
    EXPECT_TRUE(rebuilt.Item(Boxed(std::string("null"))).IsNull());
    // The record holds the factor already scaled, and the rebuild takes it as it is. Scaling it
    // again would give 0.5625.
    EXPECT_FLOAT_EQ(Internals::LoadFactor(rebuilt), 0.75f);

    // The equality comparer goes under its own name and comes back.
    auto spy = std::make_shared<HashtableSpyComparer>();
    cc::Hashtable withEquality(spy);
    withEquality.Add(HtKey(5), HtKey(6));
    auto info2 = std::make_shared<engine::SerializationInfo>();
    withEquality.GetObjectData(info2.get());
    // With an equality comparer, the third entry is named "KeyComparer", where the first table in
    // this test wrote "Comparer".
    EXPECT_EQ(info2->Entries()[2].Name, "KeyComparer");
    cc::Hashtable rebuilt2(info2);
    rebuilt2.OnDeserialization(nullptr);
    EXPECT_EQ(rebuilt2.EqualityComparer(), withEquality.EqualityComparer());
    EXPECT_EQ(rebuilt2.Item(HtKey(5)).As<std::int32_t>(), 6);
}

TEST(HashtableRecordTest, BadRecordsAreRefused) {
    // Builds a record by hand with independent key and value counts. Keys are 0 to nKeys - 1, and
    // the values are left unset.
    const auto record = [](std::int32_t nKeys, std::int32_t nValues, float factor, std::int32_t hashSize) {
        auto info = std::make_shared<engine::SerializationInfo>();
        info->AddValue("LoadFactor", Boxed(factor));
        info->AddValue("Version", 3);
        info->AddValue("Comparer", Boxed());
        info->AddValue("HashSize", hashSize);
        auto keys = std::make_shared<engine::BoxedArray>(engine::TypeOf<Boxed>(), nKeys);
        auto values = std::make_shared<engine::BoxedArray>(engine::TypeOf<Boxed>(), nValues);
        for (std::int32_t i = 0; i < nKeys; ++i) keys->SetValue(i, HtKey(i));
        info->AddValue("Keys", Boxed(keys));
        info->AddValue("Values", Boxed(values));
        return info;
    };
    struct Case {
        const char* name;
        std::shared_ptr<engine::SerializationInfo> info;
        Failure expected;
    } cases[] = {
        {"uneven", record(2, 3, 0.75f, 11), {"Serialization", "Keys and values of uneven size", ""}},
        {"zero load factor", record(2, 2, 0.0f, 11), {"Serialization", "load factor", ""}},
        {"fine", record(2, 2, 0.75f, 11), {"none", "", ""}},
        {"huge size hint", record(2, 2, 0.75f, INT32_MAX), {"none", "", ""}},
    };
    for (const auto& c : cases) {
        // Constructed outside FailureOf because the constructor does not inspect the record. Bad
        // contents are reported only by OnDeserialization.
        cc::Hashtable t(c.info);
        EXPECT_EQ(FailureOf([&] { t.OnDeserialization(nullptr); }), c.expected) << c.name;
        if (c.expected.kind == "none") {
            EXPECT_EQ(t.Count(), 2) << c.name;
            // The recorded size is a hint, not an order: INT32_MAX with two entries must still
            // give a table of at most 131072 slots, so a record cannot force a huge allocation.
            EXPECT_LE(Internals::TableSize(t), 1 << 17) << c.name;
        }
    }
}

// ---- the lock-taking wrapper -----------------------------------------------------------------------------

TEST(SyncHashtableTest, ForwardsToItsHost) {
    cc::Hashtable host;
    auto sync = cc::Hashtable::Synchronized(&host);
    EXPECT_TRUE(sync->IsSynchronized());
    EXPECT_FALSE(host.IsSynchronized());
    // Callers who lock on SyncRoot through the wrapper or through the host reach the same table,
    // and therefore the same lock.
    EXPECT_EQ(sync->SyncRoot(), &host);

    sync->Add(HtKey(1), HtKey(10));
    sync->SetItem(HtKey(2), HtKey(20));
    EXPECT_EQ(host.Count(), 2);
    EXPECT_EQ(sync->Count(), 2);
    EXPECT_EQ(sync->Item(HtKey(2)).As<std::int32_t>(), 20);
    EXPECT_TRUE(sync->Contains(HtKey(1)));
    EXPECT_TRUE(sync->ContainsValue(HtKey(10)));
    // The wrapper hands out the host's own view rather than making one of its own.
    EXPECT_EQ(&sync->Keys(), &host.Keys());

    // The wrapper's walk is a snapshot: a change after it began does not break it.
    auto walk = sync->GetEnumerator();
    sync->Remove(HtKey(1));
    std::int32_t seen = 0;
    while (walk->MoveNext()) ++seen;
    // Both entries present when the walk began are seen, even though key 1 has been removed since.
    // The same change on a plain table would make MoveNext fail.
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(FailureOf([&] { walk->Key(); }).kind, "InvalidOperation");

    auto clone = sync->Clone();
    EXPECT_TRUE(clone->IsSynchronized());
    // Cloning the wrapper also clones its host, so the copy is again synchronized but has its own
    // root. Adding key 3 gives the clone two entries, while the host keeps the one left after the
    // removal.
    EXPECT_NE(clone->SyncRoot(), &host);
    clone->Add(HtKey(3), HtKey(30));
    EXPECT_EQ(clone->Count(), 2);
    EXPECT_EQ(host.Count(), 1);

    engine::SerializationInfo info;
    sync->GetObjectData(&info);
    cc::SyncHashtable again(info);
    // The wrapper's record refers to its host instead of listing the entries, so the rebuilt
    // wrapper shares that table, and clearing through one is seen through the other.
    EXPECT_EQ(again.SyncRoot(), &host);
    sync->Clear();
    EXPECT_EQ(again.Count(), 0);
}

}  // namespace Hashtable_test
