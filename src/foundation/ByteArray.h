#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A growable list of bytes with a read position; appends go to the end, reads advance `Postion`.
// Big-endian like ByteBuffer. Reads past the end raise engine::IndexRangeError.
class ByteArray {
public:
    ByteArray() = default;
    explicit ByteArray(std::span<const std::uint8_t> buffer) : _bytes(buffer.begin(), buffer.end()) {}

    std::int32_t Length() const { return static_cast<std::int32_t>(_bytes.size()); }
    std::int32_t Postion() const { return postion_; }
    void Postion(std::int32_t value);
    // A copy of the bytes.
    std::vector<std::uint8_t> Buffer() const { return _bytes; }

    void WriteByte(std::uint8_t value) { _bytes.push_back(value); }
    void WriteBoolean(bool value) { _bytes.push_back(value ? 1 : 0); }
    void WriteBytes(std::span<const std::uint8_t> value) { _bytes.insert(_bytes.end(), value.begin(), value.end()); }
    void WriteBytes(std::span<const std::uint8_t> value, std::int32_t offset, std::int32_t length);
    void WriteInt(std::int32_t value);
    // The UTF-8 bytes of the text, no length prefix.
    void WriteUTFBytes(std::string_view value) { _bytes.insert(_bytes.end(), value.begin(), value.end()); }
    void WriteUTFBytes(std::span<const std::uint8_t> value) { WriteBytes(value); }

    std::uint8_t ReadByte();
    bool ReadBoolean() { return ReadByte() != 0; }
    std::int32_t ReadInt();
    static std::int32_t ReadInt(std::span<const std::uint8_t> bs, std::int32_t offset);
    // The next `length` bytes as UTF-8 text (invalid sequences become U+FFFD).
    std::string ReadUTFBytes(std::int32_t length);

    void clean() {
        _bytes.clear();
        postion_ = 0;
    }

private:
    void Need(std::int32_t n) const;

    std::vector<std::uint8_t> _bytes;
    std::int32_t postion_ = 0;
};
