/*
 * Puts one table of questions to the game's FileTree and the kit's Common::FileTree, then checks
 * the nodes' cached paths and the FileTreeDict cache. For each query the paths are written to a
 * list file, each side reads it with its own reader, and FileTreeAsk turns a text question into a
 * call and the result into text, so one expected string serves both. The dictionary tests point
 * the static root at a temporary folder first.
 */
#include "foundation/FileTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/StaticResets.h"
#include "foundation/FileTreeDict.h"
#include "foundation/kit/io/FileTree.h"
#include "support/ConsoleCapture.h"
#include "support/foundation/FilesTestSupport.h"
#include "support/foundation/kit/LogFileTestSupport.h"

namespace FileTree_test {

using V = std::vector<std::string>;

// The first line holds the number of paths, a comma and a 0, then one path follows per line: {"a",
// "a/b"} gives "2,0", "a", "a/b".
std::string FileTreeListText(const V& paths) {
    std::string text = std::to_string(paths.size()) + ",0\n";
    for (const std::string& p : paths) text += p + "\n";
    return text;
}

// Both trees loaded from the same list, asked the same questions.
template <class Tree, class Reader>
struct FileTreeSide {
    Tree tree;
    explicit FileTreeSide(const std::string& listPath) {
        Reader reader;
        // A constructor cannot use the fatal ASSERT macros, which need to return from a void
        // function, so an unread list ends the test by throwing.
        if (!reader.ReadFromFile(listPath)) throw std::runtime_error("list not read");
        tree.LoadFromFileList(reader);
    }
};

struct FileTreeQuery {
    const char* label;
    V paths;
    // One question each; the answer is written as text.
    std::vector<std::pair<std::string, std::string>> asks;
};

template <class Tree>
std::string FileTreeAsk(Tree& tree, const std::string& ask) {
    // The first space parts the call from its argument. "GetAllFiles" has no argument while
    // "GetAllFiles " has an empty one, so the table can ask both forms.
    const std::size_t space = ask.find(' ');
    const std::string op = ask.substr(0, space);
    const std::optional<std::string> arg =
        space == std::string::npos ? std::nullopt : std::optional<std::string>(ask.substr(space + 1));
    auto join = [](const V& v) {
        std::string s = "[";
        // The ";" after each name keeps empty names visible: x, x and "" give "[x;x;;]", while no
        // names give "[]".
        for (const std::string& x : v) s += x + ";";
        return s + "]";
    };
    // The argument is read unchecked here and in the next three calls, so their questions need a
    // space even for the empty path; only GetAllFiles may come without.
    if (op == "IsFile") return tree.IsFile(*arg) ? "true" : "false";
    if (op == "IsDirectory") return tree.IsDirectory(*arg) ? "true" : "false";
    if (op == "GetFiles") return join(tree.GetFiles(*arg));
    if (op == "GetDirectories") return join(tree.GetDirectories(*arg));
    if (op == "GetAllFiles") return join(arg ? tree.GetAllFiles(*arg) : tree.GetAllFiles());
    throw std::runtime_error("unknown question " + op);
}

class FileTreeBothSidesTest : public ::testing::Test {
protected:
    kittest::KitRuntime kit;
    engine::test::TempFolder work;
};

TEST_F(FileTreeBothSidesTest, BothTreesAnswerTheSame) {
    // The order of the last question type follows the stack in AllFiles: with s listed before t, t
    // is popped first, so t/2.txt precedes s/1.txt. In the second group "a/b" finds no folder "a"
    // and adds one behind the file "a"; a lookup of "a" meets the file, while "a/b" still passes
    // through the folder.
    const FileTreeQuery queries[] = {
        {"folders and files",
         {"a/b.txt", "a/c/d.txt", "e.txt"},
         {{"GetFiles a", "[b.txt;]"},
          {"GetDirectories a", "[c;]"},
          {"IsDirectory a\\c", "true"},
          {"IsFile a/c/d.txt", "true"},
          {"IsFile a/c", "false"},
          {"IsDirectory a/c/d.txt", "false"},
          {"GetAllFiles", "[e.txt;a/b.txt;a/c/d.txt;]"},
          {"GetAllFiles ", "[e.txt;a/b.txt;a/c/d.txt;]"},
          {"GetAllFiles a/c", "[a/c/d.txt;]"},
          {"GetAllFiles a\\c", "[a/c/d.txt;]"},
          {"GetAllFiles x", "[]"},
          {"GetAllFiles e.txt", "[]"},
          {"GetFiles e.txt", "[]"},
          {"IsFile a/b.txt/z", "false"},
          {"IsFile A/b.txt", "false"}}},
        {"a file listed before a folder of its name hides it",
         {"a", "a/b"},
         {{"IsFile a", "true"}, {"IsDirectory a", "false"}, {"IsFile a/b", "true"}, {"GetFiles a", "[]"}}},
        {"subfolders last-listed first",
         {"s/1.txt", "t/2.txt", "top.txt", "s/u/3.txt"},
         {{"GetAllFiles", "[top.txt;t/2.txt;s/1.txt;s/u/3.txt;]"}, {"GetDirectories s", "[u;]"}}},
        {"duplicates and empty names",
         {"d/x", "d/x", "d/", "/lead"},
                  // An empty path names the root's child called "", which the leading "/" made.
         {{"GetFiles d", "[x;x;;]"}, {"IsFile d/", "true"}, {"GetFiles ", "[lead;]"}, {"IsDirectory ", "true"},
          {"IsFile /lead", "true"}}},
    };
    for (const FileTreeQuery& q : queries) {
        SCOPED_TRACE(q.label);
        const std::string path = work / "list.fls";
        filestest::WriteText(path, FileTreeListText(q.paths));
        FileTreeSide<FileTree, FileListFile> game(path);
        FileTreeSide<Common::FileTree, Common::FileListFile> kitSide(path);
        for (const auto& [ask, answer] : q.asks) {
            EXPECT_EQ(FileTreeAsk(game.tree, ask), answer) << "game: " << ask;
            EXPECT_EQ(FileTreeAsk(kitSide.tree, ask), answer) << "kit: " << ask;
        }
    }
}

TEST(FileTreeNodes, FullPathsAreCachedOnFirstUse) {
    FileTree fresh;
    EXPECT_TRUE(fresh.GetRootNode()->IsFile);
    EXPECT_EQ(fresh.GetRootNode()->ChildCount(), 0);
    // The root of a tree not yet loaded is marked as a file, yet the empty path asks for a child
    // named "", and there is none.
    EXPECT_FALSE(fresh.IsFile(""));

    Common::Node top;
    Common::Node* c = nullptr;
    // Links a chain by hand, top to "c" to "b" to "a"; afterwards the variable c points at the
    // deepest node, "a". The unnamed top adds nothing to the path.
    for (const char* name : {"c", "b", "a"}) {
        Common::Node* parent = c ? c : &top;
        if (!parent->children) parent->children.emplace();
        parent->children->push_back(std::make_unique<Common::Node>());
        Common::Node* child = parent->children->back().get();
        child->parent = parent;
        child->name = name;
        c = child;
    }
    EXPECT_EQ(c->fullPath(), "c/b/a");
    c->name = "renamed";
    EXPECT_EQ(c->fullPath(), "c/b/a");
    EXPECT_EQ(top.fullPath(), "");
    EXPECT_EQ(top.childCount(), 1);
}

class FileTreeDictTest : public ::testing::Test {
protected:
    void SetUp() override { FileTreeDict::SetRoot(work.Path().string()); }
    kittest::KitRuntime kit;
    engine::test::TempFolder work;
};

TEST_F(FileTreeDictTest, ATreeIsLoadedOnceItsListIsThere) {
    EXPECT_EQ(FileTreeDict::CacheTree("data"), nullptr);
    EXPECT_EQ(FileTreeDict::GetTree("data"), nullptr);

    filestest::WriteText(work / "data.fls", FileTreeListText({"x/y.txt"}));
    const std::shared_ptr<FileTree> tree = FileTreeDict::CacheTree("data");
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->IsFile("x/y.txt"));
    EXPECT_EQ(FileTreeDict::GetTree("data"), tree);

