/*
 * Checks the numeral table and its lookup function, first by hand-picked values at the boundaries,
 * then entry by entry. The Latin entries are compared with numerals built independently from the
 * number, so a typo in the long table cannot go unnoticed.
 */
#include "rewards/achievements/RomanNumerals.h"

#include <gtest/gtest.h>

#include <string>

namespace RomanNumerals_test {

// The numeral written out from its value, to check every Latin entry against.
std::string Latin(int n) {
    // Largest value first, with the subtractive pairs in sequence, so greedy subtraction gives the
    // standard form: 49 takes XL (9 left), then IX, making XLIX.
    static const std::pair<int, const char*> parts[] = {{100, "C"}, {90, "XC"}, {50, "L"}, {40, "XL"}, {10, "X"},
                                                        {9, "IX"},  {5, "V"},   {4, "IV"}, {1, "I"}};
    std::string out;
    for (const auto& [value, text] : parts) {
        while (n >= value) {
            out += text;
            n -= value;
        }
    }
    return out;
}

TEST(RomanNumeralsTest, NamedEntries) {
    struct Case {
        int n;
        const char* text;
    };
    // 12 and 13 sit on either side of the change of character set; 0, 101 and -3 fall outside the
    // table and come back as decimal digits.
    for (const Case& c : {Case{1, "\u2160"}, Case{4, "\u2163"}, Case{12, "\u216B"}, Case{13, "XIII"}, Case{14, "XIV"},
                          Case{49, "XLIX"}, Case{99, "XCIX"}, Case{100, "C"}, Case{0, "0"}, Case{101, "101"},
                          Case{-3, "-3"}}) {
        EXPECT_EQ(RomanNumeral(c.n), c.text) << c.n;
    }
}

TEST(RomanNumeralsTest, EveryEntryIsItsNumeral) {
    for (int n = 1; n <= 12; ++n) {
        // U+2160 + (n - 1) in UTF-8: E2 85 A0+.
        const std::string expected = {'\xE2', '\x85', static_cast<char>(0xA0 + n - 1)};
        EXPECT_EQ(RomanNumerals[n - 1], expected) << n;
    }
    for (int n = 13; n <= 100; ++n) EXPECT_EQ(RomanNumerals[n - 1], Latin(n)) << n;
}

}  // namespace RomanNumerals_test
