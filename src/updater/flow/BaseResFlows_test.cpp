#include "updater/flow/BaseResFlows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "updater/data/MD5.h"
#include "updatepack/UpdatePackWriter.h"

namespace BaseResFlows_test {

namespace fs = std::filesystem;
using namespace Quorvan::Update;

// The base-pack steps over packs written into a store, with a local version file there.
class BasePackStep : public testing::Test {
protected:
    void SetUp() override {
        shared->storeDir = Store().string();
        fs::create_directories(Store());
    }
    fs::path Store() const { return temp.Path() / "store"; }

    // A pack on disk (complete unless `cut`) and its base entry.
    void AddPack(const std::string& toVersion, const std::string& name, const std::string& content, std::size_t cut = 0) {
        const std::string pack = updatepack::PackBytes({{"res/", "same.txt", content}});
        updatepack::WriteFile(Store() / name, pack.substr(0, pack.size() - cut));
        VersionModel entry;
        entry.ToVersion = toVersion;
        entry.ResourceUrl = "http://127.0.0.1:1/" + name;
        entry.FileSize = std::to_string(pack.size());
        entry.Md5 = MD5::MD5Bytes(pack);
        data->VersionModelBaseList.push_back(entry);
    }

    std::shared_ptr<LocalVersionXml> Local(const std::string& base) {
        updatepack::WriteFile(Store() / "LocalVersion.xml", updatepack::LocalVersionXml("1.0", base, "0", "yes", "u"));
        auto local = std::make_shared<LocalVersionXml>();
        local->parseLocalVersionXml((Store() / "LocalVersion.xml").string());
        return local;
    }

    template <class Flow>
    std::int32_t Run(Flow& flow, const std::string& base) {
        flow.AttachShared(shared);
        flow.LocalXml.Store(Local(base));
        flow.CurrentRemoteData.Store(data);
        flow.OnEnter(nullptr);
        return flow.Work();
    }

    engine::test::TempFolder temp;
    std::shared_ptr<FlowShared> shared = std::make_shared<FlowShared>();
    std::shared_ptr<DataModel> data = std::make_shared<DataModel>();
};

TEST_F(BasePackStep, ReleaseUnpacksByVersionOrderSoAnOlderPackNeverOverwritesANewerOne) {
    AddPack("1.9", "b19.pack", "old");
    AddPack("1.10", "b110.pack", "new");
    Flow6ReleaseBaseRes flow;
    EXPECT_EQ(Run(flow, "1.10"), 1);
    EXPECT_EQ(updatepack::ReadFile(Store() / "res/same.txt"), "new");
    EXPECT_TRUE(fs::exists(Store() / "b19.pack"));   // older than the local base version: left alone
    EXPECT_FALSE(fs::exists(Store() / "b110.pack"));  // unpacked, recorded, deleted
    EXPECT_EQ(flow.LocalXml.Load()->BaseResVersion, "1.10");
}

TEST_F(BasePackStep, ReleaseSkipsIncompletePacksAndStopsAtAFailedUnpack) {
    AddPack("1", "partial.pack", "p", 5);
    Flow6ReleaseBaseRes flow;
    EXPECT_EQ(Run(flow, "0"), 1);
    EXPECT_TRUE(fs::exists(Store() / "partial.pack"));
    EXPECT_FALSE(fs::exists(Store() / "res/same.txt"));

    // A broken pack first, a good one after it: the run stops at the broken one and records nothing.
    data->VersionModelBaseList.clear();
    updatepack::WriteFile(Store() / "broken.pack", std::string(200, 'z'));
    VersionModel broken;
    broken.ToVersion = "1";
    broken.ResourceUrl = "http://127.0.0.1:1/broken.pack";
    broken.FileSize = "200";
    broken.Md5 = MD5::MD5Bytes(std::string(200, 'z'));
    data->VersionModelBaseList.push_back(broken);
    AddPack("2", "good.pack", "g");
    Flow6ReleaseBaseRes again;
    EXPECT_EQ(Run(again, "0"), -11);
    EXPECT_TRUE(fs::exists(Store() / "broken.pack"));
    EXPECT_TRUE(fs::exists(Store() / "good.pack"));
    EXPECT_EQ(again.LocalXml.Load()->BaseResVersion, "0");
}

TEST_F(BasePackStep, DownloadOfAPackWithoutANumericSizeRaisesAndAPackOnDiskIsNotAsked) {
    VersionModel entry;
    entry.ToVersion = "0";
    entry.ResourceUrl = "http://127.0.0.1:1/b.pack";
    entry.FileSize = "12MB";
    data->VersionModelBaseList.push_back(entry);
    Flow5DownloadBaseRes flow;
    EXPECT_THROW(Run(flow, "0"), std::runtime_error);

    // Complete on disk: no question (the pause would wait forever here) and no download.
    data->VersionModelBaseList.clear();
    AddPack("0", "done.pack", "d");
    Flow5DownloadBaseRes complete;
    EXPECT_EQ(Run(complete, "0"), 1);
    EXPECT_FALSE(complete.IsPausePending());

    // A base version other than "0" downloads nothing.
    fs::remove(Store() / "done.pack");
    Flow5DownloadBaseRes later;
    EXPECT_EQ(Run(later, "1.0"), 1);
    EXPECT_FALSE(fs::exists(Store() / "done.pack"));
}

// A complete pack that is not the published one (a byte changed in its header or its content) is never
// unpacked: the release fails with the digest code and deletes it; the download step fetches it again
// instead of keeping it because its size is right.
TEST_F(BasePackStep, APackWithTheWrongDigestIsDeletedNotUnpacked) {
    for (const bool inHeader : {true, false}) {
        SCOPED_TRACE(inHeader ? "header" : "content");
        data->VersionModelBaseList.clear();
        AddPack("0", "b.pack", "content of the base pack");
        std::string pack = updatepack::ReadFile(Store() / "b.pack");
        const std::size_t at = inHeader ? 5 : pack.size() - 3;
        pack[at] = static_cast<char>(pack[at] ^ 0x20);
        updatepack::WriteFile(Store() / "b.pack", pack);
        Flow6ReleaseBaseRes release;
        EXPECT_EQ(Run(release, "0"), -9);
        EXPECT_FALSE(fs::exists(Store() / "b.pack"));
        EXPECT_FALSE(fs::exists(Store() / "res/same.txt"));
        EXPECT_FALSE(fs::exists(Store() / "res/same.txt.updating"));
        EXPECT_EQ(release.LocalXml.Load()->BaseResVersion, "0");
    }
}

// On a fresh install (base version "0") a version file without a base entry for it is a failed update.
TEST_F(BasePackStep, AFreshInstallWithoutABasePackFails) {
    AddPack("1.0", "later.pack", "x");
    Flow5DownloadBaseRes flow;
    EXPECT_EQ(Run(flow, "0"), -14);
    EXPECT_FALSE(flow.IsPausePending());
}

}  // namespace BaseResFlows_test
