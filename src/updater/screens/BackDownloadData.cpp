/*
 * Keeps the record of one pack file's download: its address, its place in the store and its sizes.
 * Init fills it from a version model, Finish refreshes it from the disk, and GetDownloadSize reads
 * the disk without changing the record. The file's length on disk is the measure of progress.
 */
#include "updater/screens/BackDownloadData.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "updater/data/NumericField.h"
#include "updater/data/SafePath.h"

namespace back_download_data_detail {

// The error_code overloads keep a missing file or a failed read from throwing; both come back as
// no value, as does a directory.
std::optional<BackDownloadData::FileInfo> LookUp(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    const auto length = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    return BackDownloadData::FileInfo{static_cast<std::int64_t>(length)};
}

}  // namespace back_download_data_detail

bool BackDownloadData::Init(const std::string& storePath, const Quorvan::Update::VersionModel& model) {
    downloadUrl = model.ResourceUrl;
    // BaseName works on the address after this, so backslashes are turned into slashes first.
    std::replace(downloadUrl.begin(), downloadUrl.end(), '\\', '/');
    // The name comes from the server: only a plain file name is joined to the store.
    const auto name = Quorvan::Update::SafePath::BaseName(downloadUrl);
    const auto path = name ? Quorvan::Update::SafePath::Resolve(storePath, *name) : std::nullopt;
    if (!path) return false;
    filePath = path->string();
    resVersion = model.ToVersion;
    fileInfo = back_download_data_detail::LookUp(filePath);
    existSize = fileInfo ? fileInfo->length : 0;
    downloadSize = existSize;
    const auto total = Quorvan::Update::ParseNumericField(model.FileSize);
    if (!total) return false;
    totalSize = *total;
    return true;
}

bool BackDownloadData::Finish() {
    fileInfo = back_download_data_detail::LookUp(filePath);
    if (fileInfo) downloadSize = fileInfo->length;
    // The match is exact: with a total of 10, neither 4 nor 12 bytes counts as finished.
    return downloadSize == totalSize;
}

void BackDownloadData::GetDownloadSize(std::int64_t& downloaded, std::int64_t& total) const {
    total = totalSize;
    const auto now = back_download_data_detail::LookUp(filePath);
    downloaded = now ? now->length : existSize;
}
