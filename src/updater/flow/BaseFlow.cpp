/*
 * Supplies the behaviour that the update steps share, and the last step, which reports the
 * outcome. Entering a step copies the version records, hand-over lists and result from the step
 * before it, so data and failures travel along the chain through LastFlowResult. Pause holds the
 * worker on a condition variable until Resume, called from the main thread, answers the question.
 * Paths, callbacks and the abort flag sit in one FlowShared block, so a setter called on one step
 * reaches all the steps attached to that block.
 */
#include "updater/flow/BaseFlow.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "updater/download/UpdaterSettings.h"
#include "updater/flow/CodeDefine.h"
#include "updater/flow/UpdateLog.h"

namespace Quorvan::Update {
namespace {

// Name and value are generated from the same kind list, so a kind added there can be looked up
// here without a second edit.
#define UPDATE_FLOW_NAME_(name) {#name, FlowEnum::name},
constexpr std::pair<const char*, FlowEnum> kFlowEnumNames[] = {UPDATE_FLOW_KINDS(UPDATE_FLOW_NAME_)};
#undef UPDATE_FLOW_NAME_

// Empty segments are kept: "1.2." gives "1", "2" and "", and an empty text gives one empty part,
// so the result never has zero parts.
std::vector<std::string> SplitOnDots(const std::string& text) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

int Sign(long long v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

}  // namespace

// When no name matches, `out` keeps the caller's value, so the return value must be checked first.
bool FlowEnumFromName(const std::string& name, FlowEnum& out) {
    for (const auto& [text, value] : kFlowEnumNames) {
        if (name == text) {
            out = value;
            return true;
        }
    }
    return false;
}

// The qualified call is deliberate: during construction a virtual call would not reach a derived
// override. The step owns a private shared block until AttachShared replaces it.
BaseFlow::BaseFlow() : shared_(std::make_shared<FlowShared>()) { BaseFlow::Inititalize(); }

void BaseFlow::Inititalize() { _initialized = true; }

void BaseFlow::OnEnter(BaseFlow* oldFlow) {
    // Runs before the null check, so a step entered without a predecessor is reported too.
    if (shared_->perFlowActionCall) shared_->perFlowActionCall();
    if (!oldFlow) return;
    TakeVersions(*oldFlow);
    if (oldFlow->MapFileDataListForDownload) MapFileDataListForDownload = oldFlow->MapFileDataListForDownload;
    if (oldFlow->ForceCheckMd5List) ForceCheckMd5List = oldFlow->ForceCheckMd5List;
    LastFlowResult = oldFlow->CurrentFlowResult.load();
}

// An empty slot in the old step leaves this step's record alone, so a record kept from an earlier
// run survives until a newer one arrives.
void BaseFlow::TakeVersions(const BaseFlow& oldFlow) {
    if (auto v = oldFlow.LocalXml.Load()) LocalXml.Store(std::move(v));
    if (auto v = oldFlow.RemoteXml.Load()) RemoteXml.Store(std::move(v));
    if (auto v = oldFlow.CurrentRemoteData.Load()) CurrentRemoteData.Store(std::move(v));
}

std::int32_t BaseFlow::Work() { return 0; }

void BaseFlow::OnLeave(std::int32_t ret) {
    CurrentFlowResult = ret;
    _recentResult = ret;
}

void BaseFlow::GetCurDownInfo(std::string& url, std::int64_t& total, std::int64_t& downloaded) {
    url.clear();
    total = 0;
    downloaded = 0;
}

void BaseFlow::Uninitialize() {}

void BaseFlow::Abort() { Resume(false); }

bool BaseFlow::Pause(std::int64_t size) {
    ConfirmAfterPause = false;
    // Raised before abortRequested is read: if the aborting side sets its flag before it calls
    // Resume, either the check below sees the flag or that Resume clears this one afterwards.
    _pause = true;
    if (!shared_->enablePause) return true;
    // An abort that came before the question answers it.
    if (shared_->abortRequested) {
        _pause = false;
        return false;
    }
    if (shared_->callDownloadNotice) shared_->callDownloadNotice(size);
    std::unique_lock guard(pauseLock_);
    while (_pause) {
        UpdateLog::DEBUG_LOG("有下载，等待用户确认");
        // The wait releases the lock, so Resume can take it. A time-out only repeats the log
        // reminder; the loop ends when `_pause` is cleared.
        pauseChanged_.wait_for(guard, UpdaterSettings::Current().pausePoll, [this] { return !_pause.load(); });
    }
    return ConfirmAfterPause;
}

void BaseFlow::Resume(bool continueFlow) {
    // The answer is published before the flag that releases the worker.
    ConfirmAfterPause = continueFlow;
    {
        // Without the lock, the flag could change between the worker's test and its sleep, and the
        // notification would be lost until the next poll.
        std::lock_guard guard(pauseLock_);
        _pause = false;
    }
    pauseChanged_.notify_all();
}

// Zero, negative results and 2 skip the step. Callers then return LastFlowResult unchanged, which
// carries the first failure down the chain.
bool BaseFlow::CheckLastFlowResult() {
    const std::int32_t last = LastFlowResult;
    if (last > 0 && last != 2) return true;
    UpdateLog::DEBUG_LOG("Skip flow: " + FlowName());
    return false;
}

void BaseFlow::SetPath(const std::string& storedLocalXmlPath, const std::string& inAppLocalXmlPath,
                       const std::string& storeDir, const std::string& appDir) {
    shared_->storedLocalXmlPath = storedLocalXmlPath;
    shared_->inAppLocalXmlPath = inAppLocalXmlPath;
    shared_->storeDir = storeDir;
    shared_->appDir = appDir;
    CreateDir(storeDir);
}

bool BaseFlow::CreateDir(const std::string& dir) {
    if (dir.empty()) return false;
    // The error_code overloads turn file system failures into a false return instead of an
    // exception on the worker.
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return true;
    std::filesystem::create_directories(dir, ec);
    if (ec) UpdateLog::ERROR_LOG("CreateDir " + dir + ": " + ec.message());
    return !ec;
}

void BaseFlow::SetEnablePause(bool enable) { shared_->enablePause = enable; }
void BaseFlow::SetDownloadNoticeCallback(std::function<void(std::int64_t)> callback) {
    shared_->callDownloadNotice = std::move(callback);
}
void BaseFlow::SetPerFlowActionCallback(std::function<void()> callback) {
    shared_->perFlowActionCall = std::move(callback);
}
std::string BaseFlow::GetStorePath() const { return shared_->storeDir; }

// Comparing lengths first gives unpadded numbers their numeric order: "9" against "10" is -1,
// where plain text order would give 1.
int BaseFlow::CompareString(const std::string& str1, const std::string& str2) {
    if (str1.size() == str2.size()) return Sign(str1.compare(str2));
    return Sign(static_cast<long long>(str1.size()) - static_cast<long long>(str2.size()));
}

// "1.9.0" against "1.10.0" has three segments on both sides, ties on "1", then "9" against "10"
// gives -1. The segment count outranks the values, so "2.0" sorts before "1.0.0". If ver1 has no
// dot or begins with one, the whole strings are compared.
int BaseFlow::CompareVersionFormat(const std::string& ver1, const std::string& ver2) {
    const auto dot = ver1.find('.');
    if (dot == std::string::npos || dot == 0) return CompareString(ver1, ver2);
    const auto a = SplitOnDots(ver1);
    const auto b = SplitOnDots(ver2);
    if (a.size() != b.size()) return Sign(static_cast<long long>(a.size()) - static_cast<long long>(b.size()));
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (const int c = CompareString(a[i], b[i]); c != 0) return c;
    }
    return CompareString(ver1, ver2);
}

std::int32_t BaseFlow::SaveLocalXml(const std::string& baseVersion, const std::string& patchVersion,
                                    const std::string& hasCopy, const std::string& appVersion) {
    const auto current = LocalXml.Load();
    if (!current) return CodeDefine::RET_FAIL_SAVE_LOCAL_XML_FILE;
    // Readers may still hold the current object, so it is left untouched and the changed copy
    // takes its place in the slot.
    auto copy = std::make_shared<LocalVersionXml>(*current);
    const std::int32_t ret = copy->save(baseVersion, patchVersion, hasCopy, appVersion);
    LocalXml.Store(copy);
    return ret;
}

FileDownloadFlow::FileDownloadFlow() { FileDownloadFlow::Inititalize(); }

void FileDownloadFlow::Inititalize() {
    BaseFlow::Inititalize();
    _fileDownload = std::make_unique<FileDownload>();
    UseDownload = true;
}

void FlowFinish::OnEnter(BaseFlow* oldFlow) {
    BaseFlow::OnEnter(oldFlow);
    UseDownload = false;
}

std::int32_t FlowFinish::Work() {
    const std::int32_t last = LastFlowResult;
    UpdateLog::DEBUG_LOG("更新流程结束++++");
    if (last < 1)
        UpdateLog::DEBUG_LOG("更新失败 ret=" + std::to_string(last));
    else
        UpdateLog::DEBUG_LOG("更新流程正常结束");
    UpdateLog::DEBUG_LOG("更新流程结束----");
    callFinish(last);
    return last;
}

// Calls Work directly, without OnEnter, which would replace the code stored here with the previous
// step's result.
void FlowFinish::FinishWithError(std::int32_t code) {
    UpdateLog::ERROR_LOG("FinishWithError : + " + std::to_string(code));
    LastFlowResult = code;
    Work();
}

void FlowFinish::callFinish(std::int32_t ret) {
    if (finishCallback_)
        finishCallback_(ret > 0, ret);
    else
        UpdateLog::DEBUG_LOG("没有找到FinishCallback 回调函数");
}

}  // namespace Quorvan::Update
