#include "foundation/kit/bitmsger/BitMsgCodecs.h"

#include <string>
#include <string_view>

#include "foundation/kit/serialization/BinSerializer.h"

namespace Common::BitMsger {

namespace {

using KitSerializer = Common::BinSerializer;

char16_t BitMsgReadChar(Common::BinaryReader& reader) {
    return static_cast<char16_t>(static_cast<std::uint16_t>(KitSerializer::Read_Int16(reader)));
}
void BitMsgWriteChar(Common::BinaryWriter& writer, char16_t value) {
    KitSerializer::Write_Int16(writer, static_cast<std::int16_t>(value));
}

}  // namespace

void ReaderInit::DoInit() {
    static const bool filled = Fill();
    (void)filled;
}

bool ReaderInit::Fill() {
    Set<bool>(&KitSerializer::Read_Boolean);
    Set<char16_t>(&BitMsgReadChar);
    Set<std::uint8_t>(&KitSerializer::Read_Byte);
    Set<std::int8_t>(&KitSerializer::Read_SByte);
    Set<std::int16_t>(&KitSerializer::Read_Int16);
    Set<std::uint16_t>(&KitSerializer::Read_UInt16);
    Set<std::int32_t>(&KitSerializer::Read_Int32);
    Set<std::uint32_t>(&KitSerializer::Read_UInt32);
    Set<std::int64_t>(&KitSerializer::Read_Int64);
    Set<std::uint64_t>(&KitSerializer::Read_UInt64);
    Set<std::string>(&KitSerializer::Read_String);
    Set<float>(&KitSerializer::Read_Single);
    Set<double>(&KitSerializer::Read_Double);
    Externsion();
    return true;
}

void ReaderInit::Externsion() {
    Set<engine::Quaternion>(&KitSerializer::Read_Quaternion);
    Set<engine::Vector4>(&KitSerializer::Read_Vector4);
    Set<engine::Vector3>(&KitSerializer::Read_Vector3);
    Set<engine::Vector2>(&KitSerializer::Read_Vector2);
}

void WriterInit::DoInit() {
    static const bool filled = Fill();
    (void)filled;
}

bool WriterInit::Fill() {
    Set<bool, bool>(&KitSerializer::Write_Boolean);
    Set<char16_t, char16_t>(&BitMsgWriteChar);
    Set<std::uint8_t, std::uint8_t>(&KitSerializer::Write_Byte);
    Set<std::int8_t, std::int8_t>(&KitSerializer::Write_SByte);
    Set<std::int16_t, std::int16_t>(&KitSerializer::Write_Int16);
    Set<std::uint16_t, std::uint16_t>(&KitSerializer::Write_UInt16);
    Set<std::int32_t, std::int32_t>(&KitSerializer::Write_Int32);
    Set<std::uint32_t, std::uint32_t>(&KitSerializer::Write_UInt32);
    Set<std::int64_t, std::int64_t>(&KitSerializer::Write_Int64);
    Set<std::uint64_t, std::uint64_t>(&KitSerializer::Write_UInt64);
    Set<std::string, std::string_view>(&KitSerializer::Write_String);
    Set<float, float>(&KitSerializer::Write_Single);
    Set<double, double>(&KitSerializer::Write_Double);
    Externsion();
    return true;
}

void WriterInit::Externsion() {
    Set<engine::Quaternion, const engine::Quaternion&>(&KitSerializer::Write_Quaternion);
    Set<engine::Vector4, const engine::Vector4&>(&KitSerializer::Write_Vector4);
    Set<engine::Vector3, const engine::Vector3&>(&KitSerializer::Write_Vector3);
    Set<engine::Vector2, const engine::Vector2&>(&KitSerializer::Write_Vector2);
}

}  // namespace Common::BitMsger
