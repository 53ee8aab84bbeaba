/*
 * Fetches a whole HTTP body or a byte range into an open file with libcurl, and builds on that a
 * file download with resume, retries, a length check and backup hosts. DownloadUseBackCdn picks
 * the address, DownloadFileEx repeats attempts and judges the size on disk, DownloadFile opens and
 * positions the file, and HttpDownload runs the transfer. The callbacks of DownloadTransfer decide
 * piece by piece whether to go on, and leave flags from which HttpDownload derives its result
 * code. An abort is a flag that running transfers poll; HttpDownload clears the object's own flag
 * as it ends, while the process-wide one stays set until ResetStatics. The pause taken after a
 * transfer can follow either real time or a published game clock.
 */
#include "updater/download/Download.h"

#include <curl/curl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/console/StackTrace.h"
#include "engine/runtime/Time.h"
#include "net/CurlGlobal.h"
#include "updater/UpdaterServices.h"
#include "updater/download/UpdaterPause.h"
#include "updater/download/UpdaterSettings.h"
#include "updater/flow/CodeDefine.h"
#include "updater/flow/UpdateLog.h"

namespace Quorvan::Update {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The lock covers the other three fields. The byte counter MutiDownloadedSize is atomic and stays
// outside it, so body callbacks can add to it without waiting here.
struct DownloadShared {
    std::mutex lock;
    std::optional<std::vector<std::string>> backupCdn;
    std::int64_t sampleBytes = 0;
    double sampleSeconds = 0;
};

DownloadShared& DownloadStatics() {
    static DownloadShared shared;
    return shared;
}

// Linux limits a thread name to 16 bytes with its terminator. The zeroed buffer yields an empty
// name if the call fails.
std::string CurrentThreadName() {
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return name;
}

}  // namespace

// Each transfer copies these settings when it is built, so a change here reaches the next
// transfer, not the time-outs of one already running.
UpdaterSettings& UpdaterSettings::Current() {
    static UpdaterSettings settings;
    return settings;
}

// Assigns in place, so references handed out by Current() stay valid and see the defaults.
void UpdaterSettings::ResetStatics() { Current() = UpdaterSettings(); }

// Body bytes accepted by all transfers together. Bytes fetched again by a retry count again, so
// this measures traffic, not file progress.
std::atomic<std::int64_t> Download::MutiDownloadedSize{0};

// The state of one running transfer, shared with libcurl's callbacks.
struct DownloadTransfer {
    explicit DownloadTransfer(Download& d) : owner(d) {}
    Download& owner;
    CURL* easy = nullptr;
    std::FILE* out = nullptr;
    std::optional<ByteRange> range;
    bool isResume = false;
    // True when an abort was already pending as the transfer was set up; OnProgress then lets the
    // first piece arrive before it stops.
    bool abortBeforeStart = false;
    // Size of the whole file counted from byte 0, not of this body.
    std::optional<std::int64_t> fileLimit;
    // Where the body starts in the file, known once the answer is accepted (a restart moves it to 0).
    std::int64_t bodyStart = 0;
    // Tells an overlong answer from other stops, since libcurl reports the same write error for
    // each piece OnBody refuses.
    bool passedLimit = false;
    std::int64_t total = 0;
    bool statusChecked = false;
    bool statusOk = false;
    bool aborted = false;
    bool writeFailed = false;
    bool timedOut = false;
    std::string contentRange;
    SteadyClock::time_point started = SteadyClock::now();
    // Empty until the first header line or body piece arrives; OnProgress chooses its time-out by
    // that.
    std::optional<SteadyClock::time_point> lastByte;
    UpdaterSettings settings = UpdaterSettings::Current();

    // The most body the answer may bring: up to the file's limit, or a closed range's length.
    std::optional<std::int64_t> BodyLimit() const {
        // With a file limit of 1000 and a body starting at 600, 400 bytes may come. Without a file
        // limit, the range 100 to 199 allows 100, because both ends are included.
        if (fileLimit) return *fileLimit - bodyStart;
        if (range && range->end) return *range->end - range->begin + 1;
        return std::nullopt;
    }

