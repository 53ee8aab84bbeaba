#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Errors.h"
#include "foundation/FileReadStream.h"

// The file-list format that the game's and the kit's readers share: lines ended by LF, CR or NUL (runs of
// them and empty lines passed over), leading blanks skipped, "\" read as "/", a header "count,total", then
// one path per line.
namespace filelistformat {

// The longest line, in bytes after its leading blanks.
inline constexpr std::size_t kMaxLineBytes = 1024;

struct Parsed {
    std::int32_t count = 0;
    std::int64_t total = 0;
    std::vector<std::string> paths;
};

// How a header candidate without a comma is read: the game passes it over, the kit takes it as the count.
enum class OneFieldHeader { PassOver, ReadCount };

// `decode` turns the line's bytes, each as one character U+0000 to U+00FF, into the text. Throws
// engine::FormatError for a line past kMaxLineBytes and engine::ArgumentRangeError for a negative count in
// a two-field header.
Parsed Parse(std::span<const std::uint8_t> data, OneFieldHeader oneField, std::string (*decode)(std::string_view));

// A field trimmed of white space and read as a whole decimal number with an optional sign; 0 otherwise,
// overflow included.
std::int32_t ReadInt32(std::string_view field);
std::int64_t ReadInt64(std::string_view field);

// The stream's bytes, read until its length is reached; seeks back and closes it afterwards. engine::IoError
// for a length past 32 bits; none (with the failure's text in `error`) when a read fails or the stream ends
// early.
std::optional<std::vector<std::uint8_t>> ReadAll(FileReadStream& stream, std::string& error);

// A reader's ReadFromFile after the open: the bytes through `readBytes`, then `content` from
// `fromBinary`; true when both worked, and on false the content stays as it was. The stream is closed in
// every case. engine::IoError (a length past 32 bits) passes on; any other failure goes to `onFailure`.
template <class Content, class ReadBytes, class FromBinary, class OnFailure>
bool ReadOpened(FileReadStream& stream, Content& content, ReadBytes readBytes, FromBinary fromBinary,
                OnFailure onFailure) {
    try {
        std::optional<std::vector<std::uint8_t>> bytes = readBytes(&stream);
        stream.Close();
        if (!bytes) return false;
        content = fromBinary(*bytes);
        return true;
    } catch (const engine::IoError&) {
        stream.Close();
        throw;
    } catch (const std::exception& e) {
        stream.Close();
        onFailure(e);
        return false;
    }
}

}  // namespace filelistformat
