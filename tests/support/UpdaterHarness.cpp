/*
 * Runs the updater against a local server with generated packs, maps and version files. A sample
 * set is built first; Serve writes it into a package and publishes it, then Initialize connects
 * the manager's callbacks to the reports list. RunOnce starts an update and pumps the manager
 * until a new finish report arrives. Serve must come before Initialize, which uses the package
 * path and the app version of the served set.
 */
#include "support/UpdaterHarness.h"

#include "updater/data/MD5.h"
#include "updater/download/Download.h"
#include "updater/download/UpdaterSettings.h"
#include "updater/flow/BaseFlow.h"
#include "updater/flow/UpdateLog.h"
#include "support/WaitBounds.h"

namespace updater::test {

namespace fs = std::filesystem;
using namespace Quorvan::Update;

namespace {

// Repeatable text without randomness: seed 1 starts "bip", from offsets 1, 8 and 15. Since 7 and
// 26 share no factor, all 26 letters appear before the pattern repeats. Small seeds that differ
// give different bytes at every position.
std::string Filler(std::size_t size, char seed) {
    std::string s(size, '\0');
    for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>('a' + (i * 7 + static_cast<std::size_t>(seed)) % 26);
    return s;
}

// Each entry becomes one element named by the tag, in list order; an empty list gives an empty
// string.
std::string Entries(const char* tag, const std::vector<updatepack::VersionEntry>& list) {
    std::string out;
    for (const auto& e : list) {
        out += std::string("<") + tag + "><FromVersion>" + e.fromVersion + "</FromVersion><ToVersion>" + e.toVersion +
               "</ToVersion><PatchFile>" + e.url + "</PatchFile><PatchFileMD5>" + e.md5 + "</PatchFileMD5><FileSize>" +
               std::to_string(e.size) + "</FileSize></" + tag + ">\n";
    }
    return out;
}

}  // namespace

// Puts the map into the store as if it had already been downloaded, and returns the patch that
// describes it. The MD5 is taken from the same bytes, so a check of the file against it matches.
// The address uses port 1, not the harness server.
VersionModel WriteMapFilePatch(const fs::path& store, const std::string& toVersion, const std::string& name,
                               const std::vector<updatepack::PackFile>& files) {
    const std::string map = updatepack::MapBytes(files);
    updatepack::WriteFile(store / (name + ".map"), map);
    VersionModel patch;
    patch.ToVersion = toVersion;
    patch.Stage = toVersion;
    patch.ResourceUrl = "http://127.0.0.1:1/" + name + ".map";
    patch.Md5 = Quorvan::Update::MD5::MD5Bytes(map);
    return patch;
}

UpdaterSet UpdaterSet::Sample() {
    UpdaterSet s;
    s.patch1Files = {{"res/", "f1.txt", Filler(700, 1)}, {"res/", "f2.txt", Filler(900, 2)}, {"res/", "shared.txt", Filler(300, 3)}};
    s.patch2Files = {{"res/", "f3.txt", Filler(1200, 4)}, {"res/", "shared.txt", Filler(500, 5)}};
    // f1 intact, f2 and shared damaged, f3 missing.
    s.baseFiles = {{"res/", "f1.txt", s.patch1Files[0].bytes},
                   {"res/", "f2.txt", Filler(900, 9)},
                   {"res/", "shared.txt", Filler(300, 3)},
                   {"base/", "b1.txt", Filler(5000, 6)}};
    s.basePack = updatepack::PackBytes(s.baseFiles);
    s.patch1Pack = updatepack::PackBytes(s.patch1Files);
    s.patch1Map = updatepack::MapBytes(s.patch1Files);
    s.patch2Pack = updatepack::PackBytes(s.patch2Files);
    s.patch2Map = updatepack::MapBytes(s.patch2Files);
    s.package = {{"assets/ui/a.txt", "asset a"}, {"assets/ui/b.txt", "asset b"}, {"assets/bin/Data/x", "engine"},
                 {"lib/x.so", "native"}};
    return s;
}

// Sets the waits between steps to zero so that tests do not sleep through them, and makes the
// pause poll short.
UpdaterHarness::UpdaterHarness() {
    UpdaterSettings& settings = UpdaterSettings::Current();
    settings.flowStepWait = std::chrono::milliseconds(0);
    settings.pausePoll = std::chrono::milliseconds(20);
    settings.afterCopyWait = std::chrono::milliseconds(0);
    settings.afterDeleteWait = std::chrono::milliseconds(0);
    settings.pauseAfterTransfer = std::chrono::milliseconds(0);
    // Short on a quiet machine, so a stalled server fails a test quickly; scaled for a loaded one.
    settings.connectTimeout = testsupport::WaitBound(std::chrono::milliseconds(2000));
    settings.responseTimeout = testsupport::WaitBound(std::chrono::milliseconds(2000));
    settings.readTimeout = testsupport::WaitBound(std::chrono::milliseconds(2000));
    // The folder has to exist before the log is directed into it.
    fs::create_directories(temp.Path() / "persistent");
    UpdateLog::SetLogFolder((temp.Path() / "persistent").string());
}

// The manager is shut down while the server still runs, so its work does not lose the server
// midway. The log folder is reset before temp, a member, removes the directory after this body.
UpdaterHarness::~UpdaterHarness() {
    manager.Unitialize();
    server.Stop();
    UpdateLog::SetLogFolder("");
}

// The server is started before any address is built with Url. If it does not start, the result is
// false and no package is written, though set has already been replaced.
bool UpdaterHarness::Serve(const UpdaterSet& s) {
    set = s;
    if (!server.Start()) return false;
    // Works on a copy, so set.package stays free of the version file added below. That file names
    // this server's RemoteVersion.xml unless the set gives its own remoteVersionUrl.
    std::vector<updatepack::PackageEntry> package = set.package;
    package.insert(package.begin(), {"assets/LocalVersion.xml",
                                     updatepack::LocalVersionXml(set.appVersion, "0", "0", "no",
                                                                 set.remoteVersionUrl.empty() ? Url("/RemoteVersion.xml")
                                                                                              : set.remoteVersionUrl)});
    updatepack::WritePackage(PackageFile(), package);
    server.Serve("/base0.pack", set.basePack);
    server.Serve("/p1", set.patch1Pack);
    server.Serve("/p1.map", set.patch1Map);
    server.Serve("/p2", set.patch2Pack);
    server.Serve("/p2.map", set.patch2Map);
    // The default remote file offers the same app version as the package and has an empty test
    // section for users and devices. A test that needs another one calls ServeRemote afterwards.
    ServeRemote(RemoteXml({}, false, set.appVersion));
    return true;
}

// Writes the remote version file with a normal part and a test_tag part. With testBranch set, the
// working patches appear only inside test_tag, and the normal part lists a patch whose map Serve
// does not publish. A run that picks the wrong part therefore shows itself by asking for
// /absent.map.
std::string UpdaterHarness::RemoteXml(const std::vector<std::string>& whiteUsers, bool testBranch,
                                      const std::string& remoteAppVersion, bool forceUpdate,
                                      const std::vector<std::string>& whiteDevices) const {
    const std::vector<updatepack::VersionEntry> bases = {
        {"0", "0", Url("/base0.pack"), Quorvan::Update::MD5::MD5Bytes(set.basePack), static_cast<std::int64_t>(set.basePack.size())}};
    // Listed newest first: the step orders them by version.
    std::vector<updatepack::VersionEntry> patches = {
        {"1.0.1", "1.0.2", Url("/p2.map"), Quorvan::Update::MD5::MD5Bytes(set.patch2Map), static_cast<std::int64_t>(set.patch2Map.size())},
        {"1.0", "1.0.1", Url("/p1.map"), Quorvan::Update::MD5::MD5Bytes(set.patch1Map), static_cast<std::int64_t>(set.patch1Map.size())}};
    // Drops the newest patches and keeps the oldest. With patchCount 1, the 1.0.1 to 1.0.2 entry
    // goes and 1.0 to 1.0.1 stays; with 0, both go. The test keeps the end iterator from being
    // moved back past the start when patchCount exceeds the list.
    if (patchCount < patches.size()) patches.erase(patches.begin(), patches.end() - static_cast<std::ptrdiff_t>(patchCount));
    const std::vector<updatepack::VersionEntry> unserved = {{"1.0", "1.0.1", Url("/absent.map"), "00", 10}};
    const std::string force = forceUpdate ? "true" : "false";
    std::string users;
    for (const auto& u : whiteUsers) users += "<legal_client_user>" + u + "</legal_client_user>";
    std::string devices;
    for (const auto& d : whiteDevices) devices += "<legal_client_machine>" + d + "</legal_client_machine>";
    const std::string branch = Entries("VersionBase", bases) + Entries("VersionPatch", patches);
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ResourceVersion>\n" +
           (testBranch ? Entries("VersionBase", bases) + Entries("VersionPatch", unserved) : branch) +
           "<CodeVersion_last><Version>" + remoteAppVersion + "</Version><url>http://client</url></CodeVersion_last>\n" +
           "<ForceUpdate>" + force + "</ForceUpdate>\n<test_tag>\n" + (testBranch ? branch : std::string()) +
           "<app_current_version>" + remoteAppVersion + "</app_current_version><app_update_url>http://test-client</app_update_url>" +
           "<ForceUpdate>" + force + "</ForceUpdate><legal_client_user_list>" + users +
           "</legal_client_user_list><legal_client_machine_list>" + devices +
           "</legal_client_machine_list>\n</test_tag>\n</ResourceVersion>\n";
}

void UpdaterHarness::ServeRemote(const std::string& xml) { server.Serve("/RemoteVersion.xml", xml); }

// The jar address is the package file plus the assets folder inside it, and both calls must
// receive the same one. The store path is where the local version file and downloads are looked
// for.
void UpdaterHarness::Initialize(const std::string& deviceId) {
    manager.Initialize((Store() / "LocalVersion.xml").string(), "", "jar:file://" + PackageFile().string() + "!/assets",
                       Store().string());
    manager.SetImeiOrMacOrIdfa(deviceId);
    manager.SetTransData("jar:file://" + PackageFile().string() + "!/assets", set.appVersion);
    // The thread id is stored with each report, so a test can check which thread a callback ran
    // on.
    auto record = [this](std::string what) { reports.push_back({std::move(what), std::this_thread::get_id()}); };
    manager.SetOnFlowBeginCallback([record](std::shared_ptr<void>) { record("begin"); });
    manager.SetClientDownClientFunc([record](bool v) { record(std::string("client ") + (v ? "true" : "false")); }, nullptr);
    manager.SetDownloadNoticeFunc([this, record](std::int64_t size) {
        record("notice " + std::to_string(size));
        noticeSizes.push_back(size);
        // With consent set, the flow is answered at once from inside the callback, with true or
        // false. Without it nobody answers here, and the test has to resume the flow itself.
        if (consent) {
            if (BaseFlow* flow = manager.GetCurrentFlow()) flow->Resume(*consent);
        }
    });
    manager.SetFinishCallback([record](bool ok, std::int32_t ret) {
        // Gives texts such as "finish true 0". RunOnce and Finishes recognise these reports by the
        // "finish" prefix, so it must stay first and no other report may begin with it.
        record(std::string("finish ") + (ok ? "true " : "false ") + std::to_string(ret));
    });
}

// The condition is checked before the deadline, so one that already holds returns true even with a
// zero limit. Each pass waits at most 50 ms for a report and then lets Update handle it, so the
// call can overrun the limit by about one pass.
bool UpdaterHarness::PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        manager.WaitForReport(std::chrono::milliseconds(50));
        manager.Update();
    }
    return true;
}