    // Kept as loaded: a changed list is not read again.
    filestest::WriteText(work / "data.fls", FileTreeListText({"other.txt"}));
    EXPECT_EQ(FileTreeDict::CacheTree("data"), tree);
    EXPECT_TRUE(tree->IsFile("x/y.txt"));

    // A "/" inside a name is allowed and leads to a list in a subfolder of the root.
    filestest::WriteText(work / "sub/inner.fls", FileTreeListText({"i"}));
    EXPECT_NE(FileTreeDict::CacheTree("sub/inner"), nullptr);

    engine::StaticResets::ResetAll();
    EXPECT_EQ(FileTreeDict::GetTree("data"), nullptr);
}

TEST_F(FileTreeDictTest, NamesThatLeaveTheRootAreRefusedWithoutTouchingTheDisk) {
    filestest::WriteText(work / "x.fls", FileTreeListText({"inside"}));
    const std::string outsideName = work.Path().filename().string();
    // This list really exists beside the root, so a null tree for the "../" name shows a refusal
    // and not just a missing file.
    filestest::WriteText((work.Path().parent_path() / (outsideName + "_out.fls")).string(), FileTreeListText({"o"}));
    // The explicit length keeps the NUL and the "y"; without it the string would end at "x", a
    // valid name whose list exists.
    const std::string names[] = {"../" + outsideName + "_out", "/x", "", "a\\x", std::string("x\0y", 3),
                                 "sub/../x"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // A new capture for each name makes the count of one error belong to that name alone.
        engine::test::ConsoleCapture capture;
        EXPECT_EQ(FileTreeDict::CacheTree(name), nullptr);
        EXPECT_EQ(capture.Count(engine::LogKind::Error), 1);
        EXPECT_TRUE(capture.Contains("refused"));
    }
    // The list lies beside the temporary folder, not in it, so it is deleted here.
    std::filesystem::remove(work.Path().parent_path() / (outsideName + "_out.fls"));
}

}  // namespace FileTree_test
