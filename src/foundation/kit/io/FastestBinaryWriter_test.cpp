/*
 * Exercises the writer and reader that work directly on a byte buffer. Tests often place both on
 * one shared array: they see the same bytes, but each keeps its own offset. The cases cover
 * unaligned values, seeking, range copies, failures that must leave position and bytes untouched,
 * raw memory, and the lifetime of the co-owned array around Dispose.
 */
#include "foundation/kit/io/FastestBinaryWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"
#include "foundation/kit/io/FastestBinaryReader.h"

namespace FastestBinaryWriter_test {

using PinnedBytes = std::vector<std::uint8_t>;

std::shared_ptr<PinnedBytes> PinnedArray(std::size_t n) { return std::make_shared<PinnedBytes>(n); }

TEST(FastestBinaryTest, ValuesLandAtTheRawPositionWithoutAlignment) {
    auto buffer = PinnedArray(8);
    Common::FastestBinaryWriter writer(buffer);
    writer.Write(std::int32_t{1});
    writer.Write(std::int16_t{-2});
    // The int32 gives 1, 0, 0, 0 and the int16 -2 is 0xFFFE, stored as FE FF; the last two bytes
    // stay untouched.
    EXPECT_EQ(*buffer, (PinnedBytes{1, 0, 0, 0, 0xFE, 0xFF, 0, 0}));
    EXPECT_EQ(writer.GetOffset(), 6);
    EXPECT_EQ(writer.BaseStream().Position(), 6);

    // Offset 1 is deliberately odd for a 4-byte value. The bytes 44 33 22 11 land at 1 to 4, which
    // is why position 3 later reads 0x22.
    writer.Seek(1, 0);
    writer.Write(std::int32_t{0x11223344});
    writer.Write(u'A');
    Common::FastestBinaryReader reader(buffer);
    reader.BaseStream().Position(1);
    EXPECT_EQ(reader.ReadInt32(), 0x11223344);
    EXPECT_EQ(reader.ReadChar(), u'A');
    reader.BaseStream().Position(3);
    EXPECT_EQ(reader.ReadByte(), 0x22);
}

TEST(FastestBinaryTest, SeeksCountFromTheStartCurrentOrEnd) {
    Common::FastestBinaryWriter writer(PinnedArray(16));
    struct Step {
        std::int64_t offset;
        std::int32_t origin;
        std::int32_t expected;
    };
    // The steps run in sequence on one writer, so {2, 1} moves on from 3 to 5. Origin 3 is none of
    // start, current or end and leaves the position at 5. The last offset exceeds 32 bits and is
    // expected to count by its low 32 bits, giving 2.
    const Step steps[] = {{0, 2, 16}, {-4, 2, 12}, {3, 0, 3}, {2, 1, 5}, {7, 3, 5}, {0x100000002LL, 0, 2}};
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.offset) + ", " + std::to_string(s.origin));
        EXPECT_EQ(writer.Seek(s.offset, s.origin), s.expected);
        EXPECT_EQ(writer.GetOffset(), s.expected);
    }
}

TEST(FastestBinaryTest, ForwardAndRangeReadsTouchOnlyTheirBytes) {
    auto buffer = std::make_shared<PinnedBytes>(PinnedBytes{9, 9, 9, 9, 9, 9, 1, 2, 3});
    Common::FastestBinaryWriter writer(buffer);
    std::uint8_t* start = writer.Current();
    // Forward returns the address from before the move, so a caller can fill the bytes it skipped.
    EXPECT_EQ(writer.Forward(4), start);
    EXPECT_EQ(writer.GetOffset(), 4);
    EXPECT_EQ(*buffer, (PinnedBytes{9, 9, 9, 9, 9, 9, 1, 2, 3}));

    Common::FastestBinaryReader reader(buffer);
    reader.Forward(6);
    PinnedBytes target(6, 0xAA);
    EXPECT_EQ(reader.Read(target, 2, 3), 3);
    EXPECT_EQ(target, (PinnedBytes{0xAA, 0xAA, 1, 2, 3, 0xAA}));
    // Index 4 plus count 3 exceeds the 6 elements of target. The reader is also at its end by now,
    // so getting ArgumentError shows that the range is checked before any bytes are taken.
    EXPECT_THROW(reader.Read(target, 4, 3), engine::ArgumentError);
}

TEST(FastestBinaryTest, RawSourceWritesCopyTheirBytes) {
    auto buffer = PinnedArray(6);
    Common::FastestBinaryWriter writer(buffer);
    const std::uint8_t source[] = {5, 6, 7};
    writer.Write(source, 3);
    // Index 1 and length 2 select the values 2 and 3, which follow the raw bytes and bring the
    // offset to 5.
    writer.Write(PinnedBytes{1, 2, 3, 4}, 1, 2);
    EXPECT_EQ(*buffer, (PinnedBytes{5, 6, 7, 2, 3, 0}));
    EXPECT_EQ(writer.GetOffset(), 5);
}

