#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Fixed-width binary records, least significant byte first: single values, texts and byte arrays behind a
// 16-bit count, fixed-size texts and byte arrays, and lists behind a 16-bit count. A second record form
// beside the varint codec; nothing in the client sends it.

// A read past the end of the input, or a count that does not fit.
class MessageSerializerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Appends to a byte vector it does not own.
class BinaryWriter {
public:
    explicit BinaryWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    template <class T>
    void Write(T value) {
        std::uint8_t bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        // Little-endian on the wire whatever the host's order.
        if constexpr (std::endian::native == std::endian::big) {
            for (std::size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(bytes[i], bytes[sizeof(T) - 1 - i]);
        }
        out_.insert(out_.end(), bytes, bytes + sizeof(T));
    }
    void WriteRaw(const std::uint8_t* data, std::size_t size) { out_.insert(out_.end(), data, data + size); }
    void WriteZeros(std::size_t size) { out_.insert(out_.end(), size, 0); }
    std::size_t Size() const { return out_.size(); }
    void Truncate(std::size_t size) { out_.resize(size); }

private:
    std::vector<std::uint8_t>& out_;
};

// Reads a byte vector it does not own; every read checks the bytes are there.
class BinaryReader {
public:
    explicit BinaryReader(const std::vector<std::uint8_t>& in) : in_(in) {}

    template <class T>
    T Read() {
        std::uint8_t bytes[sizeof(T)];
        std::memcpy(bytes, Take(sizeof(T)), sizeof(T));
        if constexpr (std::endian::native == std::endian::big) {
            for (std::size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(bytes[i], bytes[sizeof(T) - 1 - i]);
        }
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }
    std::vector<std::uint8_t> ReadRaw(std::size_t size) {
        const std::uint8_t* p = Take(size);
        return std::vector<std::uint8_t>(p, p + size);
    }
    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return in_.size() - pos_; }

private:
    const std::uint8_t* Take(std::size_t size) {
        if (size > Remaining()) {
            throw MessageSerializerError("read of " + std::to_string(size) + " bytes at " + std::to_string(pos_) +
                                         " passes the end (" + std::to_string(in_.size()) + " bytes)");
        }
        const std::uint8_t* p = in_.data() + pos_;
        pos_ += size;
        return p;
    }

    const std::vector<std::uint8_t>& in_;
    std::size_t pos_ = 0;
};

class MessageSerializer {
public:
    // The largest count a reader can read back: counts are read as signed 16-bit.
    static constexpr std::size_t kMaxCount = 32767;
    // As a fixed size, this stands for the array's own length.
    static constexpr std::uint16_t kOwnLength = 65535;

    // Reads throw MessageSerializerError past the end of the input. Writes of a count above kMaxCount log
    // one error line, write nothing for the value and return false.

#define CARDCLIENT_MESSAGE_SERIALIZER_TYPE(Name, Type)                                                   \
    static Type Read_##Name(BinaryReader& reader) { return ReadValue<Type>(reader); }                   \
    static void Write_##Name(BinaryWriter& writer, Type value) { WriteValue<Type>(writer, value); }      \
    static std::optional<std::vector<Type>> ReadList_##Name(BinaryReader& reader) {                     \
        return ReadList<Type>(reader, [](BinaryReader& r) { return ReadValue<Type>(r); });             \
    }                                                                                                   \
    static bool WriteList_##Name(BinaryWriter& writer, const std::optional<std::vector<Type>>& value) { \
        return WriteList<Type>(writer, value, "WriteList_" #Name,                                       \
                               [](BinaryWriter& w, const Type& v) { WriteValue<Type>(w, v); return true; }); \
    }

    CARDCLIENT_MESSAGE_SERIALIZER_TYPE(Boolean, bool)
    CARDCLIENT_MESSAGE_SERIALIZER_TYPE(SByte, std::int8_t)
    CARDCLIENT_MESSAGE_SERIALIZER_TYPE(Byte, std::uint8_t)
    CARDCLIENT_MESSAGE_SERIALIZER_TYPE(Double, double)
    CARDCLIENT_MESSAGE_SERIALIZER_TYPE(Single, float)
    CARDCLIENT_MESSAGE_SERIALIZER_TYPE(Int16, std::int16_t)
    CARDCLIENT_MESSAGE_SERIALIZER_TYPE(Int32, std::int32_t)
    CARDCLIENT_MESSAGE_SERIALIZER_TYPE(Int64, std::int64_t)
    CARDCLIENT_MESSAGE_SERIALIZER_TYPE(UInt16, std::uint16_t)
    CARDCLIENT_MESSAGE_SERIALIZER_TYPE(UInt32, std::uint32_t)
    CARDCLIENT_MESSAGE_SERIALIZER_TYPE(UInt64, std::uint64_t)
