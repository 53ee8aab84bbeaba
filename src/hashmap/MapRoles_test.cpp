/*
 * Checks the role adapters on small maps, often by reading the typed map after an untyped call.
 * FailureOf turns a thrown engine error into kind, message and parameter name, so that tables can
 * compare refusals as data. The dictionary tests cover conversions and nulls, the pair tests
 * equality of whole pairs, the copy tests which destination arrays are refused and what is left in
 * them, and the enumerator tests what can be read before, during and after a walk.
 */
#include "hashmap/MapRoles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Boxed.h"
#include "engine/runtime/BoxedArray.h"
#include "engine/runtime/TypeRegistry.h"

namespace MapRoles_test {

using engine::Boxed;
using engine::BoxedArray;
using IntMap = Map<std::int32_t, std::int32_t>;

struct Failure {
    std::string kind;
    std::string message;
    std::string param;
};

// The handlers run from narrow to broad, because the first match wins; with engine::Error first,
// the argument failures would be reported as "Error". An exception that is not an engine::Error
// passes through and fails the test.
Failure FailureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const engine::ArgumentNullError& e) {
        return {"ArgumentNull", e.Message(), e.ParamName()};
    } catch (const engine::ArgumentError& e) {
        return {"Argument", e.Message(), e.ParamName()};
    } catch (const engine::Error& e) {
        return {"Error", e.Message(), e.ParamName()};
    }
    return {"none", "", ""};
}

struct Row {
    int id = 0;
};

TEST(MapDictionaryTest, ConversionFailuresComeBeforeAnyChange) {
    IntMap m;
    m.Add(1, 10);
    MapDictionary<std::int32_t, std::int32_t> d(m);
    // Taken after the first Add, so that the final comparison shows that none of the refused calls
    // counted as a change.
    const auto generation = MapInternals::Generation(m);
    struct Case {
        const char* name;
        std::function<void()> call;
        Failure expected;
    } cases[] = {
        {"set null key", [&] { d.Set(Boxed(), Boxed(1)); }, {"ArgumentNull", "Value cannot be null.", "key"}},
        {"add null key", [&] { d.Add(Boxed(), Boxed(1)); }, {"ArgumentNull", "Value cannot be null.", "key"}},
        {"set other key type, value unfit too",
         [&] { d.Set(Boxed(std::int64_t{2}), Boxed()); },
         {"Argument", "not of type: int32", "key"}},
        {"add other key type", [&] { d.Add(Boxed("2"), Boxed(2)); }, {"Argument", "not of type: int32", "key"}},
        {"set null value of a number type",
         [&] { d.Set(Boxed(2), Boxed()); },
         {"Argument", "not of type: int32", "value"}},
        {"add value of another type",
         [&] { d.Add(Boxed(2), Boxed(2.0)); },
         {"Argument", "not of type: int32", "value"}},
        {"add present key",
         [&] { d.Add(Boxed(1), Boxed(5)); },
         {"Argument", "An element with the same key already exists in the mapContainer.", ""}},
        {"contains null", [&] { d.Contains(Boxed()); }, {"ArgumentNull", "Value cannot be null.", "key"}},
        {"remove null", [&] { d.Remove(Boxed()); }, {"ArgumentNull", "Value cannot be null.", "key"}},
    };
    // In the case with both arguments unfit, the key must be the one reported. Adding the present
    // key passes both conversions and fails in the map itself, which names no parameter.
    for (const auto& c : cases) {
        const Failure f = FailureOf(c.call);
        EXPECT_EQ(f.kind, c.expected.kind) << c.name;
        EXPECT_EQ(f.message, c.expected.message) << c.name;
        EXPECT_EQ(f.param, c.expected.param) << c.name;
    }
    EXPECT_EQ(m.Count(), 1);
    EXPECT_EQ(m.Item(1), 10);
    EXPECT_EQ(MapInternals::Generation(m), generation);
}

