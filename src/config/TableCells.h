#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "config/BeanExcel.h"
#include "foundation/Fields.h"

// Parsed JSON cells kept beside their text.
using IntLists = std::vector<std::vector<std::int32_t>>;
using StringLists = std::vector<std::vector<std::string>>;

// The table-file codec over a row's column list (`template <class V> void Fields(V& v)`): only int cells
// (v.Int) and text cells (v.String) occur in table files. Values parsed from a text cell at read time are
// not columns; the row fills them in its AfterRead().

// Reads the cells straight from the unread bytes and moves the buffer's position once, at Commit. A cell
// that is not plainly there (too few bytes left, a text running past the end) is read by BeanExcel's own
// reader from that cell's position, so every failure, its message and where it leaves the position are
// theirs. The plain path is small and inlined into the row's column list; the other stays out of line.
class TableCellReader : public FieldVisitor<TableCellReader> {
public:
    static constexpr bool Accepts(FieldKind kind) { return kind == FieldKind::Int32 || kind == FieldKind::String; }

    explicit TableCellReader(ByteBuffer& buffer) : buffer_(buffer) { Reload(); }

    // The row's column calls land here directly (hiding the visitor's own), so a row's whole column list
    // inlines into one function: a call per cell was a good part of reading it.
    template <class... O>
    [[gnu::always_inline]] void Int(std::string_view, std::int32_t& value, O...) {
        ReadIntCell(value);
    }
    template <class... O>
    [[gnu::always_inline]] void String(std::string_view, std::string& value, O...) {
        ReadTextCell(value);
    }

    template <FieldKind K, class T>
    [[gnu::always_inline]] void Field(const FieldInfo&, T& value) {
        if constexpr (K == FieldKind::Int32) {
            ReadIntCell(value);
        } else {
            ReadTextCell(value);
        }
    }
    template <FieldKind E, class T>
    void ListField(const FieldInfo&, std::vector<T>&) {}

    // Moves the buffer's position past the cells read so far.
    void Commit() {
        if (at_ == start_) return;
        Finish();
        Reload();
    }
    // The same when no cell is read after it.
    void Finish() {
        if (at_ != start_) buffer_.Position(buffer_.Position() + static_cast<std::int32_t>(at_ - start_));
    }

private:
    [[gnu::always_inline]] void ReadIntCell(std::int32_t& value) {
        if (end_ - at_ >= 4) [[likely]] {
            value = IntAt(at_);
            at_ += 4;
            return;
        }
        value = OtherInt();
    }
    [[gnu::always_inline]] void ReadTextCell(std::string& value) {
        if (end_ - at_ >= 4) [[likely]] {
            const std::int32_t count = IntAt(at_);
            if (count < 1) {
                value.clear();
                at_ += 4;
                return;
            }
            if (count <= end_ - at_ - 4) [[likely]] {
                // Cleared and appended rather than assigned: the bytes never overlap the string, and
                // append's short path inlines where assign's general replace does not (the string is
                // almost always a new row's empty one).
                value.clear();
                value.append(reinterpret_cast<const char*>(at_ + 4), static_cast<std::size_t>(count));
                at_ += 4 + count;
                return;
            }
        }
        value = OtherText();
    }

    static std::int32_t IntAt(const std::uint8_t* p) {
        return static_cast<std::int32_t>((static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
                                         (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]));
    }
    void Reload() {
        const std::span<const std::uint8_t> unread = buffer_.Unread();
        start_ = at_ = unread.data();
        end_ = unread.data() + unread.size();
    }
    [[gnu::noinline]] std::int32_t OtherInt() {
        Commit();
        const std::int32_t value = BeanExcel::ReadInt(buffer_);
        Reload();
        return value;
    }
    [[gnu::noinline]] std::string OtherText() {
        Commit();
        std::string value = BeanExcel::ReadString(buffer_);
        Reload();
        return value;
    }

    ByteBuffer& buffer_;
    const std::uint8_t* start_ = nullptr;
    const std::uint8_t* at_ = nullptr;
    const std::uint8_t* end_ = nullptr;
};

class TableCellWriter : public FieldVisitor<TableCellWriter> {
public:
    static constexpr bool Accepts(FieldKind kind) { return kind == FieldKind::Int32 || kind == FieldKind::String; }

    explicit TableCellWriter(ByteBuffer& buffer) : buffer_(buffer) {}

    template <FieldKind K, class T>
    void Field(const FieldInfo&, T& value) {
        if constexpr (K == FieldKind::Int32) {
            BeanExcel::WriteInt(buffer_, value);
        } else {
            BeanExcel::WriteString(buffer_, value);
        }
    }
    template <FieldKind E, class T>
    void ListField(const FieldInfo&, std::vector<T>&) {}

private:
    ByteBuffer& buffer_;
};

