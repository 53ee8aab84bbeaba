/*
 * Path and text helpers of the updater, and a table from texts to numbers. Operations that count,
 * cut, escape or reverse characters turn UTF-8 into UTF-16 units, work on those and convert back,
 * so indexes and counts are not byte positions. The path splitters build on each other, first at
 * the last slash, then at the last dot. One static builder is shared without a lock, and text left
 * in it is lost at the next NewStringBuilder or CombineString.
 */
#include "updater/data/UpdaterStrings.h"

#include <algorithm>
#include <mutex>

#include "foundation/CompositeFormat.h"
#include "foundation/Utf16.h"
#include "updater/UpdaterServices.h"

namespace Quorvan::Update {
namespace {

std::string& SharedBuilder() {
    static std::string builder;
    return builder;
}

std::string ForwardSlashes(const std::string& text) {
    std::string out = text;
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

}  // namespace

// Hands out the same string object each time, emptied, so a reference kept from an earlier call
// sees its text vanish.
std::string& StringUtils::NewStringBuilder() {
    RegisterUpdaterStatics();
    SharedBuilder().clear();
    return SharedBuilder();
}

std::string& StringUtils::StringBuilder() {
    RegisterUpdaterStatics();
    return SharedBuilder();
}

void StringUtils::SplitFilename(const std::string& qualifiedName, std::string& baseName, std::string& path) {
    const std::string name = ForwardSlashes(qualifiedName);
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) {
        path.clear();
        baseName = qualifiedName;
        return;
    }
    // The slash stays with the path: "a\b\c.txt" gives "a/b/" and "c.txt", while "a/" gives an
    // empty base name.
    path = name.substr(0, slash + 1);
    baseName = name.substr(slash + 1);
}

void StringUtils::SplitBaseFilename(const std::string& fullName, std::string& baseName, std::string& extension) {
    // Only the last dot counts and it stays with the extension: "a.tar.gz" gives "a.tar" and
    // ".gz", and ".cfg" gives an empty base name.
    const std::size_t dot = fullName.rfind('.');
    if (dot == std::string::npos) {
        extension.clear();
        baseName = fullName;
        return;
    }
    extension = fullName.substr(dot);
    baseName = fullName.substr(0, dot);
}

void StringUtils::SplitFullFilename(const std::string& qualifiedName, std::string& baseName, std::string& extension,
                                    std::string& path) {
    std::string fullName;
    // The folder has to come off first. Otherwise a dot in it would be taken for the extension:
    // "v1.2/readme" would split into "v1" and ".2/readme".
    SplitFilename(qualifiedName, fullName, path);
    SplitBaseFilename(fullName, baseName, extension);
}

std::string StringUtils::StandardisePath(const std::string& init) {
    std::string path = ForwardSlashes(init);
    // An empty path stays empty; adding a slash would turn it into the root folder.
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

std::string StringUtils::StandardisePathWithoutSlash(const std::string& init) {
    std::string path = ForwardSlashes(init);
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}

std::int32_t StringUtils::CountOf(const std::string& str, char16_t what) {
    const std::u16string units = utf16::FromUtf8(str);
    return static_cast<std::int32_t>(std::count(units.begin(), units.end(), what));
}

std::string StringUtils::SafeFormat(const std::optional<std::string>& format, std::span<const engine::Boxed> args) {
    if (!format) return {};
    return ::TryFormat(*format, args).value_or(std::string());
}

std::string StringUtils::DecodeFromUtf8(const std::optional<std::string>& utf8String) {
    if (!utf8String) return {};
    const std::u16string units = utf16::FromUtf8(*utf8String);
    std::string bytes;
    const std::size_t count = std::min(units.size(), kScratchSize);
    // Undoes text whose UTF-8 bytes were each read as one character: U+00C3 U+00A9 becomes the
    // bytes C3 A9, which decode to U+00E9.
    for (std::size_t i = 0; i < count; ++i) bytes.push_back(static_cast<char>(units[i] & 0xFF));
    return utf16::ToUtf8(utf16::FromUtf8(bytes));
}

std::string StringUtils::EncodingEscape(const std::string& str, std::int32_t startIndex, std::int32_t endIndex) {
    if (str.empty()) return {};
    const std::u16string units = utf16::FromUtf8(str);
    const auto size = static_cast<std::int32_t>(units.size());
    const std::int32_t from = std::clamp(startIndex, 0, size);
    // A negative end means the end of the text. An end before the start gives an empty range: with
    // size 5, start 3 and end 1, `to` becomes 3 and nothing is copied.
    const std::int32_t to = endIndex < 0 ? size : std::clamp(endIndex, from, size);
    std::u16string out;
    for (std::int32_t i = from; i < to; ++i) {
        const char16_t c = units[static_cast<std::size_t>(i)];
        // Zero marks a character without an escape, so U+0000 itself is copied as it is.
        char16_t escaped = 0;
        switch (c) {
            case u'\a': escaped = u'a'; break;
            case u'\b': escaped = u'b'; break;
            case u'\t': escaped = u't'; break;
            case u'\n': escaped = u'n'; break;
            case u'\v': escaped = u'v'; break;
            case u'\f': escaped = u'f'; break;
            case u'\r': escaped = u'r'; break;
            case u'"': escaped = u'"'; break;
            case u'\'': escaped = u'\''; break;
            case u'\\': escaped = u'\\'; break;
            default: break;
        }
        if (escaped != 0) {
            out.push_back(u'\\');
            out.push_back(escaped);
        } else {
            out.push_back(c);
        }
    }
    return utf16::ToUtf8(out);
}

std::string StringUtils::CombineString(const std::vector<std::string>& strs) {
    std::string& builder = NewStringBuilder();
    for (const std::string& s : strs) builder += s;
    // Returns a copy, so the result outlasts the next use of the shared builder.
    return builder;
}

std::string StringUtils::WordToUnicode(const std::string& word) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (char16_t c : utf16::FromUtf8(word)) {
        std::string digits;
        unsigned value = c;
        do {
            digits.insert(digits.begin(), kHex[value & 0xF]);
            value >>= 4;
        } while (value != 0);
        out += "\\u" + digits;
    }
    return out;
}

std::string StringUtils::UnicodeToWord(const std::string& unicode) {
    std::string text;
    for (char c : unicode) {
        if (c != '\\') text.push_back(c);
    }
    std::vector<std::string> pieces;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find('u', from);
        pieces.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    std::u16string out;
    // Starts at 1 because piece 0 is the text before the first "u", which is dropped.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        // One to four hex digits always fit a UTF-16 unit and keep stoul from throwing. The first
        // piece that breaks this ends the decoding, and what was read before it is kept.
        if (piece.empty() || piece.size() > 4 ||
            piece.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
            break;
        }
        out.push_back(static_cast<char16_t>(std::stoul(piece, nullptr, 16)));
    }
    return utf16::ToUtf8(out);
}

