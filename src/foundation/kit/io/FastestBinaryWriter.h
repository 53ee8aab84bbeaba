#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "foundation/kit/io/LittleEndian.h"
#include "foundation/kit/io/PinnedCursor.h"

namespace Common {

// Writes values in the kit's byte format straight into a byte buffer: no stream, no allocation. Built like
// FastestBinaryReader. A write, seek or position outside the buffer fails with engine::IoError and neither
// writes nor moves anything.
class FastestBinaryWriter final : public fastestdetail::PinnedCursor<std::uint8_t> {
public:
    explicit FastestBinaryWriter(Buffer buff) : PinnedCursor(std::move(buff), false) {}
    FastestBinaryWriter(Buffer buff, std::uint8_t* _buff, std::size_t size)
        : PinnedCursor(std::move(buff), _buff, size, false) {}

    void Write(bool value) { *Take(1) = value ? 1 : 0; }
    void Write(std::uint8_t value) { *Take(1) = value; }
    void Write(std::int8_t value) { *Take(1) = static_cast<std::uint8_t>(value); }
    void Write(char16_t value) { Put(value); }
    void Write(std::int16_t value) { Put(value); }
    void Write(std::uint16_t value) { Put(value); }
    void Write(std::int32_t value) { Put(value); }
    void Write(std::uint32_t value) { Put(value); }
    void Write(float value) { Put(value); }
    void Write(std::int64_t value) { Put(value); }
    void Write(std::uint64_t value) { Put(value); }
    void Write(double value) { Put(value); }

    // The whole array.
    void Write(std::span<const std::uint8_t> bytes) {
        std::uint8_t* to = Take(bytes.size());
        if (!bytes.empty()) std::memmove(to, bytes.data(), bytes.size());
    }
    void Write(const std::vector<std::uint8_t>& bytes) { Write(std::span<const std::uint8_t>(bytes)); }
    // bytes[startIndex, startIndex + length), which must lie within the array.
    void Write(const std::vector<std::uint8_t>& bytes, std::int32_t startIndex, std::int32_t length);
    // `size` bytes from raw memory the caller vouches for.
    void Write(const std::uint8_t* bytes, std::int32_t size);

    // Moves the position like BaseStream().Seek and returns it counted from the start.
    std::int64_t Seek(std::int64_t offset, std::int32_t opt) { return SeekBy(offset, opt); }

    // A plain char or a C string would otherwise land on the bool or an integer overload.
    void Write(char) = delete;
    void Write(const char*) = delete;

private:
    template <class T>
    void Put(T value) {
        LittleEndian::Store(value, Take(sizeof(T)));
    }
};

}  // namespace Common
