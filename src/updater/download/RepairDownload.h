#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "updater/data/MapFileData.h"
#include "updater/data/UpdateCallbacks.h"

namespace Quorvan::Update {

class Download;

// Fetches damaged or missing files of the patches by their content ranges and checks each by its digest.
// This body works in one pass on the calling thread; bytes received count in Download::MutiDownloadedSize.
class RepairDownload {
public:
    // 1 when every record was fetched and verified; -1 with the records that failed left in `list` (the
    // others removed); -17 (RET_SKIP_BY_ABORT) after AbortAll.
    std::int32_t DownloadFileByMultiThread(std::vector<std::shared_ptr<MapFileData>>& list);
    // Stops the running transfer and every later one of this run, then calls back with true. Any thread.
    void AbortAll(const AbortFinishCallback& callback = nullptr);
    // Forgets an earlier abort; the owner calls it before a new round, so an abort of the round is kept.
    void ResetAbort() { aborted_ = false; }

private:
    // 1, -1 or -17 for one record.
    std::int32_t Fetch(const MapFileData& record);

    std::mutex lock_;
    std::shared_ptr<Download> running_;
    std::atomic<bool> aborted_{false};
};

}  // namespace Quorvan::Update
