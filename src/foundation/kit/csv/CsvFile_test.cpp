/*
 * Checks the CSV reader and writer against lines held in memory and files in a temporary folder.
 * Tables pin how single lines split into fields, and written rows are read back to show which ones
 * survive the round trip. Further tests cover reuse of one row, the different line ends,
 * appending, and text in another encoding.
 */
#include "foundation/kit/csv/CsvFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"
#include "foundation/kit/io/MemoryStream.h"
#include "support/TempFolder.h"

namespace CsvFile_test {

using Common::CsvFile::CsvFileReader;
using Common::CsvFile::CsvFileWriter;
using Common::CsvFile::CsvRow;
using Fields = std::vector<std::string>;

// Writing leaves the stream at its end, so it is moved back to 0 for the reader to find the text.
std::unique_ptr<Common::MemoryStream> CsvInput(const std::string& text) {
    auto stream = std::make_unique<Common::MemoryStream>();
    stream->Write(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    stream->Position(0);
    return stream;
}

// Copies just the fields, leaving LineText out of the comparison.
Fields AsFields(const CsvRow& row) { return Fields(row.begin(), row.end()); }

TEST(CsvFileReadTest, LinesParseIntoFields) {
    struct Case {
        const char* line;
        Fields fields;
    };
    // Besides plain splitting, the lines cover a trailing comma that adds no field, text dropped
    // after a closing quote ("ab"cd gives ab), a quote that is never closed and spaces that are
    // kept.
    const Case cases[] = {
        {"a,,b", {"a", "", "b"}},
        {",", {""}},
        {"a,b,", {"a", "b"}},
        {",a", {"", "a"}},
        {"\"x,y\",z", {"x,y", "z"}},
        {"\"a\"\"b\"", {"a\"b"}},
        {"\"ab\"cd,e", {"ab", "e"}},
        {"a\"b,c", {"a\"b", "c"}},
        {"\"ab", {"ab"}},
        {"\"\"", {""}},
        {"  a , b  ", {"  a ", " b  "}},
    };
    for (const Case& c : cases) {
        CsvFileReader reader(CsvInput(std::string(c.line) + "\n"));
        CsvRow row;
        EXPECT_TRUE(reader.ReadRow(row)) << c.line;
        EXPECT_EQ(AsFields(row), c.fields) << c.line;
        EXPECT_EQ(row.LineText, std::string(c.line));
    }
}

TEST(CsvFileReadTest, RowsAreReusedAndLineEndsAndTheMarkAreHandled) {
    // Mixes CR LF, a lone CR and a lone LF, each of which ends a line; the two LFs in a row make
    // the empty line.
    CsvFileReader reader(CsvInput("\xEF\xBB\xBFh1,h2\r\n1,2,3,4,5\r3,4,5\n\n6\r\n"));
    CsvRow row;
    ASSERT_TRUE(reader.ReadRow(row));
    EXPECT_EQ(AsFields(row), (Fields{"h1", "h2"}));  // the byte-order mark is not part of the first field
    ASSERT_TRUE(reader.ReadRow(row));
    EXPECT_EQ(row.size(), 5u);
    // Going from five fields to three must not move the strings, so the address of the first one
    // stays the same.
    const std::string* first = &row[0];
    ASSERT_TRUE(reader.ReadRow(row));
    EXPECT_EQ(AsFields(row), (Fields{"3", "4", "5"}));
    EXPECT_EQ(&row[0], first);  // overwritten in place
    CsvRow five;
    five.assign({"a", "b", "c", "d", "e"});
    EXPECT_FALSE(reader.ReadRow(five));  // the empty line
    EXPECT_EQ(five.size(), 5u);
    ASSERT_TRUE(reader.ReadRow(row));
    EXPECT_EQ(AsFields(row), (Fields{"6"}));
    // At the end of the input LineText is cleared while the fields of the last row stay.
    EXPECT_FALSE(reader.ReadRow(row));
    EXPECT_FALSE(row.LineText.has_value());
    EXPECT_EQ(AsFields(row), (Fields{"6"}));
    EXPECT_THROW(CsvRow(-1), engine::ArgumentRangeError);
}

TEST(CsvFileWriteTest, RowsWriteAndReadBack) {
    struct Case {
        Fields fields;
        const char* line;
        Fields readBack;  // what reading the line gives; empty when the read answers false
    };
    const Case cases[] = {
        {{"a", "b,c", "say \"hi\""}, "a,\"b,c\",\"say \"\"hi\"\"\"", {"a", "b,c", "say \"hi\""}},
        {{"a", "b", ""}, "a,b,\"\"", {"a", "b", ""}},
        {{""}, "\"\"", {""}},
        {{}, "", {}},
        {{" pad ", "x "}, " pad ,x ", {" pad ", "x "}},
        {{"", "a"}, ",a", {"", "a"}},
    };
    for (const Case& c : cases) {
        auto out = std::make_unique<Common::MemoryStream>();
        // The writer takes over the stream, so this plain pointer is valid just as long as the
        // writer lives.
        Common::MemoryStream* bytes = out.get();
        CsvFileWriter writer(std::move(out));
        CsvRow row;
        row.assign(c.fields.begin(), c.fields.end());
        writer.WriteRow(row);
        // Text may still be buffered in the writer, so it is flushed before the bytes are
        // inspected.
        writer.Flush();
        const std::string written(bytes->Bytes().begin(), bytes->Bytes().end());
        EXPECT_EQ(written, std::string(c.line) + "\n");
        EXPECT_EQ(row.LineText, std::string(c.line));
        CsvFileReader reader(CsvInput(written));
        CsvRow back;
        // A row without fields writes an empty line, which reads as false, whereas a row with one
        // empty field writes a quoted pair and comes back.
        EXPECT_EQ(reader.ReadRow(back), !c.readBack.empty()) << c.line;
        EXPECT_EQ(AsFields(back), c.readBack) << c.line;
    }
}

TEST(CsvFileWriteTest, ALineBreakInAFieldSplitsTheRowOnReading) {
    engine::test::TempFolder folder;
    const std::string path = folder / "rows.csv";
    {
        // The block ends the writer's life, which closes the file before it is opened again.
        CsvFileWriter writer(path);
        CsvRow row;
        row.assign({"one\ntwo", "three"});
        writer.WriteRow(row);
    }
    {
        // Opened for appending, so "four" follows the first row instead of replacing it.
        CsvFileWriter writer(path, true);
        CsvRow row;
        row.assign({"four"});
        writer.WriteRow(row);
    }
    CsvFileReader reader(path);
    CsvRow row;
    ASSERT_TRUE(reader.ReadRow(row));
    // Two rows were written but three are read: the break inside "one\ntwo" is stored unquoted and
    // ends the line there.
    EXPECT_EQ(AsFields(row), (Fields{"one"}));
    ASSERT_TRUE(reader.ReadRow(row));
    EXPECT_EQ(AsFields(row), (Fields{"two", "three"}));
    ASSERT_TRUE(reader.ReadRow(row));
    EXPECT_EQ(AsFields(row), (Fields{"four"}));
}

TEST(CsvFileReadTest, OtherEncodingsGoThroughAConverter) {
    engine::test::TempFolder folder;
    const std::string path = folder / "latin1.csv";
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // The single byte E9 is é in ISO-8859-1 and must arrive as the two UTF-8 bytes C3 A9. The
        // quoted comma shows that fields are split correctly after the conversion.
        const char bytes[] = "caf\xE9,\"a,b\"\n";
        std::fwrite(bytes, 1, std::strlen(bytes), f);
        std::fclose(f);
    }
    CsvFileReader reader(path, "ISO-8859-1");
    CsvRow row;
    ASSERT_TRUE(reader.ReadRow(row));
    EXPECT_EQ(AsFields(row), (Fields{"caf\xC3\xA9", "a,b"}));
    EXPECT_FALSE(reader.ReadRow(row));
}

}  // namespace CsvFile_test
