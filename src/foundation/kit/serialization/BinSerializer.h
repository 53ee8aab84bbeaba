#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "foundation/kit/io/BinaryReader.h"
#include "foundation/kit/io/BinaryWriter.h"
#include "foundation/kit/io/FastestBinaryReader.h"
#include "foundation/kit/io/FastestBinaryWriter.h"
#include "foundation/kit/serialization/ListCalls.h"

namespace Common {

// The kit's serializer of the kit binary encoding (little-endian numbers, 16-bit counted strings, byte
// blocks and lists, fixed-size fields, float vectors, colours), in two overload sets that write the same
// bytes: over a binary stream reader and writer, and over the pinned-buffer reader and writer. Strings are
// UTF-8 on the wire as in memory.
//
// Short strings and fixed-size fields are read through a process-wide 512-byte scratch and the pinned
// set's vectors through a 128-byte one (binBuff), so the serializer is used by one thread at a time.
class BinSerializer {
public:
    BinSerializer() = default;

    // The pinned set's staging array for vectors and quaternions.
    static std::array<std::uint8_t, 128>& binBuff() { return ___binary_temp_buffer; }

    // --- Over a binary stream reader and writer (or any subclass, such as the fast ones).
    // Fixed-width values.
    KIT_FIXED_WIDTH_TYPES(KIT_DECLARE_VALUE_CALLS, BinaryReader, BinaryWriter)
    // Byte blocks and strings (ListCalls.h tells their forms); a fixed-size field's text ends at its first
    // zero byte.
    KIT_DECLARE_BLOCK_CALLS(BinaryReader, BinaryWriter)

    // Counted lists: none and an empty list both write the count 0, which reads back as none.
    KIT_LIST_ELEMENT_TYPES(KIT_DECLARE_LIST_CALLS, BinaryReader, BinaryWriter)
    KIT_DECLARE_LIST_CALLS(BinaryReader, BinaryWriter, Color32, engine::Color32)

    // Vectors and quaternions: 32-bit floats x, y, z, w; also read into a value.
    KIT_FLOAT_VECTOR_TYPES(KIT_DECLARE_FLOAT_CALLS, BinaryReader, BinaryWriter)
    KIT_FLOAT_VECTOR_TYPES(KIT_DECLARE_FLOAT_READ_INTO, BinaryReader)
    // The bytes r, g, b, a.
    static engine::Color32 Read_Color32(BinaryReader& reader);
    static void Read_Color32(BinaryReader& reader, engine::Color32& value);
    static void Write_Color32(BinaryWriter& writer, const engine::Color32& value);

    // --- Over the pinned-buffer reader and writer: the same bytes; reads past the buffer fail.
    // Fixed-width values, byte blocks and strings.
    KIT_FIXED_WIDTH_TYPES(KIT_DECLARE_VALUE_CALLS, FastestBinaryReader, FastestBinaryWriter)
    KIT_DECLARE_BLOCK_CALLS(FastestBinaryReader, FastestBinaryWriter)

    // Counted lists: none and an empty list both write the count 0, which reads back as none.
    KIT_LIST_ELEMENT_TYPES(KIT_DECLARE_LIST_CALLS, FastestBinaryReader, FastestBinaryWriter)

    // Vectors and quaternions, staged through binBuff.
    KIT_FLOAT_VECTOR_TYPES(KIT_DECLARE_FLOAT_CALLS, FastestBinaryReader, FastestBinaryWriter)

private:
    static inline std::array<std::uint8_t, 512> ___string_temp_buffer{};
    static inline std::array<std::uint8_t, 128> ___binary_temp_buffer{};
};

}  // namespace Common
