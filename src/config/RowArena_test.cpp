#include "config/RowArena.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/Container.h"
#include "config/TableCells.h"
#include "support/TableFileWriter.h"

namespace RowArena_test {

// Counts the rows alive, and can be told to fail its next construction.
struct CountedRow {
    static inline int alive = 0;
    static inline bool failNext = false;

    CountedRow() {
        if (failNext) {
            failNext = false;
            throw std::runtime_error("no row");
        }
        ++alive;
    }
    ~CountedRow() { --alive; }
    CountedRow(const CountedRow&) = delete;
    CountedRow& operator=(const CountedRow&) = delete;

    // Long enough to live on the heap, so a row freed too early shows under the sanitizer.
    std::string text;
    int value = 0;
};

TEST(RowArenaTest, RowsStayPutAcrossBlocksAndAllGoWithTheArena) {
    CountedRow::alive = 0;
    {
        RowArena<CountedRow> arena(4);
        std::vector<CountedRow*> made;
        for (int i = 0; i < 1000; ++i) {
            CountedRow& row = arena.Emplace();
            row.value = i;
            row.text = "row number " + std::to_string(i) + " of the arena's many rows";
            made.push_back(&row);
        }
        EXPECT_EQ(arena.Count(), 1000u);
        EXPECT_EQ(CountedRow::alive, 1000);
        for (int i = 0; i < 1000; ++i) {
            ASSERT_EQ(made[static_cast<std::size_t>(i)]->value, i);
            ASSERT_EQ(made[static_cast<std::size_t>(i)]->text, "row number " + std::to_string(i) + " of the arena's many rows");
        }
    }
    EXPECT_EQ(CountedRow::alive, 0);
}

TEST(RowArenaTest, DropLastUndoesTheLatestRowAcrossABlockEdge) {
    CountedRow::alive = 0;
    RowArena<CountedRow> arena(2);
    arena.Emplace().value = 1;
    arena.Emplace().value = 2;
    arena.Emplace().value = 3;  // the first row of the second block
    arena.DropLast();
    EXPECT_EQ(arena.Count(), 2u);
    EXPECT_EQ(CountedRow::alive, 2);
    arena.DropLast();
    arena.DropLast();
    arena.DropLast();  // nothing left: no effect
    EXPECT_EQ(arena.Count(), 0u);
    EXPECT_EQ(CountedRow::alive, 0);
    // Blocks are reused or made again after emptying.
    arena.Emplace().value = 4;
    EXPECT_EQ(CountedRow::alive, 1);
}

TEST(RowArenaTest, AFailedConstructionLeavesTheRowsBeforeIt) {
    CountedRow::alive = 0;
    {
        RowArena<CountedRow> arena(1);
        arena.Emplace().value = 1;
        CountedRow::failNext = true;
        EXPECT_THROW(arena.Emplace(), std::runtime_error);
        EXPECT_EQ(arena.Count(), 1u);
        // The block made for the failed row is empty: dropping walks past it to the row before.
        arena.DropLast();
        EXPECT_EQ(arena.Count(), 0u);
        EXPECT_EQ(CountedRow::alive, 0);
        arena.Emplace().value = 2;
        EXPECT_EQ(CountedRow::alive, 1);
    }
    EXPECT_EQ(CountedRow::alive, 0);
}

TEST(RowArenaTest, ASharedRowKeepsTheArenaAlive) {
    CountedRow::alive = 0;
    std::shared_ptr<CountedRow> kept;
    {
        auto arena = std::make_shared<RowArena<CountedRow>>();
        for (int i = 0; i < 40; ++i) {
            CountedRow& row = arena->Emplace();
            row.value = i;
            row.text = "kept past the arena's owner, row " + std::to_string(i);
            if (i == 33) kept = RowArena<CountedRow>::Share(arena, row);
        }
    }
    EXPECT_EQ(CountedRow::alive, 40);
    EXPECT_EQ(kept->value, 33);
    EXPECT_EQ(kept->text, "kept past the arena's owner, row 33");
    kept.reset();
    EXPECT_EQ(CountedRow::alive, 0);
}

// A row of every member kind the column macros declare.
#define ArenaKindsBean_COLUMNS(F)                                   \
    F(Int, Id, id)                                                  \
    F(Text, Name, name)                                             \
    F(Value, Rate, rate, float)                                     \
    F(Value, Pair, pair, std::array<std::int32_t, 2>)               \
    F(Value, Ids, ids, std::vector<std::int32_t>)                   \
    F(Edit, Lists, lists, std::vector<std::vector<std::int32_t>>)
TABLE_ROW(ArenaKindsBean, std::int32_t, id);
#undef ArenaKindsBean_COLUMNS

// The arena makes rows without zero-filling their room first, so every member must start from its own
// initial value: a row made where a dropped one stood shows nothing of it.
TEST(RowArenaTest, ARowMadeWhereADroppedRowStoodStartsEmpty) {
    RowArena<ArenaKindsBean> arena(1);
    for (int round = 0; round < 3; ++round) {
        ArenaKindsBean& row = arena.Emplace();
        EXPECT_EQ(row.Id(), 0);
        EXPECT_EQ(row.Name(), "");
        EXPECT_EQ(row.Rate(), 0.0f);
        EXPECT_EQ(row.Pair(), (std::array<std::int32_t, 2>{0, 0}));
        EXPECT_TRUE(row.Ids().empty());
        EXPECT_TRUE(row.Lists().empty());
        row.SetId(7 + round);
        row.SetName("a name long enough to live on the heap, round " + std::to_string(round));
        row.SetRate(2.5f);
        row.SetPair({3, 4});
        row.SetIds({1, 2, 3});
        row.SetLists({{5, 6}, {7}});
        arena.DropLast();
    }
}

// A plain table keyed by text.
#define ArenaTestBean_COLUMNS(F) \
    F(Text, Id, id)              \
    F(Int, Price, price)         \
    F(Text, Note, note)
class ArenaTestBean : public TableRow<ArenaTestBean> {
public:
    using KeyType = std::string;
    const KeyType& TableKey() const { return id; }
    TABLE_COLUMNS(ArenaTestBean_COLUMNS)
};
#undef ArenaTestBean_COLUMNS
class ArenaTestContainer : public TableContainer<ArenaTestBean> {};

TEST(RowArenaTest, TableRowsOutliveTheirTableAndAFailedRowLeavesNoTrace) {
    engine::test::TableFileWriter file;
    file.Header(1, 300);
    for (int i = 0; i < 299; ++i) {
        file.Text("gem_" + std::to_string(i)).Int(i).Text("a note long enough to need the heap, row " + std::to_string(i));
    }
    file.Text("gem_cut").Int(5);  // the last row ends inside its last cell
    std::shared_ptr<ArenaTestBean> kept;
    {
        auto table = std::make_unique<ArenaTestContainer>();
        ByteBuffer buffer = file.Buffer();
        EXPECT_THROW(table->ReadBuff(buffer), ByteBufferOverflowError);
        ASSERT_EQ(table->GetList().size(), 299u);
        EXPECT_EQ(table->GetBean("gem_cut"), nullptr);
        kept = table->GetBean("gem_250");
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(table->GetList()[250], kept);
    }
    EXPECT_EQ(kept->Price(), 250);
    EXPECT_EQ(kept->Note(), "a note long enough to need the heap, row 250");
}

}  // namespace RowArena_test
