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

std::optional<std::vector<bool>> BinSerializer::ReadList_Boolean(BinaryReader& reader) {
    return binencoding::ReadList<bool>(reader, static_cast<bool (*)(BinaryReader&)>(&Read_Boolean));
}
void BinSerializer::WriteList_Boolean(BinaryWriter& writer, const std::vector<bool>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const bool& v) { Write_Boolean(w, v); });
}
void BinSerializer::WriteList_Boolean(BinaryWriter& writer, const std::optional<std::vector<bool>>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const bool& v) { Write_Boolean(w, v); });
}
std::optional<std::vector<std::int8_t>> BinSerializer::ReadList_SByte(BinaryReader& reader) {
    return binencoding::ReadList<std::int8_t>(reader, static_cast<std::int8_t (*)(BinaryReader&)>(&Read_SByte));
}
void BinSerializer::WriteList_SByte(BinaryWriter& writer, const std::vector<std::int8_t>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const std::int8_t& v) { Write_SByte(w, v); });
}
void BinSerializer::WriteList_SByte(BinaryWriter& writer, const std::optional<std::vector<std::int8_t>>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const std::int8_t& v) { Write_SByte(w, v); });
}
std::optional<std::vector<std::uint8_t>> BinSerializer::ReadList_Byte(BinaryReader& reader) {
    return binencoding::ReadList<std::uint8_t>(reader, static_cast<std::uint8_t (*)(BinaryReader&)>(&Read_Byte));
}
void BinSerializer::WriteList_Byte(BinaryWriter& writer, const std::vector<std::uint8_t>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const std::uint8_t& v) { Write_Byte(w, v); });
}
void BinSerializer::WriteList_Byte(BinaryWriter& writer, const std::optional<std::vector<std::uint8_t>>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const std::uint8_t& v) { Write_Byte(w, v); });
}
std::optional<std::vector<std::int16_t>> BinSerializer::ReadList_Int16(BinaryReader& reader) {
    return binencoding::ReadList<std::int16_t>(reader, static_cast<std::int16_t (*)(BinaryReader&)>(&Read_Int16));
}
void BinSerializer::WriteList_Int16(BinaryWriter& writer, const std::vector<std::int16_t>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const std::int16_t& v) { Write_Int16(w, v); });
}
void BinSerializer::WriteList_Int16(BinaryWriter& writer, const std::optional<std::vector<std::int16_t>>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const std::int16_t& v) { Write_Int16(w, v); });
}
std::optional<std::vector<std::uint16_t>> BinSerializer::ReadList_UInt16(BinaryReader& reader) {
    return binencoding::ReadList<std::uint16_t>(reader, static_cast<std::uint16_t (*)(BinaryReader&)>(&Read_UInt16));
}
void BinSerializer::WriteList_UInt16(BinaryWriter& writer, const std::vector<std::uint16_t>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const std::uint16_t& v) { Write_UInt16(w, v); });
}
void BinSerializer::WriteList_UInt16(BinaryWriter& writer, const std::optional<std::vector<std::uint16_t>>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const std::uint16_t& v) { Write_UInt16(w, v); });
}
std::optional<std::vector<std::int32_t>> BinSerializer::ReadList_Int32(BinaryReader& reader) {
    return binencoding::ReadList<std::int32_t>(reader, static_cast<std::int32_t (*)(BinaryReader&)>(&Read_Int32));
}
void BinSerializer::WriteList_Int32(BinaryWriter& writer, const std::vector<std::int32_t>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const std::int32_t& v) { Write_Int32(w, v); });
}
void BinSerializer::WriteList_Int32(BinaryWriter& writer, const std::optional<std::vector<std::int32_t>>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const std::int32_t& v) { Write_Int32(w, v); });
}
std::optional<std::vector<std::uint32_t>> BinSerializer::ReadList_UInt32(BinaryReader& reader) {
    return binencoding::ReadList<std::uint32_t>(reader, static_cast<std::uint32_t (*)(BinaryReader&)>(&Read_UInt32));
}
void BinSerializer::WriteList_UInt32(BinaryWriter& writer, const std::vector<std::uint32_t>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const std::uint32_t& v) { Write_UInt32(w, v); });
}
void BinSerializer::WriteList_UInt32(BinaryWriter& writer, const std::optional<std::vector<std::uint32_t>>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const std::uint32_t& v) { Write_UInt32(w, v); });
}
std::optional<std::vector<std::int64_t>> BinSerializer::ReadList_Int64(BinaryReader& reader) {
    return binencoding::ReadList<std::int64_t>(reader, static_cast<std::int64_t (*)(BinaryReader&)>(&Read_Int64));
}
void BinSerializer::WriteList_Int64(BinaryWriter& writer, const std::vector<std::int64_t>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const std::int64_t& v) { Write_Int64(w, v); });
}
void BinSerializer::WriteList_Int64(BinaryWriter& writer, const std::optional<std::vector<std::int64_t>>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const std::int64_t& v) { Write_Int64(w, v); });
}
std::optional<std::vector<std::uint64_t>> BinSerializer::ReadList_UInt64(BinaryReader& reader) {
    return binencoding::ReadList<std::uint64_t>(reader, static_cast<std::uint64_t (*)(BinaryReader&)>(&Read_UInt64));
}
void BinSerializer::WriteList_UInt64(BinaryWriter& writer, const std::vector<std::uint64_t>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const std::uint64_t& v) { Write_UInt64(w, v); });
}
void BinSerializer::WriteList_UInt64(BinaryWriter& writer, const std::optional<std::vector<std::uint64_t>>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const std::uint64_t& v) { Write_UInt64(w, v); });
}
std::optional<std::vector<float>> BinSerializer::ReadList_Single(BinaryReader& reader) {
    return binencoding::ReadList<float>(reader, static_cast<float (*)(BinaryReader&)>(&Read_Single));
}
void BinSerializer::WriteList_Single(BinaryWriter& writer, const std::vector<float>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const float& v) { Write_Single(w, v); });
}
void BinSerializer::WriteList_Single(BinaryWriter& writer, const std::optional<std::vector<float>>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const float& v) { Write_Single(w, v); });
}
std::optional<std::vector<double>> BinSerializer::ReadList_Double(BinaryReader& reader) {
    return binencoding::ReadList<double>(reader, static_cast<double (*)(BinaryReader&)>(&Read_Double));
}
void BinSerializer::WriteList_Double(BinaryWriter& writer, const std::vector<double>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const double& v) { Write_Double(w, v); });
}
void BinSerializer::WriteList_Double(BinaryWriter& writer, const std::optional<std::vector<double>>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const double& v) { Write_Double(w, v); });
}
std::optional<std::vector<std::vector<std::uint8_t>>> BinSerializer::ReadList_Bytes(BinaryReader& reader) {
    return binencoding::ReadList<std::vector<std::uint8_t>>(
        reader, static_cast<std::vector<std::uint8_t> (*)(BinaryReader&)>(&Read_Bytes));
}
void BinSerializer::WriteList_Bytes(BinaryWriter& writer, const std::vector<std::vector<std::uint8_t>>& list) {
    binencoding::WriteList(writer, list,
                           [](BinaryWriter& w, const std::vector<std::uint8_t>& v) { Write_Bytes(w, v); });
}
void BinSerializer::WriteList_Bytes(BinaryWriter& writer,
                                    const std::optional<std::vector<std::vector<std::uint8_t>>>& list) {
    binencoding::WriteList(writer, list,
                           [](BinaryWriter& w, const std::vector<std::uint8_t>& v) { Write_Bytes(w, v); });
}
std::optional<std::vector<std::string>> BinSerializer::ReadList_String(BinaryReader& reader) {
    return binencoding::ReadList<std::string>(reader, static_cast<std::string (*)(BinaryReader&)>(&Read_String));
}
void BinSerializer::WriteList_String(BinaryWriter& writer, const std::vector<std::string>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const std::string& v) { Write_String(w, v); });
}
void BinSerializer::WriteList_String(BinaryWriter& writer, const std::optional<std::vector<std::string>>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const std::string& v) { Write_String(w, v); });
}
std::optional<std::vector<engine::Color32>> BinSerializer::ReadList_Color32(BinaryReader& reader) {
    return binencoding::ReadList<engine::Color32>(reader,
                                                  static_cast<engine::Color32 (*)(BinaryReader&)>(&Read_Color32));
}
void BinSerializer::WriteList_Color32(BinaryWriter& writer, const std::vector<engine::Color32>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const engine::Color32& v) { Write_Color32(w, v); });
}
void BinSerializer::WriteList_Color32(BinaryWriter& writer, const std::optional<std::vector<engine::Color32>>& list) {
    binencoding::WriteList(writer, list, [](BinaryWriter& w, const engine::Color32& v) { Write_Color32(w, v); });
}

