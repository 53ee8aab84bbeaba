#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "updater/data/MapFileData.h"
#include "updater/data/VersionFiles.h"
#include "updater/download/Download.h"

namespace Quorvan::Update {

// Every step kind, in value order from 0; the update screen labels the current step by it, and a step is
// found by its FlowName() among the members' names.
#define UPDATE_FLOW_KINDS(X)                                                                                 \
    X(Flow1TransResource) X(Flow2LocalXml) X(Flow3RemoteXml) X(Flow4DownloadClient) X(Flow5DownloadBaseRes) \
    X(Flow6ReleaseBaseRes) X(Flow7DownloadMapFile) X(Flow7ExDownloadMapFile) X(Flow8CheckResource)          \
    X(Flow8ExCheckResource) X(Flow9RepairResource) X(FlowFinish)
#define UPDATE_FLOW_MEMBER_(name) name,
enum class FlowEnum : std::int32_t { UPDATE_FLOW_KINDS(UPDATE_FLOW_MEMBER_) };
#undef UPDATE_FLOW_MEMBER_

// The member of that name, or none.
bool FlowEnumFromName(const std::string& name, FlowEnum& out);

// A value read by the main thread while the worker replaces it: loads and stores are whole.
template <class T>
class SharedSlot {
public:
    std::shared_ptr<T> Load() const {
        std::lock_guard guard(lock_);
        return value_;
    }
    void Store(std::shared_ptr<T> value) {
        std::lock_guard guard(lock_);
        value_ = std::move(value);
    }
    explicit operator bool() const { return Load() != nullptr; }

private:
    mutable std::mutex lock_;
    std::shared_ptr<T> value_;
};

using MapFileDataList = std::vector<std::shared_ptr<MapFileData>>;

// What all steps of one manager share: the paths (written before any worker starts, then only read), the
// pause switch and the two reporting callbacks (the manager's queuing wrappers).
struct FlowShared {
    std::string storedLocalXmlPath;
    std::string inAppLocalXmlPath;
    std::string storeDir;
    std::string appDir;
    std::atomic<bool> enablePause{true};
    std::function<void(std::int64_t)> callDownloadNotice;
    std::function<void()> perFlowActionCall;
    // The manager's abort request: a pause question asked after it is answered "no" at once.
    std::atomic<bool> abortRequested{false};
};

// One step of the update run. The manager owns the steps and reuses them for every run, so a step keeps
// what it stored until it overwrites it. Work runs on the update worker; the progress getters, Resume and
// Abort are called by the main thread.
class BaseFlow {
public:
    BaseFlow();
    virtual ~BaseFlow() = default;
    BaseFlow(const BaseFlow&) = delete;
    BaseFlow& operator=(const BaseFlow&) = delete;

    virtual void Inititalize();
    virtual void OnEnter(BaseFlow* oldFlow);
    // The local, remote and current version records of `oldFlow`, taken before the flow is published as
    // the current one, so the screen never reads a current flow without them.
    void TakeVersions(const BaseFlow& oldFlow);
    virtual std::int32_t Work();
    virtual void OnLeave(std::int32_t ret);
    virtual void GetCurDownInfo(std::string& url, std::int64_t& total, std::int64_t& downloaded);
    virtual void Uninitialize();
    virtual void Abort();
    virtual bool Pause(std::int64_t size);
    virtual void Resume(bool continueFlow);
    // The step's class name, which is also its FlowEnum member's name.
    virtual std::string FlowName() const = 0;

    bool CheckLastFlowResult();

    void AttachShared(std::shared_ptr<FlowShared> shared) { shared_ = std::move(shared); }
    void SetPath(const std::string& storedLocalXmlPath, const std::string& inAppLocalXmlPath,
                 const std::string& storeDir, const std::string& appDir);
    static bool CreateDir(const std::string& dir);
    void SetEnablePause(bool enable);
    void SetDownloadNoticeCallback(std::function<void(std::int64_t)> callback);
    void SetPerFlowActionCallback(std::function<void()> callback);
    std::string GetStorePath() const;
    bool IsPausePending() const { return _pause.load(); }

    // Sign of the order of two versions: dotted ones segment by segment, a different segment count first.
    static int CompareVersionFormat(const std::string& ver1, const std::string& ver2);
    // Equal lengths: ordinary order; otherwise the length difference.
    static int CompareString(const std::string& str1, const std::string& str2);

    std::atomic<std::int32_t> CurrentFlowResult{0};
    std::atomic<std::int32_t> LastFlowResult{1};
    std::atomic<bool> UseDownload{false};
    FlowEnum FlowType = FlowEnum::Flow1TransResource;
    std::atomic<bool> ConfirmAfterPause{false};

    SharedSlot<LocalVersionXml> LocalXml;
    SharedSlot<ResourceVersionXml> RemoteXml;
    SharedSlot<DataModel> CurrentRemoteData;
    // Worker-only hand-over lists; none never overwrites a neighbour's list.
    std::shared_ptr<MapFileDataList> MapFileDataListForDownload;
    std::shared_ptr<std::vector<std::string>> ForceCheckMd5List;
    std::shared_ptr<MapFileDataList> RepairList;
    std::string ApkStorePath;

protected:
    const FlowShared& Shared() const { return *shared_; }
    FlowShared& Shared() { return *shared_; }
    // Saves a copy of the local version file with the given values and publishes it, so the main thread
    // never reads a file being changed.
    std::int32_t SaveLocalXml(const std::string& baseVersion, const std::string& patchVersion,
                              const std::string& hasCopy, const std::string& appVersion);

    std::atomic<bool> _initialized{false};
    std::atomic<std::int32_t> _recentResult{0};

private:
    std::shared_ptr<FlowShared> shared_;
    std::atomic<bool> _pause{false};
    std::mutex pauseLock_;
    std::condition_variable pauseChanged_;
};

// A step that fetches through one file download of its own, made when the step is initialised, with the
// download switch on.
class FileDownloadFlow : public BaseFlow {
public:
    FileDownloadFlow();
    void Inititalize() override;

protected:
    std::unique_ptr<FileDownload> _fileDownload;
};

// The last step: reports the run's outcome once.
class FlowFinish : public BaseFlow {
public:
    using FinishCallback = std::function<void(bool success, std::int32_t ret)>;

    std::string FlowName() const override { return "FlowFinish"; }
    void OnEnter(BaseFlow* oldFlow) override;
    std::int32_t Work() override;
    void FinishWithError(std::int32_t code);
    void SetExternalData(FinishCallback callback) { finishCallback_ = std::move(callback); }

private:
    void callFinish(std::int32_t ret);
    FinishCallback finishCallback_;
};

}  // namespace Quorvan::Update
