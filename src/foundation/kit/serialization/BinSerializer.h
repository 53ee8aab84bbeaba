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
    static bool Read_Boolean(BinaryReader& reader);
    static void Write_Boolean(BinaryWriter& writer, bool value);
    static std::int8_t Read_SByte(BinaryReader& reader);
    static void Write_SByte(BinaryWriter& writer, std::int8_t value);
    static std::uint8_t Read_Byte(BinaryReader& reader);
    static void Write_Byte(BinaryWriter& writer, std::uint8_t value);
    static std::int16_t Read_Int16(BinaryReader& reader);
    static void Write_Int16(BinaryWriter& writer, std::int16_t value);
    static std::uint16_t Read_UInt16(BinaryReader& reader);
    static void Write_UInt16(BinaryWriter& writer, std::uint16_t value);
    static std::int32_t Read_Int32(BinaryReader& reader);
    static void Write_Int32(BinaryWriter& writer, std::int32_t value);
    static std::uint32_t Read_UInt32(BinaryReader& reader);
    static void Write_UInt32(BinaryWriter& writer, std::uint32_t value);
    static std::int64_t Read_Int64(BinaryReader& reader);
    static void Write_Int64(BinaryWriter& writer, std::int64_t value);
    static std::uint64_t Read_UInt64(BinaryReader& reader);
    static void Write_UInt64(BinaryWriter& writer, std::uint64_t value);
    static float Read_Single(BinaryReader& reader);
    static void Write_Single(BinaryWriter& writer, float value);
    static double Read_Double(BinaryReader& reader);
    static void Write_Double(BinaryWriter& writer, double value);

    // A 16-bit count, then the bytes; engine::ArgumentRangeError for a negative count on reading and for more than
    // 32767 bytes on writing, before anything is written.
    static std::vector<std::uint8_t> Read_Bytes(BinaryReader& reader);
    static void Write_Bytes(BinaryWriter& writer, std::span<const std::uint8_t> value);
    // A field of `length` bytes, cut or zero-filled; 0 is no field, 0xFFFF (on writing) the value's own length.
    static std::optional<std::vector<std::uint8_t>> Read_BytesFixSize(BinaryReader& reader, std::uint16_t length);
    static void Write_BytesFixSize(BinaryWriter& writer, std::span<const std::uint8_t> value, std::uint16_t length);
    // A 16-bit count of UTF-8 bytes, then the bytes; ill-formed bytes read as U+FFFD; a count below 1 reads as "".
    static std::string Read_String(BinaryReader& reader);
    static void Write_String(BinaryWriter& writer, std::string_view value);
    // The text of a fixed-size field ends at its first zero byte.
    static std::string Read_StringFixSize(BinaryReader& reader, std::uint16_t length);
    static void Write_StringFixSize(BinaryWriter& writer, std::string_view value, std::uint16_t length);
    // A counted string or byte block, undecoded: with `cstyle` one zero byte more (and a lone zero for count 0),
    // without it none for a count below 1.
    static std::optional<std::vector<std::uint8_t>> Read_RawString(BinaryReader& reader, bool cstyle);

    // Counted lists: none and an empty list both write the count 0, which reads back as none.
    KIT_LIST_ELEMENT_TYPES(KIT_DECLARE_LIST_CALLS, BinaryReader, BinaryWriter)
    KIT_DECLARE_LIST_CALLS(BinaryReader, BinaryWriter, Color32, engine::Color32)

    // Vectors and quaternions: 32-bit floats x, y, z, w.
    static engine::Vector2 Read_Vector2(BinaryReader& reader);
    static void Read_Vector2(BinaryReader& reader, engine::Vector2& value);
    static void Write_Vector2(BinaryWriter& writer, const engine::Vector2& value);
    static engine::Vector3 Read_Vector3(BinaryReader& reader);
    static void Read_Vector3(BinaryReader& reader, engine::Vector3& value);
    static void Write_Vector3(BinaryWriter& writer, const engine::Vector3& value);
    static engine::Vector4 Read_Vector4(BinaryReader& reader);
    static void Read_Vector4(BinaryReader& reader, engine::Vector4& value);
    static void Write_Vector4(BinaryWriter& writer, const engine::Vector4& value);
    static engine::Quaternion Read_Quaternion(BinaryReader& reader);
    static void Read_Quaternion(BinaryReader& reader, engine::Quaternion& value);
    static void Write_Quaternion(BinaryWriter& writer, const engine::Quaternion& value);
    // The bytes r, g, b, a.
    static engine::Color32 Read_Color32(BinaryReader& reader);
    static void Read_Color32(BinaryReader& reader, engine::Color32& value);
    static void Write_Color32(BinaryWriter& writer, const engine::Color32& value);

    // --- Over the pinned-buffer reader and writer: the same bytes; reads past the buffer fail.
    // Fixed-width values.
    static bool Read_Boolean(FastestBinaryReader& reader);
    static void Write_Boolean(FastestBinaryWriter& writer, bool value);
    static std::int8_t Read_SByte(FastestBinaryReader& reader);
    static void Write_SByte(FastestBinaryWriter& writer, std::int8_t value);
    static std::uint8_t Read_Byte(FastestBinaryReader& reader);
    static void Write_Byte(FastestBinaryWriter& writer, std::uint8_t value);
    static std::int16_t Read_Int16(FastestBinaryReader& reader);
    static void Write_Int16(FastestBinaryWriter& writer, std::int16_t value);
    static std::uint16_t Read_UInt16(FastestBinaryReader& reader);
    static void Write_UInt16(FastestBinaryWriter& writer, std::uint16_t value);
    static std::int32_t Read_Int32(FastestBinaryReader& reader);
    static void Write_Int32(FastestBinaryWriter& writer, std::int32_t value);
    static std::uint32_t Read_UInt32(FastestBinaryReader& reader);
    static void Write_UInt32(FastestBinaryWriter& writer, std::uint32_t value);
    static std::int64_t Read_Int64(FastestBinaryReader& reader);
    static void Write_Int64(FastestBinaryWriter& writer, std::int64_t value);
    static std::uint64_t Read_UInt64(FastestBinaryReader& reader);
    static void Write_UInt64(FastestBinaryWriter& writer, std::uint64_t value);
    static float Read_Single(FastestBinaryReader& reader);
    static void Write_Single(FastestBinaryWriter& writer, float value);
    static double Read_Double(FastestBinaryReader& reader);
    static void Write_Double(FastestBinaryWriter& writer, double value);

    // A 16-bit count, then the bytes; engine::ArgumentRangeError for a negative count on reading and for more than
    // 32767 bytes on writing, before anything is written.
    static std::vector<std::uint8_t> Read_Bytes(FastestBinaryReader& reader);
    static void Write_Bytes(FastestBinaryWriter& writer, std::span<const std::uint8_t> value);
    // A field of `length` bytes, cut or zero-filled; 0 is no field, 0xFFFF (on writing) the value's own length.
    static std::optional<std::vector<std::uint8_t>> Read_BytesFixSize(FastestBinaryReader& reader,
                                                                      std::uint16_t length);
    static void Write_BytesFixSize(FastestBinaryWriter& writer, std::span<const std::uint8_t> value,
                                   std::uint16_t length);
    // A 16-bit count of UTF-8 bytes, then the bytes; ill-formed bytes read as U+FFFD; a count below 1 reads as "".
    static std::string Read_String(FastestBinaryReader& reader);
    static void Write_String(FastestBinaryWriter& writer, std::string_view value);
    // The text of a fixed-size field ends at its first zero byte.
    static std::string Read_StringFixSize(FastestBinaryReader& reader, std::uint16_t length);
    static void Write_StringFixSize(FastestBinaryWriter& writer, std::string_view value, std::uint16_t length);
    // A counted string or byte block, undecoded: with `cstyle` one zero byte more (and a lone zero for count 0),
    // without it none for a count below 1.
    static std::optional<std::vector<std::uint8_t>> Read_RawString(FastestBinaryReader& reader, bool cstyle);

    // Counted lists: none and an empty list both write the count 0, which reads back as none.
    KIT_LIST_ELEMENT_TYPES(KIT_DECLARE_LIST_CALLS, FastestBinaryReader, FastestBinaryWriter)

    // Vectors and quaternions: 32-bit floats x, y, z, w.
    static engine::Vector2 Read_Vector2(FastestBinaryReader& reader);
    static void Write_Vector2(FastestBinaryWriter& writer, const engine::Vector2& value);
    static engine::Vector3 Read_Vector3(FastestBinaryReader& reader);
    static void Write_Vector3(FastestBinaryWriter& writer, const engine::Vector3& value);
    static engine::Vector4 Read_Vector4(FastestBinaryReader& reader);
    static void Write_Vector4(FastestBinaryWriter& writer, const engine::Vector4& value);
    static engine::Quaternion Read_Quaternion(FastestBinaryReader& reader);
    static void Write_Quaternion(FastestBinaryWriter& writer, const engine::Quaternion& value);

private:
    static inline std::array<std::uint8_t, 512> ___string_temp_buffer{};
    static inline std::array<std::uint8_t, 128> ___binary_temp_buffer{};
};

}  // namespace Common
