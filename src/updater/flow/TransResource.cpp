#include "updater/flow/TransResource.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/runtime/App.h"
#include "updater/data/SafePath.h"
#include "updater/download/UpdaterSettings.h"
#include "updater/flow/UpdateLog.h"

namespace Quorvan::Update {

namespace {

struct ZipArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipEntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

bool IsLinkEntry(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &opsys, &attributes) != 0) return false;
    return opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Copies one entry into `target`; answers "" or the failure.
std::string CopyEntry(zip_t* archive, zip_uint64_t index, const std::filesystem::path& target, std::size_t bufferSize) {
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec) return "cannot create " + target.parent_path().string() + ": " + ec.message();
    std::unique_ptr<zip_file_t, ZipEntryCloser> entry(zip_fopen_index(archive, index, 0));
    if (!entry) return std::string("cannot read entry: ") + zip_strerror(archive);
    const int fd = SafePath::OpenForWrite(target);
    if (fd < 0) return "cannot write " + target.string();
    std::FILE* out = ::fdopen(fd, "wb");
    if (!out) {
        ::close(fd);
        return "cannot write " + target.string();
    }
    std::vector<char> buffer(bufferSize);
    std::string failure;
    for (;;) {
        const zip_int64_t n = zip_fread(entry.get(), buffer.data(), buffer.size());
        if (n < 0) {
            failure = std::string("cannot read entry: ") + zip_file_strerror(entry.get());
            break;
        }
        if (n == 0) break;
        if (std::fwrite(buffer.data(), 1, static_cast<std::size_t>(n), out) != static_cast<std::size_t>(n)) {
            failure = "cannot write " + target.string();
            break;
        }
    }
    if (std::fflush(out) != 0 && failure.empty()) failure = "cannot write " + target.string();
    std::fclose(out);
    return failure;
}

}  // namespace

std::string PathUtil::GetStreamingAssetsPath() {
    return std::string(kPackagePrefix) + engine::App::PackagePath() + kAssetsSuffix;
}

std::string PathUtil::GetLocalversionPathInApp() { return GetStreamingAssetsPath() + localVersionName; }

std::string PathUtil::PackageFileOf(const std::string& streamingAssetsPath) {
    std::string path = streamingAssetsPath;
    const std::string suffix = kAssetsSuffix;
    if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
        path.resize(path.size() - suffix.size());
    if (StartsWith(path, kPackagePrefix)) path.erase(0, std::string(kPackagePrefix).size());
    return path;
}

void TransAndroidResource::BeginTransRes() {
    _success = true;
    nReadCount = 0;
    nWriteCount = 0;
    nRefusedCount = 0;
    const std::string packageFile = PathUtil::PackageFileOf(_resourcePath);
    int error = 0;
    std::unique_ptr<zip_t, ZipArchiveCloser> archive(zip_open(packageFile.c_str(), ZIP_RDONLY, &error));
    if (!archive) {
        UpdateLog::ERROR_LOG("TransAndroidResource: cannot open the package " + packageFile);
        _success = false;
    } else {
        const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
        nReadCount = static_cast<std::int32_t>(entries);
        const std::string assets = "assets/";
        for (zip_int64_t i = 0; i < entries; ++i) {
            const auto index = static_cast<zip_uint64_t>(i);
            const char* raw = zip_get_name(archive.get(), index, 0);
            const std::string name = raw ? raw : "";
            if (name.empty() || !StartsWith(name, assets) || name.find("/bin/") != std::string::npos) {
                ++nWriteCount;
                continue;
            }
            // Only the leading "assets/" goes, and the rest must stay inside the store.
            const std::string relative = name.substr(assets.size());
            std::string why;
            const auto target = relative.empty() ? std::nullopt : SafePath::Resolve(_outPath, relative, &why);
            if (!target || IsLinkEntry(archive.get(), index)) {
                UpdateLog::ERROR_LOG("TransAndroidResource: entry refused: " + name + (why.empty() ? "" : " (" + why + ")"));
                ++nRefusedCount;
                ++nWriteCount;
                continue;
            }
            if (name.back() == '/') {
                std::error_code ec;
                std::filesystem::create_directories(*target, ec);
                ++nWriteCount;
                continue;
            }
            const std::string failure = CopyEntry(archive.get(), index, *target, readBuffer_);
            if (!failure.empty()) {
                UpdateLog::ERROR_LOG("TransAndroidResource: " + failure);
                _success = false;
                break;
            }
            ++nWriteCount;
        }
    }
    UpdateLog::DEBUG_LOG("转移资源结束 " + std::to_string(nWriteCount.load()) + "/" + std::to_string(nReadCount.load()));
    std::this_thread::sleep_for(UpdaterSettings::Current().afterCopyWait);
}

}  // namespace Quorvan::Update
