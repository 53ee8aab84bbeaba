/*
 * Reads and writes comma-separated rows, one text line per row, on top of the text reader and
 * writer base classes. Reading splits a line in a single pass and overwrites the strings already
 * in the row, so one row can serve a whole file without new allocations for each field. Writing
 * quotes just what reading would otherwise split or lose. Line breaks inside a field are not
 * protected, so such a field comes back as several rows.
 */
#include "foundation/kit/csv/CsvFile.h"

#include "engine/runtime/Errors.h"

namespace Common::CsvFile {

CsvRow::CsvRow(std::int32_t capacity) {
    // Checked before the cast, which would turn -1 into a huge unsigned size.
    if (capacity < 0) throw engine::ArgumentRangeError("capacity", "Non-negative number required.");
    reserve(static_cast<std::size_t>(capacity));
}

CsvFileReader::CsvFileReader(std::unique_ptr<Stream> stream) : TextReader(std::move(stream)) {}
CsvFileReader::CsvFileReader(const std::string& filename) : TextReader(filename) {}
CsvFileReader::CsvFileReader(const std::string& filename, std::string_view encoding) : TextReader(filename, encoding) {}

bool CsvFileReader::ReadRow(CsvRow& row) {
    if (!row.LineText) row.LineText.emplace();
    std::string& line = *row.LineText;
    if (!ReadLine(line)) {
        row.LineText.reset();
        return false;
    }
    // LineText holds an empty string here but no value at the end of the input, which lets a
    // caller tell a blank line from the end.
    if (line.empty()) return false;

    std::size_t count = 0;
    std::size_t pos = 0;
    const std::size_t length = line.size();
    // A comma that ends the line leaves nothing to parse, so "a,b," gives two fields and "," gives
    // one empty field.
    while (pos < length) {
        if (count == row.size()) row.emplace_back();
        std::string& field = row[count];
        field.clear();
        // A quote counts as wrapping just at the very start of a field; in a"b it is ordinary
        // text.
        if (line[pos] == '"') {
            std::size_t scan = pos + 1;
            for (;;) {
                const std::size_t quote = line.find('"', scan);
                // No closing quote: the rest of the line, commas included, becomes the field.
                if (quote == std::string::npos) {
                    field.append(line, scan, std::string::npos);
                    pos = length;
                    break;
                }
                field.append(line, scan, quote - scan);
                // A doubled quote stands for one quote and the field goes on, so "a""b" yields
                // a"b.
                if (quote + 1 < length && line[quote + 1] == '"') {
                    field += '"';
                    scan = quote + 2;
                    continue;
                }
                pos = quote + 1;
                break;
            }
        } else {
            const std::size_t comma = line.find(',', pos);
            const std::size_t end = comma == std::string::npos ? length : comma;
            field.assign(line, pos, end - pos);
            pos = end;
        }
        ++count;
        // Past the next comma; anything between a closing quote and that comma is dropped.
        const std::size_t comma = pos < length ? line.find(',', pos) : std::string::npos;
        pos = comma == std::string::npos ? length : comma + 1;
    }
    // Drops entries left over from a longer previous row.
    row.resize(count);
    return !row.empty();
}

CsvFileWriter::CsvFileWriter(std::unique_ptr<Stream> stream) : TextWriter(std::move(stream)) {}
CsvFileWriter::CsvFileWriter(const std::string& filename) : TextWriter(filename, false) {}
CsvFileWriter::CsvFileWriter(const std::string& filename, bool append) : TextWriter(filename, append) {}

void CsvFileWriter::WriteRow(CsvRow& row) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const std::string& field = row[i];
        if (i > 0) line += ',';
        if (field.find_first_of("\",") != std::string::npos) {
            line += '"';
            for (char c : field) {
                if (c == '"') line += '"';
                line += c;
            }
            line += '"';
        } else if (field.empty() && i + 1 == row.size()) {
            // A bare empty last field would vanish on reading, as a trailing comma yields no field.
            line += "\"\"";
        } else {
            line += field;
        }
    }
    WriteLine(line);
    // Moved after the write because the line is no longer needed here.
    row.LineText = std::move(line);
}

}  // namespace Common::CsvFile
