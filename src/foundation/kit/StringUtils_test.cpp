/*
 * Checks the text functions through literal inputs and expected results, with the emphasis on
 * edges: empty texts, limits, malformed input and characters beyond ASCII. Most tests call pure
 * functions and stand alone, and larger sets of cases run through small local tables. The builder
 * tests and the number tests differ, because they watch static state that outlives a call: the two
 * pool queues with their current index, and the cache of number texts. Both builder tests count on
 * a pool of ten builders in queue 0, so what ran before them matters. Expected texts are UTF-8
 * literals, while indexes and counts refer to UTF-16 units.
 */
#include "foundation/kit/StringUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"

namespace KitStringUtils_test {

using Common::StringUtils;
using engine::Boxed;

TEST(KitStringUtilsTest, SafeFormat) {
    const std::vector<Boxed> one = {Boxed(1)};
    // One argument fills index 0 only, so "{1}" has nothing to refer to and the failure comes back
    // as an empty text instead of an exception.
    EXPECT_EQ(StringUtils::SafeFormat("{1}", one), "");
    EXPECT_EQ(StringUtils::SafeFormat("{0:f2}", std::vector<Boxed>{Boxed(1.5)}), "1.50");
    // nullopt stands for a missing argument list. The template overload excludes it by its
    // constraint, so this call reaches the span overload.
    EXPECT_EQ(StringUtils::SafeFormat("{0}", std::nullopt), "");
    EXPECT_EQ(StringUtils::SafeFormat("{0}-{1}-{2}", 1, "b", 2.5), "1-b-2.5");
    EXPECT_EQ(StringUtils::SafeFormat("{0", 1), "");
}

TEST(KitStringUtilsTest, FileNamesAndPaths) {
    std::string base, folder, ext;
    StringUtils::SplitFilename("a\\b\\c.txt", base, folder);
    EXPECT_EQ(base, "c.txt");
    EXPECT_EQ(folder, "a/b/");
    StringUtils::SplitFilename("c.txt", base, folder);
    EXPECT_EQ(base, "c.txt");
    EXPECT_EQ(folder, "");
    // Only the last dot splits, so "archive.tar.gz" keeps ".tar" in its base name.
    StringUtils::SplitBaseFilename("archive.tar.gz", base, ext);
    EXPECT_EQ(base, "archive.tar");
    EXPECT_EQ(ext, "gz");
    StringUtils::SplitBaseFilename("README", base, ext);
    EXPECT_EQ(base, "README");
    EXPECT_EQ(ext, "");
    StringUtils::SplitFullFilename("x\\y/z.txt", base, ext, folder);
    EXPECT_EQ(folder, "x/y/");
    EXPECT_EQ(base, "z");
    EXPECT_EQ(ext, "txt");
    EXPECT_EQ(StringUtils::RemoveExtension("a.b.c"), "a.b");
    EXPECT_EQ(StringUtils::RemoveExtension("abc"), "abc");

    EXPECT_EQ(StringUtils::StandardisePath(""), "");
    EXPECT_EQ(StringUtils::StandardisePath("a\\b"), "a/b/");
    EXPECT_EQ(StringUtils::StandardisePath("a/"), "a/");
    // The whole run of trailing separators goes, not just one, and a path made only of separators
    // ends up empty.
    EXPECT_EQ(StringUtils::StandardisePathWithoutSlash("a///"), "a");
    EXPECT_EQ(StringUtils::StandardisePathWithoutSlash("\\\\"), "");

    struct Relative {
        const char* work;
        const char* full;
        const char* expected;
    };
    // Shared leading components drop out, each one left in the working directory becomes "..", and
    // the rest of the full path follows. For "c:/x/y" and "c:/x/z/f.txt", "c:" and "x" are shared,
    // "y" gives one step up, and "z\f.txt" remains.
    const Relative cases[] = {
        {"c:/x/y", "c:/x/z/f.txt", "..\\z\\f.txt"},
        {"c:/x", "d:/x/f", "d:/x/f"},
        {"c:/x", "c:/x/f", "f"},
        {"c:/x", "c:/x", ""},
        {"c:/a/b/c", "c:/a/d", "..\\..\\d"},
        {"c:/a/b/c", "c:/a", "..\\.."},  // an ancestor that is not a text prefix: only the steps up
    };
    for (const Relative& c : cases) EXPECT_EQ(StringUtils::MakeRelativePath(c.work, c.full), c.expected) << c.full;
}

TEST(KitStringUtilsTest, MemorySizes) {
    EXPECT_EQ(StringUtils::FormatMemorySize(1023), "1023 B");
    // A negative size stays in bytes, whatever unit its magnitude might suggest.
    EXPECT_EQ(StringUtils::FormatMemorySize(-5), "-5 B");
    EXPECT_EQ(StringUtils::FormatMemorySize(1024), "1.00 KB");
    // The division is whole before formatting: 1536 / 1024 gives 1, so the two decimals are zeros
    // and not "1.50".
    EXPECT_EQ(StringUtils::FormatMemorySize(1536), "1.00 KB");
    EXPECT_EQ(StringUtils::FormatMemorySize(3 << 20), "3.00 MB");
    EXPECT_EQ(StringUtils::FormatMemorySize(INT32_MAX), "1.00 GB");
    EXPECT_EQ(StringUtils::FormatMemorySize(std::int64_t{1} << 40), "1.00 TB");
    // One byte below a terabyte stays in the GB range, and its whole quotient by 2^30 is 1023.
    EXPECT_EQ(StringUtils::FormatMemorySize((std::int64_t{1} << 40) - 1), "1023.00 GB");
}

TEST(KitStringUtilsTest, ByteViews) {
    EXPECT_EQ(StringUtils::EncodeToUtf8(""), "");
    // The character U+4E2D takes the three UTF-8 bytes E4 B8 AD, and each byte comes back as a
    // character of its own.
    EXPECT_EQ(StringUtils::EncodeToUtf8("A中"), "A\u00E4\u00B8\u00AD");
    EXPECT_EQ(StringUtils::DecodeFromUtf8("A\u00E4\u00B8\u00AD"), "A中");
    EXPECT_EQ(StringUtils::DecodeFromUtf8(StringUtils::EncodeToUtf8("héllo 世界")), "héllo 世界");
    EXPECT_EQ(StringUtils::DecodeFromUtf8("\u00FF"), "\uFFFD");  // a malformed byte
    EXPECT_NO_THROW(StringUtils::EncodeToUtf8(std::string(1024, 'a')));
    EXPECT_THROW(StringUtils::EncodeToUtf8(std::string(1025, 'a')), engine::ArgumentError);
    // The limit counts bytes, not characters: 1022 letters plus one three-byte character are 1023
    // characters but 1025 bytes.
    EXPECT_THROW(StringUtils::EncodeToUtf8(std::string(1022, 'a') + "中"), engine::ArgumentError);  // 1025 bytes
    EXPECT_THROW(StringUtils::DecodeFromUtf8(std::string(1025, 'a')), engine::ArgumentError);
}

TEST(KitStringUtilsTest, Escapes) {
    struct Case {
        const char* decoded;
        const char* encoded;
    };
    const Case both[] = {
        {"\a\b\t\n\v\f\r", "\\a\\b\\t\\n\\v\\f\\r"},
        {"say \"hi\" it's \\", "say \\\"hi\\\" it\\'s \\\\"},
        {"中\t文", "中\\t文"},
    };
    for (const Case& c : both) {
        EXPECT_EQ(StringUtils::EncodeEscape(c.decoded), c.encoded);
        EXPECT_EQ(StringUtils::DecodeEscape(c.encoded), c.decoded);
    }
    // An unknown escape keeps its backslash, and so does a backslash at the end of the text.
    EXPECT_EQ(StringUtils::DecodeEscape("a\\qb"), "a\\qb");
    EXPECT_EQ(StringUtils::DecodeEscape("x\\"), "x\\");
    // The input is two backslashes and an "n". Decoding has to consume the pair as one escape and
    // leave the "n" alone; replacing escapes in separate passes could turn the remaining backslash
    // and "n" into a line break.
    EXPECT_EQ(StringUtils::DecodeEscape("\\\\n"), "\\n");
    // The end index is exclusive: 1 to 4 covers the tab, "b" and the quote.
    EXPECT_EQ(StringUtils::EncodeEscape("a\tb\"c", 1, 4), "\\tb\\\"");
    // Index 1 is the tab because the character before it counts as one UTF-16 unit, although it
    // fills three bytes in the input.
    EXPECT_EQ(StringUtils::EncodeEscape("中\t", 1), "\\t");
    EXPECT_THROW(StringUtils::EncodeEscape("ab", 0, 3), engine::ArgumentRangeError);

    StringBuilder given;
    given.Append("kept:");
    EXPECT_EQ(StringUtils::DecodeEscape("\\n", &given), "kept:\n");
}

TEST(KitStringUtilsTest, BackslashUTexts) {
    EXPECT_EQ(StringUtils::WordToUnicode("A中"), "\\u41\\u4e2d");
    // A character above U+FFFF is written as its two surrogates, one escape for each.
    EXPECT_EQ(StringUtils::WordToUnicode("😀"), "\\ud83d\\ude00");
    EXPECT_EQ(StringUtils::WordToUnicode(""), "");
    EXPECT_EQ(StringUtils::UnicodeToWord("\\u41\\u42"), "AB");
    EXPECT_EQ(StringUtils::UnicodeToWord("\\u41\\uzz\\u42"), "A");
    // Without backslashes the text splits at "u" into "lead", " 4e2d " and an empty piece. The
    // first is passed over, the second is read despite its spaces, and the empty one ends the
    // reading.
    EXPECT_EQ(StringUtils::UnicodeToWord("lead\\u 4e2d \\u"), "中");
    EXPECT_EQ(StringUtils::UnicodeToWord("\\ud83d\\ude00"), "😀");  // the pair stays together
    EXPECT_EQ(StringUtils::UnicodeToWord("\\ud83d!"), "");  // "d83d!" is not hexadecimal: stops at once
    EXPECT_EQ(StringUtils::UnicodeToWord("\\ud83d\\u41"), "\uFFFDA");
    // Hexadecimal 10041 fits in 32 bits but not in one character; cutting it to 16 bits leaves 41,
    // which is "A".
    EXPECT_EQ(StringUtils::UnicodeToWord("\\u10041"), "A");  // the low 16 bits
    // Nine hexadecimal digits exceed 32 bits. This throws, whereas a piece that is not hexadecimal
    // ends the reading quietly and keeps the text so far.
    EXPECT_THROW(StringUtils::UnicodeToWord("\\u41\\u123456789"), engine::OverflowError);
    // The "u" in "round" does no harm to the split, since it is encoded as its own code and
    // hexadecimal digits never contain a "u".
    EXPECT_EQ(StringUtils::UnicodeToWord(StringUtils::WordToUnicode("round 中 trip")), "round 中 trip");
}

TEST(KitStringUtilsTest, DigestLengthsAndLists) {
    EXPECT_EQ(StringUtils::ConvertToMd5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(StringUtils::ConvertToMd5(""), "D41D8CD98F00B204E9800998ECF8427E");
    // The weights are 1 for "a" and 2 for the other character, which gives 3 and not the four
    // bytes of the UTF-8 text. Both bounds of ValidStringLength are inclusive.
    EXPECT_EQ(StringUtils::ByteLength("a中"), 3);
    EXPECT_EQ(StringUtils::ByteLength(""), 0);
    EXPECT_TRUE(StringUtils::ValidStringLength("a中", 3, 3));
    EXPECT_FALSE(StringUtils::ValidStringLength("a中", 4, 9));
    EXPECT_TRUE(StringUtils::ValidStringLength("", 0, 0));
    // The test is for a code of 128 or more, so an accented Latin letter counts too.
    EXPECT_TRUE(StringUtils::HasChinese("é"));
    EXPECT_FALSE(StringUtils::HasChinese("plain"));
    EXPECT_EQ(StringUtils::CountOf("a中a中", u'中'), 2);

    std::vector<std::string> list = {"a"};
    StringUtils::AddUniqueString(&list, "a");
    StringUtils::AddUniqueString(&list, "");
    StringUtils::AddUniqueString(&list, "b");
    StringUtils::AddUniqueString(nullptr, "c");
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));

