#pragma once

#include <charconv>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace Common::NumberText {

// Number texts of the kit's file formats and scripts, read the same on every device: white space around
// is dropped, an optional sign, decimal digits, and for floats a '.' and an exponent. The process locale
// is never consulted. The whole text must be the number.
inline std::string_view TrimNumberText(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

template <class T>
bool Parse(std::string_view text, T& value) {
    static_assert(std::is_arithmetic_v<T>);
    std::string_view digits = TrimNumberText(text);
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') return false;
    }
    if (digits.empty()) return false;
    if constexpr (std::is_unsigned_v<T>) {
        if (digits.front() == '-') return false;
    }
    T parsed{};
    std::from_chars_result result{};
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars also takes "inf", "nan" and hex floats; a number text here is decimal only.
        for (char c : digits) {
            const bool decimal = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
            if (!decimal) return false;
        }
        result = std::from_chars(digits.data(), digits.data() + digits.size(), parsed, std::chars_format::general);
    } else {
        result = std::from_chars(digits.data(), digits.data() + digits.size(), parsed, 10);
    }
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) return false;
    value = parsed;
    return true;
}

}  // namespace Common::NumberText
