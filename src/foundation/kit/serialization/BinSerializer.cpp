#include "foundation/kit/serialization/BinSerializer.h"

#include "foundation/kit/serialization/BinEncoding.h"

namespace Common {

// The byte-block and string calls read and write alike over both reader and writer pairs.
#define KIT_DEFINE_BLOCK_CALLS(Reader, Writer)                                                                        \
    std::vector<std::uint8_t> BinSerializer::Read_Bytes(Reader& reader) { return binencoding::ReadBytes(reader); }    \
    void BinSerializer::Write_Bytes(Writer& writer, std::span<const std::uint8_t> value) {                            \
        binencoding::WriteBytes(writer, value);                                                                       \
    }                                                                                                                 \
    std::optional<std::vector<std::uint8_t>> BinSerializer::Read_BytesFixSize(Reader& reader, std::uint16_t length) { \
        return binencoding::ReadBytesFixSize(reader, length);                                                         \
    }                                                                                                                 \
    void BinSerializer::Write_BytesFixSize(Writer& writer, std::span<const std::uint8_t> value,                       \
                                           std::uint16_t length) {                                                    \
        binencoding::WriteFixSize(writer, value, length);                                                             \
    }                                                                                                                 \
    std::string BinSerializer::Read_String(Reader& reader) {                                                          \
        return binencoding::ReadString(reader, std::span<std::uint8_t>(___string_temp_buffer));                       \
    }                                                                                                                 \
    void BinSerializer::Write_String(Writer& writer, std::string_view value) {                                        \
        binencoding::WriteString(writer, value);                                                                      \
    }                                                                                                                 \
    std::string BinSerializer::Read_StringFixSize(Reader& reader, std::uint16_t length) {                             \
        return binencoding::ReadStringFixSizeCut(reader, length, std::span<std::uint8_t>(___string_temp_buffer));     \
    }                                                                                                                 \
    void BinSerializer::Write_StringFixSize(Writer& writer, std::string_view value, std::uint16_t length) {           \
        binencoding::WriteFixSize(writer, binencoding::BytesOf(value), length);                                       \
    }                                                                                                                 \
    std::optional<std::vector<std::uint8_t>> BinSerializer::Read_RawString(Reader& reader, bool cstyle) {             \
        return binencoding::ReadRawString(reader, cstyle);                                                            \
    }

#define KIT_DEFINE_FLOAT_READ_INTO(Class, Name, T) \
    void Class::Read_##Name(BinaryReader& reader, T& value) { binencoding::ReadFloats(reader, value); }

// The pinned set moves a vector's floats through binBuff in one block.
#define KIT_DEFINE_STAGED_FLOAT_CALLS(Class, Name, T)                           \
    T Class::Read_##Name(FastestBinaryReader& reader) {                         \
        return binencoding::ReadFloatsStaged<T>(reader, ___binary_temp_buffer); \
    }                                                                           \
    void Class::Write_##Name(FastestBinaryWriter& writer, const T& value) {     \
        binencoding::WriteFloatsStaged(writer, value, ___binary_temp_buffer);   \
    }

KIT_FIXED_WIDTH_TYPES(KIT_DEFINE_VALUE_CALLS, BinSerializer, BinaryReader, BinaryWriter)
KIT_DEFINE_BLOCK_CALLS(BinaryReader, BinaryWriter)
KIT_LIST_ELEMENT_TYPES(KIT_DEFINE_LIST_CALLS, BinSerializer, BinaryReader, BinaryWriter)
KIT_DEFINE_LIST_CALLS(BinSerializer, BinaryReader, BinaryWriter, Color32, engine::Color32)
KIT_FLOAT_VECTOR_TYPES(KIT_DEFINE_FLOAT_CALLS, BinSerializer, BinaryReader, BinaryWriter)
KIT_FLOAT_VECTOR_TYPES(KIT_DEFINE_FLOAT_READ_INTO, BinSerializer)

engine::Color32 BinSerializer::Read_Color32(BinaryReader& reader) {
    engine::Color32 value;
    Read_Color32(reader, value);
    return value;
}
void BinSerializer::Read_Color32(BinaryReader& reader, engine::Color32& value) {
    value.r = reader.ReadByte();
    value.g = reader.ReadByte();
    value.b = reader.ReadByte();
    value.a = reader.ReadByte();
}
void BinSerializer::Write_Color32(BinaryWriter& writer, const engine::Color32& value) {
    writer.Write(value.r);
    writer.Write(value.g);
    writer.Write(value.b);
    writer.Write(value.a);
}

KIT_FIXED_WIDTH_TYPES(KIT_DEFINE_VALUE_CALLS, BinSerializer, FastestBinaryReader, FastestBinaryWriter)
KIT_DEFINE_BLOCK_CALLS(FastestBinaryReader, FastestBinaryWriter)
KIT_LIST_ELEMENT_TYPES(KIT_DEFINE_LIST_CALLS, BinSerializer, FastestBinaryReader, FastestBinaryWriter)
KIT_FLOAT_VECTOR_TYPES(KIT_DEFINE_STAGED_FLOAT_CALLS, BinSerializer)

}  // namespace Common
