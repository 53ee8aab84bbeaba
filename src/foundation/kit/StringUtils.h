#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/runtime/Boxed.h"
#include "foundation/CompositeFormat.h"
#include "foundation/StringBuilder.h"

namespace Common {

// The common kit's text toolbox. Characters are UTF-16 code units wherever texts are counted, indexed,
// compared or scanned. The builder pool and the lending ring are for the main thread only; everything
// else keeps no shared state and may run on any thread.
class StringUtils {
public:
    static constexpr std::int32_t GlobalStringBuilderPoolSize = 10;
    static constexpr std::int32_t MaxGlobalStringBuilderPoolSize = 40;
    static constexpr std::int32_t StringBuilderInitSize = 128;
    static constexpr std::int32_t StringBuilderMaxSize = 256;

    using CharEqualFunc = bool (*)(char16_t, char16_t);
    static const CharEqualFunc Char_Equal_Func;
    static const CharEqualFunc Char_Equal_IgnoreCase_Func;

    // A cleared builder lent from the ring: it circulates between the two pool queues and comes back,
    // cleared, when the ring reaches it again. Take the text out at once.
    static std::shared_ptr<StringBuilder> newStringBuilder();
    // A cleared builder that the caller owns and may give back.
    static std::shared_ptr<StringBuilder> AllocateStringBuilder();
    // Kept for reuse (cleared, cut back to 128 when above 256) unless the queue holds 40 already; null is
    // ignored.
    static void FreeStringBuilder(std::shared_ptr<StringBuilder> sb);

    // The formatted text, or "" for a missing argument list or any formatting failure.
    static std::string SafeFormat(std::string_view format, std::optional<std::span<const engine::Boxed>> args);
    template <class... A>
        requires(sizeof...(A) >= 1 && sizeof...(A) <= 3 && !formatdetail::kIsArgList<A...> &&
                 !(sizeof...(A) == 1 && (std::is_same_v<std::remove_cvref_t<A>, std::nullopt_t> && ...)))
    static std::string SafeFormat(std::string_view format, A&&... args) {
        return TryFormat(format, std::forward<A>(args)...).value_or(std::string());
    }

    // Backslashes become "/"; the last "/" splits into the base name after it and the folder up to and
    // including it.
    static void SplitFilename(std::string_view path, std::string& baseName, std::string& folder);
    // The last "." splits: the extension after it (without the dot).
    static void SplitBaseFilename(std::string_view name, std::string& baseName, std::string& extension);
    static void SplitFullFilename(std::string_view path, std::string& baseName, std::string& extension,
                                  std::string& folder);
    static std::string RemoveExtension(std::string_view name);
    // "/" separators and one "/" at the end; "" stays "".
    static std::string StandardisePath(std::string_view path);
    // "/" separators and no "/" at the end.
    static std::string StandardisePathWithoutSlash(std::string_view path);
    // `fullPath` relative to `workingDirectory`, with "\" separators; unchanged when the first components
    // differ.
    static std::string MakeRelativePath(std::string_view workingDirectory, std::string_view fullPath);
    // "{0} B", "{0:f2} KB", MB, GB; the 64-bit form also TB. The number is the whole quotient.
    static std::string FormatMemorySize(std::int32_t size);
    static std::string FormatMemorySize(std::int64_t size);

    // Each UTF-8 byte of the text as one character U+0000 to U+00FF; ArgumentError past 1024 bytes.
    static std::string EncodeToUtf8(std::string_view text);
    // The reverse: the low 8 bits of each character as UTF-8 bytes, decoded (malformed ones to U+FFFD);
    // ArgumentError past 1024 characters.
    static std::string DecodeFromUtf8(std::string_view text);
    // The ten backslash escapes replaced. Appends to `builder` when given (and returns its whole text),
    // else uses a ring builder.
    static std::string DecodeEscape(std::string_view text, StringBuilder* builder = nullptr);
    // The characters from `startIndex` up to `endIndex` (-1: the end) with the ten escapes written out.
    static std::string EncodeEscape(std::string_view text, std::int32_t startIndex = 0, std::int32_t endIndex = -1);
    static std::string CombineString(std::string_view a, std::string_view b);
    static std::string CombineString(std::string_view a, std::string_view b, std::string_view c);
    static std::string CombineString(std::string_view a, std::string_view b, std::string_view c, std::string_view d);
    static std::string CombineString(std::span<const std::string> texts);
    // "\u" and the lower-case hexadecimal code of each character.
    static std::string WordToUnicode(std::string_view text);
    // Backslashes removed, split at "u", the first piece passed over, each further piece read as
    // hexadecimal and appended as one character, until a piece that is not hexadecimal; OverflowError for
    // a piece past 32 bits. A surrogate pair stays together; a lone surrogate becomes U+FFFD.
    static std::string UnicodeToWord(std::string_view text);
    // The MD5 digest of the UTF-8 bytes in 32 upper-case hexadecimal digits.
    static std::string ConvertToMd5(std::string_view text);
    // Weighted lengths: characters 0 to 127 weigh 1, all others 2.
    static bool ValidStringLength(std::string_view text, std::int32_t minByte, std::int32_t maxByte);
    static std::int32_t ByteLength(std::string_view text);
    // Any character of 128 or more.
    static bool HasChinese(std::string_view text);
    // Adds unless the list is null, the text empty, or an equal text already in it.
    static void AddUniqueString(std::vector<std::string>* list, std::string_view text);
    // "*": any run; "?": one character or none; NUL ends a text.
    static bool MatchWildcard(std::string_view text, std::string_view pattern, bool ignoreCase = false);
    // 0-9, A-F, a-f; 15 for any other character.
    static std::int32_t HexToDecimal(char16_t ch);
    // RRGGBB from `offset`; grey for a negative offset or too few characters.
    static engine::Color ParseColor24(std::string_view text, std::int32_t offset = 0);
    // RRGGBBAA from `offset`.
    static engine::Color ParseColor32(std::string_view text, std::int32_t offset = 0);
    // ArgumentNullError for a null builder.
    static std::int32_t IndexOf(const StringBuilder* builder, char16_t ch, std::int32_t startIndex = 0);
    static std::int32_t CountOf(std::string_view text, char16_t ch);

    // The decimal text of `value`: 0 to 100 from a fixed table, every other number from a cache of recent
    // texts, locked around each use. Safe from any thread; short texts need no allocation on either path.
    static std::string IntToString(std::int32_t value);
    // Numbers the text cache holds now, for inspection.
    static std::int32_t Int2StringCacheCount();

    // The two pool queues' sizes and the current queue, for inspection.
    static std::array<std::size_t, 2> PoolQueueSizes();
    static std::int32_t PoolIndex();

    // The pool back to its ten fresh builders in queue 0.
    static void ResetStatics();

private:
    static bool _Char_Equal(char16_t a, char16_t b);
    static bool _Char_Equal_IgnoreCase(char16_t a, char16_t b);
};

}  // namespace Common

namespace stringutilsdetail {

// Shared by the kit's and the game's text utilities.
std::string UnicodeToWord(std::string_view text, bool stopOnOverflow);
std::string EncodeEscape(std::string_view text, std::int32_t startIndex, std::int32_t endIndex);
// Folder (through Common::StringUtils::SplitFilename), base name and extension; the extension keeps its
// dot when `keepDot` (the game's form) and loses it otherwise (the kit's).
void SplitFullName(std::string_view path, std::string& baseName, std::string& extension, std::string& folder,
                   bool keepDot);
void SplitBaseName(std::string_view name, std::string& baseName, std::string& extension, bool keepDot);

}  // namespace stringutilsdetail
