/*
 * Brings the store's files up to the newest patch in three steps. The first fetches the map file
 * of each newer patch, the second hashes the files these maps list and collects the ones that
 * differ, and the third downloads those and records the versions reached. The steps share the
 * remote data, the local version and MapFileDataListForDownload, which the check fills and the
 * repair picks up on entry, so they must run in this order. Files and versions change together at
 * the end of the repair, through InstallJournal.
 */
#include "updater/flow/PatchFlows.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "updater/data/InstallJournal.h"
#include "updater/data/MD5.h"
#include "updater/data/MapFileManage.h"
#include "updater/data/NumericField.h"
#include "updater/data/SafePath.h"
#include "updater/flow/CodeDefine.h"
#include "updater/flow/UpdateLog.h"

namespace Quorvan::Update {

// A patch equal to the local version is left out, and the order of the remote list is kept, which
// ReadPatchMapRecords relies on.
std::vector<VersionModel> NewerPatches(const DataModel& data, const LocalVersionXml& local) {
    std::vector<VersionModel> newer;
    for (const VersionModel& patch : data.VersionModelPatchList) {
        if (BaseFlow::CompareVersionFormat(local.PatchResVersion, VersionXmlPaths::Version(patch.ToVersion)) < 0)
            newer.push_back(patch);
    }
    return newer;
}

// Only the last part of the address names the file, so the map lands directly in the store folder.
// An address without an acceptable name gives no path, and callers must treat that as a failure.
std::optional<std::string> MapFileLocalPath(const std::string& storeDir, const VersionModel& patch) {
    const auto name = SafePath::BaseName(patch.ResourceUrl);
    if (!name) return std::nullopt;
    return SafePath::Standardise(storeDir + "/" + *name);
}

// Merges the maps into one record per local path, where a patch later in the list replaces an
// earlier one. If the first lists a and b and the second b and c, the result is a, the second
// patch's b, then c. On a failure, records may already hold the entries of earlier patches.
std::int32_t ReadPatchMapRecords(const std::string& storeDir, const std::vector<VersionModel>& patches,
                                 MapFileDataList& records) {
    std::map<std::string, std::size_t> byPath;
    for (const VersionModel& patch : patches) {
        const auto mapPath = MapFileLocalPath(storeDir, patch);
        if (!mapPath) return CodeDefine::RET_FAIL_PARSE_MAP_FILE;
        std::string base = patch.ResourceUrl;
        std::replace(base.begin(), base.end(), '\\', '/');
        const auto dot = base.rfind('.');
        const auto slash = base.rfind('/');
        // Cuts the extension only when the dot belongs to the file name: "v1.0/p1.xml" becomes
        // "v1.0/p1", while "v1.0/p1" stays whole because its last dot comes before the slash.
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) base = base.substr(0, dot);
        MapFileManage reader;
        const std::int32_t result = reader.parseMapFile(*mapPath, base, storeDir);
        if (result < 0) return result;
        for (const auto& record : reader.GetMapFileDataList()) {
            // The map stores the record's position in the list, so a replacement keeps its place
            // and the positions of the others stay valid.
            const auto [at, fresh] = byPath.emplace(record->LocalPath, records.size());
            if (fresh)
                records.push_back(record);
            else
                records[at->second] = record;
        }
    }
    return CodeDefine::RET_SUCCESS;
}

void Flow7DownloadMapFile::OnEnter(BaseFlow* oldFlow) {
    BaseFlow::OnEnter(oldFlow);
    _currentData = CurrentRemoteData.Load();
    _localXml = LocalXml.Load();
}

std::int32_t Flow7DownloadMapFile::ParseInt(const std::string& str) {
    const auto value = ParseNumericField(str);
    // Text that is not a number and values beyond 32 bits both give 0; "3000000000" is one of
    // them.
    if (!value || *value < INT32_MIN || *value > INT32_MAX) return 0;
    return static_cast<std::int32_t>(*value);
}

