/*
 * Stores each value as a kind, raw payload bytes and an optional object, and converts when it is
 * read. Numbers and booleans sit in the payload, while texts, tables and caller objects sit in
 * obj, and the kind decides which is consulted. Conversions turn the kind into a meaning and leave
 * the rules to ValueRules; the two registry fills connect typed reads and writes to Value. Both
 * table parts always exist here, and a Nil slot is still returned by GetValue, so callers may
 * receive a Nil value.
 */
#include "foundation/kit/values/DataTableEx.h"

#include <array>

#include "foundation/kit/values/ValueTableWalk.h"

namespace Common {

namespace {

using DataTableExMeaning = ValueRules::Meaning;

// The meaning of each kind, indexed by its number.
constexpr std::array<DataTableExMeaning, 13> kDataTableExMeanings = {
    DataTableExMeaning::None,     // Nil
    DataTableExMeaning::None,     // UserData
    DataTableExMeaning::Bool,     // Bool
    DataTableExMeaning::Integer,  // Integer
    DataTableExMeaning::Double,   // Double
    DataTableExMeaning::Text,     // String
    DataTableExMeaning::None,     // Table
    DataTableExMeaning::Record,   // Vector2
    DataTableExMeaning::Record,   // Vector3
    DataTableExMeaning::Record,   // Vector4
    DataTableExMeaning::Record,   // Quaternion
    DataTableExMeaning::Record,   // Color4f
    DataTableExMeaning::Record,   // Color32
};
// Color32 has to be number 12 to match the 13 entries, so a kind inserted before it breaks the
// build until the array grows too. A kind placed after Color32 must take over its role in this
// check.
static_assert(static_cast<std::size_t>(DataTableEx::DataType::Color32) + 1 == kDataTableExMeanings.size());
// The size alone wouldn't reveal entries in the wrong order, so two positions are pinned by their
// meaning.
static_assert(kDataTableExMeanings[static_cast<std::size_t>(DataTableEx::DataType::String)] ==
              DataTableExMeaning::Text);
static_assert(kDataTableExMeanings[static_cast<std::size_t>(DataTableEx::DataType::Double)] ==
              DataTableExMeaning::Double);

// The kind indexes the array without a range test, so it must be one of the declared kinds.
constexpr DataTableExMeaning DataTableExMeaningOf(DataTableEx::DataType type) {
    return kDataTableExMeanings[static_cast<std::size_t>(type)];
}

}  // namespace

// ---- Value

std::uint64_t DataTableEx::Value::Bits() const {
    std::uint64_t bits = 0;
    std::memcpy(&bits, _val.payload.data(), sizeof bits);
    return bits;
}

void DataTableEx::Value::SetBits(DataType type, std::uint64_t bits) {
    // A change of kind drops the text, table or object held before, so a value that turns into a
    // number doesn't keep it alive. Within the same kind only the bits are rewritten.
    if (_val.type != type) {
        _val.type = type;
        obj = std::monostate();
    }
    std::memcpy(_val.payload.data(), &bits, sizeof bits);
}

// Null for the other kinds, so the conversions below can pass it along without looking at the kind
// themselves.
const std::string* DataTableEx::Value::Text() const {
    return _val.type == DataType::String ? std::get_if<std::string>(&obj) : nullptr;
}

// Null both for another kind and for a Table kind that was set without a table.
const DataTableEx* DataTableEx::Value::HeldTable() const {
    if (_val.type != DataType::Table) return nullptr;
    const auto* table = std::get_if<std::shared_ptr<DataTableEx>>(&obj);
    return table ? table->get() : nullptr;
}

// The four conversions pass the same three inputs: the kind's meaning, the first 8 payload bytes
// and the text, if there is one. Tables and caller objects go in with the meaning None, just as
// Nil does.
bool DataTableEx::Value::ToBoolean() const {
    return ValueRules::ToBoolean(DataTableExMeaningOf(_val.type), Bits(), Text());
}
std::int32_t DataTableEx::Value::ToInteger() const {
    return ValueRules::ToInteger(DataTableExMeaningOf(_val.type), Bits(), Text());
}
double DataTableEx::Value::ToNumber() const {
    return ValueRules::ToNumber(DataTableExMeaningOf(_val.type), Bits(), Text());
}
std::string DataTableEx::Value::ToString() const {
    return ValueRules::ScalarText(DataTableExMeaningOf(_val.type), Bits(), Text());
}

// The caller gets shared ownership of the nested table itself, so changes made through it show in
// this value.
std::shared_ptr<DataTableEx> DataTableEx::Value::ToTable() const {
    if (_val.type != DataType::Table) return nullptr;
    const auto* table = std::get_if<std::shared_ptr<DataTableEx>>(&obj);
    return table ? *table : nullptr;
}

engine::Boxed DataTableEx::Value::ToUserData() const {
    if (_val.type != DataType::UserData) return {};
    const auto* boxed = std::get_if<engine::Boxed>(&obj);
    return boxed ? *boxed : engine::Boxed();
}

// The present bits are handed in along with the new boolean or integer, while a double is built
// without them.
void DataTableEx::Value::Set(bool v) { SetBits(DataType::Bool, ValueRules::WithBVal(Bits(), v)); }
void DataTableEx::Value::Set(std::int32_t v) { SetBits(DataType::Integer, ValueRules::WithIVal(Bits(), v)); }
void DataTableEx::Value::Set(double v) { SetBits(DataType::Double, ValueRules::WithDVal(v)); }

// The payload keeps its old bytes, which is why readers must go by the kind.
void DataTableEx::Value::Set(std::string v) {
    _val.type = DataType::String;
    obj = std::move(v);
}

// A null table still sets the kind: ToTable then returns null, but Contains with Table finds the
// entry.
void DataTableEx::Value::Set(std::shared_ptr<DataTableEx> table) {
    _val.type = DataType::Table;
    if (table) {
        obj = std::move(table);
    } else {
        obj = std::monostate();
    }
}

void DataTableEx::Value::SetUserData(engine::Boxed object) {
    _val.type = DataType::UserData;
    // A null object is stored as no object at all, and ToUserData gives back an empty Boxed for
    // it.
    if (object.IsNull()) {
        obj = std::monostate();
    } else {
        obj = std::move(object);
    }
}

// ---- Registry

namespace {

// Turns Get with its output argument into a function that returns the record, the form a reader
// slot holds.
template <class R>
R DataTableExReadRecord(const DataTableEx::Value& v) {
    R record;
    v.Get(record);
    return record;
}

}  // namespace

template <>
bool ValueRegistryInit<DataTableEx, false>::Fill() {
    // The common types come from the shared list and the six record types are added by hand. A
    // further record type needs an entry here and in the writers' Fill to work both ways.
    ValueRegistryFill::Readers<DataTableEx::Value, DataTableEx::Reader>();
    DataTableEx::Reader<engine::Vector2>::_invoke = &DataTableExReadRecord<engine::Vector2>;
    DataTableEx::Reader<engine::Vector3>::_invoke = &DataTableExReadRecord<engine::Vector3>;
    DataTableEx::Reader<engine::Vector4>::_invoke = &DataTableExReadRecord<engine::Vector4>;
    DataTableEx::Reader<engine::Quaternion>::_invoke = &DataTableExReadRecord<engine::Quaternion>;
    DataTableEx::Reader<engine::Color>::_invoke = &DataTableExReadRecord<engine::Color>;
    DataTableEx::Reader<engine::Color32>::_invoke = &DataTableExReadRecord<engine::Color32>;
    return true;
}

template <>
bool ValueRegistryInit<DataTableEx, true>::Fill() {
    using Value = DataTableEx::Value;
    ValueRegistryFill::Writers<Value, DataTableEx::Writer>();
    ValueRegistryFill::Put<DataTableEx::Writer, Value, engine::Vector2>();
    ValueRegistryFill::Put<DataTableEx::Writer, Value, engine::Vector3>();
    ValueRegistryFill::Put<DataTableEx::Writer, Value, engine::Vector4>();
    ValueRegistryFill::Put<DataTableEx::Writer, Value, engine::Quaternion>();
    ValueRegistryFill::Put<DataTableEx::Writer, Value, engine::Color>();
    ValueRegistryFill::Put<DataTableEx::Writer, Value, engine::Color32>();
    return true;
}

// ---- DataTableEx

const DataTableEx::Value* DataTableEx::FindKeyed(const std::string& name) const {
    const Slot* slot = m_table.Find(name);
    return slot ? slot->get() : nullptr;
}

// Nil slots are not filtered out, so null means only an index out of range or an empty slot.
const DataTableEx::Value* DataTableEx::FindIndexed(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_array.size()) return nullptr;
    return m_array[static_cast<std::size_t>(index)].get();
}

