/*
 * Encodes numbers and byte blocks onto a stream. Each fixed-width overload passes its value to one
 * template helper, which lays out the bytes in a local array and sends them as a single block. The
 * writer itself buffers nothing, so the order of calls is the order of bytes in the stream.
 */
#include "foundation/kit/io/BinaryWriter.h"

#include <array>

#include "engine/runtime/Errors.h"
#include "foundation/kit/io/LittleEndian.h"

namespace Common {

namespace {

template <class T>
void BinaryWriterPut(BinaryWriter& writer, T value) {
    std::array<std::uint8_t, sizeof(T)> bytes;
    LittleEndian::Store(value, bytes.data());
    // The qualified name switches off virtual dispatch, so a subclass that overrides the block
    // Write does not see the bytes of numbers written through this helper.
    writer.BinaryWriter::Write(std::span<const std::uint8_t>(bytes));
}

}  // namespace

BinaryWriter::BinaryWriter(Stream& output) : stream_(output) {
    if (!output.CanWrite()) throw engine::ArgumentError("Stream was not writable.", "output");
}

// The template argument is spelled out because the conditional yields an int, which would be
// written as 4 bytes instead of 1.
void BinaryWriter::Write(bool value) { BinaryWriterPut<std::uint8_t>(*this, value ? 1 : 0); }
void BinaryWriter::Write(std::uint8_t value) { BinaryWriterPut(*this, value); }
void BinaryWriter::Write(std::int8_t value) { BinaryWriterPut(*this, value); }
void BinaryWriter::Write(double value) { BinaryWriterPut(*this, value); }
void BinaryWriter::Write(std::int16_t value) { BinaryWriterPut(*this, value); }
void BinaryWriter::Write(std::int32_t value) { BinaryWriterPut(*this, value); }
void BinaryWriter::Write(std::int64_t value) { BinaryWriterPut(*this, value); }
void BinaryWriter::Write(float value) { BinaryWriterPut(*this, value); }
void BinaryWriter::Write(std::uint16_t value) { BinaryWriterPut(*this, value); }
void BinaryWriter::Write(std::uint32_t value) { BinaryWriterPut(*this, value); }
void BinaryWriter::Write(std::uint64_t value) { BinaryWriterPut(*this, value); }

void BinaryWriter::Write(std::span<const std::uint8_t> bytes) { stream_.Write(bytes); }

void BinaryWriter::Write(const std::vector<std::uint8_t>& bytes, std::int32_t index, std::int32_t count) {
    if (index < 0) throw engine::ArgumentRangeError("index", "Non-negative number required.");
    if (count < 0) throw engine::ArgumentRangeError("count", "Non-negative number required.");
    if (static_cast<std::size_t>(index) > bytes.size() ||
        bytes.size() - static_cast<std::size_t>(index) < static_cast<std::size_t>(count)) {
        throw engine::ArgumentError("Offset and length were out of bounds for the array.");
    }
    // Unlike the helper's call, this one is virtual and reaches an overridden block Write.
    Write(
        std::span<const std::uint8_t>(bytes).subspan(static_cast<std::size_t>(index), static_cast<std::size_t>(count)));
}

}  // namespace Common
