#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/UpdaterHarness.h"
#include "updatepack/UpdatePackWriter.h"
#include "updater/data/VersionFiles.h"
#include "updater/flow/BaseFlow.h"
#include "updater/flow/UpdateManager.h"

namespace UpdateFlowEndToEnd_test {

namespace fs = std::filesystem;
using namespace Quorvan::Update;
using updater::test::UpdaterHarness;
using updater::test::UpdaterSet;
using Faults = LocalUpdateServer::Faults;

// The "bytes=a-b" content range of file `index` of a pack made of `files`.
std::string ContentRange(const std::vector<updatepack::PackFile>& files, std::size_t index) {
    std::int64_t begin = 0;
    for (std::size_t i = 0; i < index; ++i) begin += static_cast<std::int64_t>(updatepack::PackEntry(files[i]).size());
    const auto& f = files[index];
    const std::int64_t end = begin + static_cast<std::int64_t>(updatepack::PackEntry(f).size());
    const std::int64_t contentBegin = begin + 128 + static_cast<std::int64_t>(f.dir.size() + f.name.size() + 32);
    return "bytes=" + std::to_string(contentBegin) + "-" + std::to_string(end - 1);
}

LocalVersionXml StoredLocal(const UpdaterHarness& h) {
    LocalVersionXml local;
    local.parseLocalVersionXml((h.Store() / "LocalVersion.xml").string());
    return local;
}

std::vector<LocalUpdateServer::Request> RequestsFor(const UpdaterHarness& h, const std::string& path) {
    std::vector<LocalUpdateServer::Request> out;
    for (const auto& r : h.server.Requests()) {
        if (r.path == path) out.push_back(r);
    }
    return out;
}

TEST(UpdateFlowEndToEnd, AFullRunFromAnEmptyStoreThenANoOpRun) {
    UpdaterHarness h;
    const UpdaterSet set = UpdaterSet::Sample();
    ASSERT_TRUE(h.Serve(set));
    // The set lives in the test branch, which this app version is white-listed for.
    h.ServeRemote(h.RemoteXml({"1.0:true"}, true, "1.0"));
    Faults cut;
    cut.closeAfter = 1000;
    h.server.SetFaults("/base0.pack", cut);
    h.Initialize("Device-1");

    const auto finish = h.RunOnce();
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->what, "finish true 1");
    EXPECT_EQ(finish->thread, h.mainThread);
    EXPECT_EQ(h.Finishes().size(), 1u);
    for (const auto& r : h.reports) EXPECT_EQ(r.thread, h.mainThread) << r.what;

    // Assets copied, engine data and native code not.
    EXPECT_EQ(updatepack::ReadFile(h.Store() / "ui/a.txt"), "asset a");
    EXPECT_FALSE(fs::exists(h.Store() / "bin"));
    EXPECT_FALSE(fs::exists(h.Store() / "lib"));

    // One question, for the whole base pack; the cut transfer resumed where it stopped.
    EXPECT_EQ(h.noticeSizes, (std::vector<std::int64_t>{static_cast<std::int64_t>(set.basePack.size())}));
    const auto packRequests = RequestsFor(h, "/base0.pack");
    ASSERT_GE(packRequests.size(), 2u);
    EXPECT_EQ(packRequests[1].range, "bytes=1000-");
    EXPECT_FALSE(fs::exists(h.Store() / "base0.pack"));
    EXPECT_EQ(updatepack::ReadFile(h.Store() / "base/b1.txt"), set.baseFiles[3].bytes);

    // Exactly the two damaged files and the missing one were fetched, each by its content range; the file
    // of both patches from the newer one only.
    std::multiset<std::string> repairs;
    for (const auto& r : h.server.Requests()) {
        if (r.path == "/p1" || r.path == "/p2") repairs.insert(r.path + " " + r.range);
    }
    EXPECT_EQ(repairs, (std::multiset<std::string>{"/p1 " + ContentRange(set.patch1Files, 1),
                                                   "/p2 " + ContentRange(set.patch2Files, 0),
                                                   "/p2 " + ContentRange(set.patch2Files, 1)}));
    EXPECT_EQ(updatepack::ReadFile(h.Store() / "res/f1.txt"), set.patch1Files[0].bytes);
    EXPECT_EQ(updatepack::ReadFile(h.Store() / "res/f2.txt"), set.patch1Files[1].bytes);
    EXPECT_EQ(updatepack::ReadFile(h.Store() / "res/f3.txt"), set.patch2Files[0].bytes);
    EXPECT_EQ(updatepack::ReadFile(h.Store() / "res/shared.txt"), set.patch2Files[1].bytes);

