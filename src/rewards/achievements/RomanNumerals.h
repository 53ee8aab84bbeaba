#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The tier numerals of the achievement rows: 1 to 12 as the single Roman numeral characters, 13 to 100 in
// Latin letters. Entry n - 1 is the numeral of n.
inline constexpr std::array<std::string_view, 100> RomanNumerals{
    "Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ", "Ⅺ", "Ⅻ", "XIII", "XIV", "XV", "XVI", "XVII",
    "XVIII", "XIX", "XX", "XXI", "XXII", "XXIII", "XXIV", "XXV", "XXVI", "XXVII", "XXVIII", "XXIX", "XXX",
    "XXXI", "XXXII", "XXXIII", "XXXIV", "XXXV", "XXXVI", "XXXVII", "XXXVIII", "XXXIX", "XL", "XLI", "XLII",
    "XLIII", "XLIV", "XLV", "XLVI", "XLVII", "XLVIII", "XLIX", "L", "LI", "LII", "LIII", "LIV", "LV", "LVI",
    "LVII", "LVIII", "LIX", "LX", "LXI", "LXII", "LXIII", "LXIV", "LXV", "LXVI", "LXVII", "LXVIII", "LXIX",
    "LXX", "LXXI", "LXXII", "LXXIII", "LXXIV", "LXXV", "LXXVI", "LXXVII", "LXXVIII", "LXXIX", "LXXX", "LXXXI",
    "LXXXII", "LXXXIII", "LXXXIV", "LXXXV", "LXXXVI", "LXXXVII", "LXXXVIII", "LXXXIX", "XC", "XCI", "XCII",
    "XCIII", "XCIV", "XCV", "XCVI", "XCVII", "XCVIII", "XCIX", "C"};

// The numeral of tier n; outside 1..100 the decimal digits, since the table has no entry for it.
inline std::string RomanNumeral(std::int32_t n) {
    if (n < 1 || n > static_cast<std::int32_t>(RomanNumerals.size())) return std::to_string(n);
    return std::string(RomanNumerals[static_cast<std::size_t>(n - 1)]);
}
