/*
 * Checks the folder walk, the file and folder listings and the tree removal against real folders
 * on disk. The fixture builds a small tree in a temporary folder, and a recording walker turns
 * each callback into a short text such as "F t/y", so a whole walk is compared as one list of
 * strings. Since gtest makes a new fixture object for each test, a test may add to its tree or
 * delete it.
 */
#include "foundation/kit/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace KitFileUtils_test {

namespace fs = std::filesystem;
using Common::FileUtils;
using Cmd = FileUtils::TreeWalkerCmd;

// The stream is a temporary, so the file is flushed and closed at the end of the statement, before
// a walk or removal looks at it.
void Touch(const std::string& path) { std::ofstream(path) << "x"; }

// Records what the walk reports, answering from per-path tables.
class Recorder : public FileUtils::BaseTreeWalker {
public:
    std::vector<std::string> seen;
    // Compared with the path relative to root, so "s" means the top folder and a nested one is
    // written "t/u".
    std::string skipFolder;
    std::string exitOnFile;
    bool recursive = true;
    std::string filePattern = "*";

    bool IsRecursive() override { return recursive; }
    Cmd DoFile(const std::string& path) override {
        // Recorded before the answer is chosen, so the file that ends a walk is still the last
        // entry in seen.
        seen.push_back("F " + Name(path));
        return Name(path) == exitOnFile ? Cmd::Exit : Cmd::Continue;
    }
    Cmd DoDirectory(const std::string& path) override {
        seen.push_back("D " + Name(path));
        return Name(path) == skipFolder ? Cmd::Skip : Cmd::Continue;
    }
    std::string FileSearchPattern() override { return filePattern; }

    // Has to be set before the walk and end with "/". With "/q/root/" here, "/q/root/t/y" is
    // recorded as "t/y".
    std::string root;

private:
    // Cuts by length alone and does not compare the prefix; a path shorter than root makes substr
    // throw std::out_of_range.
    std::string Name(const std::string& path) const { return path.substr(root.size()); }
};

class FileUtilsTest : public testing::Test {
protected:
    void SetUp() override {
        // a, b and subfolders s (with s/x) and t (with t/y and t/u/z).
        fs::create_directories(Root());
        Touch(Root() + "/a");
        Touch(Root() + "/b");
        fs::create_directories(Root() + "/s");
        fs::create_directories(Root() + "/t/u");
        Touch(Root() + "/s/x");
        Touch(Root() + "/t/y");
        Touch(Root() + "/t/u/z");
        recorder.root = Root() + "/";
    }
    std::string Root() const { return temp / "root"; }

    engine::test::TempFolder temp;
    Recorder recorder;
};

TEST_F(FileUtilsTest, FilesComeFirstThenTheLastListedSubfolderIsWalkedFirst) {
    FileUtils::WalkTree(Root(), recorder);
    // The subfolders are reported in name order, s before t, yet t is entered first, as if pending
    // folders were taken from the end of a list. Hence t/y and t/u/z come before s/x.
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"F a", "F b", "D s", "D t", "F t/y", "D t/u", "F t/u/z",
                                                       "F s/x"}));
}

TEST_F(FileUtilsTest, SkipHidesAFoldersContentAndExitEndsTheWalk) {
    recorder.skipFolder = "s";
    FileUtils::WalkTree(Root(), recorder);
    EXPECT_EQ(std::count(recorder.seen.begin(), recorder.seen.end(), "F s/x"), 0);
    // With the content of s left out, t/u/z, otherwise second to last, becomes the end of the
    // walk.
    EXPECT_EQ(recorder.seen.back(), "F t/u/z");

    // A new recorder, because the first one still holds its entries and its skipFolder.
    Recorder stopper;
    stopper.root = recorder.root;
    stopper.exitOnFile = "t/y";
    FileUtils::WalkTree(Root(), stopper);
    // t/u is missing although it lies beside t/y: a folder's files are reported before its
    // subfolders, so Exit comes first.
    EXPECT_EQ(stopper.seen, (std::vector<std::string>{"F a", "F b", "D s", "D t", "F t/y"}));
}

TEST_F(FileUtilsTest, NotRecursiveReportsTheTopFilesOnlyAndPatternsFilterNames) {
    recorder.recursive = false;
    recorder.filePattern = "b*";
    FileUtils::WalkTree(Root(), recorder);
    // No "D" entry appears either: without recursion the subfolders are not even reported. The
    // file a is dropped by the pattern.
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"F b"}));
}

