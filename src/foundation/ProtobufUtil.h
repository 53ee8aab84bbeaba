#pragma once

#include <cstdint>

#include "foundation/ByteBuffer.h"

// Base-128 varints over a ByteBuffer, least significant group first, no zigzag coding: a negative number
// travels as the varint of its unsigned bit pattern.
class ProtobufUtil {
public:
    static void WriteRawVaruint32(ByteBuffer& buf, std::uint32_t value) { WriteRawVaruint64(buf, value); }
    // The unsigned 32-bit pattern: a negative value takes five bytes.
    static void WriteRawVarint32(ByteBuffer& buf, std::int32_t value) {
        WriteRawVaruint32(buf, static_cast<std::uint32_t>(value));
    }
    static void WriteRawVaruint64(ByteBuffer& buf, std::uint64_t value);

    static void WriteRawByte(ByteBuffer& buf, std::uint8_t value) { buf.Put(value); }
    static void WriteRawByte(ByteBuffer& buf, std::uint32_t value) { buf.Put(static_cast<std::uint8_t>(value)); }
    static void WriteRawByte(ByteBuffer& buf, std::int64_t value) { buf.Put(static_cast<std::uint8_t>(value)); }

    // Up to ten bytes; groups past bit 63 are lost, and ten bytes that all carry the high bit give 0 (they
    // stay consumed). A varint running past the limit raises the buffer's overflow error.
    static std::uint64_t ReadRawVarint64SlowPath(ByteBuffer& buf);
    static std::int32_t ReadRawVarint32(ByteBuffer& buf) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadRawVarint64SlowPath(buf)));
    }
    static std::uint32_t ReadRawVaruint32(ByteBuffer& buf) {
        return static_cast<std::uint32_t>(ReadRawVarint64SlowPath(buf));
    }
    static std::uint64_t ReadRawVaruint64(ByteBuffer& buf) { return ReadRawVarint64SlowPath(buf); }
    static std::uint8_t ReadRawByte(ByteBuffer& buf) { return buf.Get(); }
};
