/*
 * Checks the byte layout of mixed writes, the cursor through the matching reads, and the
 * replacement of invalid UTF-8.
 */
#include "foundation/ByteArray.h"

#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"
#include "foundation/Hex.h"

namespace ByteArray_test {

TEST(ByteArrayTest, WritesAppendAndReadsAdvance) {
    ByteArray a;
    a.WriteByte(0x10);
    a.WriteBoolean(true);
    a.WriteInt(-2);
    a.WriteUTFBytes("é!");
    const std::uint8_t slice[] = {1, 2, 3, 4};
    // Offset 1 and length 2 pick the values 2 and 3.
    a.WriteBytes(slice, 1, 2);
    EXPECT_EQ(hex::ToHex(a.Buffer()), "10 01 FF FF FF FE C3 A9 21 02 03");
    EXPECT_EQ(a.Length(), 11);

    EXPECT_EQ(a.ReadByte(), 0x10);
    EXPECT_TRUE(a.ReadBoolean());
    EXPECT_EQ(a.ReadInt(), -2);
    EXPECT_EQ(a.ReadUTFBytes(3), "é!");
    EXPECT_EQ(a.ReadUTFBytes(0), "");
    EXPECT_EQ(a.Postion(), 9);
    EXPECT_EQ(ByteArray::ReadInt(a.Buffer(), 2), -2);

    // Two of the 11 bytes are left, too few for an int, and the cursor must stay at 9.
    EXPECT_THROW(a.ReadInt(), engine::IndexRangeError);
    EXPECT_EQ(a.Postion(), 9);
    // 8 + 4 is 12, one past the 11 bytes held.
    EXPECT_THROW(ByteArray::ReadInt(a.Buffer(), 8), engine::IndexRangeError);
    a.clean();
    EXPECT_EQ(a.Length(), 0);
    EXPECT_EQ(a.Postion(), 0);
}

TEST(ByteArrayTest, InvalidUtf8ReadsAsReplacement) {
    ByteArray a(hex::FromHex("61 FF 62"));
    EXPECT_EQ(a.ReadUTFBytes(3), "a\xEF\xBF\xBD" "b");
}

}  // namespace ByteArray_test
