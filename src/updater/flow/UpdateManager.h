#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "engine/events/Subscription.h"
#include "foundation/Singleton.h"
#include "updater/data/MapFileData.h"
#include "updater/data/UpdateCallbacks.h"
#include "updater/flow/BaseFlow.h"

namespace Quorvan::Update {

class Flow8ExCheckResource;

// Tag of a report waiting for the main thread.
enum class ConvertFuncEnum : std::int32_t {
    TransFunc = 0,
    DownloadClientFunc = 1,
    NoticeFunc = 2,
    FinishFunc = 3,
    ActionCallFunc = 4,
    CheckResFunc = 5,
};

using FinishCallback = std::function<void(bool success, std::int32_t ret)>;
using ActionCall = std::function<void(std::shared_ptr<void>)>;
using DownloadNoticeCall = std::function<void(std::int64_t size)>;
using ClientDownloadFinishCallback = std::function<void(bool)>;
using TransResourceFinishCallback = std::function<void(bool)>;
using CustomDownClientFunc = std::function<void(std::string, std::string)>;

// The start-up patcher: runs its fixed step list on one worker thread, stops at the first failure, ends
// every run with one finish report, and queues every report for the main thread, which delivers them in
// `Update` once per frame. Everything but the worker's own step loop is called on the main thread.
class UpdateManager : public Singleton<UpdateManager> {
public:
    using ReportArgument = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::pair<bool, std::int32_t>,
                                        std::tuple<std::string, bool, std::shared_ptr<void>>>;

    // Public so that tests can run managers of their own; the client uses Instance().
    UpdateManager();
    ~UpdateManager() override;

    void Initialize(const std::string& storedLocalXmlPath, const std::string& inAppLocalXmlPath,
                    const std::string& appPath, const std::string& storePath);
    void RegisterLog(std::function<void(const std::string&)> defaultLog, std::function<void(const std::string&)> warnLog, std::function<void(const std::string&)> errorLog);
    void SetImeiOrMacOrIdfa(const std::string& id);
    void SetTransData(const std::string& appPath, const std::string& inAppVersion);
    void SetBackupCdn(std::vector<std::string> backupCdnArray);
    void SetClientDownClientFunc(ClientDownloadFinishCallback onFinish, CustomDownClientFunc customFunc);
    void SetDownloadNoticeFunc(DownloadNoticeCall func);
    void SetOnFlowBeginCallback(ActionCall callback);
    void SetFinishCallback(FinishCallback func);
    void SetSpecialFileList(const std::vector<std::string>& fileList);
    void SetDiskFreeSize(std::int64_t freeSize, std::int64_t warningSize);

    void StartUpdate();
    void Update();
    // Until a report waits for the drain, or the time is up; answers whether one waits. For loops that
    // pump the drain without a fixed sleep.
    bool WaitForReport(std::chrono::milliseconds timeout);
    void AbortFlows();
    void Restart();
    void Unitialize();
    bool Running() const { return !_threadFinish.load(); }

    // Replaces the step list (tests, and a caller that inserts the dormant extended check). The last step
    // should be a FlowFinish; only while no worker runs.
    void SetFlowList(std::vector<std::unique_ptr<BaseFlow>> flows);
    const std::vector<std::unique_ptr<BaseFlow>>& FlowList() const { return _flowList; }

    // The first step of the list that is a T, or none.
    template <class T>
    T* FlowInstance() const {
        for (const auto& flow : _flowList) {
            if (auto* typed = dynamic_cast<T*>(flow.get())) return typed;
        }
        return nullptr;
    }

    BaseFlow* GetCurrentFlow() const { return CurrentFlow.load(); }
    void GetVersionInfo(std::string& appVer, std::string& resVer) const;
    std::string GetRemoteAppVersion() const;
    std::string GetRemoteResVersion() const;
    std::string GetClientUrl() const;
    std::string GetApkPath() const;
    void GetDownloadInfo(std::string& url, std::int64_t& total, std::int64_t& progressValue,
                         bool& isDownloadProgress) const;
    FlowEnum GetCurFlowType() const;
    std::string StorePath() const { return _storePath; }

    void SetPreloadTotal(std::int32_t total);
    void SetPreloadedCount(std::int32_t loaded) { _loadedRes = loaded; }
    bool ShowPreloadPregress() const { return _showPreloadRes; }
    std::int32_t GetPreloadTotal() const { return _totalPreloadRes; }
    std::int32_t GetPreloadedCount() const { return _loadedRes; }

    std::int32_t RetryCount = 1;

