#include "foundation/kit/serialization/BinarySerializer.h"

#include "foundation/kit/serialization/BinEncoding.h"

KIT_FIXED_WIDTH_TYPES(KIT_DEFINE_VALUE_CALLS, BinarySerializer, Common::BinaryReader, Common::BinaryWriter)

std::vector<std::uint8_t> BinarySerializer::Read_Bytes(Common::BinaryReader& reader) {
    return binencoding::ReadBytes(reader);
}
void BinarySerializer::Write_Bytes(Common::BinaryWriter& writer, std::span<const std::uint8_t> value) {
    binencoding::WriteBytes(writer, value);
}
std::optional<std::vector<std::uint8_t>> BinarySerializer::Read_BytesFixSize(Common::BinaryReader& reader,
                                                                             std::uint16_t length) {
    return binencoding::ReadBytesFixSize(reader, length);
}
void BinarySerializer::Write_BytesFixSize(Common::BinaryWriter& writer, std::span<const std::uint8_t> value,
                                          std::uint16_t length) {
    binencoding::WriteFixSize(writer, value, length);
}
std::string BinarySerializer::Read_String(Common::BinaryReader& reader) {
    return binencoding::ReadString(reader, std::span<std::uint8_t>());
}
void BinarySerializer::Write_String(Common::BinaryWriter& writer, std::string_view value) {
    binencoding::WriteString(writer, value);
}
std::string BinarySerializer::Read_StringFixSize(Common::BinaryReader& reader, std::uint16_t length) {
    return binencoding::ReadStringFixSizeWhole(reader, length);
}
void BinarySerializer::Write_StringFixSize(Common::BinaryWriter& writer, std::string_view value, std::uint16_t length) {
    binencoding::WriteFixSize(writer, binencoding::BytesOf(value), length);
}
std::optional<std::vector<std::uint8_t>> BinarySerializer::Read_RawString(Common::BinaryReader& reader, bool cstyle) {
    return binencoding::ReadRawString(reader, cstyle);
}

KIT_LIST_ELEMENT_TYPES(KIT_DEFINE_LIST_CALLS, BinarySerializer, Common::BinaryReader, Common::BinaryWriter)

KIT_FLOAT_VECTOR_TYPES(KIT_DEFINE_FLOAT_CALLS, BinarySerializer, Common::BinaryReader, Common::BinaryWriter)