std::int32_t Flow7DownloadMapFile::Work() {
    if (!CheckLastFlowResult()) return LastFlowResult;
    UpdateLog::INFO_LOG("downloadMapFile +++");
    if (_currentData && _localXml) {
        for (const VersionModel& patch : NewerPatches(*_currentData, *_localXml)) {
            const auto localPath = MapFileLocalPath(GetStorePath(), patch);
            if (!localPath) {
                UpdateLog::ERROR_LOG("map file name refused: " + patch.ResourceUrl);
                return CodeDefine::RET_FAIL_DOWNLOAD_MAP_FILE;
            }
            std::string digest = MD5::MD5File(*localPath);
            // A map already on disk with the published digest is not fetched again, so a repeated
            // run only downloads what is absent or changed.
            if (!digest.empty() && digest == patch.Md5) continue;
            const std::int64_t size = ParseNumericField(patch.FileSize).value_or(0);
            // Fetched beside its place and moved there once verified: a failed transfer leaves no stray or
            // damaged map behind.
            const std::string staged = InstallJournal::StagePath(*localPath);
            std::error_code ec;
            const std::int32_t result = _fileDownload->DownloadUseBackCdn(staged, patch.ResourceUrl, size, false);
            if (result < 1) {
                std::filesystem::remove(staged, ec);
                UpdateLog::ERROR_LOG("map file download failed (" + std::to_string(result) + "): " + patch.ResourceUrl);
                // A result of 0 is not a failure code by itself, so it is replaced by one;
                // negative results are passed on as they are.
                return result < 0 ? result : CodeDefine::RET_FAIL_DOWNLOAD_MAP_FILE;
            }
            digest = MD5::MD5File(staged);
            if (digest != patch.Md5) {
                UpdateLog::ERROR_LOG("Download map file error md5: " + *localPath + " md5=" + digest + "\n online md5: " +
                                     patch.ResourceUrl + " md5=" + patch.Md5);
                std::filesystem::remove(staged, ec);
                return CodeDefine::RET_FAIL_MAP_MD5_ERROR;
            }
            if (std::rename(staged.c_str(), localPath->c_str()) != 0) {
                UpdateLog::ERROR_LOG("cannot move the map file into place: " + *localPath);
                std::filesystem::remove(staged, ec);
                return CodeDefine::RET_FAIL_DOWNLOAD_MAP_FILE;
            }
        }
    }
    UpdateLog::INFO_LOG("downloadMapFile ---");
    return CodeDefine::RET_SUCCESS;
}

void Flow7DownloadMapFile::GetCurDownInfo(std::string& url, std::int64_t& total, std::int64_t& downloaded) {
    _fileDownload->GetCurDownInfo(url, total, downloaded);
}

void MapCheckFlow::OnEnter(BaseFlow* oldFlow) {
    BaseFlow::OnEnter(oldFlow);
    _currentData = CurrentRemoteData.Load();
    _localXml = LocalXml.Load();
}

// A failed parse returns before CheckRecords, so a half-read set of records is never checked.
std::int32_t MapCheckFlow::Work() {
    if (!CheckLastFlowResult()) return LastFlowResult;
    const std::int32_t result = parseMapFiles();
    if (result < 1) return result;
    CheckRecords();
    return CodeDefine::RET_SUCCESS;
}

// Progress is counted in files here, not in bytes.
void MapCheckFlow::GetCurDownInfo(std::string& url, std::int64_t& total, std::int64_t& downloaded) {
    url.clear();
    total = _parsedCount;
    downloaded = _checkedCount;
}

void MapCheckFlow::ClearParsed() {
    _parsedMapDataList.clear();
    _parsedCount = 0;
}

std::int32_t MapCheckFlow::ReadMapRecords(const std::vector<VersionModel>& patches) {
    // On a failure _parsedCount keeps the 0 set by ClearParsed, even if some records were already
    // read.
    const std::int32_t result = ReadPatchMapRecords(GetStorePath(), patches, _parsedMapDataList);
    if (result < 0) return result;
    _parsedCount = static_cast<std::int64_t>(_parsedMapDataList.size());
    UpdateLog::DEBUG_LOG("解析map文件---");
    return CodeDefine::RET_SUCCESS;
}

Flow8CheckResource::Flow8CheckResource() { Flow8CheckResource::Inititalize(); }

void Flow8CheckResource::Inititalize() {
    BaseFlow::Inititalize();
    MapFileDataListForDownload = std::make_shared<MapFileDataList>();
}

std::int32_t Flow8CheckResource::parseMapFiles() {
    UpdateLog::DEBUG_LOG("解析map文件+++");
    // A fresh list: the one handed to the repair step of the last run stays with it.
    MapFileDataListForDownload = std::make_shared<MapFileDataList>();
    ClearParsed();
    _checkedCount = 0;
    if (!_currentData || !_localXml) return CodeDefine::RET_SUCCESS;
    // A file listed twice is checked and fetched once, with the content it must end with.
    return ReadMapRecords(NewerPatches(*_currentData, *_localXml));
}

void Flow8CheckResource::checkLocalFileMD5() {
    UpdateLog::DEBUG_LOG("检查本地文件md5+++");
    _checkedCount = 0;
    for (const auto& record : _parsedMapDataList) {
        // The store's version file holds the local state that SaveLocalXml writes, so it is kept
        // out of the repair, which would replace it with the patch's copy.
        if (VersionXmlPaths::Lower(record->Name).find("localversion.xml") != std::string::npos) continue;
        const std::string digest = MD5::MD5File(record->LocalPath);
        // An absent file gives an empty digest, so missing and damaged files end in the same
        // repair list.
        if (digest.empty() || digest != record->Md5) MapFileDataListForDownload->push_back(record);
        ++_checkedCount;
    }
    UpdateLog::DEBUG_LOG("检查本地文件md5---");
}

