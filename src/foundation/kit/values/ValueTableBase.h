#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/runtime/Boxed.h"
#include "foundation/kit/values/ValueRules.h"

namespace Common {

// The once-per-process filling of one side (readers or writers) of a value kind's typed registry; Fill is
// specialised beside the kind.
template <class Owner, bool Writers>
class ValueRegistryInit {
public:
    static void DoInit() {
        static const bool filled = Fill();
        (void)filled;
    }

private:
    static bool Fill();
};

// A typed reader of a value kind: the registered conversion, or _default for a type without one.
template <class Value, class T, class Init>
class ValueReader {
public:
    using Function = T (*)(const Value&);

    static Function invoke() {
        Init::DoInit();
        return _invoke ? _invoke : &_default;
    }

    // A handle type reads none from a value without an object; a value type needs an object holding
    // exactly a T (ArgumentNullError without one, InvalidCastError for another type).
    static T _default(const Value& value) { return ValueRules::ReadObject<T>(value.ToUserData()); }

private:
    friend Init;
    friend struct ValueRegistryFill;
    static inline Function _invoke = nullptr;
};

// A typed writer into a value held in place: the registered conversion, or _default, which stores a caller's
// object carrying its type.
template <class Value, class T, class Init>
class ValueWriter {
public:
    using Function = void (*)(Value&, const T&);

    static Function invoke() {
        Init::DoInit();
        return _invoke ? _invoke : &_default;
    }

    static void _default(Value& value, const T& v) { value.SetUserData(engine::Boxed(v)); }

private:
    friend Init;
    friend struct ValueRegistryFill;
    static inline Function _invoke = nullptr;
};

// The registrations every value kind shares: bool, char16_t, the 8-, 16- and 32-bit integers, std::string,
// float, double, the kind's table handle and engine::Boxed; the 64-bit integers where the kind has them.
// Readers narrow to the type's width; unsigned types keep their bits.
struct ValueRegistryFill {
    template <class Value, template <class> class Reader>
    static void Readers() {
        Reader<bool>::_invoke = [](const Value& v) { return v.ToBoolean(); };
        Reader<char16_t>::_invoke = [](const Value& v) { return static_cast<char16_t>(v.ToInteger()); };
        Reader<std::uint8_t>::_invoke = [](const Value& v) { return static_cast<std::uint8_t>(v.ToInteger()); };
        Reader<std::int8_t>::_invoke = [](const Value& v) { return static_cast<std::int8_t>(v.ToInteger()); };
        Reader<std::int16_t>::_invoke = [](const Value& v) { return static_cast<std::int16_t>(v.ToInteger()); };
        Reader<std::uint16_t>::_invoke = [](const Value& v) { return static_cast<std::uint16_t>(v.ToInteger()); };
        Reader<std::int32_t>::_invoke = [](const Value& v) { return v.ToInteger(); };
        Reader<std::uint32_t>::_invoke = [](const Value& v) { return static_cast<std::uint32_t>(v.ToInteger()); };
        if constexpr (requires(const Value& v) { v.ToInt64(); }) {
            Reader<std::int64_t>::_invoke = [](const Value& v) { return v.ToInt64(); };
            Reader<std::uint64_t>::_invoke = [](const Value& v) { return static_cast<std::uint64_t>(v.ToInt64()); };
        }
        Reader<std::string>::_invoke = [](const Value& v) { return v.ToString(); };
        Reader<float>::_invoke = [](const Value& v) { return static_cast<float>(v.ToNumber()); };
        Reader<double>::_invoke = [](const Value& v) { return v.ToNumber(); };
        using TableHandle = decltype(std::declval<const Value&>().ToTable());
        Reader<TableHandle>::_invoke = [](const Value& v) { return v.ToTable(); };
        Reader<engine::Boxed>::_invoke = [](const Value& v) { return v.ToUserData(); };
    }

    template <class Value, template <class> class Writer>
    static void Writers() {
        Put<Writer, Value, bool>();
        Put<Writer, Value, char16_t, std::int32_t>();
        Put<Writer, Value, std::uint8_t, std::int32_t>();
        Put<Writer, Value, std::int8_t, std::int32_t>();
        Put<Writer, Value, std::int16_t, std::int32_t>();
        Put<Writer, Value, std::uint16_t, std::int32_t>();
        Put<Writer, Value, std::int32_t>();
        Put<Writer, Value, std::uint32_t, std::int32_t>();
        if constexpr (requires(const Value& v) { v.ToInt64(); }) {
            Put<Writer, Value, std::int64_t>();
            Put<Writer, Value, std::uint64_t, std::int64_t>();
        }
        Put<Writer, Value, std::string>();
        Put<Writer, Value, float>();
        Put<Writer, Value, double>();
        Put<Writer, Value, decltype(std::declval<const Value&>().ToTable())>();
        Put<Writer, Value, engine::Boxed>();
    }

    // A writer that stores into the value in place, or (for a kind held by value) one that hands back the
    // updated copy.
    template <template <class> class Writer, class Value, class T, class As = T>
    static void Put() {
        if constexpr (std::is_same_v<typename Writer<T>::Function, void (*)(Value&, const T&)>) {
            Writer<T>::_invoke = [](Value& v, const T& x) { Store<As>(v, x); };
        } else {
            Writer<T>::_invoke = [](Value v, const T& x) {
                Store<As>(v, x);
                return v;
            };
        }
    }

