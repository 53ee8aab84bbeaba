#include "foundation/kit/io/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/runtime/Errors.h"

namespace Common {

namespace {

std::string FileStreamErrnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno) + "."; }

}  // namespace

FileStream::FileStream(std::string path, FileMode mode) : path_(std::move(path)) {
    int flags = O_CLOEXEC;
    switch (mode) {
        case FileMode::Open:
            flags |= O_RDONLY;
            canRead_ = true;
            break;
        case FileMode::Create:
            flags |= O_RDWR | O_CREAT | O_TRUNC;
            canRead_ = canWrite_ = true;
            break;
        case FileMode::OpenOrCreate:
            flags |= O_RDWR | O_CREAT;
            canRead_ = canWrite_ = true;
            break;
        case FileMode::Append:
            flags |= O_WRONLY | O_CREAT | O_APPEND;
            canWrite_ = true;
            break;
    }
    do {
        fd_ = ::open(path_.c_str(), flags, 0600);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) throw engine::IoError(FileStreamErrnoText("Could not open the file"), path_);
}

FileStream::~FileStream() { Close(); }

void FileStream::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

int FileStream::Fd() const {
    if (fd_ < 0) throw engine::ObjectDisposedError("FileStream", "Cannot access a closed file.");
    return fd_;
}

std::int32_t FileStream::Read(std::span<std::uint8_t> buffer) {
    const int fd = Fd();
    if (!canRead_) throw engine::NotSupportedError("Stream does not support reading.");
    const std::size_t want =
        std::min(buffer.size(), static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()));
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), want);
        if (got >= 0) return static_cast<std::int32_t>(got);
        if (errno != EINTR) throw engine::IoError(FileStreamErrnoText("Could not read the file"), path_);
    }
}

void FileStream::Write(std::span<const std::uint8_t> buffer) {
    const int fd = Fd();
    if (!canWrite_) throw engine::NotSupportedError("Stream does not support writing.");
    std::size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t put = ::write(fd, buffer.data() + done, buffer.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            throw engine::IoError(FileStreamErrnoText("Could not write the file"), path_);
        }
        done += static_cast<std::size_t>(put);
    }
}

std::int64_t FileStream::Position() const {
    const off_t at = ::lseek(Fd(), 0, SEEK_CUR);
    if (at < 0) throw engine::IoError(FileStreamErrnoText("Could not tell the position"), path_);
    return at;
}

void FileStream::Position(std::int64_t value) {
    if (value < 0) throw engine::ArgumentRangeError("value", "Non-negative number required.");
    Seek(value, SeekOrigin::Begin);
}

std::int64_t FileStream::Seek(std::int64_t offset, SeekOrigin origin) {
    int whence = SEEK_SET;
    switch (origin) {
        case SeekOrigin::Begin:
            whence = SEEK_SET;
            break;
        case SeekOrigin::Current:
            whence = SEEK_CUR;
            break;
        case SeekOrigin::End:
            whence = SEEK_END;
            break;
        default:
            throw engine::ArgumentError("Invalid seek origin.", "origin");
    }
    const off_t at = ::lseek(Fd(), static_cast<off_t>(offset), whence);
    if (at < 0) throw engine::IoError(FileStreamErrnoText("Could not seek"), path_);
    return at;
}

std::int64_t FileStream::Length() const {
    struct stat info {};
    if (::fstat(Fd(), &info) != 0) throw engine::IoError(FileStreamErrnoText("Could not read the file size"), path_);
    return info.st_size;
}

void FileStream::Flush() {
    // Writes go straight to the descriptor; nothing is buffered here.
    (void)Fd();
}

}  // namespace Common
