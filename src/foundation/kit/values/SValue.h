#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "engine/runtime/Boxed.h"
#include "foundation/kit/values/DataTable.h"
#include "foundation/kit/values/ScalarValueBase.h"
#include "foundation/kit/values/ValueTableBase.h"
#include "foundation/kit/values/ValueRules.h"

namespace Common {

// An SValue holds the kinds a DataTable value does, under the same numbers.
using SValueType = DataTable::DataType;

// A small tagged value held by value: nil, a caller's object, a Boolean, a 32- or 64-bit integer, a double,
// a text or a DataTable. Reads convert as DataTable's values do. Copies share the text, table or object
// they refer to; storing a Boolean or a number lets go of it. The argument and result of the component
// plug-in hook.
class SValue : public TableScalarBase<SValue, SValueType> {
public:
    using Type = SValueType;
    using ReaderInit = ValueRegistryInit<SValue, false>;
    using WriterInit = ValueRegistryInit<SValue, true>;
    // Registered as for DataTable: bool, char16_t, uint8_t, int8_t, int16_t, uint16_t, int32_t, uint32_t,
    // int64_t, uint64_t, std::string, float, double, std::shared_ptr<DataTable> and engine::Boxed.
    template <class T>
    using Reader = ValueReader<SValue, T, ReaderInit>;
    template <class T>
    class Writer;

    static SValue nil() { return SValue(); }

    // Nil, a table and an object kind without an object print "null"; the table is not printed.
    std::string ToString() const;

    using TableScalarBase::Get;
    using TableScalarBase::Set;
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

enum class StackValueType : std::int32_t {
    Nil = 0,
    UserData = 1,
    Bool = 2,
    Integer = 3,
    Int64 = 4,
    Double = 5,
    String = 6,
};

// SValue without the table kind and without a registry.
class StackValue : public ScalarValueBase<StackValueType> {
public:
    using Type = StackValueType;

    static StackValue nil() { return StackValue(); }

    std::string ToString() const;

    using ScalarValueBase::Get;
    void Get(std::string& out) const { out = ToString(); }
};

}  // namespace Common
