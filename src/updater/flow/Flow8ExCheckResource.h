#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "updater/flow/PatchFlows.h"

namespace Quorvan::Update {

// The extended check (not in the standard step list): reads the map files of every patch, checks the
// listed files on four pool threads and sorts them into files to repair now (present but damaged) and
// files to fetch in the background (present nowhere).
class Flow8ExCheckResource : public MapCheckFlow {
public:
    static constexpr std::int32_t kCheckThreads = 4;

    Flow8ExCheckResource();
    std::string FlowName() const override { return "Flow8ExCheckResource"; }
    void Inititalize() override;
    void Uninitialize() override;

    // The background record of a store path (a relative path is taken below the store), or none.
    std::shared_ptr<MapFileData> GetMapFileDataByPath(const std::string& path) const;
    MapFileDataList GetMapListDataToDownload() const;
    MapFileDataList GetBackDownloadList() const;
    // Store paths whose files are always compared by digest; entries must exist and stay in the store.
    void SetSpecialFileList(const std::vector<std::string>& fileList);
    void SetSpecialFilePath(const std::string& path, bool justCheckSpecialFile);

private:
    std::int32_t parseMapFiles() override;
    void CheckRecords() override;
    void CheckNeedRepairFiles(bool byDigest);
    void CheckOne(const std::shared_ptr<MapFileData>& record, bool byDigest);
    std::string PackagePath(const MapFileData& record) const;
    void AddSpecial(const std::string& entry);

    mutable std::mutex _locker;  // the lists, the dictionary and the special files
    MapFileDataList BackDownloadList;
    std::map<std::string, std::shared_ptr<MapFileData>> _backDownloadDict;
    std::set<std::string> _specialFileList;
    bool _justCheckSpecialFile = false;
};

}  // namespace Quorvan::Update
