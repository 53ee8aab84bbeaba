/*
 * Turns JSON samples into inflated table bytes and checks such bytes against a sample. A table
 * name picks an entry of kOps, whose function pointers lead to templates made for that table's row
 * class. Build and Diff both pass each JSON row through SampleRow, so they share the same checks
 * and defaults; Build then writes the row's columns, while Diff reads a row back and compares the
 * two. The version and the row count, in that order, come before the rows in the bytes written and
 * read here.
 */
#include "config/TableSampleSet.h"

#include <functional>
#include <limits>
#include <memory>

#include "config/SrcFactory.h"
#include "config/TableCells.h"
#include "engine/runtime/Errors.h"
#include "foundation/FieldEquality.h"

namespace {

// Does not return, so code after a failed check may rely on what was checked.
[[noreturn]] void Fail(const std::string& file, const std::string& what) {
    throw engine::FormatError(file + ": " + what);
}

// Fills a row from one sample object; columns it does not name keep their defaults.
class SampleRowReader : public FieldVisitor<SampleRowReader> {
public:
    // Field treats whatever is not Int32 as text, so accepting another kind here also needs a
    // branch there.
    static constexpr bool Accepts(FieldKind kind) { return kind == FieldKind::Int32 || kind == FieldKind::String; }

    // Keeps references only: the object and the `where` text must outlive the reader, as they do
    // within SampleRow.
    SampleRowReader(const nlohmann::json& object, const std::string& where) : object_(object), where_(where) {}

    template <FieldKind K, class T>
    void Field(const FieldInfo& info, T& value) {
        const auto it = object_.find(std::string(info.name));
        // An explicit null counts as a missing column, so the row's default stays.
        if (it == object_.end() || it->is_null()) return;
        if constexpr (K == FieldKind::Int32) {
            // The range is tested on the 64-bit value before narrowing: 2147483648 is refused, not
            // turned into a negative number. A JSON 1.0 is a float and is refused too.
            const bool fits = (it->is_number_integer() && it->template get<std::int64_t>() >= INT32_MIN &&
                               it->template get<std::int64_t>() <= INT32_MAX) ||
                              (it->is_number_unsigned() && it->template get<std::uint64_t>() <= INT32_MAX);
            if (!fits) Fail(where_, "column '" + std::string(info.name) + "' needs a 32-bit integer");
            value = static_cast<std::int32_t>(it->template get<std::int64_t>());
        } else {
            // A string is taken without its JSON quotes; another value is dumped without spaces,
            // so [1, 2] becomes the text [1,2].
            value = it->is_string() ? it->template get<std::string>() : it->dump();
        }
    }
    template <FieldKind E, class T>
    void ListField(const FieldInfo&, std::vector<T>&) {}

private:
    const nlohmann::json& object_;
    const std::string& where_;
};

// Returns a reference into `sample`, which must outlive its use. Unknown keys are refused first,
// so a misspelt "row" is reported by its name and not as missing rows.
const nlohmann::json& Rows(const nlohmann::json& sample, const std::string& file) {
    if (!sample.is_object()) Fail(file, "a sample is an object with \"version\" and \"rows\"");
    for (const auto& [key, value] : sample.items()) {
        if (key != "version" && key != "rows") Fail(file, "unknown key '" + key + "'");
    }
    const auto rows = sample.find("rows");
    if (rows == sample.end() || !rows->is_array()) Fail(file, "\"rows\" must be an array");
    return *rows;
}

std::int32_t Version(const nlohmann::json& sample, const std::string& file) {
    const auto version = sample.find("version");
    // A sample without a version counts as version 1, for writing and comparing alike.
    if (version == sample.end()) return 1;
    if (!version->is_number_integer() || version->get<std::int64_t>() < INT32_MIN ||
        version->get<std::int64_t>() > INT32_MAX) {
        Fail(file, "\"version\" must be a 32-bit integer");
    }
    return static_cast<std::int32_t>(version->get<std::int64_t>());
}

template <class Row>
std::shared_ptr<Row> SampleRow(const nlohmann::json& object, const std::vector<TableColumn>& columns,
                               const std::string& where) {
    // This must precede the key loop: items() also walks arrays, giving their indexes as keys.
    if (!object.is_object()) Fail(where, "a row is a JSON object");
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        // The reader looks up only the row's own fields and would pass over an extra key in
        // silence, so misspelt names have to be caught here. The match is exact, including case.
        for (const TableColumn& c : columns) known = known || c.name == key;
        if (!known) Fail(where, "unknown column '" + key + "'");
    }
    auto row = std::make_shared<Row>();
    SampleRowReader reader(object, where);
    VisitFields(*row, reader);
    return row;
}

// Call it once, after the last write: Flip switches the buffer from writing to reading, and the
// unread part is then copied out.
std::vector<std::uint8_t> Inflated(ByteBuffer& buffer) {
    buffer.Flip();
    return std::vector<std::uint8_t>(buffer.Unread().begin(), buffer.Unread().end());
}

