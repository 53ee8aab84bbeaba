/*
 * Implements the update steps that read the local version file, fetch and select the server's
 * version data, and decide whether a new client is needed. Each step first passes on an earlier
 * failure, then works from what previous steps placed in LocalXml and CurrentRemoteData.
 * Flow3RemoteXml publishes CurrentRemoteData only after the server's entries pass
 * UnusableRemoteData and are sorted, so Flow4DownloadClient sees checked data or none. The device
 * id can be set from another thread and is guarded by idLock_.
 */
#include "updater/flow/VersionFlows.h"

#include <algorithm>
#include <filesystem>
#include <thread>

#include "updater/data/InstallJournal.h"
#include "updater/data/NumericField.h"
#include "updater/data/SafePath.h"
#include "updater/download/UpdaterSettings.h"
#include "updater/flow/CodeDefine.h"
#include "updater/flow/UpdateLog.h"

namespace Quorvan::Update {

// Accepts exactly 32 lowercase hex digits; the same digest written in capitals is refused.
bool IsDigestText(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

namespace {

// The name a pack or map file would have in the store, when it is one the updater keeps there for itself
// (the local version file, the install journal): the download would replace that file.
std::optional<std::string> UpdaterOwnName(const std::string& url) {
    const auto name = SafePath::BaseName(url);
    if (!name) return std::nullopt;
    // Names are compared in lower case, because on a file system that ignores case
    // "LOCALVERSION.XML" would replace the same file. A URL that yields no name is no conflict
    // here and returns nullopt.
    const std::string lower = VersionXmlPaths::Lower(*name);
    if (lower != "localversion.xml" && lower != VersionXmlPaths::Lower(InstallJournal::kJournalName)) return std::nullopt;
    return name;
}

}  // namespace

// Returns the first reason to refuse the data, or nullopt when it can be used. Own-name conflicts
// are looked for in both lists before sizes and digests.
std::optional<std::string> UnusableRemoteData(const DataModel& data) {
    for (const auto* list : {&data.VersionModelBaseList, &data.VersionModelPatchList}) {
        for (const VersionModel& entry : *list) {
            if (const auto own = UpdaterOwnName(entry.ResourceUrl))
                return entry.ResourceUrl + " would be stored as the updater's own file \"" + *own + "\"";
        }
    }
    for (const VersionModel& entry : data.VersionModelBaseList) {
        const auto size = ParseNumericField(entry.FileSize);
        // Base packs are stricter than patch maps: a size of "0" or an empty size is refused here,
        // while the patch loop below lets both through and refuses only negative or too large
        // numbers.
        if (!size || *size <= 0 || *size > kMaxUpdateFileSize)
            return "base pack " + entry.ResourceUrl + " declares an impossible size: \"" + entry.FileSize + "\"";
        if (!IsDigestText(entry.Md5))
            return "base pack " + entry.ResourceUrl + " has no usable digest: \"" + entry.Md5 + "\"";
    }
    for (const VersionModel& entry : data.VersionModelPatchList) {
        // An empty or wordy size reads as unknown; a number must be one a file can have.
        const auto size = ParseNumericField(entry.FileSize);
        if (size && (*size < 0 || *size > kMaxUpdateFileSize))
            return "patch map " + entry.ResourceUrl + " declares an impossible size: \"" + entry.FileSize + "\"";
    }
    return std::nullopt;
}

std::int32_t Flow2LocalXml::Work() {
    if (!CheckLastFlowResult()) return LastFlowResult;
    auto local = std::make_shared<LocalVersionXml>();
    const std::int32_t ret = local->parseLocalVersionXml(Shared().storedLocalXmlPath);
    // The result is stored even when parsing fails; the returned code is what tells the following
    // steps of the failure.
    LocalXml.Store(std::move(local));
    return ret;
}

void Flow3RemoteXml::SetExternalData(const std::string& imeiOrMacOrIdfa, const std::string& ip) {
    // Id and address change together under the lock; useTestFlow copies the id under the same lock
    // on the worker's side.
    std::lock_guard guard(idLock_);
    _imieOrMacOrIdfa = imeiOrMacOrIdfa;
    _whiteIP = ip;
}

void Flow3RemoteXml::SetDeviceId(const std::string& imeiOrMacOrIdfa) { SetExternalData(imeiOrMacOrIdfa, ""); }

std::int32_t Flow3RemoteXml::Work() {
    if (!CheckLastFlowResult()) return LastFlowResult;
    const auto local = LocalXml.Load();
    if (!local) return CodeDefine::RET_INIT;
    const std::int32_t downloaded = downloadRemoteXml(local->ResourceVersionUrl, GetStorePath());
    if (downloaded <= 0) return downloaded;

    auto remote = std::make_shared<ResourceVersionXml>();
    const std::int32_t ret = remote->parseResouceVersionXml(GetStorePath() + "/" + _remoteXmlName);
    // The parsed file is published before its result is tested, whereas CurrentRemoteData is set
    // only once all checks have passed.
    RemoteXml.Store(remote);
    if (ret != CodeDefine::RET_SUCCESS) return ret;
    // Copies the chosen branch, so the sorting below leaves the lists inside RemoteXml in the
    // server's order.
    auto data = std::make_shared<DataModel>(useTestFlow(*remote, *local) ? remote->TestFollow : remote->NormalFollow);
    if (const auto why = UnusableRemoteData(*data)) {
        UpdateLog::ERROR_LOG("remote version file refused: " + *why);
        return CodeDefine::RET_FAIL_PARSE_RES_XML_FILE;
    }
    sortBaseVersion(*data);
    CurrentRemoteData.Store(std::move(data));
    return ret;
}

std::int32_t Flow3RemoteXml::downloadRemoteXml(const std::string& remoteUrl, const std::string& storeDir) {
    UpdateLog::INFO_LOG("下载resourceVersionXml " + remoteUrl);
    // The name becomes a store path, so it is taken by the one rule for names from servers.
    const auto name = SafePath::BaseName(remoteUrl);
    _remoteXmlName = name.value_or("");
    if (_remoteXmlName.empty()) {
        UpdateLog::ERROR_LOG("downloadResourceVersion(): resourceXmlName == null || \"\".Equals(resourceXmlName)");
        return CodeDefine::RET_FAIL_RES_XML_PATH_ERROR;
    }
    const std::string target = SafePath::Standardise(storeDir + "/" + _remoteXmlName);
    CreateDir(storeDir);
    std::error_code ec;
    // An older file of the same name is removed before the request, and the wait applies only when
    // there was one to remove.
    if (std::filesystem::exists(target, ec)) {
        std::filesystem::remove(target, ec);
        std::this_thread::sleep_for(UpdaterSettings::Current().afterDeleteWait);
    }
    const std::int32_t result = _fileDownload->DownloadUseBackCdn(target, remoteUrl, 0, false);
    if (result > 0) return result;
    UpdateLog::ERROR_LOG("downloadResourceVersion(): resource file is not exist or download fail!");
    return CodeDefine::RET_FAIL_DOWNLOAD_RES_XML;
}

// The choice is sticky: once _useTestFlow is true, later calls return true without looking at the
// lists.
bool Flow3RemoteXml::useTestFlow(const ResourceVersionXml& remote, const LocalVersionXml& local) {
    std::string id;
    {
        std::lock_guard guard(idLock_);
        id = _imieOrMacOrIdfa;
    }
    if (_useTestFlow) return true;
    // White users are listed by application version, so version 1.2.9 matches the entry
    // "1.2.9:true". The device id is looked up only if that fails and the id is not empty.
    const std::string user = local.LocalAppVersion + ":true";
    if (std::find(remote.WhiteUsers.begin(), remote.WhiteUsers.end(), user) != remote.WhiteUsers.end()) {
        _useTestFlow = true;
    } else if (!id.empty() && std::find(remote.WhiteCode.begin(), remote.WhiteCode.end(), id) != remote.WhiteCode.end()) {
        _useTestFlow = true;
    }
    // Device identifiers stay out of every log.
    UpdateLog::INFO_LOG(std::string("是否走测试流程 ImeiOrMacOrIdfa = ") + (id.empty() ? "" : "<redacted>") +
                        " TestFlow = " + (_useTestFlow ? "True" : "False"));
    return _useTestFlow;
}

void Flow3RemoteXml::sortBaseVersion(DataModel& data) {
    // By version order, so that 1.10 comes after 1.9.
    auto byVersion = [](const VersionModel& a, const VersionModel& b) {
        return CompareVersionFormat(a.ToVersion, b.ToVersion) < 0;
    };
    // A stable sort keeps entries with equal ToVersion in the order the server listed them.
    std::stable_sort(data.VersionModelPatchList.begin(), data.VersionModelPatchList.end(), byVersion);
    std::stable_sort(data.VersionModelBaseList.begin(), data.VersionModelBaseList.end(), byVersion);
}

void Flow4DownloadClient::SetExternalData(std::function<void(bool)> func, std::function<void(std::string, std::string)>) {
    _onClientDownFinish = std::move(func);
}

std::int32_t Flow4DownloadClient::Work() {
    if (!CheckLastFlowResult()) return LastFlowResult;
    const auto data = CurrentRemoteData.Load();
    const auto local = LocalXml.Load();
    if (!data || !local) return CodeDefine::RET_SUCCESS;
    // A new client is required only if the server forces it and its version is higher: "1.2.10"
    // against a local "1.2.9" goes on, while an equal or lower one returns success and the update
    // continues.
    if (!data->EnableForceUpdate || CompareVersionFormat(data->AppVersion, local->LocalAppVersion) < 1)
        return CodeDefine::RET_SUCCESS;
    if (_onClientDownFinish) _onClientDownFinish(true);
    // This code takes the place of success, so the run ends here and the resource steps do not
    // follow.
    return CodeDefine::RET_SKIP_BY_DOWNLOAD_APP;
}

}  // namespace Quorvan::Update
