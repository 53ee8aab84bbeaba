#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/UpdaterHarness.h"
#include "updatepack/UpdatePackWriter.h"
#include "updater/data/VersionFiles.h"
#include "updater/download/Download.h"

namespace UpdateFlowFailures_test {

namespace fs = std::filesystem;
using namespace Quorvan::Update;
using updater::test::UpdaterHarness;
using updater::test::UpdaterSet;
using Faults = LocalUpdateServer::Faults;

std::string Stored(const UpdaterHarness& h, std::string LocalVersionXml::*field) {
    LocalVersionXml local;
    if (local.parseLocalVersionXml((h.Store() / "LocalVersion.xml").string()) != 1) return "<unreadable>";
    return local.*field;
}

// One run per case over the sample set changed by `arrange` (before serving) and `serve` (after).
struct FailureCase {
    const char* name;
    std::function<void(UpdaterSet&)> arrange;
    std::function<void(UpdaterHarness&)> serve;
    std::string finish;
    std::function<void(const UpdaterHarness&)> check;
};

// A map file whose first record has numbers where they belong and text in a length field.
std::string UnparsableMap() {
    return updatepack::NumberField(0, 10) + updatepack::NumberField(300, 10) + updatepack::RawField("zz", 10) +
           updatepack::NumberField(6, 10) + updatepack::NumberField(32, 10) + updatepack::NumberField(10, 10) + "res/a.txt";
}

// The served remote file with the address of `path` moved to `moved`, which serves `bytes` (those of `path`).
std::string WithAddress(UpdaterHarness& h, const std::string& path, const std::string& moved, const std::string& bytes) {
    std::string xml = h.RemoteXml({}, false, h.set.appVersion);
    const std::string served = h.Url(path);
    xml.replace(xml.find(served), served.size(), h.Url(moved));
    h.server.Serve(moved, bytes);
    return xml;
}

// An answer far longer than the file it stands for, ended only by the server's own length.
std::string FiftyTimes(const std::string& bytes) {
    std::string endless;
    for (int i = 0; i < 50; ++i) endless += bytes;
    return endless;
}

// The last transfer's progress, bytes on disk included, as the update screen reads it: `path` and no more
// than its declared size.
void ExpectProgressWithin(const UpdaterHarness& h, const std::string& path, std::size_t declared) {
    std::string url;
    std::int64_t total = 0;
    std::int64_t downloaded = 0;
    bool isDownload = false;
    h.manager.GetDownloadInfo(url, total, downloaded, isDownload);
    EXPECT_EQ(url, h.Url(path));
    EXPECT_EQ(total, static_cast<std::int64_t>(declared));
    EXPECT_LE(downloaded, total);
}

TEST(UpdateFlowFailures, EachFailureEndsTheRunWithItsCode) {
    const auto none = [](UpdaterSet&) {};
    const auto serveNothing = [](UpdaterHarness&) {};
    const std::vector<FailureCase> cases = {
        {"refused remote name", [](UpdaterSet& s) { s.remoteVersionUrl = "http://127.0.0.1:1/..\\.."; }, serveNothing,
         "finish false -4", nullptr},
        // A pack or map address whose name is one the updater keeps in the store for itself: the download
        // would replace (or, failing its digest, delete) that file. The remote file is refused whole.
        {"base pack named as the local version file", none,
         [](UpdaterHarness& h) { h.ServeRemote(WithAddress(h, "/base0.pack", "/res/LocalVersion.xml", h.set.basePack)); },
         "finish false -14",
         [](const UpdaterHarness& h) { EXPECT_EQ(Stored(h, &LocalVersionXml::BaseResVersion), "0"); }},
        {"map file named as the install journal", none,
         [](UpdaterHarness& h) { h.ServeRemote(WithAddress(h, "/p1.map", "/UpdateInstall.journal", h.set.patch1Map)); },
         "finish false -14",
         [](const UpdaterHarness& h) {
             EXPECT_FALSE(fs::exists(h.Store() / "UpdateInstall.journal"));
             EXPECT_EQ(Stored(h, &LocalVersionXml::PatchResVersion), "0");
         }},
        {"remote download failure", none,
         [](UpdaterHarness& h) {
             Faults f;
             f.status = 404;
             h.server.SetFaults("/RemoteVersion.xml", f);
         },
         "finish false -3", nullptr},
        {"unreadable remote file", none, [](UpdaterHarness& h) { h.ServeRemote("not a version file"); },
         "finish false -14", nullptr},
        {"forced client update", [](UpdaterSet& s) { s.appVersion = "1.2.9"; },
         [](UpdaterHarness& h) { h.ServeRemote(h.RemoteXml({}, false, "1.2.10")); }, "finish true 3",
         [](const UpdaterHarness& h) {
             EXPECT_EQ(std::count_if(h.reports.begin(), h.reports.end(), [](const auto& r) { return r.what == "client true"; }), 1);
             EXPECT_EQ(h.server.Requests().size(), 1u);
         }},
        {"same client version", [](UpdaterSet& s) { s.appVersion = "1.2.10"; },
         [](UpdaterHarness& h) { h.ServeRemote(h.RemoteXml({}, false, "1.2.10")); }, "finish true 1", nullptr},
        {"consent declined", none, [](UpdaterHarness& h) { h.consent = false; }, "finish true 2",
         [](const UpdaterHarness& h) { EXPECT_FALSE(fs::exists(h.Store() / "base0.pack")); }},
        {"map digest wrong after download", none,
         [](UpdaterHarness& h) {
             std::string map = h.set.patch1Map;
             map[3] = map[3] == '7' ? '8' : '7';
             h.server.Serve("/p1.map", map);
         },
         "finish false -6", [](const UpdaterHarness& h) { EXPECT_FALSE(fs::exists(h.Store() / "p1.map")); }},
        // An address the downloader refuses (a local file) fetches nothing and leaves no file behind.
        {"refused map address", none,
         [](UpdaterHarness& h) {
             const fs::path local = h.temp.Path() / "p1.map";
             updatepack::WriteFile(local, h.set.patch1Map);
             std::string xml = h.RemoteXml({}, false, h.set.appVersion);
             const std::string served = h.Url("/p1.map");
             xml.replace(xml.find(served), served.size(), "file://" + local.string());
             h.ServeRemote(xml);
         },
         "finish false -15",
         [](const UpdaterHarness& h) {
             EXPECT_FALSE(fs::exists(h.Store() / "p1.map"));
             EXPECT_FALSE(fs::exists(h.Store() / "p1.map.updating"));
         }},
        // Shorter than its declared size: a failed download, not a wrong digest.
        {"map shorter than its size", none, [](UpdaterHarness& h) { h.server.Serve("/p1.map", "other bytes"); },
         "finish false -5", [](const UpdaterHarness& h) { EXPECT_FALSE(fs::exists(h.Store() / "p1.map.updating")); }},
        // Longer than its declared size (the server streams fifty times the map): the transfer stops at the
        // declared size, so the file and the progress never pass it, and the run fails as a short one does.
        {"map longer than its size", none,
         [](UpdaterHarness& h) {
             h.server.Serve("/p1.map", FiftyTimes(h.set.patch1Map));
         },
         "finish false -5",
         [](const UpdaterHarness& h) {
             EXPECT_FALSE(fs::exists(h.Store() / "p1.map.updating"));
             ExpectProgressWithin(h, "/p1.map", h.set.patch1Map.size());
             const auto requests = h.server.Requests();
             EXPECT_EQ(std::count_if(requests.begin(), requests.end(), [](const auto& r) { return r.path == "/p1.map"; }),
                       FileDownload::kAttempts);
         }},
        // A base pack is resumed from the bytes already stored, which count towards its declared size.
        {"resumed base pack longer than its size", none,
         [](UpdaterHarness& h) {
             fs::create_directories(h.Store());
             updatepack::WriteFile(h.Store() / "base0.pack", h.set.basePack.substr(0, h.set.basePack.size() / 2));
             h.server.Serve("/base0.pack", FiftyTimes(h.set.basePack));
         },
         "finish false 0",
         [](const UpdaterHarness& h) {
             ExpectProgressWithin(h, "/base0.pack", h.set.basePack.size());
             // Each attempt stops at the declared size and starts the pack again.
             std::vector<std::string> ranges;
             for (const auto& r : h.server.Requests()) {
                 if (r.path == "/base0.pack") ranges.push_back(r.range);
             }
             const std::vector<std::string> expected = {"bytes=" + std::to_string(h.set.basePack.size() / 2) + "-",
                                                        "bytes=0-", "bytes=0-"};
             EXPECT_EQ(ranges, expected);
             EXPECT_EQ(fs::file_size(h.Store() / "base0.pack"), 0u);
         }},
        {"unparsable map file", [](UpdaterSet& s) { s.patch1Map = UnparsableMap(); }, serveNothing, "finish false -10",
         [](const UpdaterHarness& h) { EXPECT_EQ(Stored(h, &LocalVersionXml::PatchResVersion), "0"); }},
        {"unpack failure", [](UpdaterSet& s) { s.basePack = std::string(300, 'x'); }, serveNothing, "finish false -11",
         [](const UpdaterHarness& h) {
             EXPECT_TRUE(fs::exists(h.Store() / "base0.pack"));
             EXPECT_EQ(Stored(h, &LocalVersionXml::BaseResVersion), "0");
         }},
        {"failed repair", none,
         [](UpdaterHarness& h) {
             Faults f;
             f.flipAt = 200;
             h.server.SetFaults("/p2", f);
         },
         "finish false -1",
         [](const UpdaterHarness& h) {
             EXPECT_EQ(Stored(h, &LocalVersionXml::PatchResVersion), "0");
             EXPECT_EQ(Stored(h, &LocalVersionXml::BaseResVersion), "0");
         }},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        UpdaterHarness h;
        UpdaterSet set = UpdaterSet::Sample();
        c.arrange(set);
        ASSERT_TRUE(h.Serve(set));
        c.serve(h);
        h.Initialize();
        const auto finish = h.RunOnce();
        ASSERT_TRUE(finish);
        EXPECT_EQ(finish->what, c.finish);
        EXPECT_EQ(h.Finishes().size(), 1u);
        if (c.check) c.check(h);
    }
}

// The repair asks above 2 MiB only.
TEST(RepairSizeQuestion, AsksOnlyAboveTwoMebibytes) {
    for (const std::int64_t size : {std::int64_t{2097152}, std::int64_t{2097153}}) {
        SCOPED_TRACE(size);
        UpdaterHarness h;
        UpdaterSet set = UpdaterSet::Sample();
        set.patch1Files = {{"res/", "big.bin", std::string(static_cast<std::size_t>(size), 'b')}};
        set.patch1Pack = updatepack::PackBytes(set.patch1Files);
        set.patch1Map = updatepack::MapBytes(set.patch1Files);
        set.patch2Files = {set.patch2Files[1]};
        set.patch2Pack = updatepack::PackBytes(set.patch2Files);
        set.patch2Map = updatepack::MapBytes(set.patch2Files);
        set.baseFiles = {set.patch2Files[0]};
        set.basePack = updatepack::PackBytes(set.baseFiles);
        ASSERT_TRUE(h.Serve(set));
        h.Initialize();
        const auto finish = h.RunOnce();
        ASSERT_TRUE(finish);
        EXPECT_EQ(finish->what, "finish true 1");
        std::vector<std::int64_t> expected = {static_cast<std::int64_t>(set.basePack.size())};
        if (size > 2097152) expected.push_back(size);
        EXPECT_EQ(h.noticeSizes, expected);
        EXPECT_EQ(fs::file_size(h.Store() / "res/big.bin"), static_cast<std::uintmax_t>(size));
    }
}

}  // namespace UpdateFlowFailures_test
