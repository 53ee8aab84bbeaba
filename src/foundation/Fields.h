#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The field-list kit. A record names its fields once, in wire order:
//
//     template <class V> void Fields(V& v) { v.Int("reason", reason); v.String("token", token, Secret); }
//
// and every codec, the log form, equality and the JSON fixtures are visitors over that list. The call
// names the field's kind; 64-bit wire fields say Id (eight bytes) or Long (varint), because the same
// concept travels as both. Options after the field: Pb{n} (a protocol-buffer field number, used by the
// game-data records), Secret (never printed), FieldName{"key"} (the key, where the member cannot carry it:
// `friend` is a C++ keyword, so its member is `friend_`), and for lists ElementAs<FieldKind::...>{} when the elements
// do not travel in the default kind of their C++ type (64-bit values: Id, signed bytes: Int8, records).
//
// C++ types: Int8..Int64 and UInt8..UInt64 the fixed-width integers, Int = Int32, Float, Double, Bool,
// Enum (an enumeration backed by int32_t), String (std::string; none and empty are the same),
// Bytes (std::vector<uint8_t>), Id and Long (int64_t), Bean (std::shared_ptr<T>, null = none) and List
// (std::vector<T>; records as std::shared_ptr<T>). A list that may be absent, as opposed to empty, is a
// std::optional<std::vector<T>>; a visitor that tells the two apart provides OptionalListField, any other
// sees an absent list as an empty one (and one it fills becomes present). A visitor accepts the kinds it
// knows; using a record with a visitor that does not know one of its kinds fails to compile.

enum class FieldKind {
    Int8,
    Int16,
    Int32,
    Int64,
    UInt8,
    UInt16,
    UInt32,
    UInt64,
    Float,
    Double,
    Bool,
    Enum,
    String,
    Bytes,
    Id,
    Long,
    Bean,
    List,
};

// A protocol-buffer field number.
struct Pb {
    std::int32_t number = 0;
};

// The field's key in place of the name it is visited under.
struct FieldName {
    std::string_view name;
};

enum class FieldFlag : std::uint32_t { None = 0, Secret = 1 };
// A field whose value never reaches a log line: the log form prints "***".
inline constexpr FieldFlag Secret = FieldFlag::Secret;

// The wire kind of a list's elements, where it is not the default of their C++ type.
template <FieldKind K>
struct ElementAs {
    static constexpr FieldKind kind = K;
};

// What a visitor learns about one field besides its value.
struct FieldInfo {
    std::string_view name;
    std::int32_t pb = 0;
    bool secret = false;
};

