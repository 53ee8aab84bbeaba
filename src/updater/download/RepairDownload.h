#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "updater/data/MapFileData.h"
#include "updater/data/UpdateCallbacks.h"
#include "updater/pools/HttpThreadPool.h"

namespace Quorvan::Update {

class Download;

// Fetches damaged or missing files of the patches by their content ranges over four worker threads into
// their staging paths beside the installed files (InstallJournal), and checks each by its digest there; a
// file that fails is deleted and gets up to two more passes. The caller commits the verified files. Bytes received count in
// Download::MutiDownloadedSize.
class RepairDownload {
public:
    static constexpr std::int32_t kThreadCount = 4;
    // A pass that leaves more failures than this ends the run; once a pass has this many, the rest of its
    // files are marked failed without a request.
    static constexpr std::size_t kErrorLimit = 10;
    static constexpr std::int32_t kPasses = 3;
    static constexpr std::int32_t kAttempts = 3;

    RepairDownload() = default;
    ~RepairDownload();
    RepairDownload(const RepairDownload&) = delete;
    RepairDownload& operator=(const RepairDownload&) = delete;

    // 1 when every record was fetched and verified (then `list` is empty); -1 with no usable list or with
    // the records that failed left in `list`; -17 (RET_SKIP_BY_ABORT) after AbortAll, with the records of
    // the interrupted pass left in `list`.
    std::int32_t DownloadFileByMultiThread(std::vector<std::shared_ptr<MapFileData>>& list);
    // Stops the repair from any thread: the pool takes no new file and every running transfer ends at its
    // next chunk. Calls back with true.
    void AbortAll(const AbortFinishCallback& callback = nullptr);
    // Forgets an earlier abort; the owner calls it before a new round, so an abort that arrives between
    // the round's start and the repair's start is kept.
    void ResetAbort();

    // Records of the version files, which a repair never fetches.
    static bool IsVersionFile(const MapFileData& record);

    const std::string TAG = "RepairDownload ";

private:
    using Pool = HttpThreadPool<std::shared_ptr<MapFileData>>;

    void ThreadCallBack(const std::shared_ptr<MapFileData>& record);
    std::int32_t downloadMapData(const MapFileData& record);
    // One attempt into a freshly created local file; -1 when the file cannot be created.
    std::int32_t FetchOnce(const MapFileData& record, const std::string& address);
    std::int32_t httpDownload(const std::string& address, std::FILE* file, const MapFileData& record);
    // The pause between two attempts; cut short by an abort.
    void PauseBeforeRetry();

    std::mutex failLock_;
    std::vector<std::shared_ptr<MapFileData>> _failDownloadFile;  // under failLock_
    std::atomic<bool> _abort{false};
    std::mutex m_locker;
    std::condition_variable abortSignal_;  // with m_locker
    Pool* _threadPool = nullptr;           // under m_locker; the pool of the running pass
};

}  // namespace Quorvan::Update
