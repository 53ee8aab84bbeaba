/*
 * Fetches the base resource packs and installs them into the store directory. The download step
 * picks the remote entries whose target version equals the recorded local base version, and the
 * release step unpacks finished packs and commits them with their version. The two steps hand
 * packs over on disk: both derive the same path from the store directory and the entry's URL, and
 * both check size before digest. A background download ends with a skip code that makes the
 * release step leave the packs alone.
 */
#include "updater/flow/BaseResFlows.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "updater/data/InstallJournal.h"
#include "updater/data/MD5.h"
#include "updater/data/NumericField.h"
#include "updater/data/SafePath.h"
#include "updater/data/UnzipResource.h"
#include "updater/flow/CodeDefine.h"
#include "updater/flow/UpdateLog.h"

namespace Quorvan::Update {

namespace {

// A missing or unreadable file gives -1, which keeps it apart from an empty file, whose length is
// 0.
std::int64_t BaseResFileLength(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return ec ? -1 : static_cast<std::int64_t>(size);
}

void RemovePack(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

// A complete pack whose digest is not the published one is deleted, so that the next attempt fetches it
// whole again instead of keeping a damaged file of the right size for good.
bool PackDigestMatches(const std::string& path, const VersionModel& entry) {
    const std::string digest = MD5::MD5File(path);
    // The empty test matters when the entry has no digest either: a file that could not be hashed
    // must not match an empty published value.
    if (!digest.empty() && digest == entry.Md5) return true;
    UpdateLog::ERROR_LOG("base pack digest wrong, deleted: " + path + " md5=" + digest + " online md5: " +
                         entry.ResourceUrl + " md5=" + entry.Md5);
    RemovePack(path);
    return false;
}

}  // namespace

// Throws on a size that does not parse, so a caller must be ready for the exception. The release
// step parses the field itself and skips such an entry instead.
std::int64_t RequirePackSize(const VersionModel& entry) {
    const auto size = ParseNumericField(entry.FileSize);
    if (!size) throw std::runtime_error("base pack size is not a number: " + entry.FileSize);
    return *size;
}

void Flow5DownloadBaseRes::OnEnter(BaseFlow* oldFlow) {
    BaseFlow::OnEnter(oldFlow);
    // Must follow the base call, which brings in the previous step's record; before it, this would
    // pick up an empty slot or the record of an earlier run.
    _currentData = CurrentRemoteData.Load();
}

void Flow5DownloadBaseRes::OnLeave(std::int32_t ret) {
    BaseFlow::OnLeave(ret);
    // A result of 0 or less leaves both requests set, so the next run of this reused step still
    // acts on them.
    if (ret > 0) {
        _backDownload = false;
        _enableDwonBase = false;
    }
}

std::int32_t Flow5DownloadBaseRes::Work() {
    if (!CheckLastFlowResult()) return LastFlowResult;
    UpdateLog::DEBUG_LOG("下载base资源+++");
    const auto local = LocalXml.Load();
    std::int32_t result = CodeDefine::RET_SUCCESS;
    // A foreground download takes precedence: with base version "0", a background request is not
    // taken up by the branch below.
    if ((local && local->BaseResVersion == "0") || _enableDwonBase) {
        // Nothing is installed yet: without its base pack the install cannot be whole, so this is no success.
        if (_currentData && local && local->BaseResVersion == "0") {
            // DownloadBaseRes treats an empty list as success, so the list is built here first to
            // tell "nothing to fetch" from "nothing offered" for a fresh install.
            needDownloadBaseResList(*_currentData, *local);
            if (_needDownloadList.empty()) {
                UpdateLog::ERROR_LOG("remote version file lists no base pack for base version 0");
                return CodeDefine::RET_FAIL_PARSE_RES_XML_FILE;
            }
        }
        result = DownloadBaseRes(false);
    } else if (_backDownload) {
        DownloadBaseRes(true);
        // Flow6ReleaseBaseRes looks for exactly this code and then does not unpack.
        result = CodeDefine::RET_SKIP_BY_BACKDOWNLOAD;
    } else {
        UpdateLog::DEBUG_LOG("不需要下载分段资源");
    }
    UpdateLog::DEBUG_LOG("下载base资源---");
    return result;
}

// Rebuilt from scratch on each call, so entries of an earlier run or version never linger.
// Selection is by exact text equality, not by version order.
void Flow5DownloadBaseRes::needDownloadBaseResList(const DataModel& data, const LocalVersionXml& local) {
    _needDownloadList.clear();
    for (const VersionModel& entry : data.VersionModelBaseList) {
        if (entry.ToVersion == local.BaseResVersion) _needDownloadList.push_back(entry);
    }
}

bool Flow5DownloadBaseRes::checkFinishDownload(const std::string& path, std::int64_t size) const {
    return BaseResFileLength(path) == size;
}

// Takes the listed packs in order and passes over those already complete with the right digest. A
// missing record or an empty list counts as success, since there is nothing to fetch.
std::int32_t Flow5DownloadBaseRes::DownloadBaseRes(bool downloadAll) {
    const auto local = LocalXml.Load();
    if (!_currentData || !local) return CodeDefine::RET_SUCCESS;
    needDownloadBaseResList(*_currentData, *local);
    if (_needDownloadList.empty()) return CodeDefine::RET_SUCCESS;
    std::int32_t result = CodeDefine::RET_SUCCESS;
    for (const VersionModel& entry : _needDownloadList) {
        const auto name = SafePath::BaseName(entry.ResourceUrl);
        if (!name) {
            UpdateLog::ERROR_LOG("base pack name refused: " + entry.ResourceUrl);
            return CodeDefine::RET_FAIL;
        }
        const std::string path = SafePath::Standardise(GetStorePath() + "/" + *name);
        const std::int64_t total = RequirePackSize(entry);
        if (checkFinishDownload(path, total) && PackDigestMatches(path, entry)) {
            result = CodeDefine::RET_SUCCESS;
            continue;
        }
        // More bytes than the pack has cannot be resumed into it.
        if (BaseResFileLength(path) > total) RemovePack(path);
        // Turns the -1 of a missing file into 0 for the log: with a total of 1000, no file leaves
        // 1000 to fetch and a 400-byte part leaves 600.
        const std::int64_t onDisk = std::max<std::int64_t>(0, BaseResFileLength(path));
        UpdateLog::INFO_LOG("UpdateFlow: 需要下载基础资源 " + path + "totalSize = " + std::to_string(total) +
                            " needDownloadSize=" + std::to_string(total - onDisk));
        // Blocks the worker until the user answers, and is asked again for each pack that needs a
        // transfer. The question carries the pack's full size, not the remainder. Background
        // downloads never ask.
        if (!_backDownload && !Pause(total)) return CodeDefine::RET_SKIP_BY_CANCEL;
        result = _fileDownload->DownloadUseBackCdn(path, entry.ResourceUrl, total, true);
        // Size is tested before the digest because PackDigestMatches deletes a file that fails it;
        // a short pack is reported here and its part stays on disk for resuming.
        if (result > 0 && !checkFinishDownload(path, total)) {
            UpdateLog::ERROR_LOG("base pack incomplete after its download: " + path);
            result = CodeDefine::RET_FAIL;
        }
        if (result > 0 && !PackDigestMatches(path, entry)) result = CodeDefine::RET_FAIL_RES_FILE_MD5_ERROR;
        // Without downloadAll the call ends after its first transfer, whatever the result. With
        // it, a negative result still ends the loop, and `_downAllBase` decides whether further
        // packs follow.
        if (!downloadAll || result < 0) return result;
        if (!_downAllBase) break;
    }
    return result;
}

void Flow5DownloadBaseRes::GetCurDownInfo(std::string& url, std::int64_t& total, std::int64_t& downloaded) {
    _fileDownload->GetCurDownInfo(url, total, downloaded);
}

void Flow5DownloadBaseRes::Abort() {
    // Answers a pending question with "no" first, which lets a worker waiting in Pause leave with
    // the cancel code; a transfer already running is stopped next.
    BaseFlow::Abort();
    if (_fileDownload->Downloading) _fileDownload->Abort();
}

std::int32_t Flow6ReleaseBaseRes::Work() {
    // Tested before CheckLastFlowResult so that the skip code becomes a plain success and is not
    // passed on to later steps.
    if (LastFlowResult == CodeDefine::RET_SKIP_BY_BACKDOWNLOAD) {
        UpdateLog::DEBUG_LOG("因为是后台下载分段，跳过资源释放流程");
        return CodeDefine::RET_SUCCESS;
    }
    if (!CheckLastFlowResult()) return LastFlowResult;
    UpdateLog::DEBUG_LOG("释放分段资源+++");
    std::int32_t result = CodeDefine::RET_SUCCESS;
    const auto data = CurrentRemoteData.Load();
    if (data) {
        for (const VersionModel& entry : data->VersionModelBaseList) {
            // Loaded again for each entry because SaveLocalXml publishes a new record after an
            // install. Once "1.2" is recorded, a later "1.1" entry compares as -1 and is skipped.
            // An equal version goes through, as the download step fetches exactly those packs.
            const auto local = LocalXml.Load();
            if (!local) break;
            // Version order, so that an older pack never overwrites a newer one's files.
            if (CompareVersionFormat(entry.ToVersion, local->BaseResVersion) < 0) continue;
            const auto name = SafePath::BaseName(entry.ResourceUrl);
            if (!name) {
                UpdateLog::ERROR_LOG("base pack name refused: " + entry.ResourceUrl);
                continue;
            }
            const std::string path = SafePath::Standardise(GetStorePath() + "/" + *name);
            const std::int64_t length = BaseResFileLength(path);
            // An absent pack is no failure here: the entry is passed over and the result stays as
            // it was.
            if (length < 0) {
                UpdateLog::DEBUG_LOG("释放资源时，没有资源： " + path);
                continue;
            }
            const auto size = ParseNumericField(entry.FileSize);
            if (!size) continue;
            // A partial pack is left in place, so a later download can continue it.
            if (length != *size) {
                UpdateLog::DEBUG_LOG("分段资源没下载完：" + path + " -> " + std::to_string(length) + " ");
                continue;
            }
            // Only the published pack is unpacked: a damaged one is deleted and fetched again by the next run.
            if (!PackDigestMatches(path, entry)) return CodeDefine::RET_FAIL_RES_FILE_MD5_ERROR;
            UpdateLog::DEBUG_LOG("释放分段资源： " + path);
            UnzipResource unzip(path, GetStorePath());
            unzip.SetStaged(true);
            result = unzip.UnzipRes();
            // A failed unpack keeps its pack and records nothing, so that the failure is not hidden; a pack
            // whose entry contradicts its own digest can never be installed and is fetched again.
            if (result < 1) {
                UpdateLog::ERROR_LOG("释放分段资源失败： " + path);
                if (unzip.DigestFailed()) {
                    RemovePack(path);
                    return CodeDefine::RET_FAIL_RES_FILE_MD5_ERROR;
                }
                return CodeDefine::RET_FAIL_UNZIP_RES_FILE;
            }
            InstallJournal::Reached("base-staged");
            const std::string version = entry.ToVersion;
            // The lambda captures `version` by reference, so that string must live until Commit
            // returns. The version is saved through this callback, which leaves the moment of
            // recording to the journal.
            result = InstallJournal::Commit(GetStorePath(), Shared().storedLocalXmlPath, unzip.StagedTargets(), version, "",
                                            [this, &version] { return SaveLocalXml(version, "", "", ""); });
            // Returning before RemovePack keeps the pack after a failed commit, so a later run can
            // unpack it without another download.
            if (result < 1) return result;
            RemovePack(path);
        }
    }
    UpdateLog::DEBUG_LOG("释放分段资源---");
    return result;
}

}  // namespace Quorvan::Update