namespace fieldsdetail {

template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {
    using element = T;
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using element = T;
};

template <class T>
inline constexpr bool kIsInt32Enum = [] {
    if constexpr (std::is_enum_v<T>) {
        return std::is_same_v<std::underlying_type_t<T>, std::int32_t>;
    } else {
        return false;
    }
}();

// The C++ type a scalar kind is held in (void for the kinds with their own rules).
template <FieldKind K>
struct Storage {
    using type = void;
};
template <> struct Storage<FieldKind::Int8> { using type = std::int8_t; };
template <> struct Storage<FieldKind::Int16> { using type = std::int16_t; };
template <> struct Storage<FieldKind::Int32> { using type = std::int32_t; };
template <> struct Storage<FieldKind::Int64> { using type = std::int64_t; };
template <> struct Storage<FieldKind::UInt8> { using type = std::uint8_t; };
template <> struct Storage<FieldKind::UInt16> { using type = std::uint16_t; };
template <> struct Storage<FieldKind::UInt32> { using type = std::uint32_t; };
template <> struct Storage<FieldKind::UInt64> { using type = std::uint64_t; };
template <> struct Storage<FieldKind::Float> { using type = float; };
template <> struct Storage<FieldKind::Double> { using type = double; };
template <> struct Storage<FieldKind::Bool> { using type = bool; };
template <> struct Storage<FieldKind::String> { using type = std::string; };
template <> struct Storage<FieldKind::Bytes> { using type = std::vector<std::uint8_t>; };
template <> struct Storage<FieldKind::Id> { using type = std::int64_t; };
template <> struct Storage<FieldKind::Long> { using type = std::int64_t; };

// Whether a value of C++ type T may travel as kind K.
template <FieldKind K, class T>
inline constexpr bool kHolds = [] {
    if constexpr (K == FieldKind::Enum) {
        return kIsInt32Enum<T>;
    } else if constexpr (K == FieldKind::Bean) {
        return IsShared<T>::value;
    } else {
        return std::is_same_v<typename Storage<K>::type, T>;
    }
}();

// The kind a list element of C++ type T travels as by default.
template <class T>
constexpr FieldKind DefaultElement() {
    if constexpr (std::is_same_v<T, std::int8_t>) return FieldKind::Int8;
    else if constexpr (std::is_same_v<T, std::int16_t>) return FieldKind::Int16;
    else if constexpr (std::is_same_v<T, std::int32_t>) return FieldKind::Int32;
    else if constexpr (std::is_same_v<T, std::int64_t>) return FieldKind::Id;
    else if constexpr (std::is_same_v<T, std::uint8_t>) return FieldKind::UInt8;
    else if constexpr (std::is_same_v<T, std::uint16_t>) return FieldKind::UInt16;
    else if constexpr (std::is_same_v<T, std::uint32_t>) return FieldKind::UInt32;
    else if constexpr (std::is_same_v<T, std::uint64_t>) return FieldKind::UInt64;
    else if constexpr (std::is_same_v<T, float>) return FieldKind::Float;
    else if constexpr (std::is_same_v<T, double>) return FieldKind::Double;
    else if constexpr (std::is_same_v<T, bool>) return FieldKind::Bool;
    else if constexpr (std::is_same_v<T, std::string>) return FieldKind::String;
    else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) return FieldKind::Bytes;
    else if constexpr (IsShared<T>::value) return FieldKind::Bean;
    else if constexpr (kIsInt32Enum<T>) return FieldKind::Enum;
    else return FieldKind::List;  // no default: refused below
}

template <class O>
inline constexpr bool kIsElementAs = false;
template <FieldKind K>
inline constexpr bool kIsElementAs<ElementAs<K>> = true;

// The first ElementAs among the options, else the default of T.
template <class T>
constexpr FieldKind ElementKind() {
    return DefaultElement<T>();
}
template <class T, class O, class... Rest>
constexpr FieldKind ElementKind() {
    if constexpr (kIsElementAs<O>) return O::kind;
    else return ElementKind<T, Rest...>();
}

template <class O>
void Apply(FieldInfo& info, const O& option) {
    if constexpr (std::is_same_v<O, Pb>) {
        info.pb = option.number;
    } else if constexpr (std::is_same_v<O, FieldName>) {
        info.name = option.name;
    } else if constexpr (std::is_same_v<O, FieldFlag>) {
        if (option == FieldFlag::Secret) info.secret = true;
    } else {
        static_assert(kIsElementAs<O>,
                      "field options are Pb{n}, Secret, FieldName{key} and, for lists, ElementAs<kind>");
    }
}

}  // namespace fieldsdetail

// Calls `record.Fields(v)`; records that keep Fields private befriend FieldAccess.
struct FieldAccess {
    template <class T, class V>
    static void Visit(T& record, V& v) {
        record.Fields(v);
    }
};

template <class T, class V>
void VisitFields(T& record, V& v) {
    FieldAccess::Visit(record, v);
}

