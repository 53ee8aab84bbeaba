#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Common {

// A node of the kit's file tree. A node owns its children; `parent` points back (null for the top node).
// A fresh node is a file without children.
class Node {
public:
    Node* parent = nullptr;
    std::optional<std::string> _fullPath;
    std::string name;
    bool isFile = true;
    // Made when the first child is added.
    std::optional<std::vector<std::unique_ptr<Node>>> children;

    std::int32_t childCount() const { return children ? static_cast<std::int32_t>(children->size()) : 0; }
    // The names from below the top node down to this one, joined by "/"; the top node's is its own name.
    // Cached on first use: renaming or moving the node later does not change it.
    const std::string& fullPath();
};

}  // namespace Common
