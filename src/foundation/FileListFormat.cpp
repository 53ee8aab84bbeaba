/*
 * Reads a whole stream into memory and turns the bytes of a file list into a count, a total and
 * paths. Parse walks the data once, line by line, and uses out.count as its state: while it is 0
 * each non-empty line is a header candidate, and afterwards each one is a path. ReadAll reports
 * ordinary read failures through its error text, but lets the exception for an oversized file
 * reach the caller.
 */
#include "foundation/FileListFormat.h"

#include <charconv>
#include <cstdint>
#include <algorithm>
#include <exception>
#include <limits>

#include "engine/runtime/Errors.h"
#include "foundation/Utf16.h"

namespace {

bool FileListFormatIsLineEnd(std::uint8_t b) { return b == 10 || b == 13 || b == 0; }

std::string_view FileListFormatTrim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Text made of blanks alone gives an empty view, which the number reader turns into 0.
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

template <class T>
T FileListFormatReadNumber(std::string_view field) {
    std::string_view text = FileListFormatTrim(field);
    // from_chars takes a leading "-" but not a "+".
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this check "+-4" would lose its plus sign and be read as -4.
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return 0;
    }
    T value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // The whole field must be used up: " +8 " gives 8, but "8x" stops at the x and gives 0.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return 0;
    return value;
}

// There is one more field than there are commas, empty ones included, so fields[0] exists even for
// text without a comma. The fields are views into the text, which must outlive them.
std::vector<std::string_view> FileListFormatSplitCommas(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

}  // namespace

namespace filelistformat {

std::int32_t ReadInt32(std::string_view field) { return FileListFormatReadNumber<std::int32_t>(field); }
std::int64_t ReadInt64(std::string_view field) { return FileListFormatReadNumber<std::int64_t>(field); }

Parsed Parse(std::span<const std::uint8_t> data, OneFieldHeader oneField, std::string (*decode)(std::string_view)) {
    Parsed out;
    std::string line;
    line.reserve(100);
    std::size_t at = 0;
    while (at < data.size()) {
        while (at < data.size() && (data[at] == ' ' || data[at] == '\t')) ++at;
        line.clear();
        std::size_t bytes = 0;
        for (; at < data.size() && !FileListFormatIsLineEnd(data[at]); ++at) {
            // Counts source bytes, not the characters appended to the line, where a byte above 127
            // takes two. The 1024th byte passes and the 1025th throws.
            if (++bytes > kMaxLineBytes) {
                throw engine::FormatError("A file-list line is longer than 1024 bytes.");
            }
            // Each byte as one character, which the decoder turns back into UTF-8.
            utf16::AppendCodePoint(line, data[at] == '\\' ? U'/' : static_cast<char32_t>(data[at]));
        }
        while (at < data.size() && FileListFormatIsLineEnd(data[at])) ++at;
        if (bytes == 0) continue;

        std::string text = decode(line);
        // A header count of 0 leaves this state unchanged, so after "0,0" the next line is tried
        // as a header again and not stored as a path.
        if (out.count != 0) {
            out.paths.push_back(std::move(text));
            continue;
        }
        const std::vector<std::string_view> fields = FileListFormatSplitCommas(text);
        if (fields.size() >= 2) {
            out.count = ReadInt32(fields[0]);
            out.total = ReadInt64(fields[1]);
            if (out.count < 0) throw engine::ArgumentRangeError("capacity");
            // The count only sizes the list; what is left of the data bounds it, so a wild header cannot
            // reserve more than the paths could ever fill.
            out.paths = std::vector<std::string>();
            // For "2000000000,0\na\nb" three bytes remain after the header, so room for three
            // paths is reserved.
            out.paths.reserve(std::min<std::size_t>(static_cast<std::size_t>(out.count), data.size() - at));
        } else if (oneField == OneFieldHeader::ReadCount) {
            // A negative count is accepted here: "-2" is not 0, so the lines after it are stored
            // as paths.
            out.count = ReadInt32(fields[0]);
            out.total = 0;
        }
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> ReadAll(FileReadStream& stream, std::string& error) {
    std::int64_t length = 0;
    try {
        length = stream.Length();
        // Thrown inside the try block so that a negative length ends like a failed length query:
        // text in error, stream closed, no bytes.
        if (length < 0) throw engine::IoError("The file has no length", stream.Name());
    } catch (const std::exception& e) {
        error = e.what();
        stream.Close();
        return std::nullopt;
    }
    if (length > std::numeric_limits<std::int32_t>::max()) {
        // Outside both try blocks, so this one leaves the function with the stream still open;
        // ReadOpened closes it and passes the exception on.
        throw engine::IoError("The file is too long for a file list", stream.Name());
    }
    try {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
        std::size_t filled = 0;
        // Read may give less than asked for, so each pass continues behind what is filled. A
        // length of 0 skips the loop and returns an empty vector, which differs from none.
        while (filled < bytes.size()) {
            const std::size_t got = stream.Read(std::span<std::uint8_t>(bytes).subspan(filled));
            if (got == 0) throw engine::IoError("The file ended before its length", stream.Name());
            filled += got;
        }
        stream.SeekToStart();
        stream.Close();
        return bytes;
    } catch (const std::exception& e) {
        error = e.what();
        stream.Close();
        return std::nullopt;
    }
}

}  // namespace filelistformat
