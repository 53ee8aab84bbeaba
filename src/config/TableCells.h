#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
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
                value.assign(reinterpret_cast<const char*>(at_ + 4), static_cast<std::size_t>(count));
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

// A column (or parsed value) with its getter named as the property and its setter:
//     CFG_INT(Race, race)        gives   std::int32_t Race() const;  void SetRace(std::int32_t);
//     CFG_TEXT(Name, name)       gives   const std::string& Name() const;  void SetName(std::string);
//     CFG_VALUE(std::vector<std::int32_t>, BuffEffectList, buffEffectList)
// Texts, values and lists also give `Take<Prop>()`, the member as an rvalue: assigning it moves the
// member out (left empty). A resolved row's Take uses it on a raw row that is dropped right after.
// The member itself stays private. The macro leaves the class in private access.
#define CFG_INT(Prop, member)                                      \
public:                                                            \
    std::int32_t Prop() const { return member; }                   \
    void Set##Prop(std::int32_t cfgValue) { member = cfgValue; }   \
                                                                   \
private:                                                           \
    std::int32_t member = 0;

#define CFG_TEXT(Prop, member)                                     \
public:                                                            \
    const std::string& Prop() const { return member; }             \
    void Set##Prop(std::string cfgValue) { member = std::move(cfgValue); } \
    std::string&& Take##Prop() { return std::move(member); }       \
                                                                   \
private:                                                           \
    std::string member;

#define CFG_VALUE(Type, Prop, member)                              \
public:                                                            \
    const Type& Prop() const { return member; }                    \
    void Set##Prop(Type cfgValue) { member = std::move(cfgValue); } \
    Type&& Take##Prop() { return std::move(member); }              \
                                                                   \
private:                                                           \
    Type member{};

// A parsed list that readers edit in place (insert, overwrite, sort): the getter also gives the row's own
// list, and later readers see the change.
#define CFG_LIST(Type, Prop, member)                               \
public:                                                            \
    const Type& Prop() const { return member; }                    \
    Type& Prop() { return member; }                                \
    void Set##Prop(Type cfgValue) { member = std::move(cfgValue); } \
    Type&& Take##Prop() { return std::move(member); }              \
                                                                   \
private:                                                           \
    Type member{};
