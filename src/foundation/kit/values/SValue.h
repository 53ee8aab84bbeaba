#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "engine/runtime/Boxed.h"
#include "foundation/kit/values/DataTable.h"
#include "foundation/kit/values/ValueTableBase.h"
#include "foundation/kit/values/ValueRules.h"

namespace Common {

// A small tagged value held by value: nil, a caller's object, a Boolean, a 32- or 64-bit integer, a double,
// a text or a DataTable. Reads convert as DataTable's values do. Copies share the text, table or object
// they refer to; storing a Boolean or a number lets go of it. The argument and result of the component
// plug-in hook.
class SValue {
public:
    enum class Type : std::int32_t {
        Nil = 0,
        UserData = 1,
        Bool = 2,
        Integer = 3,
        Int64 = 4,
        Double = 5,
        String = 6,
        Table = 7,
    };

    using ReaderInit = ValueRegistryInit<SValue, false>;
    using WriterInit = ValueRegistryInit<SValue, true>;
    // Registered as for DataTable: bool, char16_t, uint8_t, int8_t, int16_t, uint16_t, int32_t, uint32_t,
    // int64_t, uint64_t, std::string, float, double, std::shared_ptr<DataTable> and engine::Boxed.
    template <class T>
    using Reader = ValueReader<SValue, T, ReaderInit>;
    template <class T>
    class Writer;

    static SValue nil() { return SValue(); }

    Type valueType() const { return _val.type; }

    bool ToBoolean() const;
    std::int32_t ToInteger() const;
    std::int64_t ToInt64() const;
    double ToNumber() const;
    // Nil, a table and an object kind without an object print "null"; the table is not printed.
    std::string ToString() const;
    engine::Boxed ToUserData() const;
    std::shared_ptr<DataTable> ToTable() const;

    void Set(bool v);
    void Set(std::int32_t v);
    void Set(std::int64_t v);
    void Set(double v);
    void Set(float v) { Set(static_cast<double>(v)); }
    void Set(std::string v);
    void Set(const char* v) { Set(std::string(v)); }
    void Set(std::shared_ptr<DataTable> table);
    void SetUserData(engine::Boxed obj);

    void Get(bool& out) const { out = ToBoolean(); }
    void Get(std::int32_t& out) const { out = ToInteger(); }
    void Get(std::int64_t& out) const { out = ToInt64(); }
    void Get(double& out) const { out = ToNumber(); }
    void Get(float& out) const { out = static_cast<float>(ToNumber()); }
    void Get(std::string& out) const { out = ToString(); }
    void Get(std::shared_ptr<DataTable>& out) const { out = ToTable(); }

private:
    struct ValueBits {
        Type type = Type::Nil;
        std::uint64_t bits = 0;
    };

    const std::string* Text() const;
    void SetScalarKind(Type type);

    ValueBits _val;
    std::variant<std::monostate, std::string, std::shared_ptr<DataTable>, engine::Boxed> obj;
};

template <>
bool ValueRegistryInit<SValue, false>::Fill();
template <>
bool ValueRegistryInit<SValue, true>::Fill();

// A writer returns the updated copy, which the caller stores back.
template <class T>
class SValue::Writer {
public:
    using Function = SValue (*)(SValue, const T&);

    static Function invoke() {
        WriterInit::DoInit();
        return _invoke ? _invoke : &_default;
    }

    static SValue _default(SValue value, const T& v) {
        value.SetUserData(engine::Boxed(v));
        return value;
    }

private:
    friend WriterInit;
    friend struct ValueRegistryFill;
    static inline Function _invoke = nullptr;
};

// SValue without the table kind and without a registry.
class StackValue {
public:
    enum class Type : std::int32_t {
        Nil = 0,
        UserData = 1,
        Bool = 2,
        Integer = 3,
        Int64 = 4,
        Double = 5,
        String = 6,
    };

    static StackValue nil() { return StackValue(); }

    Type valueType() const { return _val.type; }

    bool ToBoolean() const;
    std::int32_t ToInteger() const;
    std::int64_t ToInt64() const;
    double ToNumber() const;
    std::string ToString() const;
    engine::Boxed ToUserData() const;

    void Set(bool v);
    void Set(std::int32_t v);
    void Set(std::int64_t v);
    void Set(double v);
    void Set(float v) { Set(static_cast<double>(v)); }
    void Set(std::string v);
    void Set(const char* v) { Set(std::string(v)); }
    void SetUserData(engine::Boxed obj);

    void Get(bool& out) const { out = ToBoolean(); }
    void Get(std::int32_t& out) const { out = ToInteger(); }
    void Get(std::int64_t& out) const { out = ToInt64(); }
    void Get(double& out) const { out = ToNumber(); }
    void Get(float& out) const { out = static_cast<float>(ToNumber()); }
    void Get(std::string& out) const { out = ToString(); }

private:
    struct ValueBits {
        Type type = Type::Nil;
        std::uint64_t bits = 0;
    };

    const std::string* Text() const;
    void SetScalarKind(Type type);

    ValueBits _val;
    std::variant<std::monostate, std::string, engine::Boxed> obj;
};

}  // namespace Common
