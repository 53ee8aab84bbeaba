/*
 * Checks that the stream-based writers and readers agree on one byte format and behave as expected
 * at the end of a stream. WriteEveryNumber and ReadEveryNumber form a matched pair: one lays down
 * a fixed sequence of 43 bytes, the other expects the same values in the same order. The tests run
 * the pair over memory and file streams, then probe short reads, full buffers and failed opens.
 */
#include "foundation/kit/io/BinaryWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"
#include "foundation/kit/io/BinaryReader.h"
#include "foundation/kit/io/FastBinaryReader.h"
#include "foundation/kit/io/FastBinaryWriter.h"
#include "foundation/kit/io/FileStream.h"
#include "foundation/kit/io/MemoryStream.h"
#include "support/TempFolder.h"

namespace BinaryWriter_test {

using StreamBytes = std::vector<std::uint8_t>;

// The type of each argument picks the overload, so the casts and suffixes decide the widths. The
// values strain sign and range: -5000000000 does not fit in 32 bits, and 4000000000 would turn
// negative if read as signed.
void WriteEveryNumber(Common::BinaryWriter& w) {
    w.Write(true);
    w.Write(std::uint8_t{0xAB});
    w.Write(std::int8_t{-3});
    w.Write(-1.5);
    w.Write(std::int16_t{-2});
    w.Write(std::int32_t{-70000});
    w.Write(std::int64_t{-5000000000LL});
    w.Write(2.5f);
    w.Write(std::uint16_t{65535});
    w.Write(std::uint32_t{4000000000U});
    w.Write(std::uint64_t{0xFFFFFFFFFFFFFFFEULL});
}

// Must mirror the order in WriteEveryNumber, since a single wrong width shifts every value after
// it. The floating-point values can be compared exactly because -1.5 and 2.5 have exact binary
// forms.
void ReadEveryNumber(Common::BinaryReader& r) {
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_EQ(r.ReadByte(), 0xAB);
    EXPECT_EQ(r.ReadSByte(), -3);
    EXPECT_EQ(r.ReadDouble(), -1.5);
    EXPECT_EQ(r.ReadInt16(), -2);
    EXPECT_EQ(r.ReadInt32(), -70000);
    EXPECT_EQ(r.ReadInt64(), -5000000000LL);
    EXPECT_EQ(r.ReadSingle(), 2.5f);
    EXPECT_EQ(r.ReadUInt16(), 65535);
    EXPECT_EQ(r.ReadUInt32(), 4000000000U);
    EXPECT_EQ(r.ReadUInt64(), 0xFFFFFFFFFFFFFFFEULL);
}

using MakeStreamWriter = std::function<std::unique_ptr<Common::BinaryWriter>(Common::Stream&)>;
using MakeStreamReader = std::function<std::unique_ptr<Common::BinaryReader>(Common::Stream&)>;

TEST(BinaryWriterTest, PlatformAndFastCopiesWriteAndReadEachOthersBytes) {
    const std::vector<std::pair<std::string, MakeStreamWriter>> writers = {
        {"platform", [](Common::Stream& s) { return std::make_unique<Common::BinaryWriter>(s); }},
        {"kit fast", [](Common::Stream& s) { return std::make_unique<Common::FastBinaryWriter>(s); }},
        {"game fast", [](Common::Stream& s) { return std::make_unique<::FastBinaryWriter>(s); }},
    };
    const std::vector<std::pair<std::string, MakeStreamReader>> readers = {
        {"platform", [](Common::Stream& s) { return std::make_unique<Common::BinaryReader>(s); }},
        {"kit fast", [](Common::Stream& s) { return std::make_unique<Common::FastBinaryReader>(s); }},
        {"game fast", [](Common::Stream& s) { return std::make_unique<::FastBinaryReader>(s); }},
    };
    StreamBytes reference;
    for (const auto& [writerName, makeWriter] : writers) {
        Common::MemoryStream out;
        WriteEveryNumber(*makeWriter(out));
        // The first writer in the list sets the reference, so the two fast writers are compared
        // with the platform one.
        if (reference.empty()) reference = out.ToArray();
        EXPECT_EQ(out.ToArray(), reference) << writerName;
        // The widths in writing order, 43 bytes in total. This pins the format itself, which
        // comparing writers with each other would not.
        EXPECT_EQ(reference.size(), 1u + 1 + 1 + 8 + 2 + 4 + 8 + 4 + 2 + 4 + 8);
        for (const auto& [readerName, makeReader] : readers) {
            SCOPED_TRACE(writerName + " -> " + readerName);
            Common::MemoryStream in(std::span<std::uint8_t>(reference), false);
            ReadEveryNumber(*makeReader(in));
            // Ending exactly at the length shows that the reader consumed all 43 bytes and skipped
            // none.
            EXPECT_EQ(in.Position(), in.Length());
        }
    }
}

// The first int32 takes 4 of the 6 bytes. The 2 left are too few for another int32 or for a block
// of 3, so both must fail.
TEST(BinaryWriterTest, AFixedStreamWithoutRoomWritesNothing) {
    std::uint8_t bytes[6] = {};
    Common::MemoryStream fixed{std::span<std::uint8_t>(bytes)};
    Common::FastBinaryWriter writer(fixed);
    writer.Write(std::int32_t{0x01020304});
    EXPECT_THROW(writer.Write(std::int32_t{-1}), engine::IoError);
    EXPECT_THROW(writer.Write(StreamBytes{1, 2, 3}), engine::IoError);
    EXPECT_EQ(fixed.Position(), 4);
    // 0x01020304 is stored lowest byte first, and the two trailing zeros show that neither failed
    // write left a partial value.
    EXPECT_EQ(StreamBytes(bytes, bytes + 6), (StreamBytes{4, 3, 2, 1, 0, 0}));
    Common::MemoryStream readOnly(std::span<std::uint8_t>(bytes), false);
    // Braces are needed here: with parentheses the statement would declare a variable called
    // readOnly instead of building a writer.
    EXPECT_THROW(Common::BinaryWriter{readOnly}, engine::ArgumentError);
}

TEST(BinaryWriterTest, ReadBytesStopsAtTheEndOfTheStream) {
    StreamBytes data = {1, 2, 3};
    Common::MemoryStream in(std::span<std::uint8_t>(data), false);
    Common::BinaryReader reader(in);
    EXPECT_EQ(reader.ReadBytes(2), (StreamBytes{1, 2}));
    // One byte is left, so a request for 5 returns just that byte; the next request gets an empty
    // vector, whereas ReadByte throws.
    EXPECT_EQ(reader.ReadBytes(5), (StreamBytes{3}));
    EXPECT_TRUE(reader.ReadBytes(1).empty());
    EXPECT_THROW(reader.ReadBytes(-1), engine::ArgumentRangeError);
    EXPECT_THROW(reader.ReadByte(), engine::EndOfStreamError);
}

TEST(BinaryWriterTest, AFileStreamKeepsWhatWasWrittenAndNamesItsPathInFailures) {
    engine::test::TempFolder folder;
    const std::string path = folder / "values.bin";
    {
        // The inner scope destroys the writer and then its stream before the same path is opened
        // again for reading.
        Common::FileStream file(path, Common::FileMode::Create);
        Common::FastBinaryWriter writer(file);
        WriteEveryNumber(writer);
    }
    Common::FileStream file(path, Common::FileMode::Open);
    EXPECT_EQ(file.Length(), 43);
    Common::FastBinaryReader reader(file);
    ReadEveryNumber(reader);
    EXPECT_THROW(reader.ReadInt16(), engine::EndOfStreamError);
    // A try block is used instead of EXPECT_THROW because the test also inspects the path carried
    // by the exception.
    try {
        Common::FileStream missing(folder / "none/x.bin", Common::FileMode::Open);
        ADD_FAILURE() << "opening a missing file succeeded";
    } catch (const engine::IoError& e) {
        EXPECT_EQ(e.Path(), folder / "none/x.bin");
    }
}

}  // namespace BinaryWriter_test
