#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/FileReadStream.h"

namespace Common {

// The common kit's file utilities: the depth-first folder walk with the listing and removal built on it,
// opening files, folder chains, folder copies and zip extraction.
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

    // What ExtractZipFile takes and tells. Missing lists take everything; empty callbacks are not called.
    struct ExtractZipArgs {
        // Leading folders: an entry is taken when its first path components equal those of one of them
        // (a trailing "/" does not count), and those components are cut from its output name.
        std::optional<std::vector<std::string>> srcDirectories;
        // MatchWildcard patterns (case-sensitive) on the entry's full name; a match leaves the entry out.
        std::optional<std::vector<std::string>> excludeDirectories;
        std::function<void(std::int32_t count, std::int64_t totalSize)> onBegin;
        std::function<void(const std::string& entryName, std::int64_t size)> onProgress;
        std::function<void()> onEnd;
    };

    // Null, with one kit log entry, when the file cannot be opened for reading.
    static std::unique_ptr<FileReadStream> OpenFile(const std::string& path);
    // Makes the folder chain of a path, splitting at "/" and "\". A last component with an extension
    // (a dot followed by something) is taken for a file and not made, so "a/ver1.2" makes only "a". Any
    // failure (a component that exists as a file among them) gives false and one kit log entry.
    static bool CreateDirectory(const std::string& path);
    // As above; with isFolder the whole path is a folder, nothing is cut, and the answer is true only when
    // the path is a folder afterwards.
    static bool CreateDirectory(const std::string& path, bool isFolder);
    // False for a missing source. A file already in the target throws engine::IoError. Links are copied as
    // links. With copySubDirs, true only when every subfolder copy gave true.
    static bool CopyDirectory(const std::string& source, const std::string& target, bool copySubDirs);
    // Extracts the chosen entries below outputFolder (made when missing). Folder entries, link entries and
    // names that would land outside the folder or pass through a link are passed over like excluded ones
    // (one kit log line each). onBegin comes once before the first entry when anything is taken,
    // onProgress after each extracted entry, onEnd always, last, also when the archive cannot be read. A
    // failing entry is logged and the next follows; a throwing callback is logged and extraction goes on.
    // An archive that cannot be opened or read throws engine::IoError after onEnd.
    static void ExtractZipFile(const std::string& archivePath, const std::string& outputFolder,
                               const ExtractZipArgs* args);
};

}  // namespace Common
