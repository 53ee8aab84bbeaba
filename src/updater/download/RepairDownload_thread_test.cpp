/*
 * Runs RepairDownload against a local server that hands out packs and can be told to fail, slow
 * down or drop a host. Tests build their records with ServedPacks::Pack, run
 * DownloadFileByMultiThread, then check the result code together with the records left in the
 * list, the request log or the staged files. Since a run shortens or empties the list, records
 * needed afterwards are copied out of it first.
 */
#include "updater/download/RepairDownload.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "support/updater/download/PackRecordsTestKit.h"
#include "updater/data/InstallJournal.h"
#include "updater/data/MD5.h"
#include "updater/download/Download.h"
#include "updater/download/UpdaterSettings.h"
#include "updater/flow/CodeDefine.h"

namespace RepairDownload_thread_test {

using namespace Quorvan::Update;
using Quorvan::Update::test::NumberedFiles;
using Quorvan::Update::test::ServedPacks;
using Records = std::vector<std::shared_ptr<MapFileData>>;

class RepairDownloadRun : public testing::Test {
protected:
    // The repair reads its pause from these same shared settings. With no pause, the three
    // attempts of a file follow each other at once.
    void SetUp() override { UpdaterSettings::Current().repairRetryPause = std::chrono::milliseconds(0); }

    ServedPacks packs;
    RepairDownload repair;
};

// Each file of a pack has its own byte range, so the Range header tells the files apart.
std::map<std::string, int> RequestsPerRange(const LocalUpdateServer& server) {
    std::map<std::string, int> out;
    for (const auto& request : server.Requests()) ++out[request.range];
    return out;
}

// The failure limit and the passes: files made bad by a wrong digest fail once per pass without a retry.
TEST_F(RepairDownloadRun, FailureLimitDecidesWhetherAnotherPassRuns) {
    struct Case {
        const char* name;
        int good;  // verified files, first in the list
        int bad;   // files whose listed digest never matches
        std::size_t left;
        int maxPerFile;  // requests of one file over the whole run
        std::size_t minRequests, maxRequests;
    };
    // Ten bad files reach the limit only after all were requested, so 10 files times 3 passes give
    // 30. With one good file and eleven bad, ten real failures must come before a record is
    // skipped: at least 11 requests with the good file, at most the whole list, 12.
    const Case cases[] = {
        {"ten bad files fail each of the three passes", 0, 10, 10, 3, 30, 30},
        {"eleven failures end the run after one pass", 1, 11, 11, 1, 11, 12},
        {"twelve bad files: the limit stops the requests", 0, 12, 12, 1, 10, 12},
        // Once ten have failed no thread starts another; at most the three others were already running.
        {"forty bad files: at most thirteen are requested", 0, 40, 40, 1, 10, 13},
    };
    int round = 0;
    // One repair object serves every case, so failures left from one must not leak into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = "/pack" + std::to_string(++round) + ".res";
        Records list = packs.Pack(path, NumberedFiles(c.good + c.bad));
        for (int i = c.good; i < c.good + c.bad; ++i) list[i]->Md5 = std::string(32, '0');
        const Records all = list;
        packs.server.ClearRequests();

        EXPECT_EQ(repair.DownloadFileByMultiThread(list), CodeDefine::RET_FAIL);
        EXPECT_EQ(list.size(), c.left);
        for (int i = 0; i < c.good; ++i) EXPECT_EQ(std::count(list.begin(), list.end(), all[i]), 0);
        const auto requests = packs.server.Requests();
        EXPECT_GE(requests.size(), c.minRequests);
        EXPECT_LE(requests.size(), c.maxRequests);
        for (const auto& [range, count] : RequestsPerRange(packs.server)) EXPECT_LE(count, c.maxPerFile) << range;
    }
}

// The server fails the first six requests: both files use up their three attempts in the first pass and
// verify in the second.
TEST_F(RepairDownloadRun, FilesThatVerifyInTheSecondPassAnswerSuccess) {
    const auto files = NumberedFiles(2);
    Records list = packs.Pack("/late.res", files);
    const Records all = list;
    LocalUpdateServer::Faults faults;
    faults.status = 500;
    faults.statusTimes = 6;
    packs.server.SetFaults("/late.res", faults);

    EXPECT_EQ(repair.DownloadFileByMultiThread(list), CodeDefine::RET_SUCCESS);
    EXPECT_TRUE(list.empty());
    // The first pass makes at most 2 x 3 = 6 requests, so it uses up the six faults whatever the
    // thread order; the second adds one per file: 6 + 2 = 8 in all, or 3 + 1 = 4 each.
    EXPECT_EQ(packs.server.Requests().size(), 8u);
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Verified beside its place; the installed file is the commit's to replace.
        EXPECT_EQ(updatepack::ReadFile(InstallJournal::StagePath(all[i]->LocalPath)), files[i].bytes);
        EXPECT_FALSE(std::filesystem::exists(all[i]->LocalPath));
        EXPECT_EQ(packs.RequestsOf("/late.res", *all[i]), 4u);
    }
}

