#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/kit/io/Stream.h"
#include "foundation/kit/io/TextReader.h"
#include "foundation/kit/io/TextWriter.h"

namespace Common::CsvFile {

// One line of comma-separated fields. LineText is the whole line last read into or written from the row,
// without its line end; none after a read at the end of the input.
class CsvRow : public std::vector<std::string> {
public:
    CsvRow() = default;
    // engine::ArgumentRangeError for a negative capacity.
    explicit CsvRow(std::int32_t capacity);

    std::optional<std::string> LineText;
};

// Parses each line of its text into a row. A field wrapped in double quotes may hold commas and doubled
// double quotes; a row is one line, so quoted fields never span lines.
class CsvFileReader : public TextReader {
public:
    explicit CsvFileReader(std::unique_ptr<Stream> stream);
    explicit CsvFileReader(const std::string& filename);
    CsvFileReader(const std::string& filename, std::string_view encoding);

    // The next line into `row`, reusing its entries. False at the end of the input or for an empty line,
    // the fields then left as they were.
    bool ReadRow(CsvRow& row);
};

// Writes rows as lines, quoting the fields that need it.
class CsvFileWriter : public TextWriter {
public:
    explicit CsvFileWriter(std::unique_ptr<Stream> stream);
    explicit CsvFileWriter(const std::string& filename);
    CsvFileWriter(const std::string& filename, bool append);

    // Writes `row` as one line and sets its LineText.
    void WriteRow(CsvRow& row);
};

}  // namespace Common::CsvFile
