/*
 * Small stateless helpers for walking folders: they judge names, tell real folders from links,
 * list one folder in a fixed order and build paths. Listing yields bare names, which JoinChild
 * turns into paths for the next level.
 */
#include "foundation/kit/FolderListing.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Common::folderlisting {

bool IsHiddenName(const std::string& name) {
    // "." and ".." name the folder itself or its parent, never a hidden one.
    return !name.empty() && name[0] == '.' && name != "." && name != "..";
}

bool MatchesPattern(const std::string& pattern, const std::string& name) {
    // With no flags "*" also matches a leading dot, so hidden names need IsHiddenName as well. An
    // fnmatch error counts as no match.
    return ::fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

bool IsRealFolder(const std::string& path) {
    std::string bare = path;
    while (bare.size() > 1 && bare.back() == '/') bare.pop_back();
    std::error_code ec;
    // A missing or unreadable path has another type, so it gives false without throwing.
    return std::filesystem::symlink_status(bare, ec).type() == std::filesystem::file_type::directory;
}

std::string LastPathComponent(const std::string& folder) {
    std::string trimmed = folder;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    // "/a/b/" gives "b", while "/" gives an empty name.
    const auto slash = trimmed.rfind('/');
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

std::vector<FolderEntry> ListFolderSorted(const std::string& folder) {
    // Sorted, so walks repeat whatever order the file system lists in.
    std::vector<FolderEntry> entries;
    for (const std::filesystem::directory_entry& item : std::filesystem::directory_iterator(folder)) {
        std::error_code ec;
        // An entry whose status cannot be read stays in the list as a file.
        const std::filesystem::file_status status = item.symlink_status(ec);
        entries.push_back(
            {item.path().filename().string(), !ec && status.type() == std::filesystem::file_type::directory});
    }
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

std::string JoinChild(const std::string& folder, const std::string& name) {
    // Both "/" and an empty folder joined with "a" give "/a".
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace Common::folderlisting
