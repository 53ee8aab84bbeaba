/*
 * Pins the binary record format to exact bytes and checks that reading undoes writing. Writers
 * append to a local byte vector, and a reader over the same vector then takes the values back in
 * the order they were written, since the format carries no tags or types. The later tests cover
 * the limits: counts too large to read back, which must log one error and leave the output
 * untouched, and inputs that end too early, which must throw.
 */
#include "net/MessageSerializer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/console/ConsoleHub.h"
#include "support/ConsoleCapture.h"

namespace MessageSerializer_test {

using Bytes = std::vector<std::uint8_t>;

TEST(MessageSerializerTest, ValuesAreLittleEndianAndReadBack) {
    Bytes out;
    BinaryWriter w(out);
    MessageSerializer::Write_Boolean(w, true);
    MessageSerializer::Write_Int16(w, -2);
    MessageSerializer::Write_Int32(w, 0x01020304);
    MessageSerializer::Write_UInt64(w, 0x1122334455667788ULL);
    MessageSerializer::Write_Single(w, 1.5f);
    // By value: 01 for true, FE FF for -2, then the four and eight bytes of the integers reversed,
    // and 00 00 C0 3F for 1.5f, whose bits are 0x3FC00000.
    EXPECT_EQ(out, (Bytes{0x01, 0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22,
                          0x11, 0x00, 0x00, 0xC0, 0x3F}));
    BinaryReader r(out);
    EXPECT_TRUE(MessageSerializer::Read_Boolean(r));
    EXPECT_EQ(MessageSerializer::Read_Int16(r), -2);
    EXPECT_EQ(MessageSerializer::Read_Int32(r), 0x01020304);
    EXPECT_EQ(MessageSerializer::Read_UInt64(r), 0x1122334455667788ULL);
    EXPECT_EQ(MessageSerializer::Read_Single(r), 1.5f);
    // All 19 bytes (1 + 2 + 4 + 8 + 4) are consumed, so no value was read with a wrong width.
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(MessageSerializerTest, CountedAndFixedFormsWriteTheirGoldenBytes) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*write)(BinaryWriter&);
        Bytes bytes;
    };
    // None and an empty list produce the same two zero bytes, so a reader cannot tell them apart.
    // In the list of texts the outer count 2 is followed by each text with its own count, the
    // empty one being just 00 00.
    const Case cases[] = {
        {"list of none", [](BinaryWriter& w) { MessageSerializer::WriteList_Int32(w, std::nullopt); }, {0x00, 0x00}},
        {"empty list", [](BinaryWriter& w) { MessageSerializer::WriteList_Int32(w, std::vector<std::int32_t>{}); },
         {0x00, 0x00}},
        {"list of two",
         [](BinaryWriter& w) { MessageSerializer::WriteList_Int32(w, std::vector<std::int32_t>{1, -1}); },
         {0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"empty text", [](BinaryWriter& w) { MessageSerializer::Write_String(w, ""); }, {0x00, 0x00}},
        {"text", [](BinaryWriter& w) { MessageSerializer::Write_String(w, "ab"); }, {0x02, 0x00, 'a', 'b'}},
        {"fixed text padded", [](BinaryWriter& w) { MessageSerializer::Write_StringFixSize(w, "abc", 8); },
         {'a', 'b', 'c', 0, 0, 0, 0, 0}},
        {"fixed text cut", [](BinaryWriter& w) { MessageSerializer::Write_StringFixSize(w, "abcdef", 2); },
         {'a', 'b'}},
        {"fixed size 0 writes nothing", [](BinaryWriter& w) { MessageSerializer::Write_BytesFixSize(w, {1, 2}, 0); },
         {}},
        {"fixed size 65535 is the array's length",
         [](BinaryWriter& w) { MessageSerializer::Write_BytesFixSize(w, {1, 2, 3}, 65535); }, {1, 2, 3}},
        {"bytes", [](BinaryWriter& w) { MessageSerializer::Write_Bytes(w, {9}); }, {0x01, 0x00, 0x09}},
        {"list of texts",
         [](BinaryWriter& w) { MessageSerializer::WriteList_String(w, std::vector<std::string>{"a", ""}); },
         {0x02, 0x00, 0x01, 0x00, 'a', 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        Bytes out;
        BinaryWriter w(out);
        c.write(w);
        EXPECT_EQ(out, c.bytes) << c.name;
    }
}

TEST(MessageSerializerTest, ReadsGiveBackWhatWasWrittenAndNoneForAnEmptyCount) {
    const Bytes zeroCount{0x00, 0x00};
    {
        BinaryReader r(zeroCount);
        // An empty list does not survive a round trip as an empty list: it comes back as none.
        EXPECT_EQ(MessageSerializer::ReadList_Int32(r), std::nullopt);
    }
    {
        BinaryReader r(zeroCount);
        EXPECT_EQ(MessageSerializer::Read_String(r), "");
    }
    // As a signed 16-bit count this is -1, which a list takes as none.
    const Bytes negativeCount{0xFF, 0xFF};
    {
        BinaryReader r(negativeCount);
        EXPECT_EQ(MessageSerializer::ReadList_String(r), std::nullopt);
    }
    const Bytes padded{'a', 'b', 'c', 0, 0, 0, 0, 0};
    {
        BinaryReader r(padded);
        EXPECT_EQ(MessageSerializer::Read_StringFixSize(r, 8), "abc");
        EXPECT_EQ(r.Remaining(), 0u);
    }
    {
        BinaryReader r(padded);
        EXPECT_EQ(MessageSerializer::Read_BytesFixSize(r, 0), std::nullopt);
        // Starts at 'a', which shows that the read of length 0 above consumed nothing.
        EXPECT_EQ(MessageSerializer::Read_BytesFixSize(r, 2), (Bytes{'a', 'b'}));
    }
    // Two lists of different types back to back: the second reads correctly only if the first
    // consumed exactly its 9 bytes, 2 for the list count, 3 for "x" and 4 for "yz".
    Bytes out;
    BinaryWriter w(out);
    MessageSerializer::WriteList_String(w, std::vector<std::string>{"x", "yz"});
    MessageSerializer::WriteList_UInt16(w, std::vector<std::uint16_t>{7});
    BinaryReader r(out);
    EXPECT_EQ(MessageSerializer::ReadList_String(r), (std::vector<std::string>{"x", "yz"}));
    EXPECT_EQ(MessageSerializer::ReadList_UInt16(r), (std::vector<std::uint16_t>{7}));
}

TEST(MessageSerializerTest, ACountTheReaderCannotReadBackFailsWithOneErrorAndWritesNothing) {
    engine::test::ConsoleCapture capture;
    // The leading byte shows that a refused write also leaves earlier output alone, which an empty
    // vector could not show.
    Bytes out{0xAA};
    BinaryWriter w(out);
    EXPECT_FALSE(MessageSerializer::Write_String(w, std::string(40000, 'x')));
    EXPECT_EQ(out, Bytes{0xAA});
    EXPECT_EQ(capture.Count(engine::LogKind::Error), 1);
    EXPECT_TRUE(capture.Contains("40000"));

    // Drops the first error so that the count below covers only the two list writes.
    capture.Clear();
    // 32768 is one above the largest allowed count.
    EXPECT_FALSE(MessageSerializer::WriteList_Byte(w, std::vector<std::uint8_t>(32768, 1)));
    // A list whose element is too long takes its count back out too.
    EXPECT_FALSE(MessageSerializer::WriteList_Bytes(w, std::vector<Bytes>{Bytes{1}, Bytes(40000, 2)}));
    EXPECT_EQ(out, Bytes{0xAA});
    // One error for each call: in the second, Write_Bytes logs the long element and WriteList
    // takes the list back without a line of its own.
    EXPECT_EQ(capture.Count(engine::LogKind::Error), 2);

    // The largest readable count still goes through.
    EXPECT_TRUE(MessageSerializer::Write_String(w, std::string(32767, 'y')));
    BinaryReader r(out);
    // The marker has to be read first, as the text was appended after it.
    EXPECT_EQ(MessageSerializer::Read_Byte(r), 0xAA);
    EXPECT_EQ(MessageSerializer::Read_String(r).size(), 32767u);
}

TEST(MessageSerializerTest, AReadPastTheEndFails) {
    struct Case {
        const char* name;
        Bytes input;
        void (*read)(BinaryReader&);
    };
    // The short list fails midway: its count promises two values, the first takes the four bytes
    // present and the second finds none. The negative count has no missing bytes; it throws from
    // the explicit check in Read_Bytes.
    const Case cases[] = {
        {"int32 of 3 bytes", {1, 2, 3}, [](BinaryReader& r) { MessageSerializer::Read_Int32(r); }},
        {"empty boolean", {}, [](BinaryReader& r) { MessageSerializer::Read_Boolean(r); }},
        {"text shorter than its count", {0x05, 0x00, 'a'}, [](BinaryReader& r) { MessageSerializer::Read_String(r); }},
        {"list shorter than its count", {0x02, 0x00, 1, 0, 0, 0},
         [](BinaryReader& r) { MessageSerializer::ReadList_Int32(r); }},
        {"fixed text past the end", {'a'}, [](BinaryReader& r) { MessageSerializer::Read_StringFixSize(r, 4); }},
        {"negative byte count", {0xFF, 0xFF}, [](BinaryReader& r) { MessageSerializer::Read_Bytes(r); }},
    };
    for (const Case& c : cases) {
        // A new reader for each case, because a failed read can leave the position past a count
        // already consumed.
        BinaryReader r(c.input);
        EXPECT_THROW(c.read(r), MessageSerializerError) << c.name;
    }
}

}  // namespace MessageSerializer_test