TEST(MapDictionaryTest, GetNeverFailsAndOtherTypesAreAbsent) {
    IntMap m;
    m.Add(1, 10);
    MapDictionary<std::int32_t, std::int32_t> d(m);
    EXPECT_TRUE(d.Get(Boxed()).IsNull());
    // An int64 1 is not the int32 key 1: the type is tested before the value. The text "1" below
    // is likewise ignored and not parsed.
    EXPECT_TRUE(d.Get(Boxed(std::int64_t{1})).IsNull());
    EXPECT_TRUE(d.Get(Boxed(2)).IsNull());
    EXPECT_EQ(d.Get(Boxed(1)), Boxed(10));
    EXPECT_FALSE(d.Contains(Boxed(std::int64_t{1})));
    EXPECT_TRUE(d.Contains(Boxed(1)));
    d.Remove(Boxed("1"));
    EXPECT_EQ(m.Count(), 1);
    d.Remove(Boxed(9));  // absent: silent
    d.Set(Boxed(1), Boxed(11));
    EXPECT_EQ(m.Item(1), 11);
    d.Remove(Boxed(1));
    EXPECT_EQ(m.Count(), 0);
    EXPECT_FALSE(d.IsFixedSize());
    EXPECT_FALSE(d.IsReadOnly());
    EXPECT_FALSE(d.IsSynchronized());
    EXPECT_EQ(d.SyncRoot(), &m);
    // The view is a temporary that dies at the end of the statement, but the address it returns is
    // the map's and stays valid.
    EXPECT_EQ(d.Keys()->SyncRoot(), &m);
}

TEST(MapDictionaryTest, NullValuesOfObjectAndTextTypes) {
    Map<std::int32_t, std::shared_ptr<Row>> rows;
    MapDictionary<std::int32_t, std::shared_ptr<Row>> d(rows);
    // An untyped null is stored as a null pointer, so the key is present while Get returns null.
    // Get alone cannot tell this from an absent key; Contains can.
    d.Add(Boxed(1), Boxed());
    EXPECT_TRUE(rows.ContainsKey(1));
    EXPECT_EQ(rows.Item(1), nullptr);
    EXPECT_TRUE(d.Get(Boxed(1)).IsNull());
    auto row = std::make_shared<Row>();
    d.Set(Boxed(2), Boxed(row));
    EXPECT_EQ(d.Get(Boxed(2)).As<std::shared_ptr<Row>>(), row);  // the object itself

    Map<std::string, std::string> texts;
    MapDictionary<std::string, std::string> t(texts);
    t.Add(Boxed("k"), Boxed());
    EXPECT_EQ(texts.Item("k"), "");
}

TEST(MapDictionaryTest, FullNamesComeFromTheRegistry) {
    // Must precede the failing calls, because their message takes its text from TypeOf's fullName.
    // The registered name of Row is expected although the key and value types are
    // std::shared_ptr<Row>.
    engine::TypeRegistry::Current().Register<Row>("Row", "Game.Row");
    Map<std::shared_ptr<Row>, std::int32_t> m;
    MapDictionary<std::shared_ptr<Row>, std::int32_t> d(m);
    EXPECT_EQ(FailureOf([&] { d.Add(Boxed(3), Boxed(1)); }).message, "not of type: Game.Row");
    Map<std::int32_t, std::shared_ptr<Row>> byId;
    MapDictionary<std::int32_t, std::shared_ptr<Row>> byIdRole(byId);
    EXPECT_EQ(FailureOf([&] { byIdRole.Add(Boxed(3), Boxed(1)); }).message, "not of type: Game.Row");
}

TEST(MapPairCollectionTest, WholePairsOnly) {
    Map<std::int32_t, std::string> m;
    m.Add(1, "a");
    MapPairCollection<std::int32_t, std::string> pairs(m);
    EXPECT_FALSE(pairs.Contains({1, "b"}));
    EXPECT_FALSE(pairs.Remove({1, "b"}));
    EXPECT_TRUE(m.ContainsKey(1));
    EXPECT_FALSE(pairs.Remove({2, "a"}));
    EXPECT_TRUE(pairs.Contains({1, "a"}));
    EXPECT_TRUE(pairs.Remove({1, "a"}));
    EXPECT_FALSE(m.ContainsKey(1));
    pairs.Add({2, "b"});
    // Key 2 was just added with "b"; a different value does not make this a new entry for Add.
    EXPECT_THROW(pairs.Add({2, "c"}), engine::ArgumentError);
    EXPECT_FALSE(pairs.IsReadOnly());

    Map<std::int32_t, std::shared_ptr<Row>> rows;
    MapPairCollection<std::int32_t, std::shared_ptr<Row>> rowPairs(rows);
    rows.Add(1, nullptr);
    // A stored null equals a null in the pair, so a null value is not mistaken for an absent key.
    EXPECT_TRUE(rowPairs.Contains({1, nullptr}));
    EXPECT_FALSE(rowPairs.Contains({1, std::make_shared<Row>()}));

    Map<std::shared_ptr<Row>, std::int32_t> byRow;
    MapPairCollection<std::shared_ptr<Row>, std::int32_t> byRowPairs(byRow);
    EXPECT_THROW(byRowPairs.Contains({nullptr, 1}), engine::ArgumentNullError);
}

