/*
 * Drives the update steps on one worker thread and carries their reports back to the main thread.
 * StartUpdate launches the worker, which walks the step list in order and hands a step its
 * predecessor, until a step fails, is aborted or ends the run early. Reports from the steps go
 * through Queue into a locked list, and Update later takes that list and passes the entries to the
 * registered handlers. Abort and restart requests travel the other way, through flags the worker
 * reads between steps and between runs. Initialize has to come first, since StartUpdate and the
 * handler setters do nothing before it.
 */
#include "updater/flow/UpdateManager.h"

#include <exception>
#include <stdexcept>
#include <thread>

#include "engine/runtime/App.h"
#include "updater/UpdaterServices.h"
#include "updater/data/InstallJournal.h"
#include "updater/download/Download.h"
#include "updater/download/UpdaterSettings.h"
#include "updater/flow/BaseResFlows.h"
#include "updater/flow/CodeDefine.h"
#include "updater/flow/Flow1TransResource.h"
#include "updater/flow/Flow8ExCheckResource.h"
#include "updater/flow/PatchFlows.h"
#include "updater/flow/UpdateLog.h"
#include "updater/flow/VersionFlows.h"

namespace Quorvan::Update {

UpdateManager::UpdateManager() = default;

// The worker uses the manager's members, so it has to end before they go; destroying a std::thread
// that is still joinable would also terminate the process.
UpdateManager::~UpdateManager() {
    AbortFlows();
    {
        // No new run may start from the worker once the manager goes.
        std::lock_guard guard(runLock_);
        _restart = false;
    }
    JoinWorker();
}

void UpdateManager::Initialize(const std::string& storedLocalXmlPath, const std::string& inAppLocalXmlPath,
                               const std::string& appPath, const std::string& storePath) {
    if (_initialized) {
        UpdateLog::WARN_LOG("_initialized: True");
        return;
    }
    RegisterUpdaterStatics();
    UpdateLog::DEBUG_LOG("Update Initialize: storedLocalXmlPath = " + storedLocalXmlPath + "\n inAppLocalXmlPath =" +
                         inAppLocalXmlPath + "\n appPath=" + appPath + "\n storePath=" + storePath);
    RetryCount = 1;
    // SetFlowList refuses to work unless this is true, so it is set before BuildFlowList runs.
    _threadFinish = true;
    _localXmlPath = storedLocalXmlPath;
    _storePath = storePath;
    _appPath = appPath;
    // The queuing wrappers are the steps' only way to report; the screen's handlers are looked up at delivery.
    shared_->callDownloadNotice = [this](std::int64_t size) { Queue(ConvertFuncEnum::NoticeFunc, size); };
    shared_->perFlowActionCall = [this] { Queue(ConvertFuncEnum::ActionCallFunc, std::monostate{}); };
    BuildFlowList();
    try {
        // The listener holds a weak handle: once the manager is gone the lock fails and a quit
        // does nothing, where a captured this would dangle.
        quitting_ = engine::App::Quitting().AddListener([self = std::weak_ptr<UpdateManager*>(self_)] {
            if (const auto manager = self.lock()) (*manager)->AbortFlows();
        });
    } catch (const std::exception&) {
        // No runtime (a tool or a bare test): nothing announces the quit.
    }
    _initialized = true;
    // Just the first step of the list is handed the paths here. A list put in later through
    // SetFlowList does not pass this point.
    if (!_flowList.empty())
        _flowList.front()->SetPath(storedLocalXmlPath, inAppLocalXmlPath, storePath, appPath);
}

// The order is the run order. FlowFinish has to stay last, because RunFlows takes a run that
// completed the last step as one that has made its own finish report.
void UpdateManager::BuildFlowList() {
    std::vector<std::unique_ptr<BaseFlow>> flows;
    flows.push_back(std::make_unique<Flow1TransResource>());
    flows.push_back(std::make_unique<Flow3RemoteXml>());
    flows.push_back(std::make_unique<Flow4DownloadClient>());
    flows.push_back(std::make_unique<Flow5DownloadBaseRes>());
    flows.push_back(std::make_unique<Flow6ReleaseBaseRes>());
    flows.push_back(std::make_unique<Flow7DownloadMapFile>());
    flows.push_back(std::make_unique<Flow8CheckResource>());
    flows.push_back(std::make_unique<Flow9RepairResource>());
    flows.push_back(std::make_unique<FlowFinish>());
    SetFlowList(std::move(flows));
}

void UpdateManager::SetFlowList(std::vector<std::unique_ptr<BaseFlow>> flows) {
    if (!_threadFinish) {
        UpdateLog::WARN_LOG("SetFlowList refused while a run is going");
        return;
    }
    // _threadFinish turns true shortly before the worker returns, so the thread may still be
    // ending here.
    JoinWorker();
    // Cleared before the old steps are destroyed, since the getters follow this pointer.
    CurrentFlow = nullptr;
    _flowList = std::move(flows);
    _instance = nullptr;
    for (auto& flow : _flowList) flow->AttachShared(shared_);
    if (auto* finish = FlowInstance<FlowFinish>()) {
        finish->SetExternalData([this](bool success, std::int32_t ret) {
            Queue(ConvertFuncEnum::FinishFunc, std::make_pair(success, ret));
        });
    }
    if (auto* client = FlowInstance<Flow4DownloadClient>()) {
        client->SetExternalData([this](bool value) { Queue(ConvertFuncEnum::DownloadClientFunc, value); });
    }
}

void UpdateManager::RegisterLog(std::function<void(const std::string&)> defaultLog,
                                std::function<void(const std::string&)> warnLog,
                                std::function<void(const std::string&)> errorLog) {
    UpdateLog::RegisterLogCallback(std::move(defaultLog), std::move(warnLog), std::move(errorLog));
}

void UpdateManager::SetImeiOrMacOrIdfa(const std::string& id) {
    if (!_initialized) return;
    if (auto* flow = FlowInstance<Flow3RemoteXml>()) flow->SetDeviceId(id);
}

void UpdateManager::SetTransData(const std::string& appPath, const std::string& inAppVersion) {
    if (!_initialized) return;
    if (auto* flow = FlowInstance<Flow1TransResource>()) flow->SetExternalData(appPath, inAppVersion);
}

void UpdateManager::SetBackupCdn(std::vector<std::string> backupCdnArray) { Download::SetBackupCdn(std::move(backupCdnArray)); }

void UpdateManager::SetClientDownClientFunc(ClientDownloadFinishCallback onFinish, CustomDownClientFunc) {
    if (!_initialized) return;
    _clienDownloadFinishConvertCallback = std::move(onFinish);
}

void UpdateManager::SetDownloadNoticeFunc(DownloadNoticeCall func) {
    if (!_initialized) return;
    _downloadNoticeConvertCallback = std::move(func);
}

void UpdateManager::SetOnFlowBeginCallback(ActionCall callback) {
    if (!_initialized) return;
    _actionCall = std::move(callback);
}

void UpdateManager::SetFinishCallback(FinishCallback func) {
    if (!_initialized) return;
    _finishConvertCallback = std::move(func);
}

void UpdateManager::SetSpecialFileList(const std::vector<std::string>& fileList) {
    if (!_initialized) return;
    if (auto* flow = InstanceFlow8Ex()) flow->SetSpecialFileList(fileList);
}

void UpdateManager::SetDiskFreeSize(std::int64_t freeSize, std::int64_t warningSize) {
    if (auto* flow = FlowInstance<Flow1TransResource>(); flow && flow->Copier())
        flow->Copier()->SetFreeSize(freeSize, warningSize);
}

void UpdateManager::StartUpdate() {
    if (!_initialized || !_threadFinish) return;
    Update();
    LaunchWorker();
}

void UpdateManager::LaunchWorker() {
    // Assigning to a std::thread that is still joinable terminates the process, so the finished
    // worker is joined first.
    JoinWorker();
    {
        std::lock_guard guard(runLock_);
        // Set before the thread exists: Running answers true at once, and a very short run cannot
        // have its closing true overwritten.
        _threadFinish = false;
        _restart = false;
    }
    worker_ = std::thread([this] { WorkerMain(); });
}

void UpdateManager::JoinWorker() {
    if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id()) worker_.join();
}

