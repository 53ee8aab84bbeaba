#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Boxed.h"

namespace Quorvan::Update {

// The updater's own path and text toolbox. Characters are UTF-16 code units, as the game counts them. The
// builder-based operations share one builder: one thread at a time.
class StringUtils {
public:
    static constexpr std::size_t kScratchSize = 1024;

    static std::string& NewStringBuilder();
    static std::string& StringBuilder();
    static void SplitFilename(const std::string& qualifiedName, std::string& baseName, std::string& path);
    static void SplitBaseFilename(const std::string& fullName, std::string& baseName, std::string& extension);
    static void SplitFullFilename(const std::string& qualifiedName, std::string& baseName, std::string& extension,
                                  std::string& path);
    static std::string StandardisePath(const std::string& init);
    static std::string StandardisePathWithoutSlash(const std::string& init);
    static std::int32_t CountOf(const std::string& str, char16_t what);
    // "" when the format is missing or malformed.
    static std::string SafeFormat(const std::optional<std::string>& format, std::span<const engine::Boxed> args);
    // Each character's low byte taken as one byte, the bytes decoded as UTF-8; at most 1 024 characters.
    static std::string DecodeFromUtf8(const std::optional<std::string>& utf8String);
    static std::string EncodingEscape(const std::string& str, std::int32_t startIndex, std::int32_t endIndex);
    static std::string CombineString(const std::vector<std::string>& strs);
    static std::string WordToUnicode(const std::string& word);
    static std::string UnicodeToWord(const std::string& unicode);
    static std::string Reverse(const std::string& text);

    static void ResetStatics();
};

// Texts mapped to reserved 32-bit values.
class StringHashGen {
public:
    using HashString = std::function<std::uint32_t(const std::string&)>;

    StringHashGen(std::uint32_t mask = 0, HashString hash = nullptr) : mask_(mask), hash_(std::move(hash)) {}

    bool GetValue(const std::string& s, std::uint32_t& value) const;
    void ReserveValue(const std::string& key, std::uint32_t value);
    // h = (h + c * 193951) * 399283 over the UTF-16 code units, wrapping at 32 bits; 0 for "".
    static std::uint32_t DefaultHashString(const std::string& s);

private:
    std::uint32_t mask_;
    HashString hash_;
    std::set<std::uint32_t> reserved_;
    std::map<std::string, std::uint32_t> values_;
};

}  // namespace Quorvan::Update
