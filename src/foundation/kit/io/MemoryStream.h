#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/kit/io/Stream.h"

namespace Common {

// A stream in memory: growable over a buffer of its own, or fixed over a caller's bytes (which must outlive
// it). A fixed stream never grows: its length is the caller's byte count, and a write without room for all
// of its bytes fails with engine::IoError and writes nothing.
class MemoryStream final : public Stream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::span<std::uint8_t> fixed, bool writable = true);

    bool CanRead() const override { return true; }
    bool CanWrite() const override { return writable_; }
    bool CanSeek() const override { return true; }

    std::int32_t Read(std::span<std::uint8_t> buffer) override;
    void Write(std::span<const std::uint8_t> buffer) override;
    std::int64_t Position() const override { return position_; }
    void Position(std::int64_t value) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t Length() const override { return static_cast<std::int64_t>(length_); }

    bool IsFixed() const { return fixed_; }
    // The bytes written so far (a fixed stream's whole span).
    std::span<const std::uint8_t> Bytes() const { return {Data(), length_}; }
    std::vector<std::uint8_t> ToArray() const { return {Data(), Data() + length_}; }

private:
    const std::uint8_t* Data() const { return fixed_ ? fixedData_ : own_.data(); }

    std::vector<std::uint8_t> own_;
    std::uint8_t* fixedData_ = nullptr;
    std::size_t length_ = 0;
    std::int64_t position_ = 0;
    bool fixed_ = false;
    bool writable_ = true;
};

}  // namespace Common