void UpdateManager::WorkerMain() {
    for (;;) {
        const std::int32_t result = RunFlows();
        // The restart check and the setting of _threadFinish happen under one lock, and Restart
        // makes its own test under the same lock. So a request either lands in _restart before
        // this check or finds the worker finished and starts a new one; none falls between. The
        // lock is released on continue, and the next run goes without it.
        std::lock_guard guard(runLock_);
        if (_restart) {
            // This run's finish report is queued already, so the next drain delivers it first.
            _restart = false;
            UpdateLog::DEBUG_LOG("Restart update");
            continue;
        }
        _threadFinish = true;
        UpdateLog::DEBUG_LOG("Finish update flow!!! " + std::to_string(result));
        return;
    }
}

std::int32_t UpdateManager::RunFlows() {
    // Until the first step is entered the getters give their no-step answers. After the run the
    // pointer is left on the last step reached, so its versions can still be read.
    CurrentFlow = nullptr;
    // An abort left from the previous run would end this one after its first step.
    shared_->abortRequested = false;
    BaseFlow* previous = nullptr;
    std::int32_t result = CodeDefine::RET_SUCCESS;
    bool ranLast = false;
    try {
        // An install an earlier run was stopped in the middle of is finished before anything reads the store.
        if (!shared_->storeDir.empty()) {
            result = InstallJournal::Recover(shared_->storeDir, shared_->storedLocalXmlPath);
            // The throw goes to the catch below, so the run ends with RET_FAIL and not with the
            // code Recover gave.
            if (result < 1) throw std::runtime_error("the interrupted install cannot be finished");
        }
        for (std::size_t i = 0; i < _flowList.size(); ++i) {
            BaseFlow* flow = _flowList[i].get();
            // The screen reads the current flow's versions from the main thread: they are in place first.
            if (previous) flow->TakeVersions(*previous);
            CurrentFlow = flow;
            UpdateLog::DEBUG_LOG(flow->FlowName());
            flow->OnEnter(previous);
            result = flow->Work();
            flow->OnLeave(result);
            previous = flow;
            // With nine steps this holds at i = 8. A run that breaks off at i = 2 leaves it false,
            // and the finish report is then made after the loop.
            ranLast = i + 1 == _flowList.size();
            std::this_thread::sleep_for(UpdaterSettings::Current().flowStepWait);
            if (result == CodeDefine::RET_SKIP_BY_ABORT) {
                UpdateLog::DEBUG_LOG("Abort flow -> " + flow->FlowName());
                break;
            }
            if (result == CodeDefine::RET_SKIP_BY_CANCEL) {
                UpdateLog::DEBUG_LOG("Skip flow by cancel download option, exit game!!!");
                break;
            }
            if (result == CodeDefine::RET_SKIP_BY_DOWNLOAD_APP) {
                UpdateLog::DEBUG_LOG("Download Client finish, skip all left flows!!!");
                break;
            }
            // Apart from the skips above, codes from 1 up let the run go on. The flag is tested as
            // well, for a step that ended normally although an abort came in while it worked.
            if (result < 1 || shared_->abortRequested) break;
        }
    } catch (const std::exception& failure) {
        // A step's unexpected failure still ends the run with a finish report.
        UpdateLog::ERROR_LOG(std::string("update flow failed: ") + failure.what());
        UpdateLog::EXCEPTION_LOG(failure);
        result = CodeDefine::RET_FAIL;
        ranLast = false;
    } catch (...) {
        UpdateLog::ERROR_LOG("update flow failed");
        result = CodeDefine::RET_FAIL;
        ranLast = false;
    }
    if (!ranLast) {
        // The last step was not completed, so FlowFinish is called directly with the result. It
        // needs a try of its own because the catches above no longer cover this call, and an
        // exception leaving a thread terminates the process.
        if (auto* finish = FlowInstance<FlowFinish>()) {
            try {
                finish->FinishWithError(result);
            } catch (const std::exception& failure) {
                UpdateLog::ERROR_LOG(std::string("update finish failed: ") + failure.what());
            }
        }
    }
    return result;
}

