#pragma once

#include <cstdint>
#include <span>

namespace Common {

enum class SeekOrigin : std::int32_t { Begin = 0, Current = 1, End = 2 };

// A byte stream: the medium the binary readers and writers work on. Read returns how many bytes came (0
// only at the end); Write writes all of the bytes or fails with engine::IoError. Positions are bytes from
// the start and never negative.
class Stream {
public:
    virtual ~Stream() = default;
    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    virtual bool CanRead() const = 0;
    virtual bool CanWrite() const = 0;
    virtual bool CanSeek() const = 0;

    virtual std::int32_t Read(std::span<std::uint8_t> buffer) = 0;
    virtual void Write(std::span<const std::uint8_t> buffer) = 0;
    virtual std::int64_t Position() const = 0;
    virtual void Position(std::int64_t value) = 0;
    // Returns the new position.
    virtual std::int64_t Seek(std::int64_t offset, SeekOrigin origin) = 0;
    virtual std::int64_t Length() const = 0;
    virtual void Flush() {}
};

}  // namespace Common
