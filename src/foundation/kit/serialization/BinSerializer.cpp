#include "foundation/kit/serialization/BinSerializer.h"

#include "foundation/kit/io/LittleEndian.h"
#include "foundation/kit/serialization/BinEncoding.h"

namespace Common {

bool BinSerializer::Read_Boolean(BinaryReader& reader) { return reader.ReadBoolean(); }
void BinSerializer::Write_Boolean(BinaryWriter& writer, bool value) { writer.Write(value); }
std::int8_t BinSerializer::Read_SByte(BinaryReader& reader) { return reader.ReadSByte(); }
void BinSerializer::Write_SByte(BinaryWriter& writer, std::int8_t value) { writer.Write(value); }
std::uint8_t BinSerializer::Read_Byte(BinaryReader& reader) { return reader.ReadByte(); }
void BinSerializer::Write_Byte(BinaryWriter& writer, std::uint8_t value) { writer.Write(value); }
std::int16_t BinSerializer::Read_Int16(BinaryReader& reader) { return reader.ReadInt16(); }
void BinSerializer::Write_Int16(BinaryWriter& writer, std::int16_t value) { writer.Write(value); }
std::uint16_t BinSerializer::Read_UInt16(BinaryReader& reader) { return reader.ReadUInt16(); }
void BinSerializer::Write_UInt16(BinaryWriter& writer, std::uint16_t value) { writer.Write(value); }
std::int32_t BinSerializer::Read_Int32(BinaryReader& reader) { return reader.ReadInt32(); }
void BinSerializer::Write_Int32(BinaryWriter& writer, std::int32_t value) { writer.Write(value); }
std::uint32_t BinSerializer::Read_UInt32(BinaryReader& reader) { return reader.ReadUInt32(); }
void BinSerializer::Write_UInt32(BinaryWriter& writer, std::uint32_t value) { writer.Write(value); }
std::int64_t BinSerializer::Read_Int64(BinaryReader& reader) { return reader.ReadInt64(); }
void BinSerializer::Write_Int64(BinaryWriter& writer, std::int64_t value) { writer.Write(value); }
std::uint64_t BinSerializer::Read_UInt64(BinaryReader& reader) { return reader.ReadUInt64(); }
void BinSerializer::Write_UInt64(BinaryWriter& writer, std::uint64_t value) { writer.Write(value); }
float BinSerializer::Read_Single(BinaryReader& reader) { return reader.ReadSingle(); }
void BinSerializer::Write_Single(BinaryWriter& writer, float value) { writer.Write(value); }
double BinSerializer::Read_Double(BinaryReader& reader) { return reader.ReadDouble(); }
void BinSerializer::Write_Double(BinaryWriter& writer, double value) { writer.Write(value); }

std::vector<std::uint8_t> BinSerializer::Read_Bytes(BinaryReader& reader) { return binencoding::ReadBytes(reader); }
void BinSerializer::Write_Bytes(BinaryWriter& writer, std::span<const std::uint8_t> value) {
    binencoding::WriteBytes(writer, value);
}
std::optional<std::vector<std::uint8_t>> BinSerializer::Read_BytesFixSize(BinaryReader& reader, std::uint16_t length) {
    return binencoding::ReadBytesFixSize(reader, length);
}
void BinSerializer::Write_BytesFixSize(BinaryWriter& writer, std::span<const std::uint8_t> value,
                                       std::uint16_t length) {
    binencoding::WriteFixSize(writer, value, length);
}
std::string BinSerializer::Read_String(BinaryReader& reader) {
    return binencoding::ReadString(reader, std::span<std::uint8_t>(___string_temp_buffer));
}
void BinSerializer::Write_String(BinaryWriter& writer, std::string_view value) {
    binencoding::WriteString(writer, value);
}
std::string BinSerializer::Read_StringFixSize(BinaryReader& reader, std::uint16_t length) {
    return binencoding::ReadStringFixSizeCut(reader, length, std::span<std::uint8_t>(___string_temp_buffer));
}
void BinSerializer::Write_StringFixSize(BinaryWriter& writer, std::string_view value, std::uint16_t length) {
    binencoding::WriteFixSize(writer, binencoding::BytesOf(value), length);
}
std::optional<std::vector<std::uint8_t>> BinSerializer::Read_RawString(BinaryReader& reader, bool cstyle) {
    return binencoding::ReadRawString(reader, cstyle);
}

KIT_LIST_ELEMENT_TYPES(KIT_DEFINE_LIST_CALLS, BinSerializer, BinaryReader, BinaryWriter)
KIT_DEFINE_LIST_CALLS(BinSerializer, BinaryReader, BinaryWriter, Color32, engine::Color32)

engine::Vector2 BinSerializer::Read_Vector2(BinaryReader& reader) {
    return binencoding::ReadFloats<engine::Vector2>(reader);
}
void BinSerializer::Read_Vector2(BinaryReader& reader, engine::Vector2& value) {
    binencoding::ReadFloats(reader, value);
}
void BinSerializer::Write_Vector2(BinaryWriter& writer, const engine::Vector2& value) {
    binencoding::WriteFloats(writer, value);
}
engine::Vector3 BinSerializer::Read_Vector3(BinaryReader& reader) {
    return binencoding::ReadFloats<engine::Vector3>(reader);
}
void BinSerializer::Read_Vector3(BinaryReader& reader, engine::Vector3& value) {
    binencoding::ReadFloats(reader, value);
}
void BinSerializer::Write_Vector3(BinaryWriter& writer, const engine::Vector3& value) {
    binencoding::WriteFloats(writer, value);
}
engine::Vector4 BinSerializer::Read_Vector4(BinaryReader& reader) {
    return binencoding::ReadFloats<engine::Vector4>(reader);
}
void BinSerializer::Read_Vector4(BinaryReader& reader, engine::Vector4& value) {
    binencoding::ReadFloats(reader, value);
}
void BinSerializer::Write_Vector4(BinaryWriter& writer, const engine::Vector4& value) {
    binencoding::WriteFloats(writer, value);
}
engine::Quaternion BinSerializer::Read_Quaternion(BinaryReader& reader) {
    return binencoding::ReadFloats<engine::Quaternion>(reader);
}
void BinSerializer::Read_Quaternion(BinaryReader& reader, engine::Quaternion& value) {
    binencoding::ReadFloats(reader, value);
}
void BinSerializer::Write_Quaternion(BinaryWriter& writer, const engine::Quaternion& value) {
    binencoding::WriteFloats(writer, value);
}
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

bool BinSerializer::Read_Boolean(FastestBinaryReader& reader) { return reader.ReadBoolean(); }
void BinSerializer::Write_Boolean(FastestBinaryWriter& writer, bool value) { writer.Write(value); }
std::int8_t BinSerializer::Read_SByte(FastestBinaryReader& reader) { return reader.ReadSByte(); }
void BinSerializer::Write_SByte(FastestBinaryWriter& writer, std::int8_t value) { writer.Write(value); }
std::uint8_t BinSerializer::Read_Byte(FastestBinaryReader& reader) { return reader.ReadByte(); }
void BinSerializer::Write_Byte(FastestBinaryWriter& writer, std::uint8_t value) { writer.Write(value); }
std::int16_t BinSerializer::Read_Int16(FastestBinaryReader& reader) { return reader.ReadInt16(); }
void BinSerializer::Write_Int16(FastestBinaryWriter& writer, std::int16_t value) { writer.Write(value); }
std::uint16_t BinSerializer::Read_UInt16(FastestBinaryReader& reader) { return reader.ReadUInt16(); }
void BinSerializer::Write_UInt16(FastestBinaryWriter& writer, std::uint16_t value) { writer.Write(value); }
std::int32_t BinSerializer::Read_Int32(FastestBinaryReader& reader) { return reader.ReadInt32(); }
void BinSerializer::Write_Int32(FastestBinaryWriter& writer, std::int32_t value) { writer.Write(value); }
std::uint32_t BinSerializer::Read_UInt32(FastestBinaryReader& reader) { return reader.ReadUInt32(); }
void BinSerializer::Write_UInt32(FastestBinaryWriter& writer, std::uint32_t value) { writer.Write(value); }
std::int64_t BinSerializer::Read_Int64(FastestBinaryReader& reader) { return reader.ReadInt64(); }
void BinSerializer::Write_Int64(FastestBinaryWriter& writer, std::int64_t value) { writer.Write(value); }
std::uint64_t BinSerializer::Read_UInt64(FastestBinaryReader& reader) { return reader.ReadUInt64(); }
void BinSerializer::Write_UInt64(FastestBinaryWriter& writer, std::uint64_t value) { writer.Write(value); }
float BinSerializer::Read_Single(FastestBinaryReader& reader) { return reader.ReadSingle(); }
void BinSerializer::Write_Single(FastestBinaryWriter& writer, float value) { writer.Write(value); }
double BinSerializer::Read_Double(FastestBinaryReader& reader) { return reader.ReadDouble(); }
void BinSerializer::Write_Double(FastestBinaryWriter& writer, double value) { writer.Write(value); }

std::vector<std::uint8_t> BinSerializer::Read_Bytes(FastestBinaryReader& reader) {
    return binencoding::ReadBytes(reader);
}
void BinSerializer::Write_Bytes(FastestBinaryWriter& writer, std::span<const std::uint8_t> value) {
    binencoding::WriteBytes(writer, value);
}
std::optional<std::vector<std::uint8_t>> BinSerializer::Read_BytesFixSize(FastestBinaryReader& reader,
                                                                          std::uint16_t length) {
    return binencoding::ReadBytesFixSize(reader, length);
}
void BinSerializer::Write_BytesFixSize(FastestBinaryWriter& writer, std::span<const std::uint8_t> value,
                                       std::uint16_t length) {
    binencoding::WriteFixSize(writer, value, length);
}
std::string BinSerializer::Read_String(FastestBinaryReader& reader) {
    return binencoding::ReadString(reader, std::span<std::uint8_t>(___string_temp_buffer));
}
void BinSerializer::Write_String(FastestBinaryWriter& writer, std::string_view value) {
    binencoding::WriteString(writer, value);
}
std::string BinSerializer::Read_StringFixSize(FastestBinaryReader& reader, std::uint16_t length) {
    return binencoding::ReadStringFixSizeCut(reader, length, std::span<std::uint8_t>(___string_temp_buffer));
}
void BinSerializer::Write_StringFixSize(FastestBinaryWriter& writer, std::string_view value, std::uint16_t length) {
    binencoding::WriteFixSize(writer, binencoding::BytesOf(value), length);
}
std::optional<std::vector<std::uint8_t>> BinSerializer::Read_RawString(FastestBinaryReader& reader, bool cstyle) {
    return binencoding::ReadRawString(reader, cstyle);
}

KIT_LIST_ELEMENT_TYPES(KIT_DEFINE_LIST_CALLS, BinSerializer, FastestBinaryReader, FastestBinaryWriter)

engine::Vector2 BinSerializer::Read_Vector2(FastestBinaryReader& reader) {
    reader.Read(std::span<std::uint8_t>(___binary_temp_buffer.data(), 8));
    engine::Vector2 value;
    value.x = Common::LittleEndian::Load<float>(___binary_temp_buffer.data() + 0);
    value.y = Common::LittleEndian::Load<float>(___binary_temp_buffer.data() + 4);
    return value;
}
void BinSerializer::Write_Vector2(FastestBinaryWriter& writer, const engine::Vector2& value) {
    Common::LittleEndian::Store(value.x, ___binary_temp_buffer.data() + 0);
    Common::LittleEndian::Store(value.y, ___binary_temp_buffer.data() + 4);
    writer.Write(std::span<const std::uint8_t>(___binary_temp_buffer.data(), 8));
}
engine::Vector3 BinSerializer::Read_Vector3(FastestBinaryReader& reader) {
    reader.Read(std::span<std::uint8_t>(___binary_temp_buffer.data(), 12));
    engine::Vector3 value;
    value.x = Common::LittleEndian::Load<float>(___binary_temp_buffer.data() + 0);
    value.y = Common::LittleEndian::Load<float>(___binary_temp_buffer.data() + 4);
    value.z = Common::LittleEndian::Load<float>(___binary_temp_buffer.data() + 8);
    return value;
}
void BinSerializer::Write_Vector3(FastestBinaryWriter& writer, const engine::Vector3& value) {
    Common::LittleEndian::Store(value.x, ___binary_temp_buffer.data() + 0);
    Common::LittleEndian::Store(value.y, ___binary_temp_buffer.data() + 4);
    Common::LittleEndian::Store(value.z, ___binary_temp_buffer.data() + 8);
    writer.Write(std::span<const std::uint8_t>(___binary_temp_buffer.data(), 12));
}
engine::Vector4 BinSerializer::Read_Vector4(FastestBinaryReader& reader) {
    reader.Read(std::span<std::uint8_t>(___binary_temp_buffer.data(), 16));
    engine::Vector4 value;
    value.x = Common::LittleEndian::Load<float>(___binary_temp_buffer.data() + 0);
    value.y = Common::LittleEndian::Load<float>(___binary_temp_buffer.data() + 4);
    value.z = Common::LittleEndian::Load<float>(___binary_temp_buffer.data() + 8);
    value.w = Common::LittleEndian::Load<float>(___binary_temp_buffer.data() + 12);
    return value;
}
void BinSerializer::Write_Vector4(FastestBinaryWriter& writer, const engine::Vector4& value) {
    Common::LittleEndian::Store(value.x, ___binary_temp_buffer.data() + 0);
    Common::LittleEndian::Store(value.y, ___binary_temp_buffer.data() + 4);
    Common::LittleEndian::Store(value.z, ___binary_temp_buffer.data() + 8);
    Common::LittleEndian::Store(value.w, ___binary_temp_buffer.data() + 12);
    writer.Write(std::span<const std::uint8_t>(___binary_temp_buffer.data(), 16));
}
engine::Quaternion BinSerializer::Read_Quaternion(FastestBinaryReader& reader) {
    reader.Read(std::span<std::uint8_t>(___binary_temp_buffer.data(), 16));
    engine::Quaternion value;
    value.x = Common::LittleEndian::Load<float>(___binary_temp_buffer.data() + 0);
    value.y = Common::LittleEndian::Load<float>(___binary_temp_buffer.data() + 4);
    value.z = Common::LittleEndian::Load<float>(___binary_temp_buffer.data() + 8);
    value.w = Common::LittleEndian::Load<float>(___binary_temp_buffer.data() + 12);
    return value;
}
void BinSerializer::Write_Quaternion(FastestBinaryWriter& writer, const engine::Quaternion& value) {
    Common::LittleEndian::Store(value.x, ___binary_temp_buffer.data() + 0);
    Common::LittleEndian::Store(value.y, ___binary_temp_buffer.data() + 4);
    Common::LittleEndian::Store(value.z, ___binary_temp_buffer.data() + 8);
    Common::LittleEndian::Store(value.w, ___binary_temp_buffer.data() + 12);
    writer.Write(std::span<const std::uint8_t>(___binary_temp_buffer.data(), 16));
}

}  // namespace Common