    // Background download control over the extended check step. Dormant: the step is not in the standard
    // list, so without a caller that inserts it these take their "no record" answers.
    Flow8ExCheckResource* InstanceFlow8Ex();
    void InitBackDownload(std::int32_t halfCpuCoreCount);
    void SetMyActionCall(UpdateAction<std::string, bool, std::shared_ptr<void>> handler);
    void BackDownloadSceneData(const std::string& mapID, bool current, bool append);
    void BackDownloadCurSceneData(const std::vector<std::string>& normalList, bool append);
    void BackDownloadNextSceneData(const std::vector<std::string>& preLoadList, bool append);
    void BackDownloadTotalData();
    bool IsExist(const std::string& absolutPath);
    bool IsExist(const std::string& absolutPath, bool& downloading);
    bool IsValid(const std::string& absolutPath);
    // 0 when the answer came at once as present or the request was queued; 1 when it was answered "no".
    std::int32_t DownloadResource(const std::string& absolutPath,
                                  const UpdateAction<std::string, bool, std::shared_ptr<void>>& callback,
                                  std::shared_ptr<void> obj);
    void GetCurSceneTotalResSize(std::int64_t& total, std::int64_t& downloaded);
    void PauseAll();
    void ResumeAll();
    bool IsPaused() const;
    void PauseBaseDownload();
    void ResumeBaseDownload();
    bool IsBaseResPaused() const;
    void PauseCurSceneDownload();
    void ResumeCurSceneDownload();
    bool IsCurScenePaused() const;
    bool IsCurSceneDownloadFinish();
    bool IsBaseResDownloadFinish() const;
    std::int64_t GetTotalBaseResSize() const { return _totalBaseResSize; }
    std::int64_t GetTotalDownloadedSize() const;
    std::int32_t GetDownloadSpeed() const;
    // The main thread's handling of one finished background download (the record is the third value).
    void OnBackDownloadFinished(const std::string& path, bool success, const std::shared_ptr<MapFileData>& record);
    // Queues a finished background download for the main thread; any thread.
    void onMyActionCallback(const std::string& path, bool success, std::shared_ptr<void> record);

private:
    // The remote version data the current step holds; none without a step.
    std::shared_ptr<DataModel> RemoteData() const;
    friend class Singleton<UpdateManager>;

    void AddDataList(const std::vector<std::string>& dataList, DataLevel level, bool append);
    bool Exist(const std::string& path) const;
    bool IsExistOrDownloaded(const std::string& absolutPath, std::shared_ptr<MapFileData>& data, std::string& fixPath);

    void BuildFlowList();
    void LaunchWorker();
    void WorkerMain();
    std::int32_t RunFlows();
    void Queue(ConvertFuncEnum tag, ReportArgument argument);
    void Dispatch(ConvertFuncEnum tag, const ReportArgument& argument);
    void JoinWorker();


    std::string _localXmlPath;
    std::string _storePath;
    std::string _appPath;
    std::atomic<bool> _initialized{false};
    std::atomic<bool> _threadFinish{true};
    std::atomic<bool> _restart{false};
    std::shared_ptr<FlowShared> shared_ = std::make_shared<FlowShared>();
    std::mutex runLock_;  // decides _threadFinish against _restart
    std::thread worker_;
    // The quit listener reaches the manager only through this handle, which goes with the manager.
    std::shared_ptr<UpdateManager*> self_ = std::make_shared<UpdateManager*>(this);
    engine::Subscription quitting_;  // the app's quit aborts the running steps

    std::vector<std::unique_ptr<BaseFlow>> _flowList;
    std::atomic<BaseFlow*> CurrentFlow{nullptr};

    std::atomic<bool> _showPreloadRes{false};
    std::atomic<std::int32_t> _totalPreloadRes{0};
    std::atomic<std::int32_t> _loadedRes{0};

    std::mutex _locker;
    std::vector<std::pair<ConvertFuncEnum, ReportArgument>> _argList;
    std::atomic<std::int32_t> _counter{0};
    std::condition_variable reportQueued_;

    TransResourceFinishCallback _transFinishConvertCallback;
    ClientDownloadFinishCallback _clienDownloadFinishConvertCallback;
    DownloadNoticeCall _downloadNoticeConvertCallback;
    FinishCallback _finishConvertCallback;
    ActionCall _actionCall;
    UpdateAction<std::string, bool, std::shared_ptr<void>> _myActionCall;

    std::map<DataLevel, MapFileDataList> _sceneResList;
    std::map<std::string, std::int32_t> _downloadedFileDic;
    std::atomic<std::int64_t> _totalBaseResSize{0};
    Flow8ExCheckResource* _instance = nullptr;
    std::string _sceneConfigPath;
};

}  // namespace Quorvan::Update
