#include "foundation/kit/values/DataTableEx.h"

#include <algorithm>
#include <unordered_set>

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
static_assert(static_cast<std::size_t>(DataTableEx::DataType::Color32) + 1 == kDataTableExMeanings.size());
static_assert(kDataTableExMeanings[static_cast<std::size_t>(DataTableEx::DataType::String)] ==
              DataTableExMeaning::Text);
static_assert(kDataTableExMeanings[static_cast<std::size_t>(DataTableEx::DataType::Double)] ==
              DataTableExMeaning::Double);

constexpr DataTableExMeaning DataTableExMeaningOf(DataTableEx::DataType type) {
    return kDataTableExMeanings[static_cast<std::size_t>(type)];
}

// The tables being printed on this thread: meeting one again means it reaches itself.
std::vector<const DataTableEx*>& DataTableExPrintPath() {
    thread_local std::vector<const DataTableEx*> path;
    return path;
}

bool DataTableExOnPath(const DataTableEx* table) {
    const auto& path = DataTableExPrintPath();
    return std::find(path.begin(), path.end(), table) != path.end();
}

class DataTableExPrintStep {
public:
    explicit DataTableExPrintStep(const DataTableEx* table) { DataTableExPrintPath().push_back(table); }
    ~DataTableExPrintStep() { DataTableExPrintPath().pop_back(); }
    DataTableExPrintStep(const DataTableExPrintStep&) = delete;
    DataTableExPrintStep& operator=(const DataTableExPrintStep&) = delete;
};

}  // namespace

// ---- Value

std::uint64_t DataTableEx::Value::Bits() const {
    std::uint64_t bits = 0;
    std::memcpy(&bits, _val.payload.data(), sizeof bits);
    return bits;
}

void DataTableEx::Value::SetBits(DataType type, std::uint64_t bits) {
    if (_val.type != type) {
        _val.type = type;
        obj = std::monostate();
    }
    std::memcpy(_val.payload.data(), &bits, sizeof bits);
}

const std::string* DataTableEx::Value::Text() const {
    return _val.type == DataType::String ? std::get_if<std::string>(&obj) : nullptr;
}

const DataTableEx* DataTableEx::Value::HeldTable() const {
    if (_val.type != DataType::Table) return nullptr;
    const auto* table = std::get_if<std::shared_ptr<DataTableEx>>(&obj);
    return table ? table->get() : nullptr;
}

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

void DataTableEx::Value::Set(bool v) { SetBits(DataType::Bool, ValueRules::WithBVal(Bits(), v)); }
void DataTableEx::Value::Set(std::int32_t v) { SetBits(DataType::Integer, ValueRules::WithIVal(Bits(), v)); }
void DataTableEx::Value::Set(double v) { SetBits(DataType::Double, ValueRules::WithDVal(v)); }

void DataTableEx::Value::Set(std::string v) {
    _val.type = DataType::String;
    obj = std::move(v);
}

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
    if (object.IsNull()) {
        obj = std::monostate();
    } else {
        obj = std::move(object);
    }
}

// ---- Registry

namespace {

template <class R>
R DataTableExReadRecord(const DataTableEx::Value& v) {
    R record;
    v.Get(record);
    return record;
}

}  // namespace

template <>
bool ValueRegistryInit<DataTableEx, false>::Fill() {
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

const DataTableEx::Value* DataTableEx::FindIndexed(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_array.size()) return nullptr;
    return m_array[static_cast<std::size_t>(index)].get();
}

void DataTableEx::RefuseCycle(const DataTableEx* written) const {
    if (written && (written == this || Reaches(*written, this))) throw engine::InvalidOperationError("table cycle");
}

bool DataTableEx::Reaches(const DataTableEx& from, const DataTableEx* target) {
    std::vector<const DataTableEx*> pending{&from};
    std::unordered_set<const DataTableEx*> seen{&from};
    auto visit = [&](const Slot& slot) {
        const DataTableEx* nested = slot ? slot->HeldTable() : nullptr;
        if (nested && seen.insert(nested).second) pending.push_back(nested);
    };
    while (!pending.empty()) {
        const DataTableEx* table = pending.back();
        pending.pop_back();
        if (table == target) return true;
        table->m_table.ForEach([&](const std::string&, const Slot& value) { visit(value); });
        for (const Slot& slot : table->m_array) visit(slot);
    }
    return false;
}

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

bool DataTableEx::Remove(std::int32_t index) {
    if (index < 0) throw engine::ArgumentRangeError("index");
    if (static_cast<std::size_t>(index) >= m_array.size()) return false;
    m_array[static_cast<std::size_t>(index)] = std::make_shared<Value>();
    return true;
}

void DataTableEx::AppendEntry(std::string& out, const std::string& tabs, const std::string& label, const Value& value,
                              std::int32_t level) const {
    out += tabs;
    out += label;
    if (value._val.type == DataType::Table) {
        const DataTableEx* nested = value.HeldTable();
        // A table without one, or one already being printed further up, prints as a plain "null".
        if (nested && !DataTableExOnPath(nested)) {
            out += ":\n";
            out += nested->ToString(level + 1);
            out += '\n';
            return;
        }
        out += " = null\n";
        return;
    }
    out += " = ";
    out += value.ToString();
    out += '\n';
}

std::string DataTableEx::ToString(std::int32_t level) const {
    if (DataTableExOnPath(this)) return "null";
    const DataTableExPrintStep step(this);
    const std::string tabs(static_cast<std::size_t>(std::max(level, 0)), '\t');
    std::string out;
    m_table.ForEach([&](const std::string& key, const Slot& value) { AppendEntry(out, tabs, key, *value, level); });
    if (!m_array.empty()) {
        out += '\n';
        for (std::size_t i = 0; i < m_array.size(); ++i) {
            const Slot& slot = m_array[i];
            if (!slot || slot->_val.type == DataType::Nil) continue;
            AppendEntry(out, tabs, "[" + std::to_string(i) + "]", *slot, level);
        }
    }
    return out;
}

}  // namespace Common
