/*
 * Exercises the buffer from single puts and gets up to whole zlib streams. Most tests run a table
 * of cases, each on a fresh buffer, and compare storage as hex text or byte vectors. The cursor
 * numbers are checked along with the bytes, since position, limit and capacity decide what the
 * next call may touch. The later tests compress their input with zlib itself, then inflate it at,
 * above and below the permitted size.
 */
#include "foundation/ByteBuffer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/Hex.h"
#include "support/ConsoleCapture.h"

namespace ByteBuffer_test {

using engine::LogKind;

// The storage is returned whole, zero fill included, so it is cut at the position. This gives the
// bytes written only while the buffer is still in its writing state, before Flip.
std::vector<std::uint8_t> Written(const ByteBuffer& buf) {
    return std::vector<std::uint8_t>(buf.ToBytes().begin(), buf.ToBytes().begin() + buf.Position());
}

TEST(ByteBufferTest, PutsAreBigEndian) {
    struct Case {
        const char* name;
        std::function<void(ByteBuffer&)> put;
        const char* bytes;
    };
    const Case cases[] = {
        {"int 1", [](ByteBuffer& b) { b.PutInt(1); }, "00 00 00 01"},
        {"int -2", [](ByteBuffer& b) { b.PutInt(-2); }, "FF FF FF FE"},
        {"short 0x1234", [](ByteBuffer& b) { b.PutShort(0x1234); }, "12 34"},
        {"long", [](ByteBuffer& b) { b.PutLong(0x0102030405060708LL); }, "01 02 03 04 05 06 07 08"},
        {"byte and slice",
         [](ByteBuffer& b) {
             const std::uint8_t data[] = {9, 8, 7, 6};
             b.Put(std::uint8_t{0xAA});
             // Start 1 and length 2 pick 8 and 7, which follow the AA already put.
             b.Put(data, 1, 2);
         },
         "AA 08 07"},
    };
    for (const Case& c : cases) {
        ByteBuffer buf(1024);
        c.put(buf);
        EXPECT_EQ(hex::ToHex(Written(buf)), c.bytes) << c.name;
    }
}

TEST(ByteBufferTest, GetsReadWhatPutsWrote) {
    ByteBuffer buf(1024);
    buf.PutInt(1);
    // Flip sets the limit to 4; without it Remain would count the rest of the 1024 bytes as well.
    buf.Flip();
    EXPECT_EQ(buf.Remain(), 4);
    EXPECT_EQ(buf.GetInt(), 1);
    EXPECT_EQ(buf.Remain(), 0);

    ByteBuffer mixed(16);
    // These puts take 2 + 8 + 1 = 11 of the 16 bytes, and the gets must use the same widths in the
    // same order.
    mixed.PutShort(-300);
    mixed.PutLong(-5);
    mixed.Put(std::uint8_t{7});
    mixed.Flip();
    EXPECT_EQ(mixed.GetShort(), -300);
    EXPECT_EQ(mixed.GetLong(), -5);
    EXPECT_EQ(mixed.Get(), 7);

    // FF FE is 65534 unsigned, and -2 once cast to a signed 16-bit value.
    ByteBuffer ff = ByteBuffer::Wrap(hex::FromHex("FF FE"));
    EXPECT_EQ(ff.GetShort(), -2);
}

TEST(ByteBufferTest, ReadsPastTheLimitFailWithPositionAtLimit) {
    struct Case {
        const char* name;
        std::function<void(ByteBuffer&)> get;
    };
    const Case cases[] = {
        {"GetInt", [](ByteBuffer& b) { b.GetInt(); }},
        {"GetLong", [](ByteBuffer& b) { b.GetLong(); }},
        {"Get array", [](ByteBuffer& b) {
             std::uint8_t out[4];
             b.Get(out);
         }},
    };
    for (const Case& c : cases) {
        // Three bytes are there and each case asks for four or more, so the read fails and the
        // position still moves from 0 to 3.
        ByteBuffer buf = ByteBuffer::Wrap(hex::FromHex("01 02 03"));
        try {
            c.get(buf);
            ADD_FAILURE() << c.name << " did not fail";
        } catch (const ByteBufferOverflowError& e) {
            EXPECT_STREQ(e.what(), "ByteBuffer越界") << c.name;
        }
        EXPECT_EQ(buf.Position(), buf.Limit()) << c.name;
    }
    // Nothing to read at all: position and limit are both 0, so even a single byte is refused.
    ByteBuffer empty = ByteBuffer::Wrap({});
    EXPECT_THROW(empty.Get(), ByteBufferOverflowError);
}

// A view reads the caller's bytes where they lie and takes storage of its own only when written to.
TEST(ByteBufferTest, AViewReadsInPlaceAndCopiesOnWrite) {
    std::vector<std::uint8_t> source = hex::FromHex("00 00 00 07 41 42");
    ByteBuffer view = ByteBuffer::WrapView(source);
    EXPECT_EQ(view.Limit(), 6);
    EXPECT_EQ(view.Capacity(), 6);
    source[3] = 9;  // not copied: the view sees the change
    EXPECT_EQ(view.GetInt(), 9);
    // Four bytes have been read, so the unread part must start at the fifth byte of the caller's
    // own vector. Comparing addresses shows that nothing was copied.
    EXPECT_EQ(view.Unread().data(), source.data() + 4);

    struct Case {
        const char* name;
        std::function<void(ByteBuffer&)> write;
        const char* after;  // the start of the view's storage once written
    };
    const Case cases[] = {
        {"put past the end", [](ByteBuffer& b) {
             b.Position(6);
             // The position is at the limit of 6, so this put needs 7 bytes: the view is copied,
             // the capacity goes from 6 to 60 and the limit to 7.
             b.Put(static_cast<std::uint8_t>(0x43));
         }, "00 00 00 09 41 42 43"},
        {"put over the bytes", [](ByteBuffer& b) {
             b.Position(0);
             b.PutShort(0x0102);
         }, "01 02 00 09 41 42"},
        {"compact", [](ByteBuffer& b) {
             b.Position(4);
             // The unread 41 42 move to the front, and the four bytes behind them keep their old
             // values.
             b.Compact();
         }, "41 42 00 09 41 42"},
        {"capacity", [](ByteBuffer& b) { b.Capacity(3); }, "00 00 00"},
        {"the whole storage asked for", [](ByteBuffer& b) { EXPECT_EQ(b.ToBytes().size(), 6u); },
         "00 00 00 09 41 42"},
    };
    for (const Case& c : cases) {
        // Taken after the change to source[3] above, so the fourth byte is 9 in this snapshot and
        // in the expected texts.
        const std::vector<std::uint8_t> before = source;
        ByteBuffer buf = ByteBuffer::WrapView(source);
        c.write(buf);
        const std::vector<std::uint8_t> after = hex::FromHex(c.after);
        // Growth can leave zeros behind the expected bytes, 60 in storage against 7 expected in
        // the first case, so only the start is compared.
        ASSERT_GE(buf.ToBytes().size(), after.size()) << c.name;
        EXPECT_EQ(hex::ToHex(std::span<const std::uint8_t>(buf.ToBytes().data(), after.size())), hex::ToHex(after))
            << c.name;
        EXPECT_EQ(source, before) << c.name << ": the viewed bytes changed";
        EXPECT_NE(buf.Unread().data(), source.data() + buf.Position()) << c.name << ": still a view";
    }

    // Reads past a view's end fail as a copy's do.
    ByteBuffer shortView = ByteBuffer::WrapView(std::span<const std::uint8_t>(source.data(), 3));
    EXPECT_THROW(shortView.GetInt(), ByteBufferOverflowError);
    EXPECT_EQ(shortView.Position(), 3);
    ByteBuffer empty = ByteBuffer::WrapView({});
    EXPECT_THROW(empty.Get(), ByteBufferOverflowError);
}

TEST(ByteBufferTest, CursorOperations) {
    ByteBuffer buf(1024);
    for (int i = 0; i < 10; ++i) buf.Put(static_cast<std::uint8_t>(i));
    // Puts that fit leave the limit alone; it drops to the 10 bytes written only with Flip.
    EXPECT_EQ(buf.Limit(), 1024);
    buf.Flip();
    EXPECT_EQ(buf.Limit(), 10);
    EXPECT_EQ(buf.Position(), 0);

    // Compact keeps the unread bytes at the start and returns to writing after them.
    buf.GetInt();
    buf.Compact();
    EXPECT_EQ(buf.Position(), 6);
    EXPECT_EQ(buf.Limit(), 1024);
    EXPECT_EQ(hex::ToHex(Written(buf)), "04 05 06 07 08 09");

    // With nothing unread.
    buf.Flip();
    std::uint8_t all[6];
    buf.Get(all);
    buf.Compact();
    EXPECT_EQ(buf.Position(), 0);
    EXPECT_EQ(buf.Limit(), buf.Capacity());

    buf.PutInt(5);
    // Rewind moves only the position, so the limit stays at the capacity and the int just written
    // can be read from the start.
    buf.Rewind();
    EXPECT_EQ(buf.GetInt(), 5);
    // Clear resets the cursor numbers and erases nothing.
    buf.Clear();
    EXPECT_EQ(buf.Position(), 0);
    EXPECT_EQ(buf.Limit(), buf.Capacity());
}

TEST(ByteBufferTest, GrowthMultipliesByTenUntilThePutFits) {
    struct Case {
        std::int32_t start;
        std::int32_t put;
        std::int32_t capacity;
    };
    const Case cases[] = {
        {1024, 1024, 1024},     // exactly fits
        {1024, 2000, 10240},    // one step
        {1024, 20000, 102400},  // two steps in one put
        {0, 37, 37},            // an empty buffer grows to the size needed
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        // The put starts at position 0, so the bytes needed equal the put's size. For 20000 the
        // capacity goes 1024, 10240, 102400 within one call.
        ByteBuffer buf(c.start);
        const std::vector<std::uint8_t> data(static_cast<std::size_t>(c.put), 0x5A);
        buf.Put(data);
        EXPECT_EQ(buf.Capacity(), c.capacity) << c.start << "+" << c.put;
        EXPECT_EQ(buf.Position(), c.put);
        // The vector must have exactly as many bytes as the capacity says, because puts write
        // through its raw pointer.
        EXPECT_EQ(static_cast<std::int32_t>(buf.ToBytes().size()), c.capacity);
        buf.Flip();
        EXPECT_EQ(std::vector<std::uint8_t>(buf.Unread().begin(), buf.Unread().end()), data);
    }
}

// `size` goes in as the room available, which compressBound makes large enough for the worst case,
// and comes back as the length used. The vector is then trimmed to it.
std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& plain) {
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    std::vector<std::uint8_t> out(size);
    EXPECT_EQ(compress(out.data(), &size, plain.data(), static_cast<uLong>(plain.size())), Z_OK);
    out.resize(size);
    return out;
}

