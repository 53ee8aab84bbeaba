#pragma once

#include <memory>
#include <string>
#include <vector>

#include "updater/flow/BaseFlow.h"

namespace Quorvan::Update {

// Downloads the base pack of the local base version after the user's consent, resuming a partial pack.
class Flow5DownloadBaseRes : public FileDownloadFlow {
public:
    std::string FlowName() const override { return "Flow5DownloadBaseRes"; }
    void OnEnter(BaseFlow* oldFlow) override;
    std::int32_t Work() override;
    void OnLeave(std::int32_t ret) override;
    void GetCurDownInfo(std::string& url, std::int64_t& total, std::int64_t& downloaded) override;
    void Abort() override;

private:
    std::int32_t DownloadBaseRes(bool downloadAll);
    void needDownloadBaseResList(const DataModel& data, const LocalVersionXml& local);
    bool checkFinishDownload(const std::string& path, std::int64_t size) const;

    std::shared_ptr<DataModel> _currentData;
    std::vector<VersionModel> _needDownloadList;
    // A background mode that nothing switches on.
    bool _backDownload = false;
    bool _enableDwonBase = false;
    bool _downAllBase = false;
};

// Unpacks every complete base pack into the store, records its version and deletes it.
class Flow6ReleaseBaseRes : public BaseFlow {
public:
    std::string FlowName() const override { return "Flow6ReleaseBaseRes"; }
    std::int32_t Work() override;
};

// A pack's size field as a number; throws for text that is not one, which ends the run as a failure.
std::int64_t RequirePackSize(const VersionModel& entry);

}  // namespace Quorvan::Update
