#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "updater/data/MapFileData.h"
#include "updater/data/UpdateCallbacks.h"
#include "updater/pools/ThreadPool.h"

namespace Quorvan::Update {

// The background pool: hands out each record once, skipping those already being fetched or fetched.
class ThreadMapDataPool : public ThreadPool<std::shared_ptr<MapFileData>> {
public:
    ThreadMapDataPool(std::int32_t maxThreadCount, ThreadPoolAction<std::shared_ptr<MapFileData>> action);
    ~ThreadMapDataPool() override;

    std::optional<std::shared_ptr<MapFileData>> PopData() override;
};

// The background downloader: records queued at four levels, fetched by a process-wide pool into
// "<path>.bak", checked by digest and then moved over the path. Until InitPool runs (nothing in the
// client calls it) every query gives the answer of "no pool": paused, nothing queued, nothing downloaded.
// After AbortAll the pool is stopped for good: nothing is queued any more and IsPaused answers true.
class BackDownload {
public:
    static constexpr std::int32_t kAttempts = 3;
    // Failed attempts of a base resource, other than stops, before it is given up.
    static constexpr std::int32_t kBaseResRetries = 3;

    using FinishAction = UpdateAction<std::string, bool, std::shared_ptr<void>>;

    // Makes the pool once; later calls do nothing. Resets the shared download counter and speed sample.
    static void InitPool(std::int32_t cpuCoreCount, FinishAction callback);
    static void AddDataToPool(const std::shared_ptr<MapFileData>& record, DataLevel level);
    // Queues a failed record again in the retry queue of Low: a stopped base resource always, one that
    // failed otherwise up to kBaseResRetries times, after which it is kept in the failed list. Records of
    // other levels are not queued again. True when the record went back into the queue.
    static bool AddFailDataToPool(const std::shared_ptr<MapFileData>& record);
    static void ClearData(DataLevel level);
    // The lock under which records shared with the queue are changed (their result and callback).
    static std::recursive_mutex& GetLocker();
    static void PauseAll();
    static void PauseLevel(DataLevel level);
    static void ResumeAll();
    static void ResumeLevel(DataLevel level);
    static void AbortHttp(DataLevel level);
    static bool IsPaused();
    static bool IsBaseResPaused();
    static bool IsCurScenePaused();
    static bool IsStopped();
    static std::int32_t GetDataCount(DataLevel level);
    // Base resources given up after their retries.
    static std::int32_t GetFailedCount();
    // Records of the level that a worker has taken and not yet done with.
    static std::int32_t GetTakenCount(DataLevel level);
    static bool IsDateLevelDownloading(DataLevel level);
    static void AbortAll(const AbortFinishCallback& callback);
    static std::int64_t TotalDownloadedSize();

    // The work of a pool thread for one record.
    static void DownloadAction(std::shared_ptr<MapFileData> record);

    // Stops the pool and its transfers and forgets everything; for the statics reset.
    static void ResetStatics();

private:
    static std::int32_t DownloadMapData(const std::shared_ptr<MapFileData>& record, const std::string& file);
    static std::int32_t DownloadUseBackCdn(const std::shared_ptr<MapFileData>& record, const std::string& file);
    static std::int32_t DownloadFile(const std::shared_ptr<MapFileData>& record, const std::string& file,
                                     const std::string& address);
};

}  // namespace Quorvan::Update