TEST_F(RepairDownloadRun, OneByteFileIsAskedForAsASingleByteRange) {
    Records list = packs.Pack("/one.res", {{"a/", "x.bin", "Z"}});
    const auto record = list[0];
    ASSERT_EQ(repair.DownloadFileByMultiThread(list), CodeDefine::RET_SUCCESS);
    const auto requests = packs.server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // HTTP ranges include both ends, so one byte at offset n is bytes=n-n.
    EXPECT_EQ(requests[0].range,
              "bytes=" + std::to_string(record->ContentBegin()) + "-" + std::to_string(record->ContentBegin()));
    EXPECT_EQ(updatepack::ReadFile(InstallJournal::StagePath(record->LocalPath)), "Z");
}

// The version files are never fetched from a pack; only a local copy that already matches verifies.
TEST_F(RepairDownloadRun, VersionFilesAreNeverRequested) {
    struct Case {
        const char* name;
        const char* local;  // the local file's bytes, or none
        std::int32_t result;
    };
    const Case cases[] = {{"absent", nullptr, CodeDefine::RET_FAIL},
                          {"different", "old", CodeDefine::RET_FAIL},
                          {"matching", "remote list", CodeDefine::RET_SUCCESS}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Records list = packs.Pack("/version.res", {{"", "RemoteVersion.xml", "remote list"}});
        const auto record = list[0];
        // The case before may have left its local file, which would decide this one's digest.
        std::filesystem::remove(record->LocalPath);
        if (c.local) updatepack::WriteFile(record->LocalPath, c.local);
        packs.server.ClearRequests();
        EXPECT_EQ(repair.DownloadFileByMultiThread(list), c.result);
        EXPECT_TRUE(packs.server.Requests().empty());
    }
}

TEST_F(RepairDownloadRun, BackupHostsAreWalkedInOrder) {
    const auto files = NumberedFiles(1);
    const std::string pathB = std::string(LocalUpdateServer::kHostB) + "p.res";
    packs.Pack(pathB, files);
    Records list = packs.Pack(std::string(LocalUpdateServer::kHostA) + "p.res", files);
    // The first host now closes without an answer, so the walk must go on to the second. The
    // record's own address is on the first host.
    packs.server.SetHostEnabled(LocalUpdateServer::kHostA, false);
    Download::SetBackupCdn(std::vector<std::string>{LocalUpdateServer::kHostA, LocalUpdateServer::kHostB});
    const auto record = list[0];

    EXPECT_EQ(repair.DownloadFileByMultiThread(list), CodeDefine::RET_SUCCESS);
    EXPECT_EQ(updatepack::ReadFile(InstallJournal::StagePath(record->LocalPath)), files[0].bytes);
    // One request: the walk stops at the first host that succeeds.
    EXPECT_EQ(packs.RequestsOf(pathB, *record), 1u);
}

TEST_F(RepairDownloadRun, AbortFromAnotherThreadAnswersSkipByAbort) {
    const std::vector<updatepack::PackFile> files = {{"big/", "a.bin", std::string(200000, 'a')},
                                                     {"big/", "b.bin", std::string(200000, 'b')}};
    Records list = packs.Pack("/slow.res", files);
    LocalUpdateServer::Faults faults;
    // 20000 bytes per second make each 200000-byte file last about ten seconds, long enough for
    // the abort to meet a running transfer.
    faults.throttle = 20000;
    packs.server.SetFaults("/slow.res", faults);

    std::atomic<bool> called{false};
    std::thread stopper([&] {
        // Waits for the first request, so the abort does not come before the transfer.
        EXPECT_TRUE(ServedPacks::WaitFor([&] { return !packs.server.Requests().empty(); }));
        repair.AbortAll([&](bool success) { called = success; });
    });
    EXPECT_EQ(repair.DownloadFileByMultiThread(list), CodeDefine::RET_SKIP_BY_ABORT);
    // AbortAll calls back after it has stopped the transfers, so the run may return first; without
    // the join `called` could still be false.
    stopper.join();
    EXPECT_TRUE(called);
    EXPECT_EQ(list.size(), 2u);
    // No retry after the abort, and no second pass.
    EXPECT_LE(packs.server.Requests().size(), 2u);
}

TEST_F(RepairDownloadRun, NoListAnswersFailure) {
    Records none;
    EXPECT_EQ(repair.DownloadFileByMultiThread(none), CodeDefine::RET_FAIL);
    // The null is erased before the empty check, so this ends like an empty list.
    Records nulls = {nullptr};
    EXPECT_EQ(repair.DownloadFileByMultiThread(nulls), CodeDefine::RET_FAIL);
}

}  // namespace RepairDownload_thread_test
