#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"
#include "foundation/ByteBuffer.h"
#include "foundation/Fields.h"
#include "net/RecordSlab.h"
#include "net/WireWriter.h"

// A field that the wire holds but cannot be read (a bytes count out of range).
class BeanDecodeError : public engine::Error {
public:
    explicit BeanDecodeError(const std::string& what) : engine::Error(what) {}
};

// Reads what WireWriter writes, every read bounds-checked: a field past the body's end raises the
// buffer's "ByteBuffer越界" with the buffer moved to its limit. Kept as peers rely on them: a varint takes
// up to ten bytes and keeps its low bits; a text count below 1 or beyond the bytes left reads as the empty
// text and consumes only the count; a list count is a short, so 32 768 and above read negative and give an
// empty list. Text is decoded as UTF-8 with invalid sequences replaced by U+FFFD. Nested records are made
// as the field's own type.
//
// The reader walks the unread bytes with a cursor of its own and moves the buffer once at the end (or
// when a read fails), so a field costs no call into the buffer. The records it makes share a few blocks
// of storage (see RecordSlab) instead of a heap block each.
class WireReader : public FieldVisitor<WireReader> {
public:
    static constexpr bool Accepts(FieldKind k) { return WireWriter::Accepts(k); }

    explicit WireReader(std::span<const std::uint8_t> bytes)
        : begin_(bytes.data()),
          at_(bytes.data()),
          end_(bytes.data() + bytes.size()),
          slab_(bytes.size() * kRecordBytesPerWireByte) {}

    template <class T>
    static void Record(ByteBuffer& buf, T& record) {
        WireReader r(buf.Unread());
        try {
            VisitFields(record, r);
        } catch (...) {
            buf.Position(buf.Position() + r.Consumed());
            throw;
        }
        buf.Position(buf.Position() + r.Consumed());
    }

    std::int32_t Consumed() const { return static_cast<std::int32_t>(at_ - begin_); }

    template <FieldKind K, class T>
    void Field(const FieldInfo&, T& value) {
        Element<K>(value);
    }

    template <FieldKind E, class T>
    void ListField(const FieldInfo&, std::vector<T>& list) {
        list.clear();
        const std::int16_t count = ReadShort();
        if (count <= 0) return;
        // Every element takes at least one byte: a count beyond the body fails as it reads, without a
        // large allocation first.
        list.reserve(static_cast<std::size_t>(std::min<std::ptrdiff_t>(count, end_ - at_)));
        for (std::int16_t i = 0; i < count; ++i) {
            T element{};
            Element<E>(element);
            list.push_back(std::move(element));
        }
    }

    // Whether `text` is well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
    static bool IsValidUtf8(const char* text, std::size_t size);

private:
    // Past the end: the rest is consumed, as the buffer does, and the read fails.
    [[noreturn]] void Overflow() {
        at_ = end_;
        throw ByteBufferOverflowError();
    }

    std::uint8_t Byte() {
        if (at_ == end_) Overflow();
        return *at_++;
    }

    std::uint64_t Varint() {
        // Most varints on the link are one byte (counts, small ids, flags).
        if (at_ != end_ && *at_ < 0x80) return *at_++;
        return VarintSlow();
    }
    std::uint64_t VarintSlow();

    std::int16_t ReadShort() { return static_cast<std::int16_t>(static_cast<std::uint16_t>(Varint())); }
    std::int32_t ReadInt() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Varint())); }

    std::int64_t ReadId() {
        if (end_ - at_ < 8) Overflow();
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v = (v << 8) | at_[i];
        at_ += 8;
        return static_cast<std::int64_t>(v);
    }

    void ReadString(std::string& out);
    void ReadBytes(std::vector<std::uint8_t>& out);

    template <FieldKind K, class T>
    void Element(T& v) {
        if constexpr (K == FieldKind::Int8) {
            v = static_cast<std::int8_t>(Byte());
        } else if constexpr (K == FieldKind::UInt8) {
            v = Byte();
        } else if constexpr (K == FieldKind::Int16) {
            v = ReadShort();
        } else if constexpr (K == FieldKind::Int32) {
            v = ReadInt();
        } else if constexpr (K == FieldKind::Enum) {
            v = static_cast<T>(ReadInt());
        } else if constexpr (K == FieldKind::UInt32) {
            v = static_cast<std::uint32_t>(Varint());
        } else if constexpr (K == FieldKind::Long) {
            v = static_cast<std::int64_t>(Varint());
        } else if constexpr (K == FieldKind::Id) {
            v = ReadId();
        } else if constexpr (K == FieldKind::String) {
            ReadString(v);
        } else if constexpr (K == FieldKind::Bytes) {
            ReadBytes(v);
        } else if constexpr (K == FieldKind::Bean) {
            auto made = slab_.Make<typename fieldsdetail::IsShared<T>::element>();
            VisitFields(*made, *this);
            v = std::move(made);
        }
    }

    // Records take about three times their wire size in memory: the first block's size is guessed from it.
    static constexpr std::size_t kRecordBytesPerWireByte = 3;

    const std::uint8_t* begin_;
    const std::uint8_t* at_;
    const std::uint8_t* end_;
    RecordSlab slab_;
};
