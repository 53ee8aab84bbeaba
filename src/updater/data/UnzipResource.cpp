#include "updater/data/UnzipResource.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/console/StackTrace.h"
#include "updater/data/InstallJournal.h"
#include "updater/data/MD5.h"
#include "updater/data/NumericField.h"
#include "updater/data/SafePath.h"
#include "updater/flow/CodeDefine.h"
#include "updater/flow/UpdateLog.h"

namespace Quorvan::Update {
namespace {

// A file written through a buffer, so a 1 KiB chunk is not one system call each.
class UnzipFileWriter {
public:
    explicit UnzipFileWriter(int fd) : fd_(fd) { buffer_.reserve(kCapacity); }
    ~UnzipFileWriter() {
        if (fd_ >= 0) ::close(fd_);
    }
    UnzipFileWriter(const UnzipFileWriter&) = delete;
    UnzipFileWriter& operator=(const UnzipFileWriter&) = delete;

    void Write(const char* data, std::size_t size) {
        if (buffer_.size() + size > kCapacity) Flush();
        buffer_.insert(buffer_.end(), data, data + size);
    }
    void Close() {
        Flush();
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) throw std::runtime_error(std::string("close failed: ") + std::strerror(errno));
    }

private:
    static constexpr std::size_t kCapacity = 64 * 1024;

    void Flush() {
        std::size_t done = 0;
        while (done < buffer_.size()) {
            const ssize_t wrote = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
            if (wrote < 0) {
                if (errno == EINTR) continue;
                throw std::runtime_error(std::string("write failed: ") + std::strerror(errno));
            }
            done += static_cast<std::size_t>(wrote);
        }
        buffer_.clear();
    }