    StringBuilder sb;
    sb.Append("ab中b");
    EXPECT_EQ(StringUtils::IndexOf(&sb, u'b'), 1);
    // The result is an absolute index, not one relative to the start of the search.
    EXPECT_EQ(StringUtils::IndexOf(&sb, u'b', 2), 3);
    EXPECT_EQ(StringUtils::IndexOf(&sb, u'z'), -1);
    EXPECT_THROW(StringUtils::IndexOf(nullptr, u'b'), engine::ArgumentNullError);

    const std::vector<std::string> parts = {"x", "", "y"};
    EXPECT_EQ(StringUtils::CombineString(parts), "xy");
    EXPECT_EQ(StringUtils::CombineString("a", "b", "c", "d"), "abcd");
}

TEST(KitStringUtilsTest, Wildcards) {
    struct Case {
        // std::string with an explicit length, because some cases hold a NUL that a plain C string
        // would end at.
        std::string text;
        std::string pattern;
        bool ignoreCase;
        bool match;
    };
    // Matching covers the whole text, so "ab" does not match "abc". A NUL ends either side:
    // "abc\0def" counts as "abc", and a pattern of "ab\0zz" as "ab". The two long rows of "a"
    // offer many ways to share the text among the stars, which makes a matcher that retries every
    // split very slow.
    const Case cases[] = {
        {"abc", "a?c", false, true},
        {"ac", "a?c", false, true},
        {"abbc", "a?c", false, false},
        {"ABC", "a*", true, true},
        {"ABC", "a*", false, false},
        {"abc", "ab", false, false},
        {"ab", "abc", false, false},
        {"ab", "ab*?*", false, true},
        {"", "", false, true},
        {"", "*?", false, true},
        {"x", "", false, false},
        {"file.txt", "*.txt", false, true},
        {"file.txt", "*.TXT", true, true},
        {"file.txt.bak", "*.txt", false, false},
        {"aXbYc", "a*b*c", false, true},
        {std::string("abc\0def", 7), "abc", false, true},
        {"abc", std::string("ab\0zz", 5), false, false},
        {"abc", std::string("abc\0zz", 6), false, true},
        {"中文字", "中?字", false, true},
        {"ÄBC", "äbc", true, true},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "a*a*a*a*a*a*a*a*a*b", false, false},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "a*a?a*a*a*a*a*a*a*b", false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtils::MatchWildcard(c.text, c.pattern, c.ignoreCase), c.match)
            << c.text << " ~ " << c.pattern;
    }
    EXPECT_TRUE(StringUtils::Char_Equal_IgnoreCase_Func(u'A', u'a'));
    EXPECT_FALSE(StringUtils::Char_Equal_Func(u'A', u'a'));
}

