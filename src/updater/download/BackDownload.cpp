#include "updater/download/BackDownload.h"

namespace Quorvan::Update {

bool BackDownload::IsPaused() { return true; }
bool BackDownload::IsBaseResPaused() { return true; }
bool BackDownload::IsCurScenePaused() { return true; }
std::int32_t BackDownload::GetDataCount(DataLevel) { return 0; }
std::int64_t BackDownload::TotalDownloadedSize() { return 0; }
void BackDownload::AddDataToPool(const std::shared_ptr<MapFileData>&, DataLevel) {}
void BackDownload::AddFailDataToPool(const std::shared_ptr<MapFileData>&) {}
void BackDownload::ClearData(DataLevel) {}
void BackDownload::PauseAll() {}
void BackDownload::PauseLevel(DataLevel) {}
void BackDownload::ResumeAll() {}
void BackDownload::ResumeLevel(DataLevel) {}

void BackDownload::AbortAll(const AbortFinishCallback& callback) {
    if (callback) callback(true);
}

std::recursive_mutex& BackDownload::GetLocker() {
    static std::recursive_mutex locker;
    return locker;
}

}  // namespace Quorvan::Update
