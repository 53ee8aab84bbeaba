/*
 * Answers questions about files and folders from a tree of nodes built out of a file list. The
 * filetreesearch templates do the building and searching, and reach the node's fields through
 * GameFileTreeAccess. LoadFromFileList fills the tree under _root, and the queries start from that
 * same node.
 */
#include "foundation/FileTree.h"

#include "foundation/FileTreeSearch.h"

namespace {

struct GameFileTreeAccess {
    // Returns a reference to the pointer itself, so the templates can set the parent as well as
    // read it.
    static FileTreeNode*& Parent(FileTreeNode& n) { return n.Parent; }
    static std::string& Name(FileTreeNode& n) { return n.Name; }
    static bool& IsFile(FileTreeNode& n) { return n.IsFile; }
    static auto& Children(FileTreeNode& n) { return n.Children; }
    static const std::string& FullPath(FileTreeNode& n) { return n.FullPath(); }
};

std::vector<std::string> GameFileTreePaths(const FileListFile& reader) {
    const auto& content = reader.Content();
    return content ? content->List : std::vector<std::string>();
}

}  // namespace

FileTree::FileTree() : _root(std::make_unique<FileTreeNode>()) {}

bool FileTree::LoadFromFileList(const FileListFile& reader) {
    filetreesearch::Load<GameFileTreeAccess>(*_root, GameFileTreePaths(reader));
    return true;
}

bool FileTree::IsFile(std::string_view path) {
    const FileTreeNode* node = filetreesearch::Find<GameFileTreeAccess>(*_root, path);
    // An unknown path gives a null node, so IsFile and IsDirectory both answer false for it;
    // neither is the opposite of the other.
    return node && node->IsFile;
}

bool FileTree::IsDirectory(std::string_view path) {
    const FileTreeNode* node = filetreesearch::Find<GameFileTreeAccess>(*_root, path);
    return node && !node->IsFile;
}

std::vector<std::string> FileTree::GetFiles(std::string_view path) {
    return filetreesearch::ChildNames<GameFileTreeAccess>(*_root, path, true);
}

std::vector<std::string> FileTree::GetDirectories(std::string_view path) {
    return filetreesearch::ChildNames<GameFileTreeAccess>(*_root, path, false);
}

std::vector<std::string> FileTree::GetAllFiles(std::optional<std::string_view> path) {
    return filetreesearch::AllFiles<GameFileTreeAccess>(*_root, path);
}
