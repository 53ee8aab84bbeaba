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

std::optional<std::vector<bool>> BinarySerializer::ReadList_Boolean(Common::BinaryReader& reader) {
    return binencoding::ReadList<bool>(reader, static_cast<bool (*)(Common::BinaryReader&)>(&Read_Boolean));
}
void BinarySerializer::WriteList_Boolean(Common::BinaryWriter& writer, const std::vector<bool>& list) {
    binencoding::WriteList(writer, list, [](Common::BinaryWriter& w, const bool& v) { Write_Boolean(w, v); });
}
void BinarySerializer::WriteList_Boolean(Common::BinaryWriter& writer, const std::optional<std::vector<bool>>& list) {
    binencoding::WriteList(writer, list, [](Common::BinaryWriter& w, const bool& v) { Write_Boolean(w, v); });
}
std::optional<std::vector<std::int8_t>> BinarySerializer::ReadList_SByte(Common::BinaryReader& reader) {
    return binencoding::ReadList<std::int8_t>(reader, static_cast<std::int8_t (*)(Common::BinaryReader&)>(&Read_SByte));
}
void BinarySerializer::WriteList_SByte(Common::BinaryWriter& writer, const std::vector<std::int8_t>& list) {
    binencoding::WriteList(writer, list, [](Common::BinaryWriter& w, const std::int8_t& v) { Write_SByte(w, v); });
}
void BinarySerializer::WriteList_SByte(Common::BinaryWriter& writer,
                                       const std::optional<std::vector<std::int8_t>>& list) {
    binencoding::WriteList(writer, list, [](Common::BinaryWriter& w, const std::int8_t& v) { Write_SByte(w, v); });
}
std::optional<std::vector<std::uint8_t>> BinarySerializer::ReadList_Byte(Common::BinaryReader& reader) {
    return binencoding::ReadList<std::uint8_t>(reader,
                                               static_cast<std::uint8_t (*)(Common::BinaryReader&)>(&Read_Byte));
}
void BinarySerializer::WriteList_Byte(Common::BinaryWriter& writer, const std::vector<std::uint8_t>& list) {
    binencoding::WriteList(writer, list, [](Common::BinaryWriter& w, const std::uint8_t& v) { Write_Byte(w, v); });
}
void BinarySerializer::WriteList_Byte(Common::BinaryWriter& writer,
                                      const std::optional<std::vector<std::uint8_t>>& list) {
    binencoding::WriteList(writer, list, [](Common::BinaryWriter& w, const std::uint8_t& v) { Write_Byte(w, v); });
}
std::optional<std::vector<std::int16_t>> BinarySerializer::ReadList_Int16(Common::BinaryReader& reader) {
    return binencoding::ReadList<std::int16_t>(reader,
                                               static_cast<std::int16_t (*)(Common::BinaryReader&)>(&Read_Int16));
}
void BinarySerializer::WriteList_Int16(Common::BinaryWriter& writer, const std::vector<std::int16_t>& list) {
    binencoding::WriteList(writer, list, [](Common::BinaryWriter& w, const std::int16_t& v) { Write_Int16(w, v); });
}
void BinarySerializer::WriteList_Int16(Common::BinaryWriter& writer,
                                       const std::optional<std::vector<std::int16_t>>& list) {
    binencoding::WriteList(writer, list, [](Common::BinaryWriter& w, const std::int16_t& v) { Write_Int16(w, v); });
}
std::optional<std::vector<std::uint16_t>> BinarySerializer::ReadList_UInt16(Common::BinaryReader& reader) {
    return binencoding::ReadList<std::uint16_t>(reader,
                                                static_cast<std::uint16_t (*)(Common::BinaryReader&)>(&Read_UInt16));
}
void BinarySerializer::WriteList_UInt16(Common::BinaryWriter& writer, const std::vector<std::uint16_t>& list) {
    binencoding::WriteList(writer, list, [](Common::BinaryWriter& w, const std::uint16_t& v) { Write_UInt16(w, v); });
}
void BinarySerializer::WriteList_UInt16(Common::BinaryWriter& writer,
                                        const std::optional<std::vector<std::uint16_t>>& list) {
    binencoding::WriteList(writer, list, [](Common::BinaryWriter& w, const std::uint16_t& v) { Write_UInt16(w, v); });
}
std::optional<std::vector<std::int32_t>> BinarySerializer::ReadList_Int32(Common::BinaryReader& reader) {
    return binencoding::ReadList<std::int32_t>(reader,
                                               static_cast<std::int32_t (*)(Common::BinaryReader&)>(&Read_Int32));
}
void BinarySerializer::WriteList_Int32(Common::BinaryWriter& writer, const std::vector<std::int32_t>& list) {
    binencoding::WriteList(writer, list, [](Common::BinaryWriter& w, const std::int32_t& v) { Write_Int32(w, v); });
}
void BinarySerializer::WriteList_Int32(Common::BinaryWriter& writer,
                                       const std::optional<std::vector<std::int32_t>>& list) {
    binencoding::WriteList(writer, list, [](Common::BinaryWriter& w, const std::int32_t& v) { Write_Int32(w, v); });
}
std::optional<std::vector<std::uint32_t>> BinarySerializer::ReadList_UInt32(Common::BinaryReader& reader) {
    return binencoding::ReadList<std::uint32_t>(reader,
                                                static_cast<std::uint32_t (*)(Common::BinaryReader&)>(&Read_UInt32));
}
void BinarySerializer::WriteList_UInt32(Common::BinaryWriter& writer, const std::vector<std::uint32_t>& list) {
    binencoding::WriteList(writer, list, [](Common::BinaryWriter& w, const std::uint32_t& v) { Write_UInt32(w, v); });
}
void BinarySerializer::WriteList_UInt32(Common::BinaryWriter& writer,
                                        const std::optional<std::vector<std::uint32_t>>& list) {
    binencoding::WriteList(writer, list, [](Common::BinaryWriter& w, const std::uint32_t& v) { Write_UInt32(w, v); });
}
std::optional<std::vector<std::int64_t>> BinarySerializer::ReadList_Int64(Common::BinaryReader& reader) {
    return binencoding::ReadList<std::int64_t>(reader,
                                               static_cast<std::int64_t (*)(Common::BinaryReader&)>(&Read_Int64));
}
void BinarySerializer::WriteList_Int64(Common::BinaryWriter& writer, const std::vector<std::int64_t>& list) {
    binencoding::WriteList(writer, list, [](Common::BinaryWriter& w, const std::int64_t& v) { Write_Int64(w, v); });
}
void BinarySerializer::WriteList_Int64(Common::BinaryWriter& writer,
                                       const std::optional<std::vector<std::int64_t>>& list) {
    binencoding::WriteList(writer, list, [](Common::BinaryWriter& w, const std::int64_t& v) { Write_Int64(w, v); });
}
std::optional<std::vector<std::uint64_t>> BinarySerializer::ReadList_UInt64(Common::BinaryReader& reader) {
    return binencoding::ReadList<std::uint64_t>(reader,
                                                static_cast<std::uint64_t (*)(Common::BinaryReader&)>(&Read_UInt64));
}
void BinarySerializer::WriteList_UInt64(Common::BinaryWriter& writer, const std::vector<std::uint64_t>& list) {
    binencoding::WriteList(writer, list, [](Common::BinaryWriter& w, const std::uint64_t& v) { Write_UInt64(w, v); });
}
void BinarySerializer::WriteList_UInt64(Common::BinaryWriter& writer,
                                        const std::optional<std::vector<std::uint64_t>>& list) {
    binencoding::WriteList(writer, list, [](Common::BinaryWriter& w, const std::uint64_t& v) { Write_UInt64(w, v); });
}
std::optional<std::vector<float>> BinarySerializer::ReadList_Single(Common::BinaryReader& reader) {
    return binencoding::ReadList<float>(reader, static_cast<float (*)(Common::BinaryReader&)>(&Read_Single));
}
void BinarySerializer::WriteList_Single(Common::BinaryWriter& writer, const std::vector<float>& list) {
    binencoding::WriteList(writer, list, [](Common::BinaryWriter& w, const float& v) { Write_Single(w, v); });
}
void BinarySerializer::WriteList_Single(Common::BinaryWriter& writer, const std::optional<std::vector<float>>& list) {
    binencoding::WriteList(writer, list, [](Common::BinaryWriter& w, const float& v) { Write_Single(w, v); });
}
std::optional<std::vector<double>> BinarySerializer::ReadList_Double(Common::BinaryReader& reader) {
    return binencoding::ReadList<double>(reader, static_cast<double (*)(Common::BinaryReader&)>(&Read_Double));
}
void BinarySerializer::WriteList_Double(Common::BinaryWriter& writer, const std::vector<double>& list) {
    binencoding::WriteList(writer, list, [](Common::BinaryWriter& w, const double& v) { Write_Double(w, v); });
}
void BinarySerializer::WriteList_Double(Common::BinaryWriter& writer, const std::optional<std::vector<double>>& list) {
    binencoding::WriteList(writer, list, [](Common::BinaryWriter& w, const double& v) { Write_Double(w, v); });
}
std::optional<std::vector<std::vector<std::uint8_t>>> BinarySerializer::ReadList_Bytes(Common::BinaryReader& reader) {
    return binencoding::ReadList<std::vector<std::uint8_t>>(
        reader, static_cast<std::vector<std::uint8_t> (*)(Common::BinaryReader&)>(&Read_Bytes));
}
void BinarySerializer::WriteList_Bytes(Common::BinaryWriter& writer,
                                       const std::vector<std::vector<std::uint8_t>>& list) {
    binencoding::WriteList(writer, list,
                           [](Common::BinaryWriter& w, const std::vector<std::uint8_t>& v) { Write_Bytes(w, v); });
}
void BinarySerializer::WriteList_Bytes(Common::BinaryWriter& writer,
                                       const std::optional<std::vector<std::vector<std::uint8_t>>>& list) {
    binencoding::WriteList(writer, list,
                           [](Common::BinaryWriter& w, const std::vector<std::uint8_t>& v) { Write_Bytes(w, v); });
}
std::optional<std::vector<std::string>> BinarySerializer::ReadList_String(Common::BinaryReader& reader) {
    return binencoding::ReadList<std::string>(reader,
                                              static_cast<std::string (*)(Common::BinaryReader&)>(&Read_String));
}
void BinarySerializer::WriteList_String(Common::BinaryWriter& writer, const std::vector<std::string>& list) {
    binencoding::WriteList(writer, list, [](Common::BinaryWriter& w, const std::string& v) { Write_String(w, v); });
}
void BinarySerializer::WriteList_String(Common::BinaryWriter& writer,
                                        const std::optional<std::vector<std::string>>& list) {
    binencoding::WriteList(writer, list, [](Common::BinaryWriter& w, const std::string& v) { Write_String(w, v); });
}