std::string StringUtils::Reverse(const std::string& text) {
    std::u16string units = utf16::FromUtf8(text);
    std::reverse(units.begin(), units.end());
    return utf16::ToUtf8(units);
}

void StringUtils::ResetStatics() {
    SharedBuilder().clear();
    SharedBuilder().shrink_to_fit();
}

bool StringHashGen::GetValue(const std::string& s, std::uint32_t& value) const {
    if (auto it = values_.find(s); it != values_.end()) {
        value = it->second;
        return true;
    }
    // Zero can also be a reserved value, so only the returned bool tells a miss from a hit.
    value = 0;
    return false;
}

void StringHashGen::ReserveValue(const std::string& key, std::uint32_t value) {
    reserved_.insert(value);
    // Reserving a key again replaces its earlier value.
    values_[key] = value;
}

std::uint32_t StringHashGen::DefaultHashString(const std::string& s) {
    std::uint32_t h = 0;
    // Unsigned arithmetic makes the wrap well defined. For "a" (97), 97 * 193951 is 18813247, and
    // times 399283 it wraps to 4206868493.
    for (char16_t c : utf16::FromUtf8(s)) h = (h + static_cast<std::uint32_t>(c) * 193951u) * 399283u;
    return h;
}

}  // namespace Quorvan::Update