void DataTableEx::RefuseCycle(const DataTableEx* written) const {
    // Writing a table into itself is caught by the first test, and a longer loop by walking from
    // the written table back to this one.
    if (written && (written == this || ValueTableWalk<DataTableEx>::Reaches(*written, this))) {
        throw engine::InvalidOperationError("table cycle");
    }
}

const DataTableEx* DataTableEx::NestedOf(const Value& value) { return value.HeldTable(); }

std::shared_ptr<DataTableEx::Value> DataTableEx::GetValue(const std::string& name) const {
    const Slot* slot = m_table.Find(name);
    return slot ? *slot : nullptr;
}

std::shared_ptr<DataTableEx::Value> DataTableEx::GetValue(std::int32_t index) const {
    if (!FindIndexed(index)) return nullptr;
    return m_array[static_cast<std::size_t>(index)];
}

bool DataTableEx::Contains(const std::string& name, DataType type) const {
    const Value* v = FindKeyed(name);
    // Asking with Nil means "any kind but Nil", so a key or slot that holds Nil is never reported
    // as present.
    return v && (type == DataType::Nil ? v->_val.type != DataType::Nil : v->_val.type == type);
}

bool DataTableEx::Contains(std::int32_t index, DataType type) const {
    const Value* v = FindIndexed(index);
    return v && (type == DataType::Nil ? v->_val.type != DataType::Nil : v->_val.type == type);
}

std::vector<std::string> DataTableEx::GetTableKeys() const {
    std::vector<std::string> keys;
    keys.reserve(m_table.Count());
    m_table.ForEach([&](const std::string& key, const Slot&) { keys.push_back(key); });
    return keys;
}

// The slot gets a fresh Nil Value of its own and the count stays, so later positions don't move. A
// Value fetched earlier keeps its contents but is no longer part of the table.
bool DataTableEx::Remove(std::int32_t index) {
    if (index < 0) throw engine::ArgumentRangeError("index");
    if (static_cast<std::size_t>(index) >= m_array.size()) return false;
    m_array[static_cast<std::size_t>(index)] = std::make_shared<Value>();
    return true;
}

std::string DataTableEx::ToString(std::int32_t level) const { return ValueTableWalk<DataTableEx>::Text(*this, level); }

}  // namespace Common