#undef CARDCLIENT_MESSAGE_SERIALIZER_TYPE

    using Bytes = std::vector<std::uint8_t>;

    // A negative count is malformed input.
    static Bytes Read_Bytes(BinaryReader& reader);
    static bool Write_Bytes(BinaryWriter& writer, const Bytes& value);
    static std::optional<Bytes> Read_BytesFixSize(BinaryReader& reader, std::uint16_t length);
    static void Write_BytesFixSize(BinaryWriter& writer, const Bytes& value, std::uint16_t length);
    static std::string Read_String(BinaryReader& reader);
    static bool Write_String(BinaryWriter& writer, const std::string& value);
    static std::string Read_StringFixSize(BinaryReader& reader, std::uint16_t length);
    static void Write_StringFixSize(BinaryWriter& writer, const std::string& value, std::uint16_t length);

    static std::optional<std::vector<Bytes>> ReadList_Bytes(BinaryReader& reader);
    static bool WriteList_Bytes(BinaryWriter& writer, const std::optional<std::vector<Bytes>>& value);
    static std::optional<std::vector<std::string>> ReadList_String(BinaryReader& reader);
    static bool WriteList_String(BinaryWriter& writer, const std::optional<std::vector<std::string>>& value);

private:
    template <class T>
    static T ReadValue(BinaryReader& reader) {
        if constexpr (std::is_same_v<T, bool>) {
            return reader.Read<std::uint8_t>() != 0;
        } else {
            return reader.Read<T>();
        }
    }
    template <class T>
    static void WriteValue(BinaryWriter& writer, T value) {
        if constexpr (std::is_same_v<T, bool>) {
            writer.Write<std::uint8_t>(value ? 1 : 0);
        } else {
            writer.Write<T>(value);
        }
    }

    // Logs the refusal of a count the reader could not read back.
    static bool CountFits(std::size_t count, const char* operation);

    template <class T, class ReadOne>
    static std::optional<std::vector<T>> ReadList(BinaryReader& reader, ReadOne readOne) {
        const std::int16_t count = reader.Read<std::int16_t>();
        if (count < 1) return std::nullopt;
        std::vector<T> list;
        list.reserve(static_cast<std::size_t>(count));
        for (std::int16_t i = 0; i < count; ++i) list.push_back(readOne(reader));
        return list;
    }

    template <class T, class WriteOne>
    static bool WriteList(BinaryWriter& writer, const std::optional<std::vector<T>>& value, const char* operation,
                          WriteOne writeOne) {
        if (!value || value->empty()) {
            writer.Write<std::int16_t>(0);
            return true;
        }
        if (!CountFits(value->size(), operation)) return false;
        const std::size_t start = writer.Size();
        writer.Write<std::int16_t>(static_cast<std::int16_t>(value->size()));
        for (const T& v : *value) {
            if (!writeOne(writer, v)) {
                // An element that could not be written takes the whole list back out.
                writer.Truncate(start);
                return false;
            }
        }
        return true;
    }
};