TEST(KitStringUtilsTest, Colours) {
    EXPECT_EQ(StringUtils::HexToDecimal(u'g'), 15);
    EXPECT_EQ(StringUtils::HexToDecimal(u'b'), 11);
    EXPECT_EQ(StringUtils::HexToDecimal(u'7'), 7);
    const engine::Color orange = StringUtils::ParseColor24("ff8000");
    EXPECT_EQ(orange.r, 1.0f);
    // EXPECT_EQ compares floats exactly, so the expected value multiplies by the reciprocal;
    // 128.0f / 255.0f might round differently.
    EXPECT_EQ(orange.g, 128.0f * (1.0f / 255.0f));
    EXPECT_EQ(orange.b, 0.0f);
    EXPECT_EQ(orange.a, 1.0f);
    // Three digits are too few for RRGGBB, so the result is the opaque grey fallback, not a short
    // form of white.
    const engine::Color grey = StringUtils::ParseColor24("fff");
    EXPECT_EQ(grey.r, 0.5f);
    EXPECT_EQ(grey.a, 1.0f);
    EXPECT_EQ(StringUtils::ParseColor24("#00ff00", -1).g, 0.5f);
    // Offset 1 steps over the "#", so the digits start at the right place.
    EXPECT_EQ(StringUtils::ParseColor24("#00ff00", 1).g, 1.0f);
    const engine::Color translucent = StringUtils::ParseColor32("00000080");
    EXPECT_EQ(translucent.a, 128.0f * (1.0f / 255.0f));
    EXPECT_EQ(StringUtils::ParseColor32("0000008").r, 0.5f);
}

