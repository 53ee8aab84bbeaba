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

template <>
bool ValueRegistryInit<SValue, false>::Fill() {
    ValueRegistryFill::Readers<SValue, SValue::Reader>();
    return true;
}

template <>
bool ValueRegistryInit<SValue, true>::Fill() {
    ValueRegistryFill::Writers<SValue, SValue::Writer>();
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
