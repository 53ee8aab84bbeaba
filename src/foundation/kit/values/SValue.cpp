#include "foundation/kit/values/SValue.h"

#include <array>

namespace Common {

namespace {

using SValueMeaning = ValueRules::Meaning;

// The meaning of each kind, indexed by its number; StackValue numbers its kinds as SValue does.
constexpr std::array<SValueMeaning, 8> kSValueMeanings = {
    SValueMeaning::None,     // Nil
    SValueMeaning::None,     // UserData
    SValueMeaning::Bool,     // Bool
    SValueMeaning::Integer,  // Integer
    SValueMeaning::Int64,    // Int64
    SValueMeaning::Double,   // Double
    SValueMeaning::Text,     // String
    SValueMeaning::None,     // Table
};
static_assert(static_cast<std::size_t>(SValue::Type::Table) + 1 == kSValueMeanings.size());
static_assert(static_cast<int>(StackValue::Type::String) == static_cast<int>(SValue::Type::String));

template <class Kind>
constexpr SValueMeaning SValueMeaningOf(Kind type) {
    return kSValueMeanings[static_cast<std::size_t>(type)];
}

std::string SValueObjectText(const engine::Boxed* boxed) { return boxed ? boxed->ToString() : "null"; }

}  // namespace

// ---- SValue

const std::string* SValue::Text() const { return _val.type == Type::String ? std::get_if<std::string>(&obj) : nullptr; }

bool SValue::ToBoolean() const { return ValueRules::ToBoolean(SValueMeaningOf(_val.type), _val.bits, Text()); }
std::int32_t SValue::ToInteger() const { return ValueRules::ToInteger(SValueMeaningOf(_val.type), _val.bits, Text()); }
std::int64_t SValue::ToInt64() const { return ValueRules::ToInt64(SValueMeaningOf(_val.type), _val.bits, Text()); }
double SValue::ToNumber() const { return ValueRules::ToNumber(SValueMeaningOf(_val.type), _val.bits, Text()); }

std::string SValue::ToString() const {
    switch (_val.type) {
        case Type::Nil:
        case Type::Table:
            return "null";
        case Type::UserData:
            return SValueObjectText(std::get_if<engine::Boxed>(&obj));
        default:
            return ValueRules::ScalarText(SValueMeaningOf(_val.type), _val.bits, Text());
    }
}

engine::Boxed SValue::ToUserData() const {
    if (_val.type != Type::UserData) return {};
    const auto* boxed = std::get_if<engine::Boxed>(&obj);
    return boxed ? *boxed : engine::Boxed();
}

std::shared_ptr<DataTable> SValue::ToTable() const {
    if (_val.type != Type::Table) return nullptr;
    const auto* table = std::get_if<std::shared_ptr<DataTable>>(&obj);
    return table ? *table : nullptr;
}

void SValue::SetScalarKind(Type type) {
    if (_val.type == type) return;
    _val.type = type;
    obj = std::monostate();
}

void SValue::Set(bool v) {
    SetScalarKind(Type::Bool);
    _val.bits = ValueRules::WithBVal(_val.bits, v);
}
void SValue::Set(std::int32_t v) {
    SetScalarKind(Type::Integer);
    _val.bits = ValueRules::WithIVal(_val.bits, v);
}
void SValue::Set(std::int64_t v) {
    SetScalarKind(Type::Int64);
    _val.bits = ValueRules::WithIVal64(v);
}
void SValue::Set(double v) {
    SetScalarKind(Type::Double);
    _val.bits = ValueRules::WithDVal(v);
}
void SValue::Set(std::string v) {
    _val.type = Type::String;
    obj = std::move(v);
}
void SValue::Set(std::shared_ptr<DataTable> table) {
    _val.type = Type::Table;
    if (table) {
        obj = std::move(table);
    } else {
        obj = std::monostate();
    }
}
void SValue::SetUserData(engine::Boxed object) {
    _val.type = Type::UserData;
    if (object.IsNull()) {
        obj = std::monostate();
    } else {
        obj = std::move(object);
    }
}

bool SValue::ReaderInit::Fill() {
    Reader<bool>::_invoke = [](const SValue& v) { return v.ToBoolean(); };
    Reader<char16_t>::_invoke = [](const SValue& v) { return static_cast<char16_t>(v.ToInteger()); };
    Reader<std::uint8_t>::_invoke = [](const SValue& v) { return static_cast<std::uint8_t>(v.ToInteger()); };
    Reader<std::int8_t>::_invoke = [](const SValue& v) { return static_cast<std::int8_t>(v.ToInteger()); };
    Reader<std::int16_t>::_invoke = [](const SValue& v) { return static_cast<std::int16_t>(v.ToInteger()); };
    Reader<std::uint16_t>::_invoke = [](const SValue& v) { return static_cast<std::uint16_t>(v.ToInteger()); };
    Reader<std::int32_t>::_invoke = [](const SValue& v) { return v.ToInteger(); };
    Reader<std::uint32_t>::_invoke = [](const SValue& v) { return static_cast<std::uint32_t>(v.ToInteger()); };
    Reader<std::int64_t>::_invoke = [](const SValue& v) { return v.ToInt64(); };
    Reader<std::uint64_t>::_invoke = [](const SValue& v) { return static_cast<std::uint64_t>(v.ToInt64()); };
    Reader<std::string>::_invoke = [](const SValue& v) { return v.ToString(); };
    Reader<float>::_invoke = [](const SValue& v) { return static_cast<float>(v.ToNumber()); };
    Reader<double>::_invoke = [](const SValue& v) { return v.ToNumber(); };
    Reader<std::shared_ptr<DataTable>>::_invoke = [](const SValue& v) { return v.ToTable(); };
    Reader<engine::Boxed>::_invoke = [](const SValue& v) { return v.ToUserData(); };
    return true;
}

namespace {

// Every writer stores through SValue's own writers and hands back the updated copy.
template <class T, class As = T>
SValue SValueWrite(SValue v, const T& x) {
    v.Set(static_cast<As>(x));
    return v;
}

}  // namespace

bool SValue::WriterInit::Fill() {
    Writer<bool>::_invoke = &SValueWrite<bool>;
    Writer<char16_t>::_invoke = &SValueWrite<char16_t, std::int32_t>;
    Writer<std::uint8_t>::_invoke = &SValueWrite<std::uint8_t, std::int32_t>;
    Writer<std::int8_t>::_invoke = &SValueWrite<std::int8_t, std::int32_t>;
    Writer<std::int16_t>::_invoke = &SValueWrite<std::int16_t, std::int32_t>;
    Writer<std::uint16_t>::_invoke = &SValueWrite<std::uint16_t, std::int32_t>;
    Writer<std::int32_t>::_invoke = &SValueWrite<std::int32_t>;
    Writer<std::uint32_t>::_invoke = &SValueWrite<std::uint32_t, std::int32_t>;
    Writer<std::int64_t>::_invoke = &SValueWrite<std::int64_t>;
    Writer<std::uint64_t>::_invoke = &SValueWrite<std::uint64_t, std::int64_t>;
    Writer<std::string>::_invoke = &SValueWrite<std::string>;
    Writer<float>::_invoke = &SValueWrite<float>;
    Writer<double>::_invoke = &SValueWrite<double>;
    Writer<std::shared_ptr<DataTable>>::_invoke = &SValueWrite<std::shared_ptr<DataTable>>;
    Writer<engine::Boxed>::_invoke = [](SValue v, const engine::Boxed& x) {
        v.SetUserData(x);
        return v;
    };
    return true;
}

// ---- StackValue

const std::string* StackValue::Text() const {
    return _val.type == Type::String ? std::get_if<std::string>(&obj) : nullptr;
}

bool StackValue::ToBoolean() const { return ValueRules::ToBoolean(SValueMeaningOf(_val.type), _val.bits, Text()); }
std::int32_t StackValue::ToInteger() const {
    return ValueRules::ToInteger(SValueMeaningOf(_val.type), _val.bits, Text());
}
std::int64_t StackValue::ToInt64() const { return ValueRules::ToInt64(SValueMeaningOf(_val.type), _val.bits, Text()); }
double StackValue::ToNumber() const { return ValueRules::ToNumber(SValueMeaningOf(_val.type), _val.bits, Text()); }

std::string StackValue::ToString() const {
    switch (_val.type) {
        case Type::Nil:
            return "null";
        case Type::UserData:
            return SValueObjectText(std::get_if<engine::Boxed>(&obj));
        default:
            return ValueRules::ScalarText(SValueMeaningOf(_val.type), _val.bits, Text());
    }
}

engine::Boxed StackValue::ToUserData() const {
    if (_val.type != Type::UserData) return {};
    const auto* boxed = std::get_if<engine::Boxed>(&obj);
    return boxed ? *boxed : engine::Boxed();
}

void StackValue::SetScalarKind(Type type) {
    if (_val.type == type) return;
    _val.type = type;
    obj = std::monostate();
}

void StackValue::Set(bool v) {
    SetScalarKind(Type::Bool);
    _val.bits = ValueRules::WithBVal(_val.bits, v);
}
void StackValue::Set(std::int32_t v) {
    SetScalarKind(Type::Integer);
    _val.bits = ValueRules::WithIVal(_val.bits, v);
}
void StackValue::Set(std::int64_t v) {
    SetScalarKind(Type::Int64);
    _val.bits = ValueRules::WithIVal64(v);
}
void StackValue::Set(double v) {
    SetScalarKind(Type::Double);
    _val.bits = ValueRules::WithDVal(v);
}
void StackValue::Set(std::string v) {
    _val.type = Type::String;
    obj = std::move(v);
}
void StackValue::SetUserData(engine::Boxed object) {
    _val.type = Type::UserData;
    if (object.IsNull()) {
        obj = std::monostate();
    } else {
        obj = std::move(object);
    }
}

}  // namespace Common
