#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/runtime/Boxed.h"
#include "engine/runtime/Errors.h"
#include "foundation/kit/values/ValueKeyedPart.h"
#include "foundation/kit/values/ValueTableBase.h"
#include "foundation/kit/values/ValueRules.h"

namespace Common {

template <class Table>
struct ValueTableWalk;

// The twin of DataTable with positions, rotations and colours as kinds of their own and no 64-bit integer.
// Both parts exist from the start; a Nil value in an array slot is handed out (it is absent in DataTable),
// and nested tables are always held by reference: the table has no copy. A table may not reach itself
// through its values, and writes that would make it do so are refused. Meant for one thread at a time.
class DataTableEx : public ValueTableBase<DataTableEx> {
public:
    enum class DataType : std::int32_t {
        Nil = 0,
        UserData = 1,
        Bool = 2,
        Integer = 3,
        Double = 4,
        String = 5,
        Table = 6,
        Vector2 = 7,
        Vector3 = 8,
        Vector4 = 9,
        Quaternion = 10,
        Color4f = 11,
        Color32 = 12,
    };

    class Value;
    using ReaderInit = ValueRegistryInit<DataTableEx, false>;
    using WriterInit = ValueRegistryInit<DataTableEx, true>;
    // Registered: bool, char16_t, uint8_t, int8_t, int16_t, uint16_t, int32_t, uint32_t, std::string, float,
    // double, std::shared_ptr<DataTableEx>, engine::Boxed (any object), Vector2, Vector3, Vector4, Quaternion,
    // Color and Color32. Any other T (64-bit integers included) is stored as a caller's object carrying its
    // type.
    template <class T>
    using Reader = ValueReader<Value, T, ReaderInit>;
    template <class T>
    using Writer = ValueWriter<Value, T, WriterInit>;

    DataTableEx() = default;
    DataTableEx(const DataTableEx&) = delete;
    DataTableEx& operator=(const DataTableEx&) = delete;
    DataTableEx(DataTableEx&&) noexcept = default;
    DataTableEx& operator=(DataTableEx&&) noexcept = default;
    ~DataTableEx() = default;

    // The entry, none when absent (no key, an index out of range, an empty slot); a Nil slot is present.
    std::shared_ptr<Value> GetValue(const std::string& name) const;
    std::shared_ptr<Value> GetValue(std::int32_t index) const;

    // GetInteger, GetNumber, GetBoolean, GetString, GetTable, GetUserData, Get<T>, TryGet<T> by key, Set<T>
    // and Add<T> come from the base, as in DataTable; an absent entry reads as zero (a quaternion of four
    // zeros). Set by index grows the array part to reach the index, false for a negative one.

    // With Nil, true for an entry of any kind but Nil; otherwise the kind must match exactly.
    bool Contains(const std::string& name, DataType type) const;
    bool Contains(std::int32_t index, DataType type) const;

    std::vector<std::string> GetTableKeys() const;
    std::int32_t GetArrayCount() const { return static_cast<std::int32_t>(m_array.size()); }
    std::int32_t GetTableCount() const { return static_cast<std::int32_t>(m_table.Count()); }

    void ClearArray() { m_array.clear(); }
    void ClearTable() { m_table.Clear(); }
    void Clear() {
        ClearArray();
        ClearTable();
    }

    bool Remove(const std::string& name) { return m_table.Remove(name); }
    // The slot gets a Nil value of its own and the count stays. False at or beyond the count;
    // ArgumentRangeError for a negative index.
    bool Remove(std::int32_t index);

    // The text form of DataTable; Nil, objects and the record kinds print as the empty text.
    std::string ToString() const { return ToString(0); }
    std::string ToString(std::int32_t level) const;

private:
    friend class ValueTableBase<DataTableEx>;
    friend struct ValueTableWalk<DataTableEx>;
    using Slot = std::shared_ptr<Value>;

    const Value* FindKeyed(const std::string& name) const;
    const Value* FindIndexed(std::int32_t index) const;
    ValueKeyedPart<Value>& WritableKeys() { return m_table; }
    std::vector<Slot>& WritableSlots() { return m_array; }
    static bool Reusable(const Slot& slot) { return slot != nullptr; }
    void RefuseCycle(const DataTableEx* written) const;
    template <class F>
    void ForEachKeyed(F&& visit) const {
        m_table.ForEach(visit);
    }
    const std::vector<Slot>* IndexedSlots() const { return &m_array; }
    static const DataTableEx* NestedOf(const Value& value);

