/*
 * Tests DataTableEx through its public calls: removal by index, record kinds, reads and writes by
 * type, nested tables, key order and clearing. The tests build their own tables, so they can run
 * in any order. Several fetch a Value first and write later, by way of the table or of the handle,
 * to show that both reach the same object. The expected texts pin line breaks and tabs exactly.
 */
#include "foundation/kit/values/DataTableEx.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace DataTableEx_test {

using Common::DataTableEx;
using Type = DataTableEx::DataType;

// Four filled slots, 0 to 3 holding 10, 11, 12 and 13.
DataTableEx FourSlotsEx() {
    DataTableEx t;
    for (int i = 0; i < 4; ++i) t.Set(i, 10 + i);
    // The table has no copy, so returning it by value depends on its move constructor or on
    // elision.
    return t;
}

TEST(DataTableExTest, ARemovedSlotHoldsANilValueOfItsOwn) {
    DataTableEx t = FourSlotsEx();
    ASSERT_TRUE(t.Remove(1));
    ASSERT_TRUE(t.Remove(2));
    EXPECT_EQ(t.GetArrayCount(), 4);
    const auto two = t.GetValue(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->valueType(), Type::Nil);
    // If both removed slots shared one Nil object, the write through slot 1 further down would
    // also show in slot 2.
    EXPECT_NE(two, t.GetValue(1));
    // The slot is present, yet asking for Nil means "any kind but Nil", so the answer is false.
    EXPECT_FALSE(t.Contains(2, Type::Nil));
    EXPECT_EQ(t.Get<std::string>(2), "");
    // The leading line break opens the array part. Nil slots are skipped, but the others keep
    // their own indices.
    EXPECT_EQ(t.ToString(), "\n[0] = 10\n[3] = 13\n");

    // A write through the fetched Value changes that slot alone.
    t.GetValue(1)->Set(9);
    EXPECT_EQ(t.GetInteger(1), 9);
    EXPECT_EQ(t.GetValue(2)->valueType(), Type::Nil);
    EXPECT_TRUE(t.Set(2, 8));
    EXPECT_EQ(t.GetValue(2), two);  // written in place
    EXPECT_EQ(t.GetInteger(2), 8);

    // Absent: an empty slot or an index out of range.
    t.Set(6, 1);
    // Writing index 6 grew the count from 4 to 7, leaving slots 4 and 5 empty; 7 is the first
    // index out of range.
    EXPECT_EQ(t.GetValue(5), nullptr);
    EXPECT_EQ(t.GetValue(7), nullptr);
    EXPECT_EQ(t.GetValue(-1), nullptr);
    EXPECT_EQ(t.Get<std::string>(5), "");

    EXPECT_FALSE(t.Remove(7));
    EXPECT_THROW(t.Remove(-1), engine::ArgumentRangeError);
    EXPECT_FALSE(t.Set(-1, 1));
}