    long Status() const {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    // Success is 200 for an unranged request, or 206 whose Content-Range matches the request; a resume
    // answered 200 starts the file again from byte 0.
    bool CheckStatus() {
        // The verdict is reached once and kept. A second pass could truncate the file again after
        // body bytes have been written to it.
        if (statusChecked) return statusOk;
        statusChecked = true;
        const long status = Status();
        if (!range) {
            statusOk = status == 200;
        } else if (status == 206) {
            // A 206 without a readable Content-Range keeps -1 here, which matches no range that
            // begins at 0 or later, so it is refused.
            std::int64_t first = -1;
            std::int64_t last = -1;
            long long a = 0;
            long long b = 0;
            if (std::sscanf(contentRange.c_str(), "bytes %lld-%lld", &a, &b) == 2) {
                first = a;
                last = b;
            }
            // "bytes 100-199/1000" gives 100 and 199. An open range has no end to compare, so only
            // its first byte is checked.
            statusOk = first == range->begin && (!range->end || last == *range->end);
        } else if (status == 200 && isResume) {
            // ftruncate does not move the file position, so the seek is needed too; otherwise the
            // new body would land at the old offset behind a hole. This runs before the first
            // write of the body.
            statusOk = ::ftruncate(fileno(out), 0) == 0 && std::fseek(out, 0, SEEK_SET) == 0;
        } else {
            statusOk = false;
        }
        // Read after a possible restart: a resume at 600 gives 600 for a 206 and 0 for a 200, and
        // BodyLimit follows from that.
        if (statusOk) bodyStart = static_cast<std::int64_t>(std::ftell(out));
        return statusOk;
    }

    // libcurl passes one header line per call, without a terminating zero, so the length must be
    // used. Returning anything but that length would end the transfer.
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<DownloadTransfer*>(user);
        const std::size_t n = size * count;
        std::string line(data, n);
        t->lastByte = SteadyClock::now();
        // A status line opens a new header block, so a range remembered from an earlier block must
        // not count for this one.
        if (line.rfind("HTTP/", 0) == 0) t->contentRange.clear();
        constexpr const char kKey[] = "content-range:";
        // sizeof includes the terminating zero, hence the "- 1" below. The name is lowered before
        // comparing because header names ignore case.
        if (line.size() > sizeof kKey) {
            std::string head = line.substr(0, sizeof kKey - 1);
            for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (head == kKey) {
                std::size_t from = sizeof kKey - 1;
                while (from < line.size() && line[from] == ' ') ++from;
                t->contentRange = line.substr(from);
            }
        }
        return n;
    }

    // Returning 0 for a non-empty piece makes libcurl stop with a write error. The order matters:
    // the status is judged first because it sets bodyStart, which the limit needs, and both come
    // before anything is counted or written.
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<DownloadTransfer*>(user);
        const std::size_t n = size * count;
        t->lastByte = SteadyClock::now();
        if (!t->CheckStatus()) return 0;  // a wrong answer's body is never written
        // A piece that crosses the limit is dropped whole: with 900 of 1000 bytes received, a
        // piece of 200 leaves the file at 900.
        if (const auto limit = t->BodyLimit(); limit && t->total + static_cast<std::int64_t>(n) > *limit) {
            // Bytes past the declared size or the range asked for are never written: an endless answer
            // cannot fill the disk.
            t->passedLimit = true;
            return 0;
        }
        // Counted before the abort check, so a piece dropped by an abort is still in the totals.
        t->total += static_cast<std::int64_t>(n);
        t->owner.downloadedSize_ = t->total;
        Download::MutiDownloadedSize += static_cast<std::int64_t>(n);
        if (t->owner.AbortRequested()) {
            UpdateLog::WARN_LOG("abort download : " + CurrentThreadName());
            t->aborted = true;
            return 0;
        }
        if (std::fwrite(data, 1, n, t->out) != n) {
            t->writeFailed = true;
            return 0;
        }
        return n;
    }

    // libcurl also calls this while no data arrives, so aborts and time-outs are noticed on a
    // silent connection. A non-zero return ends the transfer.
    static int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        auto* t = static_cast<DownloadTransfer*>(user);
        // An abort sent before this transfer began ends it after its first chunk, in the write step.
        if (t->owner.AbortRequested() && (!t->abortBeforeStart || t->total > 0)) {
            t->aborted = true;
            return 1;
        }
        // Each header line or body piece restarts the read time-out, so a slow but steady transfer
        // has no limit on its total time.
        const auto now = SteadyClock::now();
        if (!t->lastByte) {
            // libcurl ends a connect that takes too long; past it the answer has its own time-out.
            if (now - t->started > t->settings.connectTimeout + t->settings.responseTimeout) {
                t->timedOut = true;
                return 1;
            }
        } else if (now - *t->lastByte > t->settings.readTimeout) {
            t->timedOut = true;
            return 1;
        }
        return 0;
    }
};

