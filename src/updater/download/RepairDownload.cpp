/*
 * Repairs a list of pack files in up to three passes, each with its own thread pool.
 * DownloadFileByMultiThread queues the records; each worker runs ThreadCallBack, which fetches
 * through downloadMapData, FetchOnce and httpDownload, then compares the MD5 digest. Records that
 * fail collect in _failDownloadFile and become the next pass's list. AbortAll may come from any
 * thread: it sets the flag, stops the pool and ends the listed transfers. Where m_locker and the
 * lock of the shared transfer list are both needed, m_locker is taken first.
 */
#include "updater/download/RepairDownload.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "updater/data/InstallJournal.h"
#include "updater/data/MD5.h"
#include "updater/data/SafePath.h"
#include "updater/data/VersionFiles.h"
#include "updater/download/Download.h"
#include "updater/download/UpdaterPause.h"
#include "updater/download/UpdaterSettings.h"
#include "updater/flow/CodeDefine.h"
#include "updater/flow/UpdateLog.h"

namespace Quorvan::Update {

namespace repair_download_detail {

// The transfers of every repair object that are running now; an abort of any repair stops them all.
struct RunningTransfers {
    std::mutex lock;
    std::vector<std::shared_ptr<Download>> list;
};
// A local static is built on first use and shared by the whole process.
RunningTransfers& HttpInsList() {
    static RunningTransfers running;
    return running;
}

std::string CurrentThreadName() {
    char name[32] = {};
    if (pthread_getname_np(pthread_self(), name, sizeof name) != 0) return "?";
    return name;
}

}  // namespace repair_download_detail

RepairDownload::~RepairDownload() = default;

void RepairDownload::ResetAbort() {
    std::lock_guard guard(m_locker);
    _abort = false;
}

std::int32_t RepairDownload::DownloadFileByMultiThread(std::vector<std::shared_ptr<MapFileData>>& list) {
    // Reset once per run, not per pass, so bytes fetched again in a later pass add to the total.
    Download::MutiDownloadedSize = 0;
    // Workers dereference the records, so nulls are dropped first; a list of nulls alone then
    // counts as empty.
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    if (list.empty()) return CodeDefine::RET_FAIL;
    {
        std::lock_guard guard(failLock_);
        _failDownloadFile.clear();
    }
    std::int32_t result = CodeDefine::RET_FAIL;
    for (std::int32_t pass = 0; pass < kPasses; ++pass) {
        {
            std::lock_guard guard(failLock_);
            _failDownloadFile.clear();
        }
        {
            Pool pool(kThreadCount, [this](std::shared_ptr<MapFileData> record) { ThreadCallBack(record); });
            {
                std::lock_guard guard(m_locker);
                _threadPool = &pool;
                // An abort that came before the pool existed stops it at once.
                if (_abort) pool.stop();
            }
            for (const auto& record : list) pool.addTask(record);
            pool.waitWhileWorking();
            // Cleared under m_locker while the pool still exists, so AbortAll cannot call stop()
            // on a destroyed pool. The guard is released before the pool's destructor runs,
            // because locals are destroyed in reverse order.
            std::lock_guard guard(m_locker);
            _threadPool = nullptr;
        }
        // Checked before the failures, so an abort wins even when the files had all finished; the
        // flag is cleared so that the next run is not skipped.
        if (_abort) {
            UpdateLog::DEBUG_LOG("abort repaire download!!!");
            ResetAbort();
            return CodeDefine::RET_SKIP_BY_ABORT;
        }
        std::vector<std::shared_ptr<MapFileData>> failed;
        {
            std::lock_guard guard(failLock_);
            failed.swap(_failDownloadFile);
        }
        if (failed.empty()) {
            list.clear();
            result = CodeDefine::RET_SUCCESS;
            break;
        }
        for (const auto& record : failed) UpdateLog::DEBUG_LOG("有文件下载失败" + record->Name);
        list = std::move(failed);
        // Exactly ten failures still get another pass; eleven end the run with RET_FAIL.
        if (list.size() > kErrorLimit) break;
    }
    if (!list.empty()) UpdateLog::DEBUG_LOG("更新失败，有" + std::to_string(list.size()) + "个文件下载失败");
    return result;
}

void RepairDownload::ThreadCallBack(const std::shared_ptr<MapFileData>& record) {
    if (_abort) return;
    {
        // Checked and added under one lock, so no more than the limit are fetched in vain.
        std::lock_guard guard(failLock_);
        if (_failDownloadFile.size() >= kErrorLimit) {
            // Added without a request, this record takes the count past ten, so the run also ends
            // after this pass.
            _failDownloadFile.push_back(record);
            return;
        }
    }
    // The version files are checked where they are; every other file where it is staged, beside its place.
    const bool versionFile = IsVersionFile(*record);
    const std::string staged = versionFile ? record->LocalPath : InstallJournal::StagePath(record->LocalPath);
    // A file an interrupted run fetched and verified already is not fetched again.
    std::int32_t result = CodeDefine::RET_SUCCESS;
    if (versionFile || MD5::MD5File(staged) != record->Md5) result = downloadMapData(*record);
    std::string digest;
    if (result >= 0) digest = MD5::MD5File(staged);
    // A result of 0 is left to the digest to decide. An empty digest fails by itself, or it would
    // match a record whose Md5 is empty.
    const bool failed = result < 0 || digest.empty() || digest != record->Md5;
    if (failed && !versionFile) {
        // A damaged or partial download is never kept: the next attempt starts it afresh.
        std::error_code ec;
        std::filesystem::remove(staged, ec);
    }
    std::lock_guard guard(failLock_);
    if (result == CodeDefine::RET_SKIP_BY_ABORT) {
        UpdateLog::DEBUG_LOG("abort download: " + repair_download_detail::CurrentThreadName());
        return;
    }
    if (failed) _failDownloadFile.push_back(record);
}

bool RepairDownload::IsVersionFile(const MapFileData& record) {
    return record.Name.find("RemoteVersion.xml") != std::string::npos ||
           VersionXmlPaths::Lower(record.Name).find("localversion.xml") != std::string::npos;
}

std::int32_t RepairDownload::downloadMapData(const MapFileData& record) {
    // The version files are the flow's own business, never fetched from a pack.
    if (IsVersionFile(record)) return CodeDefine::RET_SUCCESS;
    {
        std::lock_guard guard(m_locker);
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(record.LocalPath).parent_path(), ec);
        if (ec) {
            UpdateLog::ERROR_LOG(TAG + "cannot create the folder of " + record.LocalPath + ": " + ec.message());
            return CodeDefine::RET_FAIL;
        }
    }
    std::int32_t result = CodeDefine::RET_FAIL;
    for (std::int32_t attempt = 0; attempt < kAttempts; ++attempt) {
        const auto backup = Download::BackupCdn();
        // The loop below dereferences backup, so UseBackupCdn must answer false for a null list.
        // With two hosts, three attempts make up to six fetches, without a pause between them.
        if (Download::UseBackupCdn(record.ResUrl, backup ? &*backup : nullptr)) {
            for (const std::string& host : *backup) {
                result = FetchOnce(record, Download::WithBackupHost(record.ResUrl, backup->front(), host));
                if (result > 0 || result == CodeDefine::RET_SKIP_BY_ABORT) return result;
            }
            continue;
        }
        result = FetchOnce(record, record.ResUrl);
        if (result > 0 || result == CodeDefine::RET_SKIP_BY_ABORT) return result;
        // Logs the attempts still left: 2, 1, 0.
        UpdateLog::WARN_LOG(TAG + "try download i = " + std::to_string(kAttempts - 1 - attempt));
        // No pause after the last attempt: nothing follows it.
        if (attempt + 1 < kAttempts) PauseBeforeRetry();
    }
    return result;
}

