#include "foundation/kit/FileUtils.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "foundation/kit/StringUtils.h"

namespace fs = std::filesystem;

namespace Common {

namespace {

struct FolderEntry {
    std::string name;
    bool isFolder = false;  // a real folder; links and everything else count as files
};

bool IsHidden(const std::string& name) { return !name.empty() && name[0] == '.'; }

bool Matches(const std::string& pattern, const std::string& name) {
    return ::fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

// A trailing "/" would make the system resolve a link, so it is cut before asking.
bool IsRealFolder(const std::string& path) {
    std::string bare = path;
    while (bare.size() > 1 && bare.back() == '/') bare.pop_back();
    std::error_code ec;
    return fs::symlink_status(bare, ec).type() == fs::file_type::directory;
}

std::string LastComponent(const std::string& folder) {
    std::string trimmed = folder;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    const auto slash = trimmed.rfind('/');
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

// Sorted by name, so walks repeat whatever order the file system lists in.
std::vector<FolderEntry> ListFolder(const std::string& folder) {
    std::vector<FolderEntry> entries;
    for (const fs::directory_entry& item : fs::directory_iterator(folder)) {
        std::error_code ec;
        const fs::file_status status = item.symlink_status(ec);
        entries.push_back({item.path().filename().string(), !ec && status.type() == fs::file_type::directory});
    }
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

std::string JoinFolder(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace

void FileUtils::WalkTree(const std::string& folder, ITreeWalker& walker) {
    const std::string start = StringUtils::StandardisePath(folder);
    std::vector<std::string> stack{start};
    bool first = true;
    while (!stack.empty()) {
        const std::string current = std::move(stack.back());
        stack.pop_back();
        const bool isStart = first;
        first = false;
        if (!IsRealFolder(current)) continue;
        if (!isStart && IsHidden(LastComponent(current))) continue;

        const std::vector<FolderEntry> entries = ListFolder(current);
        const std::string filePattern = walker.FileSearchPattern();
        for (const FolderEntry& entry : entries) {
            if (entry.isFolder || !Matches(filePattern, entry.name)) continue;
            if (walker.DoFile(JoinFolder(current, entry.name)) == TreeWalkerCmd::Exit) return;
        }
        if (!walker.IsRecursive()) continue;

        const std::string folderPattern = walker.DirectorySearchPattern();
        for (const FolderEntry& entry : entries) {
            if (!entry.isFolder || !Matches(folderPattern, entry.name) || IsHidden(entry.name)) continue;
            const std::string path = JoinFolder(current, entry.name);
            const TreeWalkerCmd cmd = walker.DoDirectory(path);
            if (cmd == TreeWalkerCmd::Exit) return;
            if (cmd == TreeWalkerCmd::Skip) continue;
            stack.push_back(path);
        }
    }
}

FileUtils::TreeWalkerCmd FileUtils::TreeDeleter::DoFile(const std::string& path) {
    fileList.push_back(path);
    return TreeWalkerCmd::Continue;
}

FileUtils::TreeWalkerCmd FileUtils::TreeDeleter::DoDirectory(const std::string& path) {
    dirList.push_back(path);
    return TreeWalkerCmd::Continue;
}

void FileUtils::TreeDeleter::Dispose() {
    // remove() takes a link itself away, never its target.
    for (const std::string& file : fileList) {
        std::error_code ec;
        if (!fs::remove(file, ec) || ec) return;
    }
    for (auto it = dirList.rbegin(); it != dirList.rend(); ++it) {
        std::error_code ec;
        if (!fs::remove(*it, ec) || ec) return;
    }
}

FileUtils::TreeWalkerCmd FileUtils::FileScanner::DoFile(const std::string& path) {
    if (!m_filter || m_filter(path)) m_allFiles.push_back(path);
    return TreeWalkerCmd::Continue;
}

FileUtils::TreeWalkerCmd FileUtils::DirectoryScanner::DoDirectory(const std::string& path) {
    if (!m_filter || !m_filter(path)) m_allDirs.push_back(path);
    return TreeWalkerCmd::Continue;
}

bool FileUtils::RemoveTree(const std::string& folder, bool deleteSelf) {
    TreeDeleter deleter;
    std::size_t collected = 0;
    try {
        WalkTree(folder, deleter);
    } catch (...) {
        deleter.Dispose();
        throw;
    }
    collected = deleter.fileList.size() + deleter.dirList.size();
    deleter.Dispose();
    if (deleteSelf && !folder.empty()) {
        std::error_code ec;
        const std::string self = StringUtils::StandardisePathWithoutSlash(folder);
        if (fs::exists(fs::symlink_status(self, ec))) fs::remove(self, ec);
    }
    return collected > 0;
}

std::vector<std::string> FileUtils::GetFileList(const std::string& folder, Filter filter, bool recursive) {
    std::vector<std::string> files;
    if (folder.empty()) return files;
    FileScanner scanner(files, std::move(filter), recursive);
    WalkTree(folder, scanner);
    return files;
}

std::vector<std::string> FileUtils::GetDirectoryList(const std::string& folder, Filter filter, bool recursive) {
    std::vector<std::string> dirs;
    if (folder.empty()) return dirs;
    DirectoryScanner scanner(dirs, std::move(filter), recursive);
    WalkTree(folder, scanner);
    return dirs;
}

}  // namespace Common