// Makes one attempt and blocks until it ends. The caller opens the file, sets its position to
// where the body belongs and closes it afterwards; a range's end is inclusive.
std::int32_t Download::HttpDownload(const std::string& url, std::FILE* outFile, std::optional<ByteRange> range,
                                    bool isResume, std::optional<std::int64_t> fileLimit) {
    RegisterUpdaterStatics();
    SetDownloadUrl(url);
    downloadedSize_ = 0;
    passedLimit_ = false;
    std::int32_t result = CodeDefine::RET_FAIL_EXCEPTION_DOWNLOAD;
    // With inclusive ends, a content of 0 bytes at offset 100 is the range 100 to 99.
    if (range && range->end && *range->end < range->begin) {
        // An empty content: nothing to fetch.
        result = CodeDefine::RET_SUCCESS;
    } else if (outFile == nullptr) {
        UpdateLog::ERROR_LOG("HttpDownload： no file for " + url);
    } else {
        InitCurlOnce();
        std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), &curl_easy_cleanup);
        DownloadTransfer transfer(*this);
        transfer.easy = easy.get();
        transfer.out = outFile;
        transfer.range = range;
        transfer.isResume = isResume;
        transfer.fileLimit = fileLimit;
        // Sampled before the transfer starts, so OnProgress can tell an abort that was already
        // waiting from one sent during the transfer.
        transfer.abortBeforeStart = AbortRequested();
        CURL* e = easy.get();
        const bool https = url.rfind("https://", 0) == 0;
        // A header name with nothing after the colon tells libcurl to leave that header out.
        curl_slist* headers = curl_slist_append(nullptr, "Expect:");
        if (https) headers = curl_slist_append(headers, "Content-Type: application/x-www-form-urlencoded");
        curl_easy_setopt(e, CURLOPT_URL, url.c_str());
        // Addresses come from the version file: only the web's protocols are fetched, never a local file.