std::int32_t RepairDownload::FetchOnce(const MapFileData& record, const std::string& address) {
    // Written beside the installed file, which stays as it is until the whole repair is committed.
    const std::string staged = InstallJournal::StagePath(record.LocalPath);
    const int fd = SafePath::OpenForWrite(staged);
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!file) {
        // Saved first, because close() may overwrite errno. When fdopen fails it has not taken
        // over fd, so fd is closed here.
        const int error = errno;
        if (fd >= 0) ::close(fd);
        UpdateLog::ERROR_LOG(TAG + "cannot write " + staged + ": " + std::strerror(error));
        return CodeDefine::RET_FAIL;
    }
    const std::int32_t result = httpDownload(address, file, record);
    // Also closes fd and writes out buffered bytes, which must reach the file before
    // ThreadCallBack computes its digest.
    std::fclose(file);
    return result;
}

std::int32_t RepairDownload::httpDownload(const std::string& address, std::FILE* file, const MapFileData& record) {
    auto& running = repair_download_detail::HttpInsList();
    auto download = std::make_shared<Download>();
    {
        std::lock_guard guard(m_locker);
        if (_abort) return CodeDefine::RET_SKIP_BY_ABORT;
        // Listed before the abort flag can change again, so an abort either sees it or came first.
        std::lock_guard listGuard(running.lock);
        running.list.push_back(download);
    }
    const std::int32_t result =
        download->HttpDownload(address, file, ByteRange{record.ContentBegin(), record.ContentEnd()});
    {
        std::lock_guard listGuard(running.lock);
        running.list.erase(std::remove(running.list.begin(), running.list.end(), download), running.list.end());
    }
    // An abort overrides even a finished transfer, so the callers stop retrying.
    if (_abort) return CodeDefine::RET_SKIP_BY_ABORT;
    return result;
}

void RepairDownload::PauseBeforeRetry() {
    if (UpdaterPause::OnGameTime()) {
        UpdaterPause::Wait(UpdaterSettings::Current().repairRetryPause, [this] { return _abort.load(); });
        return;
    }
    // AbortAll sets _abort under this same mutex before it notifies, so an abort cannot slip
    // between the check and the wait and leave the full pause running.
    std::unique_lock guard(m_locker);
    abortSignal_.wait_for(guard, UpdaterSettings::Current().repairRetryPause, [this] { return _abort.load(); });
}

void RepairDownload::AbortAll(const AbortFinishCallback& callback) {
    std::vector<std::shared_ptr<Download>> running;
    {
        std::lock_guard guard(m_locker);
        _abort = true;
        if (_threadPool) _threadPool->stop();
        auto& shared = repair_download_detail::HttpInsList();
        std::lock_guard listGuard(shared.lock);
        // Copied so that Abort() is called outside both locks; the shared pointers keep each
        // transfer alive even if httpDownload unlists it meanwhile.
        running = shared.list;
    }
    abortSignal_.notify_all();
    for (const auto& download : running) download->Abort();
    // Runs on the aborting thread and does not wait for DownloadFileByMultiThread to return.
    if (callback) callback(true);
}

}  // namespace Quorvan::Update
