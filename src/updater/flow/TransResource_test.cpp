#include "updater/flow/TransResource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "updatepack/UpdatePackWriter.h"
#include "support/updater/UpdaterTestLog.h"
#include "updater/download/UpdaterSettings.h"
#include "updater/flow/Flow1TransResource.h"
#include "engine/runtime/App.h"

namespace TransResource_test {

namespace fs = std::filesystem;
using namespace Quorvan::Update;
using Quorvan::Update::test::RecordedUpdateLog;
using updatepack::PackageEntry;

std::string Local(const std::string& app, const std::string& hasCopy) {
    return updatepack::LocalVersionXml(app, "0", "0", hasCopy, "http://127.0.0.1:1/RemoteVersion.xml");
}

// The copy step over a package written into a temporary folder, with a store beside it.
class AssetCopy : public testing::Test {
protected:
    void SetUp() override {
        UpdaterSettings::Current().afterCopyWait = std::chrono::milliseconds(0);
        flow.AttachShared(shared);
        flow.SetPath(Store() / "LocalVersion.xml", "", Store(), "");
    }
    // Two levels down, so that "../../x" from the store still lands inside the temporary folder.
    fs::path Store() const { return temp.Path() / "root/store"; }
    std::string Read(const std::string& relative) const { return updatepack::ReadFile(Store() / relative); }
    bool InStore(const std::string& relative) const { return fs::exists(Store() / relative); }

    std::int32_t Run(const std::vector<PackageEntry>& entries, const std::string& appVersion) {
        const fs::path package = temp.Path() / ("package" + std::to_string(++packages) + ".zip");
        updatepack::WritePackage(package, entries);
        flow.SetExternalData("jar:file://" + package.string() + "!/assets", appVersion);
        flow.LastFlowResult = 1;
        return flow.Work();
    }

    engine::test::TempFolder temp;
    std::shared_ptr<FlowShared> shared = std::make_shared<FlowShared>();
    Flow1TransResource flow;
    int packages = 0;
};

TEST_F(AssetCopy, FirstStartCopiesTheAssetsAndMarksTheCopy) {
    const std::vector<PackageEntry> entries = {
        {"assets/LocalVersion.xml", Local("1.0", "no")},
        {"assets/ui/a.txt", "A"},
        {"assets/a/assets/b", "nested"},
        {"assets/bin/Data/x", "engine data"},
        {"lib/x.so", "native"},
        {"assets/cards/", ""},
        {"assets/cards/c.bin", std::string("\0\1\2", 3)},
    };
    EXPECT_EQ(Run(entries, "1.0"), 1);
    EXPECT_EQ(Read("ui/a.txt"), "A");
    EXPECT_EQ(Read("a/assets/b"), "nested");
    EXPECT_EQ(Read("cards/c.bin"), std::string("\0\1\2", 3));
    EXPECT_FALSE(InStore("bin/Data/x"));
    EXPECT_FALSE(InStore("x.so"));
    EXPECT_FALSE(InStore("lib/x.so"));
    EXPECT_FALSE(InStore("b"));
    ASSERT_TRUE(flow.LocalXml.Load());
    EXPECT_EQ(flow.LocalXml.Load()->HasCopy, "yes");
    LocalVersionXml reread;
    ASSERT_EQ(reread.parseLocalVersionXml((Store() / "LocalVersion.xml").string()), 1);
    EXPECT_EQ(reread.HasCopy, "yes");
    // Every entry is counted, the skipped ones too.
    std::string url;
    std::int64_t total = 0, done = 0;
    flow.GetCurDownInfo(url, total, done);
    EXPECT_EQ(total, 7);
    EXPECT_EQ(done, 7);

    // The same version again copies nothing.
    fs::remove(Store() / "ui/a.txt");
    EXPECT_EQ(Run(entries, "1.0"), 1);
    EXPECT_FALSE(InStore("ui/a.txt"));
}

TEST_F(AssetCopy, AGreaterAppVersionCopiesAgainAndKeepsFilesTheNewPackageLacks) {
    ASSERT_EQ(Run({{"assets/LocalVersion.xml", Local("1.0", "no")}, {"assets/old.txt", "old"}, {"assets/same.txt", "v1"}},
                  "1.0"),
              1);
    EXPECT_EQ(Run({{"assets/LocalVersion.xml", Local("1.1", "no")}, {"assets/same.txt", "v2"}}, "1.1"), 1);
    EXPECT_EQ(Read("same.txt"), "v2");
    EXPECT_EQ(Read("old.txt"), "old");
    EXPECT_EQ(flow.LocalXml.Load()->LocalAppVersion, "1.1");
    EXPECT_EQ(flow.LocalXml.Load()->HasCopy, "yes");
}

TEST_F(AssetCopy, EntriesThatWouldLeaveTheStoreAreRefusedAndLogged) {
    RecordedUpdateLog log;
    const std::vector<PackageEntry> entries = {
        {"assets/LocalVersion.xml", Local("1.0", "no")},
        {"assets/../../x", "escape"},
        {"assets//abs", "absolute"},
        {"assets/link", "/etc/passwd", true},
        {"assets/ok.txt", "ok"},
    };
    EXPECT_EQ(Run(entries, "1.0"), 1);
    EXPECT_EQ(Read("ok.txt"), "ok");
    EXPECT_FALSE(fs::exists(temp.Path() / "x"));
    EXPECT_FALSE(fs::exists(temp.Path() / "root/x"));
    EXPECT_FALSE(fs::exists("/abs"));
    EXPECT_FALSE(fs::exists(Store() / "abs"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(Store() / "link")));
    EXPECT_EQ(flow.Copier()->nRefusedCount.load(), 3);
    EXPECT_TRUE(log.Has('E', "assets/../../x"));
    EXPECT_TRUE(log.Has('E', "assets//abs"));
    EXPECT_TRUE(log.Has('E', "assets/link"));
}

TEST_F(AssetCopy, MissingOrUnreadableVersionFileGivesMinus12WithoutCopying) {
    struct Case {
        const char* name;
        std::string stored;  // "" for none
        std::vector<PackageEntry> entries;
        bool copies;
    };
    const std::vector<Case> cases = {
        {"package without a version file", "", {{"assets/p.txt", "p"}}, true},
        {"unreadable stored file", "not a version file", {{"assets/LocalVersion.xml", Local("1.0", "no")}, {"assets/p.txt", "p"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Store());
        fs::create_directories(Store());
        if (!c.stored.empty()) updatepack::WriteFile(Store() / "LocalVersion.xml", c.stored);
        EXPECT_EQ(Run(c.entries, "1.0"), -12);
        EXPECT_EQ(InStore("p.txt"), c.copies);
    }
}

TEST_F(AssetCopy, AnUnreadablePackageFailsTheCopyWithMinus16) {
    flow.SetExternalData("jar:file://" + (temp.Path() / "absent.zip").string() + "!/assets", "1.0");
    flow.LastFlowResult = 1;
    EXPECT_EQ(flow.Work(), -16);
}

TEST(AssetCopyPaths, StreamingAssetsPathNamesThePackage) {
    EXPECT_EQ(PathUtil::PackageFileOf("jar:file:///data/app/base.zip!/assets"), "/data/app/base.zip");
    EXPECT_EQ(PathUtil::PackageFileOf(PathUtil::GetStreamingAssetsPath()), engine::App::PackagePath());
    EXPECT_EQ(PathUtil::GetLocalversionPathInApp(), PathUtil::GetStreamingAssetsPath() + "/LocalVersion.xml");
}

}  // namespace TransResource_test
