#include "config/TableCells.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/runtime/Errors.h"
#include "support/TableFileWriter.h"

namespace TableCells_test {

using engine::test::TableFileWriter;

// Every cell kind a table file holds: ints, a short and a long text, an absent one.
class CellsBean : public TableRow<CellsBean> {
public:
    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("name", name);
        v.Int("count", count);
        v.String("note", note);
        v.String("empty", empty);
        v.Int("last", last);
    }
    bool operator==(const CellsBean& o) const {
        return id == o.id && name == o.name && count == o.count && note == o.note && empty == o.empty && last == o.last;
    }
    std::int32_t id = 0;
    std::string name;
    std::int32_t count = 0;
    std::string note;
    std::string empty;
    std::int32_t last = 0;
};

// The cells read one by one through BeanExcel's readers, the reference for the row reader.
class CellByCellReader : public FieldVisitor<CellByCellReader> {
public:
    static constexpr bool Accepts(FieldKind kind) { return kind == FieldKind::Int32 || kind == FieldKind::String; }
    explicit CellByCellReader(ByteBuffer& buffer) : buffer_(buffer) {}
    template <FieldKind K, class T>
    void Field(const FieldInfo&, T& value) {
        if constexpr (K == FieldKind::Int32) {
            value = BeanExcel::ReadInt(buffer_);
        } else {
            value = BeanExcel::ReadString(buffer_);
        }
    }
    template <FieldKind E, class T>
    void ListField(const FieldInfo&, std::vector<T>&) {}

private:
    ByteBuffer& buffer_;
};

// What a read made: the row, the failure (its type and text) and where it left the buffer.
struct CellsOutcome {
    CellsBean row;
    std::string failure;
    std::int32_t position = 0;
    bool operator==(const CellsOutcome&) const = default;
};

template <class Read>
CellsOutcome ReadCells(const std::vector<std::uint8_t>& bytes, std::size_t skip, Read&& read) {
    ByteBuffer buffer = ByteBuffer::Wrap(bytes);
    buffer.Position(static_cast<std::int32_t>(skip));
    CellsOutcome out;
    try {
        read(out.row, buffer);
    } catch (const std::exception& e) {
        out.failure = std::string(typeid(e).name()) + ": " + e.what();
    }
    out.position = buffer.Position();
    return out;
}

// Each file cut at every length (and read from a few bytes in) reads the same through the row reader as
// cell by cell: the same cells, the same failure and the same position after it.
// A raw row and its resolved row sharing their columns; the resolved row has a parsed list of its own and
// leaves `cell` absent.
#define TakeBean_COLUMNS(F)     \
    F(Int, Id, id)              \
    F(Text, Name, name)         \
    F(TextAs, Kind, kind, "k")  \
    F(Text, Cell, cell)         \
    F(IntAs, Count, count, "n")
TABLE_ROW(TakeBean, std::int32_t, id);

#define TakeResolve_COLUMNS(F) \
    TakeBean_COLUMNS(F)        \
    F(Value_List, CellList, cellList, std::vector<std::int32_t>)
RESOLVED_TABLE_ROW(TakeResolve, TakeBean);
#undef TakeResolve_COLUMNS

void TakeResolve::Take(TakeResolve& r, TakeBean& row) {
    TakeColumns<&TakeResolve::cell>(r, row);
    r.cellList = {7};
}

// The same resolved row, filled from a const raw row and keeping every column.
#define TakeCopy_COLUMNS(F) TakeBean_COLUMNS(F)
class TakeCopy : public ResolvedRow {
public:
    static void Take(TakeCopy& r, const TakeBean& row) { TakeColumns(r, row); }
    TABLE_COLUMNS(TakeCopy_COLUMNS)
    TABLE_TAKES(TakeCopy_COLUMNS)
};
#undef TakeCopy_COLUMNS
#undef TakeBean_COLUMNS

TakeBean SampleTakeBean() {
    TakeBean row;
    row.SetId(4);
    row.SetName("a name");
    row.SetKind("unit");
    row.SetCell("[1,2]");
    row.SetCount(-3);
    return row;
}

