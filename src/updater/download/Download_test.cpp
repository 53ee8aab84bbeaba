#include "updater/download/Download.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <thread>
#include <vector>

#include "support/LocalGameServer.h"
#include "support/LocalUpdateServer.h"
#include "support/TempFolder.h"
#include "updatepack/UpdatePackWriter.h"
#include "support/updater/UpdaterTestLog.h"
#include "updater/download/UpdaterSettings.h"
#include "updater/flow/CodeDefine.h"
#include "support/WaitBounds.h"

namespace Download_test {

namespace fs = std::filesystem;
using Quorvan::Update::ByteRange;
using Quorvan::Update::CodeDefine;
using Quorvan::Update::Download;
using Quorvan::Update::FileDownload;
using Quorvan::Update::UpdaterSettings;
using Quorvan::Update::test::RecordedUpdateLog;
using Faults = LocalUpdateServer::Faults;

std::string Pattern(std::size_t size, int seed = 1) {
    std::string s(size, '\0');
    for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * 31 + static_cast<std::size_t>(seed)) % 253);
    return s;
}

class HttpDownloadTest : public testing::Test {
protected:
    void SetUp() override {
        // Short, so the stalled cases end quickly; scaled, so a loaded machine's slow answer is no stall.
        UpdaterSettings::Current().connectTimeout = testsupport::WaitBound(std::chrono::milliseconds(200));
        UpdaterSettings::Current().responseTimeout = testsupport::WaitBound(std::chrono::milliseconds(200));
        UpdaterSettings::Current().readTimeout = testsupport::WaitBound(std::chrono::milliseconds(200));
        UpdaterSettings::Current().pauseAfterTransfer = std::chrono::milliseconds(0);
        Download::ResetDownloadedSize();
        server.Serve("/f.bin", body);
        server.Serve("/cdnA/f.bin", body);
        server.Serve("/cdnB/f.bin", body);
        ASSERT_TRUE(server.Start());
    }

    // One transfer into a fresh file; answers the result and the file's bytes.
    std::pair<std::int32_t, std::string> Fetch(Download& d, const std::string& url, std::optional<ByteRange> range) {
        const std::string path = temp / "out.bin";
        std::FILE* file = std::fopen(path.c_str(), "wb");
        const std::int32_t result = d.HttpDownload(url, file, range);
        std::fclose(file);
        return {result, updatepack::ReadFile(path)};
    }

    engine::test::TempFolder temp;
    LocalUpdateServer server;
    const std::string body = Pattern(20000);
};

struct TransferCase {
    const char* name;
    std::string path;
    Faults faults;
    std::optional<ByteRange> range;
    std::int32_t result;
    std::string bytes;
    std::vector<std::string> rangesSent;  // one per request; "-" for no request at all
    std::string errorPart;
};

TEST_F(HttpDownloadTest, TransferCases) {
    Faults none;
    Faults shifted;
    shifted.shiftRange = 3;
    Faults redirect;
    redirect.redirect = true;
    Faults notFound;
    notFound.status = 404;
    Faults serverError;
    serverError.status = 500;
    Faults stall;
    stall.stallAfterHeaders = true;
    Faults wholeBody;
    wholeBody.ignoreRange = true;
    const std::vector<TransferCase> cases = {
        {"full GET", "/f.bin", none, std::nullopt, 1, body, {""}, ""},
        {"closed range", "/f.bin", none, ByteRange{100, 199}, 1, body.substr(100, 100), {"bytes=100-199"}, ""},
        {"one byte", "/f.bin", none, ByteRange{5, 5}, 1, body.substr(5, 1), {"bytes=5-5"}, ""},
        {"empty content", "/f.bin", none, ByteRange{50, 49}, 1, "", {}, ""},
        {"wrong content range", "/f.bin", shifted, ByteRange{100, 199}, -15, "", {"bytes=100-199"}, "Http status: 206"},
        {"whole body for a closed range", "/f.bin", wholeBody, ByteRange{100, 199}, -15, "", {"bytes=100-199"},
         "Http status: 200"},
        {"redirect", "/f.bin", redirect, std::nullopt, -15, "", {""}, "Http status: 302"},
        {"not found", "/f.bin", notFound, std::nullopt, -15, "", {""}, "Http status: 404"},
        {"server error", "/f.bin", serverError, std::nullopt, -15, "", {""}, "Http status: 500"},
        {"stall after headers", "/f.bin", stall, std::nullopt, -15, "", {""}, "timed out"},
    };
    for (const TransferCase& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetFaults(c.path, c.faults);
        server.ClearRequests();
        RecordedUpdateLog log;
        Download d;
        const auto [result, bytes] = Fetch(d, server.Url(c.path), c.range);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(bytes, c.bytes);
        std::vector<std::string> ranges;
        for (const auto& r : server.Requests()) {
            ranges.push_back(r.range);
            EXPECT_EQ(r.version, "HTTP/1.0");
        }
        EXPECT_EQ(ranges, c.rangesSent);
        if (!c.errorPart.empty()) {
            EXPECT_TRUE(log.Has('E', c.errorPart)) << c.errorPart;
        }
        if (c.result == 1) {
            EXPECT_EQ(d.DownloadedSize(), static_cast<std::int64_t>(c.bytes.size()));
        }
    }
}

