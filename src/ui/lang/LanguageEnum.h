#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The client languages; no member has the value 0.
enum class LanguageEnum : std::int32_t {
    Language_CN = 1,
    Language_EN = 2,
    Language_FR = 3,
    Language_DE = 4,
    Language_RU = 5,
    Language_thailand = 6,
    Language_spanish = 7,
    Language_portuguese = 8,
    Language_ita = 9,
    Language_indonesia = 10,
    Language_tc = 11,
};

namespace languageenum {

inline constexpr std::array<std::string_view, 12> kMemberNames = {
    "",
    "Language_CN",
    "Language_EN",
    "Language_FR",
    "Language_DE",
    "Language_RU",
    "Language_thailand",
    "Language_spanish",
    "Language_portuguese",
    "Language_ita",
    "Language_indonesia",
    "Language_tc",
};

inline constexpr bool IsMember(std::int32_t value) { return value >= 1 && value <= 11; }

// The member's name ("Language_EN"); the number's text for a value outside the enumeration, as an
// enumeration value without a member prints.
inline std::string_view MemberName(LanguageEnum language, std::array<char, 12>& scratch) {
    const auto v = static_cast<std::int32_t>(language);
    if (IsMember(v)) return kMemberNames[static_cast<std::size_t>(v)];
    // Small and allocation-free: the value is at most 11 digits with its sign.
    auto u = v < 0 ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v);
    std::size_t pos = scratch.size();
    do {
        scratch[--pos] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0 && pos > 1);
    if (v < 0) scratch[--pos] = '-';
    return std::string_view(scratch.data() + pos, scratch.size() - pos);
}

}  // namespace languageenum
