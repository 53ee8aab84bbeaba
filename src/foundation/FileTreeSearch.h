#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The tree rules that the game's FileTree and the kit's Common::FileTree share, over either node type.
// `A` reaches a node's fields: static Parent, Name, IsFile, Children and FullPath.
namespace filetreesearch {

// Split at every separator; empty parts are kept.
inline std::vector<std::string_view> SplitPath(std::string_view path, std::string_view separators) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = path.find_first_of(separators, start);
        if (at == std::string_view::npos) {
            parts.push_back(path.substr(start));
            return parts;
        }
        parts.push_back(path.substr(start, at - start));
        start = at + 1;
    }
}

// The names of a node and its ancestors below the top node, from the top down, joined by "/"; the top
// node gives its own name.
template <class N, class ParentOf, class NameOf>
std::string JoinedNames(const N& node, ParentOf parentOf, NameOf nameOf) {
    std::vector<const N*> chain{&node};
    for (const N* up = parentOf(node); up && parentOf(*up); up = parentOf(*up)) chain.push_back(up);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin()) out += '/';
        out += nameOf(**it);
    }
    return out;
}

template <class A, class N>
N* AppendChild(N& parent, std::string_view name, bool isFile) {
    auto& children = A::Children(parent);
    if (!children) children.emplace();
    auto child = std::make_unique<N>();
    A::Parent(*child) = &parent;
    A::Name(*child) = std::string(name);
    A::IsFile(*child) = isFile;
    children->push_back(std::move(child));
    return children->back().get();
}

template <class A, class N>
N* FirstChild(N& parent, std::string_view name, bool foldersOnly) {
    auto& children = A::Children(parent);
    if (!children) return nullptr;
    for (const auto& child : *children) {
        if (A::Name(*child) == name && !(foldersOnly && A::IsFile(*child))) return child.get();
    }
    return nullptr;
}

// The root becomes an empty folder; then each path adds its folders where missing and always a new file.
template <class A, class N>
void Load(N& root, const std::vector<std::string>& paths) {
    A::Name(root).clear();
    A::IsFile(root) = false;
    A::Children(root).reset();
    for (const std::string& path : paths) {
        const std::vector<std::string_view> parts = SplitPath(path, "/");
        N* at = &root;
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
            N* next = FirstChild<A>(*at, parts[i], true);
            at = next ? next : AppendChild<A>(*at, parts[i], false);
        }
        AppendChild<A>(*at, parts.back(), true);
    }
}

// The first folder child by each name but the last, then the first child of any kind by the last.
template <class A, class N>
N* Find(N& root, std::string_view path) {
    const std::vector<std::string_view> parts = SplitPath(path, "/\\");
    N* at = &root;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        at = FirstChild<A>(*at, parts[i], true);
        if (!at) return nullptr;
    }
    return FirstChild<A>(*at, parts.back(), false);
}

template <class A, class N>
std::vector<std::string> ChildNames(N& root, std::string_view path, bool files) {
    std::vector<std::string> names;
    N* folder = Find<A>(root, path);
    if (!folder || A::IsFile(*folder) || !A::Children(*folder)) return names;
    for (const auto& child : *A::Children(*folder)) {
        if (A::IsFile(*child) == files) names.push_back(A::Name(*child));
    }
    return names;
}

// A folder's own files before those of its subfolders; subfolders last-inserted first. Full paths are
// relative to the root.
template <class A, class N>
std::vector<std::string> AllFiles(N& root, std::optional<std::string_view> path) {
    std::vector<std::string> files;
    N* start = (!path || path->empty()) ? &root : Find<A>(root, *path);
    if (!start || A::IsFile(*start)) return files;
    std::vector<N*> stack{start};
    while (!stack.empty()) {
        N* folder = stack.back();
        stack.pop_back();
        if (!A::Children(*folder)) continue;
        for (const auto& child : *A::Children(*folder)) {
            if (A::IsFile(*child)) {
                files.push_back(A::FullPath(*child));
            } else {
                stack.push_back(child.get());
            }
        }
    }
    return files;
}

// The whole of a file tree over a node type: the game's FileTree and the kit's Common::FileTree are this
// with their own node and file-list reader. `A::Paths(reader)` gives the reader's paths (none when empty).
// Paths may use "/" or "\"; names compare exactly. Where a file and a folder share a name, the one listed
// first wins.
template <class A, class N, class Reader>
class Tree {
public:
    Tree() : root_(std::make_unique<N>()) {}

    N* GetRootNode() { return root_.get(); }
    // Rebuilds the tree from the reader's paths; always true.
    bool LoadFromFileList(const Reader& reader) {
        Load<A>(*root_, A::Paths(reader));
        return true;
    }
    bool IsFile(std::string_view path) {
        N* node = Find<A>(*root_, path);
        return node && A::IsFile(*node);
    }
    bool IsDirectory(std::string_view path) {
        N* node = Find<A>(*root_, path);
        return node && !A::IsFile(*node);
    }
    // Names of the folder's files / subfolders in list order; empty when it is not a folder.
    std::vector<std::string> GetFiles(std::string_view path) { return ChildNames<A>(*root_, path, true); }
    std::vector<std::string> GetDirectories(std::string_view path) { return ChildNames<A>(*root_, path, false); }
    // Full paths below the folder (the whole tree without one): a folder's files before its subfolders',
    // subfolders last-listed first.
    std::vector<std::string> GetAllFiles(std::optional<std::string_view> path = std::nullopt) {
        return AllFiles<A>(*root_, path);
    }

private:
    std::unique_ptr<N> root_;
};

}  // namespace filetreesearch
