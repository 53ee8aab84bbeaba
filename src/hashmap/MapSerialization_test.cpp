/*
 * Stores maps into records, restores them and builds records by hand to check what restoring
 * accepts, bounds or refuses. A map made from a record stays unfilled until OnDeserialization is
 * called, so the tests construct first and restore second. The expected change counters follow one
 * sum: the stored version, plus one for each pair added, plus one for the restore itself. The last
 * two tests belong together, since the first registers a comparer and the second expects the
 * registry to be empty.
 */
#include "hashmap/MapSerialization.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/hashmap/MapTestSupport.h"

namespace MapSerialization_test {

using engine::Boxed;
using engine::BoxedArray;
using engine::SerializationInfo;
using Pairs = KeyValuePair<std::int32_t, std::string>;
using TextMap = Map<std::int32_t, std::string>;

std::shared_ptr<SerializationInfo> Store(const TextMap& m) {
    auto info = std::make_shared<SerializationInfo>();
    m.GetObjectData(info.get());
    return info;
}

// Boxes the pairs in the given order, repeated keys included, so a test can build arrays that no
// map could have stored.
std::shared_ptr<BoxedArray> PairArray(const std::vector<Pairs>& pairs) {
    auto array = std::make_shared<BoxedArray>(engine::TypeOf<Pairs>(), static_cast<std::int32_t>(pairs.size()));
    for (std::size_t i = 0; i < pairs.size(); ++i) array->SetValue(static_cast<std::int32_t>(i), Boxed(pairs[i]));
    return array;
}

TEST(MapSerializationTest, RoundTripKeepsSlotOrderAndCountsTheVersion) {
    TextMap m;
    for (int k = 0; k < 5; ++k) m.Add(k, std::to_string(k));
    m.Remove(2);  // slots 0, 1, 3, 4 hold pairs
    auto info = Store(m);
    std::vector<std::string> names;
    for (const auto& e : *info) names.push_back(e.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Version", "Comparer", "HashSize", "KeyValuePairs"}));
    // Five adds and one removal make six changes. The size stored next to it is the default table
    // length, 12, not the number of pairs.
    EXPECT_EQ(info->GetInt32("Version"), 6);
    EXPECT_EQ(info->GetInt32("HashSize"), 12);
    EXPECT_EQ(MapInternals::Generation(m), 6u);  // storing changes nothing

    TextMap restored(info);
    restored.OnDeserialization();
    EXPECT_EQ(maptest::EnumeratedKeys(restored), (std::vector<std::int32_t>{0, 1, 3, 4}));
    // The stored array is packed, so key 3 moves from slot 3 to slot 2: the order of the pairs
    // survives a round trip, their slot numbers need not.
    EXPECT_EQ(MapInternals::SlotOf(restored, 3), 2);
    EXPECT_EQ(MapInternals::Generation(restored), 6u + 4u + 1u);
    EXPECT_EQ(restored.Item(4), "4");
    EXPECT_EQ(restored.Comparer(), DefaultComparer<std::int32_t>::Instance());
    const auto generation = MapInternals::Generation(restored);
    restored.OnDeserialization();  // the record is gone: nothing happens
    EXPECT_EQ(MapInternals::Generation(restored), generation);
    // This map was never given a record, so the call returns before it counts a change.
    TextMap plain;
    plain.OnDeserialization();
    EXPECT_EQ(MapInternals::Generation(plain), 0u);
}

TEST(MapSerializationTest, EmptyMapStoresAnEmptyArray) {
    TextMap m(40);
    auto info = Store(m);
    auto pairs = info->GetValue("KeyValuePairs").As<std::shared_ptr<BoxedArray>>();
    ASSERT_NE(pairs, nullptr);
    EXPECT_EQ(pairs->Length(), 0);
    // Capacity 40 divided by a load factor of about 0.9 is 44.4, rounded down plus one is 45; the
    // table length is stored even when no pair is.
    EXPECT_EQ(info->GetInt32("HashSize"), 45);
    EXPECT_THROW(m.GetObjectData(nullptr), engine::ArgumentNullError);
}

TEST(MapSerializationTest, RecordsOfEveryShape) {
    struct Case {
        const char* name;
        std::function<void(SerializationInfo&)> fill;
        // The table length and change counter expected after the restore. Cases without a version
        // entry start counting from 0.
        std::int32_t length;
        std::uint32_t generation;
        std::vector<std::int32_t> keys;
    } cases[] = {
        {"version 5 and three pairs",
         [](SerializationInfo& i) {
             i.AddValue("Version", 5);
             // Three pairs bound the table to 11 buckets, so 37 is cut to 11. The keys are out of
             // numeric order to show that array order becomes slot order.
             i.AddValue("HashSize", 37);
             i.AddValue("KeyValuePairs", Boxed(PairArray({{3, "c"}, {1, "a"}, {2, "b"}})));
         },
         11,
         9,
         {3, 1, 2}},
        {"small hash size", [](SerializationInfo& i) { i.AddValue("HashSize", 3); }, 10, 1, {}},
        {"no hash size, other names ignored",
         [](SerializationInfo& i) {
             // An entry whose name matches no branch is passed over. With no size stored the hint
             // stays 0 and gives the minimum length of 10.
             i.AddValue("Other", 4);
             i.AddValue("KeyValuePairs", Boxed(PairArray({{8, "h"}})));
         },
         10,
         2,
         {8}},
        {"a huge hash size is bounded by the pairs",
         [](SerializationInfo& i) {
             i.AddValue("HashSize", 2147483647);
             i.AddValue("KeyValuePairs", Boxed(PairArray({{1, "a"}, {2, "b"}, {3, "c"}})));
         },
         11,
         4,
         {1, 2, 3}},
        {"null comparer and null pairs",
         [](SerializationInfo& i) {
             // A null comparer is no refusal: the default one is filled in after the record is
             // read, just as when the entry is absent.
             i.AddValue("Comparer", Boxed());
             i.AddValue("KeyValuePairs", Boxed());
         },
         10,
         1,
         {}},
    };
    for (const auto& c : cases) {
        auto info = std::make_shared<SerializationInfo>();
        c.fill(*info);
        TextMap m(info);
        m.OnDeserialization();
        EXPECT_EQ(MapInternals::TableLength(m), c.length) << c.name;
        EXPECT_EQ(MapInternals::Generation(m), c.generation) << c.name;
        EXPECT_EQ(maptest::EnumeratedKeys(m), c.keys) << c.name;
        EXPECT_EQ(m.Comparer(), DefaultComparer<std::int32_t>::Instance()) << c.name;
    }
}

TEST(MapSerializationTest, RefusedRecords) {
    auto foreign = std::make_shared<maptest::SpyComparer>();
    struct Case {
        const char* name;
        std::function<void(SerializationInfo&)> fill;
        // EXPECT_THROW needs its exception type at compile time, so each case carries its own
        // check that rethrows the caught failure.
        std::function<void(const std::exception_ptr&)> check;
    } cases[] = {
        {"foreign comparer",
         [&](SerializationInfo& i) {
             // Boxed as the exact pointer type that restoring asks for, so the cast succeeds and
             // it is the registry test that refuses. The text in the next case already fails at
             // the cast.
             i.AddValue("Comparer", Boxed(std::shared_ptr<const IKeyComparer<std::int32_t>>(foreign)));
         },
         [](const std::exception_ptr& e) { EXPECT_THROW(std::rethrow_exception(e), engine::InvalidCastError); }},
        {"comparer of another kind", [](SerializationInfo& i) { i.AddValue("Comparer", Boxed("default")); },
         [](const std::exception_ptr& e) { EXPECT_THROW(std::rethrow_exception(e), engine::InvalidCastError); }},
        {"version as text", [](SerializationInfo& i) { i.AddValue("Version", Boxed("5")); },
         [](const std::exception_ptr& e) { EXPECT_THROW(std::rethrow_exception(e), engine::InvalidCastError); }},
        {"pairs of other types",
         [](SerializationInfo& i) {
             i.AddValue("KeyValuePairs", Boxed(std::make_shared<BoxedArray>(BoxedArray::Of<std::int32_t>(1))));
         },
         [](const std::exception_ptr& e) { EXPECT_THROW(std::rethrow_exception(e), engine::InvalidCastError); }},
        {"repeated key",
         [](SerializationInfo& i) {
             // The third pair repeats key 1, so the failure comes from Add, after the table is
             // rebuilt and two pairs are in.
             i.AddValue("KeyValuePairs", Boxed(PairArray({{1, "a"}, {2, "b"}, {1, "c"}})));
         },
         [](const std::exception_ptr& e) { EXPECT_THROW(std::rethrow_exception(e), engine::ArgumentError); }},
    };
    for (const auto& c : cases) {
        auto info = std::make_shared<SerializationInfo>();
        c.fill(*info);
        TextMap m(info);
        std::exception_ptr failure;
        try {
            m.OnDeserialization();
        } catch (...) {
            failure = std::current_exception();
        }
        // Must stop the test here: rethrowing an empty exception_ptr in the check is undefined
        // behaviour.
        ASSERT_TRUE(failure) << c.name;
        c.check(failure);
        EXPECT_EQ(MapInternals::Record(m), info) << "the record stays kept: " << c.name;
    }
    // The pairs before the repeated key stay.
    auto info = std::make_shared<SerializationInfo>();
    info->AddValue("KeyValuePairs", Boxed(PairArray({{1, "a"}, {2, "b"}, {1, "c"}})));
    TextMap m(info);
    EXPECT_THROW(m.OnDeserialization(), engine::ArgumentError);
    EXPECT_EQ(m.Count(), 2);
}

TEST(MapSerializationTest, RegisteredComparerIsAccepted) {
    auto spy = std::make_shared<maptest::SpyComparer>();
    // Has to come before OnDeserialization, which looks the stored comparer up among the
    // registered ones. Storing it needs no registration.
    MapComparerRegistry<std::int32_t>::Register("spy", spy);
    TextMap m(spy);
    m.Add(1, "a");
    auto info = Store(m);
    TextMap restored(info);
    restored.OnDeserialization();
    EXPECT_EQ(restored.Comparer(), spy);
    // Drops the calls made while filling both maps, so the one hash counted below belongs to the
    // lookup and shows that the restored map really uses the spy.
    spy->calls.clear();
    EXPECT_TRUE(restored.ContainsKey(1));
    EXPECT_EQ(spy->Hashes(), 1);
    EXPECT_EQ(MapComparerRegistry<std::int32_t>::Find("spy"), spy);
}

TEST(MapSerializationTest, RegistryStartsEmptyInEveryTest) {
    // If the test above ran earlier in the same process, this holds only when the registry was
    // cleared in between; run alone, it finds a registry that was never filled.
    EXPECT_EQ(MapComparerRegistry<std::int32_t>::Find("spy"), nullptr);
}

}  // namespace MapSerialization_test
