#include "updater/download/BackDownload.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/updater/download/PackRecordsTestKit.h"
#include "support/updater/screens/BackDownloadTestKit.h"
#include "updater/flow/CodeDefine.h"
#include "updater/flow/UpdateManager.h"

namespace BackDownload_thread_test {

namespace fs = std::filesystem;
using namespace Quorvan::Update;
using Quorvan::Update::test::NumberedFiles;
using Quorvan::Update::test::ServedPacks;
using Records = std::vector<std::shared_ptr<MapFileData>>;

// What the finish callback was given, from the pool threads.
class Finished {
public:
    void Add(const std::string& path, bool success) {
        std::lock_guard guard(lock_);
        list_.push_back(path + (success ? " ok" : " failed"));
    }
    std::vector<std::string> List() const {
        std::lock_guard guard(lock_);
        return list_;
    }
    std::size_t Count() const { return List().size(); }
    void Clear() {
        std::lock_guard guard(lock_);
        list_.clear();
    }

private:
    mutable std::mutex lock_;
    std::vector<std::string> list_;
};

class BackDownloadPool : public testing::Test {
protected:
    void SetUp() override {
        BackDownload::InitPool(3, [this](const std::string& path, bool success, std::shared_ptr<void>) {
            finished.Add(path, success);
        });
    }
    void TearDown() override { BackDownload::ResetStatics(); }

    // Asks for a report of the record through a callback of its own, as the update manager does.
    static void WantReport(const std::shared_ptr<MapFileData>& record) {
        std::lock_guard guard(record->backgroundLock);
        record->DownloadCallBack = [](std::string, bool, std::shared_ptr<void>) {};
    }

    // A fresh pool and one record of `files` at `level`, served at `path`, that asks for a report.
    std::shared_ptr<MapFileData> FreshRecord(const std::string& path, const std::vector<updatepack::PackFile>& files,
                                             DataLevel level) {
        BackDownload::ResetStatics();
        finished.Clear();
        SetUp();
        const auto record = packs.Pack(path, files)[0];
        record->DataLevel = level;
        WantReport(record);
        return record;
    }

    ServedPacks packs;
    Finished finished;
};

// The work of one record.
class DownloadAction : public BackDownloadPool {};
// The pool's taking of work.
class ThreadMapDataPoolTaking : public BackDownloadPool {};

TEST_F(DownloadAction, FetchesIntoTheTargetThroughABakFile) {
    const auto files = NumberedFiles(3);
    Records records = packs.Pack("/base.res", files);
    // Appeared after the record was queued: the download replaces it.
    updatepack::WriteFile(records[2]->LocalPath, "stale");
    std::int64_t total = 0;
    for (const auto& record : records) {
        total += record->FileSize;
        BackDownload::AddDataToPool(record, DataLevel::Low);
    }
    ASSERT_TRUE(ServedPacks::WaitFor([&] { return BackDownload::TotalDownloadedSize() == total; }));
    ASSERT_TRUE(ServedPacks::WaitFor([] { return BackDownload::GetTakenCount(DataLevel::Low) == 0; }));
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(updatepack::ReadFile(records[i]->LocalPath), files[i].bytes);
        EXPECT_FALSE(fs::exists(records[i]->LocalPath + ".bak"));
        EXPECT_TRUE(records[i]->Downloaded);
    }
    EXPECT_EQ(BackDownload::GetDataCount(DataLevel::Low), 0);
    EXPECT_EQ(BackDownload::GetFailedCount(), 0);
    EXPECT_TRUE(finished.List().empty());  // no record asked for a report
}

