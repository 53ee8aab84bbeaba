#include "foundation/kit/serialization/BinarySerializer.h"

#include "foundation/kit/serialization/BinEncoding.h"

bool BinarySerializer::Read_Boolean(Common::BinaryReader& reader) { return reader.ReadBoolean(); }
void BinarySerializer::Write_Boolean(Common::BinaryWriter& writer, bool value) { writer.Write(value); }
std::int8_t BinarySerializer::Read_SByte(Common::BinaryReader& reader) { return reader.ReadSByte(); }
void BinarySerializer::Write_SByte(Common::BinaryWriter& writer, std::int8_t value) { writer.Write(value); }
std::uint8_t BinarySerializer::Read_Byte(Common::BinaryReader& reader) { return reader.ReadByte(); }
void BinarySerializer::Write_Byte(Common::BinaryWriter& writer, std::uint8_t value) { writer.Write(value); }
std::int16_t BinarySerializer::Read_Int16(Common::BinaryReader& reader) { return reader.ReadInt16(); }
void BinarySerializer::Write_Int16(Common::BinaryWriter& writer, std::int16_t value) { writer.Write(value); }
std::uint16_t BinarySerializer::Read_UInt16(Common::BinaryReader& reader) { return reader.ReadUInt16(); }
void BinarySerializer::Write_UInt16(Common::BinaryWriter& writer, std::uint16_t value) { writer.Write(value); }
std::int32_t BinarySerializer::Read_Int32(Common::BinaryReader& reader) { return reader.ReadInt32(); }
void BinarySerializer::Write_Int32(Common::BinaryWriter& writer, std::int32_t value) { writer.Write(value); }
std::uint32_t BinarySerializer::Read_UInt32(Common::BinaryReader& reader) { return reader.ReadUInt32(); }
void BinarySerializer::Write_UInt32(Common::BinaryWriter& writer, std::uint32_t value) { writer.Write(value); }
std::int64_t BinarySerializer::Read_Int64(Common::BinaryReader& reader) { return reader.ReadInt64(); }
void BinarySerializer::Write_Int64(Common::BinaryWriter& writer, std::int64_t value) { writer.Write(value); }
std::uint64_t BinarySerializer::Read_UInt64(Common::BinaryReader& reader) { return reader.ReadUInt64(); }
void BinarySerializer::Write_UInt64(Common::BinaryWriter& writer, std::uint64_t value) { writer.Write(value); }
float BinarySerializer::Read_Single(Common::BinaryReader& reader) { return reader.ReadSingle(); }
void BinarySerializer::Write_Single(Common::BinaryWriter& writer, float value) { writer.Write(value); }
double BinarySerializer::Read_Double(Common::BinaryReader& reader) { return reader.ReadDouble(); }
void BinarySerializer::Write_Double(Common::BinaryWriter& writer, double value) { writer.Write(value); }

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

engine::Vector2 BinarySerializer::Read_Vector2(Common::BinaryReader& reader) {
    return binencoding::ReadFloats<engine::Vector2>(reader);
}
void BinarySerializer::Write_Vector2(Common::BinaryWriter& writer, const engine::Vector2& value) {
    binencoding::WriteFloats(writer, value);
}
engine::Vector3 BinarySerializer::Read_Vector3(Common::BinaryReader& reader) {
    return binencoding::ReadFloats<engine::Vector3>(reader);
}
void BinarySerializer::Write_Vector3(Common::BinaryWriter& writer, const engine::Vector3& value) {
    binencoding::WriteFloats(writer, value);
}
engine::Vector4 BinarySerializer::Read_Vector4(Common::BinaryReader& reader) {
    return binencoding::ReadFloats<engine::Vector4>(reader);
}
void BinarySerializer::Write_Vector4(Common::BinaryWriter& writer, const engine::Vector4& value) {
    binencoding::WriteFloats(writer, value);
}
engine::Quaternion BinarySerializer::Read_Quaternion(Common::BinaryReader& reader) {
    return binencoding::ReadFloats<engine::Quaternion>(reader);
}
void BinarySerializer::Write_Quaternion(Common::BinaryWriter& writer, const engine::Quaternion& value) {
    binencoding::WriteFloats(writer, value);
}
