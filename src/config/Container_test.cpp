#include "config/Container.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "config/tables/BattleTables.h"
#include "config/tables/PvpTables.h"
#include "config/tables/ShopTables.h"
#include "engine/runtime/Errors.h"
#include "foundation/Hex.h"
#include "support/TableFileWriter.h"

namespace Container_test {

using engine::test::TableFileWriter;

// A plain table keyed by text, as t_gemStore or t_payment are.
#define TextKeyedBean_COLUMNS(F) \
    F(Text, Id, id)              \
    F(Int, Price, price)
class TextKeyedBean : public TableRow<TextKeyedBean> {
public:
    using KeyType = std::string;
    const KeyType& TableKey() const { return id; }
    TABLE_COLUMNS(TextKeyedBean_COLUMNS)
};
#undef TextKeyedBean_COLUMNS
class TextKeyedContainer : public TableContainer<TextKeyedBean> {};

TEST(TableContainerTest, HeaderCases) {
    struct Case {
        const char* name;
        TableFileWriter file;
        std::int32_t version;
        std::size_t rows;
    };
    Case cases[] = {
        {"version 3, count 0", TableFileWriter().Header(3, 0), 3, 0},
        // The table reads its rows and stops; the loader warns about what is left over.
        {"bytes after the last row are left unread", TableFileWriter().Header(1, 1).Int(9).Text("m").Text("d").Raw("junk!"), 1, 1},
        {"count 0 with rows after it", TableFileWriter().Header(1, 0).Int(9).Text("m").Text("d"), 1, 0},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        T_vornContainer table;
        ByteBuffer buffer = c.file.Buffer();
        EXPECT_TRUE(table.ReadBuff(buffer));
        EXPECT_EQ(table.Version(), c.version);
        EXPECT_EQ(table.GetList().size(), c.rows);
        for (std::int32_t key : {0, 1, 9, -1}) {
            if (c.rows == 1 && key == 9) continue;
            EXPECT_EQ(table.GetBean(key), nullptr) << key;
        }
    }
}

// A negative count once read as an empty table and a text count past the end as an absent text (the next
// cell then taken from the leftover bytes), so a cut file loaded as good: both are now refused.
TEST(TableContainerTest, DamagedDataFailsNamingRowAndByte) {
    struct Case {
        const char* name;
        TableFileWriter file;
        const char* message;
    };
    Case cases[] = {
        {"negative count", TableFileWriter().Header(2, -5).Int(1).Text("a").Text("b"), "row count -5 at byte 4 is negative"},
        // Row 2's description announces 10 bytes; 3 are there.
        {"text count past the end", TableFileWriter().Header(1, 2).Int(1).Text("m").Text("d").Int(2).Text("x").Word(10).Raw("abc"),
         "row 2 of 2: text cell at byte 31 announces 10 bytes, 3 left"},
        // Counts past the end are refused even where the bytes left would read as the next cells.
        {"count past the end, then what looks like a row", TableFileWriter().Header(1, 2).Int(1).Word(9).Int(0).Int(2),
         "row 1 of 2: text cell at byte 12 announces 9 bytes, 8 left"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        T_vornContainer table;
        ByteBuffer buffer = c.file.Buffer();
        try {
            table.ReadBuff(buffer);
            ADD_FAILURE() << "read as good";
        } catch (const TableDataError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(TableContainerTest, RowsComeInFileOrderWithTheirCells) {
    // Golden bytes of two t_vorn rows: id, model_pic, dec; the second row's dec is absent.
    const auto bytes = hex::FromHex(
        "00 00 00 01 00 00 00 02"
        "00 00 00 05 00 00 00 02 61 62 00 00 00 01 63"
        "00 00 00 03 00 00 00 01 78 00 00 00 00");
    ByteBuffer buffer = ByteBuffer::Wrap(bytes);
    T_vornContainer table;
    table.ReadBuff(buffer);
    ASSERT_EQ(table.GetList().size(), 2u);
    EXPECT_EQ(table.GetList()[0]->Id(), 5);
    EXPECT_EQ(table.GetList()[0]->Model_pic(), "ab");
    EXPECT_EQ(table.GetList()[0]->Dec(), "c");
    EXPECT_EQ(table.GetBean(3), table.GetList()[1]);
    EXPECT_EQ(table.GetBean(3)->Dec(), "");

    // The writers give the same bytes back through the column list.
    TableFileWriter again;
    again.Header(1, 2);
    for (const auto& row : table.GetList()) again.Row(*row);
    EXPECT_EQ(again.Inflated(), bytes);
}

TEST(TableContainerTest, DataEndingInsideARowFailsWithTheRowsBeforeKept) {
    TableFileWriter file;
    file.Header(1, 3).Int(1).Text("a").Text("b").Int(2).Text("c");
    ByteBuffer buffer = file.Buffer();
    T_vornContainer table;
    try {
        table.ReadBuff(buffer);
        ADD_FAILURE() << "no failure";
    } catch (const ByteBufferOverflowError& e) {
        EXPECT_STREQ(e.what(), "ByteBuffer越界");
    }
    ASSERT_EQ(table.GetList().size(), 1u);
    EXPECT_NE(table.GetBean(1), nullptr);
}

TEST(TableContainerTest, RepeatedKeyEndsTheTableAtTheSecondRow) {
    TableFileWriter file;
    file.Header(1, 3).Int(4).Text("first").Text("").Int(4).Text("second").Text("").Int(5).Text("third").Text("");
    ByteBuffer buffer = file.Buffer();
    T_vornContainer table;
    try {
        table.ReadBuff(buffer);
        ADD_FAILURE() << "no failure";
    } catch (const engine::ArgumentError& e) {
        EXPECT_EQ(e.Message(), "An element with the same key already exists in the mapContainer.");
    }
    ASSERT_EQ(table.GetList().size(), 2u);
    EXPECT_EQ(table.GetBean(4)->Model_pic(), "first");
    EXPECT_EQ(table.GetList()[1]->Model_pic(), "second");
    EXPECT_EQ(table.GetBean(5), nullptr);
}

TEST(TableContainerTest, AbsentTextKeyFailsAsTheMapsNoneKey) {
    TableFileWriter file;
    file.Header(1, 2).Text("gem_1").Int(6).Text("").Int(7);
    ByteBuffer buffer = file.Buffer();
    TextKeyedContainer table;
    try {
        table.ReadBuff(buffer);
        ADD_FAILURE() << "no failure";
    } catch (const engine::ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "key");
    }
    EXPECT_EQ(table.GetBean("gem_1")->Price(), 6);
    // Looking an absent key up never fails.
    EXPECT_EQ(table.GetBean(""), nullptr);
    EXPECT_EQ(table.GetBean("gem_2"), nullptr);
}

TEST(ResolvedTableContainerTest, GivesResolvedRowsInFileOrderAndDropsTheRawOnes) {
    T_cardactionBean a;
    a.SetId(7);
    a.SetOffsetpoint("[1,2]");
    T_cardactionBean b;
    b.SetId(3);
    TableFileWriter file;
    file.Header(4, 2).Row(a).Row(b);
    ByteBuffer buffer = file.Buffer();
    T_cardactionContainer table;
    table.ReadBuff(buffer);
    ASSERT_EQ(table.GetList().size(), 2u);
    EXPECT_EQ(table.GetList()[0]->Id(), 7);
    EXPECT_EQ(table.GetList()[1]->Id(), 3);
    EXPECT_EQ(table.GetBean(7), table.GetList()[0]);
    EXPECT_EQ(table.GetBean(7)->OffsetpointList(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(table.Version(), 4);

    // Init again over the now empty raw rows leaves no resolved rows: it rebuilds from `list`.
    table.Init();
    EXPECT_TRUE(table.GetList().empty());
    EXPECT_EQ(table.GetBean(7), nullptr);
}

TEST(ResolvedTableContainerTest, FailureWhileReadingLeavesInitUnrun) {
    TableFileWriter file;
    file.Header(1, 2);
    T_cardactionBean a;
    a.SetId(1);
    file.Row(a).Row(a);
    ByteBuffer buffer = file.Buffer();
    T_cardactionContainer table;
    EXPECT_THROW(table.ReadBuff(buffer), engine::ArgumentError);
    EXPECT_TRUE(table.GetList().empty());
    EXPECT_EQ(table.GetBean(1), nullptr);
}

// A table with the default Init resolves while it reads; what a failed read throws and leaves shown must
// be the same as when every row is read before any is resolved (the two-step way, kept here by a table
// that turns resolving while reading off). Each case runs both ways.
class TwoStepArenaRankContainer : public T_arenaRankContainer {
protected:
    bool ResolvesWhileReading() const override { return false; }
};

template <class Table>
class ResolvedReadWaysTest : public ::testing::Test {};
using ResolvedReadWays = ::testing::Types<T_arenaRankContainer, TwoStepArenaRankContainer>;
TYPED_TEST_SUITE(ResolvedReadWaysTest, ResolvedReadWays);

T_arenaRankBean RankRow(std::int32_t id, const char* reward) {
    T_arenaRankBean row;
    row.SetId(id);
    row.SetReward(reward);
    return row;
}

// A table reads its rows through one cell reader and moves the buffer's position once; cut anywhere, and
// at a repeated key, it leaves the position where reading its rows one by one leaves it.
template <class Table>
void ExpectRowByRowPositions(const TableFileWriter& file, std::int32_t rows) {
    const std::vector<std::uint8_t>& bytes = file.Inflated();
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        const std::span<const std::uint8_t> part(bytes.data(), cut);
        ByteBuffer whole = ByteBuffer::Wrap(part);
        Table table;
        try {
            table.ReadBuff(whole);
        } catch (const std::exception&) {
        }
        ByteBuffer byRow = ByteBuffer::Wrap(part);
        try {
            BeanExcel::ReadInt(byRow);
            BeanExcel::ReadInt(byRow);
            for (std::int32_t i = 0; i < rows; ++i) {
                typename Table::Bean row;
                row.ReadBuff(byRow);
            }
        } catch (const std::exception&) {
        }
        EXPECT_EQ(whole.Position(), byRow.Position());
    }
}

TEST(TableContainerTest, ReadsLeaveThePositionRowByRowReadsLeave) {
    TableFileWriter plain;
    plain.Header(1, 3).Int(4).Text("first").Text("").Int(5).Text("second").Text("x").Int(6).Text("third").Text("");
    TableFileWriter repeated;
    repeated.Header(1, 3).Int(4).Text("a").Text("").Int(5).Text("b").Text("").Int(4).Text("c").Text("");
    ExpectRowByRowPositions<T_vornContainer>(plain, 3);
    ExpectRowByRowPositions<T_vornContainer>(repeated, 3);
    for (const std::int32_t third : {3, 1}) {  // 1: the third row repeats the first one's key
        SCOPED_TRACE(third);
        T_arenaRankBean one = RankRow(1, "[[1,5]]");
        T_arenaRankBean two = RankRow(2, "");
        T_arenaRankBean three = RankRow(third, "[[2,6],[3,7]]");
        TableFileWriter ranks;
        ranks.Header(1, 3).Row(one).Row(two).Row(three);
        ExpectRowByRowPositions<T_arenaRankContainer>(ranks, 3);
        ExpectRowByRowPositions<TwoStepArenaRankContainer>(ranks, 3);
    }
}

TYPED_TEST(ResolvedReadWaysTest, GoodReadResolvesEveryRow) {
    T_arenaRankBean one = RankRow(1, "[[1,5],[2,6]]");
    T_arenaRankBean two = RankRow(2, "");
    TableFileWriter file;
    file.Header(3, 2).Row(one).Row(two);
    ByteBuffer buffer = file.Buffer();
    TypeParam table;
    table.ReadBuff(buffer);
    EXPECT_EQ(table.Version(), 3);
    ASSERT_EQ(table.GetList().size(), 2u);
    EXPECT_EQ(table.GetList()[0], table.GetBean(1));
    EXPECT_EQ(table.GetList()[1], table.GetBean(2));
    EXPECT_EQ(table.GetBean(1)->RewardType(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(table.GetBean(1)->RewardNum(), (std::vector<std::int32_t>{5, 6}));
    EXPECT_TRUE(table.GetBean(2)->RewardNum().empty());
    EXPECT_EQ(table.GetBean(3), nullptr);
}

// The resolved rows take their raw rows' texts (here longer than a short text kept in place) and share
// one arena: a row kept after its table is dropped still reads.
TYPED_TEST(ResolvedReadWaysTest, ResolvedRowsHoldTheTextsAndOutliveTheirTable) {
    const std::string title = "a mail title well past the short-text room";
    std::vector<T_arenaRankBean> rows;
    for (std::int32_t id = 1; id <= 40; ++id) {
        T_arenaRankBean row = RankRow(id, "[[1,5]]");
        row.SetRank("rank " + std::to_string(id) + " of the ladder, long enough for the heap");
        row.SetIcon("icon_" + std::to_string(id));
        row.SetMailTitle(title);
        row.SetMailContent(std::string(100, static_cast<char>('a' + id % 26)));
        row.SetMailPeople("");
        rows.push_back(row);
    }
    TableFileWriter file;
    file.Header(1, static_cast<std::int32_t>(rows.size()));
    for (T_arenaRankBean& row : rows) file.Row(row);
    ByteBuffer buffer = file.Buffer();
    std::vector<typename TypeParam::ResolvePtr> kept;
    {
        TypeParam table;
        table.ReadBuff(buffer);
        ASSERT_EQ(table.GetList().size(), rows.size());
        kept = {table.GetBean(1), table.GetBean(40)};
    }
    for (const auto& row : kept) ASSERT_NE(row, nullptr);
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const T_arenaRankBean& raw = rows[k == 0 ? 0 : rows.size() - 1];
        EXPECT_EQ(kept[k]->Id(), raw.Id());
        EXPECT_EQ(kept[k]->Rank(), raw.Rank());
        EXPECT_EQ(kept[k]->Icon(), raw.Icon());
        EXPECT_EQ(kept[k]->MailTitle(), title);
        EXPECT_EQ(kept[k]->MailContent(), raw.MailContent());
        EXPECT_EQ(kept[k]->MailPeople(), "");
        EXPECT_EQ(kept[k]->RewardNum(), (std::vector<std::int32_t>{5}));
    }
}

TYPED_TEST(ResolvedReadWaysTest, FailedReadAfterAGoodOneKeepsTheGoodRows) {
    T_arenaRankBean one = RankRow(1, "[[1,5]]");
    T_arenaRankBean two = RankRow(2, "");
    T_arenaRankBean seven = RankRow(7, "");
    T_arenaRankBean eight = RankRow(8, "");
    TypeParam table;
    TableFileWriter good;
    good.Header(1, 2).Row(one).Row(two);
    ByteBuffer goodBuffer = good.Buffer();
    table.ReadBuff(goodBuffer);
    ASSERT_EQ(table.GetList().size(), 2u);

    TableFileWriter repeated;
    repeated.Header(2, 3).Row(seven).Row(eight).Row(seven);
    ByteBuffer repeatedBuffer = repeated.Buffer();
    try {
        table.ReadBuff(repeatedBuffer);
        ADD_FAILURE() << "no failure";
    } catch (const engine::ArgumentError& e) {
        EXPECT_EQ(e.Message(), "An element with the same key already exists in the mapContainer.");
    }
    ASSERT_EQ(table.GetList().size(), 2u);
    EXPECT_EQ(table.GetBean(1)->RewardNum(), (std::vector<std::int32_t>{5}));
    EXPECT_EQ(table.GetBean(7), nullptr);
}

TYPED_TEST(ResolvedReadWaysTest, FailingResolveShowsTheRowsBeforeItUnlessTheReadFailsLater) {
    struct Case {
        const char* name;
        TableFileWriter file;
        const char* thrown;  // the error's type
        std::size_t shown;   // resolved rows left: those before the failing one, none when the read failed
    };
    T_arenaRankBean one = RankRow(1, "");
    T_arenaRankBean bad = RankRow(2, "[[1,");
    T_arenaRankBean three = RankRow(3, "");
    Case cases[] = {
        {"bad cell in row 2", TableFileWriter().Header(1, 3).Row(one).Row(bad).Row(three), "format", 1},
        {"bad cell, then a repeated key", TableFileWriter().Header(1, 3).Row(one).Row(bad).Row(one), "argument", 0},
        {"bad cell, then the data ends inside a row", TableFileWriter().Header(1, 3).Row(one).Row(bad).Int(3), "overflow",
         0},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteBuffer buffer = c.file.Buffer();
        TypeParam table;
        std::string thrown = "none";
        try {
            table.ReadBuff(buffer);
        } catch (const engine::FormatError&) {
            thrown = "format";
        } catch (const engine::ArgumentError&) {
            thrown = "argument";
        } catch (const ByteBufferOverflowError&) {
            thrown = "overflow";
        } catch (const std::exception& e) {
            thrown = e.what();
        }
        EXPECT_EQ(thrown, c.thrown);
        ASSERT_EQ(table.GetList().size(), c.shown);
        EXPECT_EQ(table.GetBean(1) != nullptr, c.shown == 1);
        EXPECT_EQ(table.GetBean(2), nullptr);
        EXPECT_EQ(table.GetBean(3), nullptr);
    }
}

// From over a row that stays leaves it as it was, though the resolve of a row read from a file moves
// its texts.
TEST(ResolvedTableContainerTest, FromLeavesItsRowAsItWas) {
    T_arenaRankBean row = RankRow(3, "[[2,7]]");
    row.SetRank("a rank name long enough to live on the heap");
    row.SetMailContent("mail");
    const auto resolved = T_arenaRankResolve::From(row);
    EXPECT_EQ(resolved->Rank(), "a rank name long enough to live on the heap");
    EXPECT_EQ(resolved->MailContent(), "mail");
    EXPECT_EQ(row.Rank(), "a rank name long enough to live on the heap");
    EXPECT_EQ(row.MailContent(), "mail");
    EXPECT_EQ(row.Reward(), "[[2,7]]");
}

// A text-keyed resolved table keys its rows by the id the resolve moved into them; a repeated id still
// fails the read.
TEST(ResolvedTableContainerTest, TextKeyedRowsAreKeyedByTheirIdAfterTheResolve) {
    T_gemStoreBean a;
    a.SetId("gem_pack_of_one_hundred_and_twenty");
    a.SetReward("[[1,120]]");
    T_gemStoreBean b;
    b.SetId("gem_2");
    TableFileWriter good;
    good.Header(1, 2).Row(a).Row(b);
    ByteBuffer goodBuffer = good.Buffer();
    T_gemStoreContainer table;
    table.ReadBuff(goodBuffer);
    ASSERT_NE(table.GetBean("gem_pack_of_one_hundred_and_twenty"), nullptr);
    EXPECT_EQ(table.GetBean("gem_pack_of_one_hundred_and_twenty")->Id(), "gem_pack_of_one_hundred_and_twenty");
    EXPECT_EQ(table.GetBean("gem_pack_of_one_hundred_and_twenty")->Reward(), "[[1,120]]");
    EXPECT_EQ(table.GetBean("gem_2"), table.GetList()[1]);

    TableFileWriter repeated;
    repeated.Header(1, 3).Row(b).Row(a).Row(a);
    ByteBuffer repeatedBuffer = repeated.Buffer();
    T_gemStoreContainer again;
    EXPECT_THROW(again.ReadBuff(repeatedBuffer), engine::ArgumentError);
    EXPECT_TRUE(again.GetList().empty());
}

}  // namespace Container_test