void UpdateManager::Queue(ConvertFuncEnum tag, ReportArgument argument) {
    // Always queued, so that every handler runs on the main thread, also before the first drain.
    {
        std::lock_guard guard(_locker);
        _argList.emplace_back(tag, std::move(argument));
        ++_counter;
    }
    reportQueued_.notify_all();
}

bool UpdateManager::WaitForReport(std::chrono::milliseconds timeout) {
    std::unique_lock guard(_locker);
    return reportQueued_.wait_for(guard, timeout, [this] { return !_argList.empty(); });
}

void UpdateManager::Update() {
    // Spares an idle frame the lock. A report queued right after this read waits for the next
    // call.
    if (_counter.load() < 1) return;
    std::vector<std::pair<ConvertFuncEnum, ReportArgument>> reports;
    {
        std::lock_guard guard(_locker);
        // The swap empties the queue in one step and keeps the order. With three reports waiting,
        // the counter drops from 3 to 0; what a handler queues during delivery goes into the fresh
        // list and waits for the next drain.
        reports.swap(_argList);
        _counter -= static_cast<std::int32_t>(reports.size());
    }
    // Outside the lock: a handler may restart the run or drain again.
    for (const auto& [tag, argument] : reports) Dispatch(tag, argument);
}

void UpdateManager::Dispatch(ConvertFuncEnum tag, const ReportArgument& argument) {
    // Caught per report, so a handler that throws a std::exception does not hold back the reports
    // behind it.
    try {
        switch (tag) {
            case ConvertFuncEnum::TransFunc:
                if (_transFinishConvertCallback && std::holds_alternative<bool>(argument))
                    _transFinishConvertCallback(std::get<bool>(argument));
                break;
            case ConvertFuncEnum::DownloadClientFunc:
                if (_clienDownloadFinishConvertCallback && std::holds_alternative<bool>(argument))
                    _clienDownloadFinishConvertCallback(std::get<bool>(argument));
                break;
            case ConvertFuncEnum::NoticeFunc:
                // A report whose handler is unset, or whose argument has another type, is dropped
                // silently; std::get on the wrong type would throw. The size must arrive as
                // std::int64_t, since a 32-bit value would be stored as the std::int32_t
                // alternative and fail this test.
                if (_downloadNoticeConvertCallback && std::holds_alternative<std::int64_t>(argument))
                    _downloadNoticeConvertCallback(std::get<std::int64_t>(argument));
                break;
            case ConvertFuncEnum::FinishFunc:
                if (_finishConvertCallback && std::holds_alternative<std::pair<bool, std::int32_t>>(argument)) {
                    const auto& [success, ret] = std::get<std::pair<bool, std::int32_t>>(argument);
                    _finishConvertCallback(success, ret);
                }
                break;
            case ConvertFuncEnum::ActionCallFunc:
                if (_actionCall) _actionCall(nullptr);
                break;
            case ConvertFuncEnum::CheckResFunc:
                if (std::holds_alternative<std::tuple<std::string, bool, std::shared_ptr<void>>>(argument)) {
                    const auto& [path, success, object] =
                        std::get<std::tuple<std::string, bool, std::shared_ptr<void>>>(argument);
                    if (_myActionCall) _myActionCall(path, success, object);
                }
                break;
        }
    } catch (const std::exception& failure) {
        UpdateLog::ERROR_LOG(std::string("update report handler failed: ") + failure.what());
    }
}

