/*
 * Checks the varint coding against fixed byte strings in both directions. The write table runs
 * each writer into a fresh buffer and compares the hex text. The read table decodes the same bytes
 * as a 32-bit and as a 64-bit value, with and without padding, and checks how much was consumed. A
 * last test covers input that ends in the middle of a varint.
 */
#include "foundation/ProtobufUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/Hex.h"

namespace ProtobufUtil_test {

// Flip turns the buffer from writing to reading, so Unread covers just what `write` put there. The
// 16 bytes hold the longest varint, which takes ten.
std::string WrittenHex(const std::function<void(ByteBuffer&)>& write) {
    ByteBuffer buf(16);
    write(buf);
    buf.Flip();
    return hex::ToHex(buf.Unread());
}

TEST(ProtobufUtilTest, WritesVarintsLowGroupFirst) {
    struct Case {
        const char* name;
        std::function<void(ByteBuffer&)> write;
        const char* bytes;
    };
    const Case cases[] = {
        {"0", [](ByteBuffer& b) { ProtobufUtil::WriteRawVarint32(b, 0); }, "00"},
        {"127", [](ByteBuffer& b) { ProtobufUtil::WriteRawVarint32(b, 127); }, "7F"},
        {"128", [](ByteBuffer& b) { ProtobufUtil::WriteRawVarint32(b, 128); }, "80 01"},
        {"300", [](ByteBuffer& b) { ProtobufUtil::WriteRawVarint32(b, 300); }, "AC 02"},
        {"-1 as int", [](ByteBuffer& b) { ProtobufUtil::WriteRawVarint32(b, -1); }, "FF FF FF FF 0F"},
        {"uint max", [](ByteBuffer& b) { ProtobufUtil::WriteRawVaruint32(b, 0xFFFFFFFFu); }, "FF FF FF FF 0F"},
        {"-1 as 64", [](ByteBuffer& b) { ProtobufUtil::WriteRawVaruint64(b, ~0ull); }, "FF FF FF FF FF FF FF FF FF 01"},
        {"raw byte of 64", [](ByteBuffer& b) { ProtobufUtil::WriteRawByte(b, std::int64_t{0x1234}); }, "34"},
    };
    for (const Case& c : cases) EXPECT_EQ(WrittenHex(c.write), c.bytes) << c.name;
}

TEST(ProtobufUtilTest, ReadsVarintsOfUpToTenBytes) {
    struct Case {
        const char* bytes;
        std::int32_t asInt;
        std::uint64_t as64;
        // Counted without the padding, which the check adds back.
        std::int32_t left;  // bytes left unread
    };
    const Case cases[] = {
        {"AC 02", 300, 300, 0},
        {"FF FF FF FF 0F", -1, 0xFFFFFFFFull, 0},
        {"FF FF FF FF FF FF FF FF FF 01", -1, ~0ull, 0},  // the sign-extended form reads the same int
        {"FF FF FF FF FF FF FF FF FF FF 01", 0, 0, 1},    // ten bytes with the high bit: 0, the 01 stays
        {"80 80 80 80 10", 0, 0x100000000ull, 0},         // bit 32 is cut from an int
        {"05 AA", 5, 5, 1},
    };
    for (const Case& c : cases) {
        // Both the short-buffer and the long-buffer paths.
        for (int padding : {0, 12}) {
            auto bytes = hex::FromHex(c.bytes);
            // Twelve zeros lift even the two-byte inputs to the ten unread bytes that select the
            // indexed loop. Unpadded, inputs of two or five bytes take the byte-by-byte loop.
            bytes.insert(bytes.end(), static_cast<std::size_t>(padding), 0);
            ByteBuffer a = ByteBuffer::Wrap(bytes);
            EXPECT_EQ(ProtobufUtil::ReadRawVarint32(a), c.asInt) << c.bytes;
            EXPECT_EQ(a.Remain(), c.left + padding) << c.bytes;
            // The first read moved its buffer's position, so the 64-bit read starts on a new one.
            ByteBuffer b = ByteBuffer::Wrap(bytes);
            EXPECT_EQ(ProtobufUtil::ReadRawVaruint64(b), c.as64) << c.bytes;
        }
    }
}

TEST(ProtobufUtilTest, VarintPastTheLimitOverflows) {
    ByteBuffer buf = ByteBuffer::Wrap(hex::FromHex("FF FF"));
    EXPECT_THROW(ProtobufUtil::ReadRawVarint32(buf), ByteBufferOverflowError);
    // Both bytes are taken before the third read throws; the position is not put back.
    EXPECT_EQ(buf.Remain(), 0);
}

}  // namespace ProtobufUtil_test
