#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "engine/runtime/Boxed.h"
#include "foundation/kit/values/ValueRules.h"

namespace Common {

class DataTable;

// What the script values of one numbering share (a DataTable's value, SValue, StackValue): the kind, Nil 0,
// UserData 1, Bool 2, Integer 3, Int64 4, Double 5, String 6 (then Table 7 where the value has tables); the
// 8-byte payload that bVal, iVal, iVal64 and dVal overlay; and the text, object or other reference (Refs)
// the value holds. Reads convert by the kind's meaning. A scalar of another kind drops the held reference;
// the reference kinds leave the payload bytes as they were.
template <class Kind, class... Refs>
class ScalarValueBase {
public:
    Kind valueType() const { return _val.type; }

    bool ToBoolean() const { return ValueRules::ToBoolean(Meaning(), _val.bits, Text()); }
    std::int32_t ToInteger() const { return ValueRules::ToInteger(Meaning(), _val.bits, Text()); }
    std::int64_t ToInt64() const { return ValueRules::ToInt64(Meaning(), _val.bits, Text()); }
    double ToNumber() const { return ValueRules::ToNumber(Meaning(), _val.bits, Text()); }
    engine::Boxed ToUserData() const { return Held<engine::Boxed>(Kind::UserData); }

    void Set(bool v) {
        SetScalarKind(Kind::Bool);
        _val.bits = ValueRules::WithBVal(_val.bits, v);
    }
    void Set(std::int32_t v) {
        SetScalarKind(Kind::Integer);
        _val.bits = ValueRules::WithIVal(_val.bits, v);
    }
    void Set(std::int64_t v) {
        SetScalarKind(Kind::Int64);
        _val.bits = ValueRules::WithIVal64(v);
    }
    void Set(double v) {
        SetScalarKind(Kind::Double);
        _val.bits = ValueRules::WithDVal(v);
    }
    void Set(float v) { Set(static_cast<double>(v)); }
    void Set(std::string v) {
        _val.type = Kind::String;
        obj = std::move(v);
    }
    void Set(const char* v) { Set(std::string(v)); }
    void SetUserData(engine::Boxed object) {
        const bool present = !object.IsNull();
        SetHeld(Kind::UserData, std::move(object), present);
    }

    void Get(bool& out) const { out = ToBoolean(); }
    void Get(std::int32_t& out) const { out = ToInteger(); }
    void Get(std::int64_t& out) const { out = ToInt64(); }
    void Get(double& out) const { out = ToNumber(); }
    void Get(float& out) const { out = static_cast<float>(ToNumber()); }

protected:
    struct ValueBits {
        Kind type = Kind::Nil;
        std::uint64_t bits = 0;
    };

    ValueRules::Meaning Meaning() const {
        using M = ValueRules::Meaning;
        static constexpr std::array<M, 8> kMeanings = {M::None,  M::None,   M::Bool, M::Integer,
                                                       M::Int64, M::Double, M::Text, M::None};
        return kMeanings[static_cast<std::size_t>(_val.type)];
    }
    const std::string* Text() const { return _val.type == Kind::String ? std::get_if<std::string>(&obj) : nullptr; }
    // An object kind's text; "null" without an object.
    std::string ObjectText() const {
        const auto* boxed = std::get_if<engine::Boxed>(&obj);
        return boxed ? boxed->ToString() : "null";
    }
    std::string ScalarText() const { return ValueRules::ScalarText(Meaning(), _val.bits, Text()); }

    void SetScalarKind(Kind type) {
        if (_val.type == type) return;
        _val.type = type;
        obj = std::monostate();
    }
    // A reference kind holding `held`, or nothing when it is empty.
    template <class R>
    void SetHeld(Kind type, R held, bool present) {
        _val.type = type;
        if (present) {
            obj = std::move(held);
        } else {
            obj = std::monostate();
        }
    }
    // The held reference of that kind; empty for another kind or none held.
    template <class R>
    R Held(Kind type) const {
        if (_val.type != type) return R();
        const auto* held = std::get_if<R>(&obj);
        return held ? *held : R();
    }

    ValueBits _val;
    std::variant<std::monostate, std::string, Refs..., engine::Boxed> obj;
};

// The value kinds that can also hold a DataTable (DataTable's own value, SValue): a table kind beside the
// scalars, and the text read through Self's own ToString.
template <class Self, class Kind>
class TableScalarBase : public ScalarValueBase<Kind, std::shared_ptr<DataTable>> {
public:
    using Base = ScalarValueBase<Kind, std::shared_ptr<DataTable>>;
    using Base::Get;
    using Base::Set;

    std::shared_ptr<DataTable> ToTable() const { return this->template Held<std::shared_ptr<DataTable>>(Kind::Table); }
    void Set(std::shared_ptr<DataTable> table) {
        const bool present = table != nullptr;
        this->SetHeld(Kind::Table, std::move(table), present);
    }
    void Get(std::string& out) const { out = static_cast<const Self&>(*this).ToString(); }
    void Get(std::shared_ptr<DataTable>& out) const { out = ToTable(); }
};

}  // namespace Common