TEST(DataTableExTest, RecordsReadByTheirOwnKindOnly) {
    DataTableEx t;
    t.Set("n", 1);
    // Two different fallbacks: a present value of another kind gives the identity, an absent key
    // gives four zeros.
    EXPECT_EQ(t.Get<engine::Quaternion>("n"), engine::Quaternion::identity);
    EXPECT_EQ(t.Get<engine::Quaternion>("absent"), engine::Quaternion(0, 0, 0, 0));
    engine::Quaternion q;
    // A failed TryGet still overwrites its output.
    EXPECT_FALSE(t.TryGet("absent", q));
    EXPECT_EQ(q, engine::Quaternion(0, 0, 0, 0));

    t.Set("v", engine::Vector3(1, 2, 3));
    EXPECT_TRUE(t.Contains("v", Type::Vector3));
    EXPECT_FALSE(t.Contains("v", Type::Vector2));
    EXPECT_EQ(t.GetNumber("v"), 0.0);
    EXPECT_EQ(t.GetString("v"), "");
    EXPECT_EQ(t.Get<engine::Vector3>("v"), engine::Vector3(1, 2, 3));
    EXPECT_EQ(t.Get<engine::Vector2>("v"), engine::Vector2(0, 0));
    EXPECT_EQ(t.ToString(), "n = 1\nv = \n");

    t.Set("q", engine::Quaternion(0.5f, 0.5f, 0.5f, 0.5f));
    t.Set("c", engine::Color(0.25f, 0.5f, 0.75f, 1.0f));
    t.Set("c32", engine::Color32(1, 2, 3, 4));
    t.Set("v4", engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ(t.Get<engine::Quaternion>("q"), engine::Quaternion(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(t.Get<engine::Color>("c"), engine::Color(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(t.Get<engine::Color32>("c32"), engine::Color32(1, 2, 3, 4));
    // The two colour kinds do not convert into each other; a mismatch reads as zeros.
    EXPECT_EQ(t.Get<engine::Color32>("c"), engine::Color32(0, 0, 0, 0));
    EXPECT_EQ(t.Get<engine::Color>("c32"), engine::Color(0, 0, 0, 0));
    EXPECT_EQ(t.Get<engine::Vector4>("v4"), engine::Vector4(1, 2, 3, 4));
    EXPECT_TRUE(t.Contains("c", Type::Color4f));
    EXPECT_TRUE(t.Contains("c32", Type::Color32));
}

TEST(DataTableExTest, AWriteOverARecordChangesThatSameValue) {
    DataTableEx t;
    t.Set("p", engine::Vector2(3, 4));
    // The handle is taken before the overwrites, so it shows whether they replace the content or
    // the Value object.
    const auto fetched = t.GetValue("p");
    t.Set("p", 7);
    EXPECT_EQ(fetched->valueType(), Type::Integer);
    EXPECT_EQ(fetched->ToInteger(), 7);
    EXPECT_EQ(t.Get<engine::Vector2>("p"), engine::Vector2(0, 0));
    // The string sits in the variant and a record in the payload; SetRecord resets the variant,
    // which releases the string.
    t.Set("p", "text");
    t.Set("p", engine::Vector2(5, 6));
    EXPECT_EQ(fetched->valueType(), Type::Vector2);
    EXPECT_EQ(fetched->ToString(), "");  // the text did not stay behind
    EXPECT_EQ(t.GetValue("p"), fetched);
}

TEST(DataTableExTest, RegistryWritesAndReads) {
    DataTableEx t;
    t.Set("f", 0.1f);
    EXPECT_TRUE(t.Contains("f", Type::Double));
    // The float nearest to 0.1 is widened to double, so its rounding error becomes visible.
    EXPECT_EQ(t.GetNumber("f"), 0.10000000149011612);
    t.Set("u", std::numeric_limits<std::uint32_t>::max());
    // The 32 bits are kept as they are: 4294967295 reads as -1 when signed and comes back whole
    // when unsigned.
    EXPECT_EQ(t.GetInteger("u"), -1);
    EXPECT_EQ(t.Get<std::uint32_t>("u"), std::numeric_limits<std::uint32_t>::max());

    // No 64-bit kind here: a 64-bit integer is a caller's object.
    t.Set("wide", std::int64_t{5});
    EXPECT_TRUE(t.Contains("wide", Type::UserData));
    EXPECT_EQ(t.Get<std::int64_t>("wide"), 5);
    EXPECT_EQ(t.GetInteger("wide"), 0);
    EXPECT_EQ(t.GetString("wide"), "");
    // A caller's object must be read as the exact type stored, even where the other type has the
    // same size.
    EXPECT_THROW(t.Get<std::uint64_t>("wide"), engine::InvalidCastError);

    EXPECT_TRUE(t.Add("k", 1));
    EXPECT_FALSE(t.Add("k", 2));
    EXPECT_EQ(t.GetInteger("k"), 1);
    int n = 3;
    EXPECT_TRUE(t.TryGet("k", n));
    EXPECT_EQ(n, 1);
}

TEST(DataTableExTest, NestedTablesPrintAndCyclesAreRefused) {
    auto root = std::make_shared<DataTableEx>();
    auto sub = std::make_shared<DataTableEx>();
    root->Set("a", 1);
    sub->Set("x", true);
    sub->Set("pos", engine::Vector2(1, 1));
    root->Set("sub", sub);
    root->Set(0, 5);
    root->Set(1, "s");
    // After "pos = " the three line breaks end that line, close the nested table and open the
    // array part.
    EXPECT_EQ(root->ToString(), "a = 1\nsub:\n\tx = True\n\tpos = \n\n\n[0] = 5\n[1] = s\n");
    EXPECT_EQ(root->GetTable("sub"), sub);  // held by reference

    EXPECT_THROW(root->Set("self", root), engine::InvalidOperationError);
    // The root already holds sub, so this write would close a cycle through two tables. It is
    // refused before the array part grows.
    EXPECT_THROW(sub->Set(0, root), engine::InvalidOperationError);
    EXPECT_EQ(sub->GetArrayCount(), 0);

    // Closed behind the table's back: printing still ends.
    sub->GetValue("x")->Set(root);
    // Printing meets the root again while still inside it and writes "null" there instead of
    // descending.
    EXPECT_EQ(root->ToString(), "a = 1\nsub:\n\tx = null\n\tpos = \n\n\n[0] = 5\n[1] = s\n");
    // The two tables hold each other through shared pointers, so without this removal neither
    // would be freed.
    sub->Remove("x");
}

TEST(DataTableExTest, KeysAndClear) {
    DataTableEx t;
    EXPECT_TRUE(t.GetTableKeys().empty());
    t.Set("b", 1);
    t.Set("a", 2);
    t.Set(3, 1);
    // Keys come in the order they were added, not sorted, and the write at index 3 adds none.
    EXPECT_EQ(t.GetTableKeys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(t.Contains("a", Type::Nil));
    t.Clear();
    EXPECT_EQ(t.GetTableCount(), 0);
    EXPECT_EQ(t.GetArrayCount(), 0);
    EXPECT_EQ(t.ToString(), "");
}

}  // namespace DataTableEx_test