#if LIBCURL_VERSION_NUM >= 0x075500
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
#else
        curl_easy_setopt(e, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
        curl_easy_setopt(e, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0);
        // The star matches all hosts, so proxies set in the environment are not used either.
        curl_easy_setopt(e, CURLOPT_NOPROXY, "*");
        // A redirect is not followed; its 3xx status then fails CheckStatus and its body is not
        // written.
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(e, CURLOPT_USERAGENT,
                         https ? "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.2; SV1; .NET CLR 1.1.4322; .NET CLR "
                                 "2.0.50727)"
                               : "Mozilla/5.0 (Windows NT 5.1; rv:19.0) Gecko/20100101 Firefox/19.0");
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps libcurl from using signals for its time-outs, which does not work in a program
        // with several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(transfer.settings.connectTimeout.count()));
        // Asks for the largest piece OnBody gets at once, and so sets how finely limits and aborts
        // are checked during the body.
        curl_easy_setopt(e, CURLOPT_BUFFERSIZE, static_cast<long>(transfer.settings.chunkSize));
        std::string rangeText;
        // The range 100 to 199 becomes "100-199", and an open one from 600 becomes "600-".
        if (range) {
            rangeText = std::to_string(range->begin) + "-" + (range->end ? std::to_string(*range->end) : "");
            curl_easy_setopt(e, CURLOPT_RANGE, rangeText.c_str());
        }
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &DownloadTransfer::OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &transfer);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &DownloadTransfer::OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &transfer);
        // The progress callback is off by default. Without this line OnProgress would not run, and
        // neither its time-outs nor aborts on an idle connection would work.
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &DownloadTransfer::OnProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, &transfer);
        const CURLcode code = curl_easy_perform(e);
        // The list must outlive the transfer, because libcurl keeps only a pointer to it.
        curl_slist_free_all(headers);
        // Empties the stream's buffer before the size can be changed below, since ftruncate works
        // on the descriptor and does not see buffered bytes.
        std::fflush(outFile);
        const long status = transfer.Status();
        passedLimit_ = transfer.passedLimit;
        // Tested first because an abort also makes libcurl return an error, which would otherwise
        // be reported as a failed download.
        if (transfer.aborted) {
            result = CodeDefine::RET_SKIP_BY_ABORT;
        } else if ((transfer.passedLimit && fileLimit) || (code == CURLE_OK && transfer.CheckStatus())) {
            // Passing a file limit counts as success here although libcurl reports an error;
            // DownloadFileEx then sees PassedLimit and starts the file again. A body that passes
            // only its range's length is a failure. The CheckStatus in the condition covers an
            // empty body, for which OnBody was not called.
            result = CodeDefine::RET_SUCCESS;
        } else {
            // Status 416 means the range cannot be served. Once the file is cut to 0, a continuing
            // attempt asks for "0-".
            if (status == 416 && isResume) {
                // The server cannot continue this file: start it again on the next attempt.
                ::ftruncate(fileno(outFile), 0);
                std::fseek(outFile, 0, SEEK_SET);
            }
            // The specific causes come first, since libcurl would name them only as a callback
            // abort or a write error. Its own text is used when it failed before any status was
            // judged.
            std::string message = transfer.timedOut ? std::string("transfer timed out")
                                  : transfer.writeFailed ? std::string("cannot write the file")
                                  : code != CURLE_OK && !transfer.statusChecked ? std::string(curl_easy_strerror(code))
                                                                                 : std::string("unexpected answer");
            if (status > 0) message += "\nHttp status: " + std::to_string(status);
            UpdateLog::ERROR_LOG("Download " + message + "\n" + engine::StackTrace::Format(engine::StackTrace::Capture()));
            result = CodeDefine::RET_FAIL_EXCEPTION_DOWNLOAD;
        }
    }
    {
        // An abort that arrives after the last byte still turns a success into a skip. Clearing
        // the flag under the same lock makes one Abort end one HttpDownload; an Abort sent between
        // transfers waits for the next one.
        std::lock_guard guard(m_locker);
        if (_isAbortOption || AllAborted()) result = CodeDefine::RET_SKIP_BY_ABORT;
        _isAbortOption = false;
    }
    if (MapFileData) MapFileData->ErrorCode = result;
    return result;
}

// Only raises the flag. The callback runs at once on the calling thread, possibly while the
// transfer is still going, and outside the lock, so it may call back into this object.
void Download::Abort(const AbortFinishCallback& callback) {
    {
        std::lock_guard guard(m_locker);
        _isAbortOption = true;
    }
    if (callback) callback(true);
}

// Takes m_locker itself, which is why HttpDownload reads the flag directly where it already holds
// that lock.
bool Download::AbortRequested() const {
    if (AllAborted()) return true;
    std::lock_guard guard(m_locker);
    return _isAbortOption;
}