    int fd_;
    std::vector<char> buffer_;
};

std::string LowerAsciiName(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// Reads exactly `size` bytes; the pack ending first is a failure.
std::string ReadExactly(std::istream& stream, std::int64_t size, const char* what) {
    std::string bytes(static_cast<std::size_t>(size), '\0');
    stream.read(bytes.data(), static_cast<std::streamsize>(size));
    if (stream.gcount() != size) throw std::runtime_error(std::string("pack ends inside the ") + what);
    return bytes;
}

}  // namespace

UnzipResource::UnzipResource(std::string resFile, std::string unzipPath)
    : resPath_(std::move(resFile)), outPath_(std::move(unzipPath)) {}

void UnzipResource::writeFile(std::istream& stream, std::int64_t fileLen, const std::string& dir,
                              const std::string& name, const std::string* md5) {
    std::string why;
    const auto target = SafePath::Resolve(outPath_, dir + name, &why);
    if (!target) throw std::runtime_error("refused pack entry \"" + dir + name + "\": " + why);
    std::filesystem::create_directories(target->parent_path());
    // The folders just made could not have been links, but the resolved path is checked again for them.
    if (!SafePath::Resolve(outPath_, dir + name, &why)) {
        throw std::runtime_error("refused pack entry \"" + dir + name + "\": " + why);
    }
    const std::string written = staged_ ? InstallJournal::StagePath(target->string()) : target->string();
    if (staged_) stagedTargets_.push_back(target->string());
    const int fd = SafePath::OpenForWrite(written);
    if (fd < 0) throw std::runtime_error("cannot create " + written + ": " + std::strerror(errno));
    UnzipFileWriter file(fd);
    char buffer[kChunk];
    std::int64_t remaining = fileLen;
    while (remaining > 0) {
        const std::int64_t chunk = std::min(remaining, kChunk);
        stream.read(buffer, static_cast<std::streamsize>(chunk));
        if (stream.gcount() != chunk) throw std::runtime_error("pack ends inside the content of " + dir + name);
        file.Write(buffer, static_cast<std::size_t>(chunk));
        remaining -= chunk;
    }
    file.Close();
    if (md5 != nullptr) {
        const std::string digest = MD5::MD5File(written);
        if (digest.empty() || digest != *md5) {
            digestFailed_ = true;
            std::error_code ec;
            std::filesystem::remove(written, ec);
            throw std::runtime_error("digest of pack entry " + dir + name + " is " + digest + ", its header says " +
                                     *md5);
        }
    }
}

void UnzipResource::DiscardStaged() {
    std::error_code ec;
    for (const std::string& target : stagedTargets_) std::filesystem::remove(InstallJournal::StagePath(target), ec);
    stagedTargets_.clear();
}

std::int32_t UnzipResource::UnzipRes() {
    UpdateLog::INFO_LOG(TAG + "unzipRes()");
    digestFailed_ = false;
    stagedTargets_.clear();
    try {
        std::ifstream stream;
        std::vector<char> streamBuffer(64 * 1024);
        stream.rdbuf()->pubsetbuf(streamBuffer.data(), static_cast<std::streamsize>(streamBuffer.size()));
        stream.open(resPath_, std::ios::binary);
        if (!stream) throw std::runtime_error("Could not open pack: " + resPath_);
        const auto length = static_cast<std::int64_t>(std::filesystem::file_size(resPath_));
        std::int64_t position = 0;
        auto number = [&](const char* field) {
            const std::string text = ReadExactly(stream, kFieldSize, "entry header");
            position += kFieldSize;
            const auto value = ParseNumericField(DecodeUtf8Text(text));
            if (!value || *value < 0) throw std::runtime_error(std::string("invalid ") + field + " field in pack");
            return *value;
        };
        auto text = [&](std::int64_t size, const char* field) {
            if (size > length - position) throw std::runtime_error(std::string(field) + " runs past the pack");
            std::string bytes = ReadExactly(stream, size, field);
            position += size;
            return DecodeUtf8Text(bytes);
        };
        while (position < length) {
            ResourceFileData data;
            const std::int64_t dirLen = number("DirLen");
            const std::int64_t nameLen = number("NameLen");
            const std::int64_t md5Len = number("Md5Len");
            data.FileSize = number("FileSize");
            constexpr std::int64_t kMax32 = 0x7fffffff;
            if (dirLen > kMax32 || nameLen > kMax32 || md5Len > kMax32) {
                throw std::runtime_error("text length beyond 32 bits in pack");
            }
            data.DirLen = static_cast<std::int32_t>(dirLen);
            data.NameLen = static_cast<std::int32_t>(nameLen);
            data.Md5Len = static_cast<std::int32_t>(md5Len);
            data.Dir = text(dirLen, "Dir");
            data.Name = text(nameLen, "Name");
            data.Md5 = text(md5Len, "Md5");
            if (data.FileSize > length - position) throw std::runtime_error("content of " + data.Name + " runs past the pack");
            if (LowerAsciiName(data.Name) == "localversion.xml") {
                stream.seekg(data.FileSize, std::ios::cur);
                if (!stream) throw std::runtime_error("cannot skip " + data.Name);
            } else {
                writeFile(stream, data.FileSize, data.Dir, data.Name, &data.Md5);
            }
            position += data.FileSize;
        }
        return CodeDefine::RET_SUCCESS;
    } catch (const std::exception& failure) {
        UpdateLog::ERROR_LOG(TAG + failure.what() + "\n" + engine::StackTrace::Format(engine::StackTrace::Capture()));
        UpdateLog::EXCEPTION_LOG(failure);
        DiscardStaged();
        return CodeDefine::RET_FAIL_UNZIP_RES_FILE;
    }
}

void UnzipResource::ThreadFunc(const UnzipBaseResData& data) {
    std::ifstream stream(resPath_, std::ios::binary);
    if (!stream) throw std::runtime_error("Could not open pack: " + resPath_);
    stream.seekg(data.GetStartPos(), std::ios::beg);
    if (data.GetFileData().FileSize > data.GetSourceSize() - data.GetStartPos()) {
        throw std::runtime_error("content runs past the pack");
    }
    writeFile(stream, data.GetFileData().FileSize, data.GetFileData().Dir, data.GetFileData().Name);
    std::lock_guard guard(lockObj_);
    unzipSizeCounter_ += data.GetFileData().FileSize;
}

std::int64_t UnzipResource::UnzipSizeCounter() const {
    std::lock_guard guard(lockObj_);
    return unzipSizeCounter_;
}

}  // namespace Quorvan::Update
