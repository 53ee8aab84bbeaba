#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's file utilities: its fixed configuration and data paths, reading a file with a fallback to a
// text asset, folder chains, and a depth-first walk with listing and removal.
//
// The walk takes a folder's entries sorted by name (byte order), matches fnmatch(3) patterns and never
// follows a link (a link is a file entry; removing a tree removes the link itself). Names starting with
// "." are hidden: a hidden folder is never walked, the start folder included. Failures reach the caller as
// engine::IoError. Nothing here holds shared state, so any thread may call.
class FileUtils {
public:
    static constexpr std::string_view _configPath = "Config/";

    // A path filter; an empty function counts as missing.
    using Filter = std::function<bool(const std::string& path)>;

    // DoFile and DoDirectory answer true to go on; false ends the whole walk.
    class ITreeWalker {
    public:
        virtual ~ITreeWalker() = default;
        virtual bool IsRecursive() = 0;
        virtual bool DoFile(const std::string& path) = 0;
        virtual bool DoDirectory(const std::string& path) = 0;
        virtual std::string FileSearchPattern() = 0;
        virtual std::string DirectorySearchPattern() = 0;
    };

    // Recursive; true to everything; both patterns "*".
    class BaseTreeWalker : public ITreeWalker {
    public:
        bool IsRecursive() override { return true; }
        bool DoFile(const std::string& /*path*/) override { return true; }
        bool DoDirectory(const std::string& /*path*/) override { return true; }
        std::string FileSearchPattern() override { return "*"; }
        std::string DirectorySearchPattern() override { return "*"; }
    };

    // Collects every file and folder; Dispose deletes the files in the order collected, then the folders
    // from the last collected to the first. A failure throws engine::IoError and ends the deleting.
    class TreeDeleter : public BaseTreeWalker {
    public:
        std::vector<std::string> FileList;
        std::vector<std::string> DirList;

        bool DoFile(const std::string& path) override;
        bool DoDirectory(const std::string& path) override;
        virtual void Dispose();
    };

    // Keeps each file for which the filter does not return true: the filter names what to leave out.
    class FileScanner : public BaseTreeWalker {
    public:
        FileScanner(std::vector<std::string>& allFiles, Filter filter, bool recursive)
            : _allFiles(allFiles), _filter(std::move(filter)), _recursive(recursive) {}
        bool IsRecursive() override { return _recursive; }
        bool DoFile(const std::string& path) override;

    private:
        std::vector<std::string>& _allFiles;
        Filter _filter;
        bool _recursive;
    };

    // Keeps each folder for which the filter does not return true.
    class DirectoryScanner : public BaseTreeWalker {
    public:
        DirectoryScanner(std::vector<std::string>& allDirs, Filter filter, bool recursive)
            : _allDirs(allDirs), _filter(std::move(filter)), _recursive(recursive) {}
        bool IsRecursive() override { return _recursive; }
        bool DoDirectory(const std::string& path) override;

    private:
        std::vector<std::string>& _allDirs;
        Filter _filter;
        bool _recursive;
    };

    // --- Fixed paths under the platform's roots.
    static std::string AssetsPath();
    static std::string ROOT();
    static std::string LUAFILE_LUA_ROOT();
    static std::string LocalVersionPath();
    static std::string ClassesResourcesFLSPath();
    static std::string PoolSettingsPath();
    static std::string SoundConfigPath();
    static std::string VFXTextrueConfigPath();
    static std::string SkillConfigPath();
    static std::string SkillConfigBinaryPath();
    static std::string FlyTeleportConfigBinaryPath();
    // A format with one placeholder, returned unfilled.
    static std::string AllCharConfigPath();
    static std::string Config_GlobalConfigPath();
    static std::string ImageConfigPath();
    static std::string MapInfoDirPath();
    static std::string MiniMapTexturePath();
    static std::string EngineLogFile_ROOT();
    static std::string UpdateTMPPath();
    static std::string WritableAssetsPath();
    static std::string WritablePath();

    // --- Names.
    static std::string CheckTextureName(std::string_view name);
    static std::string CheckUITemplateName(std::string_view name);

    // --- Reading. Without the file, the text asset named by the file's stem (its name without folder and
    // last extension) stands in: "Config/" + stem for the bytes, the bare stem for the text. None when
    // neither exists. A file that exists but cannot be read throws engine::IoError.
    static std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& fullPath);
    // Decoded by its byte-order mark (UTF-8, UTF-16 or UTF-32, either order), else as UTF-8; invalid bytes
    // become U+FFFD.
    static std::optional<std::string> ReadFileText(const std::string& fullPath);

    // --- Folders and walks.
    // Makes every folder of the chain ("/" separators; empty components passed over). False when a step
    // yields no folder; a file in the way throws engine::IoError.
    static bool CreateDirectory(const std::string& path);
    // True when the tree held anything. The collected entries are deleted also when the walk fails. A
    // tree holding a hidden folder cannot be removed wholly: deleting its parent throws engine::IoError.
    static bool RemoveTree(const std::string& folder, bool deleteSelf = false);
    // A folder's files before its subfolders; subfolders walked last-listed first.
    static void WalkTree(const std::string& folder, ITreeWalker& walker);
    // Does nothing.
    static bool CopyTree(const std::string& from, const std::string& to);
    static std::vector<std::string> GetFileList(const std::string& folder, Filter filter, bool recursive = true);
    static std::vector<std::string> GetDirectoryList(const std::string& folder, Filter filter, bool recursive = true);
};
