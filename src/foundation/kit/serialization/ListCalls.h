#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The element types with counted-list calls: ReadList_<Name> and the two WriteList_<Name>, each going through
// the element's own Read_<Name> and Write_<Name>. X(args..., Name, Type) is expanded once for each type.
#define KIT_LIST_ELEMENT_TYPES(X, ...)               \
    X(__VA_ARGS__, Boolean, bool)                    \
    X(__VA_ARGS__, SByte, std::int8_t)               \
    X(__VA_ARGS__, Byte, std::uint8_t)               \
    X(__VA_ARGS__, Int16, std::int16_t)              \
    X(__VA_ARGS__, UInt16, std::uint16_t)            \
    X(__VA_ARGS__, Int32, std::int32_t)              \
    X(__VA_ARGS__, UInt32, std::uint32_t)            \
    X(__VA_ARGS__, Int64, std::int64_t)              \
    X(__VA_ARGS__, UInt64, std::uint64_t)            \
    X(__VA_ARGS__, Single, float)                    \
    X(__VA_ARGS__, Double, double)                   \
    X(__VA_ARGS__, Bytes, std::vector<std::uint8_t>) \
    X(__VA_ARGS__, String, std::string)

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