TEST_F(HttpDownloadTest, BlackHoleConnectTimesOut) {
    auto hole = LocalGameServer::BlackHole();
    RecordedUpdateLog log;
    Download d;
    const auto [result, bytes] = Fetch(d, "http://127.0.0.1:" + std::to_string(hole->Port()) + "/f.bin", std::nullopt);
    EXPECT_EQ(result, CodeDefine::RET_FAIL_EXCEPTION_DOWNLOAD);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(log.Count('E'), 1u);
}

TEST_F(HttpDownloadTest, AbortBeforeATransferEndsItAfterItsFirstChunk) {
    Download d;
    bool called = false;
    d.Abort([&](bool ok) { called = ok; });
    EXPECT_TRUE(called);
    const auto [result, bytes] = Fetch(d, server.Url("/f.bin"), std::nullopt);
    EXPECT_EQ(result, CodeDefine::RET_SKIP_BY_ABORT);
    // The chunk that met the abort is counted, not written.
    EXPECT_TRUE(bytes.empty());
    EXPECT_GT(d.DownloadedSize(), 0);
    EXPECT_EQ(Download::MutiDownloadedSize.load(), d.DownloadedSize());
    // The flag is spent: the next transfer runs whole.
    EXPECT_EQ(Fetch(d, server.Url("/f.bin"), std::nullopt).first, 1);
}

