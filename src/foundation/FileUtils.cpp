/*
 * Supplies the configuration paths, reads whole files with a text asset as the fallback, and walks
 * folder trees to list or remove them. WalkTree drives the walk and hands the entries to an
 * ITreeWalker: the scanners append paths to a list of their caller, and TreeDeleter only notes
 * them. Deleting waits for Dispose, which RemoveTree calls after the walk, so the tree is not
 * changed while it is being listed.
 */
#include "foundation/FileUtils.h"

#include <unicode/unistr.h>

#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/runtime/Errors.h"
#include "engine/runtime/PathParts.h"
#include "foundation/AssetTextSource.h"
#include "foundation/FileReadStream.h"
#include "foundation/PathUtils.h"
#include "foundation/StringUtils.h"
#include "foundation/kit/FolderListing.h"

namespace {

namespace walkrules = Common::folderlisting;

// The file name without its folder and last extension.
std::string GameFileUtilsStem(const std::string& path) {
    // The folder is cut off first, so a dot in a folder name does not count: "v1.2/readme" gives
    // "readme". Only the last extension goes: "a/b.tar.gz" gives "b.tar".
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.resize(dot);
    return name;
}

bool GameFileUtilsIsFile(const std::string& path) {
    // With the error code a failed query answers false instead of throwing, so a folder, a missing
    // file and an unreachable path all lead the readers to the asset.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::vector<std::uint8_t> GameFileUtilsReadAll(const std::string& path) {
    std::unique_ptr<FileReadStream> stream = FileReadStream::Open(path);
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[16384];
    for (std::size_t got; (got = stream->Read(chunk)) > 0;) bytes.insert(bytes.end(), chunk, chunk + got);
    return bytes;
}

bool GameFileUtilsStartsWith(const std::vector<std::uint8_t>& bytes, std::initializer_list<std::uint8_t> mark) {
    // The size is compared first because std::equal reads as many bytes as the mark has; a shorter
    // file simply does not match.
    return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
}

// By byte-order mark, else UTF-8; ICU puts U+FFFD for what does not decode.
std::string GameFileUtilsDecodeText(const std::vector<std::uint8_t>& bytes) {
    struct Mark {
        std::initializer_list<std::uint8_t> bytes;
        const char* codepage;
    };
    // The four-byte little-endian mark begins like the two-byte one, so it is asked first.
    static const Mark kMarks[] = {
        {{0xFF, 0xFE, 0x00, 0x00}, "UTF-32LE"}, {{0x00, 0x00, 0xFE, 0xFF}, "UTF-32BE"},
        {{0xEF, 0xBB, 0xBF}, "UTF-8"},          {{0xFF, 0xFE}, "UTF-16LE"},
        {{0xFE, 0xFF}, "UTF-16BE"},
    };
    const char* data = reinterpret_cast<const char*>(bytes.data());
    const auto size = static_cast<std::int32_t>(bytes.size());
    icu::UnicodeString text;
    bool marked = false;
    for (const Mark& mark : kMarks) {
        if (!GameFileUtilsStartsWith(bytes, mark.bytes)) continue;
        const auto skip = static_cast<std::int32_t>(mark.bytes.size());
        // The mark itself is left out of the text. FF FE 41 00 fails the four-byte test at its
        // third byte, matches UTF-16LE, and decodes from the third byte on to "A".
        text = icu::UnicodeString(data + skip, size - skip, mark.codepage);
        marked = true;
        break;
    }
    if (!marked) text = icu::UnicodeString::fromUTF8(icu::StringPiece(data, size));
    std::string out;
    text.toUTF8String(out);
    return out;
}

void GameFileUtilsRemove(const std::string& path) {
    std::error_code ec;
    // remove() reports a path that is not there by false without an error code, hence the message
    // of our own. It does not empty folders: one that still has entries fails.
    if (!std::filesystem::remove(path, ec) || ec) {
        throw engine::IoError(ec ? ec.message() : std::string("No such file or folder"), path);
    }
}

}  // namespace

// --- Paths.

