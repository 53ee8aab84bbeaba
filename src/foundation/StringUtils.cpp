/*
 * Forwards most text work to Common::StringUtils and stringutilsdetail, and does joining and
 * reversing itself. StringBuilder, NewStringBuilder, CombineString and ResetStatics all work on
 * one builder, so each of the last three discards whatever text another caller left in it. Text
 * needed later has to be copied out before any of them runs.
 */
#include "foundation/StringUtils.h"

#include <algorithm>

#include "foundation/Utf16.h"
#include "foundation/kit/StringUtils.h"

namespace {

::StringBuilder& Shared() {
    static ::StringBuilder builder;
    return builder;
}

}  // namespace

::StringBuilder& StringUtils::StringBuilder() { return Shared(); }

::StringBuilder& StringUtils::NewStringBuilder() { return Shared().Clear(); }

void StringUtils::SplitFilename(std::string_view path, std::string& baseName, std::string& folder) {
    Common::StringUtils::SplitFilename(path, baseName, folder);
}

void StringUtils::SplitBaseFilename(std::string_view name, std::string& baseName, std::string& extension) {
    stringutilsdetail::SplitBaseName(name, baseName, extension, true);
}

void StringUtils::SplitFullFilename(std::string_view path, std::string& baseName, std::string& extension,
                                    std::string& folder) {
    stringutilsdetail::SplitFullName(path, baseName, extension, folder, true);
}

std::string StringUtils::StandardisePath(std::string_view path) { return Common::StringUtils::StandardisePath(path); }

std::string StringUtils::StandardisePathWithoutSlash(std::string_view path) {
    return Common::StringUtils::StandardisePathWithoutSlash(path);
}

std::int32_t StringUtils::CountOf(std::string_view text, char16_t ch) { return Common::StringUtils::CountOf(text, ch); }

std::string StringUtils::SafeFormat(std::string_view format, std::optional<std::span<const engine::Boxed>> args) {
    return Common::StringUtils::SafeFormat(format, args);
}

std::string StringUtils::DecodeFromUtf8(std::string_view text) { return Common::StringUtils::DecodeFromUtf8(text); }

std::string StringUtils::EncodingEscape(std::string_view text, std::int32_t startIndex, std::int32_t endIndex) {
    return stringutilsdetail::EncodeEscape(text, startIndex, endIndex);
}

// The result leaves through ToString, while the joined text also stays in the shared builder until
// its next clear.
std::string StringUtils::CombineString(std::span<const std::string> texts) {
    ::StringBuilder& sb = NewStringBuilder();
    for (const std::string& t : texts) sb.Append(t);
    return sb.ToString();
}

std::string StringUtils::WordToUnicode(std::string_view text) { return Common::StringUtils::WordToUnicode(text); }

std::string StringUtils::UnicodeToWord(std::string_view text) { return stringutilsdetail::UnicodeToWord(text, true); }

std::string StringUtils::Reverse(std::string_view text) {
    // Reversal runs on UTF-16 units because reversing UTF-8 bytes would tear multi-byte characters
    // apart.
    std::u16string units = utf16::FromUtf8(text);
    std::reverse(units.begin(), units.end());
    // Reversed pairs read low-high; put each back in order.
    for (std::size_t i = 0; i + 1 < units.size(); ++i) {
        // "a😀" is 0061 D83D DE00; reversed it reads DE00 D83D 0061, and the swap gives D83D DE00
        // 0061.
        if (units[i] >= 0xDC00 && units[i] <= 0xDFFF && units[i + 1] >= 0xD800 && units[i + 1] <= 0xDBFF) {
            std::swap(units[i], units[i + 1]);
            // Steps past the restored pair; otherwise a lone high surrogate right after it would
            // be swapped with the pair's low half.
            ++i;
        }
    }
    return utf16::ToUtf8(units);
}

// Assigns into the existing object, so references handed out earlier still point to the shared
// builder.
void StringUtils::ResetStatics() { Shared() = ::StringBuilder(); }
