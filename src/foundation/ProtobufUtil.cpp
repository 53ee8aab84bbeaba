/*
 * Turns unsigned 64-bit values into varints and back, seven bits a byte with the high bit meaning
 * another follows; the reader picks an indexed loop or a byte-by-byte one by how much is unread.
 */
#include "foundation/ProtobufUtil.h"

void ProtobufUtil::WriteRawVaruint64(ByteBuffer& buf, std::uint64_t value) {
    std::uint8_t out[10];
    std::int32_t n = 0;
    while (value > 127) {
        // The cast keeps the low seven bits plus the marker: 300 gives AC, then 300 >> 7 leaves 2
        // as the last byte.
        out[n++] = static_cast<std::uint8_t>(value | 128);
        value >>= 7;
    }
    out[n++] = static_cast<std::uint8_t>(value);
    buf.Put(out, 0, n);
}

std::uint64_t ProtobufUtil::ReadRawVarint64SlowPath(ByteBuffer& buf) {
    const auto unread = buf.Unread();
    if (unread.size() >= 10) {
        // Enough bytes for any varint: read without the per-byte index step.
        std::uint64_t result = 0;
        for (std::int32_t i = 0; i < 10; ++i) {
            const std::uint8_t b = unread[static_cast<std::size_t>(i)];
            result |= static_cast<std::uint64_t>(b & 127) << (7 * i);
            if ((b & 128) == 0) {
                // The indexed reads moved nothing, so the position advances here: a leading 05
                // ends at i = 0 and consumes one byte.
                buf.Position(buf.Position() + i + 1);
                return result;
            }
        }
        buf.Position(buf.Position() + 10);
        return 0;
    }
    std::uint64_t result = 0;
    for (int shift = 0; shift <= 63; shift += 7) {
        const std::uint8_t b = buf.Get();
        result |= static_cast<std::uint64_t>(b & 127) << shift;
        if ((b & 128) == 0) return result;
    }
    return 0;
}