TEST(KitStringUtilsTest, BuilderPoolAndRing) {
    EXPECT_EQ(StringUtils::PoolQueueSizes(), (std::array<std::size_t, 2>{10, 0}));
    auto owned = StringUtils::AllocateStringBuilder();
    EXPECT_EQ(owned->Capacity(), 128);
    // Grows the builder past 256, the capacity above which giving it back cuts it to 128. The test
    // keeps its pointer, so it can see the pool's changes.
    owned->Append(std::string(1000, 'x'));
    EXPECT_GT(owned->Capacity(), 256);
    StringUtils::FreeStringBuilder(owned);
    EXPECT_EQ(owned->Capacity(), 128);
    EXPECT_EQ(owned->Length(), 0);
    StringUtils::FreeStringBuilder(nullptr);
    EXPECT_EQ(StringUtils::PoolQueueSizes()[0], 10u);

    // Ten builders are queued already, so thirty more reach the limit of 40 exactly.
    for (int i = 0; i < 30; ++i) StringUtils::FreeStringBuilder(std::make_shared<StringBuilder>(128));
    EXPECT_EQ(StringUtils::PoolQueueSizes()[0], 40u);
    StringUtils::FreeStringBuilder(std::make_shared<StringBuilder>(128));
    EXPECT_EQ(StringUtils::PoolQueueSizes()[0], 40u);  // the cap: not kept
}

