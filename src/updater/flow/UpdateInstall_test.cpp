#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/FaultProxy.h"
#include "support/UpdaterHarness.h"
#include "updatepack/UpdatePackWriter.h"
#include "updater/data/InstallJournal.h"
#include "updater/data/MD5.h"
#include "updater/data/VersionFiles.h"
#include "updater/download/UpdaterSettings.h"

namespace UpdateInstall_test {

namespace fs = std::filesystem;
using namespace Quorvan::Update;
using updater::test::UpdaterHarness;
using updater::test::UpdaterSet;
using Rule = FaultProxy::Rule;

Rule Flip(std::int64_t at) {
    Rule r;
    r.flipAt = at;
    return r;
}
Rule Reset(std::int64_t after) {
    Rule r;
    r.resetAfter = after;
    return r;
}
Rule Stall(std::int64_t after) {
    Rule r;
    r.stallAfter = after;
    return r;
}

// One version of the install as the store must hold it: each listed file with its content's digest (none:
// absent) and the versions the local version file records.
struct Version {
    std::string name;
    std::string base;
    std::string patch;
    std::map<std::string, std::optional<std::string>> files;
};

// Nothing installed yet: the package's assets only.
Version Fresh(const UpdaterSet&) {
    return {"fresh", "0", "0",
            {{"base/b1.txt", std::nullopt}, {"res/f1.txt", std::nullopt}, {"res/f2.txt", std::nullopt},
             {"res/f3.txt", std::nullopt}, {"res/shared.txt", std::nullopt}}};
}
// The base pack and the first patch.
Version First(const UpdaterSet& s) {
    return {"1.0.1", "1.0.1", "1.0.1",
            {{"base/b1.txt", s.baseFiles[3].bytes}, {"res/f1.txt", s.patch1Files[0].bytes},
             {"res/f2.txt", s.patch1Files[1].bytes}, {"res/f3.txt", std::nullopt}, {"res/shared.txt", s.patch1Files[2].bytes}}};
}
// The base pack and both patches.
Version Second(const UpdaterSet& s) {
    return {"1.0.2", "1.0.2", "1.0.2",
            {{"base/b1.txt", s.baseFiles[3].bytes}, {"res/f1.txt", s.patch1Files[0].bytes},
             {"res/f2.txt", s.patch1Files[1].bytes}, {"res/f3.txt", s.patch2Files[0].bytes},
             {"res/shared.txt", s.patch2Files[1].bytes}}};
}

void ExpectWhole(const fs::path& store, const Version& v) {
    SCOPED_TRACE("expected version " + v.name);
    for (const auto& [path, bytes] : v.files) {
        const std::string digest = MD5::MD5File((store / path).string());
        if (bytes)
            EXPECT_EQ(digest, MD5::MD5Bytes(*bytes)) << path;
        else
            EXPECT_FALSE(fs::exists(store / path)) << path;
    }
    LocalVersionXml local;
    ASSERT_EQ(local.parseLocalVersionXml((store / "LocalVersion.xml").string()), 1);
    EXPECT_EQ(local.BaseResVersion, v.base);
    EXPECT_EQ(local.PatchResVersion, v.patch);
    EXPECT_FALSE(fs::exists(store / InstallJournal::kJournalName));
}

// A harness whose every transfer passes a fault proxy, with failed attempts retried at once.
struct ProxiedUpdate {
    ProxiedUpdate() {
        UpdaterSettings::Current().repairRetryPause = std::chrono::milliseconds(0);
        UpdaterSettings::Current().readTimeout = std::chrono::milliseconds(1000);
        EXPECT_TRUE(proxy.Start());
        h.front = [this](const std::string& path) { return proxy.Url(path); };
    }
    bool Serve(const UpdaterSet& set) {
        if (!h.Serve(set)) return false;
        proxy.SetUpstream(h.server.Port());
        return true;
    }
    // Brings the store to the first patch, then lists the second.
    void InstallFirst() {
        h.patchCount = 1;
        h.ServeRemote(h.RemoteXml({}, false, h.set.appVersion));
        const auto first = h.RunOnce();
        ASSERT_TRUE(first);
        ASSERT_EQ(first->what, "finish true 1");
        ExpectWhole(h.Store(), First(h.set));
        h.patchCount = 2;
        h.ServeRemote(h.RemoteXml({}, false, h.set.appVersion));
    }

