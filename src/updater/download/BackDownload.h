#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "updater/data/MapFileData.h"
#include "updater/data/UpdateCallbacks.h"

namespace Quorvan::Update {

// The background download queue. Until a pool is made (nothing in the client makes one yet), every
// query gives the answer of "no pool": paused, nothing queued, nothing downloaded.
class BackDownload {
public:
    static bool IsPaused();
    static bool IsBaseResPaused();
    static bool IsCurScenePaused();
    static std::int32_t GetDataCount(DataLevel level);
    static std::int64_t TotalDownloadedSize();
    static void AddDataToPool(const std::shared_ptr<MapFileData>& record, DataLevel level);
    static void AddFailDataToPool(const std::shared_ptr<MapFileData>& record);
    static void ClearData(DataLevel level);
    static void PauseAll();
    static void PauseLevel(DataLevel level);
    static void ResumeAll();
    static void ResumeLevel(DataLevel level);
    static void AbortAll(const AbortFinishCallback& callback);
    // The lock under which records shared with the queue are changed.
    static std::recursive_mutex& GetLocker();
};

}  // namespace Quorvan::Update
