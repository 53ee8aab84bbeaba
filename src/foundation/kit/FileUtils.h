#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Common {

// The common kit's file utilities. This part holds the depth-first folder walk and the listing and removal
// built on it.
//
// The walk never follows a symbolic link: a link is reported as a file (when it matches the file pattern)
// and never walked into, so neither a listing nor a removal leaves the start folder. A start folder that is
// itself a link gives nothing. A folder's entries are taken sorted by name (byte order), so a walk repeats.
// Names whose first character is "." are hidden: hidden subfolders are neither reported nor entered; the
// start folder is walked even when hidden. Walkers and lists are made per call, so any thread may walk.
class FileUtils {
public:
    enum class TreeWalkerCmd : std::int32_t {
        Continue = 0,  // go on (for a folder: also walk into it)
        Skip = 1,      // for a folder: do not walk into it; for a file: as Continue
        Exit = 2,      // end the whole walk at once
    };

    // A path filter; an empty function counts as missing.
    using Filter = std::function<bool(const std::string& path)>;

    class ITreeWalker {
    public:
        virtual ~ITreeWalker() = default;
        virtual bool IsRecursive() = 0;
        virtual TreeWalkerCmd DoFile(const std::string& path) = 0;
        virtual TreeWalkerCmd DoDirectory(const std::string& path) = 0;
        // fnmatch(3) patterns matched against the entry's name.
        virtual std::string FileSearchPattern() = 0;
        virtual std::string DirectorySearchPattern() = 0;
    };

    // Recursive; Continue to everything; both patterns "*".
    class BaseTreeWalker : public ITreeWalker {
    public:
        bool IsRecursive() override { return true; }
        TreeWalkerCmd DoFile(const std::string& /*path*/) override { return TreeWalkerCmd::Continue; }
        TreeWalkerCmd DoDirectory(const std::string& /*path*/) override { return TreeWalkerCmd::Continue; }
        std::string FileSearchPattern() override { return "*"; }
        std::string DirectorySearchPattern() override { return "*"; }
    };

    // Collects every file and folder; Dispose deletes the files in the order collected, then the folders
    // from the last collected to the first. The first error ends the deleting silently.
    class TreeDeleter : public BaseTreeWalker {
    public:
        std::vector<std::string> fileList;
        std::vector<std::string> dirList;

        TreeWalkerCmd DoFile(const std::string& path) override;
        TreeWalkerCmd DoDirectory(const std::string& path) override;
        virtual void Dispose();
    };

    // Keeps each file for which the filter returns true (every file without a filter).
    class FileScanner : public BaseTreeWalker {
    public:
        FileScanner(std::vector<std::string>& allFiles, Filter filter, bool recursive)
            : m_allFiles(allFiles), m_filter(std::move(filter)), m_recursive(recursive) {}
        bool IsRecursive() override { return m_recursive; }
        TreeWalkerCmd DoFile(const std::string& path) override;

    private:
        std::vector<std::string>& m_allFiles;
        Filter m_filter;
        bool m_recursive;
    };

    // Keeps each folder for which the filter returns false: the filter names what to leave out.
    class DirectoryScanner : public BaseTreeWalker {
    public:
        DirectoryScanner(std::vector<std::string>& allDirs, Filter filter, bool recursive)
            : m_allDirs(allDirs), m_filter(std::move(filter)), m_recursive(recursive) {}
        bool IsRecursive() override { return m_recursive; }
        TreeWalkerCmd DoDirectory(const std::string& path) override;

    private:
        std::vector<std::string>& m_allDirs;
        Filter m_filter;
        bool m_recursive;
    };

    // A folder's files come before anything inside its subfolders; subfolders are walked last-listed
    // first. The start folder is never reported. A failure to read a folder throws
    // std::filesystem::filesystem_error.
    static void WalkTree(const std::string& folder, ITreeWalker& walker);
    // True when the tree held anything. The collected entries are deleted also when the walk fails (its
    // failure then reaches the caller); with deleteSelf the folder itself goes too, its error swallowed.
    static bool RemoveTree(const std::string& folder, bool deleteSelf = false);
    // Empty for a missing or empty folder path.
    static std::vector<std::string> GetFileList(const std::string& folder, Filter filter, bool recursive = true);
    static std::vector<std::string> GetDirectoryList(const std::string& folder, Filter filter, bool recursive = true);
};

}  // namespace Common
