// The update manager's background download control, over the extended check step and the background queue.
#include <filesystem>
#include <fstream>
#include <system_error>

#include "updater/data/SafePath.h"
#include "updater/download/BackDownload.h"
#include "updater/download/Download.h"
#include "updater/flow/Flow8ExCheckResource.h"
#include "updater/flow/UpdateLog.h"
#include "updater/flow/UpdateManager.h"

namespace Quorvan::Update {

// Connects scene and on-demand file requests to the shared BackDownload queue and answers whether
// a file is present, in transfer or finished. Requests are matched to a MapFileData record through
// the extended check flow, which is looked up here until found and then cached; without it a path
// has no record and cannot be queued. Results start on a pool thread, pass through the manager's
// report queue and end in OnBackDownloadFinished. BackDownload::GetLocker guards queue decisions,
// while a record's backgroundLock guards its callback, argument and FullPath.
Flow8ExCheckResource* UpdateManager::InstanceFlow8Ex() {
    if (!_instance) _instance = FlowInstance<Flow8ExCheckResource>();
    return _instance;
}

// Installs the default result handler first and starts the pool second, so a worker that finishes
// at once already finds a handler in place.
void UpdateManager::InitBackDownload(std::int32_t halfCpuCoreCount) {
    _myActionCall = [this](const std::string& path, bool success, const std::shared_ptr<void>& record) {
        OnBackDownloadFinished(path, success, std::static_pointer_cast<MapFileData>(record));
    };
    // The pool thread only queues the result; the record's own callback runs on the main thread.
    BackDownload::InitPool(halfCpuCoreCount, [self = std::weak_ptr<UpdateManager*>(self_)](
                                                 const std::string& path, bool success, std::shared_ptr<void> record) {
        // The weak_ptr refers to a small cell holding the manager's address, not to the manager
        // itself. Once self_ is released, lock() yields null and a late result is dropped.
        if (const auto manager = self.lock()) (*manager)->onMyActionCallback(path, success, std::move(record));
    });
}

// Replaces the handler that InitBackDownload installs; calling InitBackDownload afterwards puts
// the default back.
void UpdateManager::SetMyActionCall(UpdateAction<std::string, bool, std::shared_ptr<void>> handler) {
    _myActionCall = std::move(handler);
}

void UpdateManager::onMyActionCallback(const std::string& path, bool success, std::shared_ptr<void> record) {
    Queue(ConvertFuncEnum::CheckResFunc, std::make_tuple(path, success, std::move(record)));
}

// A failed download is logged even when it carries no record, but without a record there is no
// callback to run and no flag to change.
void UpdateManager::OnBackDownloadFinished(const std::string& path, bool success,
                                           const std::shared_ptr<MapFileData>& record) {
    if (!success) UpdateLog::ERROR_LOG("下载失败： " + path);
    if (!record) return;
    UpdateAction<std::string, bool, std::shared_ptr<void>> callback;
    std::shared_ptr<void> argument;
    {
        std::lock_guard guard(record->backgroundLock);
        // Moving the callback out and clearing it makes it fire once per request. It is called
        // after the lock is released, so a callback may itself call DownloadResource, which takes
        // backgroundLock again.
        callback = std::move(record->DownloadCallBack);
        record->DownloadCallBack = nullptr;
        argument = record->ArgObj;
    }
    if (callback) callback(path, success, argument);
    record->Downloading = false;
    // A failure clears Downloading and leaves Downloaded alone, so AddDataList, which skips
    // records with either flag set, can queue the file again later.
    if (success) record->Downloaded = true;
}

// Reads the list file of one scene, one store path per line, and queues the accepted lines at
// CurScene or NextScene level.
void UpdateManager::BackDownloadSceneData(const std::string& mapID, bool current, bool append) {
    const std::string name = _sceneConfigPath + "/" + mapID + ".txt";
    const std::string full = SafePath::Standardise(_storePath + "/" + name);
    // With no scene folder the lists lie in the store itself.
    const auto listFile =
        SafePath::Resolve(_storePath, _sceneConfigPath.empty() ? mapID + ".txt" : _sceneConfigPath + "/" + mapID + ".txt");
    std::error_code ec;
    // A mapID whose path Resolve refuses ends here too, and is logged in the same way as a list
    // that does not exist.
    if (!listFile || !std::filesystem::is_regular_file(*listFile, ec)) {
        UpdateLog::WARN_LOG("找不到文件： " + full);
        return;
    }
    UpdateLog::WARN_LOG("download scene resource: " + name);
    std::vector<std::string> lines;
    std::ifstream in(*listFile);
    for (std::string line; std::getline(in, line);) {
        // getline removes only the newline, so a list with Windows line ends gives "a.txt\r".
        // Dropping the last character restores "a.txt", and a line holding nothing but "\r"
        // becomes empty and is skipped.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // The list comes from the server: every line must name a file inside the store.
        std::string why;
        if (!SafePath::Resolve(_storePath, line, &why)) {
            UpdateLog::WARN_LOG("scene list line refused: " + line + " (" + why + ")");
            continue;
        }
        lines.push_back(line);
    }
    // Called even when no line was accepted: with append false, an empty list still clears what
    // was queued for that level.
    AddDataList(lines, current ? DataLevel::CurScene : DataLevel::NextScene, append);
}

void UpdateManager::BackDownloadCurSceneData(const std::vector<std::string>& normalList, bool append) {
    UpdateLog::WARN_LOG("Add cur scene resources");
    AddDataList(normalList, DataLevel::CurScene, append);
}

void UpdateManager::BackDownloadNextSceneData(const std::vector<std::string>& preLoadList, bool append) {
    AddDataList(preLoadList, DataLevel::NextScene, append);
}

// Queues the flow's background list at Low and adds each FileSize to the total. Without the
// extended flow both stay as they were.
void UpdateManager::BackDownloadTotalData() {
    Flow8ExCheckResource* flow = InstanceFlow8Ex();
    if (!flow) return;
    for (const auto& record : flow->GetBackDownloadList()) {
        BackDownload::AddDataToPool(record, DataLevel::Low);
        _totalBaseResSize += record->FileSize;
    }
}

// Takes a path inside the store or one relative to it: with store "/s", both "/s/a.txt" and
// "a.txt" test "/s/a.txt". The error_code overload makes a failed check answer false instead of
// throwing.
bool UpdateManager::Exist(const std::string& path) const {
    std::string full = SafePath::Standardise(path);
    if (full.rfind(_storePath, 0) != 0) full = SafePath::Standardise(_storePath + "/" + path);
    std::error_code ec;
    return std::filesystem::exists(full, ec);
}

void UpdateManager::AddDataList(const std::vector<std::string>& dataList, DataLevel level, bool append) {
    if (!append) {
        BackDownload::ClearData(level);
        _sceneResList[level].clear();
    }
    Flow8ExCheckResource* flow = InstanceFlow8Ex();
    for (const std::string& path : dataList) {
        if (Exist(path)) continue;
        // The locker covers the lookup, the flag test and the queueing as one step. Lock order is
        // the pool's locker first and the record's lock second, as in DownloadResource; reversing
        // it in one place could deadlock.
        std::lock_guard guard(BackDownload::GetLocker());
        const auto record = flow ? flow->GetMapFileDataByPath(path) : nullptr;
        if (!record || record->Downloading || record->Downloaded) {
            UpdateLog::WARN_LOG("no map data: " + path);
            continue;
        }
        {
            std::lock_guard recordGuard(record->backgroundLock);
            record->FullPath = record->LocalPath;
        }
        // The stored level moves only towards a smaller enum value, so queueing a record again at
        // a larger one does not demote it.
        if (static_cast<std::int32_t>(level) < static_cast<std::int32_t>(record->DataLevel.load())) record->DataLevel = level;
        BackDownload::AddDataToPool(record, level);
        // This list feeds GetCurSceneTotalResSize and IsCurSceneDownloadFinish. Files already on
        // disk were skipped above, so the scene total covers what was missing when the list was
        // added.
        if (level == DataLevel::CurScene) _sceneResList[level].push_back(record);
    }
}

// Has three outcomes: true when the file can be used at fixPath, false with data set when it can
// be downloaded, and false with data null when nothing is known about it.
bool UpdateManager::IsExistOrDownloaded(const std::string& absolutPath, std::shared_ptr<MapFileData>& data,
                                        std::string& fixPath) {
    fixPath = absolutPath;
    data = nullptr;
    std::error_code ec;
    if (!_appPath.empty() && absolutPath.find(_appPath) != std::string::npos) {
        std::string storePath = absolutPath;
        // Maps an application path to its store twin: with app "/app" and store "/s",
        // "/app/ui/a.bin" becomes "/s/ui/a.bin". The store copy wins; the application's own file
        // is the answer only when the store has none.
        storePath.replace(storePath.find(_appPath), _appPath.size(), _storePath);
        if (!std::filesystem::exists(storePath, ec) && std::filesystem::exists(absolutPath, ec)) return true;
        fixPath = storePath;
    }
    if (_downloadedFileDic.count(fixPath)) return true;
    Flow8ExCheckResource* flow = InstanceFlow8Ex();
    const auto record = flow ? flow->GetMapFileDataByPath(fixPath) : nullptr;
    if (!record) return std::filesystem::exists(fixPath, ec);
    // A file on disk does not count while its record is downloading, since it may be incomplete. A
    // positive answer is remembered in _downloadedFileDic, and later calls for that path skip the
    // disk.
    if ((!record->Downloading && std::filesystem::exists(fixPath, ec)) || record->Downloaded) {
        _downloadedFileDic[fixPath] = 0;
        return true;
    }
    data = record;
    return false;
}

bool UpdateManager::IsExist(const std::string& absolutPath) {
    std::shared_ptr<MapFileData> data;
    std::string fixPath;
    return IsExistOrDownloaded(absolutPath, data, fixPath);
}

bool UpdateManager::IsExist(const std::string& absolutPath, bool& downloading) {
    std::shared_ptr<MapFileData> data;
    std::string fixPath;
    const bool present = IsExistOrDownloaded(absolutPath, data, fixPath);
    downloading = data && data->Downloading;
    return present;
}

bool UpdateManager::IsValid(const std::string& absolutPath) {
    std::shared_ptr<MapFileData> data;
    std::string fixPath;
    return IsExistOrDownloaded(absolutPath, data, fixPath) || data != nullptr;
}

// Returns 0 when the file is present or the request was accepted, and 1 when there is no record or
// the queue is paused. The callback runs before the return in every case but acceptance, where it
// is stored on the record for OnBackDownloadFinished.
std::int32_t UpdateManager::DownloadResource(const std::string& absolutPath,
                                             const UpdateAction<std::string, bool, std::shared_ptr<void>>& callback,
                                             std::shared_ptr<void> obj) {
    std::shared_ptr<MapFileData> data;
    std::string fixPath;
    if (IsExistOrDownloaded(absolutPath, data, fixPath)) {
        if (callback) callback(fixPath, true, obj);
        return 0;
    }
    if (!data) {
        if (callback) callback(absolutPath, false, obj);
        return 1;
    }
    {
        std::lock_guard guard(BackDownload::GetLocker());
        if (BackDownload::IsPaused()) {
            UpdateLog::WARN_LOG("当前是暂停状态，直接返回请求：" + absolutPath);
            {
                std::lock_guard recordGuard(data->backgroundLock);
                data->DownloadCallBack = nullptr;
                data->ArgObj = nullptr;
            }
            if (callback) callback(fixPath, false, obj);
            return 1;
        }
        std::lock_guard recordGuard(data->backgroundLock);
        // A record holds one callback and one argument, so a second request for the same file
        // replaces those of the first.
        data->DownloadCallBack = callback;
        data->ArgObj = std::move(obj);
        data->DataLevel = DataLevel::High;
    }
    // A running transfer is not queued twice; the callback stored above is picked up when that
    // transfer ends.
    if (data->Downloading)
        UpdateLog::WARN_LOG("resource is downloading: " + absolutPath);
    else
        BackDownload::AddDataToPool(data, DataLevel::High);
    return 0;
}

// Counts whole files, not partial progress: with records of 100 and 50 bytes and only the first
// finished, total is 150 and downloaded is 100.
void UpdateManager::GetCurSceneTotalResSize(std::int64_t& total, std::int64_t& downloaded) {
    total = 0;
    downloaded = 0;
    std::error_code ec;
    for (const auto& record : _sceneResList[DataLevel::CurScene]) {
        total += record->FileSize;
        std::string fullPath;
        {
            std::lock_guard guard(record->backgroundLock);
            fullPath = record->FullPath;
        }
        if (record->Downloaded || (!record->Downloading && std::filesystem::exists(fullPath, ec)))
            downloaded += record->FileSize;
    }
}

void UpdateManager::PauseAll() { BackDownload::PauseAll(); }
void UpdateManager::ResumeAll() { BackDownload::ResumeAll(); }
bool UpdateManager::IsPaused() const { return BackDownload::IsPaused(); }
void UpdateManager::PauseBaseDownload() { BackDownload::PauseLevel(DataLevel::Low); }
void UpdateManager::ResumeBaseDownload() { BackDownload::ResumeLevel(DataLevel::Low); }
bool UpdateManager::IsBaseResPaused() const { return BackDownload::IsBaseResPaused(); }
void UpdateManager::PauseCurSceneDownload() { BackDownload::PauseLevel(DataLevel::CurScene); }
void UpdateManager::ResumeCurSceneDownload() { BackDownload::ResumeLevel(DataLevel::CurScene); }
bool UpdateManager::IsCurScenePaused() const { return BackDownload::IsCurScenePaused(); }

bool UpdateManager::IsCurSceneDownloadFinish() {
    const std::int32_t left = BackDownload::GetDataCount(DataLevel::CurScene);
    bool downloading = false;
    for (const auto& record : _sceneResList[DataLevel::CurScene]) downloading = downloading || record->Downloading;
    UpdateLog::DEBUG_LOG("当前场景资源个数剩余：" + std::to_string(left) + " " +
                         std::to_string(static_cast<int>(DataLevel::CurScene)) + " ，是否还有正在下载的：" +
                         (downloading ? "True" : "False"));
    // An empty queue is not enough, because a tracked record may still be in transfer.
    return left == 0 && !downloading;
}

// Nothing queued, taken by a worker or given up at Low: a given-up file is still missing.
bool UpdateManager::IsBaseResDownloadFinish() const {
    return BackDownload::GetDataCount(DataLevel::Low) == 0 && BackDownload::GetTakenCount(DataLevel::Low) == 0 &&
           BackDownload::GetFailedCount() == 0;
}
std::int64_t UpdateManager::GetTotalDownloadedSize() const { return BackDownload::TotalDownloadedSize(); }
std::int32_t UpdateManager::GetDownloadSpeed() const { return Download::GetDownloadSpeed(); }

}  // namespace Quorvan::Update
