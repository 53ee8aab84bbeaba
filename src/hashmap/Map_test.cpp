/*
 * Checks the map's behaviour down to its layout: table lengths, slot numbers, hash calls and a
 * change counter, read through MapInternals. The expected numbers rest on a few recurring rules:
 * pairs take slots in insertion order, the slot released last is reused first, and growth leaves
 * pairs in their slots. A spy comparer logs hash and equality calls, so the path of a lookup along
 * its chain can be compared as well. Later tests cover cursors, enumerators, views and copies, and
 * the last ones repeat the basic operations over several key and value types.
 */
#include "hashmap/Map.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/runtime/EnumValue.h"
#include "support/hashmap/MapTestSupport.h"

namespace Map_test {

using maptest::CursorKeys;
using maptest::EnumeratedKeys;
using maptest::EnumeratedValues;
using maptest::SpyComparer;
using IntMap = Map<std::int32_t, std::int32_t>;

// Returns the message of the engine error that f throws, or a marker text when f returns normally,
// so one comparison catches both a missing failure and a wrong one. Exceptions of other types pass
// through.
template <class F>
std::string MessageOf(F&& f) {
    try {
        f();
    } catch (const engine::Error& e) {
        return e.Message();
    }
    return "<no failure>";
}

// ---- sizing and growth -------------------------------------------------------------------------------

TEST(MapSizingTest, CapacityGivesLengthAndThreshold) {
    // The length is the capacity divided by a load factor of about 0.9, rounded down, plus one.
    // The threshold is 0.9 of that length, rounded down but at least 1. Capacity 20 gives 22.2, so
    // length 23, then 20.7, so threshold 20. Capacity 0 gives length 1, and its 0.9 becomes 1
    // instead of 0.
    struct Case {
        std::int32_t capacity, length, threshold;
    } cases[] = {{0, 1, 1},    {1, 2, 1},    {2, 3, 2},       {8, 9, 8},          {9, 11, 9},
                 {10, 12, 10}, {20, 23, 20}, {100, 112, 100}, {1000, 1112, 1000}, {10000, 11112, 10000}};
    for (const auto& c : cases) {
        IntMap m(c.capacity);
        EXPECT_EQ(MapInternals::TableLength(m), c.length) << c.capacity;
        EXPECT_EQ(MapInternals::Threshold(m), c.threshold) << c.capacity;
        EXPECT_EQ(MapInternals::Generation(m), 0u);
    }
    // A map made without a capacity is sized like one made for 10 pairs.
    IntMap byDefault;
    EXPECT_EQ(MapInternals::TableLength(byDefault), 12);
    EXPECT_EQ(MapInternals::Threshold(byDefault), 10);
    // Single-precision rounding leaves this capacity one short; the length still comes out exactly.
    EXPECT_EQ((MapInternals::InitLength<std::int32_t, std::int32_t>(15099502)), 16777225);
    // 16777225 lies above 2^24, where a float can hold even whole numbers but not odd ones, so the
    // product starts from a rounded length and ends at 15099501 instead of 15099502.
    EXPECT_EQ((MapInternals::ThresholdOf<std::int32_t, std::int32_t>(16777225)), 15099501);
    EXPECT_EQ((MapInternals::ThresholdOf<std::int32_t, std::int32_t>(37)), 33);
}

TEST(MapSizingTest, ResetGivesExactLengthAndSmallThresholds) {
    // Reset takes its argument as the table length itself, with no load factor step: size 10 gives
    // 10 buckets, while capacity 10 gives 12. Size 0 is raised to 1, since a table needs a bucket
    // for the modulo.
    struct Case {
        std::int32_t size, length, threshold;
    } cases[] = {{0, 1, 1}, {1, 1, 1}, {2, 2, 1}, {3, 3, 2}, {10, 10, 9}, {11, 11, 9}, {12, 12, 10}, {37, 37, 33}};
    for (const auto& c : cases) {
        IntMap m;
        m.Add(1, 1);
        const auto before = MapInternals::Generation(m);
        m.Reset(c.size);
        EXPECT_EQ(MapInternals::TableLength(m), c.length) << c.size;
        EXPECT_EQ(MapInternals::Threshold(m), c.threshold) << c.size;
        EXPECT_EQ(m.Count(), 0);
        // Dropping the pairs and changing the length count together as one change.
        EXPECT_EQ(MapInternals::Generation(m), before + 1);
    }
}

TEST(MapSizingTest, GrowthSequenceThroughInserts) {
    // Each entry is a table length with its threshold. The next length is what ToPrime gives for
    // twice the old one plus one: 12 asks for 25 and gets 37, 37 asks for 75 and gets 109.
    const std::vector<std::pair<std::int32_t, std::int32_t>> steps = {
        {12, 10},     {37, 33},     {109, 98},      {251, 225},     {557, 501},    {1237, 1113},
        {2777, 2499}, {6247, 5622}, {14057, 12651}, {31627, 28464}, {71143, 64028}};
    IntMap m;
    std::size_t step = 0;
    std::int32_t key = 0;
    while (step < steps.size()) {
        ASSERT_EQ(MapInternals::TableLength(m), steps[step].first);
        ASSERT_EQ(MapInternals::Threshold(m), steps[step].second);
        // The table takes exactly `threshold` pairs; the next insertion grows it.
        while (m.Count() < steps[step].second) m.Add(key, key), ++key;
        EXPECT_EQ(MapInternals::TableLength(m), steps[step].first);
        // The last length is filled to its threshold but not outgrown, because no further step is
        // listed to check against.
        if (step + 1 == steps.size()) break;
        const auto generation = MapInternals::Generation(m);
        m.Add(key, key);
        ++key;
        EXPECT_EQ(MapInternals::Generation(m), generation + 1);  // growth itself is no change
        ++step;
    }
    // Every pair kept its slot: slot i holds key i.
    for (std::int32_t k = 0; k < key; k += 997) EXPECT_EQ(MapInternals::SlotOf(m, k), k);
}

TEST(MapSizingTest, CapacityZeroGrowsToElevenAtSecondInsert) {
    // Length 1 has threshold 1, so the second pair already needs growth: 2 * 1 + 1 = 3 leads to 11
    // buckets with threshold 9. The tenth pair passes that, and 2 * 11 + 1 = 23 leads to 37.
    IntMap m(0);
    m.Add(1, 1);
    EXPECT_EQ(MapInternals::TableLength(m), 1);
    m.Add(2, 2);
    EXPECT_EQ(MapInternals::TableLength(m), 11);
    EXPECT_EQ(MapInternals::Threshold(m), 9);
    for (int k = 3; k <= 10; ++k) m.Add(k, k);
    EXPECT_EQ(MapInternals::TableLength(m), 37);
}

TEST(MapSizingTest, RefusedSizesChangeNothing) {
    struct Case {
        // 2000000000 divided by the load factor is about 2.2 billion, beyond the int32 range, so
        // it is refused in the same way as the negative capacities.
        std::int32_t capacity;
    } refused[] = {{-1}, {INT32_MIN}, {INT32_MAX}, {2000000000}};
    for (const auto& c : refused) {
        try {
            IntMap m(c.capacity);
            FAIL() << c.capacity;
        } catch (const engine::ArgumentRangeError& e) {
            EXPECT_EQ(e.ParamName(), "capacity");
        }
    }
    IntMap m;
    m.Add(1, 10);
    m.Add(2, 20);
    const auto generation = MapInternals::Generation(m);
    // Reset has to check its size before it touches the arrays or the counter; otherwise a refused
    // call would lose the two pairs or break running enumerators.
    for (std::int32_t size : {-1, INT32_MIN, INT32_MAX}) {
        try {
            m.Reset(size);
            FAIL() << size;
        } catch (const engine::ArgumentRangeError& e) {
            EXPECT_EQ(e.ParamName(), "size");
        }
        EXPECT_EQ(m.Count(), 2);
        EXPECT_EQ(m.Item(2), 20);
        EXPECT_EQ(MapInternals::Generation(m), generation);
    }
}

// ---- slot order ----------------------------------------------------------------------------------------

// The bucket is the hash's low 31 bits modulo the length, for every length the map can have and hashes
// at the edges of the range.
TEST(MapSizingTest, BucketIsTheLowBitsModuloTheLength) {
    std::vector<std::int32_t> lengths = {1, 2, 3, 10, 11, 23, 47, 1113, 28463, 65536, 2147483587, 0x7FFFFFC7};
    // Follows the growth rule from 11 upwards, so the lengths that come from growing are tested
    // next to the hand-picked ones. The test for len > 0 ends the loop should a length turn out
    // non-positive.
    for (std::int32_t len = 11; len > 0 && len < 100000000; len = HashPrimeNumbers::ToPrime(2 * len + 1)) {
        lengths.push_back(len);
    }
    std::vector<std::int32_t> hashes = {0, 1, -1, 2, INT32_MAX, INT32_MIN, INT32_MIN + 1, 0x40000000, -0x40000000};
    // A fixed seed and unsigned wrap-around arithmetic give the same 200 hashes on every run, so a
    // failure can be repeated.
    std::uint32_t state = 12345u;
    for (int i = 0; i < 200; ++i) {
        state = state * 1103515245u + 12345u;
        hashes.push_back(static_cast<std::int32_t>(state));
    }
    for (const std::int32_t len : lengths) {
        for (const std::int32_t h : hashes) {
            // The mask clears the sign bit before the modulo, which keeps the bucket from being
            // negative. Hash -1 becomes 2147483647, which is bucket 7 at length 10, and INT32_MIN
            // becomes 0.
            const auto expected = static_cast<std::int32_t>((static_cast<std::uint32_t>(h) & 0x7FFFFFFFu) % static_cast<std::uint32_t>(len));
            ASSERT_EQ((MapInternals::BucketOf<std::int32_t, std::int32_t>(h, len)), expected) << "hash " << h << " length " << len;
        }
    }
}

TEST(MapSlotOrderTest, ReleasedSlotsAreReusedLastReleasedFirst) {
    Map<std::string, std::int32_t> m;
    m.Add("A", 1);
    m.Add("B", 2);
    m.Add("C", 3);
    // B leaves slot 1, and D takes it instead of slot 3. That is why D is listed between A and C
    // and the number of touched slots stays at 3.
    m.Remove("B");
    m.Add("D", 4);
    EXPECT_EQ(EnumeratedKeys(m), (std::vector<std::string>{"A", "D", "C"}));
    EXPECT_EQ(MapInternals::TouchedSlots(m), 3);
    // Slot 0 is released first and slot 2 second, so E gets slot 2 and F gets slot 0. Enumeration
    // goes by slot, which puts F first although it was added last.
    m.Remove("A");
    m.Remove("C");
    m.Add("E", 5);
    m.Add("F", 6);
    EXPECT_EQ(MapInternals::SlotOf(m, std::string("E")), 2);
    EXPECT_EQ(MapInternals::SlotOf(m, std::string("F")), 0);
    EXPECT_EQ(EnumeratedKeys(m), (std::vector<std::string>{"F", "D", "E"}));
}

TEST(MapSlotOrderTest, EnumeratorAndValueViewGoldens) {
    Map<std::int32_t, std::string> m;
    m.Add(1, "a");
    m.Add(2, "b");
    m.Add(3, "c");
    EXPECT_EQ(EnumeratedKeys(m), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(EnumeratedValues(m), (std::vector<std::string>{"a", "b", "c"}));
    // Key 4 fills the slot that key 2 left. Further down, slots 0 and 2 are released in that
    // order, so 5 lands in slot 2 and 6 in slot 0.
    m.Remove(2);
    m.Add(4, "d");
    EXPECT_EQ(EnumeratedKeys(m), (std::vector<std::int32_t>{1, 4, 3}));
    EXPECT_EQ(EnumeratedValues(m), (std::vector<std::string>{"a", "d", "c"}));
    m.Remove(1);
    m.Remove(3);
    m.Add(5, "e");
    m.Add(6, "f");
    EXPECT_EQ(EnumeratedKeys(m), (std::vector<std::int32_t>{6, 4, 5}));
    EXPECT_EQ(EnumeratedValues(m), (std::vector<std::string>{"f", "d", "e"}));
    // The built-in cursor must walk the slots in the same order as the enumerator.
    EXPECT_EQ(CursorKeys(m), (std::vector<std::int32_t>{6, 4, 5}));
}

TEST(MapSlotOrderTest, CopySqueezesReleasedSlotsAndKeepsOrder) {
    auto spy = std::make_shared<SpyComparer>();
    IntMap source(spy);
    source.Add(7, 70);
    source.Add(8, 80);
    source.Add(9, 90);
    source.Remove(8);
    IntMap copy(source);
    EXPECT_EQ(EnumeratedKeys(copy), (std::vector<std::int32_t>{7, 9}));
    // The source has touched three slots, one of them released. The copy inserts the two live
    // pairs afresh, so it has no gap and, with -1, no chain of released slots.
    EXPECT_EQ(MapInternals::TouchedSlots(copy), 2);
    EXPECT_EQ(MapInternals::EmptySlot(copy), -1);
    // The source stands at 4 after three adds and a removal. The copy counts its own two
    // insertions and does not take over that number.
    EXPECT_EQ(MapInternals::Generation(copy), 2u);
    // The copy never takes the source's comparer.
    EXPECT_EQ(copy.Comparer(), DefaultComparer<std::int32_t>::Instance());
    IntMap withComparer(source, spy);
    EXPECT_EQ(withComparer.Comparer(), spy);

    // Copying an empty map sizes the new one for 0 pairs, so it gets length 1 and not the default
    // 12 of its source.
    IntMap empty;
    IntMap emptyCopy(empty);
    EXPECT_EQ(MapInternals::TableLength(emptyCopy), 1);
    EXPECT_EQ(MapInternals::Threshold(emptyCopy), 1);
}

TEST(MapConstructionTest, TwoListsAndMissingSources) {
    // The lists are joined by position, and each pair counts as one insertion.
    IntMap fromLists(std::vector<std::int32_t>{5, 6, 7}, std::vector<std::int32_t>{50, 60, 70});
    EXPECT_EQ(EnumeratedKeys(fromLists), (std::vector<std::int32_t>{5, 6, 7}));
    EXPECT_EQ(MapInternals::Generation(fromLists), 3u);
    EXPECT_EQ(MessageOf([] {
                  IntMap m(std::vector<std::int32_t>{1, 2, 3}, std::vector<std::int32_t>{1, 2});
              }),
              "Key of the number not equal to value of the number");
    // The message was compared above; this checks the error type, which MessageOf does not reveal.
    EXPECT_THROW(IntMap(std::vector<std::int32_t>{1, 2, 3}, std::vector<std::int32_t>{1, 2}), engine::GeneralError);
    EXPECT_EQ(MessageOf([] {
                  // The lists match in length but repeat key 1, so the failure is the one that Add
                  // gives for a duplicate.
                  IntMap m(std::vector<std::int32_t>{1, 1}, std::vector<std::int32_t>{1, 2});
              }),
              "An element with the same key already exists in the mapContainer.");
    try {
        // The cast names the pointer overload, so the call tests a missing source map and no other
        // constructor that could take a null.
        IntMap m(static_cast<const IntMap*>(nullptr));
        FAIL();
    } catch (const engine::ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "mapContainer");
    }
    IntMap empty(std::vector<std::int32_t>{}, std::vector<std::int32_t>{});
    EXPECT_EQ(MapInternals::TableLength(empty), 1);
    // A vector of pairs is a sized range of pairs too.
    std::vector<KeyValuePair<std::int32_t, std::int32_t>> pairs = {{3, 30}, {1, 10}};
    IntMap fromPairs(pairs);
    EXPECT_EQ(EnumeratedKeys(fromPairs), (std::vector<std::int32_t>{3, 1}));
}

TEST(MapConstructionTest, MoveLeavesAnEmptyUsableMap) {
    IntMap a;
    a.Add(1, 1);
    IntMap b(std::move(a));
    EXPECT_EQ(b.Count(), 1);
    EXPECT_EQ(a.Count(), 0);  // NOLINT: a moved-from map stays usable
    a.Add(2, 2);
    EXPECT_TRUE(a.ContainsKey(2));
}

// A growing vector of records that hold maps moves them, so each keeps its comparer and its slots (a copy
// would take the default comparer and pack the slots).
TEST(MapConstructionTest, GrowingContainersMoveTheirMaps) {
    // std::vector moves its elements on reallocation when their move constructor is noexcept; a
    // copyable type whose move may throw is copied instead. Losing noexcept would therefore change
    // the stored maps without any compile error elsewhere.
    static_assert(std::is_nothrow_move_constructible_v<IntMap> && std::is_nothrow_move_assignable_v<IntMap>);
    struct Holder {
        IntMap map;
    };
    auto spy = std::make_shared<SpyComparer>();
    std::vector<Holder> holders;
    // Forty insertions without a reserve force the vector to reallocate several times. Each map
    // ends with one live pair in slot 1 and a released slot 0.
    for (std::int32_t i = 0; i < 40; ++i) {
        holders.push_back(Holder{IntMap(spy)});
        holders.back().map.Add(i, i);
        holders.back().map.Add(i + 100, i);
        holders.back().map.Remove(i);
    }
    for (std::int32_t i = 0; i < 40; ++i) {
        const IntMap& m = holders[static_cast<std::size_t>(i)].map;
        EXPECT_EQ(m.Comparer(), spy) << i;
        // Two touched slots for one pair show that the gap survived; a packed copy would report 1.
        EXPECT_EQ(MapInternals::TouchedSlots(m), 2) << i;
        EXPECT_EQ(m.Item(i + 100), i) << i;
    }
}

// A map that never holds a pair makes no arrays (a row's unused map, the source of a move), yet answers
// every operation as an empty map of its length does, calls its comparer as one, and grows from that length.
TEST(MapConstructionTest, ArraysComeWithTheFirstPair) {
    auto spy = std::make_shared<SpyComparer>();
    // After the move below, this map is the empty source with length 1, while its pair lives on in
    // taker.
    IntMap moved;
    moved.Add(5, 50);
    IntMap taker(std::move(moved));
    IntMap byDefault;
    IntMap sized(100);
    IntMap spied(spy);
    IntMap emptyCopy(byDefault);
    struct Case {
        const char* name;
        IntMap* map;
        std::int32_t length;
    } cases[] = {{"default", &byDefault, 12},  {"capacity", &sized, 112},   {"comparer", &spied, 12},
                 {"moved from", &moved, 1},    {"copy of empty", &emptyCopy, 1}};
    for (const auto& c : cases) {
        IntMap& m = *c.map;
        EXPECT_FALSE(MapInternals::HasArrays(m)) << c.name;
        EXPECT_EQ(MapInternals::TableLength(m), c.length) << c.name;
        EXPECT_FALSE(m.ContainsKey(1)) << c.name;
        // Starts at a value other than the default, so the 0 expected after the miss proves that
        // TryGetValue wrote to it.
        std::int32_t out = 7;
        EXPECT_FALSE(m.TryGetValue(1, out)) << c.name;
        EXPECT_EQ(out, 0) << c.name;
        EXPECT_THROW(m.Item(1), engine::KeyMissingError) << c.name;
        EXPECT_FALSE(m.Remove(1)) << c.name;
        EXPECT_FALSE(m.ContainsValue(0)) << c.name;
        EXPECT_TRUE(EnumeratedKeys(m).empty()) << c.name;
        std::int32_t cursor = IntMap::GetBegin();
        EXPECT_FALSE(m.Next(cursor)) << c.name;
        std::vector<KeyValuePair<std::int32_t, std::int32_t>> none;
        m.CopyTo(std::span(none), 0);
        // Clearing an empty map still counts as one change, and it must not create the arrays. The
        // 1 expected below also shows that the moved-from map restarted its counter at 0, although
        // one pair had been added to it.
        m.Clear();
        EXPECT_FALSE(MapInternals::HasArrays(m)) << c.name;
        EXPECT_EQ(MapInternals::Generation(m), 1u) << c.name;
    }
    // Every lookup still hashes its key once through the comparer it was given, and compares nothing.
    EXPECT_EQ(spy->calls.size(), 4u);
    for (const auto& call : spy->calls) EXPECT_EQ(call.op, 'h');

    // The first pair makes the arrays with the waiting length; growth follows as for a map made with them.
    IntMap made(0);
    // Reset on a map without arrays just sets the waiting length, so this map starts in the same
    // state as the moved-from one.
    made.Reset(1);
    for (IntMap* m : {&moved, &made}) {
        // SetItem inserts when the key is absent, so it creates the arrays just as Add does. At
        // length 1 the second pair then grows the table to 11.
        m->SetItem(1, 10);
        EXPECT_TRUE(MapInternals::HasArrays(*m));
        EXPECT_EQ(MapInternals::TableLength(*m), 1);
        m->Add(2, 20);
        EXPECT_EQ(MapInternals::TableLength(*m), 11);
        EXPECT_EQ(m->Item(1), 10);
    }
    sized.Add(3, 30);
    EXPECT_EQ(MapInternals::TableLength(sized), 112);
    EXPECT_EQ(MapInternals::Threshold(sized), 100);
    spied.Add(4, 40);
    EXPECT_TRUE(spied.ContainsKey(4));
    EXPECT_EQ(taker.Item(5), 50);
}

// ---- keyed operations ----------------------------------------------------------------------------------

TEST(MapKeyedTest, AddDuplicateChangesNothingAndNeverGrows) {
    IntMap m;
    // Ten pairs fill the default table to its threshold, so one more new key would grow it. The
    // refused duplicate must be found before growth starts, and the length stays 12.
    for (int k = 0; k < 10; ++k) m.Add(k, k);
    const auto generation = MapInternals::Generation(m);
    try {
        m.Add(3, 99);
        FAIL();
    } catch (const engine::ArgumentError& e) {
        EXPECT_EQ(e.Message(), "An element with the same key already exists in the mapContainer.");
        EXPECT_EQ(e.ParamName(), "");
    }
    EXPECT_EQ(m.Count(), 10);
    EXPECT_EQ(m.Item(3), 3);
    EXPECT_EQ(MapInternals::Generation(m), generation);
    EXPECT_EQ(MapInternals::TableLength(m), 12);
}

TEST(MapKeyedTest, SetItemReplacesOrInserts) {
    IntMap m;
    // The table is full to its threshold, which shows that replacing a value does not trigger
    // growth.
    for (int k = 0; k < 10; ++k) m.Add(k, k);
    auto g = MapInternals::Generation(m);
    m.SetItem(4, 44);
    EXPECT_EQ(m.Item(4), 44);
    EXPECT_EQ(m.Count(), 10);
    EXPECT_EQ(MapInternals::TableLength(m), 12);
    EXPECT_EQ(MapInternals::Generation(m), ++g);
    m.SetItem(4, 44);  // the same value still counts as a change
    EXPECT_EQ(MapInternals::Generation(m), ++g);
    // Assigning through the index operator behaves like SetItem: key 20 is new, so it becomes the
    // eleventh pair and counts as one change.
    m[20] = 200;
    EXPECT_EQ(m.Count(), 11);
    EXPECT_EQ(static_cast<std::int32_t>(m[20]), 200);
    EXPECT_EQ(MapInternals::Generation(m), ++g);
}

TEST(MapKeyedTest, SetItemKeepsTheStoredKeyObject) {
    // Keys equal by value but distinct objects.
    struct ByValue final : IKeyComparer<std::shared_ptr<int>> {
        // Equality and hash both look at the pointed-to number, so two separate objects holding 5
        // are the same key to this map.
        bool Equals(const std::shared_ptr<int>& a, const std::shared_ptr<int>& b) const override { return *a == *b; }
        std::int32_t GetHashCode(const std::shared_ptr<int>& k) const override { return *k; }
    };
    Map<std::shared_ptr<int>, std::int32_t> m(std::make_shared<ByValue>());
    auto first = std::make_shared<int>(5);
    m.Add(first, 1);
    // Replaces the value but not the key. The cursor below must return the first pointer, not that
    // of the equal object passed here.
    m.SetItem(std::make_shared<int>(5), 2);
    m.Begin();
    ASSERT_TRUE(m.Next());
    EXPECT_EQ(m.Key(), first);
    EXPECT_EQ(m.Value(), 2);
}

TEST(MapKeyedTest, MissesAndTryGetValue) {
    IntMap m;
    m.Add(0, 5);  // 0 is an ordinary key for number types
    EXPECT_TRUE(m.ContainsKey(0));
    EXPECT_THROW(m.Item(1), engine::KeyMissingError);
    std::int32_t out = 77;
    EXPECT_FALSE(m.TryGetValue(1, out));
    EXPECT_EQ(out, 0);
    EXPECT_TRUE(m.TryGetValue(0, out));
    EXPECT_EQ(out, 5);
    const auto g = MapInternals::Generation(m);
    EXPECT_FALSE(m.Remove(1));
    EXPECT_EQ(MapInternals::Generation(m), g);
    Map<std::int32_t, std::shared_ptr<int>> objects;
    // Holds an object on purpose: a miss resets the output to the value type's default, which is
    // null for a pointer, so no stale object is left behind.
    std::shared_ptr<int> held = std::make_shared<int>(1);
    EXPECT_FALSE(objects.TryGetValue(3, held));
    EXPECT_EQ(held, nullptr);
}

TEST(MapKeyedTest, ChainRemovalsKeepOtherKeys) {
    // Every key in one bucket: chain order is newest first.
    struct Case {
        std::int32_t removed;
    } cases[] = {{3}, {2}, {1}};  // head, middle, tail of the chain 3 -> 2 -> 1
    for (const auto& c : cases) {
        auto spy = std::make_shared<SpyComparer>();
        // A constant hash puts all keys into one bucket, so a removal has to relink the chain at
        // its head, middle or tail without losing the others.
        spy->hash = [](std::int32_t) { return 7; };
        IntMap m(spy);
        for (int k = 1; k <= 3; ++k) m.Add(k, k * 10);
        EXPECT_TRUE(m.Remove(c.removed));
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(m.ContainsKey(k), k != c.removed) << c.removed << " " << k;
        m.Add(c.removed, 0);
        // Keys 1, 2 and 3 took slots 0, 1 and 2, so key k belongs in slot k - 1. With one slot
        // released, re-adding the key must take that slot.
        EXPECT_EQ(MapInternals::SlotOf(m, c.removed), c.removed - 1);  // took its released slot back
    }
    // With a single pair the removed slot is both head and tail, so the bucket must be left empty
    // and ready for use again.
    IntMap single;
    single.Add(1, 1);
    EXPECT_TRUE(single.Remove(1));
    EXPECT_FALSE(single.ContainsKey(1));
    single.Add(1, 2);
    EXPECT_EQ(single.Item(1), 2);
}

TEST(MapKeyedTest, SignBitHashesShareBucketAndEqualityDecides) {
    auto spy = std::make_shared<SpyComparer>();
    // The two hashes, -1 and 0x7FFFFFFF, differ in the sign bit alone. With that bit cleared they
    // are equal, so the comparer has to tell the keys apart.
    spy->hash = [](std::int32_t k) { return k == 1 ? static_cast<std::int32_t>(0xFFFFFFFFu) : 0x7FFFFFFF; };
    IntMap m(spy);
    m.Add(1, 10);
    m.Add(2, 20);
    EXPECT_EQ(m.Item(1), 10);
    EXPECT_EQ(m.Item(2), 20);
    spy->calls.clear();
    m.ContainsKey(1);
    // Key 2 was added later, so it heads the chain and is compared first.
    EXPECT_EQ(spy->calls, (std::vector<SpyComparer::Call>{{'h', 1, 0}, {'e', 2, 1}, {'e', 1, 1}}));
    // Setting a present key moves it to the front of its chain, which alters the order of
    // comparisons. Its slot stays the same, so enumeration still gives 1 before 2.
    m.SetItem(1, 11);  // now key 1 heads the chain
    spy->calls.clear();
    m.ContainsKey(2);
    EXPECT_EQ(spy->calls, (std::vector<SpyComparer::Call>{{'h', 2, 0}, {'e', 1, 2}, {'e', 2, 2}}));
    EXPECT_EQ(EnumeratedKeys(m), (std::vector<std::int32_t>{1, 2}));
}

TEST(MapSpyTest, OneHashPerOperationAndEqualityOnlyOnMatchingHash) {
    auto spy = std::make_shared<SpyComparer>();
    spy->hash = [](std::int32_t k) { return k % 3; };  // 0, 3, 6 share a hash; 1 and 4 another
    IntMap m(spy);
    for (int k : {0, 1, 3, 4, 6}) m.Add(k, k);
    spy->calls.clear();
    std::int32_t v = 0;
    // The order matters for the chain checked at the end: the set of 3 moves it to the front, the
    // removal of 9 misses, and the last operation adds 9 as a new pair.
    const std::function<void()> ops[] = {
        [&] { m.ContainsKey(3); }, [&] { m.Item(3); },   [&] { m.TryGetValue(3, v); },
        [&] { m.SetItem(3, 3); },  [&] { m.Remove(9); }, [&] { m.Add(9, 9); },
    };
    for (const auto& op : ops) {
        spy->calls.clear();
        op();
        EXPECT_EQ(spy->Hashes(), 1);
        for (const auto& c : spy->calls) {
            if (c.op == 'e') {
                // Equal remainders mean equal hashes here, so this fails if the map asks for
                // equality on a stored key whose hash differs.
                EXPECT_EQ(c.a % 3, c.b % 3) << "equality asked across hashes";
            }
        }
    }
    spy->calls.clear();
    m.ContainsKey(6);
    // Stored key first, given key second, along the chain: 9 was added last and 3 was moved to the head by
    // its set, so the chain of hash 0 reads 9, 3, 6, 0.
    EXPECT_EQ(spy->calls, (std::vector<SpyComparer::Call>{{'h', 6, 0}, {'e', 9, 6}, {'e', 3, 6}, {'e', 6, 6}}));
}

TEST(MapSpyTest, GrowthHashesEachPairOnceInBucketOrder) {
    auto spy = std::make_shared<SpyComparer>();
    IntMap m(spy);
    // Ten pairs reach the threshold of 12 buckets, so the next insertion has to rebuild the
    // buckets. Multiples of 12 make one long chain whose order shows up in the log.
    for (int k = 0; k < 10; ++k) m.Add(k * 12, k);  // all in bucket 0 of the 12-bucket table
    spy->calls.clear();
    m.Add(1, 1);
    std::vector<std::int32_t> rehashed;
    for (const auto& c : spy->calls) {
        if (c.op == 'h') rehashed.push_back(c.a);
    }
    // The key's own hash, then the chain of bucket 0 from its head (newest first).
    EXPECT_EQ(rehashed, (std::vector<std::int32_t>{1, 108, 96, 84, 72, 60, 48, 36, 24, 12, 0}));
}

TEST(MapSpyTest, ThrowingHashDuringGrowthChangesNothing) {
    auto spy = std::make_shared<SpyComparer>();
    IntMap m(spy);
    for (int k = 0; k < 10; ++k) m.Add(k, k);
    // Taking key 4 out and putting it back leaves the map at its threshold of 10 pairs, so the
    // next new key has to grow it.
    m.Remove(4);
    m.Add(4, 40);
    const auto generation = MapInternals::Generation(m);
    const auto keys = EnumeratedKeys(m);
    spy->throwOnHashCall = spy->Hashes() + 3;  // during the rehash of the growing insert
    // Growth must finish all hashing before it replaces the old table. If it relinked pairs as it
    // went, an exception halfway would leave chains that no longer lead to their keys.
    EXPECT_THROW(m.Add(100, 1), std::runtime_error);
    EXPECT_EQ(m.Count(), 10);
    EXPECT_EQ(MapInternals::Generation(m), generation);
    EXPECT_EQ(MapInternals::TableLength(m), 12);
    EXPECT_EQ(EnumeratedKeys(m), keys);
    EXPECT_EQ(CursorKeys(m), keys);
    EXPECT_FALSE(m.ContainsKey(100));
    // The same insertion now succeeds, so the failed attempt left nothing that blocks it. Key 100
    // takes the next untouched slot and is enumerated last.
    m.Add(100, 1);
    EXPECT_EQ(m.Count(), 11);
    EXPECT_EQ(EnumeratedKeys(m).back(), 100);
}

TEST(MapSpyTest, ValueEqualityOperandOrder) {
    auto log = std::make_shared<std::vector<std::pair<int, int>>>();
    Map<std::int32_t, maptest::Tracked> m;
    EXPECT_FALSE(m.ContainsValue(maptest::Tracked{1, log}));
    // An empty map returns before it compares any value, so unused slots are not taken for stored
    // defaults.
    EXPECT_TRUE(log->empty());
    m.Add(1, maptest::Tracked{10, log});
    EXPECT_TRUE(m.ContainsValue(maptest::Tracked{10, log}));
    ASSERT_EQ(log->size(), 1u);
    EXPECT_EQ(log->front(), (std::pair<int, int>{10, 10}));  // stored value first
}

// ---- null keys -----------------------------------------------------------------------------------------

template <class K>
void ExpectNullKeyRefusedEverywhere(const K& nullKey, const K& realKey) {
    // Holds one real pair, so a null key that slipped through could be noticed in the count or in
    // the change counter.
    Map<K, std::int32_t> m;
    m.Add(realKey, 1);
    const auto generation = MapInternals::Generation(m);
    std::int32_t out = 55;
    const std::function<void()> ops[] = {
        [&] { m.Add(nullKey, 1); },           [&] { m.Item(nullKey); },        [&] { m.SetItem(nullKey, 1); },
        [&] { m.TryGetValue(nullKey, out); }, [&] { m.ContainsKey(nullKey); }, [&] { m.Remove(nullKey); },
    };
    for (const auto& op : ops) {
        try {
            op();
            // ADD_FAILURE records the problem and goes on, so the remaining operations are still
            // tried; FAIL would leave the function at the first one.
            ADD_FAILURE() << "no failure";
        } catch (const engine::ArgumentNullError& e) {
            EXPECT_EQ(e.ParamName(), "key");
        }
    }
    // An ordinary miss writes the default to the output, but the null check comes before that, so
    // the 55 must still be there.
    EXPECT_EQ(out, 55);
    EXPECT_EQ(m.Count(), 1);
    EXPECT_EQ(MapInternals::Generation(m), generation);
}

enum class Phase { Idle, Busy };

TEST(MapNullKeyTest, ObjectKeysRefuseNull) {
    // Null takes three forms here: an empty shared pointer, an enum value that holds nothing and
    // an object handle that refers to nothing. All must give the same error with the same
    // parameter name.
    ExpectNullKeyRefusedEverywhere<std::shared_ptr<int>>(nullptr, std::make_shared<int>(1));
    ExpectNullKeyRefusedEverywhere<engine::EnumValue>(engine::EnumValue(), engine::EnumValue(Phase::Busy));
    auto* object = engine::SceneObject::Create("key");
    ExpectNullKeyRefusedEverywhere<engine::Ref<engine::SceneObject>>(engine::Ref<engine::SceneObject>(), object);
}

TEST(MapNullKeyTest, DestroyedHandleStaysAFindableKey) {
    auto* object = engine::SceneObject::Create("kept");
    engine::Ref<engine::SceneObject> key(object);
    Map<engine::Ref<engine::SceneObject>, std::int32_t> m;
    m.Add(key, 3);
    engine::SceneObject::DestroyImmediate(object);
    // The handle now reports a dead object, but it is not a null key. Its hash and equality must
    // not depend on the object being alive, or the pair could no longer be found or removed.
    EXPECT_FALSE(key.Alive());
    EXPECT_TRUE(m.ContainsKey(key));
    EXPECT_EQ(m.Item(key), 3);
    EXPECT_TRUE(m.Remove(key));
}

TEST(MapNullKeyTest, EnumValueKeysCompareTypeAndValue) {
    enum class Other { Idle, Busy };
    Map<engine::EnumValue, std::int32_t> m;
    // Both Busy constants have the number 1, so only their enum types keep the two keys apart. The
    // second Add would fail as a duplicate if the number alone counted.
    m.Add(Phase::Busy, 1);
    m.Add(Other::Busy, 2);
    EXPECT_EQ(m.Item(Phase::Busy), 1);
    EXPECT_EQ(m.Item(Other::Busy), 2);
    EXPECT_FALSE(m.ContainsKey(Phase::Idle));
}

TEST(MapNullKeyTest, PlainKeysHaveNoNullTest) {
    Map<std::string, std::int32_t> text;
    text.Add("", 1);  // "" is an ordinary key
    EXPECT_EQ(text.Item(""), 1);
    IntMap numbers;
    numbers.Add(0, 1);
    EXPECT_TRUE(numbers.Remove(0));
}

// ---- cursors -------------------------------------------------------------------------------------------

TEST(MapCursorTest, StatesAndFailures) {
    IntMap m;
    // No Begin has run, so the cursor is inactive with index -1. The message of Value includes
    // that index, the one of Key does not.
    EXPECT_EQ(MessageOf([&] { m.Key(); }), "Key must access in iterator");
    EXPECT_EQ(MessageOf([&] { m.Value(); }), "Value must access in iterator -1");
    m.Begin();
    // Reaching the end, here at once on an empty map, sets the index back to -1 and makes the
    // cursor inactive.
    EXPECT_FALSE(m.Next());
    EXPECT_EQ(MapInternals::IteratorIndex(m), -1);
    EXPECT_FALSE(MapInternals::IteratorState(m));
    for (int k = 0; k < 5; ++k) m.Add(k, k * 10);
    // Begin makes the cursor active but leaves it before the first slot, so reading fails for its
    // position and no longer for its state.
    m.Begin();
    EXPECT_THROW(m.Key(), engine::IndexRangeError);
    EXPECT_EQ(MessageOf([&] { m.Value(); }), "iterator invalid");
    while (m.Next()) {
    }
    // The walk has run off the end, so reading fails with the same message as before the first
    // Begin.
    EXPECT_EQ(MessageOf([&] { m.Value(); }), "Value must access in iterator -1");
    // Next while inactive walks but the cursor stays inactive.
    EXPECT_TRUE(m.Next());
    EXPECT_EQ(MessageOf([&] { m.Key(); }), "Key must access in iterator");
    // The step above moved the index from -1 to 0, which the message now shows, yet reading is
    // still refused because Begin was not called again.
    EXPECT_EQ(MessageOf([&] { m.Value(); }), "Value must access in iterator 0");
}

TEST(MapCursorTest, ExternalCursorIsIndependent) {
    IntMap m;
    for (int k = 0; k < 5; ++k) m.Add(k, k * 10);
    m.Remove(2);
    // Two cursors kept by the caller are moved in turn through the same map. Each is a plain
    // integer, so neither disturbs the other or the map's own cursor.
    std::int32_t c = m.GetBegin();
    std::vector<std::int32_t> a, b;
    std::int32_t d = IntMap::GetBegin();
    while (m.Next(c)) {
        a.push_back(m.GetValue(c));
        if (m.Next(d)) b.push_back(m.GetValue(d));
    }
    EXPECT_EQ(a, (std::vector<std::int32_t>{0, 10, 30, 40}));
    EXPECT_EQ(b, (std::vector<std::int32_t>{0, 10, 30, 40}));
    EXPECT_EQ(c, -1);
    EXPECT_EQ(MapInternals::IteratorIndex(m), -1);
    EXPECT_FALSE(MapInternals::IteratorState(m));
    // GetValue checks that the index lies among the touched slots, not that the slot is in use.
    // Slot 2 once held 20 and was cleared on removal.
    EXPECT_EQ(m.GetValue(2), 0);  // a released slot reads as the default
    EXPECT_THROW(m.GetValue(-1), engine::IndexRangeError);
    EXPECT_THROW(m.GetValue(MapInternals::TouchedSlots(m)), engine::IndexRangeError);
    // An index past the touched slots ends the walk like a normal end: Next returns false and sets
    // it back to -1.
    std::int32_t past = 100;
    EXPECT_FALSE(m.Next(past));
    EXPECT_EQ(past, -1);
}

TEST(MapCursorTest, MutationDuringWalk) {
    // Cursors do not check the change counter, unlike enumerators, so altering the map during a
    // walk is allowed. What is visited depends on which slots the change touches.
    struct Case {
        const char* name;
        std::function<void(IntMap&)> atSecond;  // run when the cursor stands on key 1
        std::vector<std::int32_t> visited;
    } cases[] = {
        {"remove current", [](IntMap& m) { m.Remove(1); }, {0, 1, 2, 3, 4}},
        {"add behind after remove",
         [](IntMap& m) {
             // Slot 0 is released and then taken by key 9. It lies behind the cursor, so the walk
             // never sees the new pair.
             m.Remove(0);
             m.Add(9, 9);
         },
         {0, 1, 2, 3, 4}},
        {"add ahead at the end", [](IntMap& m) { m.Add(9, 9); }, {0, 1, 2, 3, 4, 9}},
        {"growth",
         [](IntMap& m) {
             // Five plus ten pairs exceed the threshold of 10, so the table grows in mid-walk.
             // Pairs keep their slots, so the cursor goes on to the new ones without skipping or
             // repeating.
             for (int k = 10; k < 20; ++k) m.Add(k, k);
         },
         {0, 1, 2, 3, 4, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {"clear", [](IntMap& m) { m.Clear(); }, {0, 1}},
        {"nested begin",
         [](IntMap& m) {
             // The map has one built-in cursor, so an inner walk takes it over from the outer one
             // and leaves it inactive at the end.
             m.Begin();
             while (m.Next()) {
             }
         },
         {0, 1}},
    };
    for (const auto& c : cases) {
        IntMap m;
        for (int k = 0; k < 5; ++k) m.Add(k, k);
        std::vector<std::int32_t> visited;
        m.Begin();
        while (m.Next()) {
            // Reads the key by slot through the internals, so the walk is recorded without relying
            // on Key, which some cases expect to fail.
            visited.push_back(MapInternals::SlotKey(m, MapInternals::IteratorIndex(m)));
            if (visited.size() == 2) {
                c.atSecond(m);
                if (std::string(c.name) == "remove current") {
                    // Removal clears the slot to default values while the cursor still stands on
                    // it, so reading succeeds and gives 0 for both parts.
                    EXPECT_EQ(m.Key(), 0);  // the cleared key
                    EXPECT_EQ(m.Value(), 0);
                }
                if (std::string(c.name) == "clear") {
                    EXPECT_THROW(m.Key(), engine::IndexRangeError);
                }
                // Leaving is necessary: the inner walk reset the index, so another Next would
                // start again at slot 0 and visit keys twice.
                if (std::string(c.name) == "nested begin") break;
            }
        }
        if (std::string(c.name) == "nested begin") {
            EXPECT_FALSE(MapInternals::IteratorState(m));
            // Next may move the index again, but without Begin the cursor must not become active.
            EXPECT_FALSE(m.Next() && MapInternals::IteratorState(m));
        }
        EXPECT_EQ(visited, c.visited) << c.name;
    }
}

// ---- pair enumerator -----------------------------------------------------------------------------------

TEST(MapEnumeratorTest, StateTable) {
    IntMap m;
    m.Add(1, 10);
    m.Add(2, 20);
    auto e = m.GetEnumerator();
    EXPECT_EQ(e.Current().Key, 0);  // default pair before the first step
    // Before the first step, Current gives a default pair, while CurrentKey checks the position
    // and throws.
    EXPECT_EQ(MessageOf([&] { e.CurrentKey(); }), "Current is not valid");
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.CurrentValue(), 10);
    // An enumerator is a value with its own position. This copy stands on key 1 and is not
    // affected by the steps that follow on the original.
    auto copy = e;
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current().Key, 2);
    EXPECT_FALSE(e.MoveNext());
    EXPECT_FALSE(e.MoveNext());
    // After the end, Current keeps the last pair, while CurrentKey below refuses to read it.
    EXPECT_EQ(e.Current().Key, 2);
    EXPECT_EQ(MessageOf([&] { e.CurrentKey(); }), "Current is not valid");
    // The copy walks on by itself.
    ASSERT_TRUE(copy.MoveNext());
    EXPECT_EQ(copy.Current().Key, 2);
    e.Reset();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current().Key, 1);

