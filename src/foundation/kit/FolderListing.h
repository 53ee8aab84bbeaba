#pragma once

#include <string>
#include <vector>

// The walk rules that the kit's and the game's folder walks share: entries sorted by name in byte order,
// fnmatch(3) patterns, a leading "." for hidden, and links never followed (a link counts as a file).
namespace Common::folderlisting {

struct FolderEntry {
    std::string name;
    bool isFolder = false;  // a real folder; links and everything else count as files
};

bool IsHiddenName(const std::string& name);
bool MatchesPattern(const std::string& pattern, const std::string& name);
// A folder itself, not a link to one; a trailing "/" is cut first, as it would make the system follow a link.
bool IsRealFolder(const std::string& path);
std::string LastPathComponent(const std::string& folder);
// Throws std::filesystem::filesystem_error when the folder cannot be read.
std::vector<FolderEntry> ListFolderSorted(const std::string& folder);
// The folder, a "/" unless it already ends with one, and the name.
std::string JoinChild(const std::string& folder, const std::string& name);

}  // namespace Common::folderlisting
