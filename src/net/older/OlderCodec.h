/*
 * Converts values to and from body bytes, choosing the form at compile time from the exact C++
 * type. Encode and Decode are two matching chains of branches, so a type added to one needs the
 * same branch in the other. Bare values pass through the wrapper helpers, while records get an
 * empty message from NewMessage and are copied field by field. Nothing in the bytes names their
 * type, so the reader has to ask for the type that was written.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>

#include "foundation/DateTime.h"
#include "foundation/ProtoFields.h"
#include "net/older/OlderLinkRecords.h"
#include "net/older/OlderTime.h"
#include "net/proto/OlderLinkValues.pb.h"

// Bodies of the older link in protocol-buffer form. A record goes through its field list into the message
// named by its ProtoName; a bare value is field 1 of its wrapper (olderlink::IntValue, olderlink::DoubleValue ...). Every field
// equal to its default is left out. Failures throw OlderCodecError.
namespace VornNet {

// The one error type for callers to catch; Decode also turns a failed time conversion into it.
class OlderCodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace codecdetail {

// Tells a shared_ptr to a record from other shared_ptrs by the ProtoName of its target, so that a
// pointer to anything else falls through to the static_assert.
template <class T>
struct IsSharedRecord : std::false_type {};
template <class T>
struct IsSharedRecord<std::shared_ptr<T>> : std::bool_constant<requires { T::ProtoName; }> {
    using element = T;
};

// A fresh message of the named type, from the generated pool.
std::unique_ptr<google::protobuf::Message> NewMessage(const char* protoName);

// The fill callback decides whether the field is set at all. A wrapper it leaves untouched
// serialises to an empty string.
template <class Wrapper, class Fill>
std::string EncodeWrapped(Fill fill) {
    Wrapper wrapper;
    fill(wrapper);
    return wrapper.SerializeAsString();
}

// Empty input is a valid message with every field at its default, so it does not throw; decoding
// an empty body as an int gives 0.
template <class Wrapper>
Wrapper DecodeWrapped(const std::string& bytes) {
    Wrapper wrapper;
    if (!wrapper.ParseFromString(bytes)) throw OlderCodecError(std::string("cannot parse ") + Wrapper::descriptor()->name());
    return wrapper;
}

}  // namespace codecdetail

// The type must match a branch exactly, with no implicit widening: a 64-bit signed integer, for
// example, has no form and does not compile.
template <class T>
std::string Encode(const T& value) {
    if constexpr (std::is_base_of_v<google::protobuf::Message, T>) {
        std::string out;
        if (!value.SerializeToString(&out)) throw OlderCodecError("cannot serialise " + value.GetTypeName());
        return out;
    } else if constexpr (std::is_same_v<T, bool>) {
        return codecdetail::EncodeWrapped<olderlink::BoolValue>([&](olderlink::BoolValue& w) { if (value) w.set_value(true); });
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_enum_v<T>) {
        // Enums travel as their number. A value of 5 becomes the bytes 08 05, while 0 becomes an
        // empty body, which Decode reads back as 0.
        const auto v = static_cast<std::int32_t>(value);
        return codecdetail::EncodeWrapped<olderlink::IntValue>([&](olderlink::IntValue& w) { if (v != 0) w.set_value(v); });
    } else if constexpr (std::is_same_v<T, double>) {
        // Negative zero compares equal to 0, so it is left out and comes back as plain zero.
        return codecdetail::EncodeWrapped<olderlink::DoubleValue>([&](olderlink::DoubleValue& w) { if (value != 0) w.set_value(value); });
    } else if constexpr (std::is_same_v<T, std::uint64_t>) {
        return codecdetail::EncodeWrapped<olderlink::UInt64Value>([&](olderlink::UInt64Value& w) { if (value != 0) w.set_value(value); });
    } else if constexpr (std::is_same_v<T, std::string>) {
        return codecdetail::EncodeWrapped<olderlink::StringValue>([&](olderlink::StringValue& w) { if (!value.empty()) w.set_value(value); });
    } else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) {
        return codecdetail::EncodeWrapped<olderlink::IntListValue>([&](olderlink::IntListValue& w) {
            // Zeros inside the list are added too, since leaving one out would shift the elements
            // after it.
            for (std::int32_t v : value) w.add_value(v);
        });
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return codecdetail::EncodeWrapped<olderlink::DateTimeValue>([&](olderlink::DateTimeValue& w) {
            // mutable_value() marks the inner message as present even when every field of the time
            // is at its default.
            WriteProtoFields(*OlderTime::FromDateTime(value), *w.mutable_value(), ProtoWriteMode::Compact);
        });
    } else if constexpr (std::is_same_v<T, std::vector<std::shared_ptr<::Notice>>>) {
        return codecdetail::EncodeWrapped<olderlink::NoticeListValue>([&](olderlink::NoticeListValue& w) {
            for (const auto& n : value) {
                // The element is added before the null check, so a null notice still takes its
                // place in the list. It comes back from Decode as an empty Notice, not as null.
                olderlink::Notice* added = w.add_value();
                if (n) WriteProtoFields(*n, *added, ProtoWriteMode::Compact);
            }
        });
    } else if constexpr (codecdetail::IsSharedRecord<T>::value) {
        // A missing record writes nothing.
        if (!value) return {};
        auto message = codecdetail::NewMessage(T::element_type::ProtoName);
        WriteProtoFields(*value, *message, ProtoWriteMode::Compact);
        return message->SerializeAsString();
    } else if constexpr (requires { T::ProtoName; }) {
        auto message = codecdetail::NewMessage(T::ProtoName);
        WriteProtoFields(value, *message, ProtoWriteMode::Compact);
        return message->SerializeAsString();
    } else {
        // The condition depends on T, so it fails only when this branch is chosen for a type, not
        // whenever the header is read.
        static_assert(sizeof(T) == 0, "no older-link body form for this type");
    }
}

template <class T>
T Decode(const std::string& bytes) {
    if constexpr (std::is_base_of_v<google::protobuf::Message, T>) {
        return codecdetail::DecodeWrapped<T>(bytes);
    } else if constexpr (std::is_same_v<T, bool>) {
        return codecdetail::DecodeWrapped<olderlink::BoolValue>(bytes).value();
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_enum_v<T>) {
        return static_cast<T>(codecdetail::DecodeWrapped<olderlink::IntValue>(bytes).value());
    } else if constexpr (std::is_same_v<T, double>) {
        return codecdetail::DecodeWrapped<olderlink::DoubleValue>(bytes).value();
    } else if constexpr (std::is_same_v<T, std::uint64_t>) {
        return codecdetail::DecodeWrapped<olderlink::UInt64Value>(bytes).value();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return codecdetail::DecodeWrapped<olderlink::StringValue>(bytes).value();
    } else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) {
        // The wrapper is kept in a local because both iterators below must come from the same
        // living object.
        const auto w = codecdetail::DecodeWrapped<olderlink::IntListValue>(bytes);
        return std::vector<std::int32_t>(w.value().begin(), w.value().end());
    } else if constexpr (std::is_same_v<T, DateTime>) {
        const auto w = codecdetail::DecodeWrapped<olderlink::DateTimeValue>(bytes);
        OlderTime time;
        ReadProtoFields(w.value(), time);
        // A message can parse and still hold a time that has no DateTime; that failure is reported
        // as a codec error like a parse failure.
        try {
            return time.ToDateTime();
        } catch (const OlderTimeError& e) {
            throw OlderCodecError(e.what());
        }
    } else if constexpr (std::is_same_v<T, std::vector<std::shared_ptr<::Notice>>>) {
        const auto w = codecdetail::DecodeWrapped<olderlink::NoticeListValue>(bytes);
        std::vector<std::shared_ptr<::Notice>> out;
        for (const auto& m : w.value()) {
            auto n = std::make_shared<::Notice>();
            ReadProtoFields(m, *n);
            out.push_back(std::move(n));
        }
        return out;
    } else if constexpr (codecdetail::IsSharedRecord<T>::value) {
        // The result is never null: an empty body, which is also what a null record encodes to,
        // gives a record object.
        auto record = std::make_shared<typename T::element_type>();
        auto message = codecdetail::NewMessage(T::element_type::ProtoName);
        if (!message->ParseFromString(bytes)) throw OlderCodecError(std::string("cannot parse ") + T::element_type::ProtoName);
        ReadProtoFields(*message, *record);
        return record;
    } else if constexpr (requires { T::ProtoName; }) {
        // The braces value-initialise a plain struct, so members without an initialiser start at
        // zero before the fields are read.
        T record{};
        auto message = codecdetail::NewMessage(T::ProtoName);
        if (!message->ParseFromString(bytes)) throw OlderCodecError(std::string("cannot parse ") + T::ProtoName);
        ReadProtoFields(*message, record);
        return record;
    } else {
        static_assert(sizeof(T) == 0, "no older-link body form for this type");
    }
}

}  // namespace VornNet