    struct Change {
        const char* name;
        std::function<void(IntMap&)> apply;
        // Says whether the change moves the map's counter and so invalidates enumerators made
        // earlier. Setting an equal value does; a missed removal, a refused Add and lookups do
        // not.
        bool breaks;
    } changes[] = {
        {"add", [](IntMap& x) { x.Add(3, 3); }, true},
        {"set same value", [](IntMap& x) { x.SetItem(1, 10); }, true},
        {"remove present", [](IntMap& x) { x.Remove(1); }, true},
        {"clear", [](IntMap& x) { x.Clear(); }, true},
        {"remove absent", [](IntMap& x) { x.Remove(42); }, false},
        {"failed add",
         [](IntMap& x) {
             try {
                 x.Add(1, 0);
             } catch (const engine::ArgumentError&) {
             }
         },
         false},
        {"lookup and cursor",
         [](IntMap& x) {
             x.ContainsKey(1);
             x.Begin();
             while (x.Next()) {
             }
         },
         false},
    };
    for (const auto& c : changes) {
        IntMap x;
        x.Add(1, 10);
        x.Add(2, 20);
        auto walk = x.GetEnumerator();
        // Already run to its end before the change, to show that the counter is checked even when
        // no pair is left to visit.
        auto ended = x.GetEnumerator();
        while (ended.MoveNext()) {
        }
        ASSERT_TRUE(walk.MoveNext());
        c.apply(x);
        if (c.breaks) {
            EXPECT_EQ(MessageOf([&] { walk.MoveNext(); }), "out of sync") << c.name;
            EXPECT_EQ(MessageOf([&] { walk.Reset(); }), "out of sync") << c.name;
            EXPECT_EQ(MessageOf([&] { walk.CurrentKey(); }), "out of sync") << c.name;
            EXPECT_EQ(MessageOf([&] { ended.MoveNext(); }), "out of sync") << c.name;
            // In the case that removes key 1 this still gives 1, so the enumerator holds its own
            // copy of the pair and does not read the slot again.
            EXPECT_EQ(walk.Current().Key, 1);  // the typed Current never checks
            // Now both conditions hold, disposed and out of date, which fixes the order of the two
            // checks.
            walk.Dispose();
            EXPECT_THROW(walk.MoveNext(), engine::ObjectDisposedError) << "disposed comes before out of sync";
        } else {
            EXPECT_NO_THROW(walk.MoveNext()) << c.name;
        }
    }
}