void UpdateManager::AbortFlows() {
    // The flag is set besides calling Abort, because the worker tests it after the current step
    // whatever that step returned.
    shared_->abortRequested = true;
    if (BaseFlow* flow = CurrentFlow.load()) {
        flow->Abort();
        UpdateLog::WARN_LOG("中断流程 " + flow->FlowName());
    }
}

void UpdateManager::Restart() {
    AbortFlows();
    bool startNow = false;
    {
        std::lock_guard guard(runLock_);
        if (_threadFinish)
            startNow = true;
        else
            _restart = true;
    }
    // Outside the lock, because LaunchWorker takes runLock_ again and a std::mutex cannot be
    // locked twice by one thread.
    if (startNow) StartUpdate();
}

void UpdateManager::Unitialize() {
    quitting_.Unsubscribe();
    AbortFlows();
    {
        std::lock_guard guard(runLock_);
        _restart = false;
    }
    // The worker holds plain pointers into the step list, so it is joined before the list is
    // cleared.
    JoinWorker();
    _initialized = false;
    CurrentFlow = nullptr;
    _flowList.clear();
    _instance = nullptr;
    _finishConvertCallback = nullptr;
}

void UpdateManager::GetVersionInfo(std::string& appVer, std::string& resVer) const {
    appVer.clear();
    resVer.clear();
    const BaseFlow* flow = CurrentFlow.load();
    if (!flow) return;
    if (const auto local = flow->LocalXml.Load()) {
        appVer = local->LocalAppVersion;
        resVer = local->PatchResVersion;
    }
}

