#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "foundation/kit/io/Stream.h"

namespace Common {

enum class FileMode : std::int32_t {
    Open,          // an existing file, for reading
    Create,        // a new or truncated file, for reading and writing
    OpenOrCreate,  // kept as it is, for reading and writing
    Append,        // writes go to the end
};

// A stream over a file descriptor of its own, closed with the stream. Failures carry the path. New files
// are made 0600.
class FileStream final : public Stream {
public:
    FileStream(std::string path, FileMode mode);
    ~FileStream() override;

    bool CanRead() const override { return fd_ >= 0 && canRead_; }
    bool CanWrite() const override { return fd_ >= 0 && canWrite_; }
    bool CanSeek() const override { return fd_ >= 0; }

    std::int32_t Read(std::span<std::uint8_t> buffer) override;
    void Write(std::span<const std::uint8_t> buffer) override;
    std::int64_t Position() const override;
    void Position(std::int64_t value) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t Length() const override;
    void Flush() override;

    const std::string& Name() const { return path_; }
    void Close();

private:
    int Fd() const;

    std::string path_;
    int fd_ = -1;
    bool canRead_ = false;
    bool canWrite_ = false;
};

}  // namespace Common
