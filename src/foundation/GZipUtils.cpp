/*
 * Unpacks zip archives into a folder, with ZipReader supplying the entries and SafeOutput creating
 * the folders and files. The three unzip methods differ in which entries they choose and under
 * which name; they share GZipUtilsExtract, which refuses an entry, makes a folder, or copies the
 * data through WriteFile. A refused entry is logged and the loop goes on, while a failed read or
 * write throws and ends the extraction. Nothing here removes files written before that.
 */
#include "foundation/GZipUtils.h"

#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/console/Console.h"
#include "engine/runtime/Errors.h"
#include "foundation/SafeOutput.h"
#include "foundation/kit/LogFile.h"

namespace {

std::string GZipUtilsForwardSlashes(std::string text) {
    for (char& c : text) {
        if (c == '\\') c = '/';
    }
    return text;
}

// A folder entry such as "a/b/" gives an empty text, since nothing follows its last slash.
std::string GZipUtilsLastComponent(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

void GZipUtilsLogRefused(const std::string& entryName) {
    Common::ULogFile::sharedInstance()->LogWarning("GZipUtils: the entry '" + entryName +
                                                   "' would leave the output folder or pass through a link; passed over");
}

// Writes one entry under `name` below the output; false (logged) when it is refused.
bool GZipUtilsExtract(ZipReader& reader, const ZipReader::Entry& entry, SafeOutput& output, const std::string& name) {
    // The check sees the name with forward slashes, so "a\..\..\x" is judged as "a/../../x". The
    // log keeps the archive's spelling.
    if (entry.IsLink() || !SafeOutput::Resolve(name)) {
        GZipUtilsLogRefused(entry.name);
        return false;
    }
    if (entry.isFolder) {
        if (!output.CreateFolders(name)) GZipUtilsLogRefused(entry.name);
        return true;
    }
    // The entry opens first, so one that cannot be read (a missing password) leaves no empty file.
    std::unique_ptr<ZipReader::EntryStream> data = reader.Open(entry);
    std::unique_ptr<std::ostream> file = output.CreateFile(name);
    if (!file) {
        GZipUtilsLogRefused(entry.name);
        return false;
    }
    GZipUtils::WriteFile(file.get(), data.get());
    return true;
}

}  // namespace

void GZipUtils::UnZipFile(const std::string& archivePath, const std::string& fileName, const std::string& outputFolder,
                          const std::string& password) {
    ZipReader reader(archivePath, password);
    SafeOutput output(outputFolder);
    for (const ZipReader::Entry& entry : reader.Entries()) {
        const std::string name = GZipUtilsForwardSlashes(entry.name);
        if (GZipUtilsLastComponent(name) != fileName) continue;
        // An empty fileName matches the first entry that ends in a slash; the call then ends with
        // nothing written.
        if (fileName.empty()) return;
        // A refused match is as if it were not there; a later one may still be taken.
        if (GZipUtilsExtract(reader, entry, output, name)) return;
    }
}

void GZipUtils::UnZipFileAll(const std::string& archivePath, const std::string& outputFolder,
                             const std::string& password) {
    ZipReader reader(archivePath, password);
    SafeOutput output(outputFolder);
    for (const ZipReader::Entry& entry : reader.Entries()) {
        GZipUtilsExtract(reader, entry, output, GZipUtilsForwardSlashes(entry.name));
    }
}

void GZipUtils::UnZipAndroidStreamingAssets(const std::string& packagePath, const std::string& outputFolder,
                                            const std::string& password) {
    // The optional lets the opening happen inside the try while the reader lives on for the loop
    // below.
    std::optional<ZipReader> reader;
    try {
        reader.emplace(packagePath, password);
    } catch (const std::exception& e) {
        engine::Console::Error(e.what());
        // Passes on the same exception with its type intact, so callers can still catch
        // engine::IoError.
        throw;
    }
    std::string root = outputFolder;
    // Without the separator "out" would become "outStreamingAssets". An empty folder gets none,
    // since a leading slash would make the path absolute.
    if (!root.empty() && root.back() != '/') root += '/';
    SafeOutput output(root + "StreamingAssets");
    for (const ZipReader::Entry& entry : reader->Entries()) {
        const std::string name = GZipUtilsForwardSlashes(entry.name);
        // Only what lies below the package's own "assets" folder, and not its engine binaries.
        if (!name.starts_with("assets/")) continue;
        // 7 is the length of "assets/", so "assets/Datas/t.bytes" becomes "Datas/t.bytes".
        const std::string rest = name.substr(7);
        // Tests the whole component: "bin/Data/x" is skipped, while a name like "binary/x" is
        // kept.
        if (rest == "bin" || rest.starts_with("bin/")) continue;
        // This is the entry of the "assets" folder itself, which has no name left below the
        // output.
        if (rest.empty()) continue;
        GZipUtilsExtract(*reader, entry, output, rest);
    }
}

void GZipUtils::WriteFile(std::ostream* fileStream, ZipReader::EntryStream* zipStream) {
    if (!fileStream || !zipStream) return;
    std::uint8_t buffer[1024];
    for (std::size_t got; (got = zipStream->Read(buffer)) > 0;) {
        fileStream->write(reinterpret_cast<const char*>(buffer), static_cast<std::streamsize>(got));
    }
    fileStream->flush();
    // Closing comes before the check below, because writing out the last buffered bytes can fail
    // and sets the stream's state only then.
    if (auto* file = dynamic_cast<std::ofstream*>(fileStream)) file->close();
    if (!*fileStream) throw engine::IoError("Cannot write the entry's file", zipStream->Name());
}

void GZipUtils::GetFile(FileStreamInfo* info, const std::string& fileName, ZipReader::EntryStream* zipStream,
                        std::int32_t length) {
    if (!info) return;
    // A negative length would turn into a huge size in the cast below.
    if (length < 0) throw engine::ArgumentRangeError("length");
    info->Name = fileName;
    info->Length = length;
    info->Buffer.assign(static_cast<std::size_t>(length), 0);
    if (!zipStream) return;
    std::size_t filled = 0;
    while (filled < info->Buffer.size()) {
        // A read may return fewer bytes than asked for, so each one continues at filled. An entry
        // of 3 bytes with length 5 leaves the last two bytes at zero.
        const std::size_t got = zipStream->Read(std::span<std::uint8_t>(info->Buffer).subspan(filled));
        if (got == 0) break;
        filled += got;
    }
}
