#include "updater/flow/PatchFlows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "support/UpdaterHarness.h"
#include "updatepack/UpdatePackWriter.h"
#include "updater/data/MD5.h"

namespace PatchFlows_test {

namespace fs = std::filesystem;
using namespace Quorvan::Update;

// The check step over map files written into a store, for patches given by their target versions.
class PatchCheck : public testing::Test {
protected:
    void SetUp() override {
        shared->storeDir = Store().string();
        flow.AttachShared(shared);
        fs::create_directories(Store());
    }
    fs::path Store() const { return temp.Path() / "store"; }

    void AddPatch(const std::string& version, const std::string& name, const std::vector<updatepack::PackFile>& files) {
        data->VersionModelPatchList.push_back(updater::test::WriteMapFilePatch(Store(), version, name, files));
    }

    std::int32_t Check(const std::string& localPatchVersion) {
        auto local = std::make_shared<LocalVersionXml>();
        local->ParseFromText(updatepack::LocalVersionXml("1.0", "1.0", localPatchVersion, "yes", "u"));
        flow.LocalXml.Store(local);
        flow.CurrentRemoteData.Store(data);
        flow.OnEnter(nullptr);
        return flow.Work();
    }

    std::vector<std::string> Queued() const {
        std::vector<std::string> out;
        for (const auto& r : *flow.GetMapListDataToDownload()) out.push_back(r->Dir + r->Name + " from " + r->ResUrl);
        return out;
    }

    engine::test::TempFolder temp;
    std::shared_ptr<FlowShared> shared = std::make_shared<FlowShared>();
    std::shared_ptr<DataModel> data = std::make_shared<DataModel>();
    Flow8CheckResource flow;
};

TEST_F(PatchCheck, APathOfTwoPatchesIsCheckedOnceAgainstTheNewerAndVersionFilesNever) {
    AddPatch("1.0.10", "p10", {{"res/", "a.txt", "newest"}});
    AddPatch("1.0.9", "p9", {{"", "LocalVersion.xml", "never"}, {"res/", "a.txt", "older"}, {"res/", "b.txt", "b"}});
    updatepack::WriteFile(Store() / "LocalVersion.xml", "differs");
    updatepack::WriteFile(Store() / "res/a.txt", "newest");
    updatepack::WriteFile(Store() / "res/b.txt", "b");
    // The steps get the patches in version order: 1.0.9 before 1.0.10.
    std::swap(data->VersionModelPatchList[0], data->VersionModelPatchList[1]);

    EXPECT_EQ(Check("1.0"), 1);
    EXPECT_EQ(flow.ParsedRecords().size(), 3u);
    EXPECT_TRUE(Queued().empty());
    std::string url;
    std::int64_t total = 0, checked = 0;
    flow.GetCurDownInfo(url, total, checked);
    EXPECT_EQ(total, 3);
    EXPECT_EQ(checked, 2);  // the version file is not counted

    updatepack::WriteFile(Store() / "res/a.txt", "older");
    fs::remove(Store() / "res/b.txt");
    EXPECT_EQ(Check("1.0"), 1);
    EXPECT_EQ(Queued(), (std::vector<std::string>{"res/a.txt from http://127.0.0.1:1/p10", "res/b.txt from http://127.0.0.1:1/p9"}));
}

TEST_F(PatchCheck, OnlyPatchesNewerThanTheLocalVersionAreRead) {
    AddPatch("1.0.9", "p9", {{"res/", "a.txt", "a"}});
    AddPatch("1.0.10", "p10", {{"res/", "c.txt", "c"}});
    EXPECT_EQ(Check("1.0.9"), 1);
    EXPECT_EQ(Queued(), (std::vector<std::string>{"res/c.txt from http://127.0.0.1:1/p10"}));
    EXPECT_EQ(Check("1.0.10"), 1);
    EXPECT_TRUE(flow.ParsedRecords().empty());
}

TEST_F(PatchCheck, AMissingMapFileFailsWithMinus10) {
    AddPatch("1.0.1", "p1", {{"res/", "a.txt", "a"}});
    fs::remove(Store() / "p1.map");
    EXPECT_EQ(Check("1.0"), -10);
}

}  // namespace PatchFlows_test
