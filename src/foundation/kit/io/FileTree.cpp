#include "foundation/kit/io/FileTree.h"

#include "foundation/FileTreeSearch.h"

namespace {

struct KitFileTreeAccess {
    static Common::Node*& Parent(Common::Node& n) { return n.parent; }
    static std::string& Name(Common::Node& n) { return n.name; }
    static bool& IsFile(Common::Node& n) { return n.isFile; }
    static auto& Children(Common::Node& n) { return n.children; }
    static const std::string& FullPath(Common::Node& n) { return n.fullPath(); }
};

std::vector<std::string> KitFileTreePaths(const Common::FileListFile& reader) {
    const auto& content = reader.Content();
    return content ? content->list : std::vector<std::string>();
}

}  // namespace

namespace Common {

FileTree::FileTree() : m_root(std::make_unique<Node>()) {}

bool FileTree::LoadFromFileList(const FileListFile& reader) {
    filetreesearch::Load<KitFileTreeAccess>(*m_root, KitFileTreePaths(reader));
    return true;
}

bool FileTree::IsFile(std::string_view path) {
    const Node* node = filetreesearch::Find<KitFileTreeAccess>(*m_root, path);
    return node && node->isFile;
}

bool FileTree::IsDirectory(std::string_view path) {
    const Node* node = filetreesearch::Find<KitFileTreeAccess>(*m_root, path);
    return node && !node->isFile;
}

std::vector<std::string> FileTree::GetFiles(std::string_view path) {
    return filetreesearch::ChildNames<KitFileTreeAccess>(*m_root, path, true);
}

std::vector<std::string> FileTree::GetDirectories(std::string_view path) {
    return filetreesearch::ChildNames<KitFileTreeAccess>(*m_root, path, false);
}

std::vector<std::string> FileTree::GetAllFiles(std::optional<std::string_view> path) {
    return filetreesearch::AllFiles<KitFileTreeAccess>(*m_root, path);
}

}  // namespace Common