engine::Vector2 BinSerializer::Read_Vector2(BinaryReader& reader) {
    engine::Vector2 value;
    value.x = reader.ReadSingle();
    value.y = reader.ReadSingle();
    return value;
}
void BinSerializer::Read_Vector2(BinaryReader& reader, engine::Vector2& value) {
    value.x = reader.ReadSingle();
    value.y = reader.ReadSingle();
}
void BinSerializer::Write_Vector2(BinaryWriter& writer, const engine::Vector2& value) {
    writer.Write(value.x);
    writer.Write(value.y);
}
engine::Vector3 BinSerializer::Read_Vector3(BinaryReader& reader) {
    engine::Vector3 value;
    value.x = reader.ReadSingle();
    value.y = reader.ReadSingle();
    value.z = reader.ReadSingle();
    return value;
}
void BinSerializer::Read_Vector3(BinaryReader& reader, engine::Vector3& value) {
    value.x = reader.ReadSingle();
    value.y = reader.ReadSingle();
    value.z = reader.ReadSingle();
}
void BinSerializer::Write_Vector3(BinaryWriter& writer, const engine::Vector3& value) {
    writer.Write(value.x);
    writer.Write(value.y);
    writer.Write(value.z);
}
engine::Vector4 BinSerializer::Read_Vector4(BinaryReader& reader) {
    engine::Vector4 value;
    value.x = reader.ReadSingle();
    value.y = reader.ReadSingle();
    value.z = reader.ReadSingle();
    value.w = reader.ReadSingle();
    return value;
}
void BinSerializer::Read_Vector4(BinaryReader& reader, engine::Vector4& value) {
    value.x = reader.ReadSingle();
    value.y = reader.ReadSingle();
    value.z = reader.ReadSingle();
    value.w = reader.ReadSingle();
}
void BinSerializer::Write_Vector4(BinaryWriter& writer, const engine::Vector4& value) {
    writer.Write(value.x);
    writer.Write(value.y);
    writer.Write(value.z);
    writer.Write(value.w);
}
engine::Quaternion BinSerializer::Read_Quaternion(BinaryReader& reader) {
    engine::Quaternion value;
    value.x = reader.ReadSingle();
    value.y = reader.ReadSingle();
    value.z = reader.ReadSingle();
    value.w = reader.ReadSingle();
    return value;
}
void BinSerializer::Read_Quaternion(BinaryReader& reader, engine::Quaternion& value) {
    value.x = reader.ReadSingle();
    value.y = reader.ReadSingle();
    value.z = reader.ReadSingle();
    value.w = reader.ReadSingle();
}
void BinSerializer::Write_Quaternion(BinaryWriter& writer, const engine::Quaternion& value) {
    writer.Write(value.x);
    writer.Write(value.y);
    writer.Write(value.z);
    writer.Write(value.w);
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

std::optional<std::vector<bool>> BinSerializer::ReadList_Boolean(FastestBinaryReader& reader) {
    return binencoding::ReadList<bool>(reader, static_cast<bool (*)(FastestBinaryReader&)>(&Read_Boolean));
}
void BinSerializer::WriteList_Boolean(FastestBinaryWriter& writer, const std::vector<bool>& list) {
    binencoding::WriteList(writer, list, [](FastestBinaryWriter& w, const bool& v) { Write_Boolean(w, v); });
}
void BinSerializer::WriteList_Boolean(FastestBinaryWriter& writer, const std::optional<std::vector<bool>>& list) {
    binencoding::WriteList(writer, list, [](FastestBinaryWriter& w, const bool& v) { Write_Boolean(w, v); });
}
std::optional<std::vector<std::int8_t>> BinSerializer::ReadList_SByte(FastestBinaryReader& reader) {
    return binencoding::ReadList<std::int8_t>(reader, static_cast<std::int8_t (*)(FastestBinaryReader&)>(&Read_SByte));
}
void BinSerializer::WriteList_SByte(FastestBinaryWriter& writer, const std::vector<std::int8_t>& list) {
    binencoding::WriteList(writer, list, [](FastestBinaryWriter& w, const std::int8_t& v) { Write_SByte(w, v); });
}
void BinSerializer::WriteList_SByte(FastestBinaryWriter& writer, const std::optional<std::vector<std::int8_t>>& list) {
    binencoding::WriteList(writer, list, [](FastestBinaryWriter& w, const std::int8_t& v) { Write_SByte(w, v); });
}
std::optional<std::vector<std::uint8_t>> BinSerializer::ReadList_Byte(FastestBinaryReader& reader) {
    return binencoding::ReadList<std::uint8_t>(reader, static_cast<std::uint8_t (*)(FastestBinaryReader&)>(&Read_Byte));
}
void BinSerializer::WriteList_Byte(FastestBinaryWriter& writer, const std::vector<std::uint8_t>& list) {
    binencoding::WriteList(writer, list, [](FastestBinaryWriter& w, const std::uint8_t& v) { Write_Byte(w, v); });
}
void BinSerializer::WriteList_Byte(FastestBinaryWriter& writer, const std::optional<std::vector<std::uint8_t>>& list) {
    binencoding::WriteList(writer, list, [](FastestBinaryWriter& w, const std::uint8_t& v) { Write_Byte(w, v); });
}
std::optional<std::vector<std::int16_t>> BinSerializer::ReadList_Int16(FastestBinaryReader& reader) {
    return binencoding::ReadList<std::int16_t>(reader,
                                               static_cast<std::int16_t (*)(FastestBinaryReader&)>(&Read_Int16));
}
void BinSerializer::WriteList_Int16(FastestBinaryWriter& writer, const std::vector<std::int16_t>& list) {
    binencoding::WriteList(writer, list, [](FastestBinaryWriter& w, const std::int16_t& v) { Write_Int16(w, v); });
}
void BinSerializer::WriteList_Int16(FastestBinaryWriter& writer, const std::optional<std::vector<std::int16_t>>& list) {
    binencoding::WriteList(writer, list, [](FastestBinaryWriter& w, const std::int16_t& v) { Write_Int16(w, v); });
}
std::optional<std::vector<std::uint16_t>> BinSerializer::ReadList_UInt16(FastestBinaryReader& reader) {
    return binencoding::ReadList<std::uint16_t>(reader,
                                                static_cast<std::uint16_t (*)(FastestBinaryReader&)>(&Read_UInt16));
}
void BinSerializer::WriteList_UInt16(FastestBinaryWriter& writer, const std::vector<std::uint16_t>& list) {
    binencoding::WriteList(writer, list, [](FastestBinaryWriter& w, const std::uint16_t& v) { Write_UInt16(w, v); });
}
void BinSerializer::WriteList_UInt16(FastestBinaryWriter& writer,
                                     const std::optional<std::vector<std::uint16_t>>& list) {
    binencoding::WriteList(writer, list, [](FastestBinaryWriter& w, const std::uint16_t& v) { Write_UInt16(w, v); });
}
std::optional<std::vector<std::int32_t>> BinSerializer::ReadList_Int32(FastestBinaryReader& reader) {
    return binencoding::ReadList<std::int32_t>(reader,
                                               static_cast<std::int32_t (*)(FastestBinaryReader&)>(&Read_Int32));
}
void BinSerializer::WriteList_Int32(FastestBinaryWriter& writer, const std::vector<std::int32_t>& list) {
    binencoding::WriteList(writer, list, [](FastestBinaryWriter& w, const std::int32_t& v) { Write_Int32(w, v); });
}
void BinSerializer::WriteList_Int32(FastestBinaryWriter& writer, const std::optional<std::vector<std::int32_t>>& list) {
    binencoding::WriteList(writer, list, [](FastestBinaryWriter& w, const std::int32_t& v) { Write_Int32(w, v); });
}
std::optional<std::vector<std::uint32_t>> BinSerializer::ReadList_UInt32(FastestBinaryReader& reader) {
    return binencoding::ReadList<std::uint32_t>(reader,
                                                static_cast<std::uint32_t (*)(FastestBinaryReader&)>(&Read_UInt32));
}
void BinSerializer::WriteList_UInt32(FastestBinaryWriter& writer, const std::vector<std::uint32_t>& list) {
    binencoding::WriteList(writer, list, [](FastestBinaryWriter& w, const std::uint32_t& v) { Write_UInt32(w, v); });
}
void BinSerializer::WriteList_UInt32(FastestBinaryWriter& writer,
                                     const std::optional<std::vector<std::uint32_t>>& list) {
    binencoding::WriteList(writer, list, [](FastestBinaryWriter& w, const std::uint32_t& v) { Write_UInt32(w, v); });
}
std::optional<std::vector<std::int64_t>> BinSerializer::ReadList_Int64(FastestBinaryReader& reader) {
    return binencoding::ReadList<std::int64_t>(reader,
                                               static_cast<std::int64_t (*)(FastestBinaryReader&)>(&Read_Int64));
}
void BinSerializer::WriteList_Int64(FastestBinaryWriter& writer, const std::vector<std::int64_t>& list) {
    binencoding::WriteList(writer, list, [](FastestBinaryWriter& w, const std::int64_t& v) { Write_Int64(w, v); });
}
void BinSerializer::WriteList_Int64(FastestBinaryWriter& writer, const std::optional<std::vector<std::int64_t>>& list) {
    binencoding::WriteList(writer, list, [](FastestBinaryWriter& w, const std::int64_t& v) { Write_Int64(w, v); });
}
std::optional<std::vector<std::uint64_t>> BinSerializer::ReadList_UInt64(FastestBinaryReader& reader) {
    return binencoding::ReadList<std::uint64_t>(reader,
                                                static_cast<std::uint64_t (*)(FastestBinaryReader&)>(&Read_UInt64));
}
void BinSerializer::WriteList_UInt64(FastestBinaryWriter& writer, const std::vector<std::uint64_t>& list) {
    binencoding::WriteList(writer, list, [](FastestBinaryWriter& w, const std::uint64_t& v) { Write_UInt64(w, v); });
}
void BinSerializer::WriteList_UInt64(FastestBinaryWriter& writer,
                                     const std::optional<std::vector<std::uint64_t>>& list) {
    binencoding::WriteList(writer, list, [](FastestBinaryWriter& w, const std::uint64_t& v) { Write_UInt64(w, v); });
}
std::optional<std::vector<float>> BinSerializer::ReadList_Single(FastestBinaryReader& reader) {
    return binencoding::ReadList<float>(reader, static_cast<float (*)(FastestBinaryReader&)>(&Read_Single));
}
void BinSerializer::WriteList_Single(FastestBinaryWriter& writer, const std::vector<float>& list) {
    binencoding::WriteList(writer, list, [](FastestBinaryWriter& w, const float& v) { Write_Single(w, v); });
}
void BinSerializer::WriteList_Single(FastestBinaryWriter& writer, const std::optional<std::vector<float>>& list) {
    binencoding::WriteList(writer, list, [](FastestBinaryWriter& w, const float& v) { Write_Single(w, v); });
}
std::optional<std::vector<double>> BinSerializer::ReadList_Double(FastestBinaryReader& reader) {
    return binencoding::ReadList<double>(reader, static_cast<double (*)(FastestBinaryReader&)>(&Read_Double));
}
void BinSerializer::WriteList_Double(FastestBinaryWriter& writer, const std::vector<double>& list) {
    binencoding::WriteList(writer, list, [](FastestBinaryWriter& w, const double& v) { Write_Double(w, v); });
}
void BinSerializer::WriteList_Double(FastestBinaryWriter& writer, const std::optional<std::vector<double>>& list) {
    binencoding::WriteList(writer, list, [](FastestBinaryWriter& w, const double& v) { Write_Double(w, v); });
}
std::optional<std::vector<std::vector<std::uint8_t>>> BinSerializer::ReadList_Bytes(FastestBinaryReader& reader) {
    return binencoding::ReadList<std::vector<std::uint8_t>>(
        reader, static_cast<std::vector<std::uint8_t> (*)(FastestBinaryReader&)>(&Read_Bytes));
}
void BinSerializer::WriteList_Bytes(FastestBinaryWriter& writer, const std::vector<std::vector<std::uint8_t>>& list) {
    binencoding::WriteList(writer, list,
                           [](FastestBinaryWriter& w, const std::vector<std::uint8_t>& v) { Write_Bytes(w, v); });
}
void BinSerializer::WriteList_Bytes(FastestBinaryWriter& writer,
                                    const std::optional<std::vector<std::vector<std::uint8_t>>>& list) {
    binencoding::WriteList(writer, list,
                           [](FastestBinaryWriter& w, const std::vector<std::uint8_t>& v) { Write_Bytes(w, v); });
}
std::optional<std::vector<std::string>> BinSerializer::ReadList_String(FastestBinaryReader& reader) {
    return binencoding::ReadList<std::string>(reader, static_cast<std::string (*)(FastestBinaryReader&)>(&Read_String));
}
void BinSerializer::WriteList_String(FastestBinaryWriter& writer, const std::vector<std::string>& list) {
    binencoding::WriteList(writer, list, [](FastestBinaryWriter& w, const std::string& v) { Write_String(w, v); });
}
void BinSerializer::WriteList_String(FastestBinaryWriter& writer, const std::optional<std::vector<std::string>>& list) {
    binencoding::WriteList(writer, list, [](FastestBinaryWriter& w, const std::string& v) { Write_String(w, v); });
}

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
