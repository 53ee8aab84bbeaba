#pragma once

#include <cstdint>
#include <istream>
#include <mutex>
#include <string>
#include <vector>

#include "updater/data/MapFileData.h"

namespace Quorvan::Update {

// Unpacks a resource pack (entries of a 128-byte numeric header, three texts and the content, to the end
// of the file) into a folder. Every entry's path is resolved under the output folder before anything is
// made; an entry named "localversion.xml" in any case is skipped.
class UnzipResource {
public:
    // One entry to extract on its own.
    class UnzipBaseResData {
    public:
        UnzipBaseResData(ResourceFileData fileData, std::int64_t startPos, std::int64_t sourceSize)
            : fileData_(std::move(fileData)), startPos_(startPos), sourceSize_(sourceSize) {}
        const ResourceFileData& GetFileData() const { return fileData_; }
        void SetFileData(ResourceFileData data) { fileData_ = std::move(data); }
        std::int64_t GetStartPos() const { return startPos_; }
        void SetStartPos(std::int64_t value) { startPos_ = value; }
        std::int64_t GetSourceSize() const { return sourceSize_; }
        void SetSourceSize(std::int64_t value) { sourceSize_ = value; }

    private:
        ResourceFileData fileData_;
        std::int64_t startPos_;
        std::int64_t sourceSize_;
    };

    static constexpr std::int64_t kFieldSize = 32;
    static constexpr std::int64_t kChunk = 1024;

    UnzipResource(std::string resFile, std::string unzipPath);

    const std::string& ResPath() const { return resPath_; }
    void SetResPath(std::string path) { resPath_ = std::move(path); }
    const std::string& OutPath() const { return outPath_; }
    void SetOutPath(std::string path) { outPath_ = std::move(path); }

    // 1 (RET_SUCCESS), or -11 (RET_FAIL_UNZIP_RES_FILE) when the pack cannot be read, a header is not a
    // number, a length runs past the pack, an entry leaves the output folder, a file cannot be written or
    // an entry's content does not match the digest in its header (then DigestFailed() is true).
    std::int32_t UnzipRes();

    // With staging on, every entry is written beside its place under its staging name (InstallJournal)
    // and its target listed in StagedTargets(), so that nothing installed changes until the caller
    // commits; a failed unpack deletes what it staged.
    void SetStaged(bool staged) { staged_ = staged; }
    const std::vector<std::string>& StagedTargets() const { return stagedTargets_; }
    bool DigestFailed() const { return digestFailed_; }

    // Extracts one entry through a stream of its own; safe on several threads at once.
    void ThreadFunc(const UnzipBaseResData& data);
    std::int64_t UnzipSizeCounter() const;

    const std::string TAG = "UnzipResource ";

private:
    // Copies the next `fileLen` bytes of the pack to `dir` + `name` under the output folder.
    // With `md5`, the written content must have that digest.
    void writeFile(std::istream& stream, std::int64_t fileLen, const std::string& dir, const std::string& name,
                   const std::string* md5 = nullptr);
    void DiscardStaged();

    std::string resPath_;
    mutable std::mutex lockObj_;
    std::string outPath_;
    std::int64_t unzipSizeCounter_ = 0;
    bool staged_ = false;
    bool digestFailed_ = false;
    std::vector<std::string> stagedTargets_;
};

}  // namespace Quorvan::Update