std::string FileUtils::AssetsPath() { return PathUtils::GetResourcePath(""); }
std::string FileUtils::ROOT() { return PathUtils::GetConfigFilePath("/FileRoot"); }
std::string FileUtils::LUAFILE_LUA_ROOT() { return PathUtils::GetConfigFilePath("/LuaRoot"); }
std::string FileUtils::LocalVersionPath() { return PathUtils::GetConfigFilePath("cfg_LocalVersion.xml"); }
std::string FileUtils::ClassesResourcesFLSPath() { return PathUtils::GetConfigFilePath("cfg_ClassesResources.fls"); }
std::string FileUtils::PoolSettingsPath() { return PathUtils::GetConfigFilePath("cfg_PoolSettings.xml"); }
std::string FileUtils::SoundConfigPath() { return PathUtils::GetConfigFilePath("cfg_Sound.xml"); }
std::string FileUtils::VFXTextrueConfigPath() { return PathUtils::GetConfigFilePath("cfg_VFXTextureInfo.xml"); }
std::string FileUtils::SkillConfigPath() { return PathUtils::GetConfigFilePath("cfg_SkillCfg.xml"); }
std::string FileUtils::SkillConfigBinaryPath() { return PathUtils::GetConfigFilePath("cfg_SkillCfgBinary.bytes"); }
std::string FileUtils::FlyTeleportConfigBinaryPath() {
    return PathUtils::GetConfigFilePath("cfg_FlyTeleportCfg.bytes");
}
std::string FileUtils::AllCharConfigPath() { return PathUtils::GetConfigFilePath("cfg_AllChar_{0}.bytes"); }
std::string FileUtils::Config_GlobalConfigPath() { return PathUtils::GetConfigFilePath("cfg_Config"); }
std::string FileUtils::ImageConfigPath() { return PathUtils::GetConfigFilePath("/ImageConfig.bin"); }
std::string FileUtils::MapInfoDirPath() { return PathUtils::GetResourcePath("/Config/"); }
std::string FileUtils::MiniMapTexturePath() { return PathUtils::GetConfigFilePath("/Texture/Map"); }
std::string FileUtils::EngineLogFile_ROOT() { return PathUtils::GetWritePath("/Log"); }
std::string FileUtils::UpdateTMPPath() { return PathUtils::GetWritePath("/UpdateTMP/StreamingAssets"); }
std::string FileUtils::WritableAssetsPath() { return PathUtils::GetWritePath("/StreamingAssets"); }
std::string FileUtils::WritablePath() { return PathUtils::GetWritePath("/Documents/"); }

// --- Names.

std::string FileUtils::CheckTextureName(std::string_view name) {
    // "a", "tex_a" and "Texture/tex_a" all give "Texture/tex_a", so a checked name can be checked
    // again unchanged.
    if (name.starts_with("Texture/tex_")) return std::string(name);
    if (name.starts_with("tex_")) return "Texture/" + std::string(name);
    return "Texture/tex_" + std::string(name);
}

// The prefix is added without a look at the name, so one that already has it gets it twice.
std::string FileUtils::CheckUITemplateName(std::string_view name) { return "Prefab/UI/" + std::string(name); }

// --- Reading.

