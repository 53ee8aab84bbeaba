#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"
#include "foundation/ByteBuffer.h"
#include "foundation/Fields.h"
#include "foundation/ProtobufUtil.h"
#include "net/WireWriter.h"

// A field that the wire holds but cannot be read (a bytes count out of range).
class BeanDecodeError : public engine::Error {
public:
    explicit BeanDecodeError(const std::string& what) : engine::Error(what) {}
};

// Reads what WireWriter writes, every read bounds-checked: a field past the body's end raises the
// buffer's "ByteBuffer越界". Kept as peers rely on them: a varint takes up to ten bytes and keeps its low
// bits; a text count below 1 or beyond the bytes left reads as the empty text and consumes only the count;
// a list count is a short, so 32 768 and above read negative and give an empty list. Text is decoded as
// UTF-8 with invalid sequences replaced by U+FFFD. Nested records are made as the field's own type.
class WireReader : public FieldVisitor<WireReader> {
public:
    static constexpr bool Accepts(FieldKind k) { return WireWriter::Accepts(k); }

    explicit WireReader(ByteBuffer& buf) : buf_(buf) {}

    template <class T>
    static void Record(ByteBuffer& buf, T& record) {
        WireReader r(buf);
        VisitFields(record, r);
    }

    template <FieldKind K, class T>
    void Field(const FieldInfo&, T& value) {
        Element<K>(value);
    }

    template <FieldKind E, class T>
    void ListField(const FieldInfo&, std::vector<T>& list) {
        list.clear();
        const std::int16_t count = ReadShort(buf_);
        if (count <= 0) return;
        // Every element takes at least one byte: a count beyond the body fails as it reads, without a
        // large allocation first.
        list.reserve(static_cast<std::size_t>(std::min<std::int32_t>(count, buf_.Remain())));
        for (std::int16_t i = 0; i < count; ++i) {
            T element{};
            Element<E>(element);
            list.push_back(std::move(element));
        }
    }

    static std::int16_t ReadShort(ByteBuffer& buf) {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(ProtobufUtil::ReadRawVarint64SlowPath(buf)));
    }
    static std::string ReadString(ByteBuffer& buf);
    static std::vector<std::uint8_t> ReadBytes(ByteBuffer& buf);

private:
    template <FieldKind K, class T>
    void Element(T& v) {
        if constexpr (K == FieldKind::Int8) {
            v = static_cast<std::int8_t>(buf_.Get());
        } else if constexpr (K == FieldKind::UInt8) {
            v = buf_.Get();
        } else if constexpr (K == FieldKind::Int16) {
            v = ReadShort(buf_);
        } else if constexpr (K == FieldKind::Int32) {
            v = ProtobufUtil::ReadRawVarint32(buf_);
        } else if constexpr (K == FieldKind::UInt32) {
            v = ProtobufUtil::ReadRawVaruint32(buf_);
        } else if constexpr (K == FieldKind::Long) {
            v = static_cast<std::int64_t>(ProtobufUtil::ReadRawVaruint64(buf_));
        } else if constexpr (K == FieldKind::Id) {
            v = buf_.GetLong();
        } else if constexpr (K == FieldKind::String) {
            v = ReadString(buf_);
        } else if constexpr (K == FieldKind::Bytes) {
            v = ReadBytes(buf_);
        } else if constexpr (K == FieldKind::Bean) {
            auto made = std::make_shared<typename fieldsdetail::IsShared<T>::element>();
            Record(buf_, *made);
            v = std::move(made);
        }
    }

    ByteBuffer& buf_;
};