TEST(MapPairCollectionTest, PairValueIsTheFirstOperand) {
    auto log = std::make_shared<std::vector<std::pair<int, int>>>();
    struct Tracked {
        int id = 0;
        std::shared_ptr<std::vector<std::pair<int, int>>> log;
        // Logs the left operand's id first. The null test covers default objects, such as the one
        // ContainsKeyValuePair creates before its lookup, which have no log.
        bool operator==(const Tracked& other) const {
            if (log) log->push_back({id, other.id});
            return id == other.id;
        }
    };
    Map<std::int32_t, Tracked> m;
    m.Add(1, Tracked{10, log});
    MapPairCollection<std::int32_t, Tracked> pairs(m);
    EXPECT_FALSE(pairs.Contains({1, Tracked{20, log}}));
    ASSERT_EQ(log->size(), 1u);
    // The stored value has id 10 and the pair's has 20, so {20, 10} means that the pair's value
    // stood on the left; the other order would log {10, 20}.
    EXPECT_EQ(log->front(), (std::pair<int, int>{20, 10}));
}

// ---- untyped copies ------------------------------------------------------------------------------------

enum class RolesSuit { Clubs, Hearts };
enum class Rank { Low, High };

TEST(MapUntypedCopyTest, DestinationTable) {
    using Pair = KeyValuePair<std::int32_t, std::int32_t>;
    IntMap full;
    full.Add(1, 10);
    full.Add(2, 20);
    IntMap empty;
    // Two flags are needed because a refusal can depend on the content: an array of strings
    // accepts the empty map, where no element is stored, but refuses the first pair of the full
    // one.
    struct Case {
        const char* name;
        std::function<BoxedArray()> make;
        bool failsEmpty;
        bool failsFull;
    } cases[] = {
        {"pairs of the map's types", [] { return BoxedArray::Of<Pair>(4); }, false, false},
        {"dictionary entries", [] { return BoxedArray::Of<engine::DictionaryEntry>(4); }, false, false},
        {"untyped values", [] { return BoxedArray::Of<Boxed>(4); }, false, false},
        {"a primitive element type", [] { return BoxedArray::Of<std::int32_t>(4); }, true, true},
        {"pairs of other types", [] { return BoxedArray::Of<KeyValuePair<std::int32_t, std::int64_t>>(4); }, true,
         true},
        {"an enumeration", [] { return BoxedArray::Of<RolesSuit>(4); }, true, true},
        {"two dimensions",
         [] {
             return BoxedArray(engine::TypeOf<Boxed>(), std::vector<std::int32_t>{2, 2});
         },
         true, true},
        {"strings", [] { return BoxedArray::Of<std::string>(4); }, false, true},
    };
    for (const auto& c : cases) {
        for (const IntMap* m : {&empty, &full}) {
            BoxedArray array = c.make();
            // The list holds const pointers while the role takes a mutable map. Neither map was
            // declared const, so the cast is well defined, and CopyTo only reads.
            MapDictionary<std::int32_t, std::int32_t> d(const_cast<IntMap&>(*m));
            const Failure f = FailureOf([&] { d.CopyTo(&array, 1); });
            const bool fails = m == &empty ? c.failsEmpty : c.failsFull;
            if (fails) {
                EXPECT_EQ(f.kind, "Argument") << c.name;
                EXPECT_EQ(f.message, "Cannot copy source collection elements to destination array") << c.name;
                EXPECT_EQ(f.param, "array") << c.name;
                // No element may be filled after a refusal: in these cases it comes either before
                // the walk or at the first pair.
                for (std::int32_t i = 0; i < array.Length(); ++i) EXPECT_TRUE(array.GetValue(i).IsNull()) << c.name;
            } else {
                EXPECT_EQ(f.kind, "none") << c.name;
            }
        }
    }
    MapDictionary<std::int32_t, std::int32_t> d(full);
    // Length 3 with index 1 is an exact fit for two pairs; element 0 must stay null.
    BoxedArray pairs = BoxedArray::Of<Pair>(3);
    d.CopyTo(&pairs, 1);
    EXPECT_TRUE(pairs.GetValue(0).IsNull());
    EXPECT_EQ(pairs.Get<Pair>(1), (Pair{1, 10}));
    EXPECT_EQ(pairs.Get<Pair>(2), (Pair{2, 20}));
    BoxedArray entries = BoxedArray::Of<engine::DictionaryEntry>(2);
    d.CopyTo(&entries, 0);
    EXPECT_EQ(entries.Get<engine::DictionaryEntry>(1), (engine::DictionaryEntry{Boxed(2), Boxed(20)}));
    BoxedArray objects = BoxedArray::Of<Boxed>(2);
    d.CopyTo(&objects, 0);
    EXPECT_EQ(objects.Get<Pair>(0), (Pair{1, 10}));
    // Both arguments are bad; the null array must be reported before the negative index.
    EXPECT_EQ(FailureOf([&] { d.CopyTo(nullptr, -1); }).kind, "ArgumentNull");
    EXPECT_EQ(FailureOf([&] { d.CopyTo(nullptr, -1); }).param, "array");
}

