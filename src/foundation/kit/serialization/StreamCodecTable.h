#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "foundation/kit/io/BinaryReader.h"
#include "foundation/kit/io/BinaryWriter.h"

namespace Common {

// One typed slot of a stream-codec registry: Init fills it once, on first use of its side, and Filled reads it
// (an empty slot for a type Init does not register).
template <class Fn, class Init>
class StreamCodecSlot {
protected:
    static const Fn& Filled() {
        Init::DoInit();
        return _invoke;
    }

private:
    friend Init;
    static inline Fn _invoke;
};

// The value types a typed stream-codec registry holds, and the serializer operation each one uses: the
// scalars (bool, char16_t, the 8- to 64-bit integers, std::string, float, double) and the records
// (Quaternion, Vector4, Vector3, Vector2). `put.template operator()<T>(op)` stores op, a plain function
// pointer, in T's slot; the serializer is any with the kit's static Read_*/Write_* operations.
template <class Serializer>
struct StreamCodecTable {
    template <class Put>
    static void ScalarReaders(Put put) {
        Read<bool>(put, &Serializer::Read_Boolean);
        Read<char16_t>(put, &ReadChar);
        Read<std::uint8_t>(put, &Serializer::Read_Byte);
        Read<std::int8_t>(put, &Serializer::Read_SByte);
        Read<std::int16_t>(put, &Serializer::Read_Int16);
        Read<std::uint16_t>(put, &Serializer::Read_UInt16);
        Read<std::int32_t>(put, &Serializer::Read_Int32);
        Read<std::uint32_t>(put, &Serializer::Read_UInt32);
        Read<std::int64_t>(put, &Serializer::Read_Int64);
        Read<std::uint64_t>(put, &Serializer::Read_UInt64);
        Read<std::string>(put, &Serializer::Read_String);
        Read<float>(put, &Serializer::Read_Single);
        Read<double>(put, &Serializer::Read_Double);
    }
    template <class Put>
    static void RecordReaders(Put put) {
        Read<engine::Quaternion>(put, &Serializer::Read_Quaternion);
        Read<engine::Vector4>(put, &Serializer::Read_Vector4);
        Read<engine::Vector3>(put, &Serializer::Read_Vector3);
        Read<engine::Vector2>(put, &Serializer::Read_Vector2);
    }
    template <class Put>
    static void ScalarWriters(Put put) {
        Write<bool>(put, &Serializer::Write_Boolean);
        Write<char16_t>(put, &WriteChar);
        Write<std::uint8_t>(put, &Serializer::Write_Byte);
        Write<std::int8_t>(put, &Serializer::Write_SByte);
        Write<std::int16_t>(put, &Serializer::Write_Int16);
        Write<std::uint16_t>(put, &Serializer::Write_UInt16);
        Write<std::int32_t>(put, &Serializer::Write_Int32);
        Write<std::uint32_t>(put, &Serializer::Write_UInt32);
        Write<std::int64_t>(put, &Serializer::Write_Int64);
        Write<std::uint64_t>(put, &Serializer::Write_UInt64);
        Write<std::string>(put, &Serializer::Write_String);
        Write<float>(put, &Serializer::Write_Single);
        Write<double>(put, &Serializer::Write_Double);
    }
    template <class Put>
    static void RecordWriters(Put put) {
        Write<engine::Quaternion>(put, &Serializer::Write_Quaternion);
        Write<engine::Vector4>(put, &Serializer::Write_Vector4);
        Write<engine::Vector3>(put, &Serializer::Write_Vector3);
        Write<engine::Vector2>(put, &Serializer::Write_Vector2);
    }

    // The typed pointer picks the serializer's overload on the kit's streams.
    template <class T, class Put>
    static void Read(Put& put, T (*read)(BinaryReader&)) {
        put.template operator()<T>(read);
    }
    template <class T, class Put, class P>
    static void Write(Put& put, void (*write)(BinaryWriter&, P)) {
        put.template operator()<T>(write);
    }

    // A character travels as its 16-bit code through the signed 16-bit form.
    static char16_t ReadChar(BinaryReader& reader) {
        return static_cast<char16_t>(static_cast<std::uint16_t>(Serializer::Read_Int16(reader)));
    }
    static void WriteChar(BinaryWriter& writer, char16_t value) {
        Serializer::Write_Int16(writer, static_cast<std::int16_t>(value));
    }
};

}  // namespace Common