// The shared pointer keeps the data alive while a getter copies a string out of it, even if the
// worker swaps in newer data.
std::shared_ptr<DataModel> UpdateManager::RemoteData() const {
    const BaseFlow* flow = CurrentFlow.load();
    return flow ? flow->CurrentRemoteData.Load() : nullptr;
}

std::string UpdateManager::GetRemoteAppVersion() const {
    const auto data = RemoteData();
    return data ? data->AppVersion : "";
}

std::string UpdateManager::GetRemoteResVersion() const {
    const auto data = RemoteData();
    return data ? data->PatchVersion : "";
}

std::string UpdateManager::GetClientUrl() const {
    const auto data = RemoteData();
    return data ? data->ClientUrl : "";
}

std::string UpdateManager::GetApkPath() const {
    const BaseFlow* flow = CurrentFlow.load();
    return flow ? flow->ApkStorePath : "";
}

void UpdateManager::GetDownloadInfo(std::string& url, std::int64_t& total, std::int64_t& progressValue,
                                    bool& isDownloadProgress) const {
    url.clear();
    total = 0;
    progressValue = 0;
    isDownloadProgress = false;
    BaseFlow* flow = CurrentFlow.load();
    if (!flow) return;
    isDownloadProgress = flow->UseDownload;
    flow->GetCurDownInfo(url, total, progressValue);
}

FlowEnum UpdateManager::GetCurFlowType() const {
    const BaseFlow* flow = CurrentFlow.load();
    // With no current step the answer is the same as during the first step.
    if (!flow) return FlowEnum::Flow1TransResource;
    FlowEnum type = flow->FlowType;
    FlowEnumFromName(flow->FlowName(), type);
    return type;
}

// The call itself turns the preload display on, so a total of 0 does it too.
void UpdateManager::SetPreloadTotal(std::int32_t total) {
    UpdateLog::WARN_LOG("start preload+++++++++++++");
    _showPreloadRes = true;
    _totalPreloadRes = total;
}

}  // namespace Quorvan::Update
