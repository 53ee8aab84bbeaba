/*
 * Sorts the files listed by the patches' map files into those to repair now and those to fetch in
 * the background. The base class's Work first calls parseMapFiles, which empties the lists and
 * reads the records, and then CheckRecords, which picks a check by size or by digest and spreads
 * the records over a thread pool. The pool threads add to the shared lists under _locker. The
 * repair list is handed on through MapFileDataListForDownload once the pool has finished, while
 * the background records stay here for lookups by path.
 */
#include "updater/flow/Flow8ExCheckResource.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "updater/data/MD5.h"
#include "updater/data/SafePath.h"
#include "updater/flow/CodeDefine.h"
#include "updater/flow/PatchFlows.h"
#include "updater/flow/UpdateLog.h"
#include "updater/pools/NormalThreadPool.h"

namespace Quorvan::Update {

namespace {

// Returns -1 for an empty path, an absent file or anything that is not a regular file, so 0 still
// means an existing empty file.
std::int64_t ExtendedCheckFileLength(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return -1;
    const auto size = std::filesystem::file_size(path, ec);
    return ec ? -1 : static_cast<std::int64_t>(size);
}

}  // namespace

// The qualified name states which version runs: during construction a virtual call would not reach
// a class derived from this one.
Flow8ExCheckResource::Flow8ExCheckResource() { Flow8ExCheckResource::Inititalize(); }

void Flow8ExCheckResource::Inititalize() {
    BaseFlow::Inititalize();
    RepairList = std::make_shared<MapFileDataList>();
}

void Flow8ExCheckResource::CheckRecords() {
    // When the remote patch version is not above the local one, comparing sizes is enough: remote
    // 1.0.2 with local 1.0.2 goes by size, with local 1.0 by digest. Without remote data or a
    // local version the digest is used.
    const bool bySize = _currentData && _localXml &&
                        CompareVersionFormat(_currentData->PatchVersion, _localXml->PatchResVersion) < 1;
    CheckNeedRepairFiles(!bySize);
}

std::int32_t Flow8ExCheckResource::parseMapFiles() {
    UpdateLog::DEBUG_LOG("解析map文件+++");
    {
        std::lock_guard guard(_locker);
        // A new list rather than a cleared one, since the previous list may still be shared
        // through MapFileDataListForDownload.
        RepairList = std::make_shared<MapFileDataList>();
        BackDownloadList.clear();
        _backDownloadDict.clear();
    }
    ClearParsed();
    if (!_currentData) return CodeDefine::RET_SUCCESS;
    // Every patch, not only the newer ones: the background lists cover all files of the patches.
    return ReadMapRecords(_currentData->VersionModelPatchList);
}

void Flow8ExCheckResource::CheckNeedRepairFiles(bool byDigest) {
    UpdateLog::DEBUG_LOG(byDigest ? "检查本地文件md5+++" : "检查本地文件size+++");
    _checkedCount = 0;
    {
        // The pool lives only in this block, and WaitForFinish comes before its end, so the list
        // published below gets no more entries from this check.
        NormalThreadPool<std::shared_ptr<MapFileData>> pool(
            kCheckThreads, [this, byDigest](std::shared_ptr<MapFileData> record) { CheckOne(record, byDigest); });
        for (const auto& record : _parsedMapDataList) pool.AddData(record);
        pool.WaitForFinish();
    }
    {
        std::lock_guard guard(_locker);
        MapFileDataListForDownload = RepairList;
    }
    UpdateLog::DEBUG_LOG(byDigest ? "检查本地文件md5---" : "检查本地文件size---");
}

std::string Flow8ExCheckResource::PackagePath(const MapFileData& record) const {
    const std::string appDir = Shared().appDir;
    if (appDir.empty()) return "";
    const auto resolved = SafePath::Resolve(appDir, record.Dir + record.Name);
    return resolved ? resolved->string() : "";
}

// Runs on the pool threads. A store file takes precedence over the package's copy, and a record
// counts as missing only when neither exists. For example, an absent store file with a package
// copy of the listed size passes the size check.
void Flow8ExCheckResource::CheckOne(const std::shared_ptr<MapFileData>& record, bool byDigest) {
    if (VersionXmlPaths::Lower(record->Name).find("localversion.xml") == std::string::npos) {
        const std::string& storePath = record->LocalPath;
        const std::string packagePath = PackagePath(*record);
        const std::int64_t storeLength = ExtendedCheckFileLength(storePath);
        const std::int64_t packageLength = ExtendedCheckFileLength(packagePath);
        bool repair = false;
        bool missing = false;
        if (storeLength < 0 && packageLength < 0) {
            missing = true;
        } else if (byDigest) {
            std::string digest = MD5::MD5File(storePath);
            // An empty digest means the store file could not be hashed, so the package's copy is
            // tried. If that gives nothing either, the record goes to repair.
            if (digest.empty() && !packagePath.empty()) digest = MD5::MD5File(packagePath);
            repair = digest.empty() || digest != record->Md5;
        } else {
            const std::string& present = storeLength >= 0 ? storePath : packagePath;
            const std::int64_t length = storeLength >= 0 ? storeLength : packageLength;
            bool special = false;
            {
                // The lock covers only the lookup; hashing under it would make the threads wait
                // for one another.
                std::lock_guard guard(_locker);
                special = _specialFileList.count(storePath) > 0;
            }
            repair = length != record->FileSize || (special && MD5::MD5File(present) != record->Md5);
        }
        if (missing) {
            // This lock is released before _locker is taken, so the two are never held together
            // here and cannot block each other by order.
            std::lock_guard recordGuard(record->backgroundLock);
            record->FullPath = storePath;
        }
        std::lock_guard guard(_locker);
        if (missing) {
            _backDownloadDict.emplace(storePath, record);
            BackDownloadList.push_back(record);
        } else if (repair) {
            RepairList->push_back(record);
        }
    }
    // Version files are counted too although they are not compared, so the progress can reach the
    // number of parsed records.
    ++_checkedCount;
}

std::shared_ptr<MapFileData> Flow8ExCheckResource::GetMapFileDataByPath(const std::string& path) const {
    const std::string store = GetStorePath();
    // A path that does not contain the store folder is taken as relative, so "res/a.txt" becomes
    // the standardised store path that CheckOne uses as the key.
    const std::string full = path.find(store) == std::string::npos ? SafePath::Standardise(store + "/" + path) : path;
    std::lock_guard guard(_locker);
    const auto it = _backDownloadDict.find(full);
    return it == _backDownloadDict.end() ? nullptr : it->second;
}

MapFileDataList Flow8ExCheckResource::GetMapListDataToDownload() const {
    std::lock_guard guard(_locker);
    return *RepairList;
}

MapFileDataList Flow8ExCheckResource::GetBackDownloadList() const {
    std::lock_guard guard(_locker);
    return BackDownloadList;
}

void Flow8ExCheckResource::AddSpecial(const std::string& entry) {
    std::string why;
    const auto resolved = SafePath::Resolve(GetStorePath(), entry, &why);
    if (!resolved) {
        UpdateLog::WARN_LOG("special file refused: " + entry + " (" + why + ")");
        return;
    }
    std::error_code ec;
    // Existence is tested at this moment only; a file that appears later has to be added again.
    if (!std::filesystem::exists(*resolved, ec)) return;
    std::lock_guard guard(_locker);
    _specialFileList.insert(resolved->string());
}

void Flow8ExCheckResource::SetSpecialFileList(const std::vector<std::string>& fileList) {
    for (const auto& entry : fileList) AddSpecial(entry);
}

void Flow8ExCheckResource::SetSpecialFilePath(const std::string& path, bool justCheckSpecialFile) {
    _justCheckSpecialFile = justCheckSpecialFile;
    const auto listFile = SafePath::Resolve(GetStorePath(), path);
    if (!listFile) {
        UpdateLog::WARN_LOG("special file list refused: " + path);
        return;
    }
    std::ifstream in(*listFile);
    for (std::string line; std::getline(in, line);) {
        // Lists with Windows line ends leave a '\r' behind, which would otherwise become part of
        // the file name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) AddSpecial(line);
    }
}

// The background list and dictionary are left alone, so GetMapFileDataByPath can still answer
// afterwards.
void Flow8ExCheckResource::Uninitialize() {
    std::lock_guard guard(_locker);
    RepairList = std::make_shared<MapFileDataList>();
    _parsedMapDataList.clear();
}

}  // namespace Quorvan::Update