TEST(ByteBufferTest, DecompressInflatesTheUnreadBytes) {
    std::vector<std::uint8_t> plain(5000);
    // The values wrap round at 256, giving a pattern that compresses well yet shows a shifted or
    // missing byte.
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<std::uint8_t>(i * 7);
    std::vector<std::uint8_t> framed = {0xEE, 0xEE};  // already read: not part of the stream
    const auto stream = Deflate(plain);
    framed.insert(framed.end(), stream.begin(), stream.end());
    ByteBuffer in = ByteBuffer::Wrap(framed);
    // Two reads step over the leading EE bytes, so the unread part starts exactly at the zlib
    // stream.
    in.Get();
    in.Get();
    auto out = ByteBuffer::Decompress(in);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(in.Remain(), 0);
    EXPECT_EQ(out->Position(), 0);
    EXPECT_EQ(out->Limit(), 5000);
    EXPECT_EQ(std::vector<std::uint8_t>(out->Unread().begin(), out->Unread().end()), plain);

    // A valid stream with no content gives an empty buffer and not null, so a caller can tell it
    // from a failure.
    ByteBuffer empty = ByteBuffer::Wrap(hex::FromHex("78 9C 03 00 00 00 00 01"));
    auto none = ByteBuffer::Decompress(empty);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->Remain(), 0);
}