std::optional<std::vector<std::uint8_t>> FileUtils::ReadFileBytes(const std::string& fullPath) {
    if (GameFileUtilsIsFile(fullPath)) return GameFileUtilsReadAll(fullPath);
    const auto asset = AssetTextSource::Load(std::string(_configPath) + GameFileUtilsStem(fullPath));
    if (!asset) return std::nullopt;
    const std::string& bytes = asset->Bytes();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

std::optional<std::string> FileUtils::ReadFileText(const std::string& fullPath) {
    if (GameFileUtilsIsFile(fullPath)) return GameFileUtilsDecodeText(GameFileUtilsReadAll(fullPath));
    // For "x/cfg_Sound.xml" this asks for "cfg_Sound", where ReadFileBytes asks for
    // "Config/cfg_Sound". The asset's text does not pass through the decoder above.
    const auto asset = AssetTextSource::Load(GameFileUtilsStem(fullPath));
    if (!asset) return std::nullopt;
    return asset->Text();
}

// --- Folders and walks.

bool FileUtils::CreateDirectory(const std::string& path) {
    // An absolute path starts from "/" and a relative one from nothing, so "/a//b" makes "/a" and
    // "/a/b", and "a/b" stays under the current folder.
    std::string current = !path.empty() && path.front() == '/' ? "/" : "";
    for (const std::string& part : engine::SplitPathParts(path)) {
        if (part.empty()) continue;
        if (!current.empty() && current.back() != '/') current += '/';
        current += part;
        std::error_code ec;
        // status() follows links, so a link to a folder serves as a step. A status that cannot be
        // read counts as absent, and the creation below then reports the error.
        const auto status = std::filesystem::status(current, ec);
        if (std::filesystem::exists(status)) {
            if (!std::filesystem::is_directory(status)) throw engine::IoError("A file is in the way of the folder", current);
            continue;
        }
        std::filesystem::create_directory(current, ec);
        if (ec) throw engine::IoError(ec.message(), current);
        // create_directory also returns false when the folder has appeared meanwhile, so the
        // result is judged by looking again and not by that value.
        if (!std::filesystem::is_directory(current, ec)) return false;
    }
    return true;
}

void FileUtils::WalkTree(const std::string& folder, ITreeWalker& walker) {
    std::vector<std::string> stack{StringUtils::StandardisePath(folder)};
    while (!stack.empty()) {
        const std::string current = std::move(stack.back());
        stack.pop_back();
        // Checked when popped, so the start folder is covered too: one that fails here gives a
        // walk without entries, not an error.
        if (!walkrules::IsRealFolder(current) || walkrules::IsHiddenName(walkrules::LastPathComponent(current))) {
            continue;
        }
        std::vector<walkrules::FolderEntry> entries;
        try {
            entries = walkrules::ListFolderSorted(current);
        } catch (const std::filesystem::filesystem_error& e) {
            throw engine::IoError(e.code().message(), current);
        }
        // Asked once per folder, so a walker may change its pattern between folders but not within
        // one.
        const std::string filePattern = walker.FileSearchPattern();
        for (const walkrules::FolderEntry& entry : entries) {
            if (entry.isFolder || !walkrules::MatchesPattern(filePattern, entry.name)) continue;
            if (!walker.DoFile(walkrules::JoinChild(current, entry.name))) return;
        }
        // A walk that is not recursive ends here and makes no DoDirectory call, not even for
        // direct subfolders.
        if (!walker.IsRecursive()) continue;

        // Pushed first, asked after: a hidden folder is pushed unasked and passed over when popped.
        const std::string folderPattern = walker.DirectorySearchPattern();
        // Subfolders a, b, c are announced in that order but walked c, b, a, each with everything
        // below it before the next is popped.
        for (const walkrules::FolderEntry& entry : entries) {
            if (!entry.isFolder || !walkrules::MatchesPattern(folderPattern, entry.name)) continue;
            const std::string path = walkrules::JoinChild(current, entry.name);
            stack.push_back(path);
            if (walkrules::IsHiddenName(entry.name)) continue;
            if (!walker.DoDirectory(path)) return;
        }
    }
}

bool FileUtils::TreeDeleter::DoFile(const std::string& path) {
    FileList.push_back(path);
    return true;
}

bool FileUtils::TreeDeleter::DoDirectory(const std::string& path) {
    DirList.push_back(path);
    return true;
}

void FileUtils::TreeDeleter::Dispose() {
    // remove() takes a link itself away, never what it points to.
    for (const std::string& file : FileList) GameFileUtilsRemove(file);
    // A folder is announced before anything inside it, so going backwards empties each one before
    // its own removal: a, b, b/c are deleted as b/c, b, a.
    for (auto it = DirList.rbegin(); it != DirList.rend(); ++it) GameFileUtilsRemove(*it);
}

bool FileUtils::FileScanner::DoFile(const std::string& path) {
    // The filter is tested before the call because calling an empty std::function throws. Leaving
    // a file out does not stop the walk.
    if (!_filter || !_filter(path)) _allFiles.push_back(path);
    return true;
}

bool FileUtils::DirectoryScanner::DoDirectory(const std::string& path) {
    // Leaving a folder out affects only the list: WalkTree has already pushed it, so its
    // subfolders are still visited and offered to the filter.
    if (!_filter || !_filter(path)) _allDirs.push_back(path);
    return true;
}

bool FileUtils::RemoveTree(const std::string& folder, bool deleteSelf) {
    TreeDeleter deleter;
    try {
        WalkTree(folder, deleter);
    } catch (...) {
        try {
            deleter.Dispose();
        } catch (...) {
            // The walk's failure is the one the caller hears of.
        }
        // The inner handler has ended by now, so this passes on the walk's exception even when
        // Dispose threw as well.
        throw;
    }
    // Counts only what the walk noted, so removing an empty folder together with itself still
    // answers false.
    const bool collected = !deleter.FileList.empty() || !deleter.DirList.empty();
    deleter.Dispose();
    if (deleteSelf && !folder.empty()) {
        const std::string self = StringUtils::StandardisePathWithoutSlash(folder);
        std::error_code ec;
        // symlink_status looks at the link itself, so a dangling link is removed as well, and a
        // missing folder is passed over where GameFileUtilsRemove would throw. The slash is
        // stripped above because a trailing one would make the system follow the link.
        if (std::filesystem::exists(std::filesystem::symlink_status(self, ec))) GameFileUtilsRemove(self);
    }
    return collected;
}

bool FileUtils::CopyTree(const std::string& /*from*/, const std::string& /*to*/) { return false; }

std::vector<std::string> FileUtils::GetFileList(const std::string& folder, Filter filter, bool recursive) {
    std::vector<std::string> files;
    // The scanner keeps a reference to the list, which therefore has to outlive it; if the walk
    // throws, the paths gathered so far are lost.
    FileScanner scanner(files, std::move(filter), recursive);
    WalkTree(folder, scanner);
    return files;
}

std::vector<std::string> FileUtils::GetDirectoryList(const std::string& folder, Filter filter, bool recursive) {
    std::vector<std::string> dirs;
    DirectoryScanner scanner(dirs, std::move(filter), recursive);
    WalkTree(folder, scanner);
    return dirs;
}