// The values are untyped, so the mismatch appears only at the third one: "a" and "b" fit an array
// of strings, the number 5 does not, and the two earlier stores remain.
TEST(MapUntypedCopyTest, ViewsAndThePartialWrite) {
    Map<std::int32_t, Boxed> m;
    m.Add(1, Boxed("a"));
    m.Add(2, Boxed("b"));
    m.Add(3, Boxed(5));
    MapValuesRole<std::int32_t, Boxed> values(m);
    BoxedArray strings = BoxedArray::Of<std::string>(3);
    try {
        values.CopyTo(&strings, 0);
        FAIL();
    } catch (const engine::ArgumentError& e) {
        EXPECT_EQ(e.Message(), "Cannot copy source collection elements to destination array");
        EXPECT_EQ(e.ParamName(), "array");
        EXPECT_THROW(std::rethrow_exception(e.InnerError()), engine::InvalidCastError);
    }
    EXPECT_EQ(strings.Get<std::string>(0), "a");
    EXPECT_EQ(strings.Get<std::string>(1), "b");
    EXPECT_TRUE(strings.GetValue(2).IsNull());

    IntMap numbers;
    numbers.Add(4, 40);
    MapKeysRole<std::int32_t, std::int32_t> keys(numbers);
    // There is no widening: the key 4 would fit an int64 by value, but the element-type test
    // refuses the array before any store.
    BoxedArray wide = BoxedArray::Of<std::int64_t>(1);
    try {
        keys.CopyTo(&wide, 0);
        FAIL();
    } catch (const engine::ArgumentError& e) {
        EXPECT_THROW(std::rethrow_exception(e.InnerError()), engine::GeneralError);  // the element-type refusal
    }
    BoxedArray same = BoxedArray::Of<std::int32_t>(1);
    keys.CopyTo(&same, 0);  // an array of the key type takes the typed path
    EXPECT_EQ(same.Get<std::int32_t>(0), 4);
    BoxedArray boxed = BoxedArray::Of<Boxed>(1);
    keys.CopyTo(&boxed, 0);
    EXPECT_EQ(boxed.GetValue(0), Boxed(4));
    EXPECT_EQ(FailureOf([&] { keys.CopyTo(nullptr, 0); }).kind, "ArgumentNull");

    Map<RolesSuit, std::int32_t> suits;
    suits.Add(RolesSuit::Hearts, 1);
    MapKeysRole<RolesSuit, std::int32_t> suitKeys(suits);
    BoxedArray ints = BoxedArray::Of<std::int32_t>(1);
    BoxedArray ranks = BoxedArray::Of<Rank>(1);
    // Enumeration keys go neither into an array of their underlying integer type nor, below, into
    // one of another enumeration.
    EXPECT_EQ(FailureOf([&] { suitKeys.CopyTo(&ints, 0); }).message,
              "Cannot copy source collection elements to destination array");
    EXPECT_EQ(FailureOf([&] { suitKeys.CopyTo(&ranks, 0); }).message,
              "Cannot copy source collection elements to destination array");
}