    FaultProxy proxy;
    UpdaterHarness h;
};

// The remote version file cut right after its first patch entry.
std::string CutAfterFirstPatch(const std::string& xml) {
    const std::string end = "</VersionPatch>";
    return xml.substr(0, xml.find(end) + end.size());
}

struct FaultCase {
    const char* name;
    bool fromFirst;  // the store holds the first patch before the faulty run, else nothing yet
    std::function<void(ProxiedUpdate&)> damage;
    std::string finish;
    std::function<void(ProxiedUpdate&)> repair;  // undoes the damage before the retry; the rules are cleared
};

// Each fault ends its run as a failure with the installed version whole, and the next run completes it.
TEST(UpdateInstall, EachDamagedTransferLeavesAWholeVersionAndTheRetryCompletesIt) {
    const std::vector<FaultCase> cases = {
        {"flipped byte in the base pack's first header", false,
         [](ProxiedUpdate& u) { u.proxy.SetRule("/base0.pack", Flip(10)); }, "finish false -9", nullptr},
        {"flipped byte in the base pack's content", false,
         [](ProxiedUpdate& u) { u.proxy.SetRule("/base0.pack", Flip(2000)); }, "finish false -9", nullptr},
        {"flipped byte in a patch", true, [](ProxiedUpdate& u) { u.proxy.SetRule("/p2", Flip(5)); },
         "finish false -1", nullptr},
        {"wrong entry digest in the base pack", false,
         [](ProxiedUpdate& u) {
             std::string pack;
             const std::string wrong = MD5::MD5Bytes("not the content");
             for (std::size_t i = 0; i < u.h.set.baseFiles.size(); ++i)
                 pack += updatepack::PackEntry(u.h.set.baseFiles[i], i == 3 ? &wrong : nullptr);
             u.h.server.Serve("/base0.pack", pack);
             UpdaterSet damaged = u.h.set;
             damaged.basePack = pack;
             std::swap(damaged, u.h.set);
             u.h.ServeRemote(u.h.RemoteXml({}, false, u.h.set.appVersion));
             std::swap(damaged, u.h.set);
         },
         "finish false -9",
         [](ProxiedUpdate& u) {
             u.h.server.Serve("/base0.pack", u.h.set.basePack);
             u.h.ServeRemote(u.h.RemoteXml({}, false, u.h.set.appVersion));
         }},
        {"version file without a base entry on a fresh install", false,
         [](ProxiedUpdate& u) {
             std::string xml = u.h.RemoteXml({}, false, u.h.set.appVersion);
             const auto from = xml.find("<VersionBase>");
             xml.erase(from, xml.find("</VersionBase>") + 15 - from);
             u.h.ServeRemote(xml);
         },
         "finish false -14", [](ProxiedUpdate& u) { u.h.ServeRemote(u.h.RemoteXml({}, false, u.h.set.appVersion)); }},
        {"version file cut after its first patch entry", true,
         [](ProxiedUpdate& u) { u.h.ServeRemote(CutAfterFirstPatch(u.h.RemoteXml({}, false, u.h.set.appVersion))); },
         "finish false -14", [](ProxiedUpdate& u) { u.h.ServeRemote(u.h.RemoteXml({}, false, u.h.set.appVersion)); }},
        {"base size of minus five", false,
         [](ProxiedUpdate& u) {
             std::string xml = u.h.RemoteXml({}, false, u.h.set.appVersion);
             const auto at = xml.find("<FileSize>") + 10;
             xml.replace(at, xml.find("</FileSize>") - at, "-5");
             u.h.ServeRemote(xml);
         },
         "finish false -14", [](ProxiedUpdate& u) { u.h.ServeRemote(u.h.RemoteXml({}, false, u.h.set.appVersion)); }},
        {"base size of ten to the fifteenth", false,
         [](ProxiedUpdate& u) {
             std::string xml = u.h.RemoteXml({}, false, u.h.set.appVersion);
             const auto at = xml.find("<FileSize>") + 10;
             xml.replace(at, xml.find("</FileSize>") - at, "1000000000000000");
             u.h.ServeRemote(xml);
         },
         "finish false -14", [](ProxiedUpdate& u) { u.h.ServeRemote(u.h.RemoteXml({}, false, u.h.set.appVersion)); }},
        {"reset mid-patch", true, [](ProxiedUpdate& u) { u.proxy.SetRule("/p2", Reset(100)); },
         "finish false -1", nullptr},
        // A cut map file is a failed download (the transfer's own code), not a wrong digest.
        {"map file cut short", true, [](ProxiedUpdate& u) { u.proxy.SetRule("/p2.map", Reset(20)); },
         "finish false -15", nullptr},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProxiedUpdate u;
        ASSERT_TRUE(u.Serve(UpdaterSet::Sample()));
        u.h.Initialize();
        if (c.fromFirst) u.InstallFirst();
        const Version before = c.fromFirst ? First(u.h.set) : Fresh(u.h.set);
        c.damage(u);
        const auto failed = u.h.RunOnce();
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->what, c.finish);
        ExpectWhole(u.h.Store(), before);
        // Nothing that failed its check is kept for the retry.
        EXPECT_FALSE(fs::exists(u.h.Store() / "base0.pack"));

        u.proxy.ClearRules();
        if (c.repair) c.repair(u);
        const auto retry = u.h.RunOnce();
        ASSERT_TRUE(retry);
        EXPECT_EQ(retry->what, "finish true 1");
        ExpectWhole(u.h.Store(), Second(u.h.set));
    }
}

