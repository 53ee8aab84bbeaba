/*
 * Tests DataTable in two ways: a list of small named checks run by one test, and separate tests
 * for key order, overwriting, the text form, deep copy, cycles and capacity. The checks and tests
 * build their own tables and share no changing state. Many keep a fetched Value across later
 * writes, since an overwrite must change that object and not replace it. Cycle tests also bypass
 * the table's own check by writing through a Value, and must then undo the cycle by hand.
 */
#include "foundation/kit/values/DataTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace DataTable_test {

using Common::DataTable;
using Type = DataTable::DataType;

// A caller's type the registry does not know.
struct DataTableCard {
    // The defaults matter: reading an absent key as this type is expected to equal a default-made
    // card.
    int id = 0;
    std::string name;
    bool operator==(const DataTableCard&) const = default;
};

// One named check. The name is put into the failure trace, so a failing line can be matched to its
// case.
struct DataTableEdge {
    const char* name;
    std::function<void()> check;
};

// The checks return void, which the ASSERT macros require. A fatal failure leaves only its own
// lambda, so the cases after it still run.
const std::vector<DataTableEdge> kDataTableEdges = {
    {"an integer at index 5 of a new table",
     [] {
         DataTable t;
         EXPECT_TRUE(t.Set(5, 42));
         EXPECT_EQ(t.GetArrayCount(), 6);
         // Growing to reach index 5 leaves slots 0 to 4 empty: they count towards the size but
         // read as absent, and as zero through GetInteger.
         for (int i = 0; i < 5; ++i) {
             EXPECT_EQ(t.GetValue(i), nullptr) << i;
             EXPECT_EQ(t.GetInteger(i), 0) << i;
             EXPECT_FALSE(t.Contains(i, Type::Nil)) << i;
         }
         EXPECT_EQ(t.ToString(), "\n[5] = 42\n");
     }},
    {"a write at -1",
     [] {
         DataTable t;
         // Set and Add both report a negative index by returning false, and neither creates slots.
         EXPECT_FALSE(t.Set(-1, 1));
         EXPECT_FALSE(t.Add(-1, 1));
         EXPECT_EQ(t.GetArrayCount(), 0);
         EXPECT_EQ(t.GetValue(-1), nullptr);
         EXPECT_FALSE(t.Contains(-1, Type::Nil));
     }},
    {"writing after removals",
     [] {
         DataTable t;
         for (int i = 0; i < 4; ++i) t.Set(i, i * 10);
         EXPECT_TRUE(t.Remove(1));
         EXPECT_TRUE(t.Remove(2));
         // Removal does not shift later slots down, so the count stays 4 and index 3 still holds
         // 30.
         EXPECT_EQ(t.GetArrayCount(), 4);
         EXPECT_TRUE(t.Set(1, 9));
         EXPECT_EQ(t.GetInteger(1), 9);
         EXPECT_EQ(t.GetValue(2), nullptr);  // slot 2 shared the default value with slot 1 until the write
         EXPECT_FALSE(t.Contains(2, Type::Nil));
         EXPECT_EQ(t.GetArrayCount(), 4);
         EXPECT_EQ(t.ToString(), "\n[0] = 0\n[1] = 9\n[3] = 30\n");
     }},
    {"removing at the count, and at a negative index",
     [] {
         DataTable t;
         EXPECT_FALSE(t.Remove(0));  // no array part
         t.Set(0, 1);
         t.Set(1, 2);
         // Index 2 equals the count, so it is the first one past the end.
         EXPECT_FALSE(t.Remove(2));
         // Caught by hand because the parameter name is checked too; the failure line after the
         // call catches the case where nothing is thrown.
         try {
             t.Remove(-1);
             ADD_FAILURE() << "a negative index must be refused";
         } catch (const engine::ArgumentRangeError& e) {
             EXPECT_EQ(e.ParamName(), "index");
         }
         EXPECT_EQ(t.GetInteger(0), 1);
     }},
    {"Add and Set under one key",
     [] {
         DataTable t;
         EXPECT_TRUE(t.Add("k", 1));
         EXPECT_FALSE(t.Add("k", 2));
         EXPECT_EQ(t.GetInteger("k"), 1);
         // Fetched before the overwrite: afterwards the handle must show 3 and still be the
         // table's own Value.
         const auto fetched = t.GetValue("k");
         t.Set("k", 3);
         EXPECT_EQ(t.GetInteger("k"), 3);
         EXPECT_EQ(fetched->ToInteger(), 3);
         EXPECT_EQ(t.GetValue("k"), fetched);
     }},
    {"Add twice at index 0",
     [] {
         DataTable t;
         EXPECT_TRUE(t.Add(0, 1));
         // By index, Add overwrites a filled slot and returns true, unlike Add by key, which
         // leaves the first value alone.
         EXPECT_TRUE(t.Add(0, 2));
         EXPECT_EQ(t.GetInteger(0), 2);
         EXPECT_EQ(t.GetArrayCount(), 1);
     }},
    {"texts read as numbers and Booleans",
     [] {
         DataTable t;
         t.Set("a", "12.5");
         t.Set("b", "TRUE");
         t.Set("c", "1");
         // The text "12.5" is not a whole number, so the integer read gives 0 instead of a
         // truncated 12, while the double read parses it.
         EXPECT_EQ(t.GetInteger("a"), 0);
         EXPECT_DOUBLE_EQ(t.GetNumber("a"), 12.5);
         // The word is accepted in upper case, but the text "1" does not count as true.
         EXPECT_TRUE(t.GetBoolean("b"));
         EXPECT_FALSE(t.GetBoolean("c"));
         EXPECT_TRUE(t.Contains("a", Type::String));
     }},
    {"doubles and a wide integer read as 32 bits",
     [] {
         DataTable t;
         t.Set("neg", -2.9);
         t.Set("big", 3e9);
         t.Set("nan", std::numeric_limits<double>::quiet_NaN());
         t.Set("wide", (std::int64_t{1} << 32) + 5);
         // Doubles are cut towards zero, so -2.9 gives -2. Above the 32-bit range they stop at the
         // maximum, so 3e9 gives 2147483647, and NaN gives 0.
         EXPECT_EQ(t.GetInteger("neg"), -2);
         EXPECT_EQ(t.GetInteger("big"), 2147483647);
         EXPECT_EQ(t.GetInteger("nan"), 0);
         // NaN does not compare equal to zero, so it reads as true although its integer read is 0.
         EXPECT_TRUE(t.GetBoolean("nan"));
         // A wide integer is not clamped like a double: it keeps its low 32 bits, so 4294967301
         // reads as 5.
         EXPECT_EQ(t.GetInteger("wide"), 5);
         EXPECT_EQ(t.Get<std::int64_t>("wide"), (std::int64_t{1} << 32) + 5);
     }},
    {"GetString of an integer, a Boolean and an absent key",
     [] {
         DataTable t;
         t.Set("n", 42);
         t.Set("b", true);
         EXPECT_EQ(t.GetString("n"), "42");
         EXPECT_EQ(t.GetString("b"), "True");
         EXPECT_EQ(t.GetString("none"), "");
         // The table has no slots at all, and reading by index still gives the empty text.
         EXPECT_EQ(t.GetString(3), "");
     }},
    {"Contains matches kinds exactly",
     [] {
         DataTable t;
         t.Set("w", std::int64_t{7});
         // Nil asks for any kind but Nil. Other arguments must match exactly, so a 64-bit 7 is not
         // an Integer even though it would fit.
         EXPECT_TRUE(t.Contains("w", Type::Nil));
         EXPECT_TRUE(t.Contains("w", Type::Int64));
         EXPECT_FALSE(t.Contains("w", Type::Integer));
         EXPECT_FALSE(t.Contains("x", Type::Nil));
     }},
    {"TryGet of a table type on an integer entry",
     [] {
         DataTable t;
         t.Set("k", 1);
         t.Set(0, 1);
         auto table = std::make_shared<DataTable>();
         // By key, a present entry of another kind still returns true, with a null table as the
         // result.
         EXPECT_TRUE(t.TryGet("k", table));
         EXPECT_EQ(table, nullptr);
         table = std::make_shared<DataTable>();
         // By index, the same mismatch returns false. The output is filled again beforehand to
         // show that the call resets it to null.
         EXPECT_FALSE(t.TryGet(0, table));
         EXPECT_EQ(table, nullptr);
         int n = 5;
         EXPECT_FALSE(t.TryGet("absent", n));
         EXPECT_EQ(n, 0);
         EXPECT_TRUE(t.TryGet(0, n));
         EXPECT_EQ(n, 1);
     }},
    {"all-ones unsigned 32 bits",
     [] {
         DataTable t;
         t.Set("u", std::numeric_limits<std::uint32_t>::max());
         EXPECT_TRUE(t.Contains("u", Type::Integer));
         // The bits are stored unchanged, so all ones read as -1 when signed and as the maximum
         // when unsigned. The 64-bit pair below behaves alike.
         EXPECT_EQ(t.GetInteger("u"), -1);
         EXPECT_EQ(t.Get<std::uint32_t>("u"), std::numeric_limits<std::uint32_t>::max());
         t.Set("u64", std::numeric_limits<std::uint64_t>::max());
         EXPECT_EQ(t.Get<std::int64_t>("u64"), -1);
         EXPECT_EQ(t.Get<std::uint64_t>("u64"), std::numeric_limits<std::uint64_t>::max());
     }},
    {"narrow readers keep the low bits",
     [] {
         DataTable t;
         t.Set("n", 0x1234ff80);
         // The low byte is 0x80, which is -128 signed and 128 unsigned. The low 16 bits are
         // 0xff80, which is -128 signed and 65408 unsigned.
         EXPECT_EQ(static_cast<int>(t.Get<std::int8_t>("n")), -128);
         EXPECT_EQ(static_cast<int>(t.Get<std::uint8_t>("n")), 0x80);
         EXPECT_EQ(t.Get<std::int16_t>("n"), -128);
         EXPECT_EQ(t.Get<std::uint16_t>("n"), 0xff80);
         EXPECT_EQ(static_cast<int>(t.Get<char16_t>("n")), 0xff80);
         t.Set("s8", std::int8_t{-3});
         EXPECT_EQ(t.GetInteger("s8"), -3);  // sign-extended
         t.Set("c", char16_t{0xfffe});
         EXPECT_EQ(t.GetInteger("c"), 0xfffe);  // zero-extended
         t.Set("f", 0.1f);
         EXPECT_TRUE(t.Contains("f", Type::Double));
         EXPECT_EQ(t.GetNumber("f"), 0.10000000149011612);
     }},
    {"empty and array-only tables print",
     [] {
         DataTable t;
         EXPECT_EQ(t.ToString(), "");
         t.SetArrayCapacity(3);
         EXPECT_EQ(t.ToString(), "");  // an array part with no slots prints nothing
         t.Set(0, "s");
         EXPECT_EQ(t.ToString(), "\n[0] = s\n");
     }},
    {"GetTableKeys",
     [] {
         DataTable t;
         // No value means that nothing was ever stored by key. Once a key has been written,
         // removing or clearing it leaves an empty list instead.
         EXPECT_FALSE(t.GetTableKeys().has_value());
         t.Set("only", 1);
         t.Remove("only");
         ASSERT_TRUE(t.GetTableKeys().has_value());
         EXPECT_TRUE(t.GetTableKeys()->empty());
         DataTable u;
         u.Set("a", 1);
         u.Set(0, 1);
         u.Clear();
         ASSERT_TRUE(u.GetTableKeys().has_value());
         EXPECT_TRUE(u.GetTableKeys()->empty());
         EXPECT_EQ(u.GetArrayCount(), 0);
     }},
    {"an unregistered struct",
     [] {
         DataTable t;
         const DataTableCard card{3, "knight"};
         // A type outside the registry is stored as a caller's object that carries its type.
         // Numeric reads of it give zero.
         t.Set("card", card);
         EXPECT_EQ(t.Get<DataTableCard>("card"), card);
         EXPECT_EQ(t.GetInteger("card"), 0);
         EXPECT_EQ(t.Get<double>("card"), 0.0);
         EXPECT_TRUE(t.Contains("card", Type::UserData));
         EXPECT_TRUE(t.GetUserData("card").Is<DataTableCard>());
         // The extra parentheses keep the comma between the template arguments from splitting the
         // macro's argument.
         EXPECT_THROW((t.Get<std::pair<int, int>>("card")), engine::InvalidCastError);
         t.Set("n", 1);
         EXPECT_THROW(t.Get<DataTableCard>("n"), engine::ArgumentNullError);  // no object to read
         EXPECT_EQ(t.Get<DataTableCard>("absent"), DataTableCard{});
     }},
};