    ValueKeyedPart<Value> m_table;
    std::vector<Slot> m_array;
};

class DataTableEx::Value {
public:
    Value() = default;
    explicit Value(bool v) { Set(v); }
    explicit Value(std::int32_t v) { Set(v); }
    explicit Value(double v) { Set(v); }
    explicit Value(std::string v) { Set(std::move(v)); }
    explicit Value(const char* v) : Value(std::string(v)) {}
    explicit Value(std::shared_ptr<DataTableEx> table) { Set(std::move(table)); }
    explicit Value(engine::Vector2 v) { Set(v); }
    explicit Value(engine::Vector3 v) { Set(v); }
    explicit Value(engine::Vector4 v) { Set(v); }
    explicit Value(engine::Quaternion v) { Set(v); }
    explicit Value(engine::Color v) { Set(v); }
    explicit Value(engine::Color32 v) { Set(v); }

    DataType valueType() const { return _val.type; }

    bool ToBoolean() const;
    std::int32_t ToInteger() const;
    double ToNumber() const;
    // Bool, Integer, Double and String as in DataTable; every other kind prints as the empty text.
    std::string ToString() const;
    std::shared_ptr<DataTableEx> ToTable() const;
    engine::Boxed ToUserData() const;

    // After any writer the value holds the new content alone.
    void Set(bool v);
    void Set(std::int32_t v);
    void Set(double v);
    void Set(float v) { Set(static_cast<double>(v)); }
    void Set(std::string v);
    void Set(const char* v) { Set(std::string(v)); }
    void Set(std::shared_ptr<DataTableEx> table);
    void SetUserData(engine::Boxed obj);
    void Set(engine::Vector2 v) { SetRecord(DataType::Vector2, v); }
    void Set(engine::Vector3 v) { SetRecord(DataType::Vector3, v); }
    void Set(engine::Vector4 v) { SetRecord(DataType::Vector4, v); }
    void Set(engine::Quaternion v) { SetRecord(DataType::Quaternion, v); }
    void Set(engine::Color v) { SetRecord(DataType::Color4f, v); }
    void Set(engine::Color32 v) { SetRecord(DataType::Color32, v); }

    void Get(bool& out) const { out = ToBoolean(); }
    void Get(std::int32_t& out) const { out = ToInteger(); }
    void Get(double& out) const { out = ToNumber(); }
    void Get(float& out) const { out = static_cast<float>(ToNumber()); }
    void Get(std::string& out) const { out = ToString(); }
    void Get(std::shared_ptr<DataTableEx>& out) const { out = ToTable(); }
    // A record of the value's own kind gives its components; any other kind gives zeros (a quaternion the
    // identity).
    void Get(engine::Vector2& out) const { out = GetRecord(DataType::Vector2, engine::Vector2()); }
    void Get(engine::Vector3& out) const { out = GetRecord(DataType::Vector3, engine::Vector3()); }
    void Get(engine::Vector4& out) const { out = GetRecord(DataType::Vector4, engine::Vector4()); }
    void Get(engine::Quaternion& out) const { out = GetRecord(DataType::Quaternion, engine::Quaternion::identity); }
    void Get(engine::Color& out) const { out = GetRecord(DataType::Color4f, engine::Color(0.0f, 0.0f, 0.0f, 0.0f)); }
    void Get(engine::Color32& out) const { out = GetRecord(DataType::Color32, engine::Color32(0, 0, 0, 0)); }

private:
    friend class DataTableEx;

    // The kind and the payload that the scalars and the records overlay; the scalars use the first 8 bytes
    // with the meanings of DataTable's payload.
    struct ValueBits {
        DataType type = DataType::Nil;
        alignas(8) std::array<unsigned char, 16> payload{};
    };

    std::uint64_t Bits() const;
    void SetBits(DataType type, std::uint64_t bits);
    const std::string* Text() const;
    const DataTableEx* HeldTable() const;

    template <class R>
    void SetRecord(DataType type, const R& record) {
        static_assert(std::is_trivially_copyable_v<R> && sizeof(R) <= sizeof(ValueBits::payload));
        _val.type = type;
        _val.payload.fill(0);
        std::memcpy(_val.payload.data(), &record, sizeof(R));
        obj = std::monostate();
    }
    template <class R>
    R GetRecord(DataType type, R otherwise) const {
        if (_val.type != type) return otherwise;
        R record;
        std::memcpy(&record, _val.payload.data(), sizeof(R));
        return record;
    }

    ValueBits _val;
    std::variant<std::monostate, std::string, std::shared_ptr<DataTableEx>, engine::Boxed> obj;
};

template <>
bool ValueRegistryInit<DataTableEx, false>::Fill();
template <>
bool ValueRegistryInit<DataTableEx, true>::Fill();

}  // namespace Common