// A patch transfer that stalls holds the run without touching what is installed; the run is aborted and
// the retry completes it.
TEST(UpdateInstall, AStalledPatchLeavesTheInstalledVersionUntouched) {
    ProxiedUpdate u;
    ASSERT_TRUE(u.Serve(UpdaterSet::Sample()));
    u.h.Initialize();
    u.InstallFirst();
    u.proxy.SetRule("/p2", Stall(100));
    u.h.manager.StartUpdate();
    ASSERT_TRUE(u.proxy.WaitForStalled(1, std::chrono::seconds(30)));
    ExpectWhole(u.h.Store(), First(u.h.set));
    u.h.manager.AbortFlows();
    ASSERT_TRUE(u.h.PumpUntil([&] { return !u.h.Finishes().empty() && !u.h.manager.Running(); }));
    EXPECT_EQ(u.h.Finishes().back(), "finish false -17");
    ExpectWhole(u.h.Store(), First(u.h.set));

    u.proxy.ClearRules();
    const auto retry = u.h.RunOnce();
    ASSERT_TRUE(retry);
    EXPECT_EQ(retry->what, "finish true 1");
    ExpectWhole(u.h.Store(), Second(u.h.set));
}

// The updater's process killed at a point of its install leaves the old version whole or, once the next
// start has finished the journal, the new one; the next run completes the update.
TEST(UpdateInstall, AKilledInstallLeavesTheOldOrTheNewVersionWhole) {
    struct KillCase {
        const char* point;
        bool fromFirst;
        std::function<Version(const UpdaterSet&)> after;  // the version the store holds after the kill
    };
    const std::vector<KillCase> cases = {
        {"base-staged", false, Fresh},
        {"patch-staged", true, First},
        {"commit-midway", true, Second},
    };
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.point);
        ProxiedUpdate u;
        ASSERT_TRUE(u.Serve(UpdaterSet::Sample()));
        u.h.Initialize();
        if (c.fromFirst) u.InstallFirst();
        {
            testsupport::ChildProcess child({CARDUPDATE_RUN_PATH, "--store", u.h.Store().string(), "--package",
                                             u.h.PackageFile().string(), "--app-version", u.h.set.appVersion,
                                             "--hold-at", c.point});
            ASSERT_TRUE(child.Started());
            const std::string held = std::string("held ") + c.point;
            ASSERT_TRUE(child.ReadUntil([&](const std::string& text) { return text.find(held) != std::string::npos; },
                                        std::chrono::seconds(60)))
                << child.Text();
        }  // killed with SIGKILL and reaped here
        // What the next start sees first: the journal of an interrupted commit is finished.
        ASSERT_EQ(InstallJournal::Recover(u.h.Store().string(), (u.h.Store() / "LocalVersion.xml").string()), 1);
        ExpectWhole(u.h.Store(), c.after(u.h.set));

        const auto retry = u.h.RunOnce();
        ASSERT_TRUE(retry);
        EXPECT_EQ(retry->what, "finish true 1");
        ExpectWhole(u.h.Store(), Second(u.h.set));
    }
}

}  // namespace UpdateInstall_test
