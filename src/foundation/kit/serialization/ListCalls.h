#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The fixed-width types: Read_<Name> returns the reader's Read<Name>(), Write_<Name> is the writer's
// Write overload for the type. X(args..., Name, Type) is expanded once for each type.
#define KIT_FIXED_WIDTH_TYPES(X, ...)     \
    X(__VA_ARGS__, Boolean, bool)         \
    X(__VA_ARGS__, SByte, std::int8_t)    \
    X(__VA_ARGS__, Byte, std::uint8_t)    \
    X(__VA_ARGS__, Int16, std::int16_t)   \
    X(__VA_ARGS__, UInt16, std::uint16_t) \
    X(__VA_ARGS__, Int32, std::int32_t)   \
    X(__VA_ARGS__, UInt32, std::uint32_t) \
    X(__VA_ARGS__, Int64, std::int64_t)   \
    X(__VA_ARGS__, UInt64, std::uint64_t) \
    X(__VA_ARGS__, Single, float)         \
    X(__VA_ARGS__, Double, double)

// The element types with counted-list calls: ReadList_<Name> and the two WriteList_<Name>, each going through
// the element's own Read_<Name> and Write_<Name>.
#define KIT_LIST_ELEMENT_TYPES(X, ...)               \
    KIT_FIXED_WIDTH_TYPES(X, __VA_ARGS__)            \
    X(__VA_ARGS__, Bytes, std::vector<std::uint8_t>) \
    X(__VA_ARGS__, String, std::string)

// The vectors and quaternions, written as their 32-bit floats x, y, then z and w where the type has them.
#define KIT_FLOAT_VECTOR_TYPES(X, ...)       \
    X(__VA_ARGS__, Vector2, engine::Vector2) \
    X(__VA_ARGS__, Vector3, engine::Vector3) \
    X(__VA_ARGS__, Vector4, engine::Vector4) \
    X(__VA_ARGS__, Quaternion, engine::Quaternion)

// One fixed-width type's calls: the declarations inside the serializer's class, and their definitions.
#define KIT_DECLARE_VALUE_CALLS(Reader, Writer, Name, T) \
    static T Read_##Name(Reader& reader);                \
    static void Write_##Name(Writer& writer, T value);
#define KIT_DEFINE_VALUE_CALLS(Class, Reader, Writer, Name, T)           \
    T Class::Read_##Name(Reader& reader) { return reader.Read##Name(); } \
    void Class::Write_##Name(Writer& writer, T value) { writer.Write(value); }

// One vector type's calls; the stream sets define them with binencoding::ReadFloats and WriteFloats.
#define KIT_DECLARE_FLOAT_CALLS(Reader, Writer, Name, T) \
    static T Read_##Name(Reader& reader);                \
    static void Write_##Name(Writer& writer, const T& value);
#define KIT_DECLARE_FLOAT_READ_INTO(Reader, Name, T) static void Read_##Name(Reader& reader, T& value);
#define KIT_DEFINE_FLOAT_CALLS(Class, Reader, Writer, Name, T)                          \
    T Class::Read_##Name(Reader& reader) { return binencoding::ReadFloats<T>(reader); } \
    void Class::Write_##Name(Writer& writer, const T& value) { binencoding::WriteFloats(writer, value); }

// The byte-block and string calls, inside the serializer's class:
// - Bytes: a 16-bit count, then the bytes; engine::ArgumentRangeError for a negative count on reading and for
//   more than 32767 bytes on writing, before anything is written.
// - BytesFixSize: a field of `length` bytes, cut or zero-filled; 0 is no field, 0xFFFF (on writing) the
//   value's own length.
// - String: a 16-bit count of UTF-8 bytes, then the bytes; ill-formed bytes read as U+FFFD; a count below 1
//   reads as "".
// - StringFixSize: a fixed-size field holding text (each serializer says where its text ends).
// - RawString: a counted string or byte block, undecoded: with `cstyle` one zero byte more (and a lone zero for
//   count 0), without it none for a count below 1.
#define KIT_DECLARE_BLOCK_CALLS(Reader, Writer)                                                                \
    static std::vector<std::uint8_t> Read_Bytes(Reader& reader);                                               \
    static void Write_Bytes(Writer& writer, std::span<const std::uint8_t> value);                              \
    static std::optional<std::vector<std::uint8_t>> Read_BytesFixSize(Reader& reader, std::uint16_t length);   \
    static void Write_BytesFixSize(Writer& writer, std::span<const std::uint8_t> value, std::uint16_t length); \
    static std::string Read_String(Reader& reader);                                                            \
    static void Write_String(Writer& writer, std::string_view value);                                          \
    static std::string Read_StringFixSize(Reader& reader, std::uint16_t length);                               \
    static void Write_StringFixSize(Writer& writer, std::string_view value, std::uint16_t length);             \
    static std::optional<std::vector<std::uint8_t>> Read_RawString(Reader& reader, bool cstyle);

// The declarations of one element type's list calls, inside the serializer's class.
#define KIT_DECLARE_LIST_CALLS(Reader, Writer, Name, T)                       \
    static std::optional<std::vector<T>> ReadList_##Name(Reader& reader);     \
    static void WriteList_##Name(Writer& writer, const std::vector<T>& list); \
    static void WriteList_##Name(Writer& writer, const std::optional<std::vector<T>>& list);

// Their definitions, where binencoding (BinEncoding.h) is known.
#define KIT_DEFINE_LIST_CALLS(Class, Reader, Writer, Name, T)                                    \
    std::optional<std::vector<T>> Class::ReadList_##Name(Reader& reader) {                       \
        return binencoding::ReadList<T>(reader, static_cast<T (*)(Reader&)>(&Read_##Name));      \
    }                                                                                            \
    void Class::WriteList_##Name(Writer& writer, const std::vector<T>& list) {                   \
        binencoding::WriteList(writer, list, [](Writer& w, const T& v) { Write_##Name(w, v); }); \
    }                                                                                            \
    void Class::WriteList_##Name(Writer& writer, const std::optional<std::vector<T>>& list) {    \
        binencoding::WriteList(writer, list, [](Writer& w, const T& v) { Write_##Name(w, v); }); \
    }