TEST(KitStringUtilsTest, TheRingLendsTheSameBuilderAgainAfterTenRequests) {
    // Holding each lent builder keeps its address from being reused, so equal pointers really mean
    // the same builder.
    std::vector<std::shared_ptr<StringBuilder>> lent;
    for (int i = 0; i < 11; ++i) {
        auto sb = StringUtils::newStringBuilder();
        EXPECT_EQ(sb->Length(), 0);
        sb->Append("used");
        lent.push_back(sb);
    }
    // The first ten requests move the builders of queue 0 into queue 1. The eleventh finds queue 0
    // empty, switches to queue 1 and meets the first builder again, which is why the index is 1
    // afterwards.
    EXPECT_EQ(lent[10], lent[0]);
    for (int i = 1; i < 10; ++i) EXPECT_NE(lent[i], lent[0]);
    EXPECT_EQ(StringUtils::PoolIndex(), 1);
    const auto sizes = StringUtils::PoolQueueSizes();
    EXPECT_EQ(sizes[0] + sizes[1], 10u);

    // Owned builders leave the ring; once both queues are empty a new one is made.
    for (int i = 0; i < 10; ++i) StringUtils::AllocateStringBuilder();
    EXPECT_EQ(StringUtils::PoolQueueSizes(), (std::array<std::size_t, 2>{0, 0}));
    auto fresh = StringUtils::newStringBuilder();
    // The new builder is now the only one in the ring, so the next request gets it again.
    EXPECT_EQ(StringUtils::newStringBuilder(), fresh);
}

TEST(KitStringUtilsTest, NumberTextsComeFromTheTableOrTheCache) {
    struct Case {
        std::int32_t value;
        const char* text;
        bool cached;
    };
    // 0 and 100 are the edges of the fixed table, while -1 and 101 lie just outside it. The
    // smallest value is written as a subtraction because 2147483648 does not fit a 32-bit int.
    const Case cases[] = {{0, "0", false},          {5, "5", false},    {100, "100", false},
                          {-1, "-1", true},         {101, "101", true}, {-2147483647 - 1, "-2147483648", true},
                          {2147483647, "2147483647", true}};
    for (const Case& c : cases) {
        // Measuring growth makes earlier cache entries irrelevant, except that an outside value
        // must not be cached yet: its first call adds one entry and its second adds none.
        const std::int32_t before = StringUtils::Int2StringCacheCount();
        EXPECT_EQ(StringUtils::IntToString(c.value), c.text);
        EXPECT_EQ(StringUtils::Int2StringCacheCount() - before, c.cached ? 1 : 0) << c.value;
        EXPECT_EQ(StringUtils::IntToString(c.value), c.text);  // the second time from the cache
        EXPECT_EQ(StringUtils::Int2StringCacheCount() - before, c.cached ? 1 : 0) << c.value;
    }
}

TEST(KitStringUtilsTest, NumberTextsNeedNoAllocation) {
    // Short texts live inside the string object itself: no heap block stands behind either path.
    for (std::int32_t value : {5, 5, 100, -1, 101, 123456}) {
        const std::string text = StringUtils::IntToString(value);
        const auto* self = reinterpret_cast<const char*>(&text);
        // A text stored inside the string has its data within the object's own bytes, while a heap
        // block would lie elsewhere.
        EXPECT_TRUE(text.data() >= self && text.data() < self + sizeof(text)) << value;
        EXPECT_EQ(text, std::to_string(value));
    }
    EXPECT_EQ(StringUtils::IntToString(5), StringUtils::IntToString(5));
}

}  // namespace KitStringUtils_test
