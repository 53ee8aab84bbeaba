/*
 * Pulls numbers, flags and byte blocks out of a stream. Each fixed-width read asks FillBuffer for
 * its width, which gathers the bytes in the member buffer_ and throws if the stream ends early;
 * the value is then decoded from there. All stream access goes through the virtual span Read, so
 * an override of it also feeds the fixed-width and block reads here. The next fixed-width read
 * overwrites buffer_.
 */
#include "foundation/kit/io/BinaryReader.h"

#include "engine/runtime/Errors.h"
#include "foundation/kit/io/LittleEndian.h"

namespace Common {

// The stream is kept by reference, so it must outlive the reader.
BinaryReader::BinaryReader(Stream& input) : stream_(input) {
    if (!input.CanRead()) throw engine::ArgumentError("Stream was not readable.", "input");
}

// n must not exceed the 16 bytes of buffer_; the callers here pass 1, 2, 4 or 8. Bytes taken
// before a failure are not put back: with 3 bytes left, ReadInt32 consumes all 3 and then throws.
const std::uint8_t* BinaryReader::FillBuffer(std::size_t n) {
    if (Read(std::span(buffer_.data(), n)) != static_cast<std::int32_t>(n)) throw engine::EndOfStreamError();
    return buffer_.data();
}

// Any nonzero byte counts as true, not just 1.
bool BinaryReader::ReadBoolean() { return FillBuffer(1)[0] != 0; }
std::uint8_t BinaryReader::ReadByte() { return FillBuffer(1)[0]; }
std::int8_t BinaryReader::ReadSByte() { return static_cast<std::int8_t>(FillBuffer(1)[0]); }
double BinaryReader::ReadDouble() { return LittleEndian::Load<double>(FillBuffer(8)); }
std::int16_t BinaryReader::ReadInt16() { return LittleEndian::Load<std::int16_t>(FillBuffer(2)); }
std::int32_t BinaryReader::ReadInt32() { return LittleEndian::Load<std::int32_t>(FillBuffer(4)); }
std::int64_t BinaryReader::ReadInt64() { return LittleEndian::Load<std::int64_t>(FillBuffer(8)); }
float BinaryReader::ReadSingle() { return LittleEndian::Load<float>(FillBuffer(4)); }
std::uint16_t BinaryReader::ReadUInt16() { return LittleEndian::Load<std::uint16_t>(FillBuffer(2)); }
std::uint32_t BinaryReader::ReadUInt32() { return LittleEndian::Load<std::uint32_t>(FillBuffer(4)); }
std::uint64_t BinaryReader::ReadUInt64() { return LittleEndian::Load<std::uint64_t>(FillBuffer(8)); }

std::vector<std::uint8_t> BinaryReader::ReadBytes(std::int32_t count) {
    if (count < 0) throw engine::ArgumentRangeError("count", "Non-negative number required.");
    std::vector<std::uint8_t> out(static_cast<std::size_t>(count));
    // The vector is allocated at full size first, then cut to what arrived: asking for 5 with 1
    // byte left returns one element.
    out.resize(static_cast<std::size_t>(Read(std::span(out))));
    return out;
}

std::int32_t BinaryReader::Read(std::span<std::uint8_t> buffer) {
    // A stream may hand out less than asked before its end (a file, a socket); keep asking until it stops.
    std::size_t done = 0;
    while (done < buffer.size()) {
        const std::int32_t got = stream_.Read(buffer.subspan(done));
        // Zero or less ends the loop, otherwise a finished stream would keep it spinning.
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<std::int32_t>(done);
}

std::int32_t BinaryReader::Read(std::vector<std::uint8_t>& buffer, std::int32_t index, std::int32_t count) {
    if (index < 0) throw engine::ArgumentRangeError("index", "Non-negative number required.");
    if (count < 0) throw engine::ArgumentRangeError("count", "Non-negative number required.");
    // The index is tested first so that the subtraction cannot wrap below zero. With size 6, index
    // 4 and count 3, only 2 bytes remain and the call throws; index 6 with count 0 passes.
    if (static_cast<std::size_t>(index) > buffer.size() ||
        buffer.size() - static_cast<std::size_t>(index) < static_cast<std::size_t>(count)) {
        throw engine::ArgumentError("Offset and length were out of bounds for the array.");
    }
    return Read(std::span(buffer).subspan(static_cast<std::size_t>(index), static_cast<std::size_t>(count)));
}

}  // namespace Common
