#include "updatepack/UpdatePackWriter.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <sys/stat.h>
#include <zip.h>

#include "updater/data/MD5.h"

namespace updatepack {

std::string NumberField(std::int64_t value, std::size_t width, Padding padding) {
    std::string digits = std::to_string(value);
    if (digits.size() > width) throw std::invalid_argument("number does not fit its field: " + digits);
    return std::string(width - digits.size(), padding == Padding::Zeros ? '0' : ' ') + digits;
}

std::string RawField(const std::string& text, std::size_t width) {
    std::string field = text.substr(0, width);
    field.resize(width, ' ');
    return field;
}

std::string PackEntry(const PackFile& file, const std::string* md5) {
    const std::string digest = md5 != nullptr ? *md5 : Quorvan::Update::MD5::MD5Bytes(file.bytes);
    std::string out;
    out += NumberField(static_cast<std::int64_t>(file.dir.size()), 32);
    out += NumberField(static_cast<std::int64_t>(file.name.size()), 32);
    out += NumberField(static_cast<std::int64_t>(digest.size()), 32);
    out += NumberField(static_cast<std::int64_t>(file.bytes.size()), 32);
    out += file.dir + file.name + digest + file.bytes;
    return out;
}

std::string PackBytes(const std::vector<PackFile>& files) {
    std::string out;
    for (const PackFile& file : files) out += PackEntry(file);
    return out;
}

std::string MapEntry(std::int64_t begin, std::int64_t end, const PackFile& file, Padding padding) {
    const std::string digest = Quorvan::Update::MD5::MD5Bytes(file.bytes);
    std::string out;
    out += NumberField(begin, 10, padding);
    out += NumberField(end, 10, padding);
    out += NumberField(static_cast<std::int64_t>(file.dir.size()), 10, padding);
    out += NumberField(static_cast<std::int64_t>(file.name.size()), 10, padding);
    out += NumberField(static_cast<std::int64_t>(digest.size()), 10, padding);
    out += NumberField(static_cast<std::int64_t>(file.bytes.size()), 10, padding);
    out += file.dir + file.name + digest;
    return out;
}

std::string MapBytes(const std::vector<PackFile>& files, Padding padding) {
    std::string out;
    std::int64_t at = 0;
    for (const PackFile& file : files) {
        const auto size = static_cast<std::int64_t>(PackEntry(file).size());
        out += MapEntry(at, at + size, file, padding);
        at += size;
    }
    return out;
}

std::string LocalVersionXml(const std::string& appVersion, const std::string& baseVersion,
                            const std::string& patchVersion, const std::string& hasCopy,
                            const std::string& remoteVersionUrl) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<local_info>\n  <remoteVersionURL>" + remoteVersionUrl +
           "</remoteVersionURL>\n  <local_app_version>" + appVersion + "</local_app_version>\n  <local_base_res_version>" +
           baseVersion + "</local_base_res_version>\n  <local_patch_res_version>" + patchVersion +
           "</local_patch_res_version>\n  <hasCopy>" + hasCopy + "</hasCopy>\n</local_info>\n";
}

std::string RemoteVersionXml(const std::vector<VersionEntry>& bases, const std::vector<VersionEntry>& patches,
                             const std::string& appVersion, const std::string& clientUrl, bool forceUpdate) {
    auto entries = [](const char* tag, const std::vector<VersionEntry>& list) {
        std::string out;
        for (const VersionEntry& e : list) {
            out += std::string("  <") + tag + "><FromVersion>" + e.fromVersion + "</FromVersion><ToVersion>" +
                   e.toVersion + "</ToVersion><PatchFile>" + e.url + "</PatchFile><PatchFileMD5>" + e.md5 +
                   "</PatchFileMD5><FileSize>" + std::to_string(e.size) + "</FileSize></" + tag + ">\n";
        }
        return out;
    };
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<ResourceVersion>\n" + entries("VersionBase", bases) +
           entries("VersionPatch", patches) + "  <CodeVersion_last><Version>" + appVersion + "</Version><url>" +
           clientUrl + "</url></CodeVersion_last>\n  <ForceUpdate>" + (forceUpdate ? "true" : "false") +
           "</ForceUpdate>\n</ResourceVersion>\n";
}

