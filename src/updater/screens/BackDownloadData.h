#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "updater/data/VersionFiles.h"

// The resumable download of one pack file: where it comes from, where it goes and how much of it is on
// disk. Nothing in the client uses it yet. Sizes in bytes, 64-bit.
class BackDownloadData {
public:
    // The file's facts as last looked up.
    struct FileInfo {
        std::int64_t length = 0;
    };

    // False when the model's size is not a decimal integer or its address names no usable file.
    bool Init(const std::string& storePath, const Quorvan::Update::VersionModel& model);
    // Looks the file up again; true when it holds the full size.
    bool Finish();
    void GetDownloadSize(std::int64_t& downloaded, std::int64_t& total) const;

    const std::string& DownloadUrl() const { return downloadUrl; }
    void SetDownloadUrl(std::string value) { downloadUrl = std::move(value); }
    const std::string& FilePath() const { return filePath; }
    void SetFilePath(std::string value) { filePath = std::move(value); }
    const std::string& ResVersion() const { return resVersion; }
    void SetResVersion(std::string value) { resVersion = std::move(value); }
    std::int64_t ExistSize() const { return existSize; }
    void SetExistSize(std::int64_t value) { existSize = value; }
    std::int64_t DownloadSize() const { return downloadSize; }
    void SetDownloadSize(std::int64_t value) { downloadSize = value; }
    std::int64_t TotalSize() const { return totalSize; }
    void SetTotalSize(std::int64_t value) { totalSize = value; }

private:
    std::string downloadUrl;
    std::string filePath;
    std::string resVersion;
    std::int64_t existSize = 0;
    std::int64_t downloadSize = 0;
    std::int64_t totalSize = 0;
    std::optional<FileInfo> fileInfo;
};