TEST(FastestBinaryTest, StepsOutsideTheBufferFailAndMoveNothing) {
    auto buffer = PinnedArray(4);
    Common::FastestBinaryWriter writer(buffer);
    Common::FastestBinaryReader reader(buffer);
    // Both objects are moved to offset 2 of 4, so each case below starts with 2 bytes on either
    // side.
    writer.Write(std::uint16_t{0x0102});
    reader.ReadInt16();
    struct Case {
        const char* name;
        std::function<void()> step;
        bool reading;
    };
    const std::vector<Case> cases = {
        {"int64 write", [&] { writer.Write(std::int64_t{1}); }, false},
        {"int32 write at offset 2 of 4", [&] { writer.Write(std::int32_t{1}); }, false},
        {"block write",
         [&] {
             writer.Write(PinnedBytes{1, 2, 3});
         },
         false},
        {"raw write",
         [&] {
             // The temporary vector lives until the end of the full expression, so its data
             // pointer stays valid during the call.
             writer.Write(PinnedBytes{1, 2, 3}.data(), 3);
         },
         false},
        {"forward", [&] { writer.Forward(3); }, false},
        {"back past the head", [&] { writer.Seek(-3, 1); }, false},
        {"seek past the end", [&] { writer.Seek(1, 2); }, false},
        {"position past the end", [&] { writer.BaseStream().Position(5); }, false},
        {"int32 read", [&] { reader.ReadInt32(); }, true},
        {"double read", [&] { reader.ReadDouble(); }, true},
        {"bytes read", [&] { reader.ReadBytes(3); }, true},
        {"block read",
         [&] {
             // The target has room for all 8 bytes, so the failure must come from the reader's own
             // end and not from the range check.
             PinnedBytes into(8);
             reader.Read(into, 0, 8);
         },
         true},
        {"reader forward", [&] { reader.Forward(3); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reading) {
            EXPECT_THROW(c.step(), engine::EndOfStreamError);
        } else {
            EXPECT_THROW(c.step(), engine::IoError);
        }
        // Checked after each case, because a step that moved or wrote anything would also spoil
        // the starting point of the next one.
        EXPECT_EQ(writer.GetOffset(), 2);
        EXPECT_EQ(reader.GetOffset(), 2);
        EXPECT_EQ(*buffer, (PinnedBytes{2, 1, 0, 0}));
    }
    // Kept out of the table because a reader's bad seek gives IoError, while the table expects
    // EndOfStreamError from reading cases.
    EXPECT_THROW(reader.BaseStream().Seek(-3, 1), engine::IoError);
    EXPECT_THROW(reader.ReadBytes(-1), engine::ArgumentRangeError);
    EXPECT_EQ(reader.GetOffset(), 2);
}

TEST(FastestBinaryTest, RawMemoryIsBoundedByTheVouchedSize) {
    std::uint8_t memory[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // The window covers the values 3 to 6. The 7 after it exists in memory, yet the third read
    // must fail because the size given is 4.
    Common::FastestBinaryReader reader(nullptr, memory + 2, 4);
    EXPECT_EQ(reader.GetBuffer(), nullptr);
    EXPECT_EQ(reader.ReadInt16(), 0x0403);
    EXPECT_EQ(reader.ReadInt16(), 0x0605);
    EXPECT_THROW(reader.ReadByte(), engine::EndOfStreamError);
    // Seeking from the end needs the array, and none was given here.
    EXPECT_THROW(reader.BaseStream().Seek(0, 2), engine::InvalidOperationError);
    // Nothing to release: Dispose does nothing and the position object stays usable.
    reader.Dispose();
    EXPECT_EQ(reader.BaseStream().Position(), 4);
}

TEST(FastestBinaryTest, DisposeReleasesThePinOnceAndEndsUse) {
    auto buffer = PinnedArray(8);
    std::weak_ptr<PinnedBytes> watch = buffer;
    Common::FastestBinaryWriter writer(buffer);
    // Taken before Dispose so the test can check that a reference held by a caller also stops
    // working.
    auto& position = writer.BaseStream();
    // Drops the test's own share, leaving the writer as sole owner; otherwise the weak pointer
    // could not show when the writer lets go.
    buffer.reset();
    EXPECT_FALSE(watch.expired());  // the writer co-owns the array until Dispose
    writer.Write(std::int16_t{7});
    writer.Dispose();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(writer.GetBuffer(), nullptr);
    // The offset can still be read from the writer after Dispose, while asking the position object
    // for it throws.
    EXPECT_EQ(writer.GetOffset(), 2);
    writer.Dispose();  // a second Dispose does nothing
    EXPECT_THROW(position.Position(), engine::ObjectDisposedError);
    EXPECT_THROW(position.Seek(0, 0), engine::ObjectDisposedError);
    // The array is gone: writing and seeking through the writer fail instead of touching freed memory.
    EXPECT_THROW(writer.Write(std::int8_t{1}), engine::ObjectDisposedError);
    EXPECT_THROW(writer.Seek(0, 0), engine::ObjectDisposedError);
}

}  // namespace FastestBinaryWriter_test