// The column names and kinds of a row, in file order.
struct TableColumn {
    std::string name;
    bool isText = false;
};

class TableColumnLister : public FieldVisitor<TableColumnLister> {
public:
    static constexpr bool Accepts(FieldKind kind) { return kind == FieldKind::Int32 || kind == FieldKind::String; }

    template <FieldKind K, class T>
    void Field(const FieldInfo& info, T&) {
        columns.push_back(TableColumn{std::string(info.name), K == FieldKind::String});
    }
    template <FieldKind E, class T>
    void ListField(const FieldInfo&, std::vector<T>&) {}

    std::vector<TableColumn> columns;
};

namespace tablecells {

template <class Row>
void ReadColumns(Row& row, ByteBuffer& buffer) {
    TableCellReader reader(buffer);
    VisitFields(row, reader);
    reader.Finish();
}

template <class Row>
void WriteColumns(Row& row, ByteBuffer& buffer) {
    TableCellWriter writer(buffer);
    VisitFields(row, writer);
}

template <class Row>
std::vector<TableColumn> Columns() {
    Row row;
    TableColumnLister lister;
    VisitFields(row, lister);
    return lister.columns;
}

}  // namespace tablecells

// A parsed list of lists (rewards, fees) in a resolved row's Fields. The field kit has no kind for it, so
// only a visitor that provides NestedList(name, value) (a column lister, say) sees it; the others skip it.
template <class V, class T>
void NestedField(V& v, std::string_view name, T& value) {
    if constexpr (requires { v.NestedList(name, value); }) v.NestedList(name, value);
}

// Base of the table rows `T_<name>Bean`: ReadBuff reads the columns in order and then runs AfterRead,
// where a row parses a JSON cell it keeps beside the text; WriteBuff writes nothing and returns true, as
// the client never writes a table (the fixture tool writes through tablecells::WriteColumns).
template <class Derived>
class TableRow : public BeanExcel {
public:
    bool ReadBuff(ByteBuffer& buffer) override {
        tablecells::ReadColumns(static_cast<Derived&>(*this), buffer);
        AfterRead();
        return true;
    }
    // The same through a reader its table keeps from row to row, which moves the buffer's position once
    // for all the rows (containerdetail::ReadRowsWith).
    void ReadRow(TableCellReader& reader) {
        VisitFields(static_cast<Derived&>(*this), reader);
        AfterRead();
    }
    bool WriteBuff(ByteBuffer&) override { return true; }

protected:
    virtual void AfterRead() {}
};

// Base of the resolved rows `T_<name>Resolve`: made by their table only, never read or written. Each
// gives `static void Take(T_<name>Resolve& r, T_<name>Bean& row)`, which fills r from a raw row that is
// dropped right after (its texts and lists are moved, not copied; a Take that moves nothing takes the row
// const), and `From(const T_<name>Bean&)`, the same for a row that stays (Copied).
class ResolvedRow : public BeanExcel {
public:
    bool ReadBuff(ByteBuffer&) override { return true; }
    bool WriteBuff(ByteBuffer&) override { return true; }

protected:
    // Take over the row itself where Take leaves it as it is, else over a copy.
    template <class TResolve, class TBean>
    static std::shared_ptr<TResolve> Copied(const TBean& row) {
        auto r = std::make_shared<TResolve>();
        if constexpr (requires { TResolve::Take(*r, row); }) {
            TResolve::Take(*r, row);
        } else {
            TBean copy(row);
            TResolve::Take(*r, copy);
        }
        return r;
    }
};

// A row declared once: one line a column (in file order) or parsed value, and the member, its getter
// named as the property, its setter and the row's `Fields(v)` (the table codec's column binding) all come
// from that line:
//
//     #define T_raceBean_COLUMNS(F)
//         F(Int, Id, id)
//         F(Text, Name, name)
//         F(Value, NameList, nameList, std::vector<std::int32_t>)
//     TABLE_ROW(T_raceBean, std::int32_t, id);
//     #undef T_raceBean_COLUMNS
//
// (the list's lines joined by backslashes; a comment in it is written /* ... */; a row with members of its
// own writes the class out, `class T_raceBean : public TableRow<T_raceBean>` with TABLE_COLUMNS(...) in
// it). A line is
// F(kind, Prop, member[, type or key]) and its kind says what Fields visits and which accessors it gives:
//     Int          an int column (v.Int("member")):         std::int32_t Prop() const;  void SetProp(std::int32_t);
//     Text         a text column (v.String("member")):      const std::string& Prop() const;  void SetProp(std::string);
//     IntAs, TextAs    the same where the file's name is no C++ name: F(IntAs, Delete, delete_, "delete")
//     Float        a parsed float visited as v.Float, with Value's accessors
//     Value        a parsed value of the given type that Fields leaves out: const Type& Prop() const;  SetProp(Type)
//     Value_List, Value_Nested, Value_Pair    the same, visited as v.List, NestedField or the row's own PairField
//     Edit, Edit_List, Edit_Nested    a parsed list readers edit in place (insert, overwrite, sort): Value's
//                  accessors and `Type& Prop()`, the row's own list, so later readers see the change
// Texts, values and lists also give `Take<Prop>()`, the member as an rvalue: assigning it moves the member out
// (left empty). A resolved row's Take uses it on a raw row that is dropped right after. Members start
// value-initialised (0, empty) and stay private; the macro leaves the class in private access.
#define TABLE_COLUMNS(LIST)                                   \
public:                                                       \
    LIST(TABLE_COLUMN_ACCESSORS_)                             \
    template <class V>                                        \
    void Fields(V& v) {                                       \
        static_cast<void>(v);                                 \
        LIST(TABLE_COLUMN_VISIT_)                             \
    }                                                         \
                                                              \