// ---- enumerator objects --------------------------------------------------------------------------------

TEST(MapRoleEnumeratorTest, ShimReadsWithoutChecksWhileEntryVerifies) {
    IntMap m;
    m.Add(1, 10);
    MapDictionary<std::int32_t, std::int32_t> d(m);
    auto shim = d.GetDictionaryEnumerator();
    EXPECT_EQ(shim->Key(), Boxed(0));  // default key, wrapped, no failure
    EXPECT_EQ(shim->Value(), Boxed(0));
    EXPECT_EQ(FailureOf([&] { shim->Entry(); }).message, "Current is not valid");
    EXPECT_EQ(FailureOf([&] { shim->Current(); }).message, "Current is not valid");
    ASSERT_TRUE(shim->MoveNext());
    EXPECT_EQ(shim->Current().As<engine::DictionaryEntry>(), (engine::DictionaryEntry{Boxed(1), Boxed(10)}));
    // Ends the walk, yet Key still gives the last pair while Entry fails.
    EXPECT_FALSE(shim->MoveNext());
    EXPECT_EQ(shim->Key(), Boxed(1));
    EXPECT_EQ(FailureOf([&] { shim->Entry(); }).message, "Current is not valid");
    // Changing the map makes Entry report "out of sync" in place of the invalid position it
    // reported a moment ago, so the generation is tested before the position. Value still reads
    // the old pair.
    m.Add(2, 20);
    EXPECT_EQ(FailureOf([&] { shim->Entry(); }).message, "out of sync");
    EXPECT_EQ(shim->Value(), Boxed(10));
}

TEST(MapRoleEnumeratorTest, WrappedCopiesAreIndependent) {
    Map<std::int32_t, std::shared_ptr<Row>> m;
    auto row = std::make_shared<Row>();
    m.Add(1, row);
    m.Add(2, nullptr);
    MapPairCollection<std::int32_t, std::shared_ptr<Row>> pairs(m);
    auto a = pairs.GetEnumerator();
    auto b = pairs.GetEnumerator();
    EXPECT_EQ(FailureOf([&] { a->Current(); }).message, "Current is not valid");
    ASSERT_TRUE(a->MoveNext());
    // a is moved twice and b once, so they must stand on keys 2 and 1; a shared position would
    // give both the same key.
    ASSERT_TRUE(a->MoveNext());
    ASSERT_TRUE(b->MoveNext());
    EXPECT_EQ(a->TypedCurrent().Key, 2);
    EXPECT_EQ(b->TypedCurrent().Key, 1);
    auto pair = b->Current().As<KeyValuePair<std::int32_t, std::shared_ptr<Row>>>();
    EXPECT_EQ(pair.Value, row);
    // Crosses from the typed role to the entry role of the same object. entries owns nothing and
    // must not be used after b is gone.
    auto* entries = dynamic_cast<IDictionaryEnumerator*>(b.get());
    ASSERT_NE(entries, nullptr);
    EXPECT_EQ(entries->Value().As<std::shared_ptr<Row>>(), row);  // the object itself, not a copy
    EXPECT_EQ(entries->Key(), Boxed(1));
    // Disposing b must not reach a, which has passed both pairs and simply returns false below.
    b->Dispose();
    EXPECT_THROW(b->MoveNext(), engine::ObjectDisposedError);
    EXPECT_FALSE(a->MoveNext());

    MapValuesRole<std::int32_t, std::shared_ptr<Row>> values(m);
    auto v = values.GetTypedEnumerator();
    EXPECT_EQ(FailureOf([&] { v->Current(); }).message, "Current is not valid");
    ASSERT_TRUE(v->MoveNext());
    EXPECT_EQ(v->TypedCurrent(), row);
    ASSERT_TRUE(v->MoveNext());
    EXPECT_TRUE(v->Current().IsNull());
    // Removing key 1 changes the generation, so even Reset fails instead of starting the walk
    // again.
    m.Remove(1);
    EXPECT_EQ(FailureOf([&] { v->Reset(); }).message, "out of sync");
}

}  // namespace MapRoles_test