TEST(DataTableTest, EdgeCases) {
    for (const auto& edge : kDataTableEdges) {
        SCOPED_TRACE(edge.name);
        edge.check();
    }
}

TEST(DataTableTest, KeysWalkInTheOrderTheyWereAddedAndAReAddedKeyGoesLast) {
    DataTable t;
    for (const char* key : {"c", "a", "b", "d"}) t.Set(key, 1);
    t.Set("a", 2);  // an overwrite keeps the place
    // Keys are listed in insertion order, not sorted.
    EXPECT_EQ(*t.GetTableKeys(), (std::vector<std::string>{"c", "a", "b", "d"}));
    t.Remove("a");
    t.Remove("b");
    t.Remove("c");  // holes now outnumber the entries: the part squeezes them out
    t.Set("a", 3);
    // Only "d" was left after the removals, so the new "a" is added behind it and does not return
    // to its old place. Lookups must still find both once the holes are gone.
    EXPECT_EQ(*t.GetTableKeys(), (std::vector<std::string>{"d", "a"}));
    EXPECT_EQ(t.GetTableCount(), 2);
    EXPECT_EQ(t.GetInteger("a"), 3);
    EXPECT_EQ(t.GetInteger("d"), 1);
    EXPECT_FALSE(t.Remove("b"));
}

