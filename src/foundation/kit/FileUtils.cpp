/*
 * Walks folder trees with an explicit stack and builds listing and removal on that walk through
 * walker objects: WalkTree reports paths, the walker stores them, and the caller uses the stored
 * lists once the walk is over. Opening a file and making a folder chain turn failures into a log
 * entry plus a null or false result, while copying throws to its caller. Zip extraction works in
 * two passes: the first chooses entries and adds up their sizes, the second writes them one by
 * one. The archive reader has to stay alive through both, because the chosen entries are kept as
 * pointers.
 */
#include "foundation/kit/FileUtils.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <ostream>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/runtime/Errors.h"
#include "engine/runtime/PathParts.h"
#include "foundation/SafeOutput.h"
#include "foundation/ZipReader.h"
#include "foundation/kit/FolderListing.h"
#include "foundation/kit/LogFile.h"
#include "foundation/kit/StringUtils.h"

namespace fs = std::filesystem;

namespace Common {

namespace {

using folderlisting::FolderEntry;
using folderlisting::IsHiddenName;
using folderlisting::IsRealFolder;
using folderlisting::JoinChild;
using folderlisting::LastPathComponent;
using folderlisting::ListFolderSorted;
using folderlisting::MatchesPattern;

}  // namespace

// A folder is reported to DoDirectory when its parent is read, but its content is read later, when
// it comes off the stack. With subfolders a and b, both are reported first, then b is walked
// completely before a. A parent is therefore always reported before anything inside it, which
// TreeDeleter relies on.
void FileUtils::WalkTree(const std::string& folder, ITreeWalker& walker) {
    const std::string start = StringUtils::StandardisePath(folder);
    std::vector<std::string> stack{start};
    bool first = true;
    while (!stack.empty()) {
        const std::string current = std::move(stack.back());
        stack.pop_back();
        const bool isStart = first;
        first = false;
        // Checked again for each popped path, since a callback may have removed or replaced the
        // folder after it was pushed. For the start folder this is where a missing path or a link
        // ends the walk without an error.
        if (!IsRealFolder(current)) continue;
        if (!isStart && IsHiddenName(LastPathComponent(current))) continue;

        const std::vector<FolderEntry> entries = ListFolderSorted(current);
        // The patterns and IsRecursive are asked anew for each folder, so a walker may change its
        // answers during the walk.
        const std::string filePattern = walker.FileSearchPattern();
        for (const FolderEntry& entry : entries) {
            if (entry.isFolder || !MatchesPattern(filePattern, entry.name)) continue;
            if (walker.DoFile(JoinChild(current, entry.name)) == TreeWalkerCmd::Exit) return;
        }
        // A non-recursive walker stops after the start folder's files, and DoDirectory is not
        // called at all.
        if (!walker.IsRecursive()) continue;

        const std::string folderPattern = walker.DirectorySearchPattern();
        for (const FolderEntry& entry : entries) {
            if (!entry.isFolder || !MatchesPattern(folderPattern, entry.name) || IsHiddenName(entry.name)) continue;
            const std::string path = JoinChild(current, entry.name);
            const TreeWalkerCmd cmd = walker.DoDirectory(path);
            if (cmd == TreeWalkerCmd::Exit) return;
            // A skipped folder has already been reported; it is just not pushed, so nothing below
            // it is seen.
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
        // remove() gives false without an error code when the path does not exist, so a file that
        // has vanished since the walk ends the deleting too.
        if (!fs::remove(file, ec) || ec) return;
    }
    // Backwards, because remove() takes only empty folders. For the list a, b, b/x the order is
    // b/x, b, a, so each child goes before its parent.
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
    // Leaving a folder out of the list does not stop the walk: Continue is returned either way, so
    // its subfolders are still offered to the filter.
    if (!m_filter || !m_filter(path)) m_allDirs.push_back(path);
    return TreeWalkerCmd::Continue;
}

bool FileUtils::RemoveTree(const std::string& folder, bool deleteSelf) {
    TreeDeleter deleter;
    std::size_t collected = 0;
    try {
        WalkTree(folder, deleter);
    } catch (...) {
        // What was collected before the failure is deleted, then the same exception goes on. The
        // folder itself stays in this case, even with deleteSelf.
        deleter.Dispose();
        throw;
    }
    // Counted before deleting, so the result tells what the walk found and not what was removed.
    // An empty folder with deleteSelf is removed and still gives false.
    collected = deleter.fileList.size() + deleter.dirList.size();
    deleter.Dispose();
    if (deleteSelf && !folder.empty()) {
        std::error_code ec;
        // The trailing slash has to go: with it, a path to a link would be resolved to the link's
        // target. symlink_status then looks at the link itself, so a dangling link counts as
        // existing and is removed.
        const std::string self = StringUtils::StandardisePathWithoutSlash(folder);
        if (fs::exists(fs::symlink_status(self, ec))) fs::remove(self, ec);
    }
    return collected > 0;
}

namespace {

// What a scanner of this kind collects below the folder; nothing for an empty folder name.
template <class Scanner>
std::vector<std::string> KitFileUtilsCollect(const std::string& folder, FileUtils::Filter filter, bool recursive) {
    std::vector<std::string> found;
    if (folder.empty()) return found;
    // The scanner keeps a reference to found and appends to it during the walk, so found must
    // outlive the scanner.
    Scanner scanner(found, std::move(filter), recursive);
    FileUtils::WalkTree(folder, scanner);
    return found;
}

}  // namespace

std::vector<std::string> FileUtils::GetFileList(const std::string& folder, Filter filter, bool recursive) {
    return KitFileUtilsCollect<FileScanner>(folder, std::move(filter), recursive);
}

std::vector<std::string> FileUtils::GetDirectoryList(const std::string& folder, Filter filter, bool recursive) {
    return KitFileUtilsCollect<DirectoryScanner>(folder, std::move(filter), recursive);
}


// --- Opening, folder chains, copies and extraction.

namespace {

// A last component with a dot followed by something reads as a file name.
bool KitFileUtilsHasExtension(const std::string& component) {
    const std::size_t dot = component.rfind('.');
    // "ver1.2" and ".git" give true; "README" and "name." give false.
    return dot != std::string::npos && dot + 1 < component.size();
}

std::string KitFileUtilsForwardSlashes(std::string text) {
    for (char& c : text) {
        if (c == '\\') c = '/';
    }
    return text;
}

// Runs a caller's callback; what it throws is logged and goes no further.
template <class F, class... A>
void KitFileUtilsCall(const F& callback, A&&... args) noexcept {
    // Called from a destructor as well, possibly while another exception is unwinding, so nothing
    // thrown by the callback may get out of here.
    if (!callback) return;
    try {
        callback(std::forward<A>(args)...);
    } catch (const std::exception& e) {
        ULogFile::sharedInstance()->LogException(e);
    } catch (...) {
        ULogFile::sharedInstance()->LogError("ExtractZipFile: a callback threw a non-standard exception");
    }
}

// The output name of an entry under the first matching leading folder, or none when no folder matches or
// nothing is left after it.
std::optional<std::string> KitFileUtilsCutPrefix(const std::string& name,
                                                 const std::optional<std::vector<std::string>>& prefixes) {
    // Archives may hold either kind of slash; after this, both compare and split alike.
    const std::string normalised = KitFileUtilsForwardSlashes(name);
    if (!prefixes) return normalised;
    const std::vector<std::string> nameParts = engine::SplitPathParts(normalised);
    for (const std::string& prefix : *prefixes) {
        std::vector<std::string> prefixParts;
        for (std::string& part : engine::SplitPathParts(KitFileUtilsForwardSlashes(prefix))) {
            // Dropping empty parts makes "data/" equal to "data". A prefix with no parts left,
            // such as "" or "/", matches any entry name that has a component.
            if (!part.empty()) prefixParts.push_back(std::move(part));
        }
        // The size test guarantees something after the prefix and keeps std::equal within
        // nameParts. Whole components are compared, so "data" matches "data/a/b.txt", giving
        // "a/b.txt", but not "database/x".
        if (nameParts.size() <= prefixParts.size() ||
            !std::equal(prefixParts.begin(), prefixParts.end(), nameParts.begin())) {
            continue;
        }
        std::string rest;
        for (std::size_t i = prefixParts.size(); i < nameParts.size(); ++i) {
            if (i > prefixParts.size()) rest += '/';
            rest += nameParts[i];
        }
        // The first matching prefix decides: later ones are not tried even when this one leaves
        // nothing.
        if (rest.empty()) return std::nullopt;
        return rest;
    }
    return std::nullopt;
}

bool KitFileUtilsExcluded(const std::string& name, const std::optional<std::vector<std::string>>& patterns) {
    if (!patterns) return false;
    return std::any_of(patterns->begin(), patterns->end(),
                       [&](const std::string& p) { return StringUtils::MatchWildcard(name, p); });
}

struct KitFileUtilsTaken {
    // Points into the reader's entry list, so it is valid only while the reader lives.
    const ZipReader::Entry* entry;
    std::string outputName;
};

// Calls onEnd when it goes out of scope, on every path.
struct KitFileUtilsEndGuard {
    // A pointer to the callback in the arguments, which must outlive the guard.
    const std::function<void()>* onEnd;
    ~KitFileUtilsEndGuard() {
        if (onEnd) KitFileUtilsCall(*onEnd);
    }
};

void KitFileUtilsLogRefused(const std::string& entryName) {
    ULogFile::sharedInstance()->LogWarning("ExtractZipFile: the entry '" + entryName +
                                           "' would leave the output folder or pass through a link; passed over");
}

}  // namespace

std::unique_ptr<FileReadStream> FileUtils::OpenFile(const std::string& path) {
    try {
        return FileReadStream::Open(path);
    } catch (const std::exception& e) {
        ULogFile::sharedInstance()->LogException(e);
        return nullptr;
    }
}

bool FileUtils::CreateDirectory(const std::string& path) { return CreateDirectory(path, false); }

bool FileUtils::CreateDirectory(const std::string& path, bool isFolder) {
    try {
        // Thrown inside the try, so an empty path ends like the other failures: logged, with false
        // as the answer.
        if (path.empty()) throw engine::ArgumentError("The path is empty.", "path");
        std::vector<std::string> parts = engine::SplitPathParts(KitFileUtilsForwardSlashes(path));
        if (!isFolder && KitFileUtilsHasExtension(parts.back())) parts.pop_back();
        // The loop skips empty parts, so a leading separator has to be put back here; without it
        // "/a/b" would be made relative to the working folder.
        std::string current = path.front() == '/' || path.front() == '\\' ? "/" : "";
        for (const std::string& part : parts) {
            if (part.empty()) continue;
            if (!current.empty() && current.back() != '/') current += '/';
            current += part;
            std::error_code ec;
            if (!fs::exists(current, ec)) {
                // A folder that appears between the check and this call does no harm, as
                // create_directory accepts an existing folder without an error.
                fs::create_directory(current);
            } else if (!fs::is_directory(current, ec)) {
                throw engine::IoError("A file is in the way of the folder", current);
            }
        }
        // Reaching this point means no step threw. A bare "c.txt" is cut to nothing, makes no
        // folder and still gives true.
        if (!isFolder) return true;
        std::error_code ec;
        return !current.empty() && fs::is_directory(current, ec);
    } catch (const std::exception& e) {
        ULogFile::sharedInstance()->LogException(e);
        return false;
    }
}

bool FileUtils::CopyDirectory(const std::string& source, const std::string& target, bool copySubDirs) {
    std::error_code ec;
    if (!fs::is_directory(source, ec)) return false;
    std::vector<FolderEntry> entries;
    try {
        fs::create_directories(target);
        entries = ListFolderSorted(source);
        for (const FolderEntry& entry : entries) {
            if (entry.isFolder) continue;
            const std::string from = JoinChild(source, entry.name);
            const std::string to = JoinChild(target, entry.name);
            // symlink_status does not follow the link; status would, and the target's content
            // would be copied in place of the link.
            if (fs::is_symlink(fs::symlink_status(from))) {
                fs::copy_symlink(from, to);
            } else {
                // With copy_options::none an existing target file is an error and is never
                // overwritten. Files copied before the failure stay in place.
                fs::copy_file(from, to, fs::copy_options::none);
            }
        }
    } catch (const fs::filesystem_error& e) {
        // The second path, when the error carries one, is the target of the copy, so it is
        // preferred in the message.
        throw engine::IoError(e.code().message(), e.path2().empty() ? e.path1().string() : e.path2().string());
    }
    if (!copySubDirs) return true;
    bool all = true;
    for (const FolderEntry& entry : entries) {
        if (!entry.isFolder) continue;
        // False here means the subfolder was no longer a folder when its turn came; its siblings
        // are still copied. An IoError from below ends the whole copy.
        if (!CopyDirectory(JoinChild(source, entry.name), JoinChild(target, entry.name), true)) all = false;
    }
    return all;
}

void FileUtils::ExtractZipFile(const std::string& archivePath, const std::string& outputFolder,
                               const ExtractZipArgs* args) {
    static const ExtractZipArgs kNoArgs;
    const ExtractZipArgs& a = args ? *args : kNoArgs;
    // Declared before the guard, so onEnd runs while the archive is still open.
    std::optional<ZipReader> reader;
    KitFileUtilsEndGuard guard{&a.onEnd};
    // Opened only once the guard exists, so a failure to open still calls onEnd while the
    // exception leaves.
    reader.emplace(archivePath);

    SafeOutput output(outputFolder);
    std::vector<KitFileUtilsTaken> taken;
    std::int64_t totalSize = 0;
    for (const ZipReader::Entry& entry : reader->Entries()) {
        // Folder entries are dropped, so a folder that is empty in the archive does not appear in
        // the output.
        if (entry.isFolder) continue;
        std::optional<std::string> outputName = KitFileUtilsCutPrefix(entry.name, a.srcDirectories);
        // The exclusion patterns see the name as stored in the archive, neither cut nor with its
        // slashes changed.
        if (!outputName || KitFileUtilsExcluded(entry.name, a.excludeDirectories)) continue;
        const std::optional<std::string> resolved = SafeOutput::Resolve(*outputName);
        if (entry.IsLink() || !resolved || output.IsBlocked(*resolved)) {
            KitFileUtilsLogRefused(entry.name);
            continue;
        }
        totalSize += static_cast<std::int64_t>(entry.size);
        taken.push_back({&entry, *resolved});
    }
    // onBegin is not called in this case; the guard still calls onEnd.
    if (taken.empty()) return;

    // Both numbers are fixed before writing starts. An entry that fails later was counted here but
    // gets no onProgress, so the progress calls may add up to less.
    KitFileUtilsCall(a.onBegin, static_cast<std::int32_t>(taken.size()), totalSize);
    std::vector<std::uint8_t> buffer(4096);
    for (const KitFileUtilsTaken& item : taken) {
        try {
            // The entry opens first, so one that cannot be read leaves no empty file.
            std::unique_ptr<ZipReader::EntryStream> data = reader->Open(*item.entry);
            std::unique_ptr<std::ostream> file = output.CreateFile(item.outputName);
            if (!file) {
                KitFileUtilsLogRefused(item.entry->name);
                continue;
            }
            for (std::size_t got; (got = data->Read(buffer)) > 0;) {
                // Only the bytes just read are written: a 5000-byte entry may arrive as 4096 and
                // then 904, and the rest of the buffer holds old data.
                file->write(reinterpret_cast<const char*>(buffer.data()), static_cast<std::streamsize>(got));
            }
            // Buffered data may fail only when it is flushed, so the flush must come before the
            // stream's state is tested.
            file->flush();
            if (!*file) throw engine::IoError("Cannot write the file", output.Root() + "/" + item.outputName);
        } catch (const std::exception& e) {
            ULogFile::sharedInstance()->LogException(e);
            continue;
        }
        // The file stream is already destroyed here, so the callback can open the finished file.
        // It gets the archive's name for the entry, not the cut one.
        KitFileUtilsCall(a.onProgress, item.entry->name, static_cast<std::int64_t>(item.entry->size));
    }
}

}  // namespace Common
