#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Errors.h"
#include "foundation/ByteBuffer.h"
#include "foundation/Fields.h"
#include "foundation/ProtobufUtil.h"

// A record that cannot be written: a nested record that is none, or a list too long for its 16-bit
// count. `Field()` names the field ("showInfo", "rows[2].info").
class BeanEncodeError : public engine::Error {
public:
    BeanEncodeError(const std::string& field, const std::string& reason)
        : engine::Error("field " + field + ": " + reason), field_(field) {}
    const std::string& Field() const noexcept { return field_; }

private:
    std::string field_;
};

// The main link's record encoding: the fields in order, with no tags, lengths or presence marks.
//   int and enumeration: varint of the unsigned 32-bit pattern; short: widened to 32 bits, then as int;
//   long: varint of the 64-bit pattern; id: 8 bytes, most significant first; byte and signed byte: one raw
//   byte; string and bytes: 00 when empty, else a varint count and the bytes; record: its fields inline;
//   list: a short count (at most 32 767), then the elements.
class WireWriter : public FieldVisitor<WireWriter> {
public:
    static constexpr bool Accepts(FieldKind k) {
        switch (k) {
            case FieldKind::Int8:
            case FieldKind::UInt8:
            case FieldKind::Int16:
            case FieldKind::Int32:
            case FieldKind::Enum:
            case FieldKind::UInt32:
            case FieldKind::String:
            case FieldKind::Bytes:
            case FieldKind::Id:
            case FieldKind::Long:
            case FieldKind::Bean:
            case FieldKind::List:
                return true;
            default:
                return false;
        }
    }

    static constexpr std::size_t kMaxListCount = 32767;
    static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

    // `parent`, `name` and `index` place a nested record's writer for error texts; nothing is built
    // unless a field is refused.
    explicit WireWriter(ByteBuffer& buf, const WireWriter* parent = nullptr, std::string_view name = {},
                        std::size_t index = kNoIndex)
        : buf_(buf), parent_(parent), name_(name), index_(index) {}

    template <class T>
    static void Record(ByteBuffer& buf, T& record) {
        WireWriter w(buf);
        VisitFields(record, w);
    }

    template <FieldKind K, class T>
    void Field(const FieldInfo& info, T& value) {
        Element<K>(value, info.name, kNoIndex);
    }

    template <FieldKind E, class T>
    void ListField(const FieldInfo& info, std::vector<T>& list) {
        if (list.size() > kMaxListCount) {
            throw BeanEncodeError(Path(info.name, kNoIndex),
                                  "a list of " + std::to_string(list.size()) + " elements exceeds 32767");
        }
        ProtobufUtil::WriteRawVarint32(buf_, static_cast<std::int32_t>(list.size()));
        for (std::size_t i = 0; i < list.size(); ++i) Element<E>(list[i], info.name, i);
    }

    static void WriteString(ByteBuffer& buf, const std::string& value);
    static void WriteBytes(ByteBuffer& buf, const std::vector<std::uint8_t>& value);

private:
    // "outer.rows[2].name": the field's place below the top record.
    std::string Path(std::string_view name, std::size_t index) const {
        std::string path = parent_ ? parent_->Path(name_, index_) + "." : std::string();
        path += name;
        if (index != kNoIndex) path += "[" + std::to_string(index) + "]";
        return path;
    }

    template <FieldKind K, class T>
    void Element(T& v, std::string_view name, std::size_t index) {
        if constexpr (K == FieldKind::Int8) {
            buf_.Put(static_cast<std::uint8_t>(v));
        } else if constexpr (K == FieldKind::UInt8) {
            buf_.Put(v);
        } else if constexpr (K == FieldKind::Int16 || K == FieldKind::Int32 || K == FieldKind::Enum) {
            ProtobufUtil::WriteRawVarint32(buf_, static_cast<std::int32_t>(v));
        } else if constexpr (K == FieldKind::UInt32) {
            ProtobufUtil::WriteRawVaruint32(buf_, v);
        } else if constexpr (K == FieldKind::Long) {
            ProtobufUtil::WriteRawVaruint64(buf_, static_cast<std::uint64_t>(v));
        } else if constexpr (K == FieldKind::Id) {
            buf_.PutLong(v);
        } else if constexpr (K == FieldKind::String) {
            WriteString(buf_, v);
        } else if constexpr (K == FieldKind::Bytes) {
            WriteBytes(buf_, v);
        } else if constexpr (K == FieldKind::Bean) {
            if (!v) throw BeanEncodeError(Path(name, index), "the nested record is none");
            WireWriter nested(buf_, this, name, index);
            VisitFields(*v, nested);
        }
    }

    ByteBuffer& buf_;
    const WireWriter* parent_;
    std::string_view name_;
    std::size_t index_;
};