TEST(DataTableTest, OverwriteOfAnotherKindDropsTheHeldText) {
    DataTable t;
    t.Set("k", "text");
    const auto v = t.GetValue("k");
    t.Set("k", 7);
    // The handle sees the new kind, and no trace of the old text shows in its printed form.
    EXPECT_EQ(v->valueType(), Type::Integer);
    EXPECT_EQ(v->ToString(), "7");
    // A write through the handle is a write to the table's entry; "again" is no number, so its
    // integer read is 0.
    v->Set(std::string("again"));
    EXPECT_EQ(t.GetString("k"), "again");
    EXPECT_EQ(t.GetInteger("k"), 0);
}

TEST(DataTableTest, TextFormGolden) {
    DataTable t;
    t.Set("a", 1);
    auto sub = std::make_shared<DataTable>();
    sub->Set("x", true);
    t.Set("sub", sub);
    t.Set(0, 5);
    t.Set(1, "s");
    // One line break closes the nested table and the next opens the array part, which gives the
    // blank lines before "[0] = 5".
    EXPECT_EQ(t.ToString(), "a = 1\nsub:\n\tx = True\n\n\n[0] = 5\n[1] = s\n");

    // Deeper levels indent by one tab each, tables in the array part print as "[i]:".
    auto inner = std::make_shared<DataTable>();
    inner->Set("deep", 2.5);
    inner->Set(0, std::int64_t{-9});
    sub->Set("inner", inner);
    DataTable root;
    root.Set(0, sub);
    // After "-9" the first line break ends the line, the second closes "inner" and the third
    // closes the table in slot 0.
    EXPECT_EQ(root.ToString(), "\n[0]:\n\tx = True\n\tinner:\n\t\tdeep = 2.5\n\n\t\t[0] = -9\n\n\n");
}

