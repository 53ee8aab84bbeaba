#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/runtime/Boxed.h"
#include "foundation/StringBuilder.h"

// The game's own small text toolbox, a sibling of Common::StringUtils with one shared builder instead of a
// pool. Characters are UTF-16 code units. The shared builder is for the main thread only.
class StringUtils {
public:
    // The shared builder with its current content.
    static ::StringBuilder& StringBuilder();
    // The shared builder, cleared. Take the text out before other code can use it.
    static ::StringBuilder& NewStringBuilder();

    static void SplitFilename(std::string_view path, std::string& baseName, std::string& folder);
    // The last "." splits, and the extension keeps its dot: "a.b.c" gives "a.b" and ".c".
    static void SplitBaseFilename(std::string_view name, std::string& baseName, std::string& extension);
    static void SplitFullFilename(std::string_view path, std::string& baseName, std::string& extension,
                                  std::string& folder);
    static std::string StandardisePath(std::string_view path);
    static std::string StandardisePathWithoutSlash(std::string_view path);
    static std::int32_t CountOf(std::string_view text, char16_t ch);
    // The formatted text, or "" for a missing argument list or any formatting failure.
    static std::string SafeFormat(std::string_view format, std::optional<std::span<const engine::Boxed>> args);
    static std::string DecodeFromUtf8(std::string_view text);
    static std::string EncodingEscape(std::string_view text, std::int32_t startIndex = 0, std::int32_t endIndex = -1);
    // Clears the shared builder, appends the texts and returns its text.
    static std::string CombineString(std::span<const std::string> texts);
    static std::string WordToUnicode(std::string_view text);
    // As the kit's, but any failure reading a piece (a value past 32 bits too) ends the conversion.
    static std::string UnicodeToWord(std::string_view text);
    // The characters backwards; a surrogate pair stays together, a lone surrogate becomes U+FFFD.
    static std::string Reverse(std::string_view text);

    static void ResetStatics();
};