TEST_F(FileUtilsTest, AHiddenStartFolderIsWalkedButAHiddenSubfolderIsNeither) {
    const std::string hidden = temp / ".hidden";
    fs::create_directories(hidden + "/.inner");
    Touch(hidden + "/f");
    Touch(hidden + "/.inner/g");
    Recorder walker;
    walker.root = hidden + "/";
    FileUtils::WalkTree(hidden, walker);
    // The leading dot counts only below the start folder: .hidden is walked because it was asked
    // for, while .inner gives neither a "D" entry nor its file g.
    EXPECT_EQ(walker.seen, (std::vector<std::string>{"F f"}));
}

TEST_F(FileUtilsTest, ListingFiltersHaveTheirTwoSenses) {
    const auto all = [](const std::string&) { return true; };
    const auto none = [](const std::string&) { return false; };
    // The five are a, b, s/x, t/y and t/u/z.
    EXPECT_EQ(FileUtils::GetFileList(Root(), all).size(), 5u);
    EXPECT_TRUE(FileUtils::GetFileList(Root(), none).empty());
    // A null filter keeps everything, and false stays in the top folder, which leaves a and b.
    EXPECT_EQ(FileUtils::GetFileList(Root(), nullptr, false).size(), 2u);
    EXPECT_TRUE(FileUtils::GetDirectoryList(Root(), all).empty()) << "the folder filter names what to leave out";
    EXPECT_EQ(FileUtils::GetDirectoryList(Root(), none),
              (std::vector<std::string>{Root() + "/s", Root() + "/t", Root() + "/t/u"}));
    // An empty or missing start folder gives an empty list, not an exception.
    EXPECT_TRUE(FileUtils::GetFileList("", all).empty());
    EXPECT_TRUE(FileUtils::GetDirectoryList(temp / "missing", none).empty());
}

TEST_F(FileUtilsTest, RemoveTreeTellsWhetherAnythingWasThere) {
    const std::string empty = temp / "empty";
    fs::create_directories(empty);
    // The answer tells whether there was content to remove, not whether the folder itself went:
    // the call with true below deletes the folder and still returns false.
    EXPECT_FALSE(FileUtils::RemoveTree(empty));
    EXPECT_TRUE(fs::exists(empty));
    EXPECT_FALSE(FileUtils::RemoveTree(empty, true));
    EXPECT_FALSE(fs::exists(empty));

    const std::string one = temp / "one";
    fs::create_directories(one);
    Touch(one + "/f");
    EXPECT_TRUE(FileUtils::RemoveTree(one));
    EXPECT_TRUE(fs::exists(one));
    EXPECT_TRUE(fs::is_empty(one));

    EXPECT_TRUE(FileUtils::RemoveTree(Root(), true));
    EXPECT_FALSE(fs::exists(Root()));
}

TEST_F(FileUtilsTest, LinksAreReportedAsFilesRemovedAsLinksAndNeverFollowed) {
    const std::string outside = temp / "outside";
    fs::create_directories(outside + "/deep");
    Touch(outside + "/deep/precious");
    // The link points out of the tree, so a step through it would show up as a "precious" entry in
    // the walk or as the loss of that file in the removal.
    fs::create_directory_symlink(outside, Root() + "/s/link");

    recorder.skipFolder = "";
    FileUtils::WalkTree(Root(), recorder);
    EXPECT_NE(std::find(recorder.seen.begin(), recorder.seen.end(), "F s/link"), recorder.seen.end());
    for (const auto& s : recorder.seen) EXPECT_EQ(s.find("precious"), std::string::npos) << s;

    EXPECT_TRUE(FileUtils::RemoveTree(Root(), true));
    EXPECT_FALSE(fs::exists(Root()));
    EXPECT_TRUE(fs::exists(outside + "/deep/precious"));

    // A start folder that is itself a link gives nothing, and removing it takes only the link.
    const std::string linkedStart = temp / "linked";
    fs::create_directory_symlink(outside, linkedStart);
    EXPECT_TRUE(FileUtils::GetFileList(linkedStart, nullptr).empty());
    EXPECT_FALSE(FileUtils::RemoveTree(linkedStart, true));
    // symlink_status looks at the name itself, where fs::exists would follow a link to its target.
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(linkedStart)));
    EXPECT_TRUE(fs::exists(outside + "/deep/precious"));
}

TEST_F(FileUtilsTest, AHiddenSubfolderKeepsItsParentFromBeingRemoved) {
    fs::create_directories(Root() + "/t/.keep");
    Touch(Root() + "/t/.keep/f");
    // True because other files were removed. The hidden folder is not walked, so its file stays,
    // and with it t and the root above.
    EXPECT_TRUE(FileUtils::RemoveTree(Root(), true));
    EXPECT_TRUE(fs::exists(Root() + "/t/.keep/f"));
}

}  // namespace KitFileUtils_test