TEST(DataTableTest, DeepCopyIsIndependentOfTheSourcesNestedTables) {
    struct DataTableToken {
        int n = 1;
    };
    DataTable source;
    auto nested = std::make_shared<DataTable>();
    nested->Set("hp", 10);
    source.Set("nested", nested);
    source.Set("name", "hero");
    // A shared pointer to a type the registry does not know is held as a caller's object, so a
    // copy shares it where a nested table would be duplicated.
    source.Set("token", std::make_shared<DataTableToken>());
    // These three steps give the array each shape a copy must handle: slot 0 Nil after removal,
    // slot 1 never filled, slot 2 a table.
    source.Set(0, 1);
    source.Remove(0);
    source.Set(2, nested);

    DataTable copy(source);
    EXPECT_EQ(copy.ToString(), source.ToString());
    ASSERT_NE(copy.GetTable("nested"), nullptr);
    EXPECT_NE(copy.GetTable("nested"), nested);
    EXPECT_NE(copy.GetTable(2), copy.GetTable("nested"));  // each reference is copied on its own
    // Writing through the copy must not reach the source: its "hp" stays 10.
    copy.GetTable("nested")->Set("hp", 99);
    EXPECT_EQ(nested->GetInteger("hp"), 10);
    // Caller objects stay shared; the copy's array keeps its shape.
    EXPECT_EQ(copy.Get<std::shared_ptr<DataTableToken>>("token"), source.Get<std::shared_ptr<DataTableToken>>("token"));
    EXPECT_EQ(copy.GetArrayCount(), 3);
    EXPECT_EQ(copy.GetValue(0), nullptr);
    EXPECT_TRUE(copy.Set(0, 4));  // the copied Nil slot takes a write as the source's would
    EXPECT_EQ(copy.GetInteger(0), 4);
    EXPECT_EQ(source.GetValue(0), nullptr);

    // A Value copy copies its table too.
    const DataTable::Value value(*source.GetValue("nested"));
    EXPECT_NE(value.ToTable(), nested);
    EXPECT_EQ(value.ToTable()->GetInteger("hp"), 10);

    DataTable assigned;
    assigned.Set("old", 1);
    assigned = source;
    // Equal texts also show that assignment dropped the key "old" and did not merge the two
    // tables.
    EXPECT_EQ(assigned.ToString(), source.ToString());
}

