#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "updater/flow/BaseFlow.h"

namespace Quorvan::Update {

// Reads the stored local version file (not in the standard step list).
// The greatest size a pack or map file of an update may declare; anything above it is not a real file.
constexpr std::int64_t kMaxUpdateFileSize = std::int64_t{4} << 30;

// Why the followed remote data set cannot be used (a pack or map file that would be stored under the name
// of the local version file or the install journal, a size that no file can have, a base pack digest that
// is none); none when it can. A patch map's digest is checked on its download.
std::optional<std::string> UnusableRemoteData(const DataModel& data);
// Whether `text` is a digest as the version file writes it: 32 lower-case hexadecimal characters.
bool IsDigestText(const std::string& text);

class Flow2LocalXml : public BaseFlow {
public:
    std::string FlowName() const override { return "Flow2LocalXml"; }
    std::int32_t Work() override;
};

// Fetches the remote version file named by the local one and chooses the data set of this device.
class Flow3RemoteXml : public FileDownloadFlow {
public:
    std::string FlowName() const override { return "Flow3RemoteXml"; }
    std::int32_t Work() override;
    void SetExternalData(const std::string& imeiOrMacOrIdfa, const std::string& ip);

    // The manager's device identifier; clears the white-listed address.
    void SetDeviceId(const std::string& imeiOrMacOrIdfa);
    bool UsesTestFlow() const { return _useTestFlow.load(); }

private:
    std::int32_t downloadRemoteXml(const std::string& remoteUrl, const std::string& storeDir);
    bool useTestFlow(const ResourceVersionXml& remote, const LocalVersionXml& local);
    static void sortBaseVersion(DataModel& data);

    std::string _remoteXmlName;
    mutable std::mutex idLock_;
    std::string _imieOrMacOrIdfa;
    std::string _whiteIP;
    std::atomic<bool> _useTestFlow{false};
};

// Stops the run when the remote data set demands a newer client.
class Flow4DownloadClient : public BaseFlow {
public:
    std::string FlowName() const override { return "Flow4DownloadClient"; }
    std::int32_t Work() override;
    // Set before a run starts.
    void SetExternalData(std::function<void(bool)> func, std::function<void(std::string, std::string)> custom = nullptr);

private:
    std::function<void(bool)> _onClientDownFinish;
};

}  // namespace Quorvan::Update
