/*
 * Each test writes a small table from JSON through TableFolders, loads it with LoadSample, and
 * then reads rows back from the matching static container of SrcFactory. An empty string from
 * LoadSample means the load succeeded, so it is asserted before any row is read. The containers
 * are shared state, so a test sees what the latest load left in them. The cases cover the resolved
 * rows, whose reward, race and noneCard cells become lists, and then the plain tables.
 */
#include "config/tables/ShopTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/GameDataEnums.h"
#include "config/SrcFactory.h"
#include "support/TableFileWriter.h"

namespace ShopTables_test {

using engine::test::TableFolders;
using nlohmann::json;
using Ints = std::vector<std::int32_t>;

// Wraps the rows in the object LoadSample is given, with a fixed version of 1. The parameter is
// taken by value so that it can be moved into the result.
json Rows(json rows) { return json{{"version", 1}, {"rows", std::move(rows)}}; }

// The tables hold reward types as plain integers, so an enumerator has to be cast before it can be
// compared with a column or put in an Ints list.
constexpr std::int32_t Type(RewardType type) { return static_cast<std::int32_t>(type); }

TEST(GemStoreTableTest, ProductIdGivesTheResolvedRowWithEveryColumn) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_gemStore", Rows(json::parse(R"([
        {"id": "gem_60", "name": "n", "gemName": "g", "icon": "i", "reward": [[13,60],[2,1,1003]], "therReaward": 9002,
         "price": 6, "on": 1, "limit": 2, "des01": "d1", "des02": "d2", "des03": "d3", "des04": "d4", "shopOrder": 4,
         "shopType": 5, "tFunction": 8, "refreshTime": 7, "times": 9, "rechargeType": 10, "thrid_pay_01": "alt",
         "thrid_pay_02": 11, "goods_price": 12},
        {"id": "gem_300"}])"))),
              "");
    const auto& table = *SrcFactory::t_gemStoreContainer;
    const auto row = table.GetBean("gem_60");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Id(), "gem_60");
    EXPECT_EQ(row->Name(), "n");
    EXPECT_EQ(row->GemName(), "g");
    EXPECT_EQ(row->Icon(), "i");
    // The sample gives reward as a JSON array, yet the column reads back as compact text. It is
    // still there after resolving, although rewardList was parsed from it.
    EXPECT_EQ(row->Reward(), "[[13,60],[2,1,1003]]");
    EXPECT_EQ(row->RewardList(), (IntLists{{Type(RewardType::Diamond), 60}, {Type(RewardType::Card), 1, 1003}}));
    // The twelve numbers all differ, so two columns swapped in the column list would fail the
    // comparison.
    const Ints ints = {row->TherReaward(), row->Price(), row->On(), row->Limit(), row->ShopOrder(), row->ShopType(),
                       row->TFunction(), row->RefreshTime(), row->Times(), row->RechargeType(), row->Thrid_pay_02(),
                       row->Goods_price()};
    EXPECT_EQ(ints, (Ints{9002, 6, 1, 2, 4, 5, 8, 7, 9, 10, 11, 12}));
    const std::vector<std::string> texts = {row->Des01(), row->Des02(), row->Des03(), row->Des04(), row->Thrid_pay_01()};
    EXPECT_EQ(texts, (std::vector<std::string>{"d1", "d2", "d3", "d4", "alt"}));
    // Resolved rows keep file order; an absent reward gives an empty list.
    ASSERT_EQ(table.GetList().size(), 2u);
    EXPECT_EQ(table.GetList()[1]->Id(), "gem_300");
    EXPECT_TRUE(table.GetList()[1]->RewardList().empty());
    // Keys match exactly: an unknown id, an empty one and one that differs only in case each give
    // null.
    EXPECT_EQ(table.GetBean("gem_61"), nullptr);
    EXPECT_EQ(table.GetBean(""), nullptr);
    EXPECT_EQ(table.GetBean("GEM_60"), nullptr);
}

// The bare 7 in the second case keeps its place as an empty list, so the result has two entries
// and the index of each entry still matches the cell.
TEST(GemStoreTableTest, RewardEntriesThatAreNotArraysGiveEmptyLists) {
    const struct {
        const char* reward;
        IntLists expected;
    } cases[] = {
        {"[[1,100],[3,5,2]]", {{1, 100}, {3, 5, 2}}},
        {"[[1,100],7]", {{1, 100}, {}}},
        {"[]", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reward);
        TableFolders folders;
        // Here reward is passed as a string holding JSON, not as an array as in the test above;
        // both forms parse to lists.
        ASSERT_EQ(folders.LoadSample("t_gemStore", Rows(json::array({{{"id", "p"}, {"reward", c.reward}}}))), "");
        EXPECT_EQ(SrcFactory::t_gemStoreContainer->GetBean("p")->RewardList(), c.expected);
    }
}