template <class Row>
std::vector<std::uint8_t> BuildRows(const nlohmann::json& sample, const std::string& file) {
    const auto columns = tablecells::Columns<Row>();
    const nlohmann::json& rows = Rows(sample, file);
    ByteBuffer buffer(1024);
    BeanExcel::WriteInt(buffer, Version(sample, file));
    BeanExcel::WriteInt(buffer, static_cast<std::int32_t>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Row numbers in messages count from 0, so the first row is "row 0".
        auto row = SampleRow<Row>(rows[i], columns, file + " row " + std::to_string(i));
        tablecells::WriteColumns(*row, buffer);
    }
    return Inflated(buffer);
}

template <class Row>
std::string DiffRows(const nlohmann::json& sample, ByteBuffer& inflated) {
    // Diff receives no file name, so errors in the sample itself carry this word instead.
    const std::string file = "sample";
    const auto columns = tablecells::Columns<Row>();
    const nlohmann::json& rows = Rows(sample, file);
    if (BeanExcel::ReadInt(inflated) != Version(sample, file)) return "version";
    const std::int32_t count = BeanExcel::ReadInt(inflated);
    // Checked before the loop, so that it does not read rows that the bytes do not announce.
    if (count != static_cast<std::int32_t>(rows.size())) return "row count";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto expected = SampleRow<Row>(rows[i], columns, file);
        Row read;
        read.ReadBuff(inflated);
        const std::string diff = FieldDiff(*expected, read);
        // Stops at the first row that differs; later differences are not reported.
        if (!diff.empty()) return "row " + std::to_string(i) + ": " + diff;
    }
    return {};
}

template <class Row>
std::vector<std::uint8_t> SyntheticRows(std::int32_t rows) {
    const auto columns = tablecells::Columns<Row>();
    ByteBuffer buffer(1024);
    BeanExcel::WriteInt(buffer, 1);
    BeanExcel::WriteInt(buffer, rows);
    for (std::int32_t i = 0; i < rows; ++i) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (columns[c].isText) {
                // The multiplier exceeds the largest column index, so no two cells share a number.
                // With 3 columns, row 2 and column 1 give 2 * 4 + 1 = 9, hence the text [[9,1]].
                // The 64-bit sum leaves room for large row counts.
                const auto n = static_cast<std::int64_t>(i) * static_cast<std::int64_t>(columns.size() + 1) +
                               static_cast<std::int64_t>(c);
                BeanExcel::WriteString(buffer, "[[" + std::to_string(n) + "," + std::to_string(c) + "]]");
            } else {
                BeanExcel::WriteInt(buffer, i);
            }
        }
    }
    return Inflated(buffer);
}

// One table's three operations as plain function pointers, so a name known only at run time can
// select code made at compile time.
struct SampleOps {
    const char* name;
    std::vector<std::uint8_t> (*build)(const nlohmann::json&, const std::string&);
    std::string (*diff)(const nlohmann::json&, ByteBuffer&);
    std::vector<std::uint8_t> (*synthetic)(std::int32_t);
};

// The included list expands CONFIG_TABLE once per table, so a table added there gains its entry
// here. The macro must be defined just before the include.
const SampleOps kOps[] = {
#define CONFIG_TABLE(name, Type, field) \
    {name, &BuildRows<Type::Bean>, &DiffRows<Type::Bean>, &SyntheticRows<Type::Bean>},
#include "config/SrcFactoryTables.h"
#undef CONFIG_TABLE
};

// Returns null for an unknown name, and otherwise a pointer into the static array, which stays
// valid after the call.
const SampleOps* Find(std::string_view table) {
    for (const SampleOps& ops : kOps) {
        if (table == ops.name) return &ops;
    }
    return nullptr;
}

// For callers that have no file name to put in the message.
const SampleOps& Need(std::string_view table) {
    const SampleOps* ops = Find(table);
    if (!ops) throw engine::FormatError("no table named '" + std::string(table) + "'");
    return *ops;
}

}  // namespace

bool TableSampleSet::Knows(std::string_view table) { return Find(table) != nullptr; }

std::vector<std::uint8_t> TableSampleSet::Build(std::string_view table, const nlohmann::json& sample,
                                                const std::string& file) {
    // Uses Find and not Need, so that an unknown table is reported with the sample's file name.
    const SampleOps* ops = Find(table);
    if (!ops) Fail(file, "no table named '" + std::string(table) + "'");
    return ops->build(sample, file);
}

std::string TableSampleSet::Diff(std::string_view table, const nlohmann::json& sample, ByteBuffer& inflated) {
    return Need(table).diff(sample, inflated);
}

std::vector<std::uint8_t> TableSampleSet::Synthetic(std::string_view table, std::int32_t rows) {
    return Need(table).synthetic(rows);
}
