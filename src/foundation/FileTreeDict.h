#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/FileTree.h"

// The trees of folders by name, each loaded once from "<root>/<name>.fls" on demand and kept for the
// process. The root is the current folder unless set. Names are the caller's: an empty or absolute name,
// one with a ".." component, a backslash or a NUL is refused (logged) without touching the disk. Main
// thread only.
class FileTreeDict {
public:
    static constexpr std::string_view ExtensionName = "fls";

    // The tree cached under exactly that name, or null.
    static std::shared_ptr<FileTree> GetTree(const std::string& folder);
    // The cached tree, else the loaded one (then cached); null when loading fails, and a later call tries
    // again.
    static std::shared_ptr<FileTree> CacheTree(const std::string& folder);
    // "" means the current folder.
    static void SetRoot(std::string root);

    static void ResetStatics();
};
