#include "updater/data/SafePath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace SafePath_test {

namespace fs = std::filesystem;
using Quorvan::Update::SafePath;

TEST(UpdaterSafePath, ResolveCases) {
    engine::test::TempFolder temp;
    const fs::path root = temp.Path() / "store";
    fs::create_directories(root / "real");
    fs::create_directory_symlink(temp.Path(), root / "link");
    const fs::path base = fs::weakly_canonical(root);
    const std::vector<std::pair<std::string, std::optional<fs::path>>> cases = {
        {"a/b.txt", base / "a/b.txt"},
        {"a\\b.txt", base / "a/b.txt"},
        {"a//b.txt", base / "a/b.txt"},
        {"./a/./b.txt", base / "a/b.txt"},
        {"real/x", base / "real/x"},
        {"", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"\\abs", std::nullopt},
        {"C:/x", std::nullopt},
        {"../x", std::nullopt},
        {"a/../../x", std::nullopt},
        {"a/..", std::nullopt},
        {std::string("a\0b", 3), std::nullopt},
        {"a\nb", std::nullopt},
        {"link/x", std::nullopt},
    };
    for (const auto& [name, expected] : cases) {
        std::string why;
        const auto resolved = SafePath::Resolve(root, name, &why);
        EXPECT_EQ(resolved, expected) << '"' << name << "\" " << why;
        if (!expected) {
            EXPECT_FALSE(why.empty()) << name;
        }
    }
}

TEST(UpdaterSafePath, BaseNameCases) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"http://h/a/ver.xml", "ver.xml"}, {"http://h\\a\\p.map", "p.map"}, {"name", "name"},
        {"http://h/a/", std::nullopt},     {"http://h/..", std::nullopt},  {"http://h/.", std::nullopt},
        {"c:evil", std::nullopt},          {"a/b\tc", std::nullopt},       {"", std::nullopt},
    };
    for (const auto& [url, expected] : cases) EXPECT_EQ(SafePath::BaseName(url), expected) << url;
}

}  // namespace SafePath_test
