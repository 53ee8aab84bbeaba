/*
 * Implements FileReadStream over a POSIX file descriptor. The object owns the descriptor from Open
 * until Close or destruction, and fd_ is -1 once it is closed; Length, Read and SeekToStart then
 * throw engine::IoError.
 */
#include "foundation/FileReadStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/runtime/Errors.h"

namespace {

// The stream over one descriptor; every failure names the file.
class FileReadStreamOverFd final : public FileReadStream {
public:
    FileReadStreamOverFd(std::string name, int fd) : name_(std::move(name)), fd_(fd) {}
    ~FileReadStreamOverFd() override { Close(); }
    // A copy would hold the same descriptor, and both objects would close it.
    FileReadStreamOverFd(const FileReadStreamOverFd&) = delete;
    FileReadStreamOverFd& operator=(const FileReadStreamOverFd&) = delete;

    const std::string& Name() const override { return name_; }

    std::int64_t Length() override {
        struct stat st {};
        if (fd_ < 0 || ::fstat(fd_, &st) != 0) Fail("Cannot read the length of the file");
        return static_cast<std::int64_t>(st.st_size);
    }

    std::size_t Read(std::span<std::uint8_t> buffer) override {
        if (fd_ < 0) throw engine::IoError("Cannot read a closed file", name_);
        for (;;) {
            const ssize_t got = ::read(fd_, buffer.data(), buffer.size());
            if (got >= 0) return static_cast<std::size_t>(got);
            // EINTR means a signal came before any data was read, so the call is repeated instead
            // of reported.
            if (errno != EINTR) Fail("Cannot read the file");
        }
    }

    void SeekToStart() override {
        if (fd_ < 0 || ::lseek(fd_, 0, SEEK_SET) != 0) Fail("Cannot seek in the file");
    }

    void Close() override {
        if (fd_ >= 0) ::close(fd_);
        // Makes a second Close do nothing; by then the system may have given the same number to
        // another file.
        fd_ = -1;
    }

private:
    [[noreturn]] void Fail(const char* what) const {
        throw engine::IoError(std::string(what) + " (" + std::strerror(errno) + ")", name_);
    }

    std::string name_;
    int fd_;
};

}  // namespace

std::unique_ptr<FileReadStream> FileReadStream::Open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw engine::IoError(std::string("Cannot open the file (") + std::strerror(errno) + ")", path);
    // The stream takes over the descriptor before the check below, so the throw there closes it.
    auto stream = std::make_unique<FileReadStreamOverFd>(path, fd);
    struct stat st {};
    // Opening a folder read-only succeeds on POSIX systems, so the type has to be checked
    // separately.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) throw engine::IoError("Not a regular file", path);
    return stream;
}
