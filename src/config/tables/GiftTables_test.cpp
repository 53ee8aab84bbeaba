/*
 * Tests the gift and platform reward tables by loading small inline samples and reading rows back
 * through the containers of SrcFactory. Each test creates its own folders and loads a table before
 * using its container, as the rows come from that load.
 */
#include "config/tables/GiftTables.h"

#include <gtest/gtest.h>

#include <string>

#include "config/SrcFactory.h"
#include "support/TableFileWriter.h"

namespace GiftTables_test {

using engine::test::TableFolders;
using nlohmann::json;

// Wraps a bare array of rows in the object that LoadSample takes, so each test spells out only its
// rows.
json Rows(json rows) { return json{{"version", 1}, {"rows", std::move(rows)}}; }

TEST(GiftsTableTest, GiftsCellStaysTextEvenWhenItIsNotJson) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_gifts", Rows(json::parse(R"([{"id": 1, "name": "gift_month",
        "gifts": [[2,3001,1],[2,3002,1]], "randomType": 2, "receiveNun": 3, "receiveType": 4},
        {"id": 2, "gifts": "[[2,"}])"))),
              "");
    const auto gift = SrcFactory::t_giftsContainer->GetBean(1);
    ASSERT_NE(gift, nullptr);
    // The sample gives this cell as a JSON array, yet the row returns it as text.
    EXPECT_EQ(gift->Gifts(), "[[2,3001,1],[2,3002,1]]");
    EXPECT_EQ(gift->Name(), "gift_month");
    EXPECT_EQ(gift->RandomType(), 2);
    EXPECT_EQ(gift->ReceiveNun(), 3);
    EXPECT_EQ(gift->ReceiveType(), 4);
    // The unfinished cell comes back unchanged, after a load that reported no error. Row 2 also
    // leaves out most columns, so absent cells do not fail the load either.
    EXPECT_EQ(SrcFactory::t_giftsContainer->GetBean(2)->Gifts(), "[[2,");
}

TEST(QqrewardTableTest, GetByPositionTakesAListPositionInRange) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_qqreward", Rows(json::parse(R"([{"id": 7, "qqreward": [[0,100]]},
        {"id": 3, "qqreward": [[1,20]]}, {"id": 9, "qqreward": [[2,1,1003]]}])"))),
              "");
    const auto& table = *SrcFactory::t_qqrewardContainer;
    const struct {
        // The ids 7, 3, 9 are out of order so that position and id cannot be confused: day 1 gives
        // id 3. Day 3 equals the size and is the first position out of range.
        std::int32_t day;
        std::int32_t id;  // 0: none
    } cases[] = {{0, 7}, {1, 3}, {2, 9}, {3, 0}, {-1, 0}, {INT32_MAX, 0}, {INT32_MIN, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        const auto row = table.GetByPosition(c.day);
        if (c.id == 0) {
            EXPECT_EQ(row, nullptr);
        } else {
            // Stops before the dereference on the next line.
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->Id(), c.id);
        }
    }
    EXPECT_EQ(table.GetByPosition(2)->Qqreward(), "[[2,1,1003]]");
    // Before any load the table is empty: no position is in range.
    EXPECT_EQ(T_qqrewardContainer().GetByPosition(0), nullptr);
}

TEST(GiftTablesTest, UnreadTablesLoad) {
    TableFolders folders;
    EXPECT_EQ(folders.LoadSample("t_giftrandom", Rows(json::parse(R"([{"id": 1, "type": 2}])"))), "");
    EXPECT_EQ(SrcFactory::t_giftrandomContainer->GetBean(1)->Type(), 2);
    EXPECT_EQ(folders.LoadSample("t_lvgift", Rows(json::parse(R"([{"id": 1, "name": "lv10", "lv": 10,
        "goods": [[0,1000]], "icon": 1, "currency_type": 13, "price": 60, "discount": 50, "times": 1, "aging": 72}])"))),
              "");
    const auto offer = SrcFactory::t_lvgiftContainer->GetBean(1);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Goods(), "[[0,1000]]");
    EXPECT_EQ(offer->Aging(), 72);
    EXPECT_EQ(folders.LoadSample("t_qqshare", Rows(json::parse(R"([{"id": 1, "value": "Come and play"}])"))), "");
    EXPECT_EQ(SrcFactory::t_qqshareContainer->GetList().size(), 1u);
}

}  // namespace GiftTables_test
