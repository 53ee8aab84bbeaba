#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Writes update sets for tests, the benchmark and hand runs: resource packs (entries of four 32-byte
// blank-padded decimal fields, the folder, name and digest texts, then the content) and their map files
// (six 10-byte fields and the three texts per entry), with digests from the updater's MD5.
namespace updatepack {

struct PackFile {
    std::string dir;   // relative folder, ending in "/" when not empty
    std::string name;
    std::string bytes;
};

enum class Padding { Blanks, Zeros };

// `value` right-aligned in `width` characters, padded with blanks or zeros on the left.
std::string NumberField(std::int64_t value, std::size_t width, Padding padding = Padding::Blanks);
// `text` cut or blank-padded on the right to `width` bytes: for malformed fields.
std::string RawField(const std::string& text, std::size_t width);

// One pack entry: header, texts, content. `md5` defaults to the content's digest.
std::string PackEntry(const PackFile& file, const std::string* md5 = nullptr);
// The pack of `files` in order.
std::string PackBytes(const std::vector<PackFile>& files);

// One map entry describing an entry at [begin, end) of its pack.
std::string MapEntry(std::int64_t begin, std::int64_t end, const PackFile& file, Padding padding = Padding::Blanks);
// The map file of the pack PackBytes(files) would give.
std::string MapBytes(const std::vector<PackFile>& files, Padding padding = Padding::Blanks);

// The working copy of the local version file.
std::string LocalVersionXml(const std::string& appVersion, const std::string& baseVersion,
                            const std::string& patchVersion, const std::string& hasCopy,
                            const std::string& remoteVersionUrl);

// One entry of the remote version file; `md5` and `size` describe the file at `url`.
struct VersionEntry {
    std::string fromVersion;
    std::string toVersion;
    std::string url;
    std::string md5;
    std::int64_t size = 0;
};
std::string RemoteVersionXml(const std::vector<VersionEntry>& bases, const std::vector<VersionEntry>& patches,
                             const std::string& appVersion, const std::string& clientUrl, bool forceUpdate);

// Every regular file below `folder`, as pack files in path order (folders with "/" separators).
std::vector<PackFile> CollectFolder(const std::filesystem::path& folder);

// One entry of an application package (a zip): a file, or a symbolic link whose target is `bytes`.
struct PackageEntry {
    std::string name;
    std::string bytes;
    bool link = false;
};
// Writes the package zip with the entries in order (stored uncompressed when `store`, else deflated).
void WritePackage(const std::filesystem::path& path, const std::vector<PackageEntry>& entries, bool store = false);

// Writes the served update set of a declarative sample folder (`package/`, `base/`, `patches/<version>/`,
// `app_version.txt`) into `out`, with every address below `baseUrl`; a non-empty `appVersion` stands for the
// sample's own (the version of the client the package belongs to). Answers the written file names.
std::vector<std::string> WriteSampleSet(const std::filesystem::path& sample, const std::filesystem::path& out,
                                        const std::string& baseUrl, const std::string& appVersion = "");

void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);

}  // namespace updatepack