namespace download_detail {
std::atomic<bool>& AllAbortedFlag() {
    static std::atomic<bool> flag{false};
    return flag;
}
}  // namespace download_detail

// Until ResetStatics runs, each HttpDownload of any object ends with RET_SKIP_BY_ABORT.
void Download::AbortAll() { download_detail::AllAbortedFlag() = true; }

bool Download::AllAborted() { return download_detail::AllAbortedFlag().load(); }

std::string Download::DownloadUrl() const {
    std::lock_guard guard(m_locker);
    return downloadUrl_;
}

void Download::SetDownloadUrl(const std::string& url) {
    std::lock_guard guard(m_locker);
    downloadUrl_ = url;
}

// The list applies only to addresses that contain its first entry. An empty first entry is ruled
// out because an empty text is found in any address.
bool Download::UseBackupCdn(const std::string& url, const std::vector<std::string>* list) {
    return list != nullptr && !list->empty() && !list->front().empty() && url.find(list->front()) != std::string::npos;
}

void Download::SetBackupCdn(std::optional<std::vector<std::string>> list) {
    RegisterUpdaterStatics();
    std::lock_guard guard(DownloadStatics().lock);
    DownloadStatics().backupCdn = std::move(list);
}

std::string Download::WithBackupHost(const std::string& url, const std::string& first, const std::string& host) {
    std::string address = url;
    // An empty search text would match at each position and the loop would not end.
    if (first.empty()) return address;
    // The search goes on behind the inserted host. Replacing "cdn" by "cdn2" would otherwise find
    // "cdn" again inside the new text and never finish.
    for (std::size_t at = address.find(first); at != std::string::npos; at = address.find(first, at + host.size())) {
        address.replace(at, first.size(), host);
    }
    return address;
}

// Returns a copy, so a caller can walk the list while SetBackupCdn replaces it.
std::optional<std::vector<std::string>> Download::BackupCdn() {
    std::lock_guard guard(DownloadStatics().lock);
    return DownloadStatics().backupCdn;
}

// The zero sample makes the next GetDownloadSpeed answer 0 and only take a new starting point.
void Download::ResetDownloadedSize() {
    MutiDownloadedSize = 0;
    std::lock_guard guard(DownloadStatics().lock);
    DownloadStatics().sampleBytes = 0;
    DownloadStatics().sampleSeconds = engine::Time::RealSinceStartupPrecise();
}

// Gives the average since the previous call, not since the start. Each call moves the shared
// sample, so several callers shorten one another's interval.
std::int32_t Download::GetDownloadSpeed() {
    const std::int64_t bytes = MutiDownloadedSize.load();
    const double now = engine::Time::RealSinceStartupPrecise();
    std::lock_guard guard(DownloadStatics().lock);
    DownloadShared& s = DownloadStatics();
    std::int32_t speed = 0;
    if (s.sampleBytes != 0) {
        // 2,097,152 bytes in 4000 ms are 2048 KB, and 2048 * 1000 / 4000 reads as 512 KB per
        // second. An interval under 1 ms leaves the speed at 0 instead of dividing by zero.
        const auto ms = static_cast<std::int64_t>((now - s.sampleSeconds) * 1000.0);
        // Kilobytes times 1000 over milliseconds: a rate below 1 KB/ms does not read as 0.
        if (ms > 0) speed = static_cast<std::int32_t>((bytes - s.sampleBytes) / 1024 * 1000 / ms);
    }
    s.sampleBytes = bytes;
    s.sampleSeconds = now;
    return speed;
}

void Download::ResetStatics() {
    MutiDownloadedSize = 0;
    download_detail::AllAbortedFlag() = false;
    std::lock_guard guard(DownloadStatics().lock);
    DownloadStatics().backupCdn.reset();
    DownloadStatics().sampleBytes = 0;
    DownloadStatics().sampleSeconds = 0;
}

