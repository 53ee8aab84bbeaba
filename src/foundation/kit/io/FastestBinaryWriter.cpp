/*
 * Validates array ranges and raw pointers, then forwards both to the span Write, which does the
 * copying.
 */
#include "foundation/kit/io/FastestBinaryWriter.h"

#include "engine/runtime/Errors.h"

namespace Common {

void FastestBinaryWriter::Write(const std::vector<std::uint8_t>& bytes, std::int32_t startIndex, std::int32_t length) {
    fastestdetail::CheckArrayRange(bytes.size(), startIndex, length, "startIndex");
    Write(std::span<const std::uint8_t>(bytes).subspan(static_cast<std::size_t>(startIndex),
                                                       static_cast<std::size_t>(length)));
}

void FastestBinaryWriter::Write(const std::uint8_t* bytes, std::int32_t size) {
    if (size < 0) throw engine::ArgumentRangeError("size", "Non-negative number required.");
    // A null pointer is accepted when size is 0, which becomes an empty span and writes nothing.
    if (size > 0 && !bytes) throw engine::ArgumentNullError("bytes");
    Write(std::span<const std::uint8_t>(bytes, static_cast<std::size_t>(size)));
}

}  // namespace Common