TEST(MapEnumeratorTest, DisposeAndRangeFor) {
    IntMap m;
    m.Add(1, 1);
    auto e = m.GetEnumerator();
    e.MoveNext();
    e.Dispose();
    // A second Dispose must be harmless, and the last pair stays readable through Current
    // afterwards.
    e.Dispose();
    EXPECT_THROW(e.MoveNext(), engine::ObjectDisposedError);
    EXPECT_THROW(e.Reset(), engine::ObjectDisposedError);
    EXPECT_THROW(e.CurrentValue(), engine::ObjectDisposedError);
    EXPECT_EQ(e.Current().Key, 1);

    for (int k = 2; k < 5; ++k) m.Add(k, k);
    std::vector<std::int32_t> keys;
    for (const auto& pair : m) keys.push_back(pair.Key);
    EXPECT_EQ(keys, (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(MessageOf([&] {
                  for (const auto& pair : m) {
                      // The body runs to its end; the error comes from the step to the next pair,
                      // which notices the changed counter.
                      if (pair.Key == 2) m.Remove(3);
                  }
              }),
              "out of sync");
    EXPECT_EQ(MessageOf([&] {
                  // Writing back the same values still invalidates the view's enumerator, so a
                  // loop over the values cannot set items in the map.
                  for (std::int32_t v : m.Values()) m.SetItem(v, v);
              }),
              "out of sync");
}

// ---- views ---------------------------------------------------------------------------------------------

TEST(MapViewTest, ReadOnlyRefusalsAndLiveness) {
    Map<std::int32_t, std::string> m;
    // The views are made while the map is empty and refer to it rather than copy it, which the
    // later counts rely on.
    auto keys = m.Keys();
    auto values = m.Values();
    EXPECT_EQ(keys.Count(), 0);
    m.Add(5, "e");
    m.Add(1, "a");
    m.Add(9, "i");
    EXPECT_EQ(keys.Count(), 3);  // a view made earlier shows later content
    EXPECT_TRUE(keys.Contains(1));
    EXPECT_FALSE(keys.Contains(2));
    EXPECT_TRUE(values.Contains("i"));
    EXPECT_TRUE(keys.IsReadOnly());
    auto walk = m.GetEnumerator();
    walk.MoveNext();
    const auto g = MapInternals::Generation(m);
    const std::function<void()> refusals[] = {
        [&] { keys.Add(3); },     [&] { keys.Clear(); },   [&] { keys.Remove(5); },
        [&] { values.Add("x"); }, [&] { values.Clear(); }, [&] { values.Remove("a"); },
    };
    for (const auto& r : refusals) {
        EXPECT_EQ(MessageOf(r), "this is a read-only collection");
        // Runs the refused call a second time, since the message comparison does not show the
        // error type.
        EXPECT_THROW(r(), engine::NotSupportedError);
    }
    EXPECT_EQ(MapInternals::Generation(m), g);
    // The refused calls left the counter alone, so an enumerator opened before them is still
    // valid.
    EXPECT_NO_THROW(walk.MoveNext());
    std::vector<std::int32_t> k;
    for (std::int32_t x : keys) k.push_back(x);
    EXPECT_EQ(k, (std::vector<std::int32_t>{5, 1, 9}));

    auto ke = keys.GetEnumerator();
    EXPECT_EQ(ke.Current(), 0);
    ke.MoveNext();
    ke.MoveNext();
    // Taken on the second key, so it stays at 1 while the original moves on to 9.
    auto kcopy = ke;
    ke.MoveNext();
    EXPECT_EQ(ke.Current(), 9);
    EXPECT_EQ(kcopy.Current(), 1);
    ke.Dispose();
    EXPECT_THROW(ke.MoveNext(), engine::ObjectDisposedError);
    EXPECT_EQ(ke.Current(), 9);

    auto ve = values.GetEnumerator();
    m.Add(2, "b");
    // The enumerator has not moved yet, but it took the counter when it was made, so the insertion
    // after that invalidates it. Current still gives the default text.
    EXPECT_EQ(MessageOf([&] { ve.MoveNext(); }), "out of sync");
    EXPECT_EQ(ve.Current(), "");
}

TEST(MapViewTest, EqualAndNullValuesAreAllYielded) {
    Map<std::int32_t, std::shared_ptr<int>> m;
    // Unused slots hold a null pointer as their default. The search must look at slots in use
    // only, or it would find null in a map that never stored one.
    EXPECT_FALSE(m.Values().Contains(nullptr));
    auto shared = std::make_shared<int>(1);
    m.Add(1, shared);
    m.Add(2, shared);
    EXPECT_FALSE(m.Values().Contains(nullptr));
    m.Add(3, nullptr);
    EXPECT_TRUE(m.Values().Contains(nullptr));
    EXPECT_EQ(EnumeratedValues(m), (std::vector<std::shared_ptr<int>>{shared, shared, nullptr}));
}

// ---- copies --------------------------------------------------------------------------------------------

TEST(MapCopyTest, CheckOrderAndPackedWrites) {
    IntMap m;
    for (int k = 1; k <= 4; ++k) m.Add(k, k * 10);
    // The live keys are 1, 3 and 4, in slots 0, 2 and 3. A copy must write them side by side,
    // without a gap for the released slot.
    m.Remove(2);  // three pairs, slot 1 released
    struct Case {
        std::size_t length;
        std::int32_t index;
        // The rows follow the order of the checks: a negative index, then an index beyond the
        // array, then too little room. At index 3 of 5 two places are left for three pairs, and at
        // index 2 they just fit.
        const char* message;  // empty: success
        const char* param;
    } cases[] = {
        {5, -1, "Specified argument was out of the range of valid values.", "index"},
        {5, 6, "index larger than largest valid index of array", ""},
        {5, 3, "Destination array cannot hold the requested elements!", ""},
        {5, 2, "", ""},
        {3, 0, "", ""},
    };
    for (const auto& c : cases) {
        // Filled with -7, which is no key or value of the map, so places that must stay untouched
        // can be told from written ones.
        std::vector<std::int32_t> keys(c.length, -7);
        std::vector<std::int32_t> values(c.length, -7);
        std::vector<KeyValuePair<std::int32_t, std::int32_t>> pairs(c.length, {-7, -7});
        const std::function<void()> copies[] = {
            [&] { m.Keys().CopyTo(keys, c.index); },
            [&] { m.Values().CopyTo(values, c.index); },
            [&] { m.CopyTo(pairs, c.index); },
        };
        for (const auto& copy : copies) {
            if (*c.message) {
                try {
                    copy();
                    ADD_FAILURE() << c.index;
                } catch (const engine::ArgumentError& e) {
                    // Catches the common base class, so the range error for a negative index and
                    // the plain argument errors go through the same comparison.
                    EXPECT_EQ(e.Message(), c.message);
                    EXPECT_EQ(e.ParamName(), c.param);
                }
            } else {
                copy();
            }
        }
        if (!*c.message) {
            // Built from the enumeration order, starting at the index: length 5 and index 2 give
            // -7, -7, 1, 3, 4.
            std::vector<std::int32_t> expectKeys(c.length, -7);
            std::size_t i = static_cast<std::size_t>(c.index);
            for (std::int32_t k : EnumeratedKeys(m)) expectKeys[i++] = k;
            EXPECT_EQ(keys, expectKeys);
            for (std::size_t j = 0; j < c.length; ++j) {
                if (expectKeys[j] != -7) {
                    EXPECT_EQ(values[j], expectKeys[j] * 10);
                    EXPECT_EQ(pairs[j].Key, expectKeys[j]);
                    EXPECT_EQ(pairs[j].Value, expectKeys[j] * 10);
                }
            }
        } else {
            EXPECT_EQ(keys, std::vector<std::int32_t>(c.length, -7));  // a failed check writes nothing
        }
    }
    IntMap empty;
    std::vector<std::int32_t> none;
    EXPECT_NO_THROW(empty.Keys().CopyTo(none, 0));
    std::vector<std::int32_t> two(2);
    // An index equal to the array length is allowed when there is nothing to copy, while 3 lies
    // beyond the array and is refused even for an empty map.
    EXPECT_NO_THROW(empty.Keys().CopyTo(two, 2));
    EXPECT_THROW(empty.Keys().CopyTo(two, 3), engine::ArgumentError);
}

// ---- the typed suite over key and value kinds ----------------------------------------------------------

enum class MapSuit : std::int32_t { Clubs, Hearts };

// Bundles a key type and a value type into one, because a typed test takes a single type
// parameter.
template <class K, class V>
struct Kinds {
    using Key = K;
    using Value = V;
};

// Gives the test value number i of a type. Types used as keys must yield different values for
// different i, while bool serves as a value type only and may repeat.
template <class T>
T Make(int i);
template <>
std::int32_t Make<std::int32_t>(int i) {
    return i * 7919;
}
template <>
std::int64_t Make<std::int64_t>(int i) {
    // The numbers do not fit into 32 bits, so a key cut down to an int would be lost or confused
    // with another.
    return 1000000000000000LL + i * 37LL;
}
template <>
MapSuit Make<MapSuit>(int i) {
    // Most numbers have no named constant, which is allowed: the enum has a fixed underlying type
    // and can hold any int32 value.
    return static_cast<MapSuit>(i);
}
template <>
std::string Make<std::string>(int i) {
    return "brul_key_" + std::to_string(i);
}
template <>
bool Make<bool>(int i) {
    return i % 2 == 1;
}
// Keeps the created objects by number, so asking twice for the same i gives the same object and
// therefore an equal key.
std::vector<engine::SceneObject*>& Objects() {
    static std::vector<engine::SceneObject*> objects;
    return objects;
}
template <>
engine::Ref<engine::SceneObject> Make<engine::Ref<engine::SceneObject>>(int i) {
    auto& objects = Objects();
    while (static_cast<int>(objects.size()) <= i) objects.push_back(engine::SceneObject::Create("o"));
    return objects[static_cast<std::size_t>(i)];
}

template <class T>
class MapKindsTest : public ::testing::Test {
protected:
    // Each test starts with an empty list and creates its own objects, so no pointer from an
    // earlier test is used again.
    void SetUp() override { Objects().clear(); }
};

using KindList = ::testing::Types<Kinds<std::int32_t, std::int32_t>, Kinds<std::int64_t, bool>,
                                  Kinds<MapSuit, std::int32_t>, Kinds<std::string, engine::Ref<engine::SceneObject>>,
                                  Kinds<engine::Ref<engine::SceneObject>, std::int32_t>, Kinds<std::string, bool>>;
TYPED_TEST_SUITE(MapKindsTest, KindList);

TYPED_TEST(MapKindsTest, LifeOfAMap) {
    using K = typename TypeParam::Key;
    using V = typename TypeParam::Value;
    const int n = 40;
    Map<K, V> m;
    for (int i = 0; i < n; ++i) m.Add(Make<K>(i), Make<V>(i));
    ASSERT_EQ(m.Count(), n);
    // The eleventh pair grows the table from 12 to 37 and the thirty-fourth from 37 to 109, whose
    // threshold of 98 leaves room for all 40.
    EXPECT_EQ(MapInternals::TableLength(m), 109);
    for (int i = 0; i < n; ++i) EXPECT_TRUE(m.Item(Make<K>(i)) == Make<V>(i)) << i;
    for (int i = 0; i < n; i += 3) EXPECT_TRUE(m.Remove(Make<K>(i)));
    std::vector<K> expected;
    for (int i = 0; i < n; ++i) {
        // Keys were added in order into slots 0 to 39, so removing the multiples of 3 leaves gaps
        // but does not change the order of the rest.
        if (i % 3 != 0) expected.push_back(Make<K>(i));
    }
    EXPECT_EQ(EnumeratedKeys(m), expected);
    EXPECT_EQ(CursorKeys(m), expected);
    // The last removed slot (key 39) is taken first.
    m.Add(Make<K>(n + 1), Make<V>(n + 1));
    EXPECT_EQ(MapInternals::SlotOf(m, Make<K>(n + 1)), 39);
    V out{};
    // Key 0 was removed above, so this is a miss and out has to hold the value type's default.
    EXPECT_FALSE(m.TryGetValue(Make<K>(0), out));
    EXPECT_TRUE(out == V{});
    Map<K, V> copy(m);
    // The copy packs the pairs into new slots, so the order is compared, not the slot numbers.
    EXPECT_EQ(EnumeratedKeys(copy), EnumeratedKeys(m));
    m.Clear();
    EXPECT_EQ(m.Count(), 0);
    EXPECT_EQ(EnumeratedKeys(m), std::vector<K>{});
    m.Add(Make<K>(5), Make<V>(5));
    // Clear must forget the released slots as well as the pairs; with the old chain kept, this key
    // would land in one of those slots instead of slot 0.
    EXPECT_EQ(MapInternals::SlotOf(m, Make<K>(5)), 0);
}

}  // namespace Map_test

namespace Map_test {

// Type keys have no default value of their own; released slots must still be reusable.
TEST(MapKeyKindsTest, TypeKeysWithoutADefaultConstructor) {
    // std::type_index cannot be default-constructed, so clearing a released slot cannot simply
    // assign an empty key as it can for the other kinds.
    Map<std::type_index, int> m;
    m.Add(typeid(int), 1);
    m.Add(typeid(std::string), 2);
    EXPECT_TRUE(m.Remove(typeid(int)));
    // Reuses the slot that int released, which shows that whatever the cleared slot holds can be
    // overwritten by a real key.
    m.Add(typeid(double), 3);
    EXPECT_EQ(m.Item(typeid(double)), 3);
    EXPECT_FALSE(m.ContainsKey(typeid(int)));
    for (int i = 0; i < 40; ++i) m.SetItem(std::type_index(i % 2 ? typeid(float) : typeid(char)), i);  // growth
    // string and double remain from above, and the loop adds char at i = 0 and float at i = 1; its
    // other rounds replace the values of these two.
    EXPECT_EQ(m.Count(), 4);
    m.Clear();
    EXPECT_EQ(m.Count(), 0);
    EXPECT_FALSE(m.ContainsKey(typeid(void)));
}

}  // namespace Map_test