TEST(TakeColumnsTest, TakesTheSharedColumnsByNameAndLeavesTheNamedTextsAbsent) {
    TakeBean row = SampleTakeBean();
    TakeResolve r;
    TakeResolve::Take(r, row);
    EXPECT_EQ(r.Id(), 4);
    EXPECT_EQ(r.Name(), "a name");
    EXPECT_EQ(r.Kind(), "unit");
    EXPECT_EQ(r.Count(), -3);
    EXPECT_EQ(r.Cell(), "");
    EXPECT_EQ(r.CellList(), (std::vector<std::int32_t>{7}));
    // The absent text is not touched in the row either.
    EXPECT_EQ(row.Cell(), "[1,2]");
}

TEST(TakeColumnsTest, FromAConstRowCopiesEveryColumnAndLeavesTheRowAsItWas) {
    const TakeBean row = SampleTakeBean();
    TakeCopy r;
    TakeCopy::Take(r, row);
    EXPECT_EQ(r.Id(), 4);
    EXPECT_EQ(r.Name(), "a name");
    EXPECT_EQ(r.Kind(), "unit");
    EXPECT_EQ(r.Cell(), "[1,2]");
    EXPECT_EQ(r.Count(), -3);
    EXPECT_EQ(row.Name(), "a name");
    EXPECT_EQ(row.Kind(), "unit");
}

TEST(TableCellReaderTest, ReadsEveryCutAsTheCellReadersDo) {
    const std::string longText(200, 'x');
    std::vector<std::vector<std::uint8_t>> files = {
        TableFileWriter().Raw("pad").Int(7).Text("short").Int(-3).Text(longText).Text("").Int(9).Raw("rest").Inflated(),
        // A negative and a zero count are absent texts; a count past the end is damaged data.
        TableFileWriter().Raw("pad").Int(1).Word(-1).Int(2).Word(0).Word(70000).Raw("abc").Int(3).Inflated(),
        TableFileWriter().Raw("pad").Int(1).Text("\xE7\xA1\xAE").Int(2).Word(5).Raw("abcd").Inflated(),
    };
    int compared = 0;
    int failed = 0;
    for (const auto& whole : files) {
        for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
            const std::vector<std::uint8_t> bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
            for (std::size_t skip : {std::size_t{3}, std::size_t{0}}) {
                if (skip > bytes.size()) continue;
                const CellsOutcome reference = ReadCells(bytes, skip, [](CellsBean& row, ByteBuffer& buffer) {
                    CellByCellReader reader(buffer);
                    VisitFields(row, reader);
                });
                const CellsOutcome fast =
                    ReadCells(bytes, skip, [](CellsBean& row, ByteBuffer& buffer) { tablecells::ReadColumns(row, buffer); });
                ++compared;
                failed += !reference.failure.empty();
                ASSERT_EQ(fast, reference) << "file of " << whole.size() << " bytes cut at " << cut << ", from " << skip
                                           << ": " << fast.failure << " | " << reference.failure;
            }
        }
    }
    // Most cuts end inside a row, and the whole files read to their end.
    EXPECT_GT(compared, 100);
    EXPECT_GT(failed, compared / 2);
    EXPECT_LT(failed, compared);
}

TEST(TableCellReaderTest, AWholeRowReadsItsCellsAndStopsAfterThem) {
    const auto bytes = TableFileWriter().Int(7).Text("short").Int(-3).Text("a note").Word(-5).Int(9).Raw("next").Inflated();
    ByteBuffer buffer = ByteBuffer::Wrap(bytes);
    CellsBean row;
    row.empty = "stale";
    tablecells::ReadColumns(row, buffer);
    EXPECT_EQ(row.id, 7);
    EXPECT_EQ(row.name, "short");
    EXPECT_EQ(row.count, -3);
    EXPECT_EQ(row.note, "a note");
    EXPECT_EQ(row.empty, "");
    EXPECT_EQ(row.last, 9);
    EXPECT_EQ(buffer.Remain(), 4);
}

}  // namespace TableCells_test