std::vector<PackFile> CollectFolder(const std::filesystem::path& folder) {
    std::vector<PackFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), folder);
        std::string dir = relative.parent_path().generic_string();
        if (!dir.empty()) dir += "/";
        files.push_back({dir, relative.filename().string(), ReadFile(entry.path())});
    }
    std::sort(files.begin(), files.end(),
              [](const PackFile& a, const PackFile& b) { return a.dir + a.name < b.dir + b.name; });
    return files;
}

void WritePackage(const std::filesystem::path& path, const std::vector<PackageEntry>& entries, bool store) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("cannot create " + path.string());
    for (const PackageEntry& entry : entries) {
        // The archive reads the bytes when it is closed, so the entries keep them until then.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            if (source) zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("cannot add " + entry.name);
        }
        const auto at = static_cast<zip_uint64_t>(index);
        if (store) zip_set_file_compression(archive, at, ZIP_CM_STORE, 0);
        const zip_uint32_t mode = entry.link ? (S_IFLNK | 0777) : (S_IFREG | 0644);
        zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, mode << 16);
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::vector<std::string> WriteSampleSet(const std::filesystem::path& sample, const std::filesystem::path& out,
                                        const std::string& baseUrl, const std::string& appVersionOverride) {
    std::string appVersion = appVersionOverride.empty() ? ReadFile(sample / "app_version.txt") : appVersionOverride;
    while (!appVersion.empty() && (appVersion.back() == '\n' || appVersion.back() == '\r' || appVersion.back() == ' '))
        appVersion.pop_back();
    const std::string url = baseUrl.empty() || baseUrl.back() != '/' ? baseUrl + "/" : baseUrl;
    std::vector<std::string> written;
    auto write = [&](const std::string& name, const std::string& bytes) {
        WriteFile(out / name, bytes);
        written.push_back(name);
    };

    std::vector<PackageEntry> package = {
        {"assets/LocalVersion.xml", LocalVersionXml(appVersion, "0", "0", "no", url + "RemoteVersion.xml")}};
    for (const PackFile& f : CollectFolder(sample / "package")) package.push_back({f.dir + f.name, f.bytes});
    WritePackage(out / "package.zip", package);
    written.push_back("package.zip");

    std::vector<VersionEntry> bases;
    if (std::filesystem::is_directory(sample / "base")) {
        const std::string pack = PackBytes(CollectFolder(sample / "base"));
        write("base0.pack", pack);
        bases.push_back({"0", "0", url + "base0.pack", Quorvan::Update::MD5::MD5Bytes(pack),
                         static_cast<std::int64_t>(pack.size())});
    }
    std::vector<VersionEntry> patches;
    std::vector<std::filesystem::path> versions;
    if (std::filesystem::is_directory(sample / "patches")) {
        for (const auto& entry : std::filesystem::directory_iterator(sample / "patches"))
            if (entry.is_directory()) versions.push_back(entry.path());
    }
    std::sort(versions.begin(), versions.end());
    std::string from = appVersion;
    for (const auto& folder : versions) {
        const std::string version = folder.filename().string();
        const auto files = CollectFolder(folder);
        const std::string name = "patch" + version;
        write(name, PackBytes(files));
        const std::string map = MapBytes(files);
        write(name + ".map", map);
        patches.push_back({from, version, url + name + ".map", Quorvan::Update::MD5::MD5Bytes(map),
                           static_cast<std::int64_t>(map.size())});
        from = version;
    }
    write("RemoteVersion.xml", RemoteVersionXml(bases, patches, appVersion, url + "client", true));
    return written;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace updatepack