TEST(DataTableTest, CyclesAreRefusedOnWriteAndSurvivedByCopyAndPrint) {
    auto a = std::make_shared<DataTable>();
    auto b = std::make_shared<DataTable>();
    a->Set("n", 1);

    EXPECT_THROW(a->Set("self", a), engine::InvalidOperationError);
    EXPECT_THROW(a->Set(0, a), engine::InvalidOperationError);
    EXPECT_THROW(a->Add("self", a), engine::InvalidOperationError);
    EXPECT_EQ(a->GetArrayCount(), 0);  // the refusal comes before the array part is made
    EXPECT_FALSE(a->Contains("self", Type::Nil));

    a->Set("b", b);
    // Caught by hand to check the message as well as the type.
    try {
        b->Set("a", a);
        ADD_FAILURE() << "the second write closes a cycle";
    } catch (const engine::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "table cycle");
    }
    EXPECT_EQ(b->GetTableCount(), 0);
    // Into a nested table of its own, two levels down.
    auto c = std::make_shared<DataTable>();
    b->Set(3, c);
    // The table a holds b and b holds c, so storing a in c would close a cycle of three. The check
    // has to follow nested tables to their full depth.
    EXPECT_THROW(c->Set("root", a), engine::InvalidOperationError);
    // The same table twice is no cycle.
    a->Set("again", c);

    // A cycle made through a fetched Value is not seen by the table: copy and print must still end.
    b->GetValue(3)->Set(a);
    // Slot 3 of b leads back to a, which is still being printed, so it shows "null". The table
    // under "again" is c, which is empty and prints only its heading and closing break.
    EXPECT_EQ(a->ToString(), "n = 1\nb:\n\n\t[3] = null\n\nagain:\n\n");
    DataTable target;
    target.Set("kept", 1);
    // A failed assignment leaves the target as it was, which the next line confirms.
    EXPECT_THROW(target = *a, engine::InvalidOperationError);
    EXPECT_EQ(target.ToString(), "kept = 1\n");
    // Braces are needed: with parentheses this statement would declare a pointer named b and copy
    // nothing.
    EXPECT_THROW(DataTable{*b}, engine::InvalidOperationError);

    // An object that is the table itself prints as "null" where it meets itself.
    auto d = std::make_shared<DataTable>();
    // Boxed as an object, the table passes the cycle check that refuses it as a nested table.
    d->Set("me", engine::Boxed(d));
    EXPECT_EQ(d->ToString(), "me = null\n");

    // The cycles hold their tables alive: break them.
    b->Remove(3);
    d->Clear();
}

TEST(DataTableTest, CapacityAndClearKeepCountsAndParts) {
    DataTable t;
    // Capacity is room only: the count comes from the writes that follow.
    t.SetArrayCapacity(16);
    t.Set(1, 1);
    t.ClearArray();
    EXPECT_EQ(t.GetArrayCount(), 0);
    t.Set("k", 1);
    t.ClearTable();
    EXPECT_EQ(t.GetTableCount(), 0);
    // Clearing empties the keyed part but keeps it, so the key list is present and empty.
    EXPECT_TRUE(t.GetTableKeys().has_value());
    t.Set(2, 3);
    t.SetArrayCapacity(1);  // below the capacity: only spare capacity goes
    // The write at index 2 made three slots, and asking for a capacity of 1 drops none of them.
    EXPECT_EQ(t.GetArrayCount(), 3);
    EXPECT_EQ(t.GetInteger(2), 3);
}

}  // namespace DataTable_test
