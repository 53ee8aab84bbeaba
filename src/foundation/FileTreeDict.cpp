/*
 * Keeps one FileTree per folder name in a process-wide map and loads trees from file lists under a
 * common root. CacheTree looks in the map first, then checks the name, then loads and stores;
 * GetTree just looks. SetRoot affects later loads, while trees already cached stay until
 * ResetStatics.
 */
#include "foundation/FileTreeDict.h"

#include "foundation/CompositeFormat.h"
#include "foundation/FLogger.h"
#include "foundation/FileTreeSearch.h"
#include "hashmap/Map.h"

namespace {

struct FileTreeDictState {
    Map<std::string, std::shared_ptr<FileTree>> _trees;
    std::string root;
};

FileTreeDictState& FileTreeDictStatics() {
    // Built on the first call, so it exists before any use, even from another static's
    // initializer.
    static FileTreeDictState state;
    return state;
}

bool FileTreeDictNameIsSafe(const std::string& folder) {
    if (folder.empty() || folder.front() == '/') return false;
    if (folder.find('\\') != std::string::npos || folder.find('\0') != std::string::npos) return false;
    for (std::string_view part : filetreesearch::SplitPath(folder, "/")) {
        // Whole parts are compared: "a/../b" is refused, "a..b" is not.
        if (part == "..") return false;
    }
    return true;
}

std::shared_ptr<FileTree> FileTreeDictLoadTree(const std::string& folder) {
    const std::string& root = FileTreeDictStatics().root;
    std::string path = Format("{0}.{1}", folder, std::string(FileTreeDict::ExtensionName));
    // Adds a slash when the root lacks one: "data" and "data/" lead to the same path.
    if (!root.empty()) path = (root.back() == '/' ? root : root + "/") + path;
    FileListFile reader;
    if (!reader.ReadFromFile(path)) return nullptr;
    auto tree = std::make_shared<FileTree>();
    tree->LoadFromFileList(reader);
    return tree;
}

}  // namespace

std::shared_ptr<FileTree> FileTreeDict::GetTree(const std::string& folder) {
    std::shared_ptr<FileTree> tree;
    FileTreeDictStatics()._trees.TryGetValue(folder, tree);
    return tree;
}

std::shared_ptr<FileTree> FileTreeDict::CacheTree(const std::string& folder) {
    if (std::shared_ptr<FileTree> cached = GetTree(folder)) return cached;
    if (!FileTreeDictNameIsSafe(folder)) {
        FLogger::LogError("FileTreeDict: refused the folder name '" + folder + "'");
        return nullptr;
    }
    std::shared_ptr<FileTree> tree = FileTreeDictLoadTree(folder);
    // A failed load is not stored, so the next call for that folder tries the file again.
    if (tree) FileTreeDictStatics()._trees[folder] = tree;
    return tree;
}

void FileTreeDict::SetRoot(std::string root) { FileTreeDictStatics().root = std::move(root); }

void FileTreeDict::ResetStatics() {
    FileTreeDictStatics()._trees.Clear();
    FileTreeDictStatics().root.clear();
}
