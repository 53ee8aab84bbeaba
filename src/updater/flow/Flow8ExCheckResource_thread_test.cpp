/*
 * Runs the extended check inside a real manager over a temporary store and compares the repair and
 * background lists with the expected names. The fixture writes two patches' map files, then puts
 * intact, altered and absent files in the store. Check chooses the mode through the local patch
 * version it is given: below the newest patch it compares digests, at that patch it compares
 * sizes.
 */
#include "updater/flow/Flow8ExCheckResource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "support/UpdaterHarness.h"
#include "updatepack/UpdatePackWriter.h"
#include "updater/data/MD5.h"
#include "updater/flow/UpdateManager.h"

namespace Flow8ExCheckResource_thread_test {

namespace fs = std::filesystem;
using namespace Quorvan::Update;

// Sorted because the pool threads add records in no fixed order.
std::vector<std::string> Names(const MapFileDataList& list) {
    std::vector<std::string> out;
    for (const auto& r : list) out.push_back(r->Dir + r->Name);
    std::sort(out.begin(), out.end());
    return out;
}

// A manager whose step list holds the extended check, over a store with two patches' map files.
class PatchCheckExtendedThreads : public testing::Test {
protected:
    void SetUp() override {
        manager.Initialize((Store() / "LocalVersion.xml").string(), "", "", Store().string());
        std::vector<std::unique_ptr<BaseFlow>> list;
        list.push_back(std::make_unique<Flow8ExCheckResource>());
        list.push_back(std::make_unique<FlowFinish>());
        manager.SetFlowList(std::move(list));
        // The manager owns the flow through its step list, so this pointer is valid only as long
        // as the manager keeps that list.
        flow = manager.InstanceFlow8Ex();

        // "right" is stored below as "wrong", also five bytes long, so neither bad.txt nor
        // same.txt can be told from the listed file by size.
        std::vector<updatepack::PackFile> p1 = {{"res/", "ok.txt", "fine"}, {"res/", "bad.txt", "right"},
                                               {"res/", "same.txt", "12345"}, {"", "LocalVersion.xml", "x"}};
        std::vector<updatepack::PackFile> p2;
        for (int i = 0; i < 40; ++i) p2.push_back({"many/", "m" + std::to_string(i) + ".txt", "m" + std::to_string(i)});
        p2.push_back({"res/", "gone.txt", "absent"});
        AddPatch("1.0.1", "p1", p1);
        AddPatch("1.0.2", "p2", p2);
        updatepack::WriteFile(Store() / "res/ok.txt", "fine");
        updatepack::WriteFile(Store() / "res/bad.txt", "wrong");
        updatepack::WriteFile(Store() / "res/same.txt", "54321");  // same length, other bytes
        // Only the even numbers are written, which leaves m1, m3 up to m39 absent.
        for (int i = 0; i < 40; i += 2) updatepack::WriteFile(Store() / ("many/m" + std::to_string(i) + ".txt"), "m" + std::to_string(i));
    }

    fs::path Store() const { return temp.Path() / "store"; }

    void AddPatch(const std::string& version, const std::string& name, const std::vector<updatepack::PackFile>& files) {
        data->VersionModelPatchList.push_back(updater::test::WriteMapFilePatch(Store(), version, name, files));
        // The last call decides the remote patch version, so patches have to be added from oldest
        // to newest; here it ends as 1.0.2.
        data->PatchVersion = version;
    }

    // Goes through OnEnter as well as Work, because OnEnter is where the flow picks up the data
    // stored just before.
    std::int32_t Check(const std::string& localPatch) {
        auto local = std::make_shared<LocalVersionXml>();
        local->ParseFromText(updatepack::LocalVersionXml("1.0", "1.0", localPatch, "yes", "u"));
        flow->LocalXml.Store(local);
        flow->CurrentRemoteData.Store(data);
        flow->OnEnter(nullptr);
        return flow->Work();
    }

    // Sorted as text like Names, so "many/m11.txt" comes before "many/m3.txt" and "res/gone.txt"
    // is last.
    std::vector<std::string> Absent() const {
        std::vector<std::string> out = {"res/gone.txt"};
        for (int i = 1; i < 40; i += 2) out.push_back("many/m" + std::to_string(i) + ".txt");
        std::sort(out.begin(), out.end());
        return out;
    }

    // Declared before the manager and therefore destroyed after it, so the folder outlasts the
    // flows that use it.
    engine::test::TempFolder temp;
    UpdateManager manager;
    Flow8ExCheckResource* flow = nullptr;
    std::shared_ptr<DataModel> data = std::make_shared<DataModel>();
};

TEST_F(PatchCheckExtendedThreads, ByDigestDamagedFilesGoToRepairAndAbsentOnesToTheBackground) {
    ASSERT_NE(flow, nullptr);
    // Local 1.0 is below the remote 1.0.2, so this run compares digests.
    EXPECT_EQ(Check("1.0"), 1);
    EXPECT_EQ(Names(flow->GetMapListDataToDownload()), (std::vector<std::string>{"res/bad.txt", "res/same.txt"}));
    EXPECT_EQ(Names(flow->GetBackDownloadList()), Absent());
    std::string url;
    std::int64_t total = 0, checked = 0;
    flow->GetCurDownInfo(url, total, checked);
    // Four files of the first patch and 41 of the second, with LocalVersion.xml counted although
    // it is never compared.
    EXPECT_EQ(total, 45);
    EXPECT_EQ(checked, 45);

    // The background operations now find the records.
    const std::string gone = (Store() / "res/gone.txt").string();
    EXPECT_EQ(flow->GetMapFileDataByPath("res/gone.txt"), flow->GetMapFileDataByPath(gone));
    EXPECT_TRUE(manager.IsValid(gone));
    EXPECT_FALSE(manager.IsExist(gone));
    std::vector<std::string> answers;
    const auto record = [&](std::string path, bool ok, std::shared_ptr<void>) {
        answers.push_back(path + (ok ? " true" : " false"));
    };
    // No background pool: the queue counts as paused, so the request is answered "no" at once.
    EXPECT_EQ(manager.DownloadResource(gone, record, nullptr), 1);
    EXPECT_EQ(manager.DownloadResource((Store() / "res/ok.txt").string(), record, nullptr), 0);
    EXPECT_EQ(answers, (std::vector<std::string>{gone + " false", (Store() / "res/ok.txt").string() + " true"}));
    manager.BackDownloadTotalData();
    // "absent", then m1 .. m9 at two bytes and m11 .. m39 at three.
    EXPECT_EQ(manager.GetTotalBaseResSize(), 6 + 5 * 2 + 15 * 3);
}

TEST_F(PatchCheckExtendedThreads, BySizeOnlySpecialFilesAreComparedByDigest) {
    EXPECT_EQ(Check("1.0.2"), 1);
    // bad.txt and same.txt differ in content but have the listed length, so the check by size
    // finds nothing to repair.
    EXPECT_EQ(Names(flow->GetMapListDataToDownload()), (std::vector<std::string>{}));
    EXPECT_EQ(Names(flow->GetBackDownloadList()), Absent());

    // Only the first entry takes effect: the second does not exist in the store and the third
    // leads out of it.
    manager.SetSpecialFileList({"res/same.txt", "res/not-there.txt", "../outside"});
    // The second run on the same flow also shows that the lists start empty again, since the
    // background names would otherwise appear twice.
    EXPECT_EQ(Check("1.0.2"), 1);
    EXPECT_EQ(Names(flow->GetMapListDataToDownload()), (std::vector<std::string>{"res/same.txt"}));
}

}  // namespace Flow8ExCheckResource_thread_test
