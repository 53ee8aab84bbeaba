#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/CfgVector2.h"
#include "engine/runtime/Errors.h"
#include "foundation/ByteBuffer.h"

// Where a JSON cell came from, for the warning about a cell of the wrong shape. Cheap to make: nothing
// is formatted unless a warning is written. The table name, when not given, is the one being loaded.
struct CellSite {
    std::string_view column;
    const std::int32_t* intKey = nullptr;
    const std::string* textKey = nullptr;
    std::string_view table;

    static CellSite Of(std::string_view column, const std::int32_t& key) { return CellSite{column, &key, nullptr, {}}; }
    static CellSite Of(std::string_view column, const std::string& key) { return CellSite{column, nullptr, &key, {}}; }
    // "t_battle row 7 column map_list".
    std::string Describe() const;
};

// The JSON cell parsers' one set of signatures: BeanExcel's own and the library-only ones (LibraryParsers)
// take and give the same. A non-array element of ParseJsonLists gives an empty inner list; each innermost
// [x, y] of ParseCfgVector2Lists gives one point, an innermost value that is not an array none.
#define BEANEXCEL_JSON_CELL_PARSERS                                                                                   \
    static std::vector<std::int32_t> ParseJsonList(const std::string& text, const CellSite& site = {});               \
    static std::vector<std::vector<std::int32_t>> ParseJsonLists(const std::string& text, const CellSite& site = {}); \
    static std::vector<std::string> ParseStringJson(const std::string& text, const CellSite& site = {});              \
    static std::vector<std::vector<std::string>> ParseJsonStringLists(const std::string& text,                        \
                                                                      const CellSite& site = {});                     \
    static std::vector<std::vector<CfgVector2>> ParseCfgVector2Lists(const std::string& text,                         \
                                                                     const CellSite& site = {});

// Base of table rows, tables and resolved rows: the cell readers and writers of the table files and the
// JSON cell parsers. Readers read at the buffer's position and advance it; reading past the end is the
// buffer's "ByteBuffer越界" failure.
class BeanExcel {
public:
    virtual ~BeanExcel() = default;

    virtual bool WriteBuff(ByteBuffer& buffer) = 0;
    virtual bool ReadBuff(ByteBuffer& buffer) = 0;

    static std::int32_t ReadInt(ByteBuffer& buffer);
    // A count below 1 gives absent (""). A count past the bytes left is damaged data: TableDataError naming
    // the count's byte offset, with only the count word read.
    static std::string ReadString(ByteBuffer& buffer);
    static std::int64_t ReadLong(ByteBuffer& buffer);
    static std::int16_t ReadShort(ByteBuffer& buffer);
    static std::int8_t ReadSbyte(ByteBuffer& buffer);
    static std::uint8_t ReadByte(ByteBuffer& buffer);
    // A count, then that many bytes; a count of 0 or less gives an empty array.
    static std::vector<std::uint8_t> ReadBytes(ByteBuffer& buffer);

    static void WriteInt(ByteBuffer& buffer, std::int32_t value);
    // Absent text: a count of 0 and no bytes.
    static void WriteString(ByteBuffer& buffer, const std::string& value);
    static void WriteLong(ByteBuffer& buffer, std::int64_t value);
    static void WriteShort(ByteBuffer& buffer, std::int16_t value);
    static void WriteSbyte(ByteBuffer& buffer, std::int8_t value);
    static void WriteByte(ByteBuffer& buffer, std::uint8_t value);
    static void WriteBytes(ByteBuffer& buffer, const std::vector<std::uint8_t>& value);
    static bool WriteBean(ByteBuffer& buffer, BeanExcel& bean) { return bean.WriteBuff(buffer); }

    // JSON cell parsers. Absent text gives an empty list; text that is not JSON throws engine::FormatError
    // (which fails the table); a top level that is not an array gives an empty list and one warning line
    // naming `site`. Elements follow the number, float and text rules of JsonCell.
    BEANEXCEL_JSON_CELL_PARSERS
};

// Table data that cannot be read as it stands (a negative row count, a text running past the end). The
// containers put the row in front of the message, so the load's one error line names table, row and byte.
class TableDataError : public engine::FormatError {
public:
    explicit TableDataError(const std::string& message) : engine::FormatError(message) {}
};

class JsonCell;

namespace beanexcel {
// The cell parsed as a top-level array for the parsers and the tables' Init: none when the text is absent
// or (after the warning) not an array. Throws engine::FormatError on invalid JSON.
bool ParseArrayCell(const std::string& text, const CellSite& site, JsonCell& out);
// The first out.size() elements of a top-level array cell by the float rule (an element that is an array
// or is missing gives 0), with ParseArrayCell's warning and error; the table shapes are read in one pass.
void ParseLeadingFloats(const std::string& text, const CellSite& site, std::span<float> out);
// The same over JsonCell::ParseWithLibrary.
bool ParseArrayCellWithLibrary(const std::string& text, const CellSite& site, JsonCell& out);
// The inner lists of element 0 of a top-level array cell, read in one pass as ParseJsonLists reads a
// whole cell (the elements after it are only checked). False, with `out` untouched, for an absent cell,
// one whose element 0 is missing or not an array, and any text the single pass does not take: the caller
// then reads the cell's tree, with its warning or error.
bool ScanFirstElementLists(const std::string& text, std::vector<std::vector<std::int32_t>>& out);

// BeanExcel's JSON cell parsers through the JSON library's tree alone. The BeanExcel parsers read the
// shapes the tables write in one pass, straight into the result, and hand every other cell to these, so
// each rule (and each warning and error) is the library's.
struct LibraryParsers {
    BEANEXCEL_JSON_CELL_PARSERS
};
#undef BEANEXCEL_JSON_CELL_PARSERS
// The one warning line for a cell of the wrong shape.
void WarnCellShape(const CellSite& site, std::string_view what);
}  // namespace beanexcel
