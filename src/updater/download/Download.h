#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "updater/data/MapFileData.h"
#include "updater/data/UpdateCallbacks.h"

namespace Quorvan::Update {

// An inclusive byte range; no `end` asks for everything from `begin` on (used for a resume).
struct ByteRange {
    std::int64_t begin = 0;
    std::optional<std::int64_t> end;
};

// One HTTP GET of one address on the calling thread, optionally for a byte range, written into an open
// file, counted for progress and abortable from another thread.
class Download {
public:
    virtual ~Download() = default;

    // 1, -15 or -17. `outFile` is positioned where the bytes go. A closed range whose end lies below its
    // start (an empty file) makes no request and answers 1. A resume (`isResume`, an open range) answered
    // 200 restarts the file from byte 0; answered 416 it truncates the file and fails. With `fileLimit`, the
    // answer may fill the file up to that offset: a chunk that would pass it is not written, the transfer
    // stops there and answers 1 with PassedLimit() set, leaving the length's verdict to the caller. An
    // answer to a closed range that runs past the range's length is an unexpected answer (-15), and nothing
    // past the range's end is written.
    std::int32_t HttpDownload(const std::string& url, std::FILE* outFile, std::optional<ByteRange> range,
                              bool isResume = false, std::optional<std::int64_t> fileLimit = std::nullopt);
    // Whether the last HttpDownload stopped because its answer ran past `fileLimit` or its closed range.
    bool PassedLimit() const { return passedLimit_; }

    // Sets the abort flag under the object's lock; the running transfer ends at its next progress check or
    // chunk, and a transfer started later ends after its first chunk.
    virtual void Abort(const AbortFinishCallback& callback = nullptr);

    static bool UseBackupCdn(const std::string& url, const std::vector<std::string>* list);
    // `url` with every occurrence of the backup list's first host replaced by `host`.
    static std::string WithBackupHost(const std::string& url, const std::string& first, const std::string& host);
    static void ResetDownloadedSize();
    // Kilobytes per second since the previous call; 0 on the first call.
    static std::int32_t GetDownloadSpeed();

    std::int64_t DownloadedSize() const { return downloadedSize_.load(); }
    std::string DownloadUrl() const;
    std::shared_ptr<MapFileDataRecord> MapFileData;

    static std::atomic<std::int64_t> MutiDownloadedSize;
    static void SetBackupCdn(std::optional<std::vector<std::string>> list);
    static std::optional<std::vector<std::string>> BackupCdn();
    static void ResetStatics();
    // Ends every transfer of the process, running or started later, until the statics are reset: the
    // app's quit must not wait for a version or map file to arrive in full.
    static void AbortAll();
    static bool AllAborted();

    bool AbortRequested() const;

protected:
    void SetDownloadUrl(const std::string& url);

private:
    friend struct DownloadTransfer;
    mutable std::mutex m_locker;
    bool _isAbortOption = false;
    bool passedLimit_ = false;
    std::atomic<std::int64_t> downloadedSize_{0};
    std::string downloadUrl_;
};

// The flows' file download: resume of a partial file, three attempts with a size check and a walk over the
// backup hosts.
class FileDownload : public Download {
public:
    static constexpr int kAttempts = 3;

    std::int32_t DownloadUseBackCdn(const std::string& savePath, const std::string& url, std::int64_t targetLen,
                                    bool isContinue);
    std::int32_t DownloadFileEx(const std::string& savePath, std::int64_t targetLen, const std::string& url,
                                bool isContinue);
    // `declaredSize` bounds the file: an answer that would make it longer stops there (PassedLimit()).
    std::int32_t DownloadFile(const std::string& savePath, const std::string& url, bool isContinue,
                              std::optional<std::int64_t> declaredSize = std::nullopt);
    void GetCurDownInfo(std::string& url, std::int64_t& total, std::int64_t& downloaded) const;

    std::atomic<std::int64_t> TotalSize{0};
    std::atomic<std::int64_t> ExistFileSize{0};
    std::atomic<bool> Downloading{false};

    const std::string TAG = "FileDownload ";
};

}  // namespace Quorvan::Update
