#include "updater/data/UpdaterStrings.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace UpdaterStrings_test {

using Quorvan::Update::StringHashGen;
using Quorvan::Update::StringUtils;

TEST(UpdaterStrings, SplitCases) {
    const std::vector<std::tuple<std::string, std::string, std::string, std::string>> cases = {
        // qualified name, path, base name, extension
        {"a\\b\\c.txt", "a/b/", "c", ".txt"},
        {"dir/file.tar.gz", "dir/", "file.tar", ".gz"},
        {"noslash.png", "", "noslash", ".png"},
        {"folder/README", "folder/", "README", ""},
        {"", "", "", ""},
    };
    for (const auto& [name, path, base, ext] : cases) {
        std::string b, e, p;
        StringUtils::SplitFullFilename(name, b, e, p);
        EXPECT_EQ(p, path) << name;
        EXPECT_EQ(b, base) << name;
        EXPECT_EQ(e, ext) << name;
    }
    std::string base, path;
    StringUtils::SplitFilename("x\\y", base, path);
    EXPECT_EQ(path, "x/");
    EXPECT_EQ(base, "y");
}

TEST(UpdaterStrings, PathAndTextCases) {
    const std::vector<std::tuple<std::string, std::string, std::string>> paths = {
        {"", "", ""}, {"a\\b", "a/b/", "a/b"}, {"a/b/", "a/b/", "a/b"}, {"a/b//", "a/b//", "a/b"}};
    for (const auto& [in, with, without] : paths) {
        EXPECT_EQ(StringUtils::StandardisePath(in), with) << in;
        EXPECT_EQ(StringUtils::StandardisePathWithoutSlash(in), without) << in;
    }
    EXPECT_EQ(StringUtils::CountOf("a/b/c中/", u'/'), 3);
    EXPECT_EQ(StringUtils::Reverse("ab中"), "中ba");
    EXPECT_EQ(StringUtils::EncodingEscape("a\tb\"c\\d\n", 0, -1), "a\\tb\\\"c\\\\d\\n");
    EXPECT_EQ(StringUtils::EncodingEscape("abcdef", 2, 4), "cd");
    EXPECT_EQ(StringUtils::EncodingEscape("", 0, -1), "");
    EXPECT_EQ(StringUtils::WordToUnicode("A中"), "\\u41\\u4e2d");
    EXPECT_EQ(StringUtils::UnicodeToWord("\\u41\\u4e2d"), "A中");
    EXPECT_EQ(StringUtils::UnicodeToWord("\\u41\\uzz\\u42"), "A");
    EXPECT_EQ(StringUtils::CombineString({"a", "b", "c"}), "abc");
    EXPECT_EQ(StringUtils::StringBuilder(), "abc");
    EXPECT_EQ(StringUtils::NewStringBuilder(), "");
    const engine::Boxed args[] = {engine::Boxed(std::int32_t{7})};
    EXPECT_EQ(StringUtils::SafeFormat(std::string("n={0:D2}"), args), "n=07");
    EXPECT_EQ(StringUtils::SafeFormat(std::string("n={5}"), args), "");
    EXPECT_EQ(StringUtils::SafeFormat(std::nullopt, args), "");
}

TEST(UpdaterStrings, DecodeFromUtf8TakesLowBytesUpToTheScratchSize) {
    // "中" as its three UTF-8 bytes, each carried in one character.
    const std::string latin1Carried = "\xC3\xA4\xC2\xB8\xC2\xAD";
    EXPECT_EQ(StringUtils::DecodeFromUtf8(latin1Carried), "中");
    EXPECT_EQ(StringUtils::DecodeFromUtf8(std::nullopt), "");
    EXPECT_EQ(StringUtils::DecodeFromUtf8(std::string(2000, 'x')).size(), StringUtils::kScratchSize);
}

TEST(UpdaterStrings, HashAndReservedValues) {
    const std::vector<std::pair<std::string, std::uint32_t>> cases = {
        {"", 0u}, {"a", 4206868493u}, {"abc", 1307813642u}, {"中文", 690979750u}};
    for (const auto& [text, hash] : cases) EXPECT_EQ(StringHashGen::DefaultHashString(text), hash) << text;
    StringHashGen gen;
    std::uint32_t value = 99;
    EXPECT_FALSE(gen.GetValue("k", value));
    EXPECT_EQ(value, 0u);
    gen.ReserveValue("k", 5);
    gen.ReserveValue("k", 6);
    EXPECT_TRUE(gen.GetValue("k", value));
    EXPECT_EQ(value, 6u);
}

}  // namespace UpdaterStrings_test