    template <class As, class Value, class T>
    static void Store(Value& v, const T& x) {
        if constexpr (std::is_same_v<T, engine::Boxed>) {
            v.SetUserData(x);
        } else {
            v.Set(static_cast<As>(x));
        }
    }
};

// The typed reads and writes two script-style tables share, over the table's own lookups (FindKeyed,
// FindIndexed), the parts it writes into (WritableKeys, WritableSlots, made on first write where the table
// makes them), whether an array slot takes a write in place (Reusable) and its cycle check (RefuseCycle).
template <class Table>
class ValueTableBase {
public:
    std::int32_t GetInteger(const std::string& name) const {
        return Read(Self().FindKeyed(name), &Table::Value::ToInteger);
    }
    std::int32_t GetInteger(std::int32_t index) const {
        return Read(Self().FindIndexed(index), &Table::Value::ToInteger);
    }
    double GetNumber(const std::string& name) const { return Read(Self().FindKeyed(name), &Table::Value::ToNumber); }
    double GetNumber(std::int32_t index) const { return Read(Self().FindIndexed(index), &Table::Value::ToNumber); }
    bool GetBoolean(const std::string& name) const { return Read(Self().FindKeyed(name), &Table::Value::ToBoolean); }
    bool GetBoolean(std::int32_t index) const { return Read(Self().FindIndexed(index), &Table::Value::ToBoolean); }
    std::string GetString(const std::string& name) const {
        return Read(Self().FindKeyed(name), &Table::Value::ToString);
    }
    std::string GetString(std::int32_t index) const { return Read(Self().FindIndexed(index), &Table::Value::ToString); }
    std::shared_ptr<Table> GetTable(const std::string& name) const {
        return Read(Self().FindKeyed(name), &Table::Value::ToTable);
    }
    std::shared_ptr<Table> GetTable(std::int32_t index) const {
        return Read(Self().FindIndexed(index), &Table::Value::ToTable);
    }
    engine::Boxed GetUserData(const std::string& name) const {
        return Read(Self().FindKeyed(name), &Table::Value::ToUserData);
    }
    engine::Boxed GetUserData(std::int32_t index) const {
        return Read(Self().FindIndexed(index), &Table::Value::ToUserData);
    }

    // Through the typed registry; the zero value of T when absent.
    template <class T>
    T Get(const std::string& name) const {
        return ReadAs<T>(Self().FindKeyed(name));
    }
    template <class T>
    T Get(std::int32_t index) const {
        return ReadAs<T>(Self().FindIndexed(index));
    }
    // True whenever the key is present.
    template <class T>
    bool TryGet(const std::string& name, T& value) const {
        const auto* v = Self().FindKeyed(name);
        value = ReadAs<T>(v);
        return v != nullptr;
    }

    // Overwrites in place, so a Value fetched before shows the write.
    template <class T>
    void Set(const std::string& name, const T& value) {
        using S = ValueRules::StoredAs<T>;
        decltype(auto) stored = ValueRules::StoreForm(value);
        GuardCycle<S>(stored);
        auto& keys = Self().WritableKeys();
        if (const auto* slot = keys.Find(name)) {
            Write<S>(**slot, stored);
            return;
        }
        keys.Add(name, Fresh<S>(stored));
    }
    // False, and nothing changes, when the key is present.
    template <class T>
    bool Add(const std::string& name, const T& value) {
        using S = ValueRules::StoredAs<T>;
        decltype(auto) stored = ValueRules::StoreForm(value);
        GuardCycle<S>(stored);
        auto& keys = Self().WritableKeys();
        if (keys.Find(name)) return false;
        keys.Add(name, Fresh<S>(stored));
        return true;
    }
    // Grows the array part to reach the index; false for a negative index (the part is then not made).
    template <class T>
    bool Set(std::int32_t index, const T& value) {
        using S = ValueRules::StoredAs<T>;
        if (index < 0) return false;
        decltype(auto) stored = ValueRules::StoreForm(value);
        GuardCycle<S>(stored);
        auto& slots = Self().WritableSlots();
        const auto at = static_cast<std::size_t>(index);
        if (at < slots.size() && Self().Reusable(slots[at])) {
            Write<S>(*slots[at], stored);
            return true;
        }
        auto fresh = Fresh<S>(stored);
        if (at >= slots.size()) slots.resize(at + 1);
        slots[at] = std::move(fresh);
        return true;
    }
    template <class T>
    bool Add(std::int32_t index, const T& value) {
        return Set(index, value);
    }

protected:
    ValueTableBase() = default;

    // Through the typed registry; the zero value of T when absent.
    template <class T, class Value>
    static T ReadAs(const Value* v) {
        return v ? Table::template Reader<T>::invoke()(*v) : ValueRules::ZeroOf<T>();
    }

private:
    const Table& Self() const { return static_cast<const Table&>(*this); }
    Table& Self() { return static_cast<Table&>(*this); }

    // The value's read, or the result type's zero when absent.
    template <class Value, class Owner, class R>
    static R Read(const Value* v, R (Owner::*read)() const) {
        return v ? (v->*read)() : R{};
    }

    // A table written in must not let this one reach itself.
    template <class S>
    void GuardCycle(const S& stored) const {
        if constexpr (std::is_same_v<S, std::shared_ptr<Table>>) Self().RefuseCycle(stored.get());
    }

    template <class S, class Value>
    static void Write(Value& value, const S& stored) {
        Table::template Writer<S>::invoke()(value, stored);
    }

    template <class S>
    static auto Fresh(const S& stored) {
        auto fresh = std::make_shared<typename Table::Value>();
        Write<S>(*fresh, stored);
        return fresh;
    }
};

}  // namespace Common