// The rows are stored in the order 3, 1, 2, which differs from their shopOrder, so the sort
// further down has something to move.
TEST(CardshopTableTest, RaceAndNoneCardBecomeListsAndLightCardIsDropped) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_cardshop", Rows(json::parse(R"([
        {"id": 3, "name": "pack", "num": 5, "dayTimes": 1, "unlock": 24, "free": 2, "race": [0,2], "noneCard": [],
         "mark": 1, "picture": "pic", "cardDes2": "Pack", "shopOrder": 3, "cardType": 1, "light_card": "[1004]"},
        {"id": 1, "noneCard": [1001, "1002"], "shopOrder": 1},
        {"id": 2, "shopOrder": 2}])"))),
              "");
    auto& table = *SrcFactory::t_cardshopContainer;
    const auto row = table.GetBean(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->RaceList(), (Ints{0, 2}));
    EXPECT_TRUE(row->NoneCardList().empty());
    EXPECT_EQ(row->Num(), 5);
    EXPECT_EQ(row->Unlock(), 24);
    EXPECT_EQ(row->Free(), 2);
    EXPECT_EQ(row->Picture(), "pic");
    EXPECT_EQ(row->CardDes2(), "Pack");
    // The cell mixes a number with a numeric string, and both come out as integers.
    EXPECT_EQ(table.GetBean(1)->NoneCardList(), (Ints{1001, 1002}));
    EXPECT_TRUE(table.GetBean(2)->RaceList().empty());

    // The pack store sorts the shared list in place: the next reader sees that order and the same rows.
    auto& list = table.GetList();
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->ShopOrder() < b->ShopOrder(); });
    // std::as_const selects the const GetList, the way a reader that does not sort would call it.
    const auto& again = std::as_const(*SrcFactory::t_cardshopContainer).GetList();
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[0]->Id(), 1);
    EXPECT_EQ(again[1]->Id(), 2);
    EXPECT_EQ(again[2]->Id(), 3);
    // This compares pointers, not contents: the sort moved the list's pointers, and the lookup by
    // id still leads to the same row object.
    EXPECT_EQ(table.GetBean(3), again[2]);
}

// Type and amount are overwritten by each entry while card ids accumulate. For [[2,1,1003],[0,50]]
// the first entry sets 2 and 1 and adds 1003; the second sets 0 and 50 and adds nothing, which
// leaves 0, 50 and {1003}.
TEST(SumRechargeTableTest, LastEntrySetsTypeAndAmountAndEveryEntryAddsCardIds) {
    const struct {
        const char* name;
        json reward;  // null: the cell is absent
        std::int32_t type;
        std::int32_t amount;
        Ints cards;
    } cases[] = {
        {"two entries", json::parse("[[2,300],[5,1,1001]]"), Type(RewardType::RandomRareCard), 1, {1001}},
        {"one pair", json::parse("[[2,300]]"), Type(RewardType::Card), 300, {}},
        {"several card ids", json::parse("[[5,1,1001,1002]]"), 5, 1, {1001, 1002}},
        {"ids from every entry", json::parse("[[2,1,1003],[0,50]]"), 0, 50, {1003}},
        {"empty array", json::parse("[]"), 0, 0, {}},
        {"a last entry that is not an array", json::parse("[[2,300],7]"), 0, 0, {}},
        {"stored empty", json(nullptr), 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TableFolders folders;
        json row = {{"id", 1}, {"num", 60}};
        // A null case leaves the key out of the row altogether, so the absent cell is what gets
        // tested and not a JSON null.
        if (!c.reward.is_null()) row["reward"] = c.reward;
        ASSERT_EQ(folders.LoadSample("t_sumRecharge", Rows(json::array({row}))), "");
        const auto resolved = SrcFactory::t_sumRechargeContainer->GetBean(1);
        ASSERT_NE(resolved, nullptr);
        EXPECT_EQ(resolved->Num(), 60);
        EXPECT_EQ(resolved->RewardType(), c.type);
        EXPECT_EQ(resolved->RewardNum(), c.amount);
        EXPECT_EQ(resolved->Reward(), c.cards);
    }
}

TEST(ShopTablesTest, PlainTablesLoadAndAnAbsentTextKeyFailsOnlyItsTable) {
    TableFolders folders;
    EXPECT_EQ(folders.LoadSample("t_payment", Rows(json::parse(R"([{"id": "gem_60", "price": 6, "rechargeType": 3,
        "region": "CN"}])"))),
              "");
    EXPECT_EQ(SrcFactory::t_paymentContainer->GetBean("gem_60")->Region(), "CN");
    EXPECT_EQ(SrcFactory::t_paymentContainer->GetBean("gem_60")->RechargeType(), 3);
    EXPECT_EQ(folders.LoadSample("t_mall", Rows(json::parse(R"([{"id": 1, "type": 2, "position": 3, "library": 4}])"))), "");
    EXPECT_EQ(SrcFactory::t_mallContainer->GetBean(1)->Library(), 4);
    // first_random is given as an array and subsequent_random as a string without its closing
    // bracket; neither is parsed on load, so the broken one does not fail the table.
    EXPECT_EQ(folders.LoadSample("t_library", Rows(json::parse(R"([{"id": 5, "first_random": [2,1,1001],
        "subsequent_random": "[2,1,1002", "n_price": 40}])"))),
              "");
    // The stores parse these cells themselves: even one that is not JSON loads as text.
    EXPECT_EQ(SrcFactory::t_libraryContainer->GetBean(5)->First_random(), "[2,1,1001]");
    EXPECT_EQ(SrcFactory::t_libraryContainer->GetBean(5)->Subsequent_random(), "[2,1,1002");

    // The second row has no id, and id is a text key, so the load must return a message instead of
    // the empty string.
    EXPECT_NE(folders.LoadSample("t_lotter", Rows(json::parse(R"([{"id": "1", "type": 1}, {"type": 3}])"))), "");
    // The next table of the load order still loads.
    EXPECT_EQ(folders.LoadSample("t_refresh", Rows(json::parse(R"([{"id": "1_1", "type": 1, "time": 1},
        {"id": "2_1", "type": 2, "time": 1, "number": 20}])"))),
              "");
    EXPECT_EQ(SrcFactory::t_refreshContainer->GetBean("2_1")->Number(), 20);
    // The row ahead of the failing one stays readable even though the load of t_lotter reported an
    // error.
    EXPECT_EQ(SrcFactory::t_lotterContainer->GetBean("1")->Type(), 1);
}

}  // namespace ShopTables_test
