/*
 * Checks the card and buff tables in two ways. Tables the game loads go through LoadSample and
 * SrcFactory, while rows it does not load are checked by their column lists and by a round trip
 * through a byte buffer.
 */
#include "config/tables/CardBuffTables.h"

#include <gtest/gtest.h>

#include "config/SrcFactory.h"
#include "support/TableFileWriter.h"

namespace CardBuffTables_test {

using engine::test::TableFolders;
using nlohmann::json;

// Row 1 has a filled effect cell and row 2 an empty one. Both must keep their text, and the empty
// one must give an empty list.
TEST(ToolsbufTableTest, BuffEffectIsParsedAtReadTimeAndKept) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_toolsbuf", json::parse(R"({"version": 1, "rows": [
        {"id": 1, "buffname": "gold", "buffEffect": [[1,20],[3,5]], "buffTime": 60, "buffType": 1},
        {"id": 2, "buffname": "none", "buffEffect": "", "buffTime": 0, "buffType": 2}]})")),
              "");
    const auto& table = *SrcFactory::t_toolsbufContainer;
    const auto one = table.GetBean(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->BuffEffectList(), (IntLists{{1, 20}, {3, 5}}));
    EXPECT_EQ(one->BuffEffect(), "[[1,20],[3,5]]");
    EXPECT_EQ(one->BuffTime(), 60);
    EXPECT_EQ(one->BuffType(), 1);
    const auto two = table.GetBean(2);
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(two->BuffEffectList().empty());
    EXPECT_EQ(two->BuffEffect(), "");
}

// The races are out of order and have a gap, so finding a row by its place in the table would fail
// here.
TEST(SpecialcardTableTest, KeyedByRace) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_specialcard", json::parse(R"({"version": 1, "rows": [
        {"race": 3, "library": 30}, {"race": 1, "library": 10}]})")),
              "");
    const auto& table = *SrcFactory::t_specialcardContainer;
    ASSERT_NE(table.GetBean(3), nullptr);
    EXPECT_EQ(table.GetBean(3)->Library(), 30);
    EXPECT_EQ(table.GetBean(2), nullptr);
    // The list keeps file order: race 1 was written second and stays at index 1.
    EXPECT_EQ(table.GetList()[1]->Race(), 1);
}

// Column totals and text totals guard the long macro lists, where a dropped entry or a wrong kind
// still compiles.
TEST(CardBuffTablesTest, NeverLoadedRowsHaveTheirColumnCounts) {
    const auto texts = [](const std::vector<TableColumn>& columns) {
        std::size_t n = 0;
        // Adds a bool, so a text column counts 1 and another kind 0.
        for (const auto& c : columns) n += c.isText;
        return n;
    };
    const auto unit = tablecells::Columns<T_unitcardsBean>();
    const auto other = tablecells::Columns<T_othercardsBean>();
    const auto buff = tablecells::Columns<T_buffBean>();
    const auto events = tablecells::Columns<T_eventsBean>();
    EXPECT_EQ(unit.size(), 66u);
    EXPECT_EQ(texts(unit), 3u);
    EXPECT_EQ(other.size(), 35u);
    EXPECT_EQ(texts(other), 3u);
    EXPECT_EQ(buff.size(), 37u);
    EXPECT_EQ(texts(buff), 1u);
    EXPECT_EQ(events.size(), 43u);
    EXPECT_EQ(texts(events), 9u);
    EXPECT_EQ(unit.back().name, "probability");
    // Seven common columns and 18 with m_ come first, so the n_ half starts at index 25.
    EXPECT_EQ(events[25].name, "n_effect");
    EXPECT_EQ(events.back().name, "n_always_play");
}

TEST(CardBuffTablesTest, NeverLoadedRowReadsItsCellsInOrder) {
    // A t_buff row written through its column list and read back: the second attribute is data_hp.
    T_buffBean written;
    written.SetId(9);
    written.SetName("stun");
    written.SetData_hp(-3);
    written.SetAddefect2(77);
    engine::test::TableFileWriter file;
    // The header is needed here because a whole table is read, not a single row.
    file.Header(1, 1).Row(written);
    ByteBuffer buffer = file.Buffer();
    T_buffContainer table;
    table.ReadBuff(buffer);
    ASSERT_NE(table.GetBean(9), nullptr);
    EXPECT_EQ(table.GetBean(9)->Name(), "stun");
    EXPECT_EQ(table.GetBean(9)->Data_hp(), -3);
    EXPECT_EQ(table.GetBean(9)->Addefect2(), 77);
    // Nothing may be left over: unread bytes would mean that writing and reading disagree on the
    // columns.
    EXPECT_EQ(buffer.Remain(), 0);
}

}  // namespace CardBuffTables_test