// Failures that are not stops: a base resource is tried again three times and then kept as failed; other
// levels are reported at once and dropped.
TEST_F(BackDownloadPool, FailuresAreRetriedOnlyForBaseResources) {
    struct Case {
        const char* name;
        DataLevel level;
        bool badDigest;  // else the server answers 500
        std::size_t requests;
        std::int32_t failed;
    };
    const Case cases[] = {
        {"base resource with a wrong digest", DataLevel::Low, true, 4, 1},
        {"base resource the server refuses", DataLevel::Low, false, 4 * BackDownload::kAttempts, 1},
        {"scene resource with a wrong digest", DataLevel::CurScene, true, 1, 0},
        {"urgent resource the server refuses", DataLevel::High, false, BackDownload::kAttempts, 0},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = "/fail" + std::to_string(++round) + ".res";
        const auto record = FreshRecord(path, NumberedFiles(1), c.level);
        if (c.badDigest) record->Md5 = std::string(32, 'f');
        if (!c.badDigest) {
            LocalUpdateServer::Faults faults;
            faults.status = 500;
            packs.server.SetFaults(path, faults);
        }
        packs.server.ClearRequests();
        BackDownload::AddDataToPool(record, c.level);

        ASSERT_TRUE(ServedPacks::WaitFor([&] { return finished.Count() == 1; }));
        ASSERT_TRUE(ServedPacks::WaitFor([&] { return BackDownload::GetTakenCount(c.level) == 0; }));
        EXPECT_EQ(finished.List(), (std::vector<std::string>{record->LocalPath + " failed"}));
        EXPECT_EQ(packs.server.Requests().size(), c.requests);
        EXPECT_EQ(BackDownload::GetFailedCount(), c.failed);
        EXPECT_EQ(BackDownload::GetDataCount(c.level), 0);
        EXPECT_FALSE(record->Downloaded);
        EXPECT_FALSE(record->Downloading);
        EXPECT_FALSE(fs::exists(record->LocalPath));
        EXPECT_FALSE(fs::exists(record->LocalPath + ".bak"));
    }
}

// A pause stops the running file at its next chunk: a base resource waits in the retry queue and is
// fetched anew from its first content byte after the resume; a scene resource is reported failed.
TEST_F(BackDownloadPool, PausingALevelStopsItsRunningFile) {
    struct Case {
        const char* name;
        DataLevel level;
        bool requeued;
    };
    const Case cases[] = {{"base resources", DataLevel::Low, true}, {"current scene", DataLevel::CurScene, false}};
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = "/paused" + std::to_string(++round) + ".res";
        const std::vector<updatepack::PackFile> files = {{"big/", "a.bin", std::string(300000, 'a')}};
        const auto record = FreshRecord(path, files, c.level);
        LocalUpdateServer::Faults slow;
        slow.throttle = 20000;
        packs.server.SetFaults(path, slow);
        BackDownload::AddDataToPool(record, c.level);
        ASSERT_TRUE(ServedPacks::WaitFor(
            [&] { return BackDownload::IsDateLevelDownloading(c.level) && packs.RequestsOf(path, *record) == 1; }));

        BackDownload::PauseLevel(c.level);
        ASSERT_TRUE(ServedPacks::WaitFor([&] { return BackDownload::GetTakenCount(c.level) == 0; }));
        EXPECT_EQ(record->ErrorCode, CodeDefine::RET_SKIP_BY_ABORT);
        EXPECT_EQ(packs.RequestsOf(path, *record), 1u);
        EXPECT_FALSE(fs::exists(record->LocalPath + ".bak"));
        if (!c.requeued) {
            EXPECT_EQ(finished.List(), (std::vector<std::string>{record->LocalPath + " failed"}));
            EXPECT_EQ(BackDownload::GetDataCount(c.level), 0);
            continue;
        }
        EXPECT_TRUE(finished.List().empty());
        EXPECT_EQ(BackDownload::GetDataCount(DataLevel::Low), 1);
        EXPECT_TRUE(BackDownload::IsBaseResPaused());

        packs.server.SetFaults(path, {});
        BackDownload::ResumeLevel(DataLevel::Low);
        ASSERT_TRUE(ServedPacks::WaitFor([&] { return finished.Count() == 1; }));
        EXPECT_EQ(finished.List(), (std::vector<std::string>{record->LocalPath + " ok"}));
        EXPECT_EQ(packs.RequestsOf(path, *record), 2u);  // the same whole range again
        EXPECT_EQ(updatepack::ReadFile(record->LocalPath), files[0].bytes);
    }
}

TEST_F(ThreadMapDataPoolTaking, RecordsAlreadyTakenOrDoneAreSkipped) {
    const auto records = packs.Pack("/skip.res", NumberedFiles(3));
    records[0]->Downloaded = true;
    records[1]->Downloading = true;
    for (const auto& record : records) BackDownload::AddDataToPool(record, DataLevel::Low);
    ASSERT_TRUE(ServedPacks::WaitFor([&] { return BackDownload::TotalDownloadedSize() == records[2]->FileSize; }));
    ASSERT_TRUE(ServedPacks::WaitFor([] { return BackDownload::GetDataCount(DataLevel::Low) == 0; }));
    EXPECT_EQ(packs.RequestsOf("/skip.res", *records[0]), 0u);
    EXPECT_EQ(packs.RequestsOf("/skip.res", *records[1]), 0u);
    EXPECT_EQ(packs.RequestsOf("/skip.res", *records[2]), 1u);
}