    const LocalVersionXml local = StoredLocal(h);
    EXPECT_EQ(local.PatchResVersion, "1.0.2");
    EXPECT_EQ(local.BaseResVersion, "1.0.2");
    EXPECT_EQ(local.HasCopy, "yes");
    EXPECT_EQ(h.manager.GetClientUrl(), "http://test-client");
    std::string app, res;
    h.manager.GetVersionInfo(app, res);
    EXPECT_EQ(app, "1.0");
    EXPECT_EQ(res, "1.0.2");

    // A restart keeps the test branch although the list no longer names this version, and fetches only
    // the remote version file.
    h.server.ClearRequests();
    h.ServeRemote(h.RemoteXml({}, true, "1.0"));
    const auto second = h.RunOnce(true);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->what, "finish true 1");
    EXPECT_EQ(h.RequestPaths(), (std::vector<std::string>{"/RemoteVersion.xml"}));
    EXPECT_EQ(h.manager.GetClientUrl(), "http://test-client");
}

TEST(UpdateFlowEndToEnd, AnAbortedBasePackResumesInTheNextRun) {
    UpdaterHarness h;
    UpdaterSet set = UpdaterSet::Sample();
    set.baseFiles.push_back({"base/", "big.bin", std::string(60000, 'q')});
    set.basePack = updatepack::PackBytes(set.baseFiles);
    ASSERT_TRUE(h.Serve(set));
    Faults slow;
    slow.throttle = 20000;
    h.server.SetFaults("/base0.pack", slow);
    h.Initialize();
    h.manager.StartUpdate();
    ASSERT_TRUE(h.PumpUntil([&] {
        std::string url;
        std::int64_t total = 0, done = 0;
        bool bytes = false;
        h.manager.GetDownloadInfo(url, total, done, bytes);
        return h.manager.GetCurFlowType() == FlowEnum::Flow5DownloadBaseRes && done > 0;
    }));
    h.manager.AbortFlows();
    ASSERT_TRUE(h.PumpUntil([&] { return !h.Finishes().empty() && !h.manager.Running(); }));
    EXPECT_EQ(h.Finishes(), (std::vector<std::string>{"finish false -17"}));
    const auto partial = static_cast<std::int64_t>(fs::file_size(h.Store() / "base0.pack"));
    EXPECT_GT(partial, 0);
    EXPECT_LT(partial, static_cast<std::int64_t>(set.basePack.size()));

    h.server.SetFaults("/base0.pack", Faults{});
    h.server.ClearRequests();
    const auto finish = h.RunOnce(true);
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->what, "finish true 1");
    const auto packRequests = RequestsFor(h, "/base0.pack");
    ASSERT_FALSE(packRequests.empty());
    EXPECT_EQ(packRequests.front().range, "bytes=" + std::to_string(partial) + "-");
    EXPECT_EQ(updatepack::ReadFile(h.Store() / "base/big.bin"), std::string(60000, 'q'));
}

// The declarative sample set, written by the tool for the running server and served file by file.
TEST(UpdateFlowEndToEnd, TheSampleSetBringsAnEmptyStoreToItsNewestPatch) {
    UpdaterHarness h;
    ASSERT_TRUE(h.server.Start());
    const fs::path out = h.temp.Path() / "served";
    const auto written = updatepack::WriteSampleSet(CARDCLIENT_UPDATE_SAMPLE, out, h.Url(""));
    for (const std::string& name : written) h.server.ServeFile("/" + name, out / name);
    fs::copy_file(out / "package.zip", h.PackageFile());
    h.set.appVersion = "1.0";
    h.Initialize();

    const auto finish = h.RunOnce();
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->what, "finish true 1");
    const fs::path sample = CARDCLIENT_UPDATE_SAMPLE;
    EXPECT_EQ(updatepack::ReadFile(h.Store() / "ui/title.txt"), updatepack::ReadFile(sample / "package/assets/ui/title.txt"));
    EXPECT_FALSE(fs::exists(h.Store() / "bin/Data/x"));
    EXPECT_EQ(updatepack::ReadFile(h.Store() / "res/base1.txt"), updatepack::ReadFile(sample / "base/res/base1.txt"));
    EXPECT_EQ(updatepack::ReadFile(h.Store() / "res/cards.txt"), updatepack::ReadFile(sample / "patches/1.0.2/res/cards.txt"));
    EXPECT_EQ(updatepack::ReadFile(h.Store() / "res/rules.txt"), updatepack::ReadFile(sample / "patches/1.0.1/res/rules.txt"));
    EXPECT_EQ(updatepack::ReadFile(h.Store() / "res/music.txt"), updatepack::ReadFile(sample / "patches/1.0.2/res/music.txt"));
    EXPECT_EQ(StoredLocal(h).PatchResVersion, "1.0.2");
}

}  // namespace UpdateFlowEndToEnd_test
