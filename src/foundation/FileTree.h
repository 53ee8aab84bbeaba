#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/FileListFile.h"
#include "foundation/FileTreeNode.h"

// The folders and files of a file list, answered without touching the disk. Paths may use "/" or "\";
// names compare exactly. Where a file and a folder share a name, the one listed first wins.
class FileTree {
public:
    FileTree();

    FileTreeNode* GetRootNode() { return _root.get(); }
    // Rebuilds the tree from the reader's paths; always true.
    bool LoadFromFileList(const FileListFile& reader);
    bool IsFile(std::string_view path);
    bool IsDirectory(std::string_view path);
    // Names of the folder's files / subfolders in list order; empty when it is not a folder.
    std::vector<std::string> GetFiles(std::string_view path);
    std::vector<std::string> GetDirectories(std::string_view path);
    // Full paths below the folder (the whole tree without one): a folder's files before its subfolders',
    // subfolders last-listed first.
    std::vector<std::string> GetAllFiles(std::optional<std::string_view> path = std::nullopt);

private:
    std::unique_ptr<FileTreeNode> _root;
};