// The output starts at a guess from the input's size and doubles: sizes around the first guess, and one
// far past it (a megabyte of zeros from about a kilobyte), come out whole and exact.
TEST(ByteBufferTest, InflateGrowsPastItsFirstGuess) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{255}, std::size_t{256},
                                   std::size_t{257}, std::size_t{1} << 20}) {
        SCOPED_TRACE(size);
        std::vector<std::uint8_t> plain(size);
        // Writes the number of each 4096-byte stretch at its start, 0 to 255 for the megabyte, so
        // blocks joined in the wrong order would not compare equal.
        for (std::size_t i = 0; i < size; i += 4096) plain[i] = static_cast<std::uint8_t>(i >> 12);
        ByteBuffer in = ByteBuffer::Wrap(Deflate(plain));
        // The cap equals the output size, which must still be accepted.
        const auto out = ByteBuffer::Inflate(in, size);
        EXPECT_EQ(out->Position(), 0);
        EXPECT_EQ(static_cast<std::size_t>(out->Limit()), size);
        EXPECT_EQ(std::vector<std::uint8_t>(out->Unread().begin(), out->Unread().end()), plain);
        // For size 0, `size - 1` would wrap round to a huge cap and nothing would throw.
        if (size > 0) {
            // Inflating consumed `in`, so the second attempt needs a new buffer.
            ByteBuffer again = ByteBuffer::Wrap(Deflate(plain));
            EXPECT_THROW(ByteBuffer::Inflate(again, size - 1), engine::FormatError);
        }
    }
}

