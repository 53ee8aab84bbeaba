#include "updater/data/WholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/TempFolder.h"

namespace WholeFile_test {

namespace fs = std::filesystem;
using Quorvan::Update::ReplaceFileWhole;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(UpdaterWholeFile, ReplacesOrLeavesTheOldFile) {
    engine::test::TempFolder temp;
    const fs::path path = temp.Path() / "LocalVersion.xml";
    const std::string tempPath = path.string() + ".tmp";
    std::ofstream(path, std::ios::binary) << "old";

    std::string seen;
    const auto refuse = [&](const std::string& t) {
        seen = Read(t);  // closed and complete when shown
        return false;
    };
    EXPECT_FALSE(ReplaceFileWhole(path.string(), "refused", refuse));
    EXPECT_EQ(seen, "refused");
    EXPECT_EQ(Read(path), "old");
    EXPECT_FALSE(fs::exists(tempPath));

    EXPECT_TRUE(ReplaceFileWhole(path.string(), std::string("new\0bytes", 9), [](const std::string&) { return true; }));
    EXPECT_EQ(Read(path), std::string("new\0bytes", 9));
    EXPECT_TRUE(ReplaceFileWhole(path.string(), ""));
    EXPECT_EQ(Read(path), "");
    EXPECT_FALSE(fs::exists(tempPath));

    // A folder that is not there: nothing is written anywhere.
    const fs::path missing = temp.Path() / "absent" / "journal";
    EXPECT_FALSE(ReplaceFileWhole(missing.string(), "x"));
    EXPECT_FALSE(fs::exists(missing.parent_path()));
    // A target the rename cannot replace (a folder): the temporary file goes again.
    const fs::path folder = temp.Path() / "folder";
    fs::create_directory(folder);
    EXPECT_FALSE(ReplaceFileWhole(folder.string(), "x"));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_FALSE(fs::exists(folder.string() + ".tmp"));
}

}  // namespace WholeFile_test