TEST_F(HttpDownloadTest, AbortMidBodyKeepsThePartialFile) {
    Faults slow;
    slow.throttle = 20000;  // 2 000 bytes per 100 ms
    server.SetFaults("/f.bin", slow);
    UpdaterSettings::Current().readTimeout = testsupport::WaitBound();
    FileDownload d;
    const std::string path = temp / "partial.bin";
    std::int32_t result = 0;
    std::thread worker([&] { result = d.DownloadFile(path, server.Url("/f.bin"), false); });
    const auto deadline = std::chrono::steady_clock::now() + testsupport::WaitBound();
    while (d.DownloadedSize() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    d.Abort();
    worker.join();
    EXPECT_EQ(result, CodeDefine::RET_SKIP_BY_ABORT);
    const std::string kept = updatepack::ReadFile(path);
    EXPECT_GT(kept.size(), 0u);
    EXPECT_LT(kept.size(), body.size());
    EXPECT_EQ(kept, body.substr(0, kept.size()));
    EXPECT_GE(d.DownloadedSize(), static_cast<std::int64_t>(kept.size()));
    EXPECT_EQ(Download::MutiDownloadedSize.load(), d.DownloadedSize());
}

TEST_F(HttpDownloadTest, FileDownloadAttempts) {
    struct AttemptCase {
        const char* name;
        std::string partial;  // bytes on disk before; "<none>" for no file
        Faults faults;
        bool isContinue;
        std::int64_t targetLen;
        std::int32_t result;
        std::vector<std::string> ranges;
        bool identical;
    };
    Faults cut;
    cut.closeAfter = 5000;
    Faults alwaysShort;
    alwaysShort.closeAfter = 100;
    alwaysShort.closeFirstOnly = false;
    Faults whole;
    whole.ignoreRange = true;
    const auto size = static_cast<std::int64_t>(body.size());
    const std::vector<AttemptCase> cases = {
        {"cut connection resumed", "<none>", cut, true, size, 1, {"", "bytes=5000-"}, true},
        {"resume answered 200 restarts", "garbage!", whole, true, size, 1, {"bytes=8-"}, true},
        {"resume answered 416 fails and starts again", body + "x", Faults{}, true, size, 1,
         {"bytes=20001-", "bytes=0-"}, true},
        {"short body tried three times", "<none>", alwaysShort, false, size, -15, {"", "", ""}, false},
        {"present file of the target length", body, Faults{}, true, size, 1, {}, true},
        // An answer longer than the target stops at the target and starts the file again, each time.
        {"longer than the target", "<none>", Faults{}, true, size - 1000, 0, {"", "bytes=0-", "bytes=0-"}, false},
        {"resumed, longer than the target", body.substr(0, 3000), Faults{}, true, size - 1000, 0,
         {"bytes=3000-", "bytes=0-", "bytes=0-"}, false},
    };
    for (const AttemptCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = temp / "file.bin";
        fs::remove(path);
        if (c.partial != "<none>") updatepack::WriteFile(path, c.partial);
        server.SetFaults("/f.bin", c.faults);
        server.ClearRequests();
        RecordedUpdateLog log;
        FileDownload d;
        EXPECT_EQ(d.DownloadFileEx(path, c.targetLen, server.Url("/f.bin"), c.isContinue), c.result);
        std::vector<std::string> ranges;
        for (const auto& r : server.Requests()) ranges.push_back(r.range);
        EXPECT_EQ(ranges, c.ranges);
        if (c.identical) {
            EXPECT_EQ(updatepack::ReadFile(path), body);
        }
        if (!c.ranges.empty()) {
            EXPECT_TRUE(log.Has('W', "retry times: 3"));
        }
        if (c.result == 0) {
            // Stopped at the target: the progress, bytes on disk included, never passed it.
            std::string url;
            std::int64_t total = 0;
            std::int64_t downloaded = 0;
            d.GetCurDownInfo(url, total, downloaded);
            EXPECT_LE(downloaded, c.targetLen);
            EXPECT_EQ(fs::file_size(path), 0u);
        }
    }
}

// A file limit keeps the file at or below it, whatever the answer's length; bytes already in the file count.
TEST_F(HttpDownloadTest, AnswerPastTheFileLimitIsNotWritten) {
    struct LimitCase {
        const char* name;
        std::int64_t onDisk;  // bytes of `body` in the file before, resumed from there
        std::int64_t limit;
        bool passed;
    };
    const auto size = static_cast<std::int64_t>(body.size());
    const std::vector<LimitCase> cases = {
        {"fresh file", 0, 5000, true},
        {"resumed file", 3000, 5000, true},
        {"limit already reached", 5000, 5000, true},
        {"answer of the limit's length", 3000, size, false},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = temp / "limited.bin";
        updatepack::WriteFile(path, body.substr(0, static_cast<std::size_t>(c.onDisk)));
        RecordedUpdateLog log;
        Download d;
        std::FILE* file = std::fopen(path.c_str(), "r+b");
        ASSERT_NE(file, nullptr);
        std::fseek(file, 0, SEEK_END);
        const std::optional<ByteRange> range =
            c.onDisk > 0 ? std::optional(ByteRange{c.onDisk, std::nullopt}) : std::nullopt;
        EXPECT_EQ(d.HttpDownload(server.Url("/f.bin"), file, range, c.onDisk > 0, c.limit), 1);
        std::fclose(file);
        EXPECT_EQ(d.PassedLimit(), c.passed);
        const std::string kept = updatepack::ReadFile(path);
        EXPECT_LE(static_cast<std::int64_t>(kept.size()), c.limit);
        EXPECT_GE(static_cast<std::int64_t>(kept.size()), c.onDisk);
        EXPECT_EQ(kept, body.substr(0, kept.size()));
        EXPECT_EQ(d.DownloadedSize(), static_cast<std::int64_t>(kept.size()) - c.onDisk);
        if (!c.passed) {
            EXPECT_EQ(kept, body);
        }
        EXPECT_EQ(log.Count('E'), 0u);
    }
}

// A closed range answered with its Content-Range but the rest of the file after it, ended only by the
// close: nothing past the range's length is written, and the answer is refused.
TEST_F(HttpDownloadTest, AClosedRangeAnsweredPastItsEndIsRefused) {
    Faults overrun;
    overrun.overrunRange = true;
    server.SetFaults("/f.bin", overrun);
    RecordedUpdateLog log;
    Download d;
    const auto [result, bytes] = Fetch(d, server.Url("/f.bin"), ByteRange{100, 199});
    EXPECT_EQ(result, -15);
    EXPECT_TRUE(d.PassedLimit());
    EXPECT_LE(bytes.size(), 100u);
    EXPECT_EQ(bytes, body.substr(100, bytes.size()));
    EXPECT_TRUE(log.Has('E', "unexpected answer"));
    EXPECT_TRUE(log.Has('E', "Http status: 206"));
}

TEST_F(HttpDownloadTest, BackupWalk) {
    const std::string a = LocalUpdateServer::kHostA;
    const std::string b = LocalUpdateServer::kHostB;
    struct WalkCase {
        const char* name;
        std::optional<std::vector<std::string>> list;
        std::string path;
        bool hostAOff;
        bool abortFirst;
        std::int32_t result;
        std::vector<std::string> paths;
    };
    const std::vector<WalkCase> cases = {
        {"no list", std::nullopt, "/f.bin", false, false, 1, {"/f.bin"}},
        {"address without the first element", std::vector<std::string>{a, b}, "/f.bin", false, false, 1, {"/f.bin"}},
        {"first host answers", std::vector<std::string>{a, b}, "/cdnA/f.bin", false, false, 1, {"/cdnA/f.bin"}},
        {"first host off, second replaces it", std::vector<std::string>{a, b}, "/cdnA/f.bin", true, false, 1,
         {"/cdnA/f.bin", "/cdnA/f.bin", "/cdnA/f.bin", "/cdnB/f.bin"}},
        {"abort ends the walk", std::vector<std::string>{a, b}, "/cdnA/f.bin", false, true, -17, {"/cdnA/f.bin"}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        Download::SetBackupCdn(c.list);
        server.SetHostEnabled(a, !c.hostAOff);
        server.ClearRequests();
        const std::string path = temp / "walk.bin";
        fs::remove(path);
        RecordedUpdateLog log;
        FileDownload d;
        if (c.abortFirst) d.Abort();
        EXPECT_EQ(d.DownloadUseBackCdn(path, server.Url(c.path), static_cast<std::int64_t>(body.size()), true),
                  c.result);
        std::vector<std::string> paths;
        for (const auto& r : server.Requests()) paths.push_back(r.path);
        EXPECT_EQ(paths, c.paths);
        EXPECT_FALSE(d.Downloading.load());
        if (c.list && c.path.find(a) != std::string::npos) {
            EXPECT_TRUE(log.Has('E', "Use backup cdn: "));
        }
    }
}

TEST_F(HttpDownloadTest, RangesBeyondFourGiB) {
    constexpr std::int64_t kBase = 4LL * 1024 * 1024 * 1024 + 512LL * 1024 * 1024;  // 4.5 GiB
    constexpr std::int64_t kTail = 64 * 1024;
    const fs::path remote = temp.Path() / "sparse-remote.bin";
    {
        std::FILE* f = std::fopen(remote.c_str(), "wb");
        std::fclose(f);
    }
    fs::resize_file(remote, kBase + kTail);
    const std::string marker = Pattern(kTail, 7);
    {
        const int fd = ::open(remote.c_str(), O_WRONLY);
        ASSERT_EQ(::pwrite(fd, marker.data(), marker.size(), kBase), static_cast<ssize_t>(marker.size()));
        ::close(fd);
    }
    server.ServeFile("/big.bin", remote);
    Download d;
    const auto [result, bytes] = Fetch(d, server.Url("/big.bin"), ByteRange{kBase + 10, kBase + 1009});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(bytes, marker.substr(10, 1000));
    // A 4.5 GiB partial file resumes from its end.
    const fs::path local = temp.Path() / "sparse-local.bin";
    {
        std::FILE* f = std::fopen(local.c_str(), "wb");
        std::fclose(f);
    }
    fs::resize_file(local, kBase);
    server.ClearRequests();
    FileDownload file;
    EXPECT_EQ(file.DownloadFileEx(local.string(), kBase + kTail, server.Url("/big.bin"), true), 1);
    EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(local)), kBase + kTail);
    std::string tail(kTail, '\0');
    const int fd = ::open(local.c_str(), O_RDONLY);
    ASSERT_EQ(::pread(fd, tail.data(), tail.size(), kBase), static_cast<ssize_t>(kTail));
    ::close(fd);
    EXPECT_EQ(tail, marker);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].range, "bytes=" + std::to_string(kBase) + "-");
}

TEST(HttpDownloadBackupList, UseBackupCdnCases) {
    using List = std::vector<std::string>;
    const List empty;
    const List blankFirst{"", "/cdnB/"};
    const List hosts{"/cdnA/", "/cdnB/"};
    const std::vector<std::tuple<const char*, const List*, bool>> cases = {
        {"http://h/cdnA/x", nullptr, false},     {"http://h/cdnA/x", &empty, false},
        {"http://h/cdnA/x", &blankFirst, false}, {"http://h/other/x", &hosts, false},
        {"http://h/cdnA/x", &hosts, true},
    };
    for (const auto& [url, list, expected] : cases) EXPECT_EQ(Download::UseBackupCdn(url, list), expected) << url;
}

}  // namespace Download_test
