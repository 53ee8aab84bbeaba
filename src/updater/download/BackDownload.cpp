#include "updater/download/BackDownload.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "updater/UpdaterServices.h"
#include "updater/data/MD5.h"
#include "updater/data/SafePath.h"
#include "updater/download/Download.h"
#include "updater/flow/CodeDefine.h"
#include "updater/flow/UpdateLog.h"

namespace Quorvan::Update {

namespace back_download_detail {

struct Statics {
    // Set once by InitPool; read by every thread.
    std::atomic<ThreadMapDataPool*> pool{nullptr};
    std::unique_ptr<ThreadMapDataPool> owner;
    std::atomic<bool> stopped{false};
    BackDownload::FinishAction finishCallback;  // written before the pool exists
    // Under the pool's Locker.
    std::vector<std::shared_ptr<Download>> httpInsList;
    std::vector<std::shared_ptr<MapFileData>> failedList;
    // Records handed to a worker and not yet done with.
    std::vector<std::shared_ptr<MapFileData>> taken;
    std::atomic<std::int64_t> totalDownloadedSize{0};
    std::recursive_mutex downloadedLocker;
};

Statics& State() {
    static Statics state;
    return state;
}

ThreadMapDataPool* Pool() { return State().pool.load(); }

constexpr DataLevel kLevels[] = {DataLevel::High, DataLevel::CurScene, DataLevel::NextScene, DataLevel::Low};

}  // namespace back_download_detail

using back_download_detail::Pool;
using back_download_detail::State;

ThreadMapDataPool::ThreadMapDataPool(std::int32_t maxThreadCount, ThreadPoolAction<std::shared_ptr<MapFileData>> action)
    : ThreadPool(std::move(action)) {
    LaunchWorkers(maxThreadCount);
}

ThreadMapDataPool::~ThreadMapDataPool() { Shutdown(); }

std::optional<std::shared_ptr<MapFileData>> ThreadMapDataPool::PopData() {
    std::lock_guard guard(Locker());
    while (auto item = Data().PopData()) {
        const std::shared_ptr<MapFileData>& record = *item;
        if (!record || record->Downloading || record->Downloaded) continue;
        record->Downloading = true;
        back_download_detail::State().taken.push_back(record);
        return item;
    }
    return std::nullopt;
}

void BackDownload::InitPool(std::int32_t cpuCoreCount, FinishAction callback) {
    RegisterUpdaterStatics();
    auto& state = State();
    if (state.pool.load()) return;
    Download::ResetDownloadedSize();
    state.finishCallback = std::move(callback);
    // The high-priority worker is the first; at least one general worker serves the other levels.
    state.owner = std::make_unique<ThreadMapDataPool>(std::max(cpuCoreCount, 2), &BackDownload::DownloadAction);
    state.pool = state.owner.get();
}

void BackDownload::AddDataToPool(const std::shared_ptr<MapFileData>& record, DataLevel level) {
    ThreadMapDataPool* pool = Pool();
    if (!pool || !record || State().stopped) return;
    pool->AddData(record, level, false);
}

bool BackDownload::AddFailDataToPool(const std::shared_ptr<MapFileData>& record) {
    ThreadMapDataPool* pool = Pool();
    if (!pool || !record || record->DataLevel != DataLevel::Low) return false;
    std::lock_guard guard(pool->Locker());
    if (State().stopped) return false;
    if (record->ErrorCode != CodeDefine::RET_SKIP_BY_ABORT && ++record->BackRetryCount > kBaseResRetries) {
        // Kept, so the base resources are not reported complete while this one is missing.
        State().failedList.push_back(record);
        return false;
    }
    pool->AddData(record, DataLevel::Low, true);
    return true;
}

void BackDownload::ClearData(DataLevel level) {
    if (ThreadMapDataPool* pool = Pool()) pool->ClearData(level);
}

std::recursive_mutex& BackDownload::GetLocker() { return State().downloadedLocker; }

void BackDownload::PauseAll() {
    ThreadMapDataPool* pool = Pool();
    if (!pool) return;
    pool->Pause();
    for (DataLevel level : back_download_detail::kLevels) PauseLevel(level);
}

void BackDownload::PauseLevel(DataLevel level) {
    ThreadMapDataPool* pool = Pool();
    if (!pool) return;
    pool->PauseLevel(level);
    AbortHttp(level);
}

void BackDownload::ResumeAll() {
    for (DataLevel level : back_download_detail::kLevels) ResumeLevel(level);
}

void BackDownload::ResumeLevel(DataLevel level) {
    ThreadMapDataPool* pool = Pool();
    if (!pool || State().stopped) return;
    pool->ResumeLevel(level);
    pool->Resume();
}

void BackDownload::AbortHttp(DataLevel level) {
    ThreadMapDataPool* pool = Pool();
    if (!pool) return;
    std::lock_guard guard(pool->Locker());
    for (const auto& download : State().httpInsList) {
        if (level == DataLevel::All || (download->MapFileData && download->MapFileData->DataLevel == level)) {
            download->Abort();
        }
    }
}

bool BackDownload::IsPaused() {
    ThreadMapDataPool* pool = Pool();
    return !pool || State().stopped || pool->IsPaused();
}

bool BackDownload::IsBaseResPaused() {
    ThreadMapDataPool* pool = Pool();
    return !pool || pool->IsBaseResPaused();
}

bool BackDownload::IsCurScenePaused() {
    ThreadMapDataPool* pool = Pool();
    return !pool || pool->IsCurScenePaused();
}

bool BackDownload::IsStopped() { return State().stopped; }

std::int32_t BackDownload::GetDataCount(DataLevel level) {
    ThreadMapDataPool* pool = Pool();
    return pool ? pool->GetDataCount(level) : 0;
}

std::int32_t BackDownload::GetFailedCount() {
    ThreadMapDataPool* pool = Pool();
    if (!pool) return 0;
    std::lock_guard guard(pool->Locker());
    return static_cast<std::int32_t>(State().failedList.size());
}

std::int32_t BackDownload::GetTakenCount(DataLevel level) {
    ThreadMapDataPool* pool = Pool();
    if (!pool) return 0;
    std::lock_guard guard(pool->Locker());
    const auto& taken = State().taken;
    return static_cast<std::int32_t>(
        std::count_if(taken.begin(), taken.end(), [level](const auto& record) { return record->DataLevel == level; }));
}

bool BackDownload::IsDateLevelDownloading(DataLevel level) {
    ThreadMapDataPool* pool = Pool();
    if (!pool) return false;
    std::lock_guard guard(pool->Locker());
    for (const auto& download : State().httpInsList) {
        if (download->MapFileData && download->MapFileData->DataLevel == level) return true;
    }
    return false;
}

void BackDownload::AbortAll(const AbortFinishCallback& callback) {
    UpdateLog::DEBUG_LOG("Abort back download!!!");
    if (ThreadMapDataPool* pool = Pool()) {
        std::lock_guard guard(pool->Locker());
        State().stopped = true;
        pool->WaitForFinish();
        for (const auto& download : State().httpInsList) download->Abort();
    }
    if (callback) callback(true);
}

std::int64_t BackDownload::TotalDownloadedSize() { return State().totalDownloadedSize.load(); }

void BackDownload::DownloadAction(std::shared_ptr<MapFileData> record) {
    if (!record) return;
    struct Release {
        const std::shared_ptr<MapFileData>& record;
        ~Release() {
            if (ThreadMapDataPool* pool = Pool()) {
                std::lock_guard guard(pool->Locker());
                auto& taken = State().taken;
                if (const auto it = std::find(taken.begin(), taken.end(), record); it != taken.end()) taken.erase(it);
            }
        }
    } release{record};
    record->ErrorCode = 0;
    const std::string& target = record->LocalPath;
    const std::string bak = target + ".bak";
    const std::int32_t result = DownloadMapData(record, bak);
    const std::string digest = result > 0 ? MD5::MD5File(bak) : std::string();
    bool success = result > 0 && !digest.empty() && digest == record->Md5;
    std::error_code ec;
    if (success) {
        // The rename replaces a target that appeared meanwhile, in one step.
        std::filesystem::rename(bak, target, ec);
        if (ec) {
            UpdateLog::ERROR_LOG("download fail: cannot move " + bak + ": " + ec.message());
            success = false;
        }
    }
    if (success) {
        State().totalDownloadedSize += record->FileSize;
        // A given-up base resource that was asked for again and came is no longer missing.
        if (ThreadMapDataPool* pool = Pool()) {
            std::lock_guard guard(pool->Locker());
            auto& failed = State().failedList;
            failed.erase(std::remove(failed.begin(), failed.end(), record), failed.end());
        }
    } else {
        UpdateLog::ERROR_LOG("download fail: " + target);
        std::filesystem::remove(bak, ec);
        record->Downloading = false;
        const bool queuedAgain = AddFailDataToPool(record);
        if (result == CodeDefine::RET_SKIP_BY_ABORT) UpdateLog::ERROR_LOG("download fail because of stop action: " + target);
        // Reported once, when the record is done with for good.
        if (queuedAgain) return;
    }
    bool hasCallback = false;
    {
        std::lock_guard guard(State().downloadedLocker);
        record->Downloaded = success;
        std::lock_guard recordGuard(record->backgroundLock);
        hasCallback = static_cast<bool>(record->DownloadCallBack);
    }
    if (hasCallback && State().finishCallback) State().finishCallback(target, success, record);
}

std::int32_t BackDownload::DownloadMapData(const std::shared_ptr<MapFileData>& record, const std::string& file) {
    if (ThreadMapDataPool* pool = Pool()) {
        std::lock_guard guard(pool->Locker());
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
        if (ec) {
            UpdateLog::ERROR_LOG("cannot create the folder of " + file + ": " + ec.message());
            return CodeDefine::RET_FAIL;
        }
    }
    std::int32_t result = 0;
    for (std::int32_t attempt = 0; attempt < kAttempts && result <= 0; ++attempt) {
        result = DownloadUseBackCdn(record, file);
        if (result == CodeDefine::RET_SKIP_BY_ABORT) return result;
    }
    return result;
}

std::int32_t BackDownload::DownloadUseBackCdn(const std::shared_ptr<MapFileData>& record, const std::string& file) {
    const auto backup = Download::BackupCdn();
    if (!Download::UseBackupCdn(record->ResUrl, backup ? &*backup : nullptr)) return DownloadFile(record, file, record->ResUrl);
    std::int32_t result = 0;
    for (const std::string& host : *backup) {
        result = DownloadFile(record, file, Download::WithBackupHost(record->ResUrl, backup->front(), host));
        if (result > 0 || result == CodeDefine::RET_SKIP_BY_ABORT) break;
    }
    return result;
}

std::int32_t BackDownload::DownloadFile(const std::shared_ptr<MapFileData>& record, const std::string& file,
                                        const std::string& address) {
    ThreadMapDataPool* pool = Pool();
    if (!pool) return CodeDefine::RET_FAIL;
    const int fd = SafePath::OpenForWrite(file);
    std::FILE* out = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!out) {
        const int error = errno;
        if (fd >= 0) ::close(fd);
        UpdateLog::ERROR_LOG("cannot write " + file + ": " + std::strerror(error));
        return CodeDefine::RET_FAIL;
    }
    auto download = std::make_shared<Download>();
    download->MapFileData = record;
    {
        std::lock_guard guard(pool->Locker());
        State().httpInsList.push_back(download);
    }
    const std::int32_t result =
        download->HttpDownload(address, out, ByteRange{record->ContentBegin(), record->ContentEnd()});
    std::fclose(out);
    {
        std::lock_guard guard(pool->Locker());
        auto& list = State().httpInsList;
        list.erase(std::remove(list.begin(), list.end(), download), list.end());
    }
    return result;
}

void BackDownload::ResetStatics() {
    auto& state = State();
    if (ThreadMapDataPool* pool = state.pool.load()) {
        std::lock_guard guard(pool->Locker());
        state.stopped = true;
        pool->Stop();
        for (const auto& download : state.httpInsList) download->Abort();
    }
    // Destroyed outside the lock: its destructor waits for the workers, which need it.
    state.owner.reset();
    state.pool = nullptr;
    std::lock_guard guard(state.downloadedLocker);
    state.httpInsList.clear();
    state.failedList.clear();
    state.taken.clear();
    state.finishCallback = nullptr;
    state.totalDownloadedSize = 0;
    state.stopped = false;
}

}  // namespace Quorvan::Update
