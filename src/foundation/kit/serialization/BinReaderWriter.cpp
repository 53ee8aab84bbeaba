#include "foundation/kit/serialization/BinReaderWriter.h"

#include <string>

#include "foundation/kit/serialization/BinarySerializer.h"

namespace {

// A character travels as its 16-bit code through the signed 16-bit form.
char16_t BinRegistryReadChar(Common::BinaryReader& reader) {
    return static_cast<char16_t>(static_cast<std::uint16_t>(BinarySerializer::Read_Int16(reader)));
}
void BinRegistryWriteChar(Common::BinaryWriter& writer, char16_t value) {
    BinarySerializer::Write_Int16(writer, static_cast<std::int16_t>(value));
}

}  // namespace

void BinReaderInit::DoInit() {
    // A function-local static: filled exactly once, and every caller waits until it is complete.
    static const bool filled = Fill();
    (void)filled;
}

bool BinReaderInit::Fill() {
    BinReader<bool>::_invoke = &BinarySerializer::Read_Boolean;
    BinReader<char16_t>::_invoke = &BinRegistryReadChar;
    BinReader<std::uint8_t>::_invoke = &BinarySerializer::Read_Byte;
    BinReader<std::int8_t>::_invoke = &BinarySerializer::Read_SByte;
    BinReader<std::int16_t>::_invoke = &BinarySerializer::Read_Int16;
    BinReader<std::uint16_t>::_invoke = &BinarySerializer::Read_UInt16;
    BinReader<std::int32_t>::_invoke = &BinarySerializer::Read_Int32;
    BinReader<std::uint32_t>::_invoke = &BinarySerializer::Read_UInt32;
    BinReader<std::int64_t>::_invoke = &BinarySerializer::Read_Int64;
    BinReader<std::uint64_t>::_invoke = &BinarySerializer::Read_UInt64;
    BinReader<std::string>::_invoke = &BinarySerializer::Read_String;
    BinReader<float>::_invoke = &BinarySerializer::Read_Single;
    BinReader<double>::_invoke = &BinarySerializer::Read_Double;
    Externsion();
    return true;
}

void BinReaderInit::Externsion() {
    BinReader<engine::Quaternion>::_invoke = &BinarySerializer::Read_Quaternion;
    BinReader<engine::Vector4>::_invoke = &BinarySerializer::Read_Vector4;
    BinReader<engine::Vector3>::_invoke = &BinarySerializer::Read_Vector3;
    BinReader<engine::Vector2>::_invoke = &BinarySerializer::Read_Vector2;
}

void BinWriterInit::DoInit() {
    static const bool filled = Fill();
    (void)filled;
}

bool BinWriterInit::Fill() {
    BinWriter<bool>::_invoke = &BinarySerializer::Write_Boolean;
    BinWriter<char16_t>::_invoke = &BinRegistryWriteChar;
    BinWriter<std::uint8_t>::_invoke = &BinarySerializer::Write_Byte;
    BinWriter<std::int8_t>::_invoke = &BinarySerializer::Write_SByte;
    BinWriter<std::int16_t>::_invoke = &BinarySerializer::Write_Int16;
    BinWriter<std::uint16_t>::_invoke = &BinarySerializer::Write_UInt16;
    BinWriter<std::int32_t>::_invoke = &BinarySerializer::Write_Int32;
    BinWriter<std::uint32_t>::_invoke = &BinarySerializer::Write_UInt32;
    BinWriter<std::int64_t>::_invoke = &BinarySerializer::Write_Int64;
    BinWriter<std::uint64_t>::_invoke = &BinarySerializer::Write_UInt64;
    BinWriter<std::string>::_invoke = &BinarySerializer::Write_String;
    BinWriter<float>::_invoke = &BinarySerializer::Write_Single;
    BinWriter<double>::_invoke = &BinarySerializer::Write_Double;
    Externsion();
    return true;
}

void BinWriterInit::Externsion() {
    BinWriter<engine::Quaternion>::_invoke = &BinarySerializer::Write_Quaternion;
    BinWriter<engine::Vector4>::_invoke = &BinarySerializer::Write_Vector4;
    BinWriter<engine::Vector3>::_invoke = &BinarySerializer::Write_Vector3;
    BinWriter<engine::Vector2>::_invoke = &BinarySerializer::Write_Vector2;
}
