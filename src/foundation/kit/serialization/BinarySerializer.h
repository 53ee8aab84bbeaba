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
#include "foundation/kit/serialization/ListCalls.h"

// The game's own copy of the kit serializer's stream set: the same bytes, without colours, by-reference
// vectors or the pinned set. It keeps no scratch, so several threads may use it at once, each with its own
// reader or writer. Its fixed-size string read keeps the field's zero bytes.
class BinarySerializer {
public:
    BinarySerializer() = default;

    // Fixed-width values.
    static bool Read_Boolean(Common::BinaryReader& reader);
    static void Write_Boolean(Common::BinaryWriter& writer, bool value);
    static std::int8_t Read_SByte(Common::BinaryReader& reader);
    static void Write_SByte(Common::BinaryWriter& writer, std::int8_t value);
    static std::uint8_t Read_Byte(Common::BinaryReader& reader);
    static void Write_Byte(Common::BinaryWriter& writer, std::uint8_t value);
    static std::int16_t Read_Int16(Common::BinaryReader& reader);
    static void Write_Int16(Common::BinaryWriter& writer, std::int16_t value);
    static std::uint16_t Read_UInt16(Common::BinaryReader& reader);
    static void Write_UInt16(Common::BinaryWriter& writer, std::uint16_t value);
    static std::int32_t Read_Int32(Common::BinaryReader& reader);
    static void Write_Int32(Common::BinaryWriter& writer, std::int32_t value);
    static std::uint32_t Read_UInt32(Common::BinaryReader& reader);
    static void Write_UInt32(Common::BinaryWriter& writer, std::uint32_t value);
    static std::int64_t Read_Int64(Common::BinaryReader& reader);
    static void Write_Int64(Common::BinaryWriter& writer, std::int64_t value);
    static std::uint64_t Read_UInt64(Common::BinaryReader& reader);
    static void Write_UInt64(Common::BinaryWriter& writer, std::uint64_t value);
    static float Read_Single(Common::BinaryReader& reader);
    static void Write_Single(Common::BinaryWriter& writer, float value);
    static double Read_Double(Common::BinaryReader& reader);
    static void Write_Double(Common::BinaryWriter& writer, double value);

    // A 16-bit count, then the bytes; engine::ArgumentRangeError for a negative count on reading and for more than
    // 32767 bytes on writing, before anything is written.
    static std::vector<std::uint8_t> Read_Bytes(Common::BinaryReader& reader);
    static void Write_Bytes(Common::BinaryWriter& writer, std::span<const std::uint8_t> value);
    // A field of `length` bytes, cut or zero-filled; 0 is no field, 0xFFFF (on writing) the value's own length.
    static std::optional<std::vector<std::uint8_t>> Read_BytesFixSize(Common::BinaryReader& reader,
                                                                      std::uint16_t length);
    static void Write_BytesFixSize(Common::BinaryWriter& writer, std::span<const std::uint8_t> value,
                                   std::uint16_t length);
    // A 16-bit count of UTF-8 bytes, then the bytes; ill-formed bytes read as U+FFFD; a count below 1 reads as "".
    static std::string Read_String(Common::BinaryReader& reader);
    static void Write_String(Common::BinaryWriter& writer, std::string_view value);
    // Every byte of the field is decoded: zero bytes come back as U+0000 characters.
    static std::string Read_StringFixSize(Common::BinaryReader& reader, std::uint16_t length);
    static void Write_StringFixSize(Common::BinaryWriter& writer, std::string_view value, std::uint16_t length);
    // A counted string or byte block, undecoded: with `cstyle` one zero byte more (and a lone zero for count 0),
    // without it none for a count below 1.
    static std::optional<std::vector<std::uint8_t>> Read_RawString(Common::BinaryReader& reader, bool cstyle);

    // Counted lists: none and an empty list both write the count 0, which reads back as none.
    KIT_LIST_ELEMENT_TYPES(KIT_DECLARE_LIST_CALLS, Common::BinaryReader, Common::BinaryWriter)

    // Vectors and quaternions: 32-bit floats x, y, z, w.
    static engine::Vector2 Read_Vector2(Common::BinaryReader& reader);
    static void Write_Vector2(Common::BinaryWriter& writer, const engine::Vector2& value);
    static engine::Vector3 Read_Vector3(Common::BinaryReader& reader);
    static void Write_Vector3(Common::BinaryWriter& writer, const engine::Vector3& value);
    static engine::Vector4 Read_Vector4(Common::BinaryReader& reader);
    static void Write_Vector4(Common::BinaryWriter& writer, const engine::Vector4& value);
    static engine::Quaternion Read_Quaternion(Common::BinaryReader& reader);
    static void Write_Quaternion(Common::BinaryWriter& writer, const engine::Quaternion& value);
};
