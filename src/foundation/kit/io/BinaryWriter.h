#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/kit/io/Stream.h"

namespace Common {

// Writes values in the kit's little-endian byte format to a stream it does not own; every failure of the
// stream passes through unchanged. The fixed-width writes are virtual so a faster writer can replace them.
class BinaryWriter {
public:
    explicit BinaryWriter(Stream& output);
    virtual ~BinaryWriter() = default;
    BinaryWriter(const BinaryWriter&) = delete;
    BinaryWriter& operator=(const BinaryWriter&) = delete;

    Stream& BaseStream() const { return stream_; }
    virtual void Flush() { stream_.Flush(); }
    virtual std::int64_t Seek(std::int32_t offset, SeekOrigin origin) { return stream_.Seek(offset, origin); }

    virtual void Write(bool value);
    virtual void Write(std::uint8_t value);
    virtual void Write(std::int8_t value);
    virtual void Write(double value);
    virtual void Write(std::int16_t value);
    virtual void Write(std::int32_t value);
    virtual void Write(std::int64_t value);
    virtual void Write(float value);
    virtual void Write(std::uint16_t value);
    virtual void Write(std::uint32_t value);
    virtual void Write(std::uint64_t value);
    // The bytes in one block.
    virtual void Write(std::span<const std::uint8_t> bytes);
    void Write(const std::vector<std::uint8_t>& bytes) { Write(std::span<const std::uint8_t>(bytes)); }
    // bytes[index, index + count); the range must lie within the array.
    void Write(const std::vector<std::uint8_t>& bytes, std::int32_t index, std::int32_t count);

    // A plain char or a C string would otherwise land on the bool or an integer overload.
    void Write(char) = delete;
    void Write(const char*) = delete;

private:
    Stream& stream_;
};

}  // namespace Common