// The field calls of every visitor. Derived provides
//     static constexpr bool Accepts(FieldKind kind);
//     template <FieldKind K, class T> void Field(const FieldInfo&, T& value);           // scalars and Bean
//     template <FieldKind E, class T> void ListField(const FieldInfo&, std::vector<T>& list);
template <class Derived>
class FieldVisitor {
public:
    template <class... O> void Int8(std::string_view n, std::int8_t& f, O... o) { Go<FieldKind::Int8>(n, f, o...); }
    template <class... O> void Int16(std::string_view n, std::int16_t& f, O... o) { Go<FieldKind::Int16>(n, f, o...); }
    template <class... O> void Int32(std::string_view n, std::int32_t& f, O... o) { Go<FieldKind::Int32>(n, f, o...); }
    template <class... O> void Int(std::string_view n, std::int32_t& f, O... o) { Go<FieldKind::Int32>(n, f, o...); }
    template <class... O> void Int64(std::string_view n, std::int64_t& f, O... o) { Go<FieldKind::Int64>(n, f, o...); }
    template <class... O> void UInt8(std::string_view n, std::uint8_t& f, O... o) { Go<FieldKind::UInt8>(n, f, o...); }
    template <class... O> void UInt16(std::string_view n, std::uint16_t& f, O... o) { Go<FieldKind::UInt16>(n, f, o...); }
    template <class... O> void UInt32(std::string_view n, std::uint32_t& f, O... o) { Go<FieldKind::UInt32>(n, f, o...); }
    template <class... O> void UInt64(std::string_view n, std::uint64_t& f, O... o) { Go<FieldKind::UInt64>(n, f, o...); }
    template <class... O> void Float(std::string_view n, float& f, O... o) { Go<FieldKind::Float>(n, f, o...); }
    template <class... O> void Double(std::string_view n, double& f, O... o) { Go<FieldKind::Double>(n, f, o...); }
    template <class... O> void Bool(std::string_view n, bool& f, O... o) { Go<FieldKind::Bool>(n, f, o...); }
    template <class E, class... O> void Enum(std::string_view n, E& f, O... o) { Go<FieldKind::Enum>(n, f, o...); }
    template <class... O> void String(std::string_view n, std::string& f, O... o) { Go<FieldKind::String>(n, f, o...); }
    template <class... O>
    void Bytes(std::string_view n, std::vector<std::uint8_t>& f, O... o) {
        Go<FieldKind::Bytes>(n, f, o...);
    }
    template <class... O> void Id(std::string_view n, std::int64_t& f, O... o) { Go<FieldKind::Id>(n, f, o...); }
    template <class... O> void Long(std::string_view n, std::int64_t& f, O... o) { Go<FieldKind::Long>(n, f, o...); }
    template <class T, class... O> void Bean(std::string_view n, std::shared_ptr<T>& f, O... o) {
        Go<FieldKind::Bean>(n, f, o...);
    }
    template <class T, class... O>
    void List(std::string_view n, std::vector<T>& f, O... o) {
        constexpr FieldKind element = ListElement<T, O...>();
        derived().template ListField<element>(Info(n, o...), f);
    }

    template <class T, class... O>
    void List(std::string_view n, std::optional<std::vector<T>>& f, O... o) {
        constexpr FieldKind element = ListElement<T, O...>();
        const FieldInfo info = Info(n, o...);
        if constexpr (requires { derived().template OptionalListField<element>(info, f); }) {
            derived().template OptionalListField<element>(info, f);
        } else if (f) {
            derived().template ListField<element>(info, *f);
        } else {
            std::vector<T> read;
            derived().template ListField<element>(info, read);
            if (!read.empty()) f = std::move(read);
        }
    }

protected:
    Derived& derived() { return static_cast<Derived&>(*this); }

    template <class... O>
    static FieldInfo Info(std::string_view name, const O&... options) {
        FieldInfo info{name};
        (fieldsdetail::Apply(info, options), ...);
        return info;
    }

private:
    // The element kind of a list field, checked against the element type and this visitor.
    template <class T, class... O>
    static consteval FieldKind ListElement() {
        constexpr FieldKind element = fieldsdetail::ElementKind<T, O...>();
        static_assert(element != FieldKind::List, "a list element needs a kind of its own (ElementAs<kind>)");
        static_assert(element != FieldKind::Bean || fieldsdetail::IsShared<T>::value,
                      "a list of records holds std::shared_ptr<T>");
        static_assert(fieldsdetail::kHolds<element, T>, "the list's element type does not fit its kind");
        static_assert(Derived::Accepts(FieldKind::List) && Derived::Accepts(element),
                      "this visitor does not take lists of this element kind");
        return element;
    }

    template <FieldKind K, class T, class... O>
    void Go(std::string_view name, T& field, const O&... options) {
        static_assert(fieldsdetail::kHolds<K, T>, "the field's C++ type does not fit its kind");
        static_assert((!fieldsdetail::kIsElementAs<O> && ...), "ElementAs applies to lists only");
        static_assert(Derived::Accepts(K), "this visitor does not take this field kind");
        derived().template Field<K>(Info(name, options...), field);
    }
};
