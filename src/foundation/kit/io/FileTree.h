#pragma once

#include <string>
#include <vector>

#include "foundation/FileTreeSearch.h"
#include "foundation/kit/Node.h"
#include "foundation/kit/io/FileListFile.h"

namespace Common {

struct KitFileTreeAccess {
    static Node*& Parent(Node& n) { return n.parent; }
    static std::string& Name(Node& n) { return n.name; }
    static bool& IsFile(Node& n) { return n.isFile; }
    static auto& Children(Node& n) { return n.children; }
    static const std::string& FullPath(Node& n) { return n.fullPath(); }
    static std::vector<std::string> Paths(const FileListFile& reader) {
        const auto& content = reader.Content();
        return content ? content->list : std::vector<std::string>();
    }
};

// The kit's folders and files of a file list, answered without touching the disk.
class FileTree : public filetreesearch::Tree<KitFileTreeAccess, Node, FileListFile> {};

}  // namespace Common