private:                                                      \
    LIST(TABLE_COLUMN_MEMBER_)

namespace tablecells {

template <auto A, auto B>
constexpr bool SameMember() {
    if constexpr (std::is_same_v<decltype(A), decltype(B)>) {
        return A == B;
    } else {
        return false;
    }
}

// Whether the member `Member` is one of `Absent` (members of any type).
template <auto Member, auto... Absent>
constexpr bool IsAbsent() {
    return (SameMember<Member, Absent>() || ...);
}

}  // namespace tablecells

// In a resolved row's private part: `TakeColumns<&R::text...>(r, row)`, which sets each int and text column
// of LIST in r from the raw row's column of the same name (texts moved out of a row that is dropped, copied
// from a const one), except the texts named, which the resolved row leaves absent. A Take calls it before
// parsing a cell it leaves absent and after parsing one it takes. Only a call instantiates it, so a list with
// columns of its own costs nothing where no Take calls it.
#define TABLE_TAKES(LIST)                       \
    template <auto... Absent, class R, class B> \
    static void TakeColumns(R& r, B& row) {     \
        LIST(TABLE_COLUMN_TAKE_)                \
    }

// The usual row classes, whole from their column list <Row>_COLUMNS: TABLE_ROW(Row, Key, key) a raw row keyed
// by its column `key` of type Key (returned by value for a number, by reference otherwise), and
// RESOLVED_TABLE_ROW(Resolve, Bean) a resolved row with From, TakeColumns and a Take defined beside the table.
#define TABLE_ROW(Row, Key, key)                                               \
    class Row : public TableRow<Row> {                                         \
    public:                                                                    \
        using KeyType = Key;                                                   \
        std::conditional_t<std::is_scalar_v<KeyType>, KeyType, const KeyType&> \
        TableKey() const {                                                     \
            return key;                                                        \
        }                                                                      \
        TABLE_COLUMNS(Row##_COLUMNS)                                           \
    }
#define RESOLVED_TABLE_ROW(Resolve, Bean)                                                      \
    class Resolve : public ResolvedRow {                                                       \
    public:                                                                                    \
        static std::shared_ptr<Resolve> From(const Bean& row) { return Copied<Resolve>(row); } \
        static void Take(Resolve& r, Bean& row);                                               \
        TABLE_COLUMNS(Resolve##_COLUMNS)                                                       \
        TABLE_TAKES(Resolve##_COLUMNS)                                                         \
    }

#define TABLE_COLUMN_ACCESSORS_(kind, Prop, member, ...) TABLE_ACCESSORS_##kind(Prop, member, __VA_ARGS__)
#define TABLE_COLUMN_VISIT_(kind, Prop, member, ...) TABLE_VISIT_##kind(member, __VA_ARGS__)
#define TABLE_COLUMN_MEMBER_(kind, Prop, member, ...) TABLE_MEMBER_##kind(member, __VA_ARGS__)

#define TABLE_COLUMN_TAKE_(kind, Prop, member, ...) TABLE_TAKE_##kind(Prop, member)

#define TABLE_TAKE_Int(Prop, member) r.member = row.Prop();
#define TABLE_TAKE_IntAs TABLE_TAKE_Int
#define TABLE_TAKE_Text(Prop, member)                                   \
    if constexpr (!tablecells::IsAbsent<&R::member, Absent...>()) {     \
        if constexpr (std::is_const_v<B>) {                             \
            r.member = row.Prop();                                      \
        } else {                                                        \
            r.member = row.Take##Prop();                                \
        }                                                               \
    }
#define TABLE_TAKE_TextAs TABLE_TAKE_Text
#define TABLE_TAKE_Float(Prop, member)
#define TABLE_TAKE_Value TABLE_TAKE_Float
#define TABLE_TAKE_Value_List TABLE_TAKE_Float
#define TABLE_TAKE_Value_Nested TABLE_TAKE_Float
#define TABLE_TAKE_Value_Pair TABLE_TAKE_Float
#define TABLE_TAKE_Edit TABLE_TAKE_Float
#define TABLE_TAKE_Edit_List TABLE_TAKE_Float
#define TABLE_TAKE_Edit_Nested TABLE_TAKE_Float

#define TABLE_ACCESSORS_INT_(Prop, member)                     \
    std::int32_t Prop() const { return member; }               \
    void Set##Prop(std::int32_t cfgValue) { member = cfgValue; }
#define TABLE_ACCESSORS_VALUE_(Prop, member, ...)                                 \
    const __VA_ARGS__& Prop() const { return member; }                            \
    void Set##Prop(__VA_ARGS__ cfgValue) { member = std::move(cfgValue); }        \
    __VA_ARGS__&& Take##Prop() { return std::move(member); }
#define TABLE_ACCESSORS_EDIT_(Prop, member, ...)    \
    TABLE_ACCESSORS_VALUE_(Prop, member, __VA_ARGS__) \
    __VA_ARGS__& Prop() { return member; }

#define TABLE_ACCESSORS_Int(Prop, member, ...) TABLE_ACCESSORS_INT_(Prop, member)
#define TABLE_ACCESSORS_IntAs(Prop, member, ...) TABLE_ACCESSORS_INT_(Prop, member)
#define TABLE_ACCESSORS_Text(Prop, member, ...) TABLE_ACCESSORS_VALUE_(Prop, member, std::string)
#define TABLE_ACCESSORS_TextAs(Prop, member, ...) TABLE_ACCESSORS_VALUE_(Prop, member, std::string)
#define TABLE_ACCESSORS_Float(Prop, member, ...) TABLE_ACCESSORS_VALUE_(Prop, member, float)
#define TABLE_ACCESSORS_Value(Prop, member, ...) TABLE_ACCESSORS_VALUE_(Prop, member, __VA_ARGS__)
#define TABLE_ACCESSORS_Value_List TABLE_ACCESSORS_Value
#define TABLE_ACCESSORS_Value_Nested TABLE_ACCESSORS_Value
#define TABLE_ACCESSORS_Value_Pair TABLE_ACCESSORS_Value
#define TABLE_ACCESSORS_Edit(Prop, member, ...) TABLE_ACCESSORS_EDIT_(Prop, member, __VA_ARGS__)
#define TABLE_ACCESSORS_Edit_List TABLE_ACCESSORS_Edit
#define TABLE_ACCESSORS_Edit_Nested TABLE_ACCESSORS_Edit

#define TABLE_VISIT_Int(member, ...) v.Int(#member, member);
#define TABLE_VISIT_IntAs(member, ...) v.Int(__VA_ARGS__, member);
#define TABLE_VISIT_Text(member, ...) v.String(#member, member);
#define TABLE_VISIT_TextAs(member, ...) v.String(__VA_ARGS__, member);
#define TABLE_VISIT_Float(member, ...) v.Float(#member, member);
#define TABLE_VISIT_Value(member, ...)
#define TABLE_VISIT_Value_List(member, ...) v.List(#member, member);
#define TABLE_VISIT_Value_Nested(member, ...) NestedField(v, #member, member);
#define TABLE_VISIT_Value_Pair(member, ...) PairField(v, #member, member);
#define TABLE_VISIT_Edit TABLE_VISIT_Value
#define TABLE_VISIT_Edit_List TABLE_VISIT_Value_List
#define TABLE_VISIT_Edit_Nested TABLE_VISIT_Value_Nested

#define TABLE_MEMBER_Int(member, ...) std::int32_t member = 0;
#define TABLE_MEMBER_IntAs TABLE_MEMBER_Int
#define TABLE_MEMBER_Text(member, ...) std::string member;
#define TABLE_MEMBER_TextAs TABLE_MEMBER_Text
#define TABLE_MEMBER_Float(member, ...) float member{};
#define TABLE_MEMBER_Value(member, ...) __VA_ARGS__ member{};
#define TABLE_MEMBER_Value_List TABLE_MEMBER_Value
#define TABLE_MEMBER_Value_Nested TABLE_MEMBER_Value
#define TABLE_MEMBER_Value_Pair TABLE_MEMBER_Value
#define TABLE_MEMBER_Edit TABLE_MEMBER_Value
#define TABLE_MEMBER_Edit_List TABLE_MEMBER_Value
#define TABLE_MEMBER_Edit_Nested TABLE_MEMBER_Value
