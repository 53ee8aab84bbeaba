#include "updater/download/RepairDownload.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "updater/data/MD5.h"
#include "updater/data/SafePath.h"
#include "updater/download/Download.h"
#include "updater/flow/CodeDefine.h"
#include "updater/flow/UpdateLog.h"
#include "updater/data/VersionFiles.h"

namespace Quorvan::Update {

namespace {

// The version files are the flow's own business, never a patch's content.
bool IsVersionFileRecord(const MapFileData& record) {
    const std::string name = VersionXmlPaths::Lower(record.Name);
    return name == "remoteversion.xml" || name == "localversion.xml";
}

}  // namespace

std::int32_t RepairDownload::DownloadFileByMultiThread(std::vector<std::shared_ptr<MapFileData>>& list) {
    std::vector<std::shared_ptr<MapFileData>> failed;
    for (const auto& record : list) {
        if (!record) continue;
        if (aborted_) return CodeDefine::RET_SKIP_BY_ABORT;
        const std::int32_t result = IsVersionFileRecord(*record) ? CodeDefine::RET_SUCCESS : Fetch(*record);
        if (result == CodeDefine::RET_SKIP_BY_ABORT) return result;
        if (result < 1) failed.push_back(record);
    }
    if (failed.empty()) {
        list.clear();
        return CodeDefine::RET_SUCCESS;
    }
    list = std::move(failed);
    return CodeDefine::RET_FAIL;
}

std::int32_t RepairDownload::Fetch(const MapFileData& record) {
    auto download = std::make_shared<Download>();
    {
        std::lock_guard guard(lock_);
        if (aborted_) return CodeDefine::RET_SKIP_BY_ABORT;
        running_ = download;
    }
    const std::string& path = record.LocalPath;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const int fd = SafePath::OpenForWrite(path);
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!file) {
        if (fd >= 0) ::close(fd);
        UpdateLog::ERROR_LOG("repair: cannot write " + path);
        return CodeDefine::RET_FAIL;
    }
    const std::int32_t result =
        download->HttpDownload(record.ResUrl, file, ByteRange{record.ContentBegin(), record.ContentEnd()});
    std::fclose(file);
    {
        std::lock_guard guard(lock_);
        running_.reset();
    }
    if (result == CodeDefine::RET_SKIP_BY_ABORT || aborted_) return CodeDefine::RET_SKIP_BY_ABORT;
    if (result < 1) return result;
    if (MD5::MD5File(path) != record.Md5) {
        UpdateLog::ERROR_LOG("repair: wrong digest after download: " + path);
        return CodeDefine::RET_FAIL;
    }
    return CodeDefine::RET_SUCCESS;
}

void RepairDownload::AbortAll(const AbortFinishCallback& callback) {
    std::shared_ptr<Download> running;
    {
        std::lock_guard guard(lock_);
        aborted_ = true;
        running = running_;
    }
    if (running) running->Abort();
    if (callback) callback(true);
}

}  // namespace Quorvan::Update