// The ".bak" file is opened without following a link: a planted link cannot make the download write
// elsewhere.
TEST_F(DownloadAction, ALinkAtTheBakPathIsNotFollowed) {
    const auto record = packs.Pack("/link.res", NumberedFiles(1))[0];
    WantReport(record);
    const fs::path outside = packs.temp.Path() / "outside.txt";
    updatepack::WriteFile(outside, "keep");
    fs::create_directories(fs::path(record->LocalPath).parent_path());
    fs::create_symlink(outside, record->LocalPath + ".bak");
    record->DataLevel = DataLevel::High;
    BackDownload::AddDataToPool(record, DataLevel::High);
    ASSERT_TRUE(ServedPacks::WaitFor([&] { return finished.Count() == 1; }));
    EXPECT_EQ(updatepack::ReadFile(outside), "keep");
    EXPECT_FALSE(fs::exists(record->LocalPath));
}

TEST_F(BackDownloadPool, AfterAbortAllNothingIsQueuedOrServed) {
    bool called = false;
    BackDownload::AbortAll([&](bool success) { called = success; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(BackDownload::IsStopped());
    EXPECT_TRUE(BackDownload::IsPaused());
    const auto record = packs.Pack("/late.res", NumberedFiles(1))[0];
    BackDownload::AddDataToPool(record, DataLevel::High);
    BackDownload::ResumeAll();
    EXPECT_EQ(BackDownload::GetDataCount(DataLevel::High), 0);
    EXPECT_TRUE(BackDownload::IsPaused());
    EXPECT_TRUE(packs.server.Requests().empty());
}

// Through the update manager: the pool thread only queues the result, and the record's own callback runs
// on the main thread in the manager's frame step.
TEST(BackDownloadThroughManager, RecordCallbacksRunOnTheMainThread) {
    ServedPacks packs;
    UpdateManager manager;
    manager.Initialize((packs.Store() / "LocalVersion.xml").string(), "", "", packs.Store().string());
    manager.Update();
    manager.InitBackDownload(2);
    const auto record = packs.Pack("/main.res", NumberedFiles(1))[0];
    std::vector<std::thread::id> threads;
    {
        std::lock_guard guard(record->backgroundLock);
        record->DownloadCallBack = [&](std::string, bool success, std::shared_ptr<void>) {
            if (success) threads.push_back(std::this_thread::get_id());
        };
    }
    record->DataLevel = DataLevel::High;
    BackDownload::AddDataToPool(record, DataLevel::High);
    const bool done = ServedPacks::WaitFor([&] {
        manager.Update();
        return !threads.empty();
    });
    BackDownload::ResetStatics();
    ASSERT_TRUE(done);
    EXPECT_EQ(threads, (std::vector<std::thread::id>{std::this_thread::get_id()}));
    EXPECT_TRUE(record->Downloaded);
    EXPECT_FALSE(record->Downloading);
}

// Base resources that cannot be fetched (their packs are not served) keep the base set unfinished; after
// AbortAll a single-file request is answered at once instead of waiting in a stopped pool.
TEST(BackDownloadThroughManager, GivenUpFilesKeepTheBaseUnfinishedAndAbortAnswersAtOnce) {
    Quorvan::Update::test::MissingBaseResources kit;
    ASSERT_TRUE(kit.Check(false));
    UpdateManager& manager = UpdateManager::Instance();
    EXPECT_TRUE(manager.IsBaseResDownloadFinish());
    manager.InitBackDownload(2);
    manager.BackDownloadTotalData();
    const bool givenUp = ServedPacks::WaitFor([] { return BackDownload::GetFailedCount() == 4; });
    EXPECT_TRUE(givenUp);
    EXPECT_EQ(BackDownload::GetDataCount(DataLevel::Low), 0);
    EXPECT_FALSE(manager.IsBaseResDownloadFinish());

    BackDownload::AbortAll(nullptr);
    std::vector<std::string> answers;
    const std::string path = (kit.Store() / "s/a.txt").string();
    EXPECT_EQ(manager.DownloadResource(path, [&](std::string p, bool ok, std::shared_ptr<void>) {
        answers.push_back(p + (ok ? " ok" : " failed"));
    }, nullptr), 1);
    EXPECT_EQ(answers, (std::vector<std::string>{path + " failed"}));
    EXPECT_EQ(BackDownload::GetDataCount(DataLevel::High), 0);
    BackDownload::ResetStatics();
}

}  // namespace BackDownload_thread_test
