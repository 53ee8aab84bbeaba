/*
 * Holds the bounds-checked array reads of the in-memory reader; both advance its shared position.
 */
#include "foundation/kit/io/FastestBinaryReader.h"

#include "engine/runtime/Errors.h"

namespace Common {

std::vector<std::uint8_t> FastestBinaryReader::ReadBytes(std::int32_t length) {
    if (length < 0) throw engine::ArgumentRangeError("length", "Non-negative number required.");
    // Take runs before the vector is created, so a length beyond the remaining bytes fails without
    // allocating anything.
    const std::uint8_t* from = Take(static_cast<std::size_t>(length));
    return std::vector<std::uint8_t>(from, from + length);
}

std::int32_t FastestBinaryReader::Read(std::vector<std::uint8_t>& buffer, std::int32_t index, std::int32_t count) {
    // Checked first because subspan does not validate its arguments.
    fastestdetail::CheckArrayRange(buffer.size(), index, count, "index");
    return Read(std::span(buffer).subspan(static_cast<std::size_t>(index), static_cast<std::size_t>(count)));
}

}  // namespace Common