// Makes one attempt. It continues behind the bytes on disk when asked to and the file exists, and
// otherwise starts an empty file.
std::int32_t FileDownload::DownloadFile(const std::string& savePath, const std::string& url, bool isContinue,
                                        std::optional<std::int64_t> declaredSize) {
    UpdateLog::INFO_LOG(TAG + "DownloadFile(string savePath, string url, bool isContinue): " + savePath + "," + url +
                        "," + (isContinue ? "True" : "False"));
    ExistFileSize = 0;
    std::int32_t result = CodeDefine::RET_FAIL;
    std::error_code ec;
    std::FILE* file = nullptr;
    std::optional<ByteRange> range;
    bool resume = false;
    if (isContinue && std::filesystem::exists(savePath, ec)) {
        // This mode keeps the bytes already there and still allows HttpDownload to cut the file
        // and seek to its start.
        file = std::fopen(savePath.c_str(), "r+b");
        if (file != nullptr && std::fseek(file, 0, SEEK_END) == 0) {
            ExistFileSize = static_cast<std::int64_t>(std::ftell(file));
            // With 600 bytes on disk the request is "600-". An existing empty file gives "0-" and
            // still counts as a resume, so both a 206 from 0 and a plain 200 are accepted.
            range = ByteRange{ExistFileSize.load(), std::nullopt};
            resume = true;
        }
    } else {
        file = std::fopen(savePath.c_str(), "wb");
    }
    if (file == nullptr) {
        const std::runtime_error failure("cannot open " + savePath);
        UpdateLog::ERROR_LOG(TAG + failure.what());
        UpdateLog::EXCEPTION_LOG(failure);
        return result;
    }
    result = HttpDownload(url, file, range, resume, declaredSize);
    std::fclose(file);
    // The file is closed before the pause. The pause also follows failed transfers, so it spaces
    // the retries of DownloadFileEx.
    UpdaterPause::Wait(UpdaterSettings::Current().pauseAfterTransfer);
    return result;
}

// A targetLen below 1 means the size is unknown: the first successful attempt is then accepted
// without a length check.
std::int32_t FileDownload::DownloadFileEx(const std::string& savePath, std::int64_t targetLen, const std::string& url,
                                          bool isContinue) {
    ExistFileSize = 0;
    std::error_code ec;
    // A file that is missing or cannot be measured gives -1, which equals no real length.
    auto sizeOnDisk = [&]() -> std::int64_t {
        const auto size = std::filesystem::file_size(savePath, ec);
        return ec ? -1 : static_cast<std::int64_t>(size);
    };
    // A file that already has the full length is taken as done without a request; only its size is
    // compared, not its content.
    if (targetLen != 0 && sizeOnDisk() == targetLen) {
        ExistFileSize = targetLen;
        return CodeDefine::RET_SUCCESS;
    }
    std::int32_t result = CodeDefine::RET_FAIL;
    for (int attempt = kAttempts; attempt >= 1; --attempt) {
        UpdateLog::WARN_LOG("retry times: " + std::to_string(attempt));
        result = DownloadFile(savePath, url, isContinue, targetLen < 1 ? std::nullopt : std::optional(targetLen));
        UpdateLog::WARN_LOG("download ret: " + std::to_string(result));
        // An abort is final, while other failures use up the remaining attempts.
        if (result == CodeDefine::RET_SKIP_BY_ABORT) return result;
        if (result <= 0) continue;
        if (targetLen < 1) return result;
        const std::int64_t size = sizeOnDisk();
        // The size alone is not enough, because the piece that passed the limit was not written:
        // the disk may hold 900 of 1000 bytes after an overlong answer.
        const bool tooLong = PassedLimit() || size > targetLen;
        if (!tooLong && size == targetLen) return result;
        if (tooLong) {
            // More bytes than the file has: start it again rather than keep a wrong file.
            std::filesystem::resize_file(savePath, 0, ec);
        }
        // A wrong length turns the success code into 0, so after the last attempt
        // DownloadUseBackCdn still moves on to its next host. A file that is merely short keeps
        // its bytes, and a continuing attempt goes on from them.
        result = 0;
    }
    return result;
}

