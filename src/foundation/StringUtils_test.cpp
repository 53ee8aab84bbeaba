/*
 * Pins down the results of StringUtils through literal inputs: path splitting, escape conversion,
 * reversal, the shared builder and formatting. The builder outlives each test, so the builder test
 * starts by clearing it instead of relying on what ran before.
 */
#include "foundation/StringUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Errors.h"

namespace StringUtils_test {

TEST(StringUtilsTest, ExtensionsKeepTheirDot) {
    std::string base, ext, folder;
    StringUtils::SplitBaseFilename("a.b.c", base, ext);
    EXPECT_EQ(base, "a.b");
    EXPECT_EQ(ext, ".c");
    StringUtils::SplitBaseFilename("plain", base, ext);
    EXPECT_EQ(base, "plain");
    EXPECT_EQ(ext, "");
    StringUtils::SplitFullFilename("x/y/z.txt", base, ext, folder);
    EXPECT_EQ(folder, "x/y/");
    EXPECT_EQ(base, "z");
    EXPECT_EQ(ext, ".txt");
    // A backslash counts as a separator and comes back as a forward slash.
    StringUtils::SplitFilename("a\\b", base, folder);
    EXPECT_EQ(folder, "a/");
    EXPECT_EQ(StringUtils::StandardisePath("a\\b"), "a/b/");
    EXPECT_EQ(StringUtils::StandardisePathWithoutSlash("a//"), "a");
    EXPECT_EQ(StringUtils::CountOf("a/b/c", u'/'), 2);
}

TEST(StringUtilsTest, UnicodeToWordStopsOnAnyBadPiece) {
    // The second piece has nine hex digits, more than 32 bits hold, so only the "A" before it
    // survives.
    EXPECT_EQ(StringUtils::UnicodeToWord("\\u41\\u123456789"), "A");
    EXPECT_EQ(StringUtils::UnicodeToWord("\\u41\\uzz\\u42"), "A");
    EXPECT_EQ(StringUtils::UnicodeToWord("\\u41\\u42"), "AB");
    EXPECT_EQ(StringUtils::WordToUnicode("AB"), "\\u41\\u42");
}

TEST(StringUtilsTest, ReverseKeepsPairsTogether) {
    EXPECT_EQ(StringUtils::Reverse("abc"), "cba");
    EXPECT_EQ(StringUtils::Reverse(""), "");
    EXPECT_EQ(StringUtils::Reverse("a中😀b"), "b😀中a");
}

TEST(StringUtilsTest, SharedBuilderAndTheOtherForms) {
    ::StringBuilder& sb = StringUtils::NewStringBuilder();
    sb.Append("root/");
    EXPECT_EQ(&StringUtils::StringBuilder(), &sb);
    EXPECT_EQ(StringUtils::StringBuilder().Str(), "root/");  // not cleared
    EXPECT_EQ(StringUtils::NewStringBuilder().Length(), 0);

    const std::vector<std::string> parts = {"a", "", "b"};
    EXPECT_EQ(StringUtils::CombineString(parts), "ab");
    // CombineString dropped "root/" and left its own result behind in the builder.
    EXPECT_EQ(StringUtils::StringBuilder().Str(), "ab");

    EXPECT_EQ(StringUtils::SafeFormat("{0}", std::nullopt), "");
    // One argument is given, so index 1 has nothing to refer to.
    EXPECT_EQ(StringUtils::SafeFormat("{1}", std::vector<engine::Boxed>{engine::Boxed(1)}), "");
    EXPECT_EQ(StringUtils::SafeFormat("{0:D2}", std::vector<engine::Boxed>{engine::Boxed(1)}), "01");
    EXPECT_EQ(StringUtils::EncodingEscape("a\tb", 1), "\\tb");
    // The characters U+00C3 and U+00A9 are taken as the bytes C3 A9, the UTF-8 form of "é".
    EXPECT_EQ(StringUtils::DecodeFromUtf8("\u00C3\u00A9"), "é");
    EXPECT_THROW(StringUtils::DecodeFromUtf8(std::string(1025, 'x')), engine::ArgumentError);
}

}  // namespace StringUtils_test
