#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A node of the game's file tree. A node owns its children; `Parent` points back (null for the root). A
// fresh node is a file without children.
class FileTreeNode {
public:
    std::optional<std::string> _fullPath;
    FileTreeNode* Parent = nullptr;
    std::string Name;
    bool IsFile = true;
    // Made when the first child is added.
    std::optional<std::vector<std::unique_ptr<FileTreeNode>>> Children;

    std::int32_t ChildCount() const { return Children ? static_cast<std::int32_t>(Children->size()) : 0; }
    // The names from below the root down to this node, joined by "/"; the root's is its own name. Cached
    // on first use: renaming or moving the node later does not change it.
    const std::string& FullPath();
};