engine::Vector2 BinarySerializer::Read_Vector2(Common::BinaryReader& reader) {
    engine::Vector2 value;
    value.x = reader.ReadSingle();
    value.y = reader.ReadSingle();
    return value;
}
void BinarySerializer::Write_Vector2(Common::BinaryWriter& writer, const engine::Vector2& value) {
    writer.Write(value.x);
    writer.Write(value.y);
}
engine::Vector3 BinarySerializer::Read_Vector3(Common::BinaryReader& reader) {
    engine::Vector3 value;
    value.x = reader.ReadSingle();
    value.y = reader.ReadSingle();
    value.z = reader.ReadSingle();
    return value;
}
void BinarySerializer::Write_Vector3(Common::BinaryWriter& writer, const engine::Vector3& value) {
    writer.Write(value.x);
    writer.Write(value.y);
    writer.Write(value.z);
}
engine::Vector4 BinarySerializer::Read_Vector4(Common::BinaryReader& reader) {
    engine::Vector4 value;
    value.x = reader.ReadSingle();
    value.y = reader.ReadSingle();
    value.z = reader.ReadSingle();
    value.w = reader.ReadSingle();
    return value;
}
void BinarySerializer::Write_Vector4(Common::BinaryWriter& writer, const engine::Vector4& value) {
    writer.Write(value.x);
    writer.Write(value.y);
    writer.Write(value.z);
    writer.Write(value.w);
}
engine::Quaternion BinarySerializer::Read_Quaternion(Common::BinaryReader& reader) {
    engine::Quaternion value;
    value.x = reader.ReadSingle();
    value.y = reader.ReadSingle();
    value.z = reader.ReadSingle();
    value.w = reader.ReadSingle();
    return value;
}
void BinarySerializer::Write_Quaternion(Common::BinaryWriter& writer, const engine::Quaternion& value) {
    writer.Write(value.x);
    writer.Write(value.y);
    writer.Write(value.z);
    writer.Write(value.w);
}