Flow9RepairResource::Flow9RepairResource() { Flow9RepairResource::Inititalize(); }

void Flow9RepairResource::Inititalize() {
    BaseFlow::Inititalize();
    _repairDownload = std::make_unique<RepairDownload>();
    _totalSize = 0;
    UseDownload = true;
}

void Flow9RepairResource::OnEnter(BaseFlow* oldFlow) {
    // An abort of an earlier run must not cancel this one's repair.
    _repairDownload->ResetAbort();
    BaseFlow::OnEnter(oldFlow);
    _currentData = CurrentRemoteData.Load();
    // Takes a share of the list as it is now; when the check step later starts a new list, this
    // one stays unchanged.
    _mapFileDataList = MapFileDataListForDownload;
    // The counter is static and so shared between downloads; without the reset this repair's
    // progress would start at the last one's bytes.
    Download::MutiDownloadedSize = 0;
}

std::int32_t Flow9RepairResource::Work() {
    if (!CheckLastFlowResult()) return LastFlowResult;
    UpdateLog::DEBUG_LOG("资源修复++++");
    const std::int32_t result = repairResource();
    UpdateLog::DEBUG_LOG("资源修复----");
    return result;
}

std::int32_t Flow9RepairResource::repairResource() {
    if (!_mapFileDataList || _mapFileDataList->empty()) {
        UpdateLog::DEBUG_LOG("没有资源需要修复");
        // Nothing differs, so the store already matches the patches and only the version record
        // has to catch up.
        updateLocalPathVersion();
        return CodeDefine::RET_SUCCESS;
    }
    UpdateLog::DEBUG_LOG("开始资源修复");
    std::int64_t total = 0;
    for (const auto& record : *_mapFileDataList) total += record->FileSize;
    _totalSize = total;
    // The question comes before any download, so a refusal leaves both the files and the recorded
    // versions as they were.
    if (total > kAskAbove && !Pause(total)) return CodeDefine::RET_SKIP_BY_CANCEL;
    // The download gets its own copy of the list, and the targets below are collected from the
    // original whatever happens to the copy.
    MapFileDataList list = *_mapFileDataList;
    // Every file is fetched beside its place and verified there; none replaces an installed one yet.
    std::int32_t result = _repairDownload->DownloadFileByMultiThread(list);
    if (result < 1) return result;
    InstallJournal::Reached("patch-staged");
    std::vector<std::string> targets;
    for (const auto& record : *_mapFileDataList) {
        // Version files are no install targets, because the versions are written by the save
        // passed to Commit.
        if (record && !RepairDownload::IsVersionFile(*record)) targets.push_back(record->LocalPath);
    }
    const auto versions = VersionsReached();
    // Named references instead of structured bindings, which a lambda may not capture before
    // C++20.
    const std::string& base = versions.first;
    const std::string& patch = versions.second;
    // The save is handed over as a callback, so Commit controls when the new versions are written
    // in relation to moving the files.
    result = InstallJournal::Commit(GetStorePath(), Shared().storedLocalXmlPath, targets, base, patch,
                                    [this, &base, &patch] { return SaveLocalXml(base, patch, "", ""); });
    if (result < 1) return result;
    return CodeDefine::RET_SUCCESS;
}

// Starts from the local versions and only ever raises them. With a local patch version of 1.9 and
// stages 1.8 and 1.10, the patch version becomes 1.10. Without a local version both strings are
// empty.
std::pair<std::string, std::string> Flow9RepairResource::VersionsReached() const {
    const auto local = LocalXml.Load();
    if (!local) return {};
    std::string base = local->LocalAppVersion;
    std::string patch = local->PatchResVersion;
    if (_currentData) {
        for (const VersionModel& entry : _currentData->VersionModelPatchList) {
            if (CompareVersionFormat(base, entry.ToVersion) < 0) base = entry.ToVersion;
            if (CompareVersionFormat(patch, entry.Stage) < 0) patch = entry.Stage;
        }
    }
    return {base, patch};
}

void Flow9RepairResource::updateLocalPathVersion() {
    if (!LocalXml.Load()) return;
    const auto [base, patch] = VersionsReached();
    SaveLocalXml(base, patch, "", "");
}

void Flow9RepairResource::GetCurDownInfo(std::string& url, std::int64_t& total, std::int64_t& downloaded) {
    url.clear();
    total = _totalSize;
    downloaded = Download::MutiDownloadedSize.load();
}

void Flow9RepairResource::Abort() {
    BaseFlow::Abort();
    // The base class's abort does not know _repairDownload, so its transfers are stopped here;
    // OnEnter clears this state for the next run.
    _repairDownload->AbortAll();
}

}  // namespace Quorvan::Update
