#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "foundation/kit/io/LittleEndian.h"
#include "foundation/kit/io/PinnedCursor.h"

namespace Common {

// Reads values in the kit's byte format straight from a byte buffer: no stream and no allocation but for
// ReadBytes. Built on a co-owned array, which it keeps until Dispose, or on raw memory of `size` bytes the
// caller keeps valid. A read past the end fails with engine::EndOfStreamError and moves nothing; a seek or
// position outside the buffer fails with engine::IoError. The array must not be resized while held.
class FastestBinaryReader final : public fastestdetail::PinnedCursor<const std::uint8_t> {
public:
    explicit FastestBinaryReader(Buffer buff) : PinnedCursor(std::move(buff), true) {}
    // `buff` serves only GetBuffer() and seeking from the end.
    FastestBinaryReader(Buffer buff, const std::uint8_t* _buff, std::size_t size)
        : PinnedCursor(std::move(buff), _buff, size, true) {}

    bool ReadBoolean() { return *Take(1) != 0; }
    std::uint8_t ReadByte() { return *Take(1); }
    std::int8_t ReadSByte() { return static_cast<std::int8_t>(*Take(1)); }
    char16_t ReadChar() { return LittleEndian::Load<char16_t>(Take(2)); }
    std::int16_t ReadInt16() { return LittleEndian::Load<std::int16_t>(Take(2)); }
    std::uint16_t ReadUInt16() { return LittleEndian::Load<std::uint16_t>(Take(2)); }
    std::int32_t ReadInt32() { return LittleEndian::Load<std::int32_t>(Take(4)); }
    std::uint32_t ReadUInt32() { return LittleEndian::Load<std::uint32_t>(Take(4)); }
    std::int64_t ReadInt64() { return LittleEndian::Load<std::int64_t>(Take(8)); }
    std::uint64_t ReadUInt64() { return LittleEndian::Load<std::uint64_t>(Take(8)); }
    float ReadSingle() { return LittleEndian::Load<float>(Take(4)); }
    double ReadDouble() { return LittleEndian::Load<double>(Take(8)); }

    // A new array of `length` bytes; engine::ArgumentRangeError for a negative length.
    std::vector<std::uint8_t> ReadBytes(std::int32_t length);
    // Copies buffer.size() bytes; returns that count.
    std::int32_t Read(std::span<std::uint8_t> buffer) {
        const std::uint8_t* from = Take(buffer.size());
        if (!buffer.empty()) std::memcpy(buffer.data(), from, buffer.size());
        return static_cast<std::int32_t>(buffer.size());
    }
    // Copies `count` bytes into buffer[index, index + count), which must lie within the buffer.
    std::int32_t Read(std::vector<std::uint8_t>& buffer, std::int32_t index, std::int32_t count);
};

}  // namespace Common
