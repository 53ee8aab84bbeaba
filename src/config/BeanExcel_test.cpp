/*
 * Pins the binary cell readers and writers to literal bytes, and the JSON cell parsers to literal
 * texts. The binary tests go through two helpers, one turning hex into a buffer to read and one
 * turning a written buffer back into hex, so expected values are spelled as file bytes. The JSON
 * tests call the public parsers, which may answer from the single pass or fall back to the library
 * tree; the expected lists hold for both routes. Each test builds its own buffers, and a console
 * capture has to exist before the parse whose warnings it counts.
 */
#include "config/BeanExcel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/JsonCell.h"
#include "config/TableLoadContext.h"
#include "engine/runtime/Errors.h"
#include "foundation/Hex.h"
#include "support/ConsoleCapture.h"

namespace BeanExcel_test {

using engine::LogKind;

ByteBuffer FromBytes(const char* hex) {
    const auto bytes = hex::FromHex(hex);
    return ByteBuffer::Wrap(bytes);
}

std::string Written(ByteBuffer& b) {
    // Flip makes the bytes written so far the unread ones, so this runs once, after the last
    // write.
    b.Flip();
    return hex::ToHex(b.Unread());
}

TEST(BeanExcelCellsTest, TextCellsAndTheCellAfterThem) {
    // Each case: the bytes, the text read first, then the int cell that must follow it.
    struct Case {
        const char* name;
        const char* bytes;
        std::string text;
        // Shows how far ReadString advanced: had it taken a byte too many or too few, this int
        // would not come out as 7.
        std::int32_t next;
    };
    // The count is in bytes, not characters: the last case announces 3 for a single character.
    // Counts 0 and -1 use up only their own four bytes.
    const Case cases[] = {
        {"text", "00 00 00 02 68 69 00 00 00 07", "hi", 7},
        {"count 0 reads absent", "00 00 00 00 00 00 00 07", "", 7},
        {"count -1 reads absent", "FF FF FF FF 00 00 00 07", "", 7},
        {"utf-8 bytes as they are", "00 00 00 03 E7 A1 AE 00 00 00 07", "\xE7\xA1\xAE", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteBuffer b = FromBytes(c.bytes);
        EXPECT_EQ(BeanExcel::ReadString(b), c.text);
        EXPECT_EQ(BeanExcel::ReadInt(b), c.next);
        EXPECT_EQ(b.Remain(), 0);
    }
}

// A count past the end once read as absent, and the bytes after the count were taken as the next cell, so
// a cut file loaded with shifted cells; it is damaged data now, named by the count's offset.
TEST(BeanExcelCellsTest, TextCountPastTheEndIsDamagedData) {
    struct Case {
        const char* name;
        const char* bytes;
        std::int32_t skip;
        const char* message;
    };
    // The bytes left are counted after the count word is read: in the first case 8 bytes less 4
    // leaves 4. The skip puts the position on the count, so the offset in the message equals it.
    const Case cases[] = {
        {"4 left of 10", "00 00 00 0A 00 00 00 07", 0, "text cell at byte 0 announces 10 bytes, 4 left"},
        {"nothing left", "00 00 00 00 00 00 00 01", 4, "text cell at byte 4 announces 1 bytes, 0 left"},
        {"largest count", "AA 7F FF FF FF 41", 1, "text cell at byte 1 announces 2147483647 bytes, 1 left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteBuffer b = FromBytes(c.bytes);
        b.Position(c.skip);
        try {
            BeanExcel::ReadString(b);
            ADD_FAILURE() << "read as a text";
        } catch (const TableDataError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(BeanExcelCellsTest, ReadersTakeBigEndianWidths) {
    // 26 bytes, used up exactly by the reads below in widths 4, 8, 2, 1, 1, 4+2 and 4. The two 80
    // bytes are the same bits read first signed, then unsigned.
    ByteBuffer b = FromBytes("FF FF FF FE 01 02 03 04 05 06 07 08 12 34 80 80 00 00 00 02 AB CD 00 00 00 00");
    EXPECT_EQ(BeanExcel::ReadInt(b), -2);
    EXPECT_EQ(BeanExcel::ReadLong(b), 0x0102030405060708LL);
    EXPECT_EQ(BeanExcel::ReadShort(b), 0x1234);
    EXPECT_EQ(BeanExcel::ReadSbyte(b), -128);
    EXPECT_EQ(BeanExcel::ReadByte(b), 0x80);
    EXPECT_EQ(BeanExcel::ReadBytes(b), (std::vector<std::uint8_t>{0xAB, 0xCD}));
    EXPECT_TRUE(BeanExcel::ReadBytes(b).empty());
    // Nothing is left here, so even the first byte of an int is past the end.
    EXPECT_THROW(BeanExcel::ReadInt(b), ByteBufferOverflowError);
}

TEST(BeanExcelCellsTest, ByteArrayCountPastTheEndFailsWithoutAllocating) {
    // A count of 2147483647 with 2 bytes left is refused before the vector is made. The error is
    // the buffer's own type, where ReadString throws TableDataError.
    ByteBuffer b = FromBytes("7F FF FF FF 01 02");
    EXPECT_THROW(BeanExcel::ReadBytes(b), ByteBufferOverflowError);
}

TEST(BeanExcelCellsTest, WritersGiveTheFileForm) {
    ByteBuffer b(4);
    BeanExcel::WriteInt(b, 258);
    BeanExcel::WriteString(b, "");
    BeanExcel::WriteString(b, "ab");
    BeanExcel::WriteLong(b, -1);
    BeanExcel::WriteShort(b, 2);
    BeanExcel::WriteSbyte(b, -1);
    BeanExcel::WriteByte(b, 7);
    BeanExcel::WriteBytes(b, {});
    BeanExcel::WriteBytes(b, {9});
    // An empty text and an empty byte array look alike, a zero count and nothing more; 258 is
    // 0x0102, high byte first.
    EXPECT_EQ(Written(b),
              "00 00 01 02 00 00 00 00 00 00 00 02 61 62 FF FF FF FF FF FF FF FF 00 02 FF 07 00 00 00 00 00 00 00 01 "
              "09");
}

TEST(BeanExcelJsonTest, IntegerLists) {
    struct Case {
        const char* text;
        std::vector<std::int32_t> list;
    };
    // A value that does not fit gives 0 rather than being clamped or wrapped: 2147483647 is kept,
    // 2147483648 is not. 1e2 gives 0 although it equals 100. Refused elements still take a place,
    // so later indexes do not shift.
    const Case cases[] = {
        {R"(["5",2.5,"x",7])", {5, 0, 0, 7}},
        {"[3000000000, 1e2, -12, \"-12\", 2147483647, -2147483648, 2147483648]",
         {0, 0, -12, -12, INT32_MAX, INT32_MIN, 0}},
        {R"([" 5", "+5", "5.0", true, null, [1], {"a":1}])", {0, 5, 0, 0, 0, 0, 0}},
        {"[]", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BeanExcel::ParseJsonList(c.text), c.list);
    }
}

TEST(BeanExcelJsonTest, NestedAndTextLists) {
    using IntLists = std::vector<std::vector<std::int32_t>>;
    using TextLists = std::vector<std::vector<std::string>>;
    EXPECT_EQ(BeanExcel::ParseJsonLists("[[1,2],3,[]]"), (IntLists{{1, 2}, {}, {}}));
    // The array [5] sits where an int is expected, so it counts as 0 and is not flattened into the
    // list.
    EXPECT_EQ(BeanExcel::ParseJsonLists("[[\"4\",{}],[[5]]]"), (IntLists{{4, 0}, {0}}));
    // Numbers read as text keep the spelling of the cell, so 1.50 does not become 1.5.
    EXPECT_EQ(BeanExcel::ParseJsonStringLists(R"([[1.50,"a"],[{}]])"), (TextLists{{"1.50", "a"}, {""}}));
    EXPECT_EQ(BeanExcel::ParseJsonStringLists(R"([["\u786e\n"], 5, [-0.0, 1E+3, [1]]])"),
              (TextLists{{"\xE7\xA1\xAE\n"}, {}, {"-0.0", "1E+3", ""}}));
    EXPECT_EQ(BeanExcel::ParseStringJson(R"(["a", 10, 2.50, [], null])"),
              (std::vector<std::string>{"a", "10", "2.50", "", ""}));
}

TEST(BeanExcelJsonTest, PointLists) {
    const auto lists = BeanExcel::ParseCfgVector2Lists("[[[1.5,2]],[]]");
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0], (std::vector<CfgVector2>{{1.5f, 2.0f}}));
    EXPECT_TRUE(lists[1].empty());
    // A one-element point takes 0 for y; text and out-of-range values give 0; a bare number is no point.
    const auto odd = BeanExcel::ParseCfgVector2Lists(R"([[[3], ["-0.25", "x"], 7, [1e39, 4]]])");
    ASSERT_EQ(odd.size(), 1u);
    // Four elements give three points: the bare 7 is dropped without a placeholder, so a point's
    // index can differ from its element's. 1e39 is beyond the float range.
    EXPECT_EQ(odd[0], (std::vector<CfgVector2>{{3.0f, 0.0f}, {-0.25f, 0.0f}, {0.0f, 4.0f}}));
}

TEST(BeanExcelJsonTest, AbsentTextGivesEmptyListsWithoutWarning) {
    engine::test::ConsoleCapture capture;
    EXPECT_TRUE(BeanExcel::ParseJsonList("").empty());
    EXPECT_TRUE(BeanExcel::ParseJsonLists("").empty());
    EXPECT_TRUE(BeanExcel::ParseStringJson("").empty());
    EXPECT_TRUE(BeanExcel::ParseJsonStringLists("").empty());
    EXPECT_TRUE(BeanExcel::ParseCfgVector2Lists("").empty());
    EXPECT_EQ(capture.Size(), 0u);
}

TEST(BeanExcelJsonTest, TopLevelThatIsNotAnArrayWarnsOnceNamingTheCell) {
    // All valid JSON, so none of them throws. The third is a string that holds array text and is
    // not parsed a second time; null is a value, unlike an empty cell.
    const char* texts[] = {R"({"a":1})", "5", "\"[1]\"", "null"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        engine::test::ConsoleCapture capture;
        // CellSite::Of leaves the table name empty, so Describe takes it from this context, which
        // must still be alive during the parse.
        TableLoadContext context("t_battle");
        // The site keeps a pointer to the key, so the key has to outlive the call.
        const std::int32_t key = 7;
        EXPECT_TRUE(BeanExcel::ParseJsonLists(text, CellSite::Of("map_list", key)).empty());
        ASSERT_EQ(capture.Size(), 1u);
        EXPECT_EQ(capture.Count(LogKind::Warning), 1);
        EXPECT_TRUE(capture.Contains("t_battle row 7 column map_list"));
    }
}

TEST(BeanExcelJsonTest, InvalidJsonFailsNamingTheCell) {
    const char* texts[] = {"[1,", "[1,]x", "abc", "[1] [2]", "[\"\\uZZZZ\"]"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const std::string key = "brul_x";
        try {
            // The table is given here, so no load context is needed; the text key takes the place
            // of the row number.
            BeanExcel::ParseJsonList(text, CellSite{"cost", nullptr, &key, "t_mall"});
            ADD_FAILURE() << "no failure";
        } catch (const engine::FormatError& e) {
            // Only the site prefix is compared, because the rest of the message comes from the
            // parser.
            EXPECT_NE(std::string(e.what()).find("t_mall row brul_x column cost"), std::string::npos) << e.what();
        }
    }
}

TEST(BeanExcelJsonTest, DeepNestingIsRefusedNotRecursedInto) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_THROW(BeanExcel::ParseJsonLists(deep), engine::FormatError);
    // Nesting of exactly kMaxDepth is still accepted; the outermost array holds one element, hence
    // a size of 1.
    const std::string ok = std::string(JsonCell::kMaxDepth, '[') + std::string(JsonCell::kMaxDepth, ']');
    EXPECT_EQ(BeanExcel::ParseJsonLists(ok).size(), 1u);
}

TEST(JsonCellTest, PastTheEndAndObjects) {
    const JsonCell cell = JsonCell::Parse(R"([[4], {"k": [1, 2]}, "9"])");
    ASSERT_EQ(cell.Size(), 3u);
    EXPECT_EQ(cell.At(0).At(0).AsInt(), 4);
    // Reading past the end gives a none cell instead of failing, and that converts to 0 or empty
    // text, so short rows need no size check.
    EXPECT_EQ(cell.At(0).At(1).AsInt(), 0);
    EXPECT_EQ(cell.At(0).At(1).AsText(), "");
    EXPECT_EQ(cell.At(1).GetKind(), JsonCell::Kind::Object);
    // An object keeps its kind but reports no elements, although its member holds an array.
    EXPECT_EQ(cell.At(1).Size(), 0u);
    EXPECT_EQ(cell.At(2).AsInt(), 9);
    EXPECT_FLOAT_EQ(cell.At(2).AsFloat(), 9.0f);
    EXPECT_TRUE(cell.At(99).IsNone());
}

}  // namespace BeanExcel_test
