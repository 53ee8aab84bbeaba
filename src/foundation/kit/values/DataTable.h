#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/runtime/Boxed.h"
#include "engine/runtime/Errors.h"
#include "foundation/kit/values/ScalarValueBase.h"
#include "foundation/kit/values/ValueKeyedPart.h"
#include "foundation/kit/values/ValueTableBase.h"
#include "foundation/kit/values/ValueRules.h"

namespace Common {

template <class Table>
struct ValueTableWalk;

// A script-style table: values under text keys (walked in the order the keys were added) and values at
// positions from 0. Each value is a small tagged record that converts on read, so callers store loosely
// and read in the type they need. Both parts are made on first write. Nested tables are held by reference
// and copied deeply only by the copy constructor; a table may not reach itself through its values, and
// writes that would make it do so are refused. Meant for one thread at a time.
class DataTable : public ValueTableBase<DataTable> {
public:
    enum class DataType : std::int32_t {
        Nil = 0,  // an array slot holding it counts as absent
        UserData = 1,
        Bool = 2,
        Integer = 3,
        Int64 = 4,
        Double = 5,
        String = 6,
        Table = 7,
    };

    class Value;
    using ReaderInit = ValueRegistryInit<DataTable, false>;
    using WriterInit = ValueRegistryInit<DataTable, true>;
    // Registered: bool, char16_t, uint8_t, int8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t,
    // std::string, float, double, std::shared_ptr<DataTable> and engine::Boxed (any object). Any other T is
    // stored as a caller's object carrying its type, and read back through _default.
    template <class T>
    using Reader = ValueReader<Value, T, ReaderInit>;
    template <class T>
    using Writer = ValueWriter<Value, T, WriterInit>;

    DataTable();
    // Deep: nested tables are copied, texts copied, caller objects shared. A table that reaches itself
    // raises InvalidOperationError("table cycle"); assignment then leaves the target unchanged.
    DataTable(const DataTable& other);
    DataTable& operator=(const DataTable& other);
    DataTable(DataTable&&) noexcept = default;
    DataTable& operator=(DataTable&&) noexcept = default;
    ~DataTable() = default;

    // The entry, none when absent. By index an empty or Nil slot is absent.
    std::shared_ptr<Value> GetValue(const std::string& name) const;
    std::shared_ptr<Value> GetValue(std::int32_t index) const;

    // GetInteger, GetNumber, GetBoolean, GetString, GetTable, GetUserData, Get<T>, TryGet<T> by key, Set<T>
    // (overwrites in place, so a Value fetched before shows the write) and Add<T> (false, and nothing
    // changes, when the key is present) come from the base; an absent entry reads as zero.
    using ValueTableBase::TryGet;
    // By index true only when the result is not none (a null table or object).
    template <class T>
    bool TryGet(std::int32_t index, T& value) const {
        const Value* v = FindIndexed(index);
        value = ReadAs<T>(v);
        return v && !ValueRules::IsNone(value);
    }

    // Makes the array part; grows its capacity to size, or releases spare capacity. The count stays.
    void SetArrayCapacity(std::int32_t size);

    // With Nil, true for any present entry; otherwise the kind must match exactly.
    bool Contains(const std::string& name, DataType type) const;
    bool Contains(std::int32_t index, DataType type) const;

    // The keys in the order they were added; none while the keyed part has never been made.
    std::optional<std::vector<std::string>> GetTableKeys() const;
    // Counts empty and Nil slots too.
    std::int32_t GetArrayCount() const;
    std::int32_t GetTableCount() const;

    void ClearArray();
    void ClearTable();
    // Both parts, releasing the array part's spare capacity.
    void Clear();

    bool Remove(const std::string& name);
    // The slot reads as absent afterwards and the count stays. False at or beyond the count;
    // ArgumentRangeError for a negative index.
    bool Remove(std::int32_t index);

    // Tab-indented lines: "key = value", "key:" with the nested table one level in, then the array part
    // after an empty line as "[i] = value". A table met again on its own path prints as "null".
    std::string ToString() const { return ToString(0); }
    std::string ToString(std::int32_t level) const;

private:
    friend class ValueTableBase<DataTable>;
    friend struct ValueTableWalk<DataTable>;
    using Slot = std::shared_ptr<Value>;

    void _CheckTable();
    void _CheckArray();
    const Value* FindKeyed(const std::string& name) const;
    const Value* FindIndexed(std::int32_t index) const;
    ValueKeyedPart<Value>& WritableKeys() {
        _CheckTable();
        return *m_table;
    }
    std::vector<Slot>& WritableSlots() {
        _CheckArray();
        return *m_array;
    }
    // A slot cleared by Remove holds the shared default value: it gets a Value of its own.
    bool Reusable(const Slot& slot) const { return slot && slot != m_defaultValue; }
    // Refuses a table write that would let this table reach itself.
    void RefuseCycle(const DataTable* written) const;
    template <class F>
    void ForEachKeyed(F&& visit) const {
        if (m_table) m_table->ForEach(visit);
    }
    const std::vector<Slot>* IndexedSlots() const { return m_array ? &*m_array : nullptr; }
    static const DataTable* NestedOf(const Value& value);

    std::optional<ValueKeyedPart<Value>> m_table;
    std::optional<std::vector<Slot>> m_array;
    Slot m_defaultValue;
};

class DataTable::Value : public TableScalarBase<DataTable::Value, DataTable::DataType> {
public:
    Value() = default;
    explicit Value(bool v) { Set(v); }
    explicit Value(std::int32_t v) { Set(v); }
    explicit Value(std::int64_t v) { Set(v); }
    explicit Value(double v) { Set(v); }
    explicit Value(std::string v) { Set(std::move(v)); }
    explicit Value(const char* v) : Value(std::string(v)) {}
    explicit Value(std::shared_ptr<DataTable> table) { Set(std::move(table)); }
    // A nested table is copied deeply (see DataTable's copy); texts are copied, objects shared.
    Value(const Value& other);
    Value& operator=(const Value& other);
    Value(Value&&) noexcept = default;
    Value& operator=(Value&&) noexcept = default;
    ~Value() = default;

    // Nil, and a table or object kind without one, print "null"; a table prints its text form.
    std::string ToString() const;

    using TableScalarBase::Get;
    using TableScalarBase::Set;

private:
    friend class DataTable;

    const DataTable* HeldTable() const;
};

template <>
bool ValueRegistryInit<DataTable, false>::Fill();
template <>
bool ValueRegistryInit<DataTable, true>::Fill();

}  // namespace Common
