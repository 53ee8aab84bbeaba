#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/LocalUpdateServer.h"
#include "support/TempFolder.h"
#include "updatepack/UpdatePackWriter.h"
#include "updater/flow/UpdateManager.h"
#include "support/WaitBounds.h"

namespace updater::test {

// Writes the map file of `files` into `store` as `<name>.map` and answers the patch entry that names it.
Quorvan::Update::VersionModel WriteMapFilePatch(const std::filesystem::path& store, const std::string& toVersion,
                                                const std::string& name, const std::vector<updatepack::PackFile>& files);

// One report as the update screen would receive it, with the thread that delivered it.
struct UpdaterReport {
    std::string what;  // "begin", "notice <size>", "client <bool>", "finish <bool> <ret>"
    std::thread::id thread;
};

// A generated update set served by a local update server: a package zip (its LocalVersion.xml names the
// server's remote version file), one base pack and two patches with their map files. The base pack holds
// one patch file intact, two damaged and lacks a third, so a full run repairs exactly three files.
struct UpdaterSet {
    std::string appVersion = "1.0";
    // The package's remote version address; "" names the server's "/RemoteVersion.xml".
    std::string remoteVersionUrl;
    std::vector<updatepack::PackageEntry> package;
    std::vector<updatepack::PackFile> baseFiles;
    std::vector<updatepack::PackFile> patch1Files;
    std::vector<updatepack::PackFile> patch2Files;
    std::string basePack;
    std::string patch1Pack, patch1Map;
    std::string patch2Pack, patch2Map;

    static UpdaterSet Sample();
};

// A temporary store and persistent folder, a local update server with the set, and a manager whose
// handlers record every report. PumpUntil drains on the calling (main) thread while waiting on the
// manager's report queue, within a bounded real time and without a fixed sleep.
class UpdaterHarness {
public:
    UpdaterHarness();
    ~UpdaterHarness();
    UpdaterHarness(const UpdaterHarness&) = delete;
    UpdaterHarness& operator=(const UpdaterHarness&) = delete;

    // Serves the set (the remote file from RemoteXml()) and starts the server.
    bool Serve(const UpdaterSet& set);
    // The remote version file of the served set; `whiteUsers` land in the test branch's user list, and
    // with `testBranch` the set lives in the test branch while the normal one names a patch that is not
    // served.
    std::string RemoteXml(const std::vector<std::string>& whiteUsers, bool testBranch,
                          const std::string& remoteAppVersion, bool forceUpdate = true,
                          const std::vector<std::string>& whiteDevices = {}) const;
    void ServeRemote(const std::string& xml);

    // Initialises the manager as the update screen does and installs the recording handlers.
    void Initialize(const std::string& deviceId = "");
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = testsupport::WaitBound(std::chrono::seconds(10)));
    // Runs StartUpdate (or Restart) and pumps until the next finish report.
    std::optional<UpdaterReport> RunOnce(bool restart = false);
    std::vector<std::string> Finishes() const;
    std::vector<std::string> RequestPaths() const;

    std::filesystem::path Store() const { return temp.Path() / "store"; }
    std::filesystem::path PackageFile() const { return temp.Path() / "package.zip"; }
    // The address of a served path: the server's own, or the front's (a proxy before it) when one is set.
    std::string Url(const std::string& path) const { return front ? front(path) : server.Url(path); }

    engine::test::TempFolder temp;
    LocalUpdateServer server;
    Quorvan::Update::UpdateManager manager;
    UpdaterSet set;
    std::vector<UpdaterReport> reports;
    // The answer to a size question; none leaves it pending.
    std::optional<bool> consent = true;
    std::vector<std::int64_t> noticeSizes;
    std::thread::id mainThread = std::this_thread::get_id();
    std::function<std::string(const std::string&)> front;
    // How many of the set's patches the remote version file lists: 1 stops at the first.
    std::size_t patchCount = 2;
};

}  // namespace updater::test