// Walks the hosts from the front until one succeeds or an abort comes. The first host replaces
// itself, so the original address is tried first; each host gets the full set of attempts in
// DownloadFileEx.
std::int32_t FileDownload::DownloadUseBackCdn(const std::string& savePath, const std::string& url,
                                              std::int64_t targetLen, bool isContinue) {
    Downloading = true;
    SetDownloadUrl(url);
    TotalSize = targetLen;
    ExistFileSize = 0;
    std::int32_t result = CodeDefine::RET_FAIL;
    const auto list = BackupCdn();
    if (UseBackupCdn(url, list ? &*list : nullptr)) {
        const std::string& first = list->front();
        for (const std::string& host : *list) {
            const std::string address = WithBackupHost(url, first, host);
            UpdateLog::ERROR_LOG("Use backup cdn: " + address);
            result = DownloadFileEx(savePath, targetLen, address, isContinue);
            if (result == CodeDefine::RET_SKIP_BY_ABORT || result > 0) break;
        }
    } else {
        result = DownloadFileEx(savePath, targetLen, url, isContinue);
    }
    Downloading = false;
    return result;
}

void FileDownload::GetCurDownInfo(std::string& url, std::int64_t& total, std::int64_t& downloaded) const {
    url = DownloadUrl();
    total = TotalSize;
    // A resume at 600 that has received 150 bytes reports 750.
    downloaded = DownloadedSize() + ExistFileSize;
}

}  // namespace Quorvan::Update

// ---- UpdaterPause ----

namespace Quorvan::Update {

std::atomic<bool> UpdaterPause::onGameTime_{false};
std::atomic<double> UpdaterPause::gameSeconds_{0};
// Counts waits on the game clock only; waits on real time do not appear here.
std::atomic<int> UpdaterPause::waiting_{0};

// Returns at once for a length of 0 or less. Without a stop condition a real-time wait is a single
// sleep; with one, the condition is asked about once per millisecond.
void UpdaterPause::Wait(std::chrono::milliseconds length, const std::function<bool()>& stop) {
    if (length.count() <= 0) return;
    if (!onGameTime_.load()) {
        if (!stop) {
            std::this_thread::sleep_for(length);
            return;
        }
        const auto end = std::chrono::steady_clock::now() + length;
        while (!stop() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return;
    }
    // The start is read before the pause counts as waiting: whoever sees it waiting and then moves the game
    // clock moves it past this start, never before it.
    const double gameStart = gameSeconds_.load();
    // The destructor lowers the count on each way out, including an exception from the stop
    // condition.
    struct Waiting {
        Waiting() { ++waiting_; }
        ~Waiting() { --waiting_; }
    } counted;
    const double seconds = std::chrono::duration<double>(length).count();
    // The real-time end bounds the wait when the game clock stands still. A 500 ms pause begun at
    // game second 10.0 ends when the clock reaches 10.5 or after 500 ms of real time, whichever is
    // first.
    const auto realEnd = std::chrono::steady_clock::now() + length;
    while (!(stop && stop()) && gameSeconds_.load() - gameStart < seconds && std::chrono::steady_clock::now() < realEnd) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// A wait chooses its clock once, at its start, so switching affects only waits that begin later.
void UpdaterPause::UseGameTime(bool on) { onGameTime_.store(on); }

bool UpdaterPause::OnGameTime() { return onGameTime_.load(); }

void UpdaterPause::PublishGameTime(double seconds) { gameSeconds_.store(seconds); }

bool UpdaterPause::WaitingOnGameTime() { return waiting_.load() > 0; }

// The waiting count is left alone: waits still running will lower it themselves, and a reset to 0
// would let it fall below zero.
void UpdaterPause::ResetStatics() {
    onGameTime_.store(false);
    gameSeconds_.store(0);
}

}  // namespace Quorvan::Update
