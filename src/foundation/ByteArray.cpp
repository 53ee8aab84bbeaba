/*
 * Appends bytes at the end of a list and reads them back through a separate cursor. Reads check
 * their whole length before the cursor moves, so a failed read consumes nothing.
 */
#include "foundation/ByteArray.h"

#include "engine/runtime/Errors.h"
#include "foundation/Utf16.h"

void ByteArray::Postion(std::int32_t value) {
    if (value < 0 || value > Length()) throw engine::ArgumentRangeError("value");
    postion_ = value;
}

void ByteArray::Need(std::int32_t n) const {
    // Summed in 64 bits, so a large `n` cannot wrap round and pass the check.
    if (n < 0 || static_cast<std::int64_t>(postion_) + n > Length()) throw engine::IndexRangeError();
}

void ByteArray::WriteBytes(std::span<const std::uint8_t> value, std::int32_t offset, std::int32_t length) {
    // The sign tests come first, so the casts to size_t only see values of zero or more.
    if (offset < 0 || length < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(length) > value.size()) {
        throw engine::ArgumentRangeError(offset < 0 ? "offset" : "length");
    }
    _bytes.insert(_bytes.end(), value.begin() + offset, value.begin() + offset + length);
}

void ByteArray::WriteInt(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    // The shifts run 24, 16, 8, 0, so -2 is stored as FF FF FF FE.
    for (int i = 0; i < 4; ++i) _bytes.push_back(static_cast<std::uint8_t>(v >> (24 - 8 * i)));
}

std::uint8_t ByteArray::ReadByte() {
    Need(1);
    return _bytes[static_cast<std::size_t>(postion_++)];
}

std::int32_t ByteArray::ReadInt() {
    Need(4);
    const std::int32_t v = ReadInt(_bytes, postion_);
    postion_ += 4;
    return v;
}

std::int32_t ByteArray::ReadInt(std::span<const std::uint8_t> bs, std::int32_t offset) {
    if (offset < 0 || static_cast<std::size_t>(offset) + 4 > bs.size()) throw engine::IndexRangeError();
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | bs[static_cast<std::size_t>(offset + i)];
    return static_cast<std::int32_t>(v);
}

std::string ByteArray::ReadUTFBytes(std::int32_t length) {
    Need(length);
    const auto* start = reinterpret_cast<const char*>(_bytes.data()) + postion_;
    postion_ += length;
    // The round trip through UTF-16 is what replaces invalid sequences: 61 FF 62 comes back as
    // "a", U+FFFD, "b".
    return utf16::ToUtf8(utf16::FromUtf8(std::string_view(start, static_cast<std::size_t>(length))));
}
