/*
 * Copies, searches, clears and prints a table whose keyed and positional parts are both optional,
 * so lookups first test that the part exists. A deep copy alternates between the table's copy
 * constructor and that of its values, and a per-thread path of tables stops it when a table
 * reaches itself. Positional lookups go through FindIndexed, which hides Nil slots from GetValue
 * and Contains. Removed positions share one Nil value, which must not be written through.
 */
#include "foundation/kit/values/DataTable.h"

#include "foundation/kit/values/ValueTableWalk.h"

#include <algorithm>
#include <array>

namespace Common {

namespace {

// The tables on the current thread's path of copies: meeting one again means the table reaches itself,
// which would otherwise recurse without end.
std::vector<const DataTable*>& DataTableCopyPath() {
    // Nested copies run through constructors that have no parameter for the path, so it is kept
    // per thread.
    thread_local std::vector<const DataTable*> path;
    return path;
}

bool DataTableOnPath(const std::vector<const DataTable*>& path, const DataTable* table) {
    return std::find(path.begin(), path.end(), table) != path.end();
}

// Keeps a table on the path while it is being copied. The destructor also runs when a nested copy
// throws, so no stale entry is left to make a later copy of the same table fail.
class DataTablePathStep {
public:
    DataTablePathStep(std::vector<const DataTable*>& path, const DataTable* table) : path_(path) {
        path_.push_back(table);
    }
    ~DataTablePathStep() { path_.pop_back(); }
    DataTablePathStep(const DataTablePathStep&) = delete;
    DataTablePathStep& operator=(const DataTablePathStep&) = delete;

private:
    std::vector<const DataTable*>& path_;
};

}  // namespace

// ---- Value

DataTable::Value::Value(const Value& other) : TableScalarBase(other) {
    // This runs DataTable's copy constructor, which comes back here for that table's own values.
    if (const DataTable* table = other.HeldTable()) obj = std::make_shared<DataTable>(*table);
}

DataTable::Value& DataTable::Value::operator=(const Value& other) {
    if (this != &other) {
        // A cycle throws here, while this Value is still untouched.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

const DataTable* DataTable::Value::HeldTable() const {
    if (_val.type != DataType::Table) return nullptr;
    const auto* table = std::get_if<std::shared_ptr<DataTable>>(&obj);
    return table ? table->get() : nullptr;
}

std::string DataTable::Value::ToString() const {
    switch (_val.type) {
        case DataType::Nil:
            return "null";
        case DataType::UserData:
            return ObjectText();
        case DataType::Table: {
            const DataTable* table = HeldTable();
            return table ? table->ToString(0) : "null";
        }
        default:
            return ScalarText();
    }
}

// ---- Registry

template <>
bool ValueRegistryInit<DataTable, false>::Fill() {
    ValueRegistryFill::Readers<DataTable::Value, DataTable::Reader>();
    return true;
}

template <>
bool ValueRegistryInit<DataTable, true>::Fill() {
    ValueRegistryFill::Writers<DataTable::Value, DataTable::Writer>();
    return true;
}

// ---- DataTable

DataTable::DataTable() : m_defaultValue(std::make_shared<Value>()) {}

DataTable::DataTable(const DataTable& other) : m_defaultValue(std::make_shared<Value>()) {
    auto& path = DataTableCopyPath();
    // With A holding B and B holding A, the path is A, B when A comes up again, and the copy
    // throws. A table held under two keys of one parent has left the path before the second, so it
    // is copied twice and no longer shared.
    if (DataTableOnPath(path, &other)) throw engine::InvalidOperationError("table cycle");
    const DataTablePathStep step(path, &other);
    if (other.m_array) {
        m_array.emplace();
        m_array->reserve(other.m_array->size());
        // Empty slots are kept so that later positions don't shift. A slot cleared by Remove
        // becomes a separate Nil Value in the copy.
        for (const Slot& slot : *other.m_array) m_array->push_back(slot ? std::make_shared<Value>(*slot) : nullptr);
    }
    if (other.m_table) {
        m_table.emplace();
        m_table->Reserve(other.m_table->Count());
        other.m_table->ForEach(
            [&](const std::string& key, const Slot& value) { m_table->Add(key, std::make_shared<Value>(*value)); });
    }
}

DataTable& DataTable::operator=(const DataTable& other) {
    if (this != &other) {
        // The source may be a nested table that only this table keeps alive, so the copy is
        // finished before the old contents are released.
        DataTable copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void DataTable::_CheckTable() {
    if (!m_table) m_table.emplace();
}

void DataTable::_CheckArray() {
    if (!m_array) m_array.emplace();
}

const DataTable::Value* DataTable::FindKeyed(const std::string& name) const {
    if (!m_table) return nullptr;
    const Slot* slot = m_table->Find(name);
    return slot ? slot->get() : nullptr;
}

const DataTable::Value* DataTable::FindIndexed(std::int32_t index) const {
    if (!m_array || index < 0 || static_cast<std::size_t>(index) >= m_array->size()) return nullptr;
    const Value* v = (*m_array)[static_cast<std::size_t>(index)].get();
    return v && v->_val.type != DataType::Nil ? v : nullptr;
}

void DataTable::RefuseCycle(const DataTable* written) const {
    // If A holds B, writing A into B is refused because A already reaches B. A null table can't
    // close a loop and passes.
    if (written && (written == this || ValueTableWalk<DataTable>::Reaches(*written, this))) {
        throw engine::InvalidOperationError("table cycle");
    }
}

const DataTable* DataTable::NestedOf(const Value& value) { return value.HeldTable(); }

std::shared_ptr<DataTable::Value> DataTable::GetValue(const std::string& name) const {
    if (!m_table) return nullptr;
    const Slot* slot = m_table->Find(name);
    return slot ? *slot : nullptr;
}

std::shared_ptr<DataTable::Value> DataTable::GetValue(std::int32_t index) const {
    // A hit also proves that the array part exists and the index is in range, which the next line
    // relies on.
    if (!FindIndexed(index)) return nullptr;
    return (*m_array)[static_cast<std::size_t>(index)];
}

void DataTable::SetArrayCapacity(std::int32_t size) {
    _CheckArray();
    // With capacity 16, 3 values and size 8, the other branch runs and asks to shrink towards 3,
    // not 8.
    if (size > 0 && m_array->capacity() < static_cast<std::size_t>(size)) {
        m_array->reserve(static_cast<std::size_t>(size));
    } else {
        m_array->shrink_to_fit();
    }
}

bool DataTable::Contains(const std::string& name, DataType type) const {
    const Value* v = FindKeyed(name);
    // A key holding Nil still counts as present when asked with Nil, unlike a Nil slot in the
    // index form.
    return v && (type == DataType::Nil || v->_val.type == type);
}

bool DataTable::Contains(std::int32_t index, DataType type) const {
    const Value* v = FindIndexed(index);
    return v && (type == DataType::Nil || v->_val.type == type);
}

std::optional<std::vector<std::string>> DataTable::GetTableKeys() const {
    if (!m_table) return std::nullopt;
    std::vector<std::string> keys;
    keys.reserve(m_table->Count());
    m_table->ForEach([&](const std::string& key, const Slot&) { keys.push_back(key); });
    return keys;
}

std::int32_t DataTable::GetArrayCount() const { return m_array ? static_cast<std::int32_t>(m_array->size()) : 0; }
std::int32_t DataTable::GetTableCount() const { return m_table ? static_cast<std::int32_t>(m_table->Count()) : 0; }

void DataTable::ClearArray() {
    // The capacity stays for refilling, whereas Clear asks to release it.
    if (m_array) m_array->clear();
}

void DataTable::ClearTable() {
    if (m_table) m_table->Clear();
}

void DataTable::Clear() {
    if (m_array) {
        m_array->clear();
        m_array->shrink_to_fit();
    }
    ClearTable();
}

bool DataTable::Remove(const std::string& name) { return m_table && m_table->Remove(name); }

// Removing position 1 of 3 leaves the count at 3 and position 2 where it was. The slot takes the
// shared default value, which Reusable recognises so that it isn't overwritten in place.
bool DataTable::Remove(std::int32_t index) {
    if (index < 0) throw engine::ArgumentRangeError("index");
    if (!m_array || static_cast<std::size_t>(index) >= m_array->size()) return false;
    (*m_array)[static_cast<std::size_t>(index)] = m_defaultValue;
    return true;
}

std::string DataTable::ToString(std::int32_t level) const { return ValueTableWalk<DataTable>::Text(*this, level); }

}  // namespace Common
