/*
 * Decides from the stored version file whether the package's files must be copied into the store,
 * and runs the copier when they must. SetExternalData has to come before Work, which otherwise
 * ends with RET_FAIL_TRANS_FAIL as soon as a copy is needed. After a copy the version file is read
 * again and published through LocalXml.
 */
#include "updater/flow/Flow1TransResource.h"

#include <filesystem>
#include <system_error>

#include "updater/flow/CodeDefine.h"
#include "updater/flow/UpdateLog.h"

namespace Quorvan::Update {

void Flow1TransResource::SetExternalData(const std::string& sourcePath, const std::string& inAppVersion,
                                         std::size_t readBuffer) {
    _inAppVersion = inAppVersion;
    auto copier = std::make_shared<TransAndroidResource>(readBuffer);
    copier->SetUnzipPath(sourcePath, GetStorePath(), nullptr);
    _transInstance = std::move(copier);
}

std::int32_t Flow1TransResource::Work() {
    if (!CheckLastFlowResult()) return LastFlowResult;
    LocalXml.Store(nullptr);
    const std::string& stored = Shared().storedLocalXmlPath;
    std::error_code ec;
    if (std::filesystem::exists(stored, ec)) {
        auto local = std::make_shared<LocalVersionXml>();
        const std::int32_t read = local->parseLocalVersionXml(stored);
        if (read < 1) return read;
        // A stored version at or above the app's is kept: app 1.0 over stored 1.0 compares as 0
        // and stays, while app 1.1 over stored 1.0 gives 1 and drops the file.
        if (CompareVersionFormat(_inAppVersion, local->LocalAppVersion) < 1) {
            LocalXml.Store(local);
            if (VersionXmlPaths::Lower(local->HasCopy) == "yes") return CodeDefine::RET_SUCCESS;
        } else {
            std::filesystem::remove(stored, ec);
            LocalXml.Store(nullptr);
        }
    }
    if (!_transInstance) {
        UpdateLog::ERROR_LOG("Flow1TransResource: no package to copy from");
        return CodeDefine::RET_FAIL_TRANS_FAIL;
    }
    _transInstance->StartUnzipByThread();
    if (!_transInstance->GetTransReslult()) return CodeDefine::RET_FAIL_TRANS_FAIL;

    auto copied = std::make_shared<LocalVersionXml>();
    const std::int32_t read = copied->parseLocalVersionXml(stored);
    if (read < 1) return read;
    LocalXml.Store(copied);
    // Marked only after both the copy and the parse have succeeded; a later run that finds this
    // "yes" skips the copy.
    SaveLocalXml("", "", "yes", "");
    return read;
}

void Flow1TransResource::GetCurDownInfo(std::string& url, std::int64_t& total, std::int64_t& downloaded) {
    url.clear();
    total = _transInstance ? _transInstance->GetTotalValue() : 0;
    downloaded = _transInstance ? _transInstance->GetCurrentProgress() : 0;
}

}  // namespace Quorvan::Update