std::optional<UpdaterReport> UpdaterHarness::RunOnce(bool restart) {
    // Reports pile up over several runs, so the count is taken before starting; otherwise the
    // finish of an earlier run would end the wait at once. Waiting for Running to become false as
    // well means the manager is idle when this returns, ready for a restart.
    const std::size_t before = Finishes().size();
    if (restart)
        manager.Restart();
    else
        manager.StartUpdate();
    if (!PumpUntil([&] { return Finishes().size() > before && !manager.Running(); })) return std::nullopt;
    // Searched from the back, because earlier runs may have left finish reports of their own. On a
    // timeout the result is empty.
    for (auto it = reports.rbegin(); it != reports.rend(); ++it) {
        if (it->what.rfind("finish", 0) == 0) return *it;
    }
    return std::nullopt;
}

std::vector<std::string> UpdaterHarness::Finishes() const {
    std::vector<std::string> out;
    for (const auto& r : reports) {
        if (r.what.rfind("finish", 0) == 0) out.push_back(r.what);
    }
    return out;
}

// Repeated requests stay in the list, so a test can count retries of one path.
std::vector<std::string> UpdaterHarness::RequestPaths() const {
    std::vector<std::string> out;
    for (const auto& r : server.Requests()) out.push_back(r.path);
    return out;
}

}  // namespace updater::test