TEST(ByteBufferTest, OwnReadsTheVectorItHolds) {
    // Five bytes are held but only four count as used: the int reads them all, and AA lies beyond
    // the limit though within the capacity.
    ByteBuffer own = ByteBuffer::Own({0, 0, 0, 5, 0xAA}, 4);
    EXPECT_EQ(own.Capacity(), 5);
    EXPECT_EQ(own.GetInt(), 5);
    EXPECT_THROW(own.Get(), ByteBufferOverflowError);
    EXPECT_THROW(ByteBuffer::Own({1, 2}, 3), engine::ArgumentRangeError);
}

TEST(ByteBufferTest, DecompressRefusesMalformedAndOversizedStreams) {
    const std::vector<std::uint8_t> big(4096, 0x11);
    auto truncated = Deflate(big);
    // A zlib stream ends with a four-byte checksum. Dropping three bytes leaves the compressed
    // data whole but the stream unfinished, which must count as a failure.
    truncated.erase(truncated.end() - 3, truncated.end());
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::size_t cap;
    };
    const Case cases[] = {
        {"not zlib", hex::FromHex("00 01 02 03 04 05"), ByteBuffer::kDefaultInflateLimit},
        {"truncated", truncated, ByteBuffer::kDefaultInflateLimit},
        {"empty", {}, ByteBuffer::kDefaultInflateLimit},
        {"over the cap", Deflate(big), 4095},
    };
    for (const Case& c : cases) {
        // Each case has a capture of its own, so the counts below belong to one call.
        engine::test::ConsoleCapture capture;
        ByteBuffer in = ByteBuffer::Wrap(c.bytes);
        EXPECT_EQ(ByteBuffer::Decompress(in, c.cap), nullptr) << c.name;
        EXPECT_EQ(capture.Count(LogKind::Exception), 1) << c.name;
        // Together with the line above, this proves that the one exception is the only thing
        // logged.
        EXPECT_EQ(capture.Size(), 1u) << c.name;
    }
    // At the cap itself the body is taken.
    ByteBuffer exact = ByteBuffer::Wrap(Deflate(big));
    EXPECT_NE(ByteBuffer::Decompress(exact, 4096), nullptr);
}

}  // namespace ByteBuffer_test
