#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "updater/download/Download.h"
#include "updater/download/RepairDownload.h"
#include "updater/flow/BaseFlow.h"

namespace Quorvan::Update {

// The patch entries newer than the local patch version, in list order.
std::vector<VersionModel> NewerPatches(const DataModel& data, const LocalVersionXml& local);
// The store path of a patch's map file; none when the address names no acceptable file.
std::optional<std::string> MapFileLocalPath(const std::string& storeDir, const VersionModel& patch);

// Reads the local map files of `patches`, in order, into one record per local path: the newest patch's,
// since the list comes in version order. A record's content address is the patch address without its
// extension. 1, or the first failing reader's result (-10) or -10 for a refused map name.
std::int32_t ReadPatchMapRecords(const std::string& storeDir, const std::vector<VersionModel>& patches,
                                 MapFileDataList& records);

// Fetches the map files of the newer patches and verifies their digests.
class Flow7DownloadMapFile : public FileDownloadFlow {
public:
    std::string FlowName() const override { return "Flow7DownloadMapFile"; }
    void OnEnter(BaseFlow* oldFlow) override;
    std::int32_t Work() override;
    void GetCurDownInfo(std::string& url, std::int64_t& total, std::int64_t& downloaded) override;
    static std::int32_t ParseInt(const std::string& str);

private:
    std::shared_ptr<DataModel> _currentData;
    std::shared_ptr<LocalVersionXml> _localXml;
};

// What the two resource checks share: on entry the remote data and the local version file, a pass that
// reads the patches' map records and then checks them, and the progress (records checked of those read).
class MapCheckFlow : public BaseFlow {
public:
    void OnEnter(BaseFlow* oldFlow) override;
    std::int32_t Work() override;
    void GetCurDownInfo(std::string& url, std::int64_t& total, std::int64_t& downloaded) override;
    void SetExternalData(std::vector<std::string> forceCheckList) { _forceCheckMd5List = std::move(forceCheckList); }

protected:
    virtual std::int32_t parseMapFiles() = 0;
    virtual void CheckRecords() = 0;
    void ClearParsed();
    // Reads the patches' map files into the parsed list and counts them; 1 or the reader's failure.
    std::int32_t ReadMapRecords(const std::vector<VersionModel>& patches);

    std::shared_ptr<DataModel> _currentData;
    std::shared_ptr<LocalVersionXml> _localXml;
    MapFileDataList _parsedMapDataList;
    std::atomic<std::int64_t> _parsedCount{0};
    std::atomic<std::int64_t> _checkedCount{0};
    std::vector<std::string> _forceCheckMd5List;
};

// Reads the newer patches' map files and lists every listed file whose digest does not match.
class Flow8CheckResource : public MapCheckFlow {
public:
    Flow8CheckResource();
    std::string FlowName() const override { return "Flow8CheckResource"; }
    void Inititalize() override;
    std::shared_ptr<MapFileDataList> GetMapListDataToDownload() const { return MapFileDataListForDownload; }
    // Records read by the last check, one per local path.
    const MapFileDataList& ParsedRecords() const { return _parsedMapDataList; }

private:
    std::int32_t parseMapFiles() override;
    void CheckRecords() override { checkLocalFileMD5(); }
    void checkLocalFileMD5();
};

// Downloads the damaged and missing files (asking first above 2 MiB) and records the versions reached.
class Flow9RepairResource : public BaseFlow {
public:
    static constexpr std::int64_t kAskAbove = 2097152;

    Flow9RepairResource();
    std::string FlowName() const override { return "Flow9RepairResource"; }
    void Inititalize() override;
    void OnEnter(BaseFlow* oldFlow) override;
    std::int32_t Work() override;
    void GetCurDownInfo(std::string& url, std::int64_t& total, std::int64_t& downloaded) override;
    void Abort() override;
    std::int64_t GetTotalSize() const { return _totalSize; }

private:
    std::int32_t repairResource();
    void updateLocalPathVersion();
    // The base and patch versions a complete repair records.
    std::pair<std::string, std::string> VersionsReached() const;

    std::shared_ptr<DataModel> _currentData;
    std::shared_ptr<MapFileDataList> _mapFileDataList;
    std::unique_ptr<RepairDownload> _repairDownload;
    std::atomic<std::int64_t> _totalSize{0};
};

}  // namespace Quorvan::Update
