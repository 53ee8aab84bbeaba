#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/kit/io/Stream.h"

namespace Common {

// Reads values in the kit's little-endian byte format from a stream it does not own. A fixed-width read
// that finds too few bytes fails with engine::EndOfStreamError; block reads return what the stream still
// had. The fixed-width reads are virtual so a faster reader can replace them without changing a byte.
class BinaryReader {
public:
    explicit BinaryReader(Stream& input);
    virtual ~BinaryReader() = default;
    BinaryReader(const BinaryReader&) = delete;
    BinaryReader& operator=(const BinaryReader&) = delete;

    Stream& BaseStream() const { return stream_; }

    virtual bool ReadBoolean();
    virtual std::uint8_t ReadByte();
    virtual std::int8_t ReadSByte();
    virtual double ReadDouble();
    virtual std::int16_t ReadInt16();
    virtual std::int32_t ReadInt32();
    virtual std::int64_t ReadInt64();
    virtual float ReadSingle();
    virtual std::uint16_t ReadUInt16();
    virtual std::uint32_t ReadUInt32();
    virtual std::uint64_t ReadUInt64();

    // At most `count` bytes: fewer only at the end of the stream. engine::ArgumentRangeError for a negative
    // count.
    virtual std::vector<std::uint8_t> ReadBytes(std::int32_t count);
    // Fills `buffer` from the stream, as far as it goes; returns how many bytes came.
    virtual std::int32_t Read(std::span<std::uint8_t> buffer);
    // The same into buffer[index, index + count); the range must lie within the buffer.
    std::int32_t Read(std::vector<std::uint8_t>& buffer, std::int32_t index, std::int32_t count);

private:
    // Reads exactly n bytes into the value buffer, or fails with engine::EndOfStreamError.
    const std::uint8_t* FillBuffer(std::size_t n);

    Stream& stream_;
    std::array<std::uint8_t, 16> buffer_{};
};

}  // namespace Common
